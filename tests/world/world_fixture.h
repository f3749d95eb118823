// A world without pictures, centred on the player at (100, 100), and the shortest ways to put things into it.
#pragma once

#include "shared/base/gumps.h"
#include "shared/base/objects.h"
#include "support/data_files.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <vector>

class WorldFixture : public testing::Test {
protected:
    static constexpr Location kHome{100, 100, 0};
    static constexpr Serial kPlayer = 1;

    // Item graphics.
    static constexpr Graphic kPebble = 1000;
    static constexpr Graphic kBag = 1001;
    static constexpr Graphic kWall = 1002; // impassable, 20 high
    static constexpr Graphic kTorch = 1003;
    static constexpr Graphic kCoins = 1004;

    WorldFixture();

    // Installs `files` anew, and takes the player and the view there.
    void GoTo(Location at);

    static constexpr Serial Item(int number) { return kItemSerialBit + number; }

    // Each answers what the serial finds afterwards.
    static CDynamicObj* Drop(Serial serial, Graphic graphic, Location at, int amount = 1);
    static CDynamicObj* Pack(Serial serial, Graphic graphic, Serial container, Point at = {}, int amount = 1);
    static CDynamicObj* Wear(Serial serial, Graphic graphic, CMobile& wearer, int layer);
    static CMobile* Move(Serial serial, Location to, int direction = 0, Graphic body = Body::Man);

    static std::vector<CDrawItem*> Cell(Point tile);
    static bool IsInCell(const CDrawItem* pItem, Point tile);

    Sandbox sandbox;
    DataFiles files;
};

inline void PrintTo(Location at, std::ostream* pOut)
{
    *pOut << "(" << at.x << ", " << at.y << ", " << at.z << ")";
}
