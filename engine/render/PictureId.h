#pragma once
// Pictures are named by their id in the running game's Pictures (Pictures.h). A header that only
// holds an id needs this, not the picture table.

struct PictureId {
    // No picture: nothing is drawn.
    static constexpr int NONE = -1;
};
