/*
 * Builds the pause card over a dimmed full-screen backdrop and returns it inactive, so the caller
 * decides when it appears. Its buttons go through Shared to methods of Buttons instead of to a
 * component of this panel. An Entrance component gets the card and the backdrop for the opening
 * animation.
 */
#include "content/ui/Panels.h"

#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "game/screens/Entrance.h"

namespace Panels {
namespace {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

// A sound or music switch on the pause card: the icon, the name and the state word, the whole row a button.
void PauseSwitch(Engine& engine, Transform* card, std::string name, Vector2 offset, std::string caption,
                 SwitchView::Kind kind, void (Buttons::*toggle)()) {
    // Both ends are placed from the row's edges, so they follow a change of width: for a row 400
    // wide the icon is at -136 and the state word at 130.
    GameObject& row = Element(engine, std::move(name), card, offset, Padded(PAUSE_SWITCH_SIZE));
    AddPicture(engine, row, UiArt::SETTING_ROW);
    row.AddComponent<Button>().onClick = Shared(toggle);
    // The "on" picture is just the starting one. The icon's Image is passed to SwitchState below
    // along with the kind, so the word and the picture can follow the same setting.
    const std::string_view picture = kind == SwitchView::Kind::Sound ? UiArt::SOUND_ON : UiArt::MUSIC_ON;
    Image& icon = AddPicture(
        engine,
        Element(engine, "icon", &row.transform, {-PAUSE_SWITCH_SIZE.x * 0.5f + 64, 0}, {SETTING_ICON, SETTING_ICON}),
        picture, false);
    Label(engine, "caption", &row.transform, {-10, 2}, {200, 60}, std::move(caption), BUTTON_FONT, INK);
    SwitchState(engine, row, kind, {PAUSE_SWITCH_SIZE.x * 0.5f - 70, 2}, &icon);
}
} // namespace

GameObject& BuildPause(Engine& engine, Transform* canvas) {
    GameObject& panel = FullScreen(engine, "UIPause", canvas);
    Image& backdrop = AddColour(engine, panel, PAUSE_DIM);
    GameObject& card = Element(engine, "card", &panel.transform, {0, 0}, Padded(PAUSE_CARD_SIZE));
    AddPicture(engine, card, UiArt::PAGE_CARD, false);
    Label(engine, "title", &card.transform, PAUSE_TITLE_POSITION, {PAUSE_CARD_SIZE.x, 80}, "PAUSED", HEADING_FONT, INK);
    PictureButton(engine, "Resume", &card.transform, RESUME_POSITION, RESUME_DIAMETER, UiArt::RESUME_BUTTON,
                  Shared(&Buttons::Resume));
    Label(engine, "caption", &card.transform, RESUME_CAPTION_POSITION, {PAUSE_CARD_SIZE.x, 50}, "RESUME", LABEL_FONT,
          INK_SOFT);
    PauseSwitch(engine, &card.transform, "Sound", PAUSE_SOUND_POSITION, "SOUND", SwitchView::Kind::Sound,
                &Buttons::ToggleSound);
    PauseSwitch(engine, &card.transform, "Music", PAUSE_MUSIC_POSITION, "MUSIC", SwitchView::Kind::Music,
                &Buttons::ToggleMusic);
    // Home leaves the run the way the game-over panel's Home does: a reload to the menu.
    GameObject& home = Element(engine, "Home", &card.transform, PAUSE_HOME_POSITION, Padded(PAUSE_HOME_SIZE));
    PillButton(engine, home, UiArt::BLUE_PILL, "text", "HOME", Shared(&Buttons::HomeFromPause));

    // Card and backdrop are handed over separately, so the card can grow from PAUSE_ENTRANCE_SCALE
    // without the dimming scaling along with it.
    auto& entrance = panel.AddComponent<Entrance>();
    entrance.card = card;
    entrance.backdrop = backdrop;
    entrance.fromScale = PAUSE_ENTRANCE_SCALE;
    entrance.seconds = PAUSE_ENTRANCE_SECONDS;
    panel.SetActive(false);
    return panel;
}
} // namespace Panels
