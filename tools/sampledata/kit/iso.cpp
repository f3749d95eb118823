/*
 * Turns spots measured in tiles and height units into pixels and paints simple solids there.
 * Project is the one place where the view's geometry is worked out, and the shapes all go through
 * it. Boxes and slopes are flat quads with darker edge lines, while posts and crowns are shaded by
 * column or by pixel around a projected point. Nothing is sorted by depth, so what is painted
 * later covers what was painted before, within a shape as well as between shapes.
 */
#include "sampledata/kit/iso.h"

#include <cmath>

namespace sample {
namespace {

constexpr float kHalfTile = 22;
constexpr float kPixelsPerZ = 4;
constexpr int kTileRows = 43; // the drawn rows of a land diamond
// On a circle one tile in radius x - y reaches at most the square root of 2, and 22 times that is
// about 31 pixels.
constexpr float kPixelsPerTileRadius = 31;

Colour Edge(Colour colour)
{
    return Shade(colour, 0.55f);
}

void EdgeLine(Canvas& picture, Spot from, Spot to, Colour colour)
{
    picture.Line(Project(picture, from), Project(picture, to), Edge(colour));
}

} // namespace

Canvas ItemPicture(int headroom, int width)
{
    return Canvas({width, kTileRows + headroom});
}

// Uses only the picture's size. With width 44 and headroom 20 the height is 63, so the spot {0.5,
// 0.5, 5} lies at x = 22 and y = 63 - 43 + 22 - 20 = 22.
Point Project(const Canvas& picture, Spot spot)
{
    // Integer division keeps the axis on a pixel column: a picture 45 wide has its middle at 22,
    // not 22.5.
    const int middle = picture.width() / 2; // a whole pixel
    const float x = middle + (spot.x - spot.y) * kHalfTile;
    const float y = picture.height() - kTileRows + (spot.x + spot.y) * kHalfTile - spot.z * kPixelsPerZ;
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

std::array<Spot, 4> TileCorners(float z)
{
    return {Spot{0, 0, z}, Spot{1, 0, z}, Spot{1, 1, z}, Spot{0, 1, z}};
}

void IsoQuad(Canvas& picture, const std::array<Spot, 4>& corners, Colour colour)
{
    std::vector<Point> points;
    for (const Spot& corner : corners)
        points.push_back(Project(picture, corner));
    picture.Polygon(points, colour);
}

// Expects `from` to be the smaller corner on all three axes. Only the faces toward +x, +y and up
// can be seen, so the other three are not painted.
void IsoBox(Canvas& picture, Spot from, Spot to, Colour colour)
{
    const float x0 = from.x, y0 = from.y, z0 = from.z, x1 = to.x, y1 = to.y, z1 = to.z;
    IsoQuad(picture, {Spot{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}, Shade(colour, 0.92f));
    IsoQuad(picture, {Spot{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, Shade(colour, 0.72f));
    IsoQuad(picture, {Spot{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, Shade(colour, 1.12f));

    // The edges come after all three faces, since a neighbouring face would otherwise paint over
    // half of a shared edge.
    const Spot top[] = {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    for (int i = 0; i < 4; ++i)
        EdgeLine(picture, top[i], top[(i + 1) % 4], colour);
    // The upright at x0, y0 is left out because it stands behind the box.
    for (const Spot foot : {Spot{x0, y1, z0}, Spot{x1, y1, z0}, Spot{x1, y0, z0}})
        EdgeLine(picture, foot, {foot.x, foot.y, z1}, colour);
    EdgeLine(picture, {x0, y1, z0}, {x1, y1, z0}, colour);
    EdgeLine(picture, {x1, y0, z0}, {x1, y1, z0}, colour);
}

// The heights in z follow the corner order of TileCorners; both the loop that sets the corners and
// the interpolation below depend on that. The light is strongest on a slope that falls toward +y,
// which faces left in the picture.
void IsoSlope(Canvas& picture, float low, float high, Falls falls, Colour colour)
{
    // Height at the corners top, right, bottom and left of the diamond.
    std::array<float, 4> z{};
    float light = 1;
    switch (falls) {
    case Falls::TowardY:
        z = {high, high, low, low};
        light = 1.08f;
        break;
    case Falls::TowardX:
        z = {high, low, low, high};
        light = 0.8f;
        break;
    case Falls::AwayFromY:
        z = {low, low, high, high};
        light = 0.7f;
        break;
    case Falls::AwayFromX:
        z = {low, high, high, low};
        light = 0.95f;
        break;
    }
    std::array<Spot, 4> corners = TileCorners();
    for (int i = 0; i < 4; ++i)
        corners[i].z = z[i];
    const Colour face = Shade(colour, light);
    IsoQuad(picture, corners, face);

    // Rows of shingles run along the ridge.
    const bool alongX = falls == Falls::TowardY || falls == Falls::AwayFromY;
    // Three lines, at 0.25, 0.5 and 0.75. A quarter is exact in binary, so the sum reaches 1
    // exactly and no line is drawn on the far edge.
    for (float t = 0.25f; t < 1; t += 0.25f) {
        const auto at = [&](float along) {
            const float x = alongX ? along : t;
            const float y = alongX ? t : along;
            // Blends along x on the edges y = 0 and y = 1, then between them along y. With
            // TowardY, high 20 and low 0, the line at t = 0.25 lies level at 15.
            const float zTop = std::lerp(std::lerp(z[0], z[1], x), std::lerp(z[3], z[2], x), y);
            return Spot{x, y, zTop};
        };
        picture.Line(Project(picture, at(0)), Project(picture, at(1)), Shade(face, 0.78f));
    }
    for (int i = 0; i < 4; ++i)
        EdgeLine(picture, corners[i], corners[(i + 1) % 4], colour);
}

// Painted as upright strips one pixel wide, then capped with an ellipse. The radius must be above
// zero, as `across` is a divisor.
void IsoPost(Canvas& picture, Spot foot, float radius, float height, Colour colour)
{
    const Point base = Project(picture, foot);
    const Point top = Project(picture, {foot.x, foot.y, foot.z + height});
    const float across = radius * kPixelsPerTileRadius;
    const float deep = across / 2;
    for (int x = static_cast<int>(base.x - across); x <= base.x + across; ++x) {
        const float u = (x - base.x) / across;
        // The loop's bounds are rounded outward, so the outermost columns can lie beyond the rim,
        // where the root below would have a negative argument.
        if (u * u >= 1)
            continue;
        const float rim = deep * std::sqrt(1 - u * u);
        // Falls from 1.15 at the left rim to 0.7 at the right before the noise is added. The noise
        // varies by column only, which gives streaks along the whole height.
        const Colour side = Shade(colour, 1.15f - 0.45f * (u + 1) / 2 + 0.1f * Noise(x, 0, 7));
        picture.Fill({x, static_cast<int>(top.y - rim), x + 1, static_cast<int>(base.y + rim) + 1}, side);
    }
    // Last, because the strips start at the back rim of the top and would cover it.
    picture.Ellipse({static_cast<int>(top.x - across), static_cast<int>(top.y - deep), static_cast<int>(top.x + across),
                     static_cast<int>(top.y + deep) + 1},
                    Shade(colour, 1.2f));
}

// Radius and squash must both be above zero, since `across` and `high` are divisors.
void IsoCrown(Canvas& picture, Spot centre, float radius, float squash, Colour colour, int seed)
{
    const Point middle = Project(picture, centre);
    const float across = radius * kPixelsPerTileRadius;
    const float high = across * squash;
    const Rect box{static_cast<int>(middle.x - across) - 1, static_cast<int>(middle.y - high) - 1,
                   static_cast<int>(middle.x + across) + 2, static_cast<int>(middle.y + high) + 2};
    picture.Fill(box, [&](Point at) {
        const float dx = (at.x - middle.x) / across;
        const float dy = (at.y - middle.y) / high;
        const float distance = dx * dx + dy * dy;
        // The noise eats into the ellipse by varying amounts, which makes the outline ragged.
        // Pixels outside it are handed back as they are, so the background stays.
        if (distance > 1 - 0.22f * SmoothNoise(at.x / 3.0f, at.y / 3.0f, seed))
            return picture.at(at);
        // Treats the crown as a half ball: `rise` is the surface's height toward the viewer, and
        // the weights put the light at the upper left. At the centre `lit` is 0.62 + 0.42 * 0.55,
        // about 0.85.
        const float rise = std::sqrt(std::max(0.0f, 1 - distance));
        const float lit = 0.62f + 0.42f * (-0.45f * dx - 0.55f * dy + 0.55f * rise);
        return Shade(colour, lit * (0.86f + 0.28f * Noise(at.x / 2, at.y / 2, seed)));
    });
}

} // namespace sample
