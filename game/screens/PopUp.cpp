/*
 * Runs a single reusable dialog. Open fills in the icon, texts and callbacks, lays out the buttons
 * and shows the box at once or through Opening; Submit, Cancel and Close all end in Closing, which
 * hides the canvas and then calls back. The isOpen flag is set late in an opening and cleared late
 * in a closing, so it does not cover the first zoom of an animated opening.
 */
#include "game/screens/PopUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/toolkit/Actions.h"

namespace {
constexpr float OPEN_BACKDROP_ALPHA = 0.7f;
constexpr float STEP = 0.2f;
const Vector3 POPPED{1.1f, 1.1f, 0};
const Vector3 SETTLED{1, 1, 0};
const Vector3 GONE{0, 0, 0};
} // namespace

void PopUp::Awake() {
    if (Instance) return;
    Instance = this;
    if (canvas) canvas->SetActive(false);
    // The scene's places are saved before LayOutButtons first moves a button to the middle; they
    // are what a pair returns to.
    if (submit) submitPlace = submit->transform.LocalPosition();
    if (cancel) cancelPlace = cancel->transform.LocalPosition();
}

void PopUp::LayOutButtons(bool isWarning) {
    // Reads which buttons are active, so Open must switch them on or off before calling this.
    const bool isPair = submit && cancel && submit->ActiveSelf() && cancel->ActiveSelf();
    // A lone button sits in the middle of the box.
    if (submit) submit->transform.SetLocalPosition(isPair ? submitPlace : Vector3{0, submitPlace.y, submitPlace.z});
    if (cancel) cancel->transform.SetLocalPosition(isPair ? cancelPlace : Vector3{0, cancelPlace.y, cancelPlace.z});
    // A warning's way ahead (quitting, say) takes the warning colour and the way back the reassuring one; otherwise
    // going ahead is the inviting answer and the other a calm one.
    const bool isRisky = isWarning && isPair;
    auto look = [](Image* image, int picture) {
        // Without a picture set for a look, the button keeps the one it has.
        if (image && picture != Pictures::NONE) image->picture = picture;
    };
    look(submitImage.Get(), isRisky ? warningPicture : positivePicture);
    look(cancelImage.Get(), isRisky ? positivePicture : calmPicture);
}

void PopUp::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PopUp::Open(const std::string& detailsText, Ref<GameObject> image, const std::string& submitText,
                 const std::string& cancelText, bool withoutAnimation, Callback onSubmit, Callback onCancel) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundManager::Instance->popUp);

    // An earlier opening may have left another icon on, so all four go off before the wanted one
    // comes on.
    for (const Ref<GameObject>& icon : {rateImage, successImage, warningImage, rubyImage})
        if (icon) icon->SetActive(false);
    if (image) image->SetActive(true);

    isSubmitClicked = std::move(onSubmit);
    isCancelClicked = std::move(onCancel);
    if (details) details->text = detailsText;
    cancelAnimation = withoutAnimation;

    if (submit) submit->SetActive(false);
    if (cancel) cancel->SetActive(false);
    if (!submitText.empty()) {
        if (submitTextValue) submitTextValue->text = submitText;
        if (submit) submit->SetActive(true);
    }
    if (!cancelText.empty()) {
        if (cancelTextValue) cancelTextValue->text = cancelText;
        if (cancel) cancel->SetActive(true);
    }
    // The icon alone decides whether the dialog is a warning; there is no separate argument for
    // it.
    LayOutButtons(image && image == warningImage);

    if (cancelAnimation) {
        if (canvas) canvas->SetActive(true);
        if (panel) panel->color.a = OPEN_BACKDROP_ALPHA;
        if (popUpBox) popUpBox->transform.SetLocalScale(SETTLED);
        isOpen = true;
    } else {
        StartTask(Opening());
    }
}

Task PopUp::Opening() {
    if (canvas) canvas->SetActive(true);
    StartTask(Actions::FadeTo(panel, OPEN_BACKDROP_ALPHA, STEP));
    Ref<Transform> box = popUpBox ? Ref<Transform>(&popUpBox->transform) : Ref<Transform>();
    // Starting from zero matters on a first opening, when the box still has its scene scale.
    if (box) box->SetLocalScale(GONE);
    Task popOut = Actions::ZoomTo(box, POPPED, STEP);
    co_await popOut;
    StartTask(Actions::ZoomTo(box, SETTLED, STEP));
    isOpen = true;
}

void PopUp::Submit() {
    if (cancelAnimation) {
        // A dialog opened without animation answers a submit at once, then closes with an empty
        // callback so that the answer is not given twice.
        Invoke(isSubmitClicked, true);
        StartTask(Closing(nullptr));
    } else {
        StartTask(Closing(isSubmitClicked));
    }
}

void PopUp::Cancel() {
    // Cancel makes no such exception: its callback waits for the end of the closing in either
    // mode.
    StartTask(Closing(isCancelClicked));
}

void PopUp::Close(Callback isClicked) {
    StartTask(Closing(std::move(isClicked)));
}

// The callback is held by value, so it stays the same even if Open replaces the stored ones
// meanwhile. The closing takes two steps of 0.2 s, with the backdrop fading during the first.
Task PopUp::Closing(Callback isClicked) {
    StartTask(Actions::FadeTo(panel, 0, STEP));
    Ref<Transform> box = popUpBox ? Ref<Transform>(&popUpBox->transform) : Ref<Transform>();
    Task popOut = Actions::ZoomTo(box, POPPED, STEP);
    co_await popOut;
    Task popIn = Actions::ZoomTo(box, GONE, STEP);
    co_await popIn;
    if (canvas) canvas->SetActive(false);
    isOpen = false;
    // Called last, with the canvas hidden and isOpen false, so a callback that opens the dialog
    // again is not undone by this closing.
    Invoke(isClicked, true);
}
