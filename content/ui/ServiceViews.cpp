/*
 * Builds the leaderboard and achievements panels as full-canvas object trees, each with its view
 * component on the panel's own root. All rows are created up front with starting text, and the
 * view receives references to the parts of them that can change. Both builders start from
 * PanelHeader with an empty back handler, because the real one calls a view that can only be added
 * once the panel exists. Fixed parts such as ranks, names and target times are written here and
 * not handed over.
 */
#include "content/ui/Panels.h"

#include <array>
#include <string>

#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "game/scoring/ScoreManager.h"
#include "game/screens/UIAchievements.h"
#include "game/screens/UILeaderboard.h"

namespace Panels {
namespace {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

// Both fields feed labels only: name is the row's title and seconds, run through Clock, the time
// on its right. Editing the table changes what is written on the cards, not what unlocks an
// achievement.
struct AchievementLook {
    const char* name;
    float seconds;
};
// In the game service's key order.
constexpr std::array<AchievementLook, 7> ACHIEVEMENTS = {{
    {"FIRST STEPS", 5},
    {"BALANCED", 50},
    {"STEADY FEET", 75},
    {"CENTURY", 100},
    {"UNSHAKEN", 200},
    {"UNTOUCHABLE", 500},
    {"SKELMO LEGEND", 1000},
}};

// The return builds a std::string from the characters, so nothing refers to the local buffer once
// the function ends.
std::string Clock(float seconds) {
    char text[16];
    ScoreManager::FormatClock(seconds, text, sizeof text);
    return text;
}
} // namespace

GameObject& BuildLeaderboard(Engine& engine) {
    GameObject& panel = PanelHeader(engine, "UILeaderboard", "LEADERBOARD", nullptr);
    auto& view = panel.AddComponent<UILeaderboard>();
    // "Back" is the name PanelHeader gives its button and the lookup is used unchecked, so
    // renaming it there means renaming it here.
    panel.FindInChildren("Back")->GetComponent<Button>()->onClick =
        Call(Ref<UILeaderboard>(view), &UILeaderboard::Back);

    for (int i = 0; i < UILeaderboard::ROWS; ++i) {
        // Rows run downwards at 420, 326, 232 and so on; cards 84 high at a step of 94 leave a gap
        // of 10.
        const float y = LEADERBOARD_FIRST_Y - static_cast<float>(i) * LEADERBOARD_STEP;
        GameObject& row =
            Element(engine, "row" + std::to_string(i + 1), &panel.transform, {0, y}, Padded(ROW_CARD_SIZE));
        AddPicture(engine, row, UiArt::ROW_CARD, false);
        // The player's best: a gold edge inside the card.
        Image& highlight = AddColour(
            engine,
            Element(engine, "highlight", &row.transform, {-ROW_CARD_SIZE.x / 2 + 10, 0}, {12, ROW_CARD_SIZE.y - 24}),
            GOLD_DEEP);
        highlight.enabled = false;
        Label(engine, "rank", &row.transform, {-240, 0}, {70, 60}, std::to_string(i + 1), BODY_FONT, INK_SOFT);
        Text& score = Label(engine, "score", &row.transform, {-110, 0}, {190, 64}, "00:00", SCORE_FONT, INK);
        Text& date = Label(engine, "date", &row.transform, {130, 0}, {320, 50}, "", SMALL_FONT, INK_SOFT);
        date.align = TextAlign::Right;
        // Index i in rows is rank i + 1. The rank label is left out because it belongs to the
        // place, not to the score shown there.
        view.rows.push_back({row, score, date, highlight});
    }
    GameObject& empty = Element(engine, "empty", &panel.transform, {0, 120}, Padded(ROW_CARD_SIZE));
    AddPicture(engine, empty, UiArt::ROW_CARD, false);
    Label(engine, "text", &empty.transform, {0, 0}, ROW_CARD_SIZE, "NO SCORES YET: PLAY A RUN!", BODY_FONT, INK_SOFT);
    view.empty = empty;
    return panel;
}

GameObject& BuildAchievements(Engine& engine) {
    GameObject& panel = PanelHeader(engine, "UIAchievements", "ACHIEVEMENTS", nullptr);
    auto& view = panel.AddComponent<UIAchievements>();
    // The longest title of the panels: a size smaller so it stays on one line beside the back button.
    for (const char* part : {"title", "titleShadow"})
        if (GameObject* title = panel.FindInChildren(part, true))
            title->GetComponent<Text>()->fontSize = LONG_TITLE_FONT;
    panel.FindInChildren("Back")->GetComponent<Button>()->onClick =
        Call(Ref<UIAchievements>(view), &UIAchievements::Back);

    for (std::size_t i = 0; i < ACHIEVEMENTS.size(); ++i) {
        // Seven cards run from 400 down to -368. An eighth would fit at -496, but a ninth at -624
        // would reach -680, past the canvas edge at -640.
        const float y = ACHIEVEMENTS_FIRST_Y - static_cast<float>(i) * ACHIEVEMENTS_STEP;
        GameObject& row = Element(engine, "achievement" + std::to_string(i + 1), &panel.transform, {0, y},
                                  Padded(ACHIEVEMENT_ROW_SIZE));
        AddPicture(engine, row, UiArt::ACHIEVEMENT_CARD, false);
        Image& badge = AddPicture(engine, Element(engine, "badge", &row.transform, {-236, 0}, {84, 84}),
                                  UiArt::ACHIEVEMENT_BUTTON, false);
        Text& name = Label(engine, "name", &row.transform, {10, 22}, {380, 44}, ACHIEVEMENTS[i].name, BODY_FONT, INK);
        name.align = TextAlign::Left;
        Text& status = Label(engine, "status", &row.transform, {10, -22}, {380, 36}, "LOCKED", SMALL_FONT, INK_SOFT);
        status.align = TextAlign::Left;
        Label(engine, "score", &row.transform, {232, 0}, {130, 56}, Clock(ACHIEVEMENTS[i].seconds), BODY_FONT,
              BLUE_DEEP);
        // No name or time goes with the entry, so position is the only link to ACHIEVEMENTS: rows
        // must be pushed in table order.
        view.rows.push_back({status, badge});
    }
    return panel;
}
} // namespace Panels
