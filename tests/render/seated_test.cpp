#include "render/seated.h"

#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/stage.h"
#include "world/tile_data.h"

namespace {

constexpr Graphic kChair = 2894; // lets a sitter face 2 only
constexpr Graphic kStool = 6001; // any way, but only while standing still
constexpr Graphic kBench = 2904; // faces 6, sinks 8 and has an arm
constexpr Pixel kBlue = 0x001F;
constexpr Pixel kRed = 0x7C00;

TEST(SeatTable, AFacingTurnsToTheNearestOneThatTheSeatAllows)
{
    struct Case {
        Graphic seat;
        int facing;
        int chosen;
    };
    const Case kCases[] = {
        {kChair, 3, 2}, {kChair, 4, 2}, {kChair, 2, 2}, {kChair, 7, 2}, {kStool, 5, 6},
        {kStool, 1, 2}, {kBench, 3, 6}, {2896, 6, 0},   {1114, 5, 6},   {3315, 1, 2},
    };
    for (const Case& c : kCases) {
        const std::optional<int> row = SeatRowIndex(c.seat);
        ASSERT_TRUE(row) << c.seat;
        EXPECT_EQ(ChooseSeatFacing(static_cast<size_t>(*row), c.facing), c.chosen) << c.seat << " " << c.facing;
    }
    EXPECT_FALSE(SeatRowIndex(300));
    EXPECT_EQ(*SeatRowIndex(2862), 0);
    EXPECT_EQ(*SeatRowIndex(6009), 70) << "71 rows";
}

class Seats : public Stage {
protected:
    Seats()
    {
        // Standing and riding frames alike: one blue box from 8 left of the anchor to 12 right, 50 up to 6 down.
        PutBody(400, {-8, -50, 12, 6}, kBlue);
        for (const Graphic seat : {kChair, kStool, kBench})
            PutItem(seat, {44, 60}, kRed);
        Open();
    }

    CMobile& SitterOn(Graphic seat, int facing, int zAbove = 0)
    {
        // Beside the player, whose figure would otherwise overlap the sitter's.
        Place(seat, kHome.moved({3, -3}));
        CMobile& sitter = PlaceMobile(Body::Man, {103, 97, zAbove});
        sitter.facing = static_cast<uint8_t>(facing);
        sitter.AddToDrawList();
        return sitter;
    }

    // In game-area pixels: the composed picture's corner, before the seat's sink.
    static Point ComposeCorner(const CMobile& mobile)
    {
        return mobile.GetScreenAnchor() - ViewCorner() - Point{32, 80};
    }
};

TEST_F(Seats, OnlyAStillPersonAtTheSeatsHeightSits)
{
    CMobile& sitter = SitterOn(kChair, 3);
    EXPECT_TRUE(IsMobileSeated(sitter));
    sitter.position.z = 1;
    EXPECT_TRUE(IsMobileSeated(sitter)) << "one unit above";
    sitter.position.z = 2;
    EXPECT_FALSE(IsMobileSeated(sitter)) << "two units above";
    sitter.position.z = 0;
    sitter.stepFramesLeft = 3;
    EXPECT_FALSE(IsMobileSeated(sitter)) << "in the middle of a step";
    sitter.stepFramesLeft = 0;
    sitter.SetGraphic(Body::MaleGhost);
    EXPECT_FALSE(IsMobileSeated(sitter));

    CMobile& walker = SitterOn(kStool, 2);
    walker.position = {102, 102, 0};
    Place(kStool, {102, 102, 0});
    walker.AddToDrawList();
    walker.standing = false;
    EXPECT_FALSE(IsMobileSeated(walker)) << "a stool seats only one who stands still";
    walker.standing = true;
    EXPECT_TRUE(IsMobileSeated(walker));
}

TEST_F(Seats, TheFigureIsBentOntoTheChairAndPickedOnlyOnItsPixels)
{
    CMobile& sitter = SitterOn(kChair, 3); // sits facing 2
    Seen({0, 0});
    const Point corner = ComposeCorner(sitter);
    // Facing 2 is drawn mirrored, so the box covers the composed rows 30..85 and columns 20..39. Rows above 56 come
    // from 12 rows up, rows from 72 on from 8 up and 8 to the left.
    struct Case {
        Point destination; // in the bent picture
        bool figure;
    };
    const Case kCases[] = {
        {{30, 45}, true}, {{30, 40}, false}, // (28, 30) is above the box
        {{44, 80}, true}, {{26, 80}, false}, // the legs are folded forward by 8
        {{24, 43}, true}, {{52, 93}, false},
    };
    for (const Case& c : kCases) {
        const Point at = corner + c.destination;
        if (c.figure)
            EXPECT_EQ(gBackBuffer.at(at), kBlue) << c.destination.x << ", " << c.destination.y;
        else
            EXPECT_NE(gBackBuffer.at(at), kBlue) << c.destination.x << ", " << c.destination.y;
        EXPECT_EQ(SeatedPixelTest(sitter, at + ViewCorner()) != 0, c.figure)
            << c.destination.x << ", " << c.destination.y;
    }
    EXPECT_TRUE(sitter.HitTest(corner + Point{30, 45} + ViewCorner()));
    EXPECT_FALSE(sitter.HitTest(corner + Point{30, 40} + ViewCorner()));
}

TEST_F(Seats, OnABenchFacing6TheFigureSinksAndTheBenchsRightHalfIsPaintedOverIt)
{
    CMobile& sitter = SitterOn(kBench, 6);
    Seen({0, 0});
    const CDrawItem* pBench = nullptr;
    for (const CDrawItem* pItem = DrawMapThingie::CellOf({103, 97}); pItem; pItem = pItem->nextDraw)
        pBench = !pItem->IsMobile() && !pItem->IsLand() ? pItem : pBench;
    ASSERT_TRUE(pBench);
    const int middle = pBench->bounds.centre().x - gViewLeft;
    // Facing 6: 26 rows down and 3 columns to the left, and 8 more down for the bench. Row 20 of the box is composed
    // row 50, shown at row 84.
    const int y = ComposeCorner(sitter).y + 84;
    EXPECT_EQ(gBackBuffer.at({middle - 3, y}), kBlue) << "left of the arm";
    EXPECT_EQ(gBackBuffer.at({middle + 2, y}), kRed) << "from one pixel left of the bench's middle";
    EXPECT_EQ(gBackBuffer.at({middle - 1, y}), kRed);
    EXPECT_EQ(gBackBuffer.at({middle - 2, y}), kBlue);

    // Drawn into a rectangle that begins right of the arm, the bench is painted again only inside it.
    constexpr Pixel kGreen = 0x03E0;
    gBackBuffer.row(y)[middle - 1] = kGreen;
    ASSERT_TRUE(IsMobileSeated(sitter));
    DrawSeatedMobile(sitter, {middle + 2, 0, 640, 480});
    EXPECT_EQ(gBackBuffer.at({middle - 1, y}), kGreen);
    EXPECT_EQ(gBackBuffer.at({middle + 2, y}), kRed);
}

} // namespace
