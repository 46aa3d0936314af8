/*
 * Builds the display shown during a run, with its clock, pause button, coin counter, power readout
 * and record badge, and the tutorial's hold hints. BuildGamePlay assembles the panel from small
 * helpers, some of which add a component and give it references to the objects it works on. The
 * order of the calls matters for flying coins, which have to come after the counter they cover.
 * Both panels are returned inactive, so whoever builds them must also switch them on.
 */
#include "content/ui/Panels.h"

#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "game/flow/RunControl.h"
#include "game/screens/CoinCounter.h"
#include "game/screens/CoinFlight.h"
#include "game/screens/HudFade.h"
#include "game/screens/PowerIndicator.h"
#include "game/screens/Tutorial.h"

namespace Panels {
namespace {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

// The sign of arrowX picks the side: -100 puts the arrow at -60 and the hand at 60, and 100
// mirrors that, so one function serves both hints.
GameObject& Hint(Engine& engine, std::string name, Transform* panel, Vector2 place, std::string_view arrow,
                 float arrowX) {
    GameObject& hint = Resting(engine, std::move(name), panel, place, Padded(HINT_CARD_SIZE));
    AddPicture(engine, hint, UiArt::HINT_CARD, false);
    AddPicture(engine, Element(engine, "touch", &hint.transform, {-arrowX * 0.6f, 18}, {80, 80}), UiArt::HAND_ICON,
               false);
    AddPicture(engine, Element(engine, "arrow", &hint.transform, {arrowX * 0.6f, 18}, {60, 60}), arrow, false);
    Label(engine, "text", &hint.transform, {0, -46}, {HINT_CARD_SIZE.x, 44}, "HOLD", BUTTON_FONT, INK);
    return hint;
}
void CoinCount(Engine& engine, Transform* panel) {
    GameObject& card = Element(engine, "coinCounter", panel, COIN_COUNTER_POSITION, Padded(COIN_COUNTER_SIZE));
    AddPicture(engine, card, UiArt::CLOCK_CARD, false);
    // Measured from the card's left edge: half the width to the left, then 42 in.
    GameObject& icon =
        Element(engine, "icon", &card.transform, {-COIN_COUNTER_SIZE.x * 0.5f + 42, 0}, {COUNTER_ICON, COUNTER_ICON});
    AddPicture(engine, icon, UiArt::COIN_ICON, false);
    Text& value = Label(engine, "UICoinCount", &card.transform, {24, 2}, {90, 60}, "0", BUTTON_FONT, INK);
    // The component sits on the card and gets the text and icon by reference, so it needn't look
    // them up by name.
    auto& counter = card.AddComponent<CoinCounter>();
    counter.value = value;
    counter.icon = icon;
}

// Coins in flight to the counter, drawn over it.
void CoinFlights(Engine& engine, GameObject& panel) {
    auto& flight = panel.AddComponent<CoinFlight>();
    // The loop variable must be a reference, as each slot of the component is filled through it.
    // CoinFlight's own list decides how many coins are made.
    for (Ref<GameObject>& flyer : flight.flyers) {
        // The coins are children of the panel and not of the counter card, so their positions and
        // the target below are in the same space.
        GameObject& coin = Element(engine, "flyingCoin", &panel.transform, {0, 0}, {COUNTER_ICON, COUNTER_ICON});
        AddPicture(engine, coin, UiArt::COIN_ICON, false);
        flyer = coin;
    }
    // The counter icon's place in panel space: the card's position, half its width to the left,
    // then the inset. COUNTER_ICON_X has to agree with the icon's inset of 42 in CoinCount for
    // coins to land on the icon.
    flight.target = COIN_COUNTER_POSITION + Vector2{-COIN_COUNTER_SIZE.x * 0.5f + COUNTER_ICON_X, 0};
}

void PowerReadout(Engine& engine, Transform* panel) {
    GameObject& holder = Element(engine, "powerIndicator", panel, POWER_INDICATOR_POSITION, POWER_INDICATOR_SIZE);
    // The component goes on the holder and only the card below it gets hidden, so the object that
    // carries the component stays active while nothing is shown.
    auto& indicator = holder.AddComponent<PowerIndicator>();
    GameObject& card = Element(engine, "card", &holder.transform, {0, 0}, Padded(POWER_INDICATOR_SIZE));
    AddPicture(engine, card, UiArt::CLOCK_CARD, false);
    GameObject& badge =
        Element(engine, "badge", &card.transform, {-POWER_INDICATOR_SIZE.x * 0.5f + 38, 0}, {POWER_BADGE, POWER_BADGE});
    // The badge begins with the shield; the three pictures stored below are there for the
    // component to swap in.
    indicator.badge = AddPicture(engine, badge, UiArt::SHIELD_ICON, false);
    indicator.value = Label(engine, "UIPowerLeft", &card.transform, {24, 8}, {120, 44}, "", LABEL_FONT, INK);
    // The bar's pivot is its left end, so scaling it shrinks it towards the left.
    GameObject& track = Element(engine, "barTrack", &card.transform, {24, POWER_BAR_Y}, POWER_BAR_SIZE);
    AddColour(engine, track, INK.WithAlpha(0.15f));
    // Placed at the track's left end to go with the left pivot. On a track 120 wide the bar stands
    // at -60 and fills -60 to 60; scaled to half, it covers -60 to 0.
    GameObject& bar = Element(engine, "bar", &track.transform, {-POWER_BAR_SIZE.x * 0.5f, 0}, POWER_BAR_SIZE);
    bar.GetComponent<RectTransform>()->pivot = {0, 0.5f};
    AddColour(engine, bar, TEAL_DEEP);
    indicator.body = card;
    indicator.bar = bar;
    indicator.shieldPicture = PictureOf(engine, UiArt::SHIELD_ICON);
    indicator.slowMotionPicture = PictureOf(engine, UiArt::HOURGLASS_ICON);
    indicator.bulletPicture = PictureOf(engine, UiArt::BULLET_ICON);
    // Hidden only once the badge, text and bar are in place, and all of them disappear with the
    // card.
    card.SetActive(false);
}
} // namespace

GameObject& BuildGamePlay(Engine& engine, Transform* canvas) {
    GameObject& panel = FullScreen(engine, "UIGamePlay", canvas);
    GameObject& clock = Element(engine, "clock", &panel.transform, CLOCK_POSITION, Padded(CLOCK_CARD_SIZE));
    AddPicture(engine, clock, UiArt::CLOCK_CARD, false);
    Label(engine, "UIGamePlayScore", &clock.transform, {0, 2}, CLOCK_CARD_SIZE, "00:00", CLOCK_FONT, INK);
    GameObject& pause =
        PictureButton(engine, "Pause", &panel.transform, PAUSE_POSITION, PAUSE_BUTTON_SIZE, UiArt::PAUSE_BUTTON, [] {
            // The current run is looked up at each tap and not captured when the button is built,
            // so the button follows whichever run is active. Without one, the tap does nothing.
            if (RunControl* run = RunControl::Current()) run->DoPause();
        });
    // In a run the arrows tilt; the keyboard pauses with P.
    pause.GetComponent<Button>()->isFocusable = false;
    CoinCount(engine, &panel.transform);
    PowerReadout(engine, &panel.transform);
    // Must stay after CoinCount: the flying coins are drawn over the counter because they are
    // added later.
    CoinFlights(engine, panel);
    RecordBadge(engine, &panel.transform, RUN_RECORD_POSITION);
    // Shares the badge's position, so the burst goes off around the badge.
    Burst(engine, "bestScoreParticle", &panel.transform, RUN_RECORD_POSITION, GOLD, 36);
    panel.AddComponent<HudFade>();
    panel.SetActive(false);
    return panel;
}

// The hints hang under the panel passed as gamePlay, so they can be seen only while that panel is
// active too.
GameObject& BuildTutorial(Engine& engine, Transform* gamePlay) {
    GameObject& panel = FullScreen(engine, "tutorial", gamePlay);
    auto& tutorial = panel.AddComponent<Tutorial>();
    // The arrow offsets are equal with opposite signs, which makes the left and right hints mirror
    // images.
    tutorial.left = Hint(engine, "left", &panel.transform, LEFT_HINT_POSITION, UiArt::LEFT_ARROW, -100);
    tutorial.right = Hint(engine, "right", &panel.transform, RIGHT_HINT_POSITION, UiArt::RIGHT_ARROW, 100);
    panel.SetActive(false);
    return panel;
}
} // namespace Panels
