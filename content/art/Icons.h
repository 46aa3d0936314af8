#pragma once
// The game's icon set, for the menus, the dialogs and the pickups. Each icon draws one glyph in one colour,
// centred in the rect and fitted to its shorter side, and touches no pixel outside the rect. Cut-outs (holes,
// gaps) show what was below, so a glyph sits well on a button.

#include "engine/render/Art.h"

#include <span>

namespace Icons {
using Draw = void (*)(Picture& picture, const Art::Rect& rect, const Color& color);

// A right-pointing triangle with rounded corners.
void Play(Picture& picture, const Art::Rect& rect, const Color& color);
// Two upright bars.
void Pause(Picture& picture, const Art::Rect& rect, const Color& color);
// A cog of eight teeth with a hole (settings).
void Gear(Picture& picture, const Art::Rect& rect, const Color& color);
// A speaker with two sound waves.
void SoundOn(Picture& picture, const Art::Rect& rect, const Color& color);
// A speaker with a cross beside it.
void SoundOff(Picture& picture, const Art::Rect& rect, const Color& color);
// Two beamed notes.
void MusicOn(Picture& picture, const Art::Rect& rect, const Color& color);
// Two beamed notes struck through.
void MusicOff(Picture& picture, const Art::Rect& rect, const Color& color);
// A five-pointed star (rate).
void Star(Picture& picture, const Art::Rect& rect, const Color& color);
// A heart.
void Heart(Picture& picture, const Art::Rect& rect, const Color& color);
// A cup with handles on a stand.
void Trophy(Picture& picture, const Art::Rect& rect, const Color& color);
// A shield with an inner rim.
void Shield(Picture& picture, const Art::Rect& rect, const Color& color);
// An hourglass with sand (slow motion).
void Hourglass(Picture& picture, const Art::Rect& rect, const Color& color);
// A cartridge pointing up.
void Bullet(Picture& picture, const Art::Rect& rect, const Color& color);
// A coin: rim, face, a pressed-in star and a shine, shaded from the colour as its face.
void Coin(Picture& picture, const Art::Rect& rect, const Color& color);
// A house with a chimney and a door.
void Home(Picture& picture, const Art::Rect& rect, const Color& color);
// A circular arrow turning counter-clockwise.
void Replay(Picture& picture, const Art::Rect& rect, const Color& color);
// A cross.
void Close(Picture& picture, const Art::Rect& rect, const Color& color);
// Three linked dots.
void Share(Picture& picture, const Art::Rect& rect, const Color& color);
// A thumbs-up.
void Like(Picture& picture, const Art::Rect& rect, const Color& color);
// A bird in flight.
void Follow(Picture& picture, const Art::Rect& rect, const Color& color);
// Three bars on a base line.
void Leaderboard(Picture& picture, const Art::Rect& rect, const Color& color);
// A medal on a ribbon (achievements).
void Medal(Picture& picture, const Art::Rect& rect, const Color& color);
// A shopping cart (coin shop).
void Cart(Picture& picture, const Art::Rect& rect, const Color& color);
// A film camera with a play mark (watch a video).
void Video(Picture& picture, const Art::Rect& rect, const Color& color);
// An arrow pointing left.
void Back(Picture& picture, const Art::Rect& rect, const Color& color);
// A wrapped box with a bow.
void Gift(Picture& picture, const Art::Rect& rect, const Color& color);
// A triangle with an exclamation mark.
void Warning(Picture& picture, const Art::Rect& rect, const Color& color);
// A lightning bolt (power-ups).
void Lightning(Picture& picture, const Art::Rect& rect, const Color& color);

struct Entry {
    const char* name;
    Draw draw;
};
// Every icon with its name, for contact sheets, checks and content tables.
std::span<const Entry> All();
} // namespace Icons
