// Bars and lines drawn straight into a bitmap, clipped to it.

#include "text/font_manager.h"

#include "shared/base/settings.h"

#include <cstdlib>

namespace {

// Every channel without its lowest bit, so that halving never borrows from the next channel.
constexpr Pixel kHalfMask555 = 0x7BDE;
constexpr Pixel kHalfMask565 = 0xF7DE;
constexpr int kFixedShift = 16;

// Calls `visit(pixel)` for each pixel of the line that lies inside the bitmap, from the first point to the last.
template <class Visit>
void WalkLine(int x1, int y1, int x2, int y2, PixelView bitmap, Visit visit)
{
    const auto put = [&](int x, int y) {
        if (bitmap.bounds().contains({x, y}))
            visit(bitmap.row(y)[x], Point{x, y});
    };
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    if (dx == 0 || dy == 0) {
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
            for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
                put(x, y);
        }
        return;
    }
    // The long axis steps by one, the short one in 16.16 fixed point.
    const bool alongX = std::abs(dy) < std::abs(dx);
    const int steps = alongX ? std::abs(dx) : std::abs(dy);
    const int64_t slope = (int64_t{alongX ? dy : dx} << kFixedShift) / steps;
    int64_t minor = int64_t{alongX ? y1 : x1} << kFixedShift;
    int major = alongX ? x1 : y1;
    const int direction = (alongX ? dx : dy) > 0 ? 1 : -1;
    for (int step = 0; step <= steps; ++step) {
        const int across = static_cast<int>(minor >> kFixedShift);
        if (alongX)
            put(major, across);
        else
            put(across, major);
        major += direction;
        minor += slope;
    }
}

} // namespace

void FillBitmapRect(int x1, int y1, int x2, int y2, Pixel colour, PixelView bitmap)
{
    // Pixels are written in aligned pairs, so the fill starts at the even column at or left of x1.
    const int left = x1 & ~1;
    const int pairs = (x2 - x1 + 1) / 2;
    const Rect filled = Rect{left, y1, left + 2 * std::max(pairs, 0), y2 + 1}.clipped(bitmap.bounds());
    for (int y = filled.top; y < filled.bottom; ++y)
        std::fill(bitmap.row(y) + filled.left, bitmap.row(y) + std::max(filled.right, filled.left), colour);
}

void DrawBitmapLine(int x1, int y1, int x2, int y2, Pixel colour, PixelView bitmap)
{
    WalkLine(x1, y1, x2, y2, bitmap, [colour](Pixel& pixel, Point) { pixel = colour; });
}

void ShadeBitmapLine(int x1, int y1, int x2, int y2, PixelView bitmap)
{
    // The bitmap holds pixels in the screen's format.
    const Pixel halfMask = gUse565 ? kHalfMask565 : kHalfMask555;
    WalkLine(x1, y1, x2, y2, bitmap,
             [halfMask](Pixel& pixel, Point) { pixel = static_cast<Pixel>((pixel & halfMask) / 2 + halfMask / 2); });
}

void RestoreBitmapLine(int x1, int y1, int x2, int y2, PixelView bitmap, PixelView saved)
{
    WalkLine(x1, y1, x2, y2, bitmap, [&saved](Pixel& pixel, Point at) {
        if (saved.bounds().contains(at))
            pixel = saved.row(at.y)[at.x];
    });
}
