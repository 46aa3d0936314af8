#pragma once
// Constant spins in the object's own space, rotationSpeed degrees a second: SimpleRotation and
// ZRotation about z (in the screen plane), XRotation about x, YRotation about y.

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"

class SpinBehaviour : public Behaviour {
public:
    float rotationSpeed = 20;
    void Update() override;

protected:
    explicit SpinBehaviour(Vector3 spinAxis) : axis(spinAxis) {}

private:
    Vector3 axis;
};

class SimpleRotation : public SpinBehaviour {
public:
    SimpleRotation() : SpinBehaviour({0, 0, 1}) {}
};

class XRotation : public SpinBehaviour {
public:
    XRotation() : SpinBehaviour({1, 0, 0}) {}
};

class YRotation : public SpinBehaviour {
public:
    YRotation() : SpinBehaviour({0, 1, 0}) {}
};

class ZRotation : public SpinBehaviour {
public:
    ZRotation() : SpinBehaviour({0, 0, 1}) {}
};
