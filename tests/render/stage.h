// A little world of plain boxes, seen through the real draw list and redraw pass. The player stands at (100, 100),
// whose top corner is the middle of the game area.
#pragma once

#include "render/pictures.h"
#include "support/sandbox.h"
#include "world/player.h"

#include <gtest/gtest.h>

class Stage : public testing::Test {
protected:
    static constexpr Location kHome{100, 100, 0};

    // Installs `files`, which the test has filled, and raises the curtain.
    void Open(Size screen = {640, 480});

    void PutItem(Graphic graphic, Size size, Pixel colour, uint32_t flags = 0);

    // Every action and direction of the body is this one box.
    void PutBody(int animBody, Rect box, Pixel colour);

    // Flat tiles of this land, as far as can be seen.
    static void LayLand(Graphic land);

    CDynamicObj& Place(Graphic graphic, Location at);
    CMobile& PlaceMobile(Graphic body, Location at);
    CDynamicObj& Dress(CMobile& mobile, int layer, Graphic graphic, int animBody);

    // In game-area pixels.
    static Point FeetOf(Location at);

    // After a full redraw.
    static Pixel Seen(Point at);

    Sandbox sandbox;
    DataFiles files;

private:
    Serial nextSerial_ = 2;
};
