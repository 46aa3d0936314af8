/*
 * Builds the settings page that belongs to the home screen: a full-canvas holder with a dimming
 * backdrop, and over it a card with the sound and music rows. Clicks on the rows go to UIHome,
 * while the close button goes to the UISettings on the holder. The two sides are joined by filling
 * in fields of both components, and the holder is left inactive at the end.
 */
#include "content/ui/Panels.h"

#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "game/screens/UIHome.h"
#include "game/screens/UISettings.h"

namespace Panels {
namespace {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

// One switch of the settings page: the whole row is the button, the icon is the home screen's, and the word on the
// right says whether it is on.
Image& SettingRow(Engine& engine, Transform* page, std::string name, Vector2 offset, std::string caption,
                  std::string iconName, std::string_view picture, SwitchView::Kind kind,
                  std::function<void()> onClick) {
    GameObject& row = Element(engine, std::move(name), page, offset, Padded(SETTING_ROW_SIZE));
    AddPicture(engine, row, UiArt::SETTING_ROW);
    row.AddComponent<Button>().onClick = std::move(onClick);
    // On a row 440 wide the icon sits at x = -150 and covers -186 to -114, the caption covers -110
    // to 90 and the state word 95 to 205, so widening one means moving its neighbour.
    Image& icon = AddPicture(engine,
                             Element(engine, std::move(iconName), &row.transform, {-SETTING_ROW_SIZE.x * 0.5f + 70, 0},
                                     {SETTING_ICON, SETTING_ICON}),
                             picture, false);
    Label(engine, "caption", &row.transform, {-10, 2}, {200, 60}, std::move(caption), BUTTON_FONT, INK);
    // No icon is passed, so this view drives the word alone; the icon is returned for UIHome to
    // hold instead.
    SwitchState(engine, row, kind, {SETTING_ROW_SIZE.x * 0.5f - 70, 2});
    return icon;
}
} // namespace

void BuildSettings(Engine& engine, UIHome& home, Transform* panel) {
    Ref<UIHome> self = home;
    GameObject& object = FullScreen(engine, "UISettings", panel);
    auto& settings = object.AddComponent<UISettings>();
    Ref<UISettings> panelRef = settings;

    GameObject& backdrop = FullScreen(engine, "settingBG", &object.transform);
    // DIM has alpha 0, so the backdrop stays invisible until code raises the alpha through
    // settingBG.
    settings.settingBG = AddColour(engine, backdrop, DIM);

    GameObject& page = Element(engine, "settingPage", &object.transform, {0, 0}, Padded(PAGE_CARD_SIZE));
    AddPicture(engine, page, UiArt::PAGE_CARD);
    settings.settingPage = page;
    Label(engine, "title", &page.transform, PAGE_TITLE_POSITION, {PAGE_CARD_SIZE.x, 70}, "SETTINGS", HEADING_FONT, INK);
    home.UISound = SettingRow(engine, &page.transform, "Sound", SOUND_ROW_POSITION, "SOUND", "UISound", UiArt::SOUND_ON,
                              SwitchView::Kind::Sound, Call(self, &UIHome::Sound));
    home.UIMusic = SettingRow(engine, &page.transform, "Music", MUSIC_ROW_POSITION, "MUSIC", "UIMusic", UiArt::MUSIC_ON,
                              SwitchView::Kind::Music, Call(self, &UIHome::Music));
    // Centred at 244 on a card whose half-width is 280, the 84-wide button overhangs the corner by
    // 6.
    PictureButton(engine, "Close", &page.transform, PAGE_CLOSE_POSITION, CLOSE_BUTTON_SIZE, UiArt::CLOSE_BUTTON,
                  Call(panelRef, &UISettings::Close));
    Label(engine, "tip", &page.transform, PAGE_FOOTER_POSITION, {PAGE_CARD_SIZE.x - 60, 50},
          "HOLD LEFT OR RIGHT TO TILT", SMALL_FONT, INK_SOFT);
    object.SetActive(false);
    home.uiSettings = settings;
}
} // namespace Panels
