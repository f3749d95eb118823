/*
 * Draws a figure built of limbs, bars with a radius at either end, as a sprite seen from one of
 * eight sides. Each limb is turned into the viewer's terms and painted into a depth picture, where
 * the nearest surface wins at each pixel. Hidden limbs are painted too, so they cover what is
 * behind them but leave their own pixels clear. Only when all limbs are in can edges be found and
 * colours shaded. The remaining functions turn vectors and build discs out of limbs.
 */
#include "sampledata/kit/figure.h"

#include <limits>
#include <numbers>
#include <optional>

namespace sample {
namespace {

// The viewer looks down at about a third of a right angle, as at the land.
constexpr float kElevation = 0.6f;

// A step in depth this large between neighbours is an edge, and is outlined.
constexpr float kEdgeDepth = 1.8f;
constexpr float kOutlineShade = 0.5f;

// Lit from above, to the left and in front; a few steps of light keep the colours few and the look crisp.
constexpr float kLightSteps[] = {0.74f, 0.87f, 1.0f, 1.1f};
constexpr float kLightThresholds[] = {0.05f, 0.4f, 0.78f};
const Vec3 kLight = Vec3{-0.45f, -0.6f, 0.65f}.unit(); // in the viewer's terms

// Along a limb, where its surface is looked for.
constexpr int kSamplesAlong = 6;

// Into the viewer's terms: x to the right, y down the picture, z toward the viewer.
Vec3 ToView(Vec3 point, int side)
{
    // Each side is an eighth of a turn. At side 0 the figure's y axis points toward the viewer and
    // its x axis to the right.
    const float turn = side * std::numbers::pi_v<float> / 4;
    const float across = point.x * std::cos(turn) - point.y * std::sin(turn);
    const float toward = point.x * std::sin(turn) + point.y * std::cos(turn);
    // Height moves a point up the picture and also nearer: 10 units up are about 8.3 pixels higher
    // and 5.6 nearer.
    return {across, toward * std::sin(kElevation) - point.z * std::cos(kElevation),
            toward * std::cos(kElevation) + point.z * std::sin(kElevation)};
}

struct Surface {
    // Lower than any real depth, so the first limb to reach a pixel is taken.
    float depth = -std::numeric_limits<float>::infinity();
    Colour colour;
    float light = 1;
    bool shown = false;
    int limb = -1; // which limb of the figure, counted across both shapes
};

struct Hit {
    float depth;
    float light;
};

float LightStep(float brightness)
{
    int step = 0;
    // Stops at the last step, as there is one threshold fewer than steps. A brightness of 0.5
    // passes two thresholds and gives 1.0.
    while (step < 3 && brightness > kLightThresholds[step])
        ++step;
    return kLightSteps[step];
}

// The nearest point of a limb's surface on the line of sight through (x, y), if there is one. It is lit as a round
// bar across its width, so that the light does not jump from one sample to the next.
std::optional<Hit> HitOn(Vec3 from, Vec3 to, float fromRadius, float toRadius, float x, float y)
{
    const Vec3 along = to - from;
    const float flatLength = along.x * along.x + along.y * along.y;
    // The place along the limb, from 0 to 1, whose centre is closest to the point in the picture.
    // A limb that points straight at the viewer has no length there, and its start is used.
    const float closest =
        flatLength > 0 ? std::clamp(((x - from.x) * along.x + (y - from.y) * along.y) / flatLength, 0.0f, 1.0f) : 0;
    // Treats the limb at t as a ball: gives the normal where the line of sight enters it and sets
    // the depth, or gives nothing if the line passes by.
    const auto normalAt = [&](float t, float& depth) -> std::optional<Vec3> {
        const Vec3 centre = from + along * t;
        const float radius = fromRadius + (toRadius - fromRadius) * t;
        const float dx = x - centre.x;
        const float dy = y - centre.y;
        const float square = radius * radius - dx * dx - dy * dy;
        if (square < 0)
            return std::nullopt;
        depth = centre.z + std::sqrt(square);
        return Vec3{dx, dy, std::sqrt(square)} * (1 / radius);
    };
    float depth = -std::numeric_limits<float>::infinity();
    std::optional<Vec3> normal = normalAt(closest, depth);
    // The closest centre need not give the nearest surface when a limb leans toward the viewer or
    // grows thicker, so balls along its whole length are tried too.
    for (int i = 0; i <= kSamplesAlong; ++i) {
        float there = 0;
        const std::optional<Vec3> other = normalAt(static_cast<float>(i) / kSamplesAlong, there);
        if (other && there > depth) {
            depth = there;
            // Only the depth follows the nearer ball. The normal stays that of the closest centre,
            // or of the first ball hit if that one was missed.
            normal = normal ? normal : other;
        }
    }
    if (!normal)
        return std::nullopt;
    return Hit{depth, normal->x * kLight.x + normal->y * kLight.y + normal->z * kLight.z};
}

class DepthPicture {
public:
    DepthPicture(const Shape& shown, const Shape& hidden, int side) : side_(side)
    {
        // Starting from 0 keeps the figure's origin inside the area, and gives even an empty
        // figure an area of some size.
        float left = 0, top = 0, right = 0, bottom = 0;
        for (const Shape* pShape : {&shown, &hidden}) {
            for (const Limb& limb : *pShape) {
                // The view only turns the figure and does not scale it, so radii hold in the
                // picture as they are.
                for (const auto& [point, radius] : {std::pair{limb.from, limb.fromRadius}, {limb.to, limb.toRadius}}) {
                    const Vec3 seen = ToView(point, side);
                    left = std::min(left, seen.x - radius);
                    right = std::max(right, seen.x + radius);
                    top = std::min(top, seen.y - radius);
                    bottom = std::max(bottom, seen.y + radius);
                }
            }
        }
        area_ = {static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
                 static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1};
        surfaces_.resize(area_.width() * area_.height());
        // One count runs through both shapes, so a hidden and a shown limb cannot be taken for the
        // same one in IsEdge.
        int number = 0;
        for (const Limb& limb : hidden)
            Paint(limb, false, number++);
        for (const Limb& limb : shown)
            Paint(limb, true, number++);
    }

    Sprite Picture() const
    {
        Canvas picture(area_.size());
        for (int y = 0; y < area_.height(); ++y) {
            for (int x = 0; x < area_.width(); ++x) {
                const Surface& here = at({x, y});
                if (!here.shown)
                    continue;
                const bool edge = IsEdge({x, y});
                picture.Set({x, y}, Shade(here.colour, edge ? kOutlineShade : here.light));
            }
        }
        const Rect used = picture.OpaqueBounds();
        // The anchor is the figure's origin, counted from the corner of the cropped picture. With
        // the area's corner at (-12, -40) and the used part starting at (1, 1), it is (11, 39).
        return {picture.Cropped(used), -area_.corner() - used.corner()};
    }

private:
    const Surface& at(Point point) const { return surfaces_[point.y * area_.width() + point.x]; }

    bool IsEdge(Point point) const
    {
        const Surface& here = at(point);
        for (const Point step : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            const Point next = point + step;
            if (!Rect::At({}, area_.size()).contains(next))
                return true;
            const Surface& there = at(next);
            // The line is drawn on the nearer of two limbs, since only a neighbour farther back
            // counts. Within one limb depth makes no edge.
            if (there.limb == -1 || (there.limb != here.limb && there.depth < here.depth - kEdgeDepth))
                return true;
        }
        return false;
    }

    void Paint(const Limb& limb, bool shown, int number)
    {
        const Vec3 from = ToView(limb.from, side_);
        const Vec3 to = ToView(limb.to, side_);
        const int left = static_cast<int>(std::floor(std::min(from.x - limb.fromRadius, to.x - limb.toRadius)));
        const int right = static_cast<int>(std::ceil(std::max(from.x + limb.fromRadius, to.x + limb.toRadius)));
        const int top = static_cast<int>(std::floor(std::min(from.y - limb.fromRadius, to.y - limb.toRadius)));
        const int bottom = static_cast<int>(std::ceil(std::max(from.y + limb.fromRadius, to.y + limb.toRadius)));
        for (int y = std::max(top, area_.top); y < std::min(bottom, area_.bottom); ++y) {
            for (int x = std::max(left, area_.left); x < std::min(right, area_.right); ++x) {
                // Sight lines go through the middle of each pixel.
                const std::optional<Hit> hit = HitOn(from, to, limb.fromRadius, limb.toRadius, x + 0.5f, y + 0.5f);
                Surface& surface = surfaces_[(y - area_.top) * area_.width() + x - area_.left];
                // At equal depth the limb painted earlier stays, so hidden limbs win over shown
                // ones.
                if (!hit || hit->depth <= surface.depth)
                    continue;
                surface = {hit->depth, limb.colour, limb.flat ? kLightSteps[2] : LightStep(hit->light), shown, number};
            }
        }
    }

    int side_;
    Rect area_;
    std::vector<Surface> surfaces_;
};

} // namespace

Vec3 TiltForward(Vec3 v, float radians)
{
    // A quarter turn takes a limb that hangs down, (0, 0, -1), to (0, 1, 0).
    return {v.x, v.y * std::cos(radians) - v.z * std::sin(radians), v.y * std::sin(radians) + v.z * std::cos(radians)};
}

Vec3 TiltSideways(Vec3 v, float radians)
{
    // Here a quarter turn takes (0, 0, -1) to (1, 0, 0).
    return {v.x * std::cos(radians) - v.z * std::sin(radians), v.y, v.x * std::sin(radians) + v.z * std::cos(radians)};
}

Vec3 TurnLeft(Vec3 v, float radians)
{
    // A quarter turn takes (0, 1, 0) to (1, 0, 0); the height is kept.
    return {v.x * std::cos(radians) + v.y * std::sin(radians), -v.x * std::sin(radians) + v.y * std::cos(radians), v.z};
}

void AddDisc(Shape& shape, Vec3 centre, Vec3 normal, float radius, Colour colour)
{
    constexpr float kSpacing = 1.2f;
    const Vec3 facing = normal.unit();
    // The cross product with the z axis vanishes for a disc that faces straight up or down, so one
    // that comes near that uses the x axis.
    const Vec3 across = Cross(facing, std::abs(facing.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0}).unit();
    const Vec3 up = Cross(across, facing);
    for (float u = -radius; u <= radius; u += kSpacing) {
        for (float v = -radius; v <= radius; v += kSpacing) {
            if (u * u + v * v > radius * radius)
                continue;
            const Vec3 point = centre + across * u + up * v;
            // Both ends are the same point, which makes a ball. Its radius equals the spacing, so
            // neighbours overlap and leave no holes, and the disc reaches up to 1.2 beyond its
            // radius. Being flat, the balls all get the same light and do not show as bumps.
            shape.push_back({point, point, kSpacing, kSpacing, colour, true});
        }
    }
}

Sprite DrawFigure(const Shape& shown, const Shape& hidden, int side)
{
    return DepthPicture(shown, hidden, side).Picture();
}

} // namespace sample
