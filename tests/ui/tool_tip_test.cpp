#include "ui/tool_tip_gump.h"

#include "ui/gump_fixture.h"

namespace {

// The sizes that the frame must have; each piece has the colour of its number less 2990.
constexpr Size kPieceSizes[] = {
    {4, 4}, {245, 4}, {4, 4}, {4, 244}, {240, 240}, {4, 244}, {4, 4}, {245, 4}, {4, 4},
};

class ToolTip : public GumpFixture {
protected:
    void SetUp() override
    {
        for (int piece = 0; piece < 9; ++piece)
            PutArt(3000 + piece, kPieceSizes[piece], static_cast<Pixel>(10 + piece));
        Start();
    }
};

// An empty text is one line high, so its text area is 2 by 20 inside the border. The top-left pixel of every piece is
// transparent, so where a corner lies over an edge that runs on beneath it, the edge shows.
TEST_F(ToolTip, TheFrameIsLaidAroundTheTextAndTheEdgesRunOnUnderTheCorners)
{
    const ToolTipGump& tip = OpenTopLevel<ToolTipGump>(Point{30, 40}, u"");
    ASSERT_EQ(tip.size, (Size{10, 28}));
    const std::pair<Point, Pixel> kPixels[] = {
        {{0, 0}, 0},  {{1, 1}, 10},  {{4, 0}, 0},   {{5, 1}, 11},  {{6, 0}, 11},  {{7, 1}, 12},  {{0, 4}, 0},
        {{1, 5}, 13}, {{4, 4}, 0},   {{5, 5}, 14},  {{6, 4}, 0},   {{7, 5}, 15},  {{0, 24}, 13}, {{1, 25}, 16},
        {{4, 24}, 0}, {{5, 25}, 17}, {{6, 24}, 15}, {{7, 25}, 18}, {{9, 27}, 18},
    };
    for (const auto& [at, colour] : kPixels)
        EXPECT_EQ(tip.frame().at(at), colour) << at.x << ", " << at.y;
    EXPECT_EQ(DrawFrame().at({31, 41}), 10);
}

TEST_F(ToolTip, ArtOfAnotherSizeEndsTheProgram)
{
    PutArt(3004, {239, 240}, 14);
    files.Install();
    EXPECT_EXIT(OpenTopLevel<ToolTipGump>(Point{}, u"x"), testing::ExitedWithCode(1), "");
}

} // namespace
