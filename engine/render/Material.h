#pragma once
// How a sprite is drawn: named float and integer shader properties, keywords and a render queue.
// The renderer reads two things from it: the blend factors ("_SrcBlend", "_DstBlend") decide
// whether the sprite blends with what is under it or covers it, and the render queue orders it
// among the world's sprites (lower queues first). Sprites without a material blend and sit in the
// transparent queue.

#include <map>
#include <set>
#include <string>
#include <string_view>

class Material {
public:
    // Blend factors as the renderer knows them.
    enum BlendFactor { ZERO = 0, ONE = 1, SRC_ALPHA = 5, ONE_MINUS_SRC_ALPHA = 10 };
    static constexpr int QUEUE_GEOMETRY = 2000;
    static constexpr int QUEUE_TRANSPARENT = 3000;

    // A new material draws opaque: source one, destination zero, depth writes on, geometry queue.
    Material();

    void SetFloat(std::string_view name, float value) { floats[std::string(name)] = value; }
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { ints[std::string(name)] = value; }
    int GetInt(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    void EnableKeyword(std::string_view keyword) { keywords.insert(std::string(keyword)); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    int renderQueue = QUEUE_GEOMETRY;

    // True when what is under the sprite shows through: the destination factor is not zero.
    bool IsBlended() const { return GetInt("_DstBlend") != ZERO; }

private:
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, int, std::less<>> ints;
    std::set<std::string, std::less<>> keywords;
};
