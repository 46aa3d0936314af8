// Renders every character the box can wear side by side on the sky's blue, for checking the looks.
// Usage: render_characters [OUT.png]

#include <cstdio>
#include <string>

#include "content/art/CharacterArt.h"
#include "engine/render/Art.h"
#include "platform/Png.h"

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "characters.png";
    const auto looks = CharacterArt::Looks();
    const int cell = CharacterArt::PICTURE_SIZE;
    Picture sheet(cell * 5, cell * static_cast<int>((looks.size() + 4) / 5));
    Art::FillRoundedRect(sheet, {0, 0, float(sheet.width), float(sheet.height)}, 0, Color::FromHex(0x5BB8F5));
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const std::size_t column = i % 5, row = i / 5;
        const float x = static_cast<float>(column * cell), y = static_cast<float>(row * cell);
        CharacterArt::Draw(sheet, looks[i], x + cell * 0.5f, y + cell * 0.5f, 92);
    }
    if (!Png::WriteFile(out, sheet)) return 1;
    std::printf("%s\n", out.c_str());
    return 0;
}
