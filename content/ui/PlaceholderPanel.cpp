/*
 * Builds a plain page from a name, a title and one body text, with replay and home buttons on a
 * card. The header's own button and the Home button on the card call the same method.
 */
#include "content/ui/Panels.h"

#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"

namespace Panels {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

GameObject& BuildPlaceholder(Engine& engine, std::string name, std::string title, std::string body) {
    GameObject& panel = PanelHeader(engine, std::move(name), std::move(title), Shared(&Buttons::Home));
    GameObject& card = Element(engine, "card", &panel.transform, {0, 0}, Padded(PLACEHOLDER_CARD_SIZE));
    AddPicture(engine, card, UiArt::PAGE_CARD, false);
    Label(engine, "body", &card.transform, {0, 60}, {PLACEHOLDER_CARD_SIZE.x - 60, 80}, std::move(body), BODY_FONT,
          INK);
    // The two buttons stand 180 apart, so their diameter must stay below that: a RESUME_DIAMETER
    // of 200 would give 140.
    PictureButton(engine, "Replay", &card.transform, {-90, -120}, RESUME_DIAMETER * 0.7f, UiArt::REPLAY_BUTTON,
                  Shared(&Buttons::Replay));
    PictureButton(engine, "Home", &card.transform, {90, -120}, RESUME_DIAMETER * 0.7f, UiArt::HOME_BUTTON,
                  Shared(&Buttons::Home));
    return panel;
}
} // namespace Panels
