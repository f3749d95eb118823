// Points, sizes and rectangles in pixels.
#pragma once

#include <algorithm>

// A Point serves as a position and as an offset alike, so the difference of two positions is what
// Rect::moved takes.
struct Point {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

struct Size {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Size&) const = default;
};

// Right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect At(Point corner, Size size)
    {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }

    constexpr bool operator==(const Rect&) const = default;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Point corner() const { return {left, top}; }
    // The extent is halved in whole pixels: left 10 and right 15 give 10 + 5 / 2 = 12.
    constexpr Point centre() const { return {left + width() / 2, top + height() / 2}; }
    constexpr Size size() const { return {width(), height()}; }
    // Edges that have crossed count as empty too, and width() or height() is then negative.
    constexpr bool empty() const { return right <= left || bottom <= top; }

    constexpr bool contains(Point at) const { return at.x >= left && at.x < right && at.y >= top && at.y < bottom; }

    // Rectangles that only touch do not overlap.
    constexpr bool overlaps(const Rect& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }

    constexpr Rect moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }

    // Empty when the two do not overlap.
    constexpr Rect clipped(const Rect& to) const
    {
        // The edges may come out crossed: 0..10 clipped to 20..30 gives left 20 and right 10, a
        // width of -10. Ask empty() before using the size.
        return {std::max(left, to.left), std::max(top, to.top), std::min(right, to.right), std::min(bottom, to.bottom)};
    }

    constexpr Rect united(const Rect& other) const
    {
        // An empty operand is not left out: a default Rect united with 50, 50, 60, 60 gives 0, 0,
        // 60, 60.
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

// The value must not be negative.
constexpr int RoundUp(int value, int step)
{
    // Adding step - 1 carries anything between two multiples past the upper one before the
    // division truncates: with a step of 8, 13 gives 20 / 8 * 8 = 16, and 16 stays 16. The step
    // must be positive.
    return (value + step - 1) / step * step;
}
