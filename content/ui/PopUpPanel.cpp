/*
 * Builds the dialog once, with a PopUp component on a holder object and the visible parts on a
 * child canvas with its own sorting order. The component receives references to the canvas, box,
 * icons, texts and buttons, and the texts start empty for it to fill. Submit and cancel clicks
 * return to it through a Ref.
 */
#include "content/ui/Panels.h"

#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"
#include "content/ui/Widgets.h"
#include "game/screens/PopUp.h"

namespace Panels {
using namespace UiValues;
using namespace Widgets;
using UiArt::Padded;

void BuildPopUp(Engine& engine) {
    GameObject& holder = engine.CreateObject("PopUp");
    auto& popUp = holder.AddComponent<PopUp>();
    Ref<PopUp> self = popUp;

    GameObject& canvas = engine.CreateObject("PopUpCanvas", &holder.transform);
    canvas.AddComponent<Canvas>().sortingOrder = POPUP_CANVAS_ORDER;
    popUp.canvas = canvas;
    // A UI-named layer so the report lists the dialog among the open panels.
    GameObject& layer = FullScreen(engine, "UIPopUp", &canvas.transform);
    // Made before the box so that the dimming lies under it.
    popUp.panel = AddColour(engine, FullScreen(engine, "panel", &layer.transform), DIM);

    GameObject& box = Element(engine, "popUpBox", &layer.transform, {0, 0}, Padded(DIALOG_CARD_SIZE));
    AddPicture(engine, box, UiArt::DIALOG_CARD, false);
    popUp.popUpBox = box;
    // Makes one of the four icons, inactive. They share a single position, so only one should be
    // turned on at a time.
    auto icon = [&](std::string name, std::string_view picture) -> Ref<GameObject> {
        GameObject& object =
            Element(engine, std::move(name), &box.transform, DIALOG_ICON_POSITION, {DIALOG_ICON, DIALOG_ICON});
        AddPicture(engine, object, picture, false);
        object.SetActive(false);
        return object;
    };
    popUp.rateImage = icon("rateImage", UiArt::RATE_ICON);
    popUp.successImage = icon("successImage", UiArt::SUCCESS_ICON);
    popUp.warningImage = icon("warningImage", UiArt::WARNING_ICON);
    popUp.rubyImage = icon("rubyImage", UiArt::RUBY_ICON);
    popUp.details =
        Label(engine, "details", &box.transform, DIALOG_DETAILS_POSITION, DIALOG_DETAILS_SIZE, "", BODY_FONT, INK);

    GameObject& submit = Element(engine, "submit", &box.transform, SUBMIT_POSITION, Padded(DIALOG_BUTTON_SIZE));
    popUp.submitTextValue =
        PillButton(engine, submit, UiArt::GREEN_PILL, "submitTextValue", "", Call(self, &PopUp::Submit));
    GameObject& cancel = Element(engine, "cancel", &box.transform, CANCEL_POSITION, Padded(DIALOG_BUTTON_SIZE));
    popUp.cancelTextValue =
        PillButton(engine, cancel, UiArt::BLUE_PILL, "cancelTextValue", "", Call(self, &PopUp::Cancel));
    popUp.submit = submit;
    popUp.cancel = cancel;
    // Read only after PillButton has dressed the two buttons, since a bare Element has no pill
    // image to find.
    popUp.submitImage = submit.GetComponent<Image>();
    popUp.cancelImage = cancel.GetComponent<Image>();
    // Pictures to swap onto the buttons. The first two match what submit and cancel start with;
    // the coral one isn't on either button yet.
    popUp.positivePicture = PictureOf(engine, UiArt::GREEN_PILL);
    popUp.calmPicture = PictureOf(engine, UiArt::BLUE_PILL);
    popUp.warningPicture = PictureOf(engine, UiArt::CORAL_PILL);
}
} // namespace Panels
