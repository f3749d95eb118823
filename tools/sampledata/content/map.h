// The lie of the land in and around the town and along the stretch of the seam, shared by the map that stores it and
// the statics that stand on it.
#pragma once

#include "sampledata/content/town_plan.h"
#include "sampledata/kit/colour.h"

namespace sample::town {

struct Ground {
    int land = land::Meadow;
    int z = 0;
};

// Anywhere on the map; away from the town and the seam it is flat meadow.
Ground GroundAt(Point tile);

// How a land looks from far off, as a plan or the radar shows it.
Colour LandColour(int land);

// The map and its statics are stored in blocks of 8 by 8 tiles, column by column.
constexpr int kBlockSide = 8;
constexpr int kBlocksPerColumn = 512;

constexpr int BlockOf(Point tile)
{
    return tile.x / kBlockSide * kBlocksPerColumn + tile.y / kBlockSide;
}

// Where the town's land is stored: the town with a margin of meadow, and the seam's stretch, on both of its sides and
// in the outer area's first columns beside it.
constexpr int kMargin = 16;
constexpr Rect kTownArea{kOrigin.x - kMargin, kOrigin.y - kMargin, kOrigin.x + kSize + kMargin,
                         kOrigin.y + kSize + kMargin};

// The pond and the hill, in the town's own tiles.
constexpr Point kPond{40, 40};
constexpr Point kHill{7, 40};
constexpr Rect kClearing{29, 16, 32, 20}; // wild grass, which winter covers in snow

} // namespace sample::town
