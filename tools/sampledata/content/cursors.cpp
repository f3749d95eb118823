// The cursors: a steel set for war mode and a golden one for peace.

#include "sampledata/kit/contribution.h"

#include <cmath>
#include <numbers>

namespace sample {
namespace {

// Comes to 8275, so the war set takes numbers 8275 to 8290 and the peace set, 23 further on, 8298
// to 8313. The offset has to stay at 16 or more, or the two sets would overlap.
constexpr int kFirstWarCursor = 24659 - 0x4000;
constexpr int kPeaceOffset = 23;
constexpr Size kCursorSize{32, 32};
constexpr Point kMiddle{16, 16};
constexpr Colour kHotspotMark = FromPixel(0x03E0);

struct Cursor {
    Canvas picture{kCursorSize};
    Point hotspot = kMiddle;
};

// Direction 0 points up the screen. The hotspot is the tip.
Cursor WalkingArrow(int direction, Colour colour)
{
    // Each step is an eighth of a turn clockwise: direction 2 gives a right angle, which puts the
    // hotspot at {28, 16}, right of the middle.
    const float angle = direction * std::numbers::pi_v<float> / 4;
    // Rounds to the nearest pixel, since a float sine can fall a hair short and truncating could
    // pull a point in by one. In direction 1 the hotspot's 8.49 becomes 8 each way, giving {24,
    // 8}.
    const auto turned = [angle](float across, float ahead) {
        return kMiddle + Point{static_cast<int>(std::lround(across * std::cos(angle) + ahead * std::sin(angle))),
                               static_cast<int>(std::lround(across * std::sin(angle) - ahead * std::cos(angle)))};
    };
    Cursor cursor{.hotspot = turned(0, 12)};
    for (const int side : {-1, 1}) {
        cursor.picture.Polygon(
            {turned(0, 13), turned(side * 9, 0), turned(side * 3, 1), turned(side * 3, -10), turned(0, -10)},
            Shade(colour, side < 0 ? 1.1f : 0.8f));
    }
    return cursor;
}

Cursor Pointer(Colour colour)
{
    Cursor cursor{.hotspot = {2, 2}};
    // The darker whole goes down first and the lighter facet covers its left part; the other order
    // would hide the facet.
    cursor.picture.Polygon({{2, 2}, {2, 21}, {7, 17}, {10, 24}, {13, 22}, {10, 15}, {16, 15}}, Shade(colour, 0.85f));
    cursor.picture.Polygon({{2, 2}, {2, 21}, {7, 17}, {8, 15}}, Shade(colour, 1.1f));
    return cursor;
}

Cursor Crosshairs(Colour colour)
{
    Cursor cursor;
    cursor.picture.Ellipse({7, 7, 26, 26}, colour);
    // Hollows the disc out to a ring. It has to come before the arms, whose inner ends begin 4
    // pixels from the middle and would be wiped out with it.
    cursor.picture.Ellipse({9, 9, 24, 24}, palette::kClear);
    for (const Point arm : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}})
        cursor.picture.Line(kMiddle + Point{arm.x * 4, arm.y * 4}, kMiddle + Point{arm.x * 13, arm.y * 13}, colour);
    return cursor;
}

Cursor Hourglass(Colour colour)
{
    Cursor cursor;
    for (const int end : {-1, 1}) {
        const int rim = kMiddle.y + end * 10;
        cursor.picture.Polygon(
            {{9, rim}, {23, rim}, {22, kMiddle.y + end * 6}, {17, 16}, {15, 16}, {10, kMiddle.y + end * 6}},
            palette::kSnow);
        cursor.picture.Fill({7, rim + end - 1, 25, rim + end + 1}, colour);
    }
    cursor.picture.Polygon({{12, 11}, {20, 11}, {16, 17}}, palette::kBrick);
    cursor.picture.Polygon({{10, 26}, {22, 26}, {16, 20}}, palette::kBrick);
    return cursor;
}

// The top row and the left column are not shown: they carry the marks of the hotspot.
Canvas Marked(Cursor cursor)
{
    Canvas& picture = cursor.picture;
    picture.Outline(palette::kInk);
    // The row and the column are inked after the outline and before the marks, so that no stray
    // pixel of the art can pass for a mark. For Pointer the marks land at {2, 0} and {0, 2}.
    picture.Fill({0, 0, picture.width(), 1}, palette::kInk);
    picture.Fill({0, 0, 1, picture.height()}, palette::kInk);
    picture.Set({cursor.hotspot.x, 0}, kHotspotMark);
    picture.Set({0, cursor.hotspot.y}, kHotspotMark);
    return picture;
}

Cursor CursorAt(int place, Colour colour)
{
    // Places 0 to 7 are arrows; 8 to 11, 14 and 15 fall through to the plain pointer.
    constexpr int kArrows = 8;
    constexpr int kTarget = 12;
    constexpr int kBusy = 13;
    if (place < kArrows)
        return WalkingArrow(place, colour);
    return place == kTarget ? Crosshairs(colour) : place == kBusy ? Hourglass(colour) : Pointer(colour);
}

void AddCursors(DataSet& set)
{
    constexpr int kCursorsInSet = 16;
    for (int place = 0; place < kCursorsInSet; ++place) {
        set.AddItemArt(kFirstWarCursor + place, Marked(CursorAt(place, palette::kSteel)));
        set.AddItemArt(kFirstWarCursor + kPeaceOffset + place, Marked(CursorAt(place, palette::kGold)));
    }
}

const Contribution kCursors("cursors", AddCursors);

} // namespace
} // namespace sample
