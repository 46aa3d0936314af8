/*
 * Polls the global flag that kind selects and redraws the icon and label only when it differs from
 * the state last drawn.
 */
#include "game/screens/SwitchView.h"

#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"

void SwitchView::OnEnable() {
    // The switch may have been flipped while this row was hidden.
    shown = UNKNOWN;
    Refresh();
}

void SwitchView::Update() {
    Refresh();
}

void SwitchView::Refresh() {
    const bool isOn = kind == Kind::Sound ? SoundManager::isSound : SoundManager::isMusic;
    // shown is 0, 1 or UNKNOWN (-1); the last matches neither flag value, so the first Refresh
    // after OnEnable draws.
    if (shown == static_cast<int>(isOn)) return;
    shown = static_cast<int>(isOn);
    if (Image* image = icon.Get()) {
        const int picture = isOn ? onPicture : offPicture;
        if (picture != Pictures::NONE) image->picture = picture;
    }
    if (Text* label = state.Get()) {
        label->text = isOn ? "ON" : "OFF";
        label->color = isOn ? onColor : offColor;
    }
}
