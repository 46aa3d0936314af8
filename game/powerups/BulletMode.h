#pragma once
// The bullet pickup: collecting it clones a bullet emitter that fires a stream from the box.

#include "game/playfield/FallingPickup.h"

class BulletMode : public FallingPickup {};
