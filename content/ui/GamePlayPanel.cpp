#include "content/ui/Panels.h"

#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "game/flow/GameManager.h"
#include "game/screens/Tutorial.h"

namespace Panels {
namespace {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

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
} // namespace

GameObject& BuildGamePlay(Engine& engine, Transform* canvas) {
    GameObject& panel = FullScreen(engine, "UIGamePlay", canvas);
    GameObject& clock = Element(engine, "clock", &panel.transform, CLOCK_POSITION, Padded(CLOCK_CARD_SIZE));
    AddPicture(engine, clock, UiArt::CLOCK_CARD, false);
    Label(engine, "UIGamePlayScore", &clock.transform, {0, 2}, CLOCK_CARD_SIZE, "00:00", CLOCK_FONT, INK);
    PictureButton(engine, "Pause", &panel.transform, PAUSE_POSITION, PAUSE_BUTTON_SIZE, UiArt::PAUSE_BUTTON, [] {
        if (GameManager* game = GameManager::Instance.Get()) game->DoPause();
    });
    RecordBadge(engine, &panel.transform, RUN_RECORD_POSITION);
    Burst(engine, "bestScoreParticle", &panel.transform, RUN_RECORD_POSITION, GOLD, 36);
    panel.SetActive(false);
    return panel;
}

GameObject& BuildTutorial(Engine& engine, Transform* gamePlay) {
    GameObject& panel = FullScreen(engine, "tutorial", gamePlay);
    auto& tutorial = panel.AddComponent<Tutorial>();
    tutorial.left = Hint(engine, "left", &panel.transform, LEFT_HINT_POSITION, UiArt::LEFT_ARROW, -100);
    tutorial.right = Hint(engine, "right", &panel.transform, RIGHT_HINT_POSITION, UiArt::RIGHT_ARROW, 100);
    panel.SetActive(false);
    return panel;
}
} // namespace Panels
