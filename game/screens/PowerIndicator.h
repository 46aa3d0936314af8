#pragma once
// The run's small readout of the power in force: its badge and what is left of it (seconds of slow motion with a
// shrinking bar, hits the shield still takes, bullets still to fire). Hidden while no power runs. With more than one
// power up at once it shows slow motion first, then the shield, then the bullets: the one that runs out soonest.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/PictureId.h"

class GameObject;
class Image;
class Text;

class PowerIndicator : public Behaviour {
public:
    // Switched on and off with the power; its children are the badge, the value and the bar.
    Ref<GameObject> body;
    Ref<Image> badge;
    Ref<Text> value;
    // The bar's full width is the scene's; it shrinks from the right.
    Ref<GameObject> bar;
    int shieldPicture = PictureId::NONE;
    int slowMotionPicture = PictureId::NONE;
    int bulletPicture = PictureId::NONE;

    void Update() override;

private:
    enum class Shown { None, SlowMotion, Shield, Bullets };
    struct Reading {
        Shown power = Shown::None;
        // What the value shows: seconds in tenths, hits or bullets left.
        double amount = 0;
        // Left of the power, 0..1.
        float fraction = 0;
    };
    static Reading Read();
    // The value's text for this reading.
    static void Format(const Reading& reading, std::string& out);
    Shown shown = Shown::None;
    // What the value's text was last made from: it is formatted again only when the shown amount changes.
    Shown formattedPower = Shown::None;
    double formattedAmount = 0;
    const Text* formattedText = nullptr;
};
