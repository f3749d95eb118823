// A picture that is being painted. Whatever falls outside it is left out.
#pragma once

#include "app/core/geometry.h"
#include "sampledata/kit/colour.h"

#include <functional>
#include <vector>

namespace sample {

class Canvas {
public:
    Canvas() = default;
    explicit Canvas(Size size, Colour colour = {});

    Size size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    Rect bounds() const { return Rect::At({}, size_); }

    Colour at(Point point) const { return bounds().contains(point) ? pixels_[point.y * width() + point.x] : Colour{}; }

    void Set(Point point, Colour colour)
    {
        if (bounds().contains(point))
            pixels_[point.y * width() + point.x] = colour;
    }

    // Over a transparent pixel, half coverage or more paints it and less does not.
    void Blend(Point point, Colour colour, float coverage);

    void Fill(Rect area, Colour colour);
    void Fill(Rect area, const std::function<Colour(Point)>& colourAt);
    void Frame(Rect area, Colour colour);
    void Line(Point from, Point to, Colour colour, int thickness = 1);
    void Ellipse(Rect area, Colour colour);
    void Polygon(const std::vector<Point>& corners, Colour colour);

    // Lays the opaque pixels of another picture over this one.
    void Draw(const Canvas& picture, Point corner);
    void DrawCentred(const Canvas& picture, Rect area);

    // Paints the transparent pixels that touch an opaque one.
    void Outline(Colour colour);

    Rect OpaqueBounds() const;
    Canvas Cropped(Rect area) const;
    Canvas Mirrored() const;

private:
    Size size_;
    std::vector<Colour> pixels_;
};

constexpr Rect Inset(Rect area, int by)
{
    return {area.left + by, area.top + by, area.right - by, area.bottom - by};
}

// Chance that is the same on every run: 0 to 1, unrelated from one argument to the next.
float Noise(int x, int y, int seed = 0);

// The same with gentle hills one unit apart. With a period it repeats, for pictures that are tiled.
float SmoothNoise(float x, float y, int seed = 0, int period = 1 << 20);

} // namespace sample
