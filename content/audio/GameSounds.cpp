/*
 * One table pairs each clip name with the function that makes its samples; the name list, the
 * batch run and the lookup by name all walk it, so its order is the order callers see. Nothing
 * here keeps a finished clip: each request synthesizes anew.
 */
#include "content/audio/GameSounds.h"

#include "content/audio/Clips.h"

namespace {
struct Recipe {
    std::string_view name;
    std::vector<float> (*make)();
};

// A row too many fails to compile, but a missing one would leave an empty name and a null make.
constexpr std::array<Recipe, GameSounds::COUNT> RECIPES = {{
    {"button", Clips::Button},
    {"coin", Clips::Coin},
    {"gameOver", Clips::GameOver},
    {"shieldOpen", Clips::ShieldOpen},
    {"shieldHit", Clips::ShieldHit},
    {"shoot", Clips::Shoot},
    {"blockBreak", Clips::BlockBreak},
    {"celebrate", Clips::Celebrate},
    {"notEnoughVC", Clips::NotEnoughVC},
    {"popUp", Clips::PopUp},
    {GameSounds::MUSIC, Clips::Music},
}};
} // namespace

const std::array<std::string_view, GameSounds::COUNT>& GameSounds::Names() {
    // Filled on the first call and kept, so the returned reference stays valid.
    static const std::array<std::string_view, GameSounds::COUNT> names = [] {
        std::array<std::string_view, GameSounds::COUNT> list;
        for (size_t i = 0; i < RECIPES.size(); ++i)
            list[i] = RECIPES[i].name;
        return list;
    }();
    return names;
}

std::vector<std::shared_ptr<const AudioClip>> GameSounds::SynthesizeAll() {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    clips.reserve(RECIPES.size());
    for (const Recipe& recipe : RECIPES)
        clips.push_back(Synthesize(recipe.name));
    return clips;
}

std::shared_ptr<const AudioClip> GameSounds::Synthesize(std::string_view name) {
    for (const Recipe& recipe : RECIPES) {
        // Only the matching recipe runs; an unknown name costs no synthesis.
        if (recipe.name == name)
            return std::make_shared<const AudioClip>(AudioClip::FromFloat(std::string(name), recipe.make()));
    }
    return nullptr;
}

std::shared_ptr<const AudioClip> GameSounds::Find(const std::vector<std::shared_ptr<const AudioClip>>& clips,
                                                  std::string_view name) {
    for (const auto& clip : clips) {
        // Null entries are skipped, and the result shares ownership with the list.
        if (clip && clip->name == name) return clip;
    }
    return nullptr;
}
