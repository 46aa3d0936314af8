#pragma once
// The building blocks every panel of the canvas is made of: placed elements, pictures, labels,
// buttons, bursts, and the widgets more than one panel shows (the balance card, the NEW BEST badge,
// the info card, the panel header). Each returns what its callers hold on to.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/Buttons.h"
#include "game/screens/SwitchView.h"

namespace Widgets {

int PictureOf(Engine& engine, std::string_view name);

// An element centred at offset from its parent's centre.
GameObject& Element(Engine& engine, std::string name, Transform* parent, Vector2 offset, Vector2 size);

// An element whose resting place (local position 0) is `place` on a full-canvas parent, so the
// sequences can move it to absolute positions such as (-400, 0, 0).
GameObject& Resting(Engine& engine, std::string name, Transform* parent, Vector2 place, Vector2 size);

// An element that fills its parent.
GameObject& FullScreen(Engine& engine, std::string name, Transform* parent);

Image& AddPicture(Engine& engine, GameObject& object, std::string_view picture, bool isTarget = true);

// A flat colour, drawn as the white picture tinted, so its alpha blends like every picture's.
Image& AddColour(Engine& engine, GameObject& object, Color color);

Text& AddText(GameObject& object, std::string text, int fontSize, Color color);

Text& Label(Engine& engine, std::string name, Transform* parent, Vector2 offset, Vector2 size, std::string text,
            int fontSize, Color color);

// A shaded picture button; the element covers the picture with its shadow room.
GameObject& PictureButton(Engine& engine, std::string name, Transform* parent, Vector2 offset, float diameter,
                          std::string_view picture, std::function<void()> onClick);

// A pill button with a text label; returns the label so callers can hold it.
Text& PillButton(Engine& engine, GameObject& object, std::string_view picture, std::string labelName, std::string label,
                 std::function<void()> onClick);

// The title text with a soft drop under it, for headings on coloured ground.
void Heading(Engine& engine, Transform* parent, Vector2 offset, Vector2 size, std::string text, int fontSize,
             Color color, Color shadow);

ParticleSystem& Burst(Engine& engine, std::string name, Transform* parent, Vector2 offset, Color color, int count);

// A card with an icon, a heading and a line of text, stacked on the panels that explain things.
void InfoCard(Engine& engine, Transform* parent, float y, std::string_view icon, std::string heading, std::string body);

// The coin balance on a card with a coin; `value` receives the number's label.
GameObject& BalanceCard(Engine& engine, Transform* parent, std::string valueName, std::string text, Text*& value);

// The NEW BEST! badge, hidden until a run beats the best score.
GameObject& RecordBadge(Engine& engine, Transform* parent, Vector2 offset);

// The ON / OFF word of a sound or music switch at offset on its row; the view also drives `icon` when one is given,
// with the switch's on and off pictures.
SwitchView& SwitchState(Engine& engine, GameObject& row, SwitchView::Kind kind, Vector2 offset, Image* icon = nullptr);

// A full-canvas panel on the blue ground with its title and a back button in the corner.
GameObject& PanelHeader(Engine& engine, std::string name, std::string title, std::function<void()> onBack);

// A click that reaches the target only while it lives.
template <typename T> std::function<void()> Call(Ref<T> target, void (T::*handler)()) {
    return [target, handler] {
        if (T* live = target.Get()) (live->*handler)();
    };
}

// A click on one of the shared buttons, whichever Buttons is current when it comes.
std::function<void()> Shared(void (Buttons::*handler)());

} // namespace Widgets
