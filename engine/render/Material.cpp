/*
 * Keeps a sprite's draw settings as name-value maps and a keyword set. The constructor writes the
 * opaque defaults into them, and the getters answer zero for a name never set.
 */
#include "engine/render/Material.h"

Material::Material() {
    SetFloat("_Mode", 0);
    SetInt("_SrcBlend", ONE);
    SetInt("_DstBlend", ZERO);
    SetInt("_ZWrite", 1);
}

float Material::GetFloat(std::string_view name) const {
    auto found = floats.find(name);
    return found == floats.end() ? 0.0f : found->second;
}

int Material::GetInt(std::string_view name) const {
    auto found = ints.find(name);
    return found == ints.end() ? 0 : found->second;
}

bool Material::HasProperty(std::string_view name) const {
    return floats.find(name) != floats.end() || ints.find(name) != ints.end();
}

// Removing a keyword that is not enabled does nothing.
void Material::DisableKeyword(std::string_view keyword) {
    auto found = keywords.find(keyword);
    if (found != keywords.end()) keywords.erase(found);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords.find(keyword) != keywords.end();
}
