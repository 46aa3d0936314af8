#pragma once
// What the game's page gives the program beyond SDL: the browser's back button and back gesture as the back key
// (the page keeps one history entry of its own and takes it back each time), word of a hidden page, and the
// milestones the page shows or measures (the first frame drawn, the game closed).

#include <functional>

namespace WebPage {
// From now on the browser's back goes to the engine as the back key.
void TrapBack();
// Runs whenever the page becomes hidden, after SDL has queued its own event for it.
void OnHidden(std::function<void()> callback);
// Tells the page that the first frame is on the canvas.
void NotifyFirstFrame();
// Tells the page that the game has ended (it cannot close the tab; it says so instead).
void NotifyClosed();
} // namespace WebPage
