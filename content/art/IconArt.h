#pragma once
// The application's icon: the box on its tilted platform against the sky, on a rounded square.
// Drawn at any size (the window's icon, and the installed icons of 16 to 512 pixels).

struct Picture;

namespace IconArt {
// The window's icon size.
constexpr int WINDOW_SIZE = 128;
Picture Draw(int size);
} // namespace IconArt
