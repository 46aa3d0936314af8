#include "engine/ui/UIFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace {
// Centres closer than this in height (pixels) stand in one row for reading order.
constexpr float ROW_TOLERANCE = 24;
// Moving by arrow, a step sideways costs this much more than a step the asked way.
constexpr float SIDEWAYS_WEIGHT = 2;

struct Candidate {
    Button* button;
    Vector2 centre;
};

// The buttons in reach and what finding them needs, gathered again on each key press (an arrow in a run too) into
// room kept from the last one.
ProcessWide<std::vector<Candidate>> reachNow;
ProcessWide<std::vector<GameObject*>> canvasesNow;
ProcessWide<std::vector<Button*>> buttonsNow;

// A stable sort that needs no buffer (std::stable_sort takes one from the heap); the lists are a few dozen long.
template <typename Iterator, typename Less> void SortStably(Iterator first, Iterator last, Less less) {
    for (Iterator next = first; next != last; ++next)
        for (Iterator at = next; at != first && less(*at, *(at - 1)); --at)
            std::iter_swap(at, at - 1);
}

Button* ButtonAt(const World& world, Vector2 screen) {
    for (GameObject* o = world.Get<UISystem>().TopmostUnder(world, screen); o;
         o = o->transform.Parent() ? &o->transform.Parent()->GetGameObject() : nullptr)
        if (auto* button = o->GetComponent<Button>()) return button;
    return nullptr;
}

void CollectButtons(const GameObject& object, std::vector<Button*>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* button = object.GetComponent<Button>(); button && button->interactable && button->isFocusable)
        out.push_back(button);
    for (Transform* child : object.transform.Children())
        CollectButtons(child->GetGameObject(), out);
}

// The buttons in reach, in reading order: rows from the top, left to right in a row.
void Reach(const World& world, std::vector<Candidate>& out) {
    out.clear();
    std::vector<GameObject*>& canvases = canvasesNow;
    canvases.clear();
    for (const auto& object : world.Objects()) {
        if (!object->ActiveInHierarchy() || !object->GetComponent<Canvas>()) continue;
        Transform* parent = object->transform.Parent();
        if (parent && UISystem::CanvasOf(parent->GetGameObject())) continue;
        canvases.push_back(object.get());
    }
    SortStably(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
        return a->GetComponent<Canvas>()->sortingOrder > b->GetComponent<Canvas>()->sortingOrder;
    });
    std::vector<Button*>& buttons = buttonsNow;
    for (GameObject* canvas : canvases) {
        buttons.clear();
        CollectButtons(*canvas, buttons);
        for (Button* button : buttons) {
            const Vector2 centre = UISystem::ScreenCentreOf(button->GetGameObject());
            if (ButtonAt(world, centre) == button) out.push_back({button, centre});
        }
        if (!out.empty()) break;
    }
    SortStably(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) { return a.centre.y > b.centre.y; });
    // Within a row, left to right.
    for (std::size_t start = 0; start < out.size();) {
        std::size_t end = start + 1;
        while (end < out.size() && out[start].centre.y - out[end].centre.y <= ROW_TOLERANCE)
            ++end;
        SortStably(out.begin() + static_cast<std::ptrdiff_t>(start), out.begin() + static_cast<std::ptrdiff_t>(end),
                   [](const Candidate& a, const Candidate& b) { return a.centre.x < b.centre.x; });
        start = end;
    }
}

int IndexOf(const std::vector<Candidate>& reach, const Button* button) {
    for (std::size_t i = 0; i < reach.size(); ++i)
        if (reach[i].button == button) return static_cast<int>(i);
    return -1;
}

// The nearest candidate from `from` in direction (dx, dy), or -1.
int Toward(const std::vector<Candidate>& reach, int from, Vector2 direction) {
    const Vector2 origin = reach[static_cast<std::size_t>(from)].centre;
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < reach.size(); ++i) {
        const Vector2 d = reach[i].centre - origin;
        const float along = d.x * direction.x + d.y * direction.y;
        if (along <= 1) continue;
        const float sideways = std::abs(d.x * direction.y - d.y * direction.x);
        const float score = along + SIDEWAYS_WEIGHT * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Where the first arrow press lands: the button nearest the middle of the screen.
int NearestMiddle(const std::vector<Candidate>& reach) {
    const Vector2 middle{static_cast<float>(Screen::width) * 0.5f, static_cast<float>(Screen::height) * 0.5f};
    int best = 0;
    for (std::size_t i = 1; i < reach.size(); ++i)
        if (glm::length(reach[i].centre - middle) < glm::length(reach[static_cast<std::size_t>(best)].centre - middle))
            best = static_cast<int>(i);
    return best;
}
} // namespace

bool UIFocus::IsInReach(const World& world, const Button& button) {
    std::vector<Candidate> reach;
    Reach(world, reach);
    return IndexOf(reach, &button) >= 0;
}

void UIFocus::Process(World& world) {
    isKeyTaken = false;
    // A hovered button is checked again each frame: a dialog may have opened over it.
    if (Input::PointerMoved() || hovered) {
        Button* under = ButtonAt(world, Input::MousePosition());
        hovered = under && under->interactable ? under : nullptr;
    }
    if (Input::GetMouseButtonDown(0)) focused = nullptr;

    const bool isTab = Input::GetKeyDown(Key::Tab);
    const bool isActivate = Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space);
    Vector2 direction{0, 0};
    if (Input::GetKeyDown(Key::Up)) direction = {0, 1};
    if (Input::GetKeyDown(Key::Down)) direction = {0, -1};
    if (Input::GetKeyDown(Key::Left)) direction = {-1, 0};
    if (Input::GetKeyDown(Key::Right)) direction = {1, 0};
    const bool isArrow = direction.x != 0 || direction.y != 0;
    if (!isTab && !isActivate && !isArrow) return;

    std::vector<Candidate>& reach = reachNow;
    Reach(world, reach);
    int current = IndexOf(reach, focused.Get());
    if (current < 0) focused = nullptr;
    if (reach.empty()) return;

    if (isActivate && current >= 0) {
        isKeyTaken = true;
        reach[static_cast<std::size_t>(current)].button->Click();
        return;
    }
    const int count = static_cast<int>(reach.size());
    if (isTab) {
        const bool isBackward = Input::GetKey(Key::Shift);
        if (current < 0)
            current = isBackward ? count - 1 : 0;
        else
            current = (current + (isBackward ? count - 1 : 1)) % count;
        focused = reach[static_cast<std::size_t>(current)].button;
    } else if (isArrow) {
        if (current < 0) {
            focused = reach[static_cast<std::size_t>(NearestMiddle(reach))].button;
        } else if (const int next = Toward(reach, current, direction); next >= 0) {
            focused = reach[static_cast<std::size_t>(next)].button;
        }
    }
}
