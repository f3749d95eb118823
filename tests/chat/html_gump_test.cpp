/*
 * Checks the layout, dialogs, page history and icon state of the HTML windows against exact pixel
 * positions, which follow from flat pictures of known sizes. The fixture puts that art in place,
 * starts the program and installs the test fonts. Tests then open a bare window that records the
 * answers of its dialogs, or the browser with its global history. Buttons, boxes and flags are set
 * first and SetSize is called after them, since the positions are read from the layout it leaves.
 */
#include "chat/browser_gump.h"
#include "chat/browser_history.h"
#include "chat/html_box.h"
#include "chat/test_font.h"

#include "support/gallery.h"
#include "ui/button_gump.h"
#include "ui/gump_fixture.h"
#include "ui/icon_grid.h"

namespace {

// Corners of 20 by 20, buttons of 50 by 20, thin borders 2 high: header boxes are 22 high.
class HTMLWindows : public GumpFixture {
protected:
    void SetUp() override
    {
        for (int piece = 0; piece < 9; ++piece)
            PutArt(2600 + piece, {20, 20}, 0x2222);
        for (int art = 4002; art <= 4031; ++art)
            PutArt(art, {50, 20}, 0x4444);
        for (const GumpArt art : {2703, 2708, 2710})
            PutArt(art, {16, 16}, 0x5555);
        PutArt(2700, {8, 2}, 0x6666);
        // This picture alone is filled with 0x7777, the pixel the test of the minimised window
        // looks for, and its 30 by 30 size decides which points that test may hit.
        PutArt(4001, {30, 30}, 0x7777);
        Start();
        InstallTestFonts();
    }
};

struct Window : HTMLGump {
    Window() : HTMLGump({0, 0}, {400, 300}) {}
    bool HandleDialogResult(int action, std::u16string_view value, int) override
    {
        // The text comes as a view, so it is copied to outlive the dialog that sent it.
        results.push_back({action, std::u16string(value)});
        return keepsDialog;
    }
    std::vector<std::pair<int, std::u16string>> results;
    bool keepsDialog = true;
};

TEST_F(HTMLWindows, ButtonsGoToTheirPlacesAndTheSizeKeepsToTheMinimum)
{
    Window& window = OpenTopLevel<Window>();
    window.AddStandardButton(3, ButtonPlace::LeftMiddle);
    window.AddStandardButton(4, ButtonPlace::RightMiddle);
    window.AddStandardButton(9, ButtonPlace::FirstOfFour + 1);
    window.AddStandardButton(StandardButton::Close, ButtonPlace::Own);
    window.AddStandardButton(StandardButton::Minimise, ButtonPlace::Own);
    window.AddStandardButton(StandardButton::Resize, ButtonPlace::Own);
    window.AddStandardButton(3, ButtonPlace::Left); // a second of a kind changes nothing
    // This adds no child either: the six counted below are 3, 4, 9 and the three with places of
    // their own.
    window.AddStandardButton(15, ButtonPlace::Left);
    // Asking for 0 by 0 leaves the window at its 400 by 300, while the 100 by 50 at the end is
    // raised to the minimum.
    window.SetSize(0, 0);
    EXPECT_EQ(window.size, (Size{400, 300}));
    // 20 + 50 + (400 - 40 - 200 - 10) / 3 + 5 and 400 - 100 - 50 - 20 - 5.
    EXPECT_EQ(window.button(3)->position, (Point{125, 280}));
    EXPECT_EQ(window.button(4)->position, (Point{225, 280}));
    // 20 + 2 * 50 + 2 * (400 - 40 - 300 - 10) / 5 + 5.
    EXPECT_EQ(window.button(9)->position.x, 145);
    // The 16 pixel buttons are measured from the right: 400 - 20 - 16 = 364 for Close, 16 less for
    // Minimise, and Resize fills the corner at 400 - 16 and 300 - 16.
    EXPECT_EQ(window.button(StandardButton::Close)->position, (Point{364, 12}));
    EXPECT_EQ(window.button(StandardButton::Minimise)->position, (Point{348, 12}));
    EXPECT_EQ(window.button(StandardButton::Resize)->position, (Point{384, 284}));
    int count = 0;
    for ([[maybe_unused]] CGump* pChild : window.children())
        ++count;
    EXPECT_EQ(count, 6);

    window.SetSize(100, 50);
    EXPECT_EQ(window.size, (Size{320, 160}));
}

TEST_F(HTMLWindows, HeaderBoxesAndTheBodyViewShareTheWindow)
{
    Window& window = OpenTopLevel<Window>();
    // The date has no box here, yet its line keeps its room: lines are 23 apart, so To stands at
    // 25, the date at 48 and Subject at 71. The sender's line is not shown and takes none.
    window.showTo = window.showSubject = window.showDate = true;
    window.pToBox = &window.AddChild<HTMLBox>(&window, 0, 0x0337, false, false);
    window.pSubjectBox = &window.AddChild<HTMLBox>(&window, 0, 0x0135, false, false);
    window.pBodyView = &window.AddChild<HTMLBox>(&window, 0, 0, false, false);
    window.SetSize(400, 300);
    EXPECT_EQ(window.pToBox->screenRect(), (Rect{120, 25, 390, 47}));
    EXPECT_EQ(window.pSubjectBox->screenRect(), (Rect{120, 71, 390, 93}));
    // The body starts 5 below the last header box, at 93 + 5, and ends 25 above the window's
    // bottom, at 300 - 25.
    EXPECT_EQ(window.pBodyView->screenRect(), (Rect{10, 98, 390, 275}));

    // Too narrow for header boxes: they stay where they were.
    window.minimum = {100, 100};
    window.SetSize(125, 300);
    EXPECT_EQ(window.pToBox->screenRect(), (Rect{120, 25, 390, 47}));
}

TEST_F(HTMLWindows, DialogsAnswerTheirWindow)
{
    Window& window = OpenTopLevel<Window>();
    auto* pQuestion = new HTMLYesNoGump(&window, {10, 10, 110, 60}, 7, u"Delete it?");
    EXPECT_EQ(pQuestion->size, (Size{150, 100}));
    // The press deletes the question, so only the weak pointer may be looked at afterwards.
    const Weak<CGump> question = pQuestion;
    pQuestion->HandleButtonPress(3);
    EXPECT_FALSE(question);
    ASSERT_EQ(window.results.size(), 1u);
    EXPECT_EQ(window.results[0].first, 7);

    auto* pEdit = new EditDescriptionGump(&window, {0, 0, 260, 190}, 9, u"Note:", u"old");
    EXPECT_EQ(pEdit->title, u"Edit Description");
    // Puts the caret behind the three letters of the old text, so the typed x makes oldx.
    pEdit->pBodyView->SetCaret(3, 3);
    pEdit->pBodyView->HandleKeyPress(u'x');
    pEdit->HandleButtonPress(3);
    ASSERT_EQ(window.results.size(), 2u);
    EXPECT_EQ(window.results[1], (std::pair<int, std::u16string>{9, u"oldx"}));

    // A window that closes itself over the answer takes the dialog with it.
    window.keepsDialog = false;
    const Weak<CGump> notice = new HTMLNoticeGump(&window, {0, 0, 200, 120}, 3, u"Sent.");
    delete &window;
    EXPECT_FALSE(notice);
}

TEST_F(HTMLWindows, TheBrowserGoesBackAndForthBetweenItsTwoNewestPages)
{
    // The history is global and outlives the window, so it is emptied before the browser opens and
    // enters its start page; the counts below rely on that.
    gBrowserHistory.Clear();
    OpenBrowserGump();
    ASSERT_TRUE(gBrowserGump);
    BrowserGump& browser = *gBrowserGump;
    EXPECT_EQ(browser.size, (Size{640, 480}));
    EXPECT_EQ(browser.title, u"LOADING");
    EXPECT_EQ(gBrowserHistory.Entry(0), u"http://www.example.invalid/default.htm");

    browser.ShowPage(u"<TITLE>Town news</TITLE><BODY><A INT HREF=\"news2\">more</A>");
    EXPECT_EQ(browser.title, u"Town news");
    // The link lies at the view's content corner: 10 + 4 across, 20 + 4 + 4 down.
    const Point link = browser.pBodyView->contentRect().corner() + Point{1, 1};
    browser.pBodyView->HandleLButtonUp(link);
    EXPECT_EQ(gBrowserHistory.count, 2);
    EXPECT_EQ(gBrowserHistory.position, 0);

    browser.UpdateButtonStates();
    EXPECT_FALSE(browser.button(StandardButton::Back)->disabled);
    // Position 0 is the newest page. Back goes to 1, and with two pages a second Back comes round
    // to 0 again.
    browser.HandleButtonPress(StandardButton::Back);
    EXPECT_EQ(gBrowserHistory.position, 1);
    browser.HandleButtonPress(StandardButton::Back);
    EXPECT_EQ(gBrowserHistory.position, 0);

    delete &browser;
    EXPECT_FALSE(gBrowserGump);
    gBrowserHistory.Clear();
    OpenBrowserGump();
    gBrowserGump->HandleButtonPress(StandardButton::Back); // only the start page: back to it, and no further
    gBrowserGump->UpdateButtonStates();
    EXPECT_TRUE(gBrowserGump->button(StandardButton::Back)->disabled);
}

TEST_F(HTMLWindows, AMinimisedWindowIsItsIconAndADoubleClickRestoresIt)
{
    Window& window = OpenTopLevel<Window>();
    window.AddStandardButton(StandardButton::Resize, ButtonPlace::Own);
    window.SetSize(400, 300);
    MinimizeGump(window);
    EXPECT_TRUE(window.HitTest({5, 5}));
    // This point is still inside the 400 by 300 of the open window but outside the 30 by 30 icon.
    EXPECT_FALSE(window.HitTest({35, 35}));
    DrawFrame();
    EXPECT_EQ(ScreenPixels().at(window.screenPosition() + Point{5, 5}), 0x7777);

    // Taken after minimising, which may move the window, and only once, so that both clicks fall
    // on the same spot and count as a double click.
    const Point at = window.screenPosition() + Point{5, 5};
    Click(at);
    Click(at);
    EXPECT_FALSE(window.minimised);
}

} // namespace
