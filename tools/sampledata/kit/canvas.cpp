/*
 * Paints shapes and other pictures onto a grid of pixels that is stored row by row. Shapes come
 * down to the Fill that takes a function: it clips the area to the canvas and asks for the colour
 * of each pixel left, and a shape answers with at(point) where the old pixel is to stay. Cropping
 * and mirroring fill a new canvas instead. The two noise functions keep no state, so equal
 * arguments give equal results.
 */
#include "sampledata/kit/canvas.h"

#include <cmath>

namespace sample {

Canvas::Canvas(Size size, Colour colour) : size_(size), pixels_(static_cast<size_t>(size.width) * size.height, colour)
{}

void Canvas::Blend(Point point, Colour colour, float coverage)
{
    // Mix makes an opaque colour whatever it is given, so a transparent pixel must not reach it:
    // its black would darken the edge.
    if (const Colour under = at(point); under.opaque)
        Set(point, Mix(under, colour, coverage));
    else if (coverage >= 0.5f)
        Set(point, colour);
}

void Canvas::Fill(Rect area, Colour colour)
{
    Fill(area, [&](Point) { return colour; });
}

void Canvas::Fill(Rect area, const std::function<Colour(Point)>& colourAt)
{
    // Set would drop outside points anyway; clipping first saves calling colourAt for them.
    area = area.clipped(bounds());
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            Set({x, y}, colourAt({x, y}));
    }
}

void Canvas::Frame(Rect area, Colour colour)
{
    // The inset is taken from the unclipped area, so a frame that runs off the canvas is not
    // closed along the canvas edge.
    Fill(area, [&](Point point) { return Inset(area, 1).contains(point) ? at(point) : colour; });
}

void Canvas::Line(Point from, Point to, Colour colour, int thickness)
{
    const Point run = to - from;
    // At least 1, so that a line from a point to itself divides by 1 and still paints its one
    // spot.
    const int steps = std::max({std::abs(run.x), std::abs(run.y), 1});
    for (int step = 0; step <= steps; ++step) {
        const auto along = [&](int length) { return static_cast<int>(std::lround(1.0 * length * step / steps)); };
        // Thickness 3 covers one pixel on either side of the point; thickness 2 covers the point
        // and the one before it.
        const Point point = from + Point{along(run.x) - thickness / 2, along(run.y) - thickness / 2};
        Fill(Rect::At(point, {thickness, thickness}), colour);
    }
}

void Canvas::Ellipse(Rect area, Colour colour)
{
    Fill(area, [&](Point point) {
        // Pixel centres are scaled to lie between -1 and 1: across a width of 4 they fall at
        // -0.75, -0.25, 0.25 and 0.75.
        const float x = (2.0f * (point.x - area.left) + 1) / area.width() - 1;
        const float y = (2.0f * (point.y - area.top) + 1) / area.height() - 1;
        return x * x + y * y <= 1 ? colour : at(point);
    });
}

void Canvas::Polygon(const std::vector<Point>& corners, Colour colour)
{
    for (int y = 0; y < height(); ++y) {
        std::vector<int> crossings;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Point a = corners[i];
            const Point b = corners[(i + 1) % corners.size()];
            // A corner on the row counts as above it, so a corner shared by two edges is not
            // counted twice in passing and the crossings come in pairs. Level edges fail the test,
            // which keeps the division below from meeting zero.
            if ((a.y <= y) != (b.y <= y))
                crossings.push_back(static_cast<int>(std::lround(a.x + (y + 0.5 - a.y) * (b.x - a.x) / (b.y - a.y))));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            Fill({crossings[i], y, crossings[i + 1], y + 1}, colour);
    }
}

void Canvas::Draw(const Canvas& picture, Point corner)
{
    Fill(Rect::At(corner, picture.size()), [&](Point point) {
        const Colour colour = picture.at(point - corner);
        return colour.opaque ? colour : at(point);
    });
}

void Canvas::DrawCentred(const Canvas& picture, Rect area)
{
    Draw(picture, area.corner() + Point{(area.width() - picture.width()) / 2, (area.height() - picture.height()) / 2});
}

void Canvas::Outline(Colour colour)
{
    // Neighbours are looked up in a copy. Otherwise pixels just painted would count as opaque and
    // the outline would spread to the right and down.
    const Canvas before = *this;
    Fill(bounds(), [&](Point point) {
        const auto opaque = [&](int dx, int dy) { return before.at(point + Point{dx, dy}).opaque; };
        const bool touches = opaque(-1, 0) || opaque(1, 0) || opaque(0, -1) || opaque(0, 1);
        return touches && !opaque(0, 0) ? colour : before.at(point);
    });
}

Rect Canvas::OpaqueBounds() const
{
    Rect found{width(), height(), 0, 0};
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (at({x, y}).opaque)
                found = found.united({x, y, x + 1, y + 1});
        }
    }
    // With no opaque pixel, found is still the inside-out start value, and a plain empty area is
    // returned instead.
    return found.empty() ? Rect{} : found;
}

Canvas Canvas::Cropped(Rect area) const
{
    Canvas part(area.size());
    part.Draw(*this, -area.corner());
    return part;
}

Canvas Canvas::Mirrored() const
{
    Canvas mirrored(size_);
    mirrored.Fill(bounds(), [&](Point point) { return at({width() - 1 - point.x, point.y}); });
    return mirrored;
}

float Noise(int x, int y, int seed)
{
    uint32_t bits = x * 0x9E3779B1u ^ y * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // The upper 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float SmoothNoise(float x, float y, int seed, int period)
{
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    // The remainder of a negative value is negative, hence the second step: with period 8, -1
    // becomes 7. The period must be above 0.
    const auto wrap = [&](int value) { return (value % period + period) % period; };
    const auto corner = [&](int dx, int dy) { return Noise(wrap(left + dx), wrap(top + dy), seed); };
    // Flat at both ends, so that neighbouring cells meet without a crease; 0.25 becomes about
    // 0.16.
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const float across = ease(x - left);
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), across), std::lerp(corner(0, 1), corner(1, 1), across),
                     ease(y - top));
}

} // namespace sample
