// Tool tips over a window, drawn by the client from the sample data.
#include "render/back_buffer.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "support/data_files.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "text/font_manager.h"
#include "text/unicode_font.h"
#include "ui/tool_tip_gump.h"
#include "ui/window_gump.h"

#include <gtest/gtest.h>

namespace {

constexpr Pixel kSlate = 0x1CE7; // 7, 7, 7

class HelpGallery : public testing::Test {
protected:
    void SetUp() override
    {
        sandbox.UseSampleData();
        StartDataCache();
        HueManager::startup();
        FontManager::startup();
        MouseManager::startup();
        CGumpManager::startup();
        gScreenWidth = 640;
        gScreenHeight = 480;
        CGumpManager::RebuildDC();
    }

    void TearDown() override
    {
        CGumpManager::shutdown();
        MouseManager::shutdown();
        FontManager::shutdown();
    }

    Sandbox sandbox;
};

class Backdrop : public CWindowGump {
public:
    Backdrop() : CWindowGump("backdrop gump", {}, {640, 480}) { CreateFrame(0, size, "backdrop frame0").Clear(kSlate); }
};

int CountOf(Pixel colour, PixelView picture, const Rect& area)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            count += picture.at({x, y}) == colour;
    }
    return count;
}

// A word, a line and a paragraph; each frame is closed and holds its text in the tip's colour.
TEST_F(HelpGallery, ToolTipsOfEveryLength)
{
    constexpr std::u16string_view kTexts[] = {
        u"Close",
        u"Scroll the list up by one line",
        u"Drag this corner to make the window larger or smaller. The window keeps the size that you give it, also the "
        u"next time that you play.",
    };
    OpenTopLevel<Backdrop>();
    std::vector<Rect> areas;
    Point at{20, 20};
    for (const std::u16string_view text : kTexts) {
        const ToolTipGump& tip = OpenTopLevel<ToolTipGump>(at, text);
        areas.push_back(tip.screenRect());
        EXPECT_GE(tip.size.width, tip.size.height) << areas.size();
        at.y += tip.size.height + 20;
    }
    CGumpManager::DrawAllGumps({0, 0, gScreenWidth, gScreenHeight});
    SaveScreenToGallery("tool_tips");

    const PixelView screen = ScreenPixels();
    for (const Rect& area : areas) {
        EXPECT_GT(CountOf(static_cast<Pixel>(gToolTipTextColor), screen, area), 10) << area.top;
        // Nothing of the window behind shows through the frame.
        EXPECT_EQ(CountOf(kSlate, screen, area), 0) << area.top;
    }
}

// A word at least twice as wide as a line is high sets the width; a shorter one is given room in steps of 16, and a
// long text of short words makes a block about twice as wide as high.
TEST_F(HelpGallery, ATipIsAsWideAsItsWidestWordAndAboutTwiceAsWideAsHigh)
{
    constexpr int kFrame = 10; // the border and the outline on both sides
    constexpr int kLine = 18;
    const UnicodeFontScope font(gToolTipFont);
    constexpr std::u16string_view kLongWord = u"Understanding";
    ASSERT_GE(UnicodeStringWidth(kLongWord), 2 * kLine);
    EXPECT_EQ(OpenTopLevel<ToolTipGump>(Point{}, kLongWord).size,
              (Size{UnicodeStringWidth(kLongWord) + kFrame, kLine + kFrame}));

    constexpr std::u16string_view kShortWord = u"Go";
    ASSERT_LT(UnicodeStringWidth(kShortWord), 2 * kLine);
    EXPECT_EQ(OpenTopLevel<ToolTipGump>(Point{}, kShortWord).size,
              (Size{UnicodeStringWidth(kShortWord) + kFrame, kLine + kFrame}));

    std::u16string words;
    for (int word = 0; word < 60; ++word)
        words += u"go on ";
    const Size tip = OpenTopLevel<ToolTipGump>(Point{}, words).size;
    const Size block{tip.width - kFrame, tip.height - kFrame};
    EXPECT_GE(block.width + UnicodeStringWidth(u"go on "), 2 * block.height);
    EXPECT_LE(block.width, 3 * block.height);
}

} // namespace
