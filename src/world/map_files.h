// The map and its statics as the data files hold them, in blocks of 8 x 8 tiles.
#pragma once

#include "app/core/types.h"
#include "world/location.h"

#include <vector>

constexpr int kBlockShift = 3;
constexpr int kBlockSide = 1 << kBlockShift;
constexpr Rect kMapTiles = {0, 0, kMapWidth, kMapHeight};
constexpr Rect kMapBlocks = {0, 0, kMapWidth / kBlockSide, kMapHeight / kBlockSide};

// The land id of a tile outside the map.
constexpr int kNoLand = 0x8001;

// Rounds down, also beyond the map.
constexpr Point BlockOf(Point tile)
{
    return {tile.x >> kBlockShift, tile.y >> kBlockShift};
}

struct MapCell {
    int landId = kNoLand;
    int8_t z = 0;
};

struct StaticRecord {
    Graphic graphic = 0;
    Location at;
    Hue hue = 0;
};

MapCell ReadMapCell(Point tile);

// Replaces what `records` holds, so that one vector can serve for many blocks.
void ReadStatics(Point block, std::vector<StaticRecord>& records);
