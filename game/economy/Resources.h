#pragma once
// The game's loadable assets by resource path: object templates and textures (named pictures)
// that content registers at start-up, found again by the catalogue's look-ups. A template's
// components are read from a prototype: one inactive clone per engine, kept across scene loads,
// which never runs its hooks.

#include <map>
#include <string>
#include <string_view>

#include "engine/base/ProcessWide.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class GameObject;

class Resources {
public:
    // What a path holds: a template, a texture, both or neither.
    struct Asset {
        const Template* objectTemplate = nullptr;
        int texture = -1;
        explicit operator bool() const { return objectTemplate != nullptr || texture >= 0; }
    };

    // Registers an object template under a path (replacing one already there).
    static void AddTemplate(std::string path, Template recipe);
    // Registers a texture: the path names the picture called pictureName.
    static void AddTexture(std::string path, std::string pictureName);

    // The template at the path, or nullptr.
    static const Template* LoadTemplate(std::string_view path);
    // The picture id of the texture at the path in the running engine, or Pictures::NONE.
    static int LoadTexture(std::string_view path);
    // Whatever the path holds.
    static Asset Load(std::string_view path);
    // The prototype of the template at the path (built on first use), or nullptr.
    static GameObject* LoadPrototype(std::string_view path);

private:
    static inline ProcessWide<std::map<std::string, Template, std::less<>>> templates;
    static inline ProcessWide<std::map<std::string, std::string, std::less<>>> textures;
    static inline ProcessWide<std::map<std::string, Ref<GameObject>, std::less<>>> prototypes;
};
