#include "game/economy/Resources.h"

#include "engine/Engine.h"
#include "engine/Pictures.h"

void Resources::AddTemplate(std::string path, Template recipe) {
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
    if (found == textures.end() || !Engine::HasCurrent()) return Pictures::NONE;
    return Engine::Current().GetPictures().Find(found->second);
}

Resources::Asset Resources::Load(std::string_view path) {
    return {LoadTemplate(path), LoadTexture(path)};
}

GameObject* Resources::LoadPrototype(std::string_view path) {
    const Template* recipe = LoadTemplate(path);
    if (!recipe || !Engine::HasCurrent()) return nullptr;
    auto found = prototypes.find(path);
    if (found != prototypes.end() && found->second) return found->second.Get();
    Engine& engine = Engine::Current();
    // Deactivated before the construction scope closes, so no hook of the clone ever runs.
    engine.BeginConstruction();
    GameObject& prototype = engine.Instantiate(*recipe);
    prototype.SetActive(false);
    prototype.DontDestroyOnLoad();
    engine.EndConstruction();
    prototypes.insert_or_assign(std::string(path), Ref<GameObject>(prototype));
    return &prototype;
}
