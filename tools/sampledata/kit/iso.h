// Painting in the world's slanted view: boxes, slopes, posts and leafy crowns that stand on a tile.
//
// A spot is measured from the tile's top corner: x and y in tiles along the map's axes, z in height units. One tile
// along x moves the picture 22 pixels right and down, one along y 22 pixels left and down, one unit of height 4 up.
#pragma once

#include "sampledata/kit/canvas.h"

#include <array>

namespace sample {

struct Spot {
    float x = 0;
    float y = 0;
    float z = 0;
};

// Item art whose tile stands at the bottom of the picture, with room for so many pixels above the tile's diamond.
Canvas ItemPicture(int headroom, int width = 44);

// Where the spot lies in such a picture.
Point Project(const Canvas& picture, Spot spot);

// The land diamond's four corners, top first and then clockwise, at the height.
std::array<Spot, 4> TileCorners(float z = 0);

// Four corners in the order that they are joined.
void IsoQuad(Canvas& picture, const std::array<Spot, 4>& corners, Colour colour);

// The box between the two spots, lit from the left: its top, its face to +y and its face to +x, edged in a darker
// shade so that its shape reads at a glance.
void IsoBox(Canvas& picture, Spot from, Spot to, Colour colour);

// A roof or ramp over the tile: its top falls from `high` at the one side to `low` at the other, along x or along y.
enum class Falls { TowardX, TowardY, AwayFromX, AwayFromY };
void IsoSlope(Canvas& picture, float low, float high, Falls falls, Colour colour);

// A post or trunk that stands upright at the spot; the radius is in tiles.
void IsoPost(Canvas& picture, Spot foot, float radius, float height, Colour colour);

// A round crown of leaves, or a bush, around the spot.
void IsoCrown(Canvas& picture, Spot centre, float radius, float squash, Colour colour, int seed);

} // namespace sample
