// The course map: a map item's picture of a part of the world, with a course of numbered pins joined by lines that
// the player may plot on it while the server allows editing.
#pragma once

#include "app/core/geometry.h"
#include "shared/base/gumps.h"
#include "world/map_obj.h"

#include <vector>

// The generic map picture: the window draws the world's density picture itself, in a frame of that size.
constexpr GumpArt kGenericMapArt = 5021;

// The largest picture that a map may ask for, each way.
constexpr int kLargestMapPicture = 4096;

struct CourseMapView {
    GumpArt art = kGenericMapArt;
    Rect world; // the tiles shown, as the server gives their corners
    Size picture;
};

// At the screen's top-left corner, not yet linked to a parent, and the map's window from then on. Null when the
// picture is larger than kLargestMapPicture.
CGump* NewCourseGump(CMapObj& map, const CourseMapView& view);

// What the server says of the course; the window is redrawn. An edit ends a drag of a pin, which goes back first.
void ApplyServerPinEdit(CGump& course, PinEdit operation, int pin, Point at);
void SetCourseEditable(CGump& course, bool editable);

// Where a click adds a pin: at the middle of the nearest line that it is next to, behind the line's first pin, or
// else at the end of the course.
struct PinPlacement {
    PinEdit operation = PinEdit::Append;
    int after = 0; // of Insert: the pins in front of the new one
    Point at;
};
PinPlacement PlacePinAt(const std::vector<Point>& pins, Point at);

// The density picture's marked pixels, counted into a grid of the picture's size for the world's tiles in `world`.
// The runs stop at the file's end. Empty when the file holds no picture.
struct DensityGrid {
    std::vector<uint8_t> counts;
    int most = 1;
};
DensityGrid CountDensity(Bytes file, const Rect& world, Size picture);
