#pragma once
// Dresses a sprite or an interface image as the current character: it takes the character's
// picture from the resources under path + id when it starts, when it comes back on, and whenever
// the current character changes.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Image;
class SpriteRenderer;

class CharacterSkin : public Behaviour {
public:
    // Resource path of the character textures.
    std::string path;
    Ref<SpriteRenderer> sprite;
    Ref<Image> image;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    // Puts the current character's picture on the sprite and the image.
    void Apply();

private:
    int subscription = 0;
    // The resource path of the picture shown, built here so that showing the skin again allocates nothing.
    std::string texturePath;
};
