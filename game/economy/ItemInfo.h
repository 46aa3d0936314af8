#pragma once
// Marks an item's object template, so the catalogue's look-ups can hand the item back to a caller
// that wants to show it. It carries no data of its own.

#include "engine/core/Component.h"

class ItemInfo : public Component {};
