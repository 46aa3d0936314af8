#pragma once
// The desktop stand-in for the consent service. The information update completes a frame after it
// is asked for (or fails, in error mode); when the player has not answered yet, the form is an
// in-game dialog over everything, "Show ads chosen for you?", with ConsentAccept and
// ConsentDecline. The answer is kept in the settings store, so the form comes once per store.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/ConsentService.h"

class Engine;
class GameObject;
class ServiceTicker;

class LocalConsent : public ConsentService {
public:
    enum class Mode { Ask, Error, Accepted, Declined };
    // Settings key of the stored answer: "accepted" or "declined".
    static constexpr const char* ANSWER_KEY = "ADS_CONSENT";

    // Accepted and declined store that answer at once, as if the player had given it before.
    LocalConsent(Engine& engine, Mode mode);
    ~LocalConsent() override;

    void RequestInfoUpdate(Completion done) override;
    void LoadAndShowFormIfRequired(Completion dismissed) override;

    bool IsFormUp() const { return isFormUp; }
    // The two answers of the form.
    void Answer(bool isAccepted);

private:
    void Tick();
    void Post(std::function<void()> completion);
    void BuildForm(Engine& engine);
    void ShowForm(bool isUp);

    Mode mode;
    bool isFormUp = false;
    Completion onDismissed;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> delivering;
    Ref<ServiceTicker> ticker;
    Ref<GameObject> canvas;
};
