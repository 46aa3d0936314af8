#pragma once
// The characters the box can wear: each a body colour and shape, a face and a hat, drawn once per
// engine into a picture with room above the body for the hat. The body sits at the picture's centre
// at the size of the plain box, so every character stands where the box stands.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

class Pictures;
struct Picture;

namespace CharacterArt {
enum class Body { Box, Round, Soft, Tall };
enum class Eyes { Dots, Sleepy, Big, Cyclops, Glasses, Happy, Angry, Monocle };
enum class Mouth { Smile, Fangs, Teeth, Moustache, Oh, Smirk };
enum class Hat { None, Party, Bow, Cap, Antenna, Crown, Horns, Halo, TopHat, Leaf };

struct Look {
    std::string_view id;
    // Shown in the shop.
    std::string_view name;
    unsigned light, dark;
    Body body;
    Eyes eyes;
    Mouth mouth;
    Hat hat;
};

// Picture side in pixels, and the picture side over the body's, so a sprite of the box's size
// times CHARACTER_SCALE shows the body at the box's size.
constexpr int PICTURE_SIZE = 176;
float Scale();

constexpr std::size_t COUNT = 10;
// Every character in shop order, the plain box first.
std::span<const Look> Looks();
// The look of this id, or nullptr.
const Look* Find(std::string_view id);
// The name of the picture of the character with this id.
std::string PictureName(std::string_view id);
// Draws every character picture once per engine.
void Generate(Pictures& pictures);
// Draws the character centred in a picture of any size (the logo uses it too), body side in pixels.
void Draw(Picture& picture, const Look& look, float centreX, float centreY, float bodySide);
} // namespace CharacterArt
