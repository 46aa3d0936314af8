#pragma once
// Where the game's 9:16 play area sits inside a drawing target of any shape: as large as fits, centred, with bars
// on the two sides that are left over. All sizes are in the target's pixels, origin top-left.

struct PlayArea {
    static constexpr int ASPECT_WIDTH = 9;
    static constexpr int ASPECT_HEIGHT = 16;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The largest 9:16 area centred in a target of this size (at least one pixel each way).
    static PlayArea Fit(int targetWidth, int targetHeight);

    bool operator==(const PlayArea&) const = default;
};
