// Renders a contact sheet of the generated art: every icon at 128 and 64 pixels, white on a coloured button and
// dark on white, then the shape routines, and prints how long the icons take to draw.
// Usage: render_art [OUT.png]

#include "content/art/Icons.h"
#include "engine/render/Art.h"
#include "platform/Png.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {
constexpr int CELL = 160;
// The shape strip uses fixed x positions up to 970, so the sheet must stay wider than that: 7
// columns give 1120 pixels, 6 would give only 960.
constexpr int COLUMNS = 7;
constexpr float BIG = 128;
constexpr float SMALL = 64;

// Each icon owns a block one CELL wide and two tall, so rows are 320 pixels apart: column 2, row 1
// starts at (320, 320).
void DrawCell(Picture& sheet, int column, int row, const Icons::Entry& icon) {
    const float x = static_cast<float>(column * CELL), y = static_cast<float>(row * CELL * 2);
    // Top: on a button, the way the menus show them. Bottom: dark on white, large and small.
    const Art::Rect button{x + 12, y + 12, 136, 136};
    // The shadow goes down before the button so that the button covers all but its offset, soft
    // edge.
    Art::DropShadow(sheet, button, 28, 10, {0, 5}, Color::FromHex(0x000000, 0.3f));
    Art::FillLinearGradient(sheet, button, 28, Color::FromHex(0x4FC3F7), Color::FromHex(0x1E88E5));
    // Building a std::string makes this compare the text, not two pointers. The coin keeps its
    // yellow on both backgrounds.
    const bool isCoin = std::string(icon.name) == "Coin";
    const Color onButton = isCoin ? Color::FromHex(0xFFC83D) : Color::White();
    // The offsets reduce to x + 16 and y + 16, which centres the 128 pixel icon in the 136 pixel
    // button with 4 pixels to spare on each side.
    icon.draw(sheet, {x + 16 + (136 - BIG) / 2 - 4, y + 16 + (136 - BIG) / 2 - 4, BIG, BIG}, onButton);
    const Color dark = isCoin ? Color::FromHex(0xFFC83D) : Color::FromHex(0x263238);
    // The lower half shows three sizes: 96 pixels at the left, then 32 above 48 in the column
    // starting at x + 104, which ends at x + 152, inside the cell.
    icon.draw(sheet, {x + 8, y + CELL + 24, 96, 96}, dark);
    icon.draw(sheet, {x + 104, y + CELL + 40, SMALL / 2, SMALL / 2}, dark);
    icon.draw(sheet, {x + 104, y + CELL + 80, SMALL * 0.75f, SMALL * 0.75f}, dark);
}

// Everything here is placed relative to y and must fit the 320 pixels main reserves below the
// icons.
void DrawShapes(Picture& sheet, float y) {
    const Color blue = Color::FromHex(0x1E88E5), orange = Color::FromHex(0xFF7043);
    Art::FillRoundedRect(sheet, {20, y + 20, 120, 120}, 24, blue);
    Art::StrokeRoundedRect(sheet, {180, y + 20, 120, 120}, 24, 6, orange);
    Art::FillCircle(sheet, {400, y + 80}, 60, orange);
    Art::FillRing(sheet, {560, y + 80}, 36, 60, blue);
    Art::FillRadialGradient(sheet, {720, y + 80}, 60, Color::FromHex(0xFFF59D), Color::FromHex(0xFF6F00));
    Art::FillLinearGradient(sheet, {820, y + 20, 120, 120}, 16, Color::FromHex(0x81C784), Color::FromHex(0x1B5E20), 45);
    Art::DropShadow(sheet, {20, y + 180, 300, 100}, 50, 24, {0, 10}, Color::FromHex(0x000000, 0.45f));
    Art::FillLinearGradient(sheet, {20, y + 180, 300, 100}, 50, Color::FromHex(0xFFD54F), Color::FromHex(0xFF8F00));
    Icons::Play(sheet, {130, y + 190, 80, 80}, Color::White());
    Art::DropShadowCircle(sheet, {440, y + 230}, 50, 20, {0, 8}, Color::FromHex(0x000000, 0.4f));
    Art::FillCircle(sheet, {440, y + 230}, 50, Color::FromHex(0xEC407A));
    Icons::Heart(sheet, {400, y + 190, 80, 80}, Color::White());
    Art::FillCapsule(sheet, {540, y + 190}, {700, y + 270}, 24, blue);
    Art::StrokeArc(sheet, {800, y + 230}, 40, 10, -45, 225, orange);
    // The points visit every second tip, so the outline crosses itself and makes a five-pointed
    // star.
    const glm::vec2 star[] = {{920, y + 180}, {950, y + 280}, {870, y + 215}, {970, y + 215}, {890, y + 280}};
    Art::FillPolygon(sheet, star, Color::FromHex(0x7E57C2));
}
} // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "art.png";
    const auto icons = Icons::All();
    // Rounds up so a partly filled last row gets its space: 14 icons need 2 rows, 15 need 3.
    const int rows = static_cast<int>((icons.size() + COLUMNS - 1) / COLUMNS);
    Picture sheet(COLUMNS * CELL, rows * CELL * 2 + 320);
    sheet.Fill(Color::FromHex(0xF4F6FA));
    for (size_t i = 0; i < icons.size(); ++i) {
        DrawCell(sheet, static_cast<int>(i) % COLUMNS, static_cast<int>(i) / COLUMNS, icons[i]);
        std::printf("%2zu %s\n", i, icons[i].name);
    }
    DrawShapes(sheet, static_cast<float>(rows * CELL * 2));

    // Timing: every icon at 128 px into a fresh picture, repeated to smooth the clock out.
    constexpr int REPEATS = 20;
    Picture scratch(128, 128);
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < REPEATS; ++k)
        for (const auto& icon : icons)
            icon.draw(scratch, {0, 0, 128, 128}, Color::White());
    // The picture is allocated before the clock starts, so only drawing is measured.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("one 128 px icon: %.3f ms on average\n", ms / (REPEATS * static_cast<double>(icons.size())));

    // A failed write shows only in the exit code; the icon list and timing are already printed by
    // then.
    if (!Png::WriteFile(out, sheet)) return 1;
    std::printf("wrote %s (%dx%d)\n", out.c_str(), sheet.width, sheet.height);
    return 0;
}
