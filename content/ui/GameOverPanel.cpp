/*
 * Builds the game over screen: a backdrop, a score area above, a set of offer rows in the middle
 * and a bar of buttons below. BuildGameOver creates the UIGameOver component and hands it to one
 * builder per area, each of which stores the objects the component later moves, shows or writes
 * to. The parts are left in their starting state, with the backdrop clear, the score area and
 * bottom bar away from their places and the offer rows inactive. Buttons and offers call methods
 * of the same component, mostly through small tables that pair a name and picture with a handler.
 */
#include "content/ui/Panels.h"

#include "content/art/RewardArt.h"
#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "game/flow/PV.h"
#include "game/screens/UIGameOver.h"
#include "game/services/IncentiveRow.h"

namespace Panels {
namespace {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

// The backdrop's colour; the showing sequence fades its alpha to 0.8.
constexpr Color BACKDROP = Color::FromHex(0x123A68, 0);
// The score area rests here and slides in from above.
constexpr Vector2 SCORE_AREA_START{0, 700};
// This and the two card positions are offsets inside the score area, so title and cards slide as
// one. While the area stands at 700, the title is at 530 + 700 = 1230.
constexpr Vector2 GAME_OVER_TITLE_POSITION{0, 530};
constexpr Vector2 GAME_OVER_SCORE_POSITION{-150, 372};
constexpr Vector2 GAME_OVER_BEST_POSITION{150, 372};
// The offer rows stack around this height, midway between the score cards and the bottom bar.
constexpr float OFFERS_Y = -20;
// Distance between neighbouring rows; two rows centred on -20 would stand at 47 and -87.
constexpr float ROW_STEP = 134;
// The row's texts fill the room between the icon and the action pill.
constexpr float ROW_TEXT_WIDTH = 325;
constexpr int ROW_HEADING_FONT = 32;
constexpr int ROW_BODY_FONT = 24;
// The bottom bar: the big actions over the small ones.
constexpr Vector2 BOTTOM_BAR_POSITION{0, -478};
// Heights within the bar, not on the screen: with the bar's centre at -478, the big row is at -426
// and the small one at -546.
constexpr float BIG_ROW_Y = 52;
constexpr float SMALL_ROW_Y = -68;
constexpr float BIG_BUTTON = RESUME_DIAMETER * 0.7f;
constexpr float SMALL_STEP = 120;

// What sets one offer row apart from the next. The texts are only pointed to, not owned, so they
// must outlive the building of the row; the string literals used below do.
struct Offer {
    const char* box;
    // Becomes the name of the clickable card, while box names the outer object around it.
    const char* handler;
    std::string_view disc;
    const char* heading;
    const char* body;
    const char* action;
    // A pointer to a member function lets each table entry pick its own handler, which is bound to
    // the panel only when the row is made.
    void (UIGameOver::*onClick)();
};

// One offer row: the whole card is the offer's button, named after its handler; it slides in from the left.
GameObject& OfferRow(Engine& engine, UIGameOver& panel, Transform* parent, const Offer& offer) {
    const Vector2 size = Padded(RewardArt::OFFER_ROW_SIZE);
    // Two layers: the outer row takes the place on screen and is switched on or off, and the card
    // inside it is what IncentiveRow gets to move.
    GameObject& row = Resting(engine, offer.box, parent, {0, OFFERS_Y}, size);
    GameObject& card = Element(engine, offer.handler, &row.transform, {0, 0}, size);
    AddPicture(engine, card, RewardArt::OFFER_ROW);
    card.AddComponent<Button>().onClick = Call(Ref<UIGameOver>(panel), offer.onClick);
    // The visible card's left edge, without padding; its negative is the right edge. For a card
    // 600 wide, left is -300, the icon sits at -238 and the action pill at 200.
    const float left = -RewardArt::OFFER_ROW_SIZE.x * 0.5f;
    AddPicture(engine,
               Element(engine, "icon", &card.transform, {left + 62, 0}, {RewardArt::OFFER_DISC, RewardArt::OFFER_DISC}),
               offer.disc, false);
    // Centred at -36 with a width of 325, the text box runs from -198.5 to 126.5, between icon and
    // pill. Aligning left makes heading and body start at the same edge.
    Text& heading = Label(engine, "heading", &card.transform, {-36, 20}, {ROW_TEXT_WIDTH, 46}, offer.heading,
                          ROW_HEADING_FONT, INK);
    heading.align = TextAlign::Left;
    Text& body =
        Label(engine, "body", &card.transform, {-36, -22}, {ROW_TEXT_WIDTH, 36}, offer.body, ROW_BODY_FONT, INK_SOFT);
    body.align = TextAlign::Left;
    GameObject& action =
        Element(engine, "action", &card.transform, {-left - 100, 0}, Padded(RewardArt::OFFER_BUTTON_SIZE));
    AddPicture(engine, action, RewardArt::OFFER_BUTTON, false);
    Label(engine, "text", &action.transform, {0, 3}, RewardArt::OFFER_BUTTON_SIZE, offer.action, LABEL_FONT, WHITE);

    row.AddComponent<IncentiveRow>().childParent = card;
    // Every row starts hidden, so an offer that the panel doesn't switch on never appears.
    row.SetActive(false);
    return row;
}

// Returns the card for further additions and hands back its value text through the last parameter.
// The strings are taken by value and moved on, so they must not be read again after their use
// here.
GameObject& ScoreCard(Engine& engine, std::string name, Transform* parent, Vector2 place, std::string_view picture,
                      std::string caption, std::string valueName, Text*& value) {
    GameObject& card = Element(engine, std::move(name), parent, place, Padded(SCORE_CARD_SIZE));
    AddPicture(engine, card, picture, false);
    Label(engine, "caption", &card.transform, {0, SCORE_LABEL_Y}, {SCORE_CARD_SIZE.x, 40}, std::move(caption),
          LABEL_FONT, INK_SOFT);
    value = &Label(engine, std::move(valueName), &card.transform, {0, SCORE_VALUE_Y}, {SCORE_CARD_SIZE.x, 70}, "00:00",
                   SCORE_FONT, INK);
    return card;
}

void BuildScoreArea(Engine& engine, UIGameOver& panel, Transform* root) {
    GameObject& area = FullScreen(engine, "UIScoreParent", root);
    // Moving the area takes the title and both cards with it, since they are its children.
    area.transform.SetLocalPosition({SCORE_AREA_START.x, SCORE_AREA_START.y, 0});
    Heading(engine, &area.transform, GAME_OVER_TITLE_POSITION, {600, 110}, "GAME OVER", TITLE_FONT * 3 / 4, WHITE,
            INK.WithAlpha(0.35f));
    Text* score = nullptr;
    Text* best = nullptr;
    ScoreCard(engine, "score", &area.transform, GAME_OVER_SCORE_POSITION, UiArt::SCORE_CARD, "SCORE", "UIGameOverScore",
              score);
    // The best score's card is kept because the trophy is added to it; for the other card only the
    // text is needed.
    GameObject& bestCard = ScoreCard(engine, "bestScore", &area.transform, GAME_OVER_BEST_POSITION, UiArt::BEST_CARD,
                                     "BEST", "UIGameOverBestScore", best);
    AddPicture(engine, Element(engine, "trophy", &bestCard.transform, {-66, SCORE_LABEL_Y}, {40, 40}),
               UiArt::TROPHY_ICON, false);
    // Both text pointers are filled by the ScoreCard calls above, so these assignments have to
    // follow them.
    panel.UIScoreParent = area;
    panel.UIGameOverScore = score;
    panel.UIGameOverBestScore = best;
}

void BuildOffers(Engine& engine, UIGameOver& panel, Transform* root) {
    // Entry i here is stored in slot i of the boxes list below, so the two must keep the same
    // order. A new offer needs an entry in both and a higher loop limit.
    const Offer offers[] = {
        {"UICoinBox", "OpenFreeGiftPanel", RewardArt::GIFT_DISC, "FREE GIFT", "A BOX OF COINS", "OPEN",
         &UIGameOver::OpenFreeGiftPanel},
        {"UICharacterGiftBox", "OpenCharacterGiftPanel", RewardArt::CHARACTER_DISC, "NEW CHARACTER",
         "UNLOCK A NEW FRIEND", "GET", &UIGameOver::OpenCharacterGiftPanel},
        {"UIGetCoinWithVideo", "GetCoinWithVideoWatch", RewardArt::VIDEO_DISC, "WATCH A VIDEO", "EARN 20 COINS", "+20",
         &UIGameOver::GetCoinWithVideoWatch},
        {"UIFBLike", "FBLike", RewardArt::LIKE_DISC, "LIKE OUR PAGE", "EARN 20 COINS", "+20", &UIGameOver::FBLike},
    };
    Ref<GameObject>* boxes[] = {&panel.UICoinBox, &panel.UICharacterGiftBox, &panel.UIGetCoinWithVideo,
                                &panel.UIFBLike};
    // All rest at one place: the panel stacks the ones it shows around it.
    for (int i = 0; i < 4; ++i)
        *boxes[i] = OfferRow(engine, panel, root, offers[i]);
    // Tells the component how far apart to set the rows that it shows.
    panel.offerRowStep = ROW_STEP;
    // Burst starts these particles off in gold; the two lines after it switch them to the coin
    // picture in white.
    panel.coinParticle = Burst(engine, "coinParticle", root, {0, OFFERS_Y}, GOLD, 28);
    panel.coinParticle->picture = PictureOf(engine, UiArt::COIN_ICON);
    panel.coinParticle->startColor = WHITE;
}

void BuildBottomButtons(Engine& engine, UIGameOver& panel, Transform* root) {
    Ref<UIGameOver> self = panel;
    GameObject& row =
        Resting(engine, "UIGameOverBottomButtons", root, BOTTOM_BAR_POSITION, Padded(RewardArt::BOTTOM_BAR_SIZE));
    // Below the screen until the showing sequence raises it.
    row.transform.SetLocalPosition(PV::v_0_m450_0);
    AddPicture(engine, row, RewardArt::BOTTOM_BAR, false);
    PictureButton(engine, "Home", &row.transform, {-190, BIG_ROW_Y}, BIG_BUTTON, UiArt::HOME_BUTTON,
                  Call(self, &UIGameOver::Home));
    // Replay stands between Home and Purchase, which lie 190 to either side, and 8 higher, at 60.
    PictureButton(engine, "Replay", &row.transform, {0, BIG_ROW_Y + 8}, RewardArt::REPLAY_BUTTON_SIZE,
                  RewardArt::REPLAY_BUTTON, Call(self, &UIGameOver::Replay));
    PictureButton(engine, "Purchase", &row.transform, {190, BIG_ROW_Y}, CORNER_BUTTON_SIZE.x, UiArt::SHOP_BUTTON,
                  Call(self, &UIGameOver::Purchase));
    // The small buttons differ only in name, picture and handler, so one loop can make them all.
    // Their order here is their order from left to right.
    const struct {
        const char* name;
        std::string_view picture;
        void (UIGameOver::*onClick)();
    } small[] = {
        {"Leaderboard", UiArt::LEADERBOARD_BUTTON, &UIGameOver::Leaderboard},
        {"Achievement", UiArt::ACHIEVEMENT_BUTTON, &UIGameOver::Achievement},
        {"Rate", UiArt::RATE_BUTTON, &UIGameOver::Rate},
        {"Share", RewardArt::SHARE_BUTTON, &UIGameOver::Share},
    };
    // Subtracting 1.5 centres four buttons on the bar: 120 * (0 - 1.5) = -180, then -60, 60 and
    // 180. A fifth button would need 2 in its place, along with a new loop limit.
    for (int i = 0; i < 4; ++i)
        PictureButton(engine, small[i].name, &row.transform, {SMALL_STEP * (static_cast<float>(i) - 1.5f), SMALL_ROW_Y},
                      ROW_BUTTON_SIZE, small[i].picture, Call(self, small[i].onClick));
    panel.UIGameOverBottomButtons = row;
}
} // namespace

GameObject& BuildGameOver(Engine& engine) {
    GameObject& root = FullScreen(engine, "UIGameOver", nullptr);
    auto& panel = root.AddComponent<UIGameOver>();
    // The backdrop is made before the other areas, so they lie over it, and its alpha of 0 keeps
    // it unseen at first.
    panel.goPanel = AddColour(engine, FullScreen(engine, "goPanel", &root.transform), BACKDROP);
    BuildScoreArea(engine, panel, &root.transform);
    BuildOffers(engine, panel, &root.transform);
    BuildBottomButtons(engine, panel, &root.transform);
    return root;
}
} // namespace Panels
