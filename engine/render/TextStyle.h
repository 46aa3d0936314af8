#pragma once
// What a drawn text says and how: the words, the size in canvas units, weight and alignment.

#include <string>

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string text;
    int fontSize = 40;
    bool bold = true;
    TextAlign align = TextAlign::Center;
};
