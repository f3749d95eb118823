#include "chat/browser_history.h"
#include "chat/html_box.h"
#include "chat/test_font.h"

#include "net/handlers/chat.h"
#include "shared/base/gumps_manager.h"
#include "support/headless/devices.h"
#include "ui/gump_fixture.h"

namespace {

using headless::gDevices;

// The large frame's pieces are 4 pixels on every side; the scroll bar's arrow is 10 wide.
class HTMLBoxes : public GumpFixture {
protected:
    void SetUp() override
    {
        for (int piece = 0; piece < 9; ++piece)
            PutArt(3500 + piece, {4, 4}, 0x2222);
        PutArt(252, {10, 10}, 0x3333);
        Start();
        InstallTestFonts();
    }

    // A box without a parent, 20 pixels from the screen's corner, whose press number is 7. The
    // text is set after the rectangle.
    HTMLBox& MakeBox(int flags, std::u16string_view text, Size extent = {100, 60})
    {
        HTMLBox& box = OpenTopLevel<HTMLBox>(nullptr, 7, flags, false, false);
        box.SetRect(Rect::At({20, 20}, extent));
        box.SetText(text);
        return box;
    }

    static void Type(HTMLBox& box, std::u16string_view keys)
    {
        for (const char16_t key : keys)
            box.HandleKeyPress(key);
    }

    // The modifier is shared device state, so it is cleared at once; otherwise the next plain key
    // would count as shifted.
    static void WithShift(HTMLBox& box, int key)
    {
        gDevices.modifiers.shift = true;
        box.HandleKeyPress(key);
        gDevices.modifiers.shift = false;
    }
};

TEST_F(HTMLBoxes, TheFrameAndScrollBarLeaveTheContentBetweenThem)
{
    HTMLBox& box = MakeBox(0, u"x");
    // The right edge is 100 less the frame's 4 and the bar's 10, which is 86; the bottom is 60
    // less 4.
    EXPECT_EQ(box.contentRect(), (Rect{4, 4, 86, 56}));
    EXPECT_EQ(box.frame().at({95, 30}), 0); // the scroll bar's column is left to the bar
    // Column 88 lies in the right frame piece, from 86 to 90; the bar has the columns from 90 on.
    EXPECT_EQ(box.frame().at({88, 30}), 0x2222);
    HTMLBox& bare = MakeBox(HTMLBoxFlag::NoFrame | HTMLBoxFlag::NoScrollBar, u"x");
    EXPECT_EQ(bare.contentRect(), (Rect{0, 0, 100, 60}));
}

TEST_F(HTMLBoxes, TextIsSelectedCutAndPastedInAnEditableView)
{
    HTMLBox& box = MakeBox(0, u"prompt");
    // The first click empties the prompt and takes the focus.
    box.HandleLButtonDown({10, 10});
    EXPECT_EQ(box.text(), u"");
    EXPECT_EQ(gFocusGump.get(), &box);
    EXPECT_EQ(box.caret(), 0);

    Type(box, u"abcd ef");
    EXPECT_EQ(box.text(), u"abcd ef");
    EXPECT_EQ(box.caret(), 7);
    box.HandleKeyPress(GumpKey::Backspace);
    EXPECT_EQ(box.text(), u"abcd e");

    // Characters 1 and 2 by the mouse: b starts at 4 + 4, d at 4 + 12.
    box.HandleLButtonDown({9, 6});
    // The drag ends inside d, which is character 3, and the selection's end is exclusive:
    // characters 1 and 2 are selected.
    box.HandleMouseDrag({17, 6});
    EXPECT_EQ(box.caret(), 1);
    EXPECT_EQ(box.selectionEnd(), 3);
    // Shift with Delete cuts to the box's own clipboard, and Shift with Insert pastes from it.
    WithShift(box, GumpKey::Delete);
    EXPECT_EQ(box.text(), u"ad e");
    EXPECT_EQ(gHTMLClipboard, u"bc");

    box.HandleKeyPress(GumpKey::End);
    WithShift(box, GumpKey::Insert);
    EXPECT_EQ(box.text(), u"ad ebc");
    // The caret was at 4, the end of "ad e", and moves behind the two pasted characters.
    EXPECT_EQ(box.caret(), 6);

    // Shift moves the selection's end; typing replaces what is selected.
    box.HandleKeyPress(GumpKey::Home);
    WithShift(box, GumpKey::Right);
    WithShift(box, GumpKey::Right);
    Type(box, u"Z");
    EXPECT_EQ(box.text(), u"Z ebc");
    box.HandleKeyPress(GumpKey::Enter);
    // Tab is written as five blanks.
    box.HandleKeyPress(GumpKey::Tab);
    EXPECT_EQ(box.text(), u"Z\n     ebc");

    // Escape gives up both caret and focus, and without a caret the following key changes nothing.
    box.HandleKeyPress(GumpKey::Escape);
    EXPECT_EQ(box.caret(), -1);
    EXPECT_FALSE(gFocusGump);
    Type(box, u"q");
    EXPECT_EQ(box.text(), u"Z\n     ebc");
}

TEST_F(HTMLBoxes, AShortFieldTakesOneCharacterPastAHundredAndAReadOnlyViewNone)
{
    HTMLBox& field = MakeBox(HTMLBoxFlag::ShortField, std::u16string(100, u'a'));
    // Makes the letters count as real text; a click would empty a placeholder.
    field.placeholder = false;
    field.HandleLButtonDown({200, 200}); // outside the content: no caret
    // Places the caret by hand behind the last letter, since the click above gave none.
    field.SetCaret(100, 100);
    // At 100 characters the b is still taken, which makes 101; the c and the Enter after it are
    // refused.
    Type(field, u"bc");
    EXPECT_EQ(field.text().size(), 101u);
    field.HandleKeyPress(GumpKey::Enter);
    EXPECT_EQ(field.text().size(), 101u);

    struct Parent : CGump {
        void HandleButtonPress(int id) override { pressed = id; }
        int pressed = 0;
    };
    Parent& window = OpenTopLevel<Parent>();
    // The recipient field: read-only, without tags or links, and reporting its presses.
    HTMLBox& cell = window.AddChild<HTMLBox>(&window, 42, 0x0337, false, false);
    cell.SetRect({0, 0, 80, 18});
    cell.SetText(u"<A HREF=\"http://x.example.invalid/\">cell</A>");
    // Press and release on the text would follow a link if tags were read. Here the parent is told
    // number 42 and nothing is launched.
    cell.HandleLButtonDown({2, 2});
    cell.HandleLButtonUp({2, 2});
    Type(cell, u"zz");
    EXPECT_EQ(window.pressed, 42);
    EXPECT_EQ(cell.text(), u"<A HREF=\"http://x.example.invalid/\">cell</A>");
    EXPECT_TRUE(gDevices.launches.empty());
}

TEST_F(HTMLBoxes, APageScrollsFollowsItsAnchorsAndSendsOutsideLinksToTheLauncher)
{
    // The history is global, and the counts below start from zero.
    gBrowserHistory.Clear();
    std::u16string page = u"<A HREF=\"#last\">down</A> <A HREF=\"https://www.example.invalid/a b\">out</A>";
    for (int line = 0; line < 10; ++line)
        page += u"<BR>line";
    page += u"<BR><A NAME=\"last\">end</A>";
    HTMLBox& box = MakeBox(HTMLBoxFlag::ReadOnly, page);
    // 12 lines of 18 in a content 52 high.
    EXPECT_EQ(box.contentHeight(), 12 * 18 - 52);

    box.HandleScrollStep(true, box);
    EXPECT_EQ(box.scrollPosition(), 18);
    // Half of the bar's travel is half of the scroll range: 216 - 52 is 164, so the position is
    // 82.
    box.HandleScrollBarMoved(50, 100, box);
    EXPECT_EQ(box.scrollPosition(), (12 * 18 - 52) / 2);
    box.HandleScrollBarMoved(0, 100, box);
    box.HandleScrollStep(false, box);
    EXPECT_EQ(box.scrollPosition(), 0);

    // "down" lies at 4 to 20 of the content's first line; the anchor is on line 12, beyond the scroll range.
    box.HandleLButtonUp({6, 6});
    // The anchor's line starts at 11 * 18 = 198, past the range's end at 164, so the position
    // stops there. A jump within the page adds nothing to the history.
    EXPECT_EQ(box.scrollPosition(), box.contentHeight());
    EXPECT_EQ(gBrowserHistory.count, 0);

    // With more below it, the anchor's line comes to the top of the content: 11 lines down.
    page += u"<BR>more<BR>more<BR>more";
    // Three more lines raise the range to 15 * 18 - 52 = 218, so 198 can now be reached.
    box.SetText(page);
    box.HandleLButtonUp({6, 6});
    EXPECT_EQ(box.scrollPosition(), 11 * 18);
    EXPECT_EQ(box.caret(), -1);

    box.HandleScrollBarMoved(0, 100, box);
    // The frame, "down" and the blank come to 28, so x 30 is inside "out". Its address goes to the
    // launcher as one argument, blank included, and enters the history.
    box.HandleLButtonUp({4 + 16 + 8 + 2, 6});
    ASSERT_EQ(gDevices.launches.size(), 1u);
    EXPECT_EQ(gDevices.launches[0].arguments,
              (std::vector<std::string>{"xdg-open", "https://www.example.invalid/a b"}));
    EXPECT_EQ(gBrowserHistory.count, 1);
}

TEST_F(HTMLBoxes, TheHelpQueueBoxMovesResizesAndOffersTheCommandMenu)
{
    HTMLBox& box = OpenTopLevel<HTMLBox>(nullptr, 0, 0x2002, false, false);
    gHelpQueueBox = &box;
    box.movable = box.shiftResizable = box.gmMenu = true;
    box.SetRect(Rect::At(gHelpQueueBoxPlace, gHelpQueueBoxSize));
    box.SetText(u"Customer: Ann");

    box.HandleLButtonDown({5, 5});
    box.HandleMouseDrag({15, 25});
    box.HandleLButtonUp({15, 25});
    // The drag went 10 right and 20 down from 10, 10. The place is kept outside the box, so that a
    // later box can open there.
    EXPECT_EQ(gHelpQueueBoxPlace, (Point{20, 30}));

    gDevices.modifiers.shift = true;
    box.HandleLButtonDown({50, 50});
    box.HandleMouseDrag({40, 60});
    // With Shift held the same drag resizes: 10 left and 10 down turns 300 by 170 into 290 by 180.
    EXPECT_EQ(box.size, (Size{290, 180}));
    box.HandleMouseDrag({-300, 60}); // narrower than 30: nothing
    EXPECT_EQ(box.size, (Size{290, 180}));
    box.HandleLButtonUp({40, 60});
    gDevices.modifiers.shift = false;
    EXPECT_EQ(gHelpQueueBoxSize, (Size{290, 180}));

    // With the customer offline, the two last entries of the third menu are greyed.
    gHelpQueueEntry.online = HelpQueueEntry::kOffline;
    box.HandleRButtonDown({5, 5});
    ASSERT_EQ(gDevices.menus.size(), 1u);
    const std::vector<platform::MenuItem>& menu = gDevices.menus[0];
    ASSERT_EQ(menu.size(), 5u);
    EXPECT_EQ(menu[0].label, "&Player");
    EXPECT_EQ(menu[0].items.size(), 20u);
    EXPECT_EQ(menu[0].items[18].id, 10);
    EXPECT_EQ(menu[2].items.size(), 16u);
    EXPECT_EQ(menu[2].items[14].label, "&Counselor");
    EXPECT_TRUE(menu[2].items[14].greyed);
    EXPECT_TRUE(menu[2].items[15].greyed);
    EXPECT_EQ(menu[4].id, 1);
    EXPECT_TRUE(gHelpQueueBox);

    // "&Close" deletes the box, and the next entry finds no box to write into.
    gDevices.menuChoice = 1;
    // The box is deleted during this call, so only gHelpQueueBox may be looked at afterwards.
    box.HandleRButtonDown({5, 5});
    EXPECT_FALSE(gHelpQueueBox);
}

// A single & marks the next character as the key, given in lower case; && stands for the character
// itself and marks nothing. A label without a mark has key 0.
TEST(MenuLabels, MarksAndKeys)
{
    EXPECT_EQ(platform::MenuLabelText("S&MITE!"), "SMITE!");
    EXPECT_EQ(platform::MenuLabelKey("S&MITE!"), 'm');
    EXPECT_EQ(platform::MenuLabelText("Salt && &Pepper"), "Salt & Pepper");
    EXPECT_EQ(platform::MenuLabelKey("Salt && &Pepper"), 'p');
    EXPECT_EQ(platform::MenuLabelKey("Goto Scene"), 0);
}

} // namespace
