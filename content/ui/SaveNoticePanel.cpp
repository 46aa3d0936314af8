#include "content/ui/Panels.h"

#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Canvas.h"
#include "game/screens/SaveNotice.h"

namespace Panels {
namespace {
using namespace UiValues;
using namespace Widgets;

// Under the title on the home screen and high in the sky during a run; above every menu, under the
// loading overlay.
constexpr Vector2 SAVE_NOTICE_POSITION{0, 258};
constexpr Vector2 SAVE_NOTICE_SIZE{500, 50};
constexpr int SAVE_NOTICE_CANVAS_ORDER = 50;
constexpr int NOTICE_FONT = 22;
} // namespace

void BuildSaveNotice(Engine& engine) {
    GameObject& canvas = engine.CreateObject("SaveNoticeCanvas");
    canvas.AddComponent<Canvas>().sortingOrder = SAVE_NOTICE_CANVAS_ORDER;
    auto& watcher = canvas.AddComponent<SaveNotice>();
    GameObject& notice =
        Element(engine, "saveNotice", &canvas.transform, SAVE_NOTICE_POSITION, UiArt::Padded(SAVE_NOTICE_SIZE));
    AddPicture(engine, notice, UiArt::CORAL_PILL, false);
    Label(engine, "text", &notice.transform, {0, 2}, SAVE_NOTICE_SIZE, "PROGRESS NOT SAVED - RETRYING", NOTICE_FONT,
          WHITE);
    notice.SetActive(false);
    watcher.notice = notice;
}
} // namespace Panels
