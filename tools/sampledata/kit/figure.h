// The painter of figures: people, creatures and what they wear are built of rounded limbs in three dimensions and
// drawn from each of the five sides that are stored, so that every side, and every garment over the body, shows one
// figure in one pose.
#pragma once

#include "sampledata/kit/encoders.h"

#include <cmath>

namespace sample {

// In a figure's own terms: x to its left, y ahead of it, z up, with the origin on the ground between its feet. A unit
// is a little more than a pixel.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 unit() const { return *this * (1 / std::max(length(), 1e-6f)); }
};

constexpr Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Turning toward +y is forward about x, toward +x sideways about y, toward the figure's left about z.
Vec3 TiltForward(Vec3 v, float radians);
Vec3 TiltSideways(Vec3 v, float radians);
Vec3 TurnLeft(Vec3 v, float radians);

// A sphere swept from one point to another, its radius changing on the way. A flat limb is lit evenly, as one piece of
// a brim or a shield.
struct Limb {
    Vec3 from;
    Vec3 to;
    float fromRadius = 1;
    float toRadius = 1;
    Colour colour;
    bool flat = false;
};

using Shape = std::vector<Limb>;

inline Limb Bar(Vec3 from, Vec3 to, float fromRadius, float toRadius, Colour colour)
{
    return {from, to, fromRadius, toRadius, colour};
}

inline Limb Ball(Vec3 at, float radius, Colour colour)
{
    return {at, at, radius, radius, colour};
}

inline void Add(Shape& shape, const Shape& more)
{
    shape.insert(shape.end(), more.begin(), more.end());
}

// Small spheres that fill a disc, for what is thin and flat.
void AddDisc(Shape& shape, Vec3 centre, Vec3 normal, float radius, Colour colour);

// Side 0 faces the viewer; each next one has turned an eighth further to the viewer's left, and side 4 shows the back.
constexpr int kStoredSides = 5;

// What can be seen of `shown` from the side while `hidden` stands in its way as well: only `shown` is painted,
// outlined where it ends or lies before something further back. The anchor is the origin.
Sprite DrawFigure(const Shape& shown, const Shape& hidden, int side);

} // namespace sample
