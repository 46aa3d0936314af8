#pragma once
// The shield pickup: collecting it switches on the shield around the box.

#include "game/playfield/FallingPickup.h"

class ShieldMode : public FallingPickup {};
