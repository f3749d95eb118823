// Places on the map, and where they lie in the picture of the whole world ("world-screen" pixels).
#pragma once

#include "app/core/geometry.h"

// In tiles. The columns before kWrapWidth form a torus; the outer area behind them does not wrap.
constexpr int kMapWidth = 6144;
constexpr int kMapHeight = 4096;
constexpr int kWrapWidth = 5120;

// How many tiles from the view centre the client keeps the world.
constexpr int kViewRange = 18;

// In pixels: the side of the box around a land diamond, and what one unit of height raises it by.
constexpr int kTileSide = 44;
constexpr int kHalfTile = kTileSide / 2;
constexpr int kPixelsPerZ = 4;

// Next to the seam of the torus, a place on its far side has coordinates beyond the map.
struct Location {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr bool operator==(const Location&) const = default;

    constexpr Point tile() const { return {x, y}; }
    constexpr int column() const { return x - y + kMapWidth; }
    constexpr int row() const { return x + y; }
    constexpr Location moved(Point by) const { return {x + by.x, y + by.y, z}; }

    // The top corner of the tile's diamond, in world-screen pixels.
    constexpr Point topCorner() const { return {column() * kHalfTile, row() * kHalfTile - z * kPixelsPerZ}; }
};

// How far the picture of something moves when it moves by so many tiles.
constexpr Point TilesToPixels(Point tiles)
{
    return {(tiles.x - tiles.y) * kHalfTile, (tiles.x + tiles.y) * kHalfTile};
}
