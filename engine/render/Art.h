#pragma once
// Draws the game's generated art into pictures: rounded shapes, gradients, soft shadows, polygons and the icon
// set of the menus and pickups. Edges are anti-aliased from signed distances (a one-pixel smoothstep) and every
// routine composites "over" in straight alpha, so shapes layer on a transparent picture or on one another.
// Coordinates are pixels from the picture's top-left corner, y down, pixel centres at half units. Angles are in
// degrees from +x towards +y, which on the picture turns clockwise. Nothing is drawn outside the picture.

#include "engine/base/Color.h"
#include "engine/render/Picture.h"

#include <glm/vec2.hpp>

#include <span>

class Art {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    using IconFunction = void (*)(Picture& picture, const Rect& rect, const Color& color);
    struct IconEntry {
        const char* name;
        IconFunction draw;
    };

    // Fills a rectangle whose corners are rounded by radius (clamped to half the shorter side).
    static void FillRoundedRect(Picture& picture, const Rect& rect, float radius, const Color& color);
    // Draws a rounded rectangle's outline, the stroke lying inside the rectangle's edge.
    static void StrokeRoundedRect(Picture& picture, const Rect& rect, float radius, float strokeWidth,
                                  const Color& color);
    // Fills a circle.
    static void FillCircle(Picture& picture, glm::vec2 centre, float radius, const Color& color);
    // Fills the band between two radii.
    static void FillRing(Picture& picture, glm::vec2 centre, float innerRadius, float outerRadius, const Color& color);
    // Strokes a circular arc with round caps, from startDegrees clockwise (on the picture) to endDegrees.
    static void StrokeArc(Picture& picture, glm::vec2 centre, float radius, float width, float startDegrees,
                          float endDegrees, const Color& color);
    // Fills a thick line with round caps.
    static void FillCapsule(Picture& picture, glm::vec2 from, glm::vec2 to, float width, const Color& color);
    // Fills a polygon, convex or not, by the even-odd rule.
    static void FillPolygon(Picture& picture, std::span<const glm::vec2> points, const Color& color);
    // Fills a rounded rectangle with a linear gradient from `from` to `to` along angleDegrees (90: top to bottom).
    static void FillLinearGradient(Picture& picture, const Rect& rect, float radius, const Color& from, const Color& to,
                                   float angleDegrees = 90);
    // Fills a circle with a gradient from `inner` at the centre to `outer` at the rim.
    static void FillRadialGradient(Picture& picture, glm::vec2 centre, float radius, const Color& inner,
                                   const Color& outer);
    // Draws the soft shadow of a rounded rectangle moved by offset, fading over `blur` pixels across its edge.
    static void DropShadow(Picture& picture, const Rect& rect, float radius, float blur, glm::vec2 offset,
                           const Color& color);
    // Draws the soft shadow of a circle moved by offset, fading over `blur` pixels across its edge.
    static void DropShadowCircle(Picture& picture, glm::vec2 centre, float radius, float blur, glm::vec2 offset,
                                 const Color& color);

    // Icons: each draws one glyph in one colour, centred in the rect and fitted to its shorter side, and touches
    // no pixel outside the rect. Cut-outs (holes, gaps) show what was below, so a glyph sits well on a button.

    // A right-pointing triangle with rounded corners.
    static void IconPlay(Picture& picture, const Rect& rect, const Color& color);
    // Two upright bars.
    static void IconPause(Picture& picture, const Rect& rect, const Color& color);
    // A cog of eight teeth with a hole (settings).
    static void IconGear(Picture& picture, const Rect& rect, const Color& color);
    // A speaker with two sound waves.
    static void IconSoundOn(Picture& picture, const Rect& rect, const Color& color);
    // A speaker with a cross beside it.
    static void IconSoundOff(Picture& picture, const Rect& rect, const Color& color);
    // Two beamed notes.
    static void IconMusicOn(Picture& picture, const Rect& rect, const Color& color);
    // Two beamed notes struck through.
    static void IconMusicOff(Picture& picture, const Rect& rect, const Color& color);
    // A five-pointed star (rate).
    static void IconStar(Picture& picture, const Rect& rect, const Color& color);
    // A heart.
    static void IconHeart(Picture& picture, const Rect& rect, const Color& color);
    // A cup with handles on a stand.
    static void IconTrophy(Picture& picture, const Rect& rect, const Color& color);
    // A shield with an inner rim.
    static void IconShield(Picture& picture, const Rect& rect, const Color& color);
    // An hourglass with sand (slow motion).
    static void IconHourglass(Picture& picture, const Rect& rect, const Color& color);
    // A cartridge pointing up.
    static void IconBullet(Picture& picture, const Rect& rect, const Color& color);
    // A coin: rim, face, a pressed-in star and a shine, shaded from the colour as its face.
    static void IconCoin(Picture& picture, const Rect& rect, const Color& color);
    // A house with a chimney and a door.
    static void IconHome(Picture& picture, const Rect& rect, const Color& color);
    // A circular arrow turning counter-clockwise.
    static void IconReplay(Picture& picture, const Rect& rect, const Color& color);
    // A cross.
    static void IconClose(Picture& picture, const Rect& rect, const Color& color);
    // Three linked dots.
    static void IconShare(Picture& picture, const Rect& rect, const Color& color);
    // A thumbs-up.
    static void IconLike(Picture& picture, const Rect& rect, const Color& color);
    // A bird in flight.
    static void IconFollow(Picture& picture, const Rect& rect, const Color& color);
    // Three bars on a base line.
    static void IconLeaderboard(Picture& picture, const Rect& rect, const Color& color);
    // A medal on a ribbon (achievements).
    static void IconMedal(Picture& picture, const Rect& rect, const Color& color);
    // A shopping cart (coin shop).
    static void IconCart(Picture& picture, const Rect& rect, const Color& color);
    // A film camera with a play mark (watch a video).
    static void IconVideo(Picture& picture, const Rect& rect, const Color& color);
    // An arrow pointing left.
    static void IconBack(Picture& picture, const Rect& rect, const Color& color);
    // A wrapped box with a bow.
    static void IconGift(Picture& picture, const Rect& rect, const Color& color);
    // A triangle with an exclamation mark.
    static void IconWarning(Picture& picture, const Rect& rect, const Color& color);
    // A lightning bolt (power-ups).
    static void IconLightning(Picture& picture, const Rect& rect, const Color& color);

    // Every icon with its name, for contact sheets, checks and content tables.
    static std::span<const IconEntry> Icons();
};
