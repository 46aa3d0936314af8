#pragma once
// Three-dimensional simplex noise in double precision, mapped to 0..1; it drives the camera shake.

class Noise {
public:
    // (32 v + 1) / 2, where v in [-1, 1] is the simplex noise at (x, y, z) rounded to float.
    static float Get(double x, double y, double z);
    // The raw sum of the four corner contributions.
    static double Simplex(double x, double y, double z);
    // The reference permutation of 0..255 (tests check it).
    static const int* Permutation();
};
