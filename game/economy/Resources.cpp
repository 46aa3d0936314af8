/*
 * Keeps three process-wide maps keyed by path: recipes, picture names and the clones built from
 * recipes on demand. Registering only stores; a picture name becomes an id at look-up, against the
 * current world, and a clone is built only for a path that has a recipe.
 */
#include "game/economy/Resources.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/Pictures.h"

void Resources::AddTemplate(std::string path, Template recipe) {
    // The old clone was built from the old recipe, so it is dropped and the next LoadPrototype
    // builds anew. This comes first because the next line moves path away.
    prototypes.erase(path);
    templates.insert_or_assign(std::move(path), std::move(recipe));
}

void Resources::AddTexture(std::string path, std::string pictureName) {
    textures.insert_or_assign(std::move(path), std::move(pictureName));
}

const Template* Resources::LoadTemplate(std::string_view path) {
    auto found = templates.find(path);
    return found == templates.end() ? nullptr : &found->second;
}

int Resources::LoadTexture(std::string_view path) {
    auto found = textures.find(path);
    if (found == textures.end() || !World::HasCurrent()) return Pictures::NONE;
    return World::Current().Get<Pictures>().Find(found->second);
}

Resources::Asset Resources::Load(std::string_view path) {
    return {LoadTemplate(path), LoadTexture(path)};
}

GameObject* Resources::LoadPrototype(std::string_view path) {
    const Template* recipe = LoadTemplate(path);
    if (!recipe || !World::HasCurrent()) return nullptr;
    auto found = prototypes.find(path);
    // An entry whose reference has gone empty counts as missing: a new clone is built and replaces
    // it below.
    if (found != prototypes.end() && found->second) return found->second.Get();
    World& world = World::Current();
    // Deactivated before the construction scope closes, so no hook of the clone ever runs.
    world.BeginConstruction();
    GameObject& prototype = world.Instantiate(*recipe);
    prototype.SetActive(false);
    prototype.DontDestroyOnLoad();
    world.EndConstruction();
    prototypes.insert_or_assign(std::string(path), Ref<GameObject>(prototype));
    return &prototype;
}
