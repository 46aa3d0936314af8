#include "engine/render/PictureBuilder.h"

PictureBuilder::~PictureBuilder() {
#if SKELMO_PICTURE_THREADS
    // All of them asked first, then each joined by its destructor.
    for (std::jthread& worker : workers)
        worker.request_stop();
#endif
}

void PictureBuilder::Start(const Pictures& pictures, bool keepPixels) {
    std::vector<std::shared_ptr<LazyPicture>> undrawn = pictures.Undrawn();
    if (undrawn.empty()) return;
#if SKELMO_PICTURE_THREADS
    {
        // Each worker owns its list; the pictures themselves are shared with the set, which may draw any of them
        // first on its own thread (LazyPicture takes care of that).
        workers.emplace_back([list = std::move(undrawn), keepPixels](const std::stop_token& stop) mutable {
            for (std::shared_ptr<LazyPicture>& picture : list) {
                if (stop.stop_requested()) return;
                picture->Prepare(keepPixels);
                picture.reset();
            }
        });
    }
#else
    keepsPixels = keepPixels;
    queue.insert(queue.end(), undrawn.begin(), undrawn.end());
#endif
}

bool PictureBuilder::DrawFor(std::chrono::microseconds budget) {
    const auto deadline = std::chrono::steady_clock::now() + budget;
    do {
        while (next < queue.size() && queue[next]->WasMade())
            queue[next++].reset();
        if (next == queue.size()) break;
        queue[next]->Prepare(keepsPixels);
        queue[next++].reset();
    } while (std::chrono::steady_clock::now() < deadline);
    while (next < queue.size() && queue[next]->WasMade())
        queue[next++].reset();
    return next < queue.size();
}

void PictureBuilder::Finish() {
#if SKELMO_PICTURE_THREADS
    for (std::jthread& worker : workers)
        if (worker.joinable()) worker.join();
    workers.clear();
#endif
    while (DrawFor(std::chrono::hours(1))) {
    }
}
