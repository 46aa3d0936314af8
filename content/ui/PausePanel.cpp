#include "content/ui/Panels.h"

#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"

namespace Panels {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

GameObject& BuildPause(Engine& engine, Transform* canvas) {
    GameObject& panel = FullScreen(engine, "UIPause", canvas);
    AddColour(engine, panel, PAUSE_DIM);
    GameObject& card = Element(engine, "card", &panel.transform, {0, 0}, Padded(PAUSE_CARD_SIZE));
    AddPicture(engine, card, UiArt::PAGE_CARD, false);
    Label(engine, "title", &card.transform, PAUSE_TITLE_POSITION, {PAUSE_CARD_SIZE.x, 80}, "PAUSED", HEADING_FONT, INK);
    PictureButton(engine, "Resume", &card.transform, RESUME_POSITION, RESUME_DIAMETER, UiArt::RESUME_BUTTON,
                  Shared(&Buttons::Resume));
    Label(engine, "caption", &card.transform, RESUME_CAPTION_POSITION, {PAUSE_CARD_SIZE.x, 50}, "RESUME", LABEL_FONT,
          INK_SOFT);
    panel.SetActive(false);
    return panel;
}
} // namespace Panels
