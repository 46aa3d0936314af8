#include "content/ui/Panels.h"

#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "game/powerups/UIPowerUp.h"
#include "game/screens/UIHome.h"

namespace Panels {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

void BuildPowerUpPage(Engine& engine, UIHome& home, Transform* panel) {
    GameObject& page = FullScreen(engine, "powerUp", panel);
    auto& powers = page.AddComponent<UIPowerUp>();
    Ref<UIPowerUp> self = powers;
    AddColour(engine, FullScreen(engine, "background", &page.transform), TEAL_DEEP);
    Heading(engine, &page.transform, PANEL_TITLE_POSITION, {440, 90}, "POWER-UPS", HEADING_FONT, WHITE,
            INK.WithAlpha(0.35f));
    PictureButton(engine, "Back", &page.transform, PANEL_BACK_POSITION, CORNER_BUTTON_SIZE.x, UiArt::BACK_BUTTON,
                  Call(self, &UIPowerUp::Back));
    Text* coins = nullptr;
    BalanceCard(engine, &page.transform, "currentCoins", "0", coins);
    powers.currentCoins = *coins;
    InfoCard(engine, &page.transform, INFO_FIRST_Y, UiArt::SHIELD_ICON, "SHIELD", "ABSORBS BLOCK HITS");
    InfoCard(engine, &page.transform, INFO_FIRST_Y - INFO_STEP, UiArt::HOURGLASS_ICON, "SLOW MOTION",
             "SLOWS EVERYTHING DOWN");
    InfoCard(engine, &page.transform, INFO_FIRST_Y - 2 * INFO_STEP, UiArt::BULLET_ICON, "BULLETS", "SHOOTS THE BLOCKS");
    page.SetActive(false);
    home.powerUp = page;
    home.uiPowerUp = powers;
}
} // namespace Panels
