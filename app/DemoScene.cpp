/*
 * Draws two pictures, then builds a scene of spinning sprites and a few interface elements around
 * them. Start must add the pictures before the scene is loaded, because Build looks them up by
 * name. Once the scene runs, the small behaviours do the work each frame: they turn the ring and
 * its sprites and watch for the back key. The button's handler keeps its own tally and rewrites
 * the label.
 */
#include "app/DemoScene.h"

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/Pictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/tasks/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Ten sprites stand 36 degrees apart, which at radius 2 puts neighbouring centres about 1.24 units
// from each other, more than the sprite size of 0.9. An even count also lets squares and circles
// alternate all the way round.
constexpr int SPRITE_COUNT = 10;
constexpr float RING_RADIUS = 2.0f;
constexpr float SPRITE_SIZE = 0.9f;
constexpr float TURN_DEGREES_PER_SECOND = 90;
constexpr float RING_DEGREES_PER_SECOND = 20;
constexpr int PICTURE_SIDE = 128;
const Color SKY = Color::FromHex(DemoScene::SKY_RGB);
const Color BUTTON = Color::FromHex(0xF6AD55);
const Color INK = Color::FromHex(0x1A202C);

// Turns its object in the screen plane at a steady rate.
class Spinner : public Behaviour {
public:
    float degreesPerSecond = TURN_DEGREES_PER_SECOND;
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees per
    // second is 1.5 degrees in a frame of 1/60 s. A negative rate turns the other way.
    void Update() override { GetTransform().Rotate({0, 0, 1}, degreesPerSecond * Time::deltaTime); }
};

// Quits on the back key, as the game's home screen does.
class BackQuits : public Behaviour {
public:
    void Update() override {
        if (Input::BackPressed()) Application::Quit();
    }
};

GameObject& Element(Engine& engine, const char* name, Transform* parent, Vector2 anchor, Vector2 size) {
    GameObject& object = engine.CreateObject(name, parent);
    auto& rect = object.AddComponent<RectTransform>();
    // Both anchors share one point, given as fractions of the parent, so the element keeps the
    // size passed in instead of stretching with its parent.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    return object;
}

// Returns the label so that a caller can change what is not a parameter here, such as bold.
Text& AddText(GameObject& object, std::string text, int size, Color color) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    return label;
}

void Build(Engine& engine) {
    // Everything is created between this call and EndConstruction, so an early return added in
    // between would leave the construction open.
    engine.BeginConstruction();
    GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.transform.SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>().backgroundColor = SKY;
    cameraObject.AddComponent<BackQuits>();

    GameObject& ring = engine.CreateObject("Ring");
    ring.AddComponent<Spinner>().degreesPerSecond = RING_DEGREES_PER_SECOND;
    // The names must match those MakePictures adds.
    const int square = engine.GetPictures().Find("demo-square");
    const int circle = engine.GetPictures().Find("demo-circle");
    for (int i = 0; i < SPRITE_COUNT; ++i) {
        GameObject& sprite = engine.CreateObject("Sprite" + std::to_string(i), &ring.transform);
        // Sprite 0 starts at angle 0, local position (2, 0.6), and sprite 5 at 180 degrees, (-2,
        // 0.6).
        const Vector2 at = Math::Rotate({RING_RADIUS, 0}, 360.0f * static_cast<float>(i) / SPRITE_COUNT);
        sprite.transform.SetLocalPosition({at.x, at.y + 0.6f, 0});
        auto& renderer = sprite.AddComponent<SpriteRenderer>();
        renderer.picture = i % 2 ? circle : square;
        renderer.size = {SPRITE_SIZE, SPRITE_SIZE};
        // Shape goes by i % 2 and colour by i % 3, so a pairing repeats only after six sprites: 0
        // is a white square, 3 a white circle.
        renderer.color = Color::FromHex(i % 3 == 0 ? 0xFFFFFF : i % 3 == 1 ? 0xFED7E2 : 0xC6F6D5);
        // The sprites are children of the ring, so its 20 degrees per second add to their own
        // turn: even ones make 110 on screen, odd ones -70.
        sprite.AddComponent<Spinner>().degreesPerSecond = TURN_DEGREES_PER_SECOND * (i % 2 ? -1.0f : 1.0f);
    }

    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& title = Element(engine, "Title", &canvas.transform, {0.5f, 0.9f}, {640, 120});
    AddText(title, "Skelmo", 96, Color::White());
    GameObject& subtitle = Element(engine, "Subtitle", &canvas.transform, {0.5f, 0.83f}, {640, 60});
    AddText(subtitle, "desktop shell demo", 36, Color::White().WithAlpha(0.8f)).bold = false;

    GameObject& button = Element(engine, DemoScene::BUTTON_NAME, &canvas.transform, {0.5f, 0.22f}, {420, 130});
    Image& face = button.AddComponent<Image>();
    face.color = BUTTON;
    face.cornerRadius = 40;
    GameObject& label = Element(engine, "DemoButtonLabel", &button.transform, {0.5f, 0.5f}, {400, 110});
    Text& labelText = AddText(label, "Tap me", 52, INK);
    // The handler outlives this function, so it holds a Ref and checks it on each click instead of
    // keeping a bare reference to the label.
    Ref<Text> labelRef = labelText;
    // A lambda's captures are const unless it is mutable, so the count sits behind a pointer.
    // Copies of the handler share it, and each Build starts again from 0.
    auto clicks = std::make_shared<int>(0);
    button.AddComponent<Button>().onClick = [labelRef, clicks] {
        ++*clicks;
        CountEvent("demoClicks");
        if (Text* text = labelRef.Get())
            text->text = "Tapped " + std::to_string(*clicks) + (*clicks == 1 ? " time" : " times");
    };

    GameObject& hint = Element(engine, "Hint", &canvas.transform, {0.5f, 0.08f}, {680, 60});
    // The two escapes are the UTF-8 bytes of a middle dot. The space after them matters: without
    // it the F of F11 would be read as another hex digit.
    AddText(hint, "Escape quits \xC2\xB7 F11 fullscreen", 30, Color::White().WithAlpha(0.7f)).bold = false;
    engine.EndConstruction();
}

void MakePictures(Pictures& pictures) {
    const float side = static_cast<float>(PICTURE_SIDE);
    Picture square(PICTURE_SIDE, PICTURE_SIDE);
    // Leaves a margin of 4 pixels on each side of the 128; the inner square below is 72 wide with
    // a margin of 28.
    Art::FillRoundedRect(square, {4, 4, side - 8, side - 8}, 24, Color::White());
    Art::FillRoundedRect(square, {28, 28, side - 56, side - 56}, 12, Color::FromHex(0x90CDF4));
    pictures.Add("demo-square", std::move(square));
    Picture circle(PICTURE_SIDE, PICTURE_SIDE);
    Art::FillCircle(circle, {side / 2, side / 2}, side / 2 - 4, Color::White());
    // The band runs from radius 32 to about 42.7, inside the disc of radius 60.
    Art::FillRing(circle, {side / 2, side / 2}, side / 4, side / 3, Color::FromHex(0xF687B3));
    pictures.Add("demo-circle", std::move(circle));
}
} // namespace

void DemoScene::Start(Engine& engine) {
    MakePictures(engine.GetPictures());
    engine.RegisterScene(0, Build);
    engine.LoadSceneNow(0);
}
