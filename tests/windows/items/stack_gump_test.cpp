/*
 * Tests the window that asks how many of a stack to pick up. The amount can be typed or set with
 * the slider, and either way the text, the number and the slider have to agree. Enter sends the
 * pick-up and closes the window, while amount 0 or closing it sends nothing.
 */
#include "windows/items/item_windows_fixture.h"

#include "shared/base/gumps_manager.h"
#include "ui/thumb_gump.h"
#include "windows/items/stack_gump.h"

namespace {

class StackWindow : public ItemWindows {
protected:
    CStackGump& Open(int amount = 50)
    {
        CDynamicObj* pCoins = Drop(Item(7), kCoins, {101, 100, 0}, amount);
        return OpenTopLevel<CStackGump>(Point{100, 100}, *pCoins);
    }

    static void Type(CStackGump& window, std::string_view keys)
    {
        for (const char key : keys)
            window.HandleKeyPress(key == '<' ? int{GumpKey::Backspace} : int{key});
    }
};

} // namespace

TEST_F(StackWindow, TypingReplacesTheAmountAndCannotPassTheStack)
{
    struct Case {
        const char* pKeys; // '<' for backspace
        const char* pText;
        int amount;
    };
    // The first key replaces the 50 that the window opens with, and later keys add to it. In "51"
    // the 1 is refused, so 5 stays. A leading 0 leaves the text empty, so "07" gives 7.
    const Case kCases[] = {
        {"7", "7", 7},  {"50", "50", 50}, {"51", "5", 5}, // a 1 more would pass 50
        {"07", "7", 7}, {"0", "", 0},     {"4<", "", 0},  {"3<<2", "2", 2}, {"x7", "7", 7}, {"", "50", 50},
    };
    for (const Case& c : kCases) {
        CStackGump& window = Open();
        Type(window, c.pKeys);
        EXPECT_EQ(window.amountText, c.pText) << c.pKeys;
        EXPECT_EQ(window.amount, c.amount) << c.pKeys;
        // The next row needs a new window that still shows the full 50.
        delete &window;
    }
}

TEST_F(StackWindow, TheSliderGivesItsShareOfTheStack)
{
    CStackGump& window = Open();
    ASSERT_NE(window.slider, nullptr);
    const int range = window.slider->range();
    EXPECT_EQ(window.slider->offset(), range) << "it opens at the whole stack";
    window.HandleScroll(range, range, *window.slider);
    EXPECT_EQ(window.amount, 50);
    // The arguments are the slider's offset and its range: 37 * 50 = 1850, and 1850 / 108 gives
    // 17.
    window.HandleScroll(37, 108, *window.slider);
    EXPECT_EQ(window.amount, 17) << "37 * 50 / 108, rounded down";
    EXPECT_EQ(window.amountText, "17");
    Type(window, "4");
    // Typing moves the slider in turn, to the offset for 4 out of 50.
    EXPECT_EQ(window.slider->offset(), 4 * (range + 1) / 50);
}

TEST_F(StackWindow, EnterPicksUpTheAmountAndNothingWhenItIsNoneOrTheWindowIsClosed)
{
    CStackGump& window = Open();
    Type(window, "7");
    // Watches the window without keeping it alive, as the reference cannot be used once Enter has
    // closed it.
    const Weak<CGump> open = &window;
    window.HandleKeyPress(GumpKey::Enter);
    EXPECT_FALSE(open);
    EXPECT_EQ(Sent(), HexPackets({"07 40000007 0007"}));
    EXPECT_EQ(gDragItemAmount, 7);
    // The pick-up has started a drag, which is ended before the next case.
    delete gDragGump.get();

    CStackGump& none = Open();
    Type(none, "0<");
    // One more Backspace on an empty text must leave the amount at 0.
    none.HandleKeyPress(GumpKey::Backspace);
    none.Accept();
    EXPECT_TRUE(Sent().empty()) << "amount 0";

    CStackGump& closed = Open();
    closed.HandleRButtonUp({5, 5});
    EXPECT_FALSE(FindTopLevelGump(&CGump::IsStackGump));
    EXPECT_TRUE(Sent().empty());
}
