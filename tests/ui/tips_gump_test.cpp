#include "windows/maps/map_windows_fixture.h"

#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "support/gallery.h"
#include "ui/thumb_gump.h"
#include "ui/tips_gump.h"

namespace {

class TipsWindow : public MapWindows {
protected:
    static CGump* Shown() { return gFrontGump && gFrontGump->typeLabel == "tips gump" ? gFrontGump : nullptr; }

    // The handle's height is 16: the buttons of a tip lie 40 pixels above the window's bottom.
    static Point TipWindowPoint(Point inWindow) { return Point{320, 180} + inWindow; }

    // A tip of 120 lines, of which the window keeps 100.
    static CGump& OpenLongTip()
    {
        std::vector<std::string> lines;
        for (int i = 0; i < 120; ++i)
            lines.push_back("Line " + std::to_string(i));
        OpenTipsWindow(lines, TipKind::Tip);
        return *Shown();
    }

    static const CGump* ThumbOf(const CGump& tips)
    {
        for (const CGump* pChild : tips.children()) {
            if (pChild->IsThumbGump())
                return pChild;
        }
        return nullptr;
    }
};

TEST_F(TipsWindow, NextAsksForTheTipAfterTheLastAndCloses)
{
    gLastTip = 5;
    OpenTipsWindow({"The first line.", "The second line."}, TipKind::Tip);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->position, (Point{320, 180}));
    SaveToGallery("tips_window", OnScreen(*Shown()));
    Press(TipWindowPoint({251 + 8, 300 - 16 - 24 + 8}));
    EXPECT_EQ(Shown(), nullptr);
    Release(TipWindowPoint({251 + 8, 300 - 16 - 24 + 8}));
    EXPECT_EQ(Sent(), HexPackets({"A7 0005 01"}));

    OpenTipsWindow({"Again."}, TipKind::Tip);
    Press(TipWindowPoint({35 + 8, 300 - 16 - 24 + 8}));
    Release(TipWindowPoint({35 + 8, 300 - 16 - 24 + 8}));
    EXPECT_EQ(Sent(), HexPackets({"A7 0005 00"}));
}

TEST_F(TipsWindow, ClosingATipSavesTheBoxAsShowTipsAndANoticeSavesNothing)
{
    OpenTipsWindow({"A tip."}, TipKind::Tip);
    Click(TipWindowPoint({96 + 5, 300 - 16 - 27 + 5}));
    RightClick(TipWindowPoint({100, 100}));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(gShowTips);
    EXPECT_NE(ReadFile("zo.cfg").find("ShowTips=no"), std::string::npos);

    OpenTipsWindow({"Another."}, TipKind::Tip);
    Click(TipWindowPoint({96 + 5, 300 - 16 - 27 + 5})); // ticked from the start, now cleared
    RightClick(TipWindowPoint({100, 100}));
    EXPECT_TRUE(gShowTips);
    EXPECT_NE(ReadFile("zo.cfg").find("ShowTips=yes"), std::string::npos);

    WriteFile("zo.cfg", "");
    OpenTipsWindow({"News."}, TipKind::Notice);
    EXPECT_EQ(Shown()->position, (Point{20, 20}));
    SaveToGallery("tips_notice", OnScreen(*Shown()));
    RightClick({100, 100});
    EXPECT_EQ(ReadFile("zo.cfg"), "");
}

TEST_F(TipsWindow, TheThumbAtTheBottomShowsTheLastLineFirst)
{
    CGump& tips = OpenLongTip();
    const CGump* pThumb = ThumbOf(tips);
    ASSERT_NE(pThumb, nullptr);
    const Point thumb = tips.GumpToScreenCoords(pThumb->position) + Point{4, 4};
    Drag(thumb, thumb + Point{0, 400});
    EXPECT_EQ(TipsFirstLine(tips), 99) << "the hundredth line, the last that is kept";
    SaveToGallery("tips_window_end", OnScreen(tips));
    const Point end = tips.GumpToScreenCoords(pThumb->position) + Point{4, 4};
    Drag(end, end + Point{0, -400});
    EXPECT_EQ(TipsFirstLine(tips), 0);
    SaveToGallery("tips_window_start", OnScreen(tips));
}

// 100 of the 120 lines are kept. The thumb, 18 high, runs from y 72 to 228 - 18 (a range of 138), so ten lines
// move it by 13.9 pixels. A press held beside it at y 200 (y 192 for the thumb) pages every second tick, until the
// thumb would pass that: at 90 lines it would lie at 197, so it stops at 192, which is line 120 * 100 / 138 = 86.
TEST_F(TipsWindow, APressHeldInTheScrollColumnPagesTenLinesEverySecondTickUntilTheThumbPassesIt)
{
    CGump& tips = OpenLongTip();
    const CGump* pThumb = ThumbOf(tips);
    ASSERT_NE(pThumb, nullptr);
    Press(TipWindowPoint({230, 200}));
    std::vector<int> firstLines;
    for (int tick = 0; tick < 20; ++tick) {
        tips.HandleMouseTick();
        firstLines.push_back(TipsFirstLine(tips));
    }
    EXPECT_EQ(firstLines,
              (std::vector<int>{10, 10, 20, 20, 30, 30, 40, 40, 50, 50, 60, 60, 70, 70, 80, 80, 86, 86, 86, 86}));
    EXPECT_EQ(pThumb->position.y, 192);
    Release(TipWindowPoint({230, 200}));

    Press(TipWindowPoint({230, 70})); // above the thumb
    tips.HandleMouseTick();
    EXPECT_EQ(TipsFirstLine(tips), 76);
    Release(TipWindowPoint({230, 70}));
}

TEST_F(TipsWindow, AResizeMovesTheLowerControlsAndLengthensTheThumbsTrack)
{
    OpenTipsWindow({"A tip."}, TipKind::Tip);
    CGump& tips = *Shown();
    tips.Resize({270, 400}, 0);
    EXPECT_EQ(tips.size, (Size{272, 400})) << "a width of whole eights";
    Point upArrow;
    Point next;
    const CThumbGump* pThumb = nullptr;
    for (const CGump* pChild : tips.children()) {
        if (pChild->IsThumbGump())
            pThumb = static_cast<const CThumbGump*>(pChild);
        else if (pChild->gumpArt == 2084)
            upArrow = pChild->position;
        else if (pChild->gumpArt == 2509)
            next = pChild->position;
    }
    EXPECT_EQ(upArrow, (Point{249, 56}));
    EXPECT_EQ(next, (Point{251, 400 - 16 - 24}));
    ASSERT_NE(pThumb, nullptr);
    EXPECT_EQ(pThumb->range(), 400 - 16 - 56 - 18 - 72);
}

} // namespace

namespace {

// The lowest row of the text area with a letter in it; the letters of font 6 are red.
int LowestInkRow(PixelView picture)
{
    int lowest = -1;
    for (int y = 68; y < picture.height - 78; ++y) {
        for (int x = 38; x < picture.width - 49; ++x) {
            const Pixel pixel = picture.at({x, y});
            if (RedOf(pixel) > GreenOf(pixel) + 8)
                lowest = y;
        }
    }
    return lowest;
}

TEST_F(TipsWindow, ALineThatWrapsPushesTheNextOneDown)
{
    OpenTipsWindow({"Short.", "x"}, TipKind::Tip);
    const int unwrapped = LowestInkRow(Shown()->frame());
    delete Shown();
    OpenTipsWindow({"A line that wraps in two rows.", "x"}, TipKind::Tip);
    EXPECT_GE(LowestInkRow(Shown()->frame()), unwrapped + 14);
}

} // namespace
