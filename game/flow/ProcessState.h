#pragma once
// The process-wide values of the game (run flags, score, power state, sound flags, ...) live as
// class-wide statics that survive scene reloads. A test that plays a fresh process calls this to
// put every one of them back to its start-of-process value.

void ResetProcessState();
