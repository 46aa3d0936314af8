#pragma once
// Shows the state of the sound or the music switch on a row: its icon and the word ON or OFF. It follows the
// switch wherever it was flipped from (the settings page, the pause card), redrawing only when the state changes.

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/PictureId.h"

class Image;
class Text;

class SwitchView : public Behaviour {
public:
    enum class Kind { Sound, Music };
    Kind kind = Kind::Sound;
    // Either may be empty.
    Ref<Image> icon;
    Ref<Text> state;
    int onPicture = PictureId::NONE;
    int offPicture = PictureId::NONE;
    Color onColor;
    Color offColor;

    void OnEnable() override;
    void Update() override;

private:
    static constexpr int UNKNOWN = -1;
    int shown = UNKNOWN;
    void Refresh();
};
