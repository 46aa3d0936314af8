#pragma once
// A named recipe that builds an object tree. Cloning runs the recipe, names the clone like the
// template and parents it; the clone's hooks run once the whole tree is built, so a recipe may
// wire fields after adding components.

#include <string>

#include "engine/base/Function.h"

class World;
class GameObject;

struct Template {
    std::string name;
    std::function<GameObject&(World&)> build;
};
