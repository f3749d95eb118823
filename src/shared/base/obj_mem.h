// Pools for the four kinds of world object that come and go by the thousand. An object taken here goes back to its
// pool when it is released; neither touches the heap unless the pool has to grow.
#pragma once

#include "world/dynamic_obj.h"
#include "world/land.h"

// The caller adds land to the draw list, and places an item.
CLandObj* NewLandObj(Graphic graphic, Location at);
CStretchedLandObj* NewStretchedLandObj(Graphic graphic, Location at, const CornerHeights& corners);

// In the season's graphic, with the amount and hue of its tile record.
CObj* NewStaticObj(Graphic graphic);

CDynamicObj* NewDynamicObj(Serial serial, Graphic graphic, int8_t frameOffset);

enum class Pool { FlatLand, SlopedLand, Statics, DynamicItems };

struct PoolCounts {
    int live = 0;
    int total = 0;
};

PoolCounts CountPool(Pool pool);
