#pragma once
// The one modal dialog: a dimmed backdrop and a box with an icon, a message and up to two buttons.
// It pops out when opened and pops in when closed, then calls the callback of the button that closed
// it. The behaviour sits on an object that stays active; only its canvas is switched on and off, so
// the closing sequence survives hiding the canvas.

#include <string>

#include "engine/base/ProcessWide.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/PictureId.h"
#include "game/toolkit/Callback.h"

class GameObject;
class Image;
class Text;

class PopUp : public Behaviour {
public:
    static inline ProcessWide<Ref<PopUp>> Instance;

    Ref<GameObject> canvas;
    // The full-screen backdrop; alpha 0.7 while open.
    Ref<Image> panel;
    Ref<GameObject> popUpBox;
    Ref<GameObject> rateImage;
    Ref<GameObject> successImage;
    Ref<GameObject> warningImage;
    Ref<GameObject> rubyImage;
    Ref<GameObject> submit;
    Ref<GameObject> cancel;
    Ref<Text> submitTextValue;
    Ref<Text> cancelTextValue;
    Ref<Text> details;
    // The buttons' pictures and the three looks they take: going ahead, staying calm, and going ahead where the
    // dialog warns (the answer that quits).
    Ref<Image> submitImage;
    Ref<Image> cancelImage;
    int positivePicture = PictureId::NONE;
    int calmPicture = PictureId::NONE;
    int warningPicture = PictureId::NONE;

    bool isOpen = false;
    bool cancelAnimation = false;
    Callback isSubmitClicked;
    Callback isCancelClicked;

    void Awake() override;
    void OnDestroy() override;

    // Shows the dialog with this message, icon and labels; an empty label hides its button. The
    // callbacks replace those of any earlier opening.
    void Open(const std::string& detailsText, Ref<GameObject> image, const std::string& submitText,
              const std::string& cancelText, bool withoutAnimation, Callback onSubmit, Callback onCancel);
    // Click handler of the submit button.
    void Submit();
    // Click handler of the cancel button.
    void Cancel();
    // Starts the closing sequence; isClicked (may be empty) runs with true at its end.
    void Close(Callback isClicked);
    // Whether the dialog counts as open (0.2 s into an animated opening, until a close ends).
    bool IsOpen() const { return isOpen; }

private:
    Vector3 submitPlace{0, 0, 0};
    Vector3 cancelPlace{0, 0, 0};
    void LayOutButtons(bool isWarning);
    Task Opening();
    Task Closing(Callback isClicked);
};
