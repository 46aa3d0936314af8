/*
 * Asks the player once about personalised ads and keeps the answer in the engine's settings under
 * ANSWER_KEY. LoadAndShowFormIfRequired either finds a stored answer or puts up the form, whose
 * two buttons call Answer to store the choice and take the form down. Completions are not called
 * directly: they wait in pending until the next Tick, run by a ServiceTicker on an object kept
 * across scenes. An empty string passed to a completion means there was no error.
 */
#include "platform/LocalConsent.h"

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "platform/ServiceOverlay.h"
#include "platform/ServiceTicker.h"

namespace {
const Color BACKDROP = Color::FromHex(0x0C1B2B, 0.78f);
const Color CARD = Color::FromHex(0xFFFFFF);
const Color INK = Color::FromHex(0x1B3A57);
const Color INK_SOFT = Color::FromHex(0x5C7A99);
const Color ACCEPT = Color::FromHex(0x2FAF55);
const Color DECLINE = Color::FromHex(0x7A8CA3);
constexpr Vector2 CARD_SIZE{620, 700};
constexpr float CARD_RADIUS = 44;
constexpr Vector2 BUTTON_SIZE{440, 104};
} // namespace

LocalConsent::LocalConsent(Engine& engine, Mode startMode) : mode(startMode) {
    // These two modes overwrite the stored answer up front, so the form is not needed later. The
    // other modes leave it alone, so an answer from an earlier run still counts under Ask.
    if (mode == Mode::Accepted || mode == Mode::Declined)
        engine.Settings().SetString(ANSWER_KEY, mode == Mode::Accepted ? "accepted" : "declined");
    GameObject& host = engine.CreateObject("LocalConsent");
    host.DontDestroyOnLoad();
    ServiceTicker& hook = host.AddComponent<ServiceTicker>();
    hook.tick = [this] { Tick(); };
    ticker = hook;
    BuildForm(engine);
}

LocalConsent::~LocalConsent() {
    // The hook holds a bare this and must not run once the object is gone.
    if (ServiceTicker* hook = ticker.Get()) hook->tick = nullptr;
    // A form still up holds the back key, so the hold is given back here.
    if (isFormUp) Input::ReleaseBack();
}

void LocalConsent::BuildForm(Engine& engine) {
    GameObject& layer = ServiceOverlay::Build(engine, "ConsentCanvas", "UIConsent", BACKDROP);
    canvas = &layer.transform.Parent()->GetGameObject();
    GameObject& card =
        ServiceOverlay::Panel(engine, "consentCard", &layer.transform, {0, 0}, CARD_SIZE, CARD, CARD_RADIUS);
    ServiceOverlay::Label(engine, "consentTitle", &card.transform, {0, 250}, {540, 130}, "Show ads chosen for you?", 50,
                          INK);
    ServiceOverlay::Label(engine, "consentBody", &card.transform, {0, 80}, {540, 200},
                          "Our ad partner can use data from this device to pick the videos you see. Videos and "
                          "their rewards work either way.",
                          30, INK_SOFT, false);
    ServiceOverlay::Button(engine, "ConsentAccept", &card.transform, {0, -110}, BUTTON_SIZE, "YES, PLEASE", ACCEPT,
                           [this] { Answer(true); });
    ServiceOverlay::Button(engine, "ConsentDecline", &card.transform, {0, -240}, BUTTON_SIZE, "NO, THANKS", DECLINE,
                           [this] { Answer(false); });
}

void LocalConsent::Post(std::function<void()> completion) {
    pending.push_back(std::move(completion));
}

void LocalConsent::Tick() {
    if (pending.empty()) return;
    // Swapping first lets a completion post another one: it lands in pending and waits for the
    // next tick instead of growing the vector being walked.
    delivering.swap(pending);
    for (auto& completion : delivering)
        completion();
    delivering.clear();
}

void LocalConsent::RequestInfoUpdate(Completion done) {
    if (mode == Mode::Error) {
        Post([done = std::move(done)] {
            Debug::Log("Consent: information update failed (--consent error)");
            // Set on delivery, so the statistic changes in the same tick as the caller hears of
            // the error.
            if (Engine::HasCurrent()) Engine::Current().Services().stats.consent = "error";
            if (done) done("the consent server cannot be reached");
        });
        return;
    }
    Post([done = std::move(done)] {
        if (done) done("");
    });
}

void LocalConsent::LoadAndShowFormIfRequired(Completion dismissed) {
    Engine& engine = Engine::Current();
    const std::string stored = engine.Settings().GetString(ANSWER_KEY);
    // Any other stored text, an empty one included, counts as unanswered and leads to the form.
    if (stored == "accepted" || stored == "declined") {
        engine.Services().stats.consent = stored;
        Post([dismissed = std::move(dismissed)] {
            if (dismissed) dismissed("");
        });
        return;
    }
    // Kept until Answer runs, since the form may stay up for many frames.
    onDismissed = std::move(dismissed);
    if (!isFormUp) ShowForm(true);
}

void LocalConsent::ShowForm(bool isUp) {
    // Acts only on a change of state, so captures and releases of the back key stay paired.
    if (isUp != isFormUp) isUp ? Input::CaptureBack() : Input::ReleaseBack();
    isFormUp = isUp;
    if (canvas) canvas->SetActive(isUp);
}

void LocalConsent::Answer(bool isAccepted) {
    // Once the form is down a further press does nothing, so one showing gives one answer.
    if (!isFormUp) return;
    const char* answer = isAccepted ? "accepted" : "declined";
    Engine& engine = Engine::Current();
    // Stored before the completion is queued, so a caller that asks again from it finds the answer
    // and no second form appears.
    engine.Settings().SetString(ANSWER_KEY, answer);
    engine.Services().stats.consent = answer;
    ShowForm(false);
    Post([dismissed = std::move(onDismissed)] {
        if (dismissed) dismissed("");
    });
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    onDismissed = nullptr;
}
