#pragma once
// The recipe of each of the game's clips: each call synthesizes one clip as interleaved stereo samples.

#include <vector>

namespace Clips {
// Interface: a button's click, the no-coins buzz, the dialog's pop.
std::vector<float> Button();
std::vector<float> NotEnoughVC();
std::vector<float> PopUp();
// The run: coin, game over, shield open and hit, bullet, the new-best fanfare.
std::vector<float> Coin();
std::vector<float> GameOver();
std::vector<float> ShieldOpen();
std::vector<float> ShieldHit();
std::vector<float> Shoot();
// A block shot to pieces: a short crunch.
std::vector<float> BlockBreak();
std::vector<float> Celebrate();
// The looping music track.
std::vector<float> Music();
} // namespace Clips
