#pragma once
// Draws the pictures of a set ahead of their first use, so that the frames after the first do not pay for them
// when a screen first shows them. Where the platform has threads the pictures are drawn on a worker thread; without
// threads (the browser) the caller gives each frame a slice of time with DrawFor. Either way a picture that is
// needed before the builder reaches it is drawn right then by whoever asks (see LazyPicture), so the builder only
// ever saves time and never changes what is shown.

#include <chrono>
#include <memory>
#include <vector>

#include "engine/render/Pictures.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define SKELMO_PICTURE_THREADS 0
#else
#define SKELMO_PICTURE_THREADS 1
#include <thread>
#endif

class PictureBuilder {
public:
    PictureBuilder() = default;
    PictureBuilder(const PictureBuilder&) = delete;
    PictureBuilder& operator=(const PictureBuilder&) = delete;
    // Stops the worker once the picture it is drawing is done.
    ~PictureBuilder();

    // Takes every picture of the set never made yet, in id order, and starts drawing them on a worker thread where
    // there are threads. A second call adds the pictures that are unmade then. Without keepPixels (a window, which
    // drops pixels once uploaded) a picture the cache holds is left there until a screen shows it.
    void Start(const Pictures& pictures, bool keepPixels = true);
    // Without threads: draws taken pictures on this thread until the budget is spent (at least one picture per
    // call). Returns whether any taken picture is left undrawn. With threads it only reports.
    bool DrawFor(std::chrono::microseconds budget);
    // Waits until every taken picture is drawn (tests, and the browser's last resort).
    void Finish();
    static constexpr bool HAS_THREADS = SKELMO_PICTURE_THREADS;

private:
    std::vector<std::shared_ptr<LazyPicture>> queue;
    std::size_t next = 0;
    bool keepsPixels = true;
#if SKELMO_PICTURE_THREADS
    std::vector<std::jthread> workers;
#endif
};
