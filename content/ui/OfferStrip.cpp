/*
 * Builds the strip of two gift offers and leaves it inactive in UIHome's hands. The strip covers
 * the full screen and holds a row, which its IncentiveRow component moves; the pills hang in that
 * row, and their clicks call UIHome through a Ref. Strip and pills are switched separately, so an
 * offer needs both turned on to be seen.
 */
#include "content/ui/Panels.h"

#include "content/art/RewardArt.h"
#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "game/screens/UIHome.h"
#include "game/services/IncentiveRow.h"

namespace Panels {
namespace {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

// Between the play row and the platform, clear of both.
constexpr float STRIP_Y = -366;
constexpr float ICON_SIZE = RewardArt::GLYPH_SIZE;
constexpr float OFFER_GAP = 20;
constexpr int PILL_FONT = 25;

// Makes one pill at the row's centre, inactive. Both offers therefore start on the same spot, and
// have to be spread out when they show together.
GameObject& OfferPill(Engine& engine, std::string name, Transform* strip, std::string_view pill, std::string_view icon,
                      std::string label, std::function<void()> onClick) {
    GameObject& offer = Element(engine, std::move(name), strip, {0, 0}, Padded(RewardArt::OFFER_PILL_SIZE));
    AddPicture(engine, offer, pill);
    offer.AddComponent<Button>().onClick = std::move(onClick);
    // The icon is measured from the pill's left edge: a pill 300 wide puts its centre at -150 + 38
    // = -112.
    AddPicture(engine,
               Element(engine, "icon", &offer.transform, {-RewardArt::OFFER_PILL_SIZE.x * 0.5f + 38, 3},
                       {ICON_SIZE, ICON_SIZE}),
               icon, false);
    Label(engine, "text", &offer.transform, {30, 3}, {250, 60}, std::move(label), PILL_FONT, WHITE);
    offer.SetActive(false);
    return offer;
}
} // namespace

void BuildOfferStrip(Engine& engine, UIHome& home, Transform* panel) {
    Ref<UIHome> self = home;
    GameObject& strip = FullScreen(engine, "offerStrip", panel);
    GameObject& row = Resting(engine, "offers", &strip.transform, {0, STRIP_Y},
                              {2 * Padded(RewardArt::OFFER_PILL_SIZE).x, Padded(RewardArt::OFFER_PILL_SIZE).y});
    // Each time the strip shows after a run it slides in from the left, like the game-over panel's rows.
    strip.AddComponent<IncentiveRow>().childParent = row;
    home.freeGiftOffer = OfferPill(engine, "OpenFreeGiftPanel", &row.transform, RewardArt::GIFT_PILL,
                                   RewardArt::GIFT_GLYPH, "FREE GIFT", Call(self, &UIHome::OpenFreeGiftPanel));
    home.characterGiftOffer =
        OfferPill(engine, "OpenCharacterGiftPanel", &row.transform, RewardArt::CHARACTER_PILL, RewardArt::STAR_GLYPH,
                  "NEW CHARACTER", Call(self, &UIHome::OpenCharacterGiftPanel));
    // Distance between the centres of neighbouring pills, taken from the unpadded width so the
    // visible gap is OFFER_GAP: pills 300 wide would stand 320 apart.
    home.offerSpacing = RewardArt::OFFER_PILL_SIZE.x + OFFER_GAP;
    strip.SetActive(false);
    home.offerStrip = strip;
}
} // namespace Panels
