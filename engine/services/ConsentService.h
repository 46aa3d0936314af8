#pragma once
// The user-consent service of the ad ecosystem: it learns whether the player must still answer the
// consent form and shows the form. Completions arrive on the main thread between frames.

#include <string>

#include "engine/base/Function.h"

class ConsentService {
public:
    // Called with an empty text on success, else with the error.
    using Completion = std::function<void(const std::string& error)>;

    virtual ~ConsentService() = default;

    // Asks for the current consent information (default request parameters).
    virtual void RequestInfoUpdate(Completion done) = 0;
    // Shows the consent form if the player must still answer it; done runs when it is dismissed,
    // or at once when no form is required.
    virtual void LoadAndShowFormIfRequired(Completion dismissed) = 0;
};
