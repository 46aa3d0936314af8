#pragma once
// The size of the play area in pixels.

class Screen {
public:
    static inline int width = 540;
    static inline int height = 960;
};
