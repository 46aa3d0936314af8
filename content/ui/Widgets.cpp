/*
 * Implements the shared building blocks of the menus in layers. Element, Resting and FullScreen
 * create an object with its RectTransform; AddPicture, AddColour and AddText put something visible
 * on it; the buttons, cards and headers combine these. Functions that take an existing object add
 * components to it, while those that take a name and a parent create a new one. Several child
 * names, such as "Back", "title" and "titleShadow", are looked up by panel builders, so they are
 * part of the contract.
 */
#include "content/ui/Widgets.h"

#include "content/art/UiArt.h"
#include "content/ui/UiValues.h"

namespace Widgets {
using namespace UiValues;
using UiArt::Padded;

namespace {
// The divisor that Resting uses to turn canvas units into anchor fractions.
const Vector2 CANVAS_SIZE{Canvas::REFERENCE_WIDTH, Canvas::REFERENCE_HEIGHT};
} // namespace

// Pictures are looked up by name once, while the panel is built; an Image then holds just the
// number.
int PictureOf(Engine& engine, std::string_view name) {
    return engine.GetPictures().Find(name);
}

// The size is stored as given, so a caller whose picture has shadow room passes it through
// UiArt::Padded first.
GameObject& Element(Engine& engine, std::string name, Transform* parent, Vector2 offset, Vector2 size) {
    GameObject& object = engine.CreateObject(std::move(name), parent);
    object.AddComponent<RectTransform>().sizeDelta = size;
    object.transform.SetLocalPosition({offset.x, offset.y, 0});
    return object;
}

GameObject& Resting(Engine& engine, std::string name, Transform* parent, Vector2 place, Vector2 size) {
    GameObject& object = Element(engine, std::move(name), parent, {0, 0}, size);
    auto* rect = object.GetComponent<RectTransform>();
    // The place goes into the anchors and the local position stays 0. On a 720 x 1280 canvas,
    // (-150, 146) becomes 0.5 - 0.208 = 0.292 across and 0.5 + 0.114 = 0.614 up. The fractions are
    // of the parent, so a parent smaller than the canvas would shift the result.
    rect->anchorMin = rect->anchorMax = Vector2(0.5f) + place / CANVAS_SIZE;
    return object;
}

GameObject& FullScreen(Engine& engine, std::string name, Transform* parent) {
    GameObject& object = engine.CreateObject(std::move(name), parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    // With the anchors on opposite corners, a zero sizeDelta means no difference from the parent's
    // size, not an empty element.
    rect.sizeDelta = {0, 0};
    return object;
}

Image& AddPicture(Engine& engine, GameObject& object, std::string_view picture, bool isTarget) {
    Image& image = object.AddComponent<Image>();
    image.picture = PictureOf(engine, picture);
    // Pass false for decoration lying on a button, so that the button's own picture is what takes
    // the click.
    image.raycastTarget = isTarget;
    return image;
}

// Unlike AddPicture, this leaves raycastTarget at the component's default.
Image& AddColour(Engine& engine, GameObject& object, Color color) {
    Image& image = object.AddComponent<Image>();
    image.picture = PictureOf(engine, UiArt::WHITE_PIXEL);
    image.color = color;
    return image;
}

// Alignment is not set here; callers that want left or right text change it on the returned Text.
Text& AddText(GameObject& object, std::string text, int fontSize, Color color) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

Text& Label(Engine& engine, std::string name, Transform* parent, Vector2 offset, Vector2 size, std::string text,
            int fontSize, Color color) {
    return AddText(Element(engine, std::move(name), parent, offset, size), std::move(text), fontSize, color);
}

GameObject& PictureButton(Engine& engine, std::string name, Transform* parent, Vector2 offset, float diameter,
                          std::string_view picture, std::function<void()> onClick) {
    GameObject& object = Element(engine, std::move(name), parent, offset, Padded({diameter, diameter}));
    AddPicture(engine, object, picture);
    // The handler may be empty: the service views pass none through PanelHeader and assign onClick
    // later.
    object.AddComponent<Button>().onClick = std::move(onClick);
    return object;
}

Text& PillButton(Engine& engine, GameObject& object, std::string_view picture, std::string labelName, std::string label,
                 std::function<void()> onClick) {
    AddPicture(engine, object, picture);
    object.AddComponent<Button>().onClick = std::move(onClick);
    // The object must already have a RectTransform, as one made by Element does, since its size is
    // read unchecked. The label takes that whole size, including any padding.
    return Label(engine, std::move(labelName), &object.transform, {0, 3},
                 object.GetComponent<RectTransform>()->sizeDelta, std::move(label), BUTTON_FONT, WHITE);
}

void Heading(Engine& engine, Transform* parent, Vector2 offset, Vector2 size, std::string text, int fontSize,
             Color color, Color shadow) {
    // The shadow takes a copy of the text and the title then moves it; with the move first, the
    // shadow could end up blank. It sits 6 lower, and code that changes the font size must change
    // both labels.
    Label(engine, "titleShadow", parent, offset + Vector2(0, -TITLE_SHADOW_DROP), size, text, fontSize, shadow);
    Label(engine, "title", parent, offset, size, std::move(text), fontSize, color);
}

ParticleSystem& Burst(Engine& engine, std::string name, Transform* parent, Vector2 offset, Color color, int count) {
    GameObject& object = Element(engine, std::move(name), parent, offset, {10, 10});
    auto& burst = object.AddComponent<ParticleSystem>(96);
    burst.startColor = color;
    burst.burstCount = count;
    burst.speedMin = 260;
    burst.speedMax = 620;
    burst.lifetimeMin = 0.5f;
    burst.lifetimeMax = 0.9f;
    burst.sizeMin = 14;
    burst.sizeMax = 30;
    // The y axis points up, so the negative value pulls sparks down. One thrown straight up at the
    // top speed of 620 peaks about 214 units higher, after 0.69 seconds, within the longest
    // lifetime of 0.9.
    burst.gravity = {0, -900};
    burst.picture = PictureOf(engine, UiArt::SPARK);
    // Real time keeps the burst moving even while the game's clock is stopped.
    burst.unscaledTime = true;
    return burst;
}

void InfoCard(Engine& engine, Transform* parent, float y, std::string_view icon, std::string heading,
              std::string body) {
    GameObject& card = Element(engine, "info", parent, {0, y}, Padded(INFO_CARD_SIZE));
    AddPicture(engine, card, UiArt::INFO_CARD, false);
    // The icon's centre is at -300 + 70 = -230, so it ends at x = -198, just short of the texts,
    // which start at -190.
    AddPicture(engine, Element(engine, "icon", &card.transform, {-INFO_CARD_SIZE.x * 0.5f + 70, 0}, {64, 64}), icon,
               false);
    Label(engine, "heading", &card.transform, {40, 24}, {460, 50}, std::move(heading), BODY_FONT, INK);
    Label(engine, "body", &card.transform, {40, -26}, {460, 40}, std::move(body), SMALL_FONT, INK_SOFT);
}

GameObject& BalanceCard(Engine& engine, Transform* parent, std::string valueName, std::string text, Text*& value) {
    GameObject& balance = Element(engine, "balance", parent, BALANCE_POSITION, Padded(BALANCE_CARD_SIZE));
    AddPicture(engine, balance, UiArt::BEST_CARD, false);
    AddPicture(engine, Element(engine, "coin", &balance.transform, {-130, 0}, {84, 84}), UiArt::COIN_ICON, false);
    // The label goes out through the reference parameter because the return value is already the
    // card. The Text belongs to its object, so the caller must not delete it.
    value =
        &Label(engine, std::move(valueName), &balance.transform, {40, 0}, {260, 80}, std::move(text), SCORE_FONT, INK);
    return balance;
}

GameObject& RecordBadge(Engine& engine, Transform* parent, Vector2 offset) {
    GameObject& record = Element(engine, "newRecord", parent, offset, Padded(RECORD_BADGE_SIZE));
    AddPicture(engine, record, UiArt::RECORD_BADGE, false);
    // Small enough to sit between the badge's two stars.
    Label(engine, "text", &record.transform, {0, 3}, RECORD_BADGE_SIZE, "NEW BEST!", RECORD_FONT, WHITE);
    record.SetActive(false);
    return record;
}

SwitchView& SwitchState(Engine& engine, GameObject& row, SwitchView::Kind kind, Vector2 offset, Image* icon) {
    auto& view = row.AddComponent<SwitchView>();
    view.kind = kind;
    // The word starts empty and is left for the view to fill in; the green given here is just its
    // first colour.
    view.state = Label(engine, "state", &row.transform, offset, SWITCH_STATE_SIZE, "", BUTTON_FONT, GREEN_DEEP);
    view.onColor = GREEN_DEEP;
    view.offColor = INK_SOFT;
    // Without an icon the two picture fields keep their defaults. A kind other than Sound gets the
    // music pictures.
    if (icon) {
        view.icon = *icon;
        const bool isSound = kind == SwitchView::Kind::Sound;
        view.onPicture = PictureOf(engine, isSound ? UiArt::SOUND_ON : UiArt::MUSIC_ON);
        view.offPicture = PictureOf(engine, isSound ? UiArt::SOUND_OFF : UiArt::MUSIC_OFF);
    }
    return view;
}

GameObject& PanelHeader(Engine& engine, std::string name, std::string title, std::function<void()> onBack) {
    // A null parent makes the panel a root object, not a child of an existing canvas element.
    GameObject& panel = FullScreen(engine, std::move(name), nullptr);
    AddColour(engine, FullScreen(engine, "background", &panel.transform), BLUE_DEEP);
    // The title box spans -220 to 220 and the back button ends at x = -230, so a wider box would
    // soon run under the button.
    Heading(engine, &panel.transform, PANEL_TITLE_POSITION, {440, 90}, std::move(title), HEADING_FONT, WHITE,
            INK.WithAlpha(0.35f));
    PictureButton(engine, "Back", &panel.transform, PANEL_BACK_POSITION, CORNER_BUTTON_SIZE.x, UiArt::BACK_BUTTON,
                  std::move(onBack));
    return panel;
}

std::function<void()> Shared(void (Buttons::*handler)()) {
    // Only the member pointer is captured. Buttons::Instance is read at each click, so a panel may
    // be built before any Buttons exists, and a click does nothing while there is none.
    return [handler] {
        if (Buttons* buttons = Buttons::Instance.Get()) (buttons->*handler)();
    };
}

} // namespace Widgets
