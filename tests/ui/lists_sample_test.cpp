// The lists and the question in the sample art and fonts, with pictures of them for a person to look at.

#include "app/files/file_manager.h"
#include "render/back_buffer.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/mouse.h"
#include "support/data_files.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "text/font_manager.h"
#include "text/language_manager.h"
#include "ui/choice_list_gump.h"
#include "ui/gump_fixture.h"
#include "ui/list_box_control_gump.h"
#include "ui/yes_no_gump.h"

#include <gtest/gtest.h>

namespace {

constexpr GumpArt kTextFieldFrame = 3000;
constexpr GumpArt kListStrip = 2485;

class SampleLists : public testing::Test {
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
        // A dark window over the whole 640 by 480 screen is the backdrop, and the parent of the
        // screens and fields that the tests add.
        pBehind = &OpenTopLevel<PlainWindow>(Rect{0, 0, 640, 480}, PackPixel(12, 14, 18));
    }
    void TearDown() override
    {
        // The managers go down in the reverse order of their startup.
        CGumpManager::shutdown();
        MouseManager::shutdown();
        FontManager::shutdown();
    }

    // Gives the headless device's pointer and the move event the same position before Update()
    // runs, so that both sources agree about where the mouse is.
    static void Point(::Point at)
    {
        headless::gDevices.pointer = {at.x, at.y};
        MouseManager::OnMouseMove(at);
        MouseManager::Update();
    }

    // Draws the gumps first, because the gallery picture is taken from the screen as it stands.
    static void Show(const std::string& name)
    {
        CGumpManager::DrawAllGumps({0, 0, gScreenWidth, gScreenHeight});
        SaveScreenToGallery(name);
    }

    Sandbox sandbox;
    CGump* pBehind = nullptr;
};

constexpr const char* kShards[] = {"Isle of Zorlan", "Harbour Town", "The Long Road West of the Old Mill",
                                   "Fenmoor",        "Greystone",    "Lakeside",
                                   "Northwatch",     "Oldbridge",    "Redcliff",
                                   "Saltmarsh",      "Thornwood",    "Westhaven"};

TEST_F(SampleLists, AChoiceList)
{
    // The screen that owns the list is light where the list lies.
    auto& screen = pBehind->AddChild<PlainWindow>(Rect{90, 50, 380, 310}, PackPixel(29, 27, 22));
    auto& field = screen.AddChild<PlainWindow>(Rect{10, 10, 170, 30}, PackPixel(26, 24, 18));
    auto& list = *new CScrollChoiceGump(screen, kTextFieldFrame, {10, 30, 270, 250}, &field, false);
    // The entry at index 5, "Lakeside", gets 38 as its last argument and the others 0, so the
    // picture shows both kinds side by side.
    for (int shard = 0; shard < static_cast<int>(std::size(kShards)); ++shard)
        list.AddChoice(shard, kShards[shard], shard == 5 ? 38 : 0);
    list.Redraw();
    // The screen's top at 50 and the list's at 30 make 80; the rows start 10 below that, and 20
    // more puts the pointer among the first entries.
    Point({140, 80 + 10 + 20});
    Show("choice_list");
}

TEST_F(SampleLists, AListBox)
{
    auto& field = pBehind->AddChild<PlainWindow>(Rect{100, 60, 260, 80}, PackPixel(28, 26, 20));
    // Twelve names against a limit of 6 rows, so half of them have to be scrolled to.
    auto& list = *new CListBoxControlGump({100, 80}, kListStrip, {.font = 1, .hue = kInkHue}, 6);
    for (const char* pShard : kShards)
        list.AddItem(0, pShard);
    list.Open(field);
    // The 8 skips the strip's top piece, so this is 4 pixels into the third row. The next move, to
    // y 420, is far below the list, where it scrolls, and the last one returns to the third row.
    Point({150, 80 + 8 + 2 * CListBoxControlGump::kRowHeight + 4});
    Point({150, 420});
    Point({150, 80 + 8 + 2 * CListBoxControlGump::kRowHeight + 4});

    auto& framed = *new CFramedListBoxControlGump({400, 80}, kTextFieldFrame, {160, 60}, {.font = 1, .hue = kInkHue});
    for (const char* pShard : kShards)
        framed.AddItem(0, pShard);
    // This list is not opened over a field, so it is made visible and given its place among the
    // windows by hand.
    framed.visible = true;
    framed.AddToParent(nullptr);
    Show("list_box");
}

TEST_F(SampleLists, ALongItemWidensTheListAboutItsCentre)
{
    // Never opened and never given a parent, so the test deletes it itself at the end.
    auto& list = *new CListBoxControlGump({100, 80}, kListStrip, {.font = 1, .hue = kInkHue});
    list.AddItem(1, "Isle");
    EXPECT_EQ(list.size.width, 160);
    const std::string_view longText = kShards[2];
    const int textWidth = FontManager::CalcInfo(1, longText).width;
    // With a text that fits into the 160 pixels less 12 the list would not have to widen, and the
    // checks below would show nothing.
    ASSERT_GT(textWidth, 160 - 12);
    list.AddItem(2, longText);
    EXPECT_EQ(list.size.width, textWidth + 12);
    // Half of the growth goes to the left: a text 200 wide makes the list 212 wide, 52 more than
    // before, and moves it from 100 to 74.
    EXPECT_EQ(list.position.x, 100 - (textWidth + 12 - 160) / 2);
    delete &list;
}

TEST_F(SampleLists, AChoiceListRowIsAsHighAsItsFontsLine)
{
    auto& list = *new CScrollChoiceGump(*pBehind, kTextFieldFrame, {100, 80, 360, 300}, nullptr, false);
    for (int shard = 0; shard < 6; ++shard)
        list.AddChoice(shard, kShards[shard]);
    // The row height is measured, not written down, so the test holds for whatever font the sample
    // data has.
    const int line = FontManager::CalcInfo(5, "Aq").height;
    ASSERT_GT(line, 0);
    for (const int row : {0, 3, 5}) {
        Point({140, 80 + 10 + row * line + line / 2});
        EXPECT_EQ(list.highlighted(), row);
    }
    // One row past the sixth and last entry nothing is highlighted.
    Point({140, 80 + 10 + 6 * line + line / 2});
    EXPECT_EQ(list.highlighted(), -1);
}

TEST_F(SampleLists, TheYesNoBox)
{
    OpenTopLevel<CYesNoGump>("Leave the game now?", DeleteGumpCallback, DeleteGumpCallback, 0);
    Show("yes_no_box");
}

} // namespace
