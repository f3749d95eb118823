// The HTML windows as the sample data draws them, for a person to look at.
#include "chat/browser_gump.h"
#include "chat/html_box.h"

#include "support/gallery.h"
#include "ui/gump_fixture.h"

namespace {

// The order of the A tags matters to the test: the first points to #rules and the last is the
// anchor named rules, so links().front() and links().back() pick exactly those two. A tag put
// before the first or after the last would break the scroll check.
constexpr std::u16string_view kPage =
    u"<HEAD><TITLE>Town Crier</TITLE></HEAD><BODY TEXT=\"#202020\" LINK=\"#1030A0\" LEFTMARGIN=4 TOPMARGIN=2>"
    u"<CENTER><H1>News of the Town</H1></CENTER>"
    u"<P>The <B>market</B> opens at dawn, and the <I>smith</I> has new <U>blades</U>. "
    u"<BASEFONT COLOR=\"#A02020\">Beware the wolves</BASEFONT> beyond the eastern gate.</P>"
    u"<BQ>Lost: a small brown dog. Ask at the inn.</BQ>"
    u"<DIV ALIGN=RIGHT><SMALL>Posted by the mayor</SMALL></DIV>"
    u"<A HREF=\"#rules\">Town rules</A> - <A HREF=\"https://www.example.invalid/\">Our web page</A> - "
    u"<A INT HREF=\"market.htm\">Market prices</A><BR><BR>"
    u"Line of the long page<BR>Another line<BR>And one more<BR>"
    u"<A NAME=\"rules\"><H3>Town rules</H3></A><BR>No fighting in the square.<BR>No horses in the inn.<BR>"
    u"Lamps are lit at dusk.<BR>The gate shuts at midnight.<BR>Fires only in the hearths.</BODY>";

class HTMLGallery : public GumpFixture {
protected:
    void SetUp() override { StartOnSampleData(); }
};

TEST_F(HTMLGallery, TheBrowserShowsAPage)
{
    OpenBrowserGump();
    ASSERT_TRUE(gBrowserGump);
    // A view that held the whole page would have nowhere to scroll, while the last check below
    // needs a position above 0, so the window must stay short for this page.
    gBrowserGump->SetSize(480, 360);
    gBrowserGump->ShowPage(kPage);
    DrawFrame();
    SaveScreenToGallery("html_browser");

    // The anchor scrolls the view to the rules, whose heading then stands at the top of the view.
    HTMLBox& view = *gBrowserGump->pBodyView;
    EXPECT_EQ(view.scrollPosition(), 0);
    const HTMLLink& toRules = view.document()->links().front();
    // The next line takes the first rectangle, and front() of an empty list is undefined, so the
    // test has to stop here rather than go on.
    ASSERT_FALSE(toRules.rects.empty());
    const Rect& place = toRules.rects.front();
    // One pixel inside the top left corner of the link, so that the release lands on it and not on
    // its edge.
    view.HandleLButtonUp({place.left + 1, place.top + 1});
    // The view goes to the anchor's firstY unless contentHeight() is less, so the check holds
    // whichever of the two is the limit.
    EXPECT_EQ(view.scrollPosition(), std::min(view.document()->links().back().firstY, view.contentHeight()));
    EXPECT_GT(view.scrollPosition(), 0);
    DrawFrame();
    SaveScreenToGallery("html_browser_rules");
}

TEST_F(HTMLGallery, AMessageWithItsHeaderLines)
{
    struct Message : HTMLGump {
        Message() : HTMLGump({20, 20}, {420, 320})
        {
            SetTitle(u"A greeting card");
            showTo = showFrom = showDate = showSubject = true;
            to = u"Ann of the Inn";
            from = u"Bob the Smith";
            date = u"6/1/03";
            subject = u"Happy midsummer";
            pBodyView = &AddChild<HTMLBox>(this, 0, 0x0042, false, false);
            pBodyView->SetText(u"<B>Dear Ann,</B><BR>I hope the <I>summer</I> treats you well."
                               u"<BQ>The forge is hot, the ale is cold.</BQ>Bob");
            AddStandardButton(StandardButton::Close, ButtonPlace::Own);
            AddStandardButton(StandardButton::Minimise, ButtonPlace::Own);
            AddStandardButton(StandardButton::Resize, ButtonPlace::Own);
            AddStandardButton(3, ButtonPlace::Left);
            AddStandardButton(4, ButtonPlace::Right);
            AddStandardButton(12, ButtonPlace::LeftMiddle);
            AddStandardButton(13, ButtonPlace::RightMiddle);
            // Comes last, so that the layout finds the header lines, the body view and the buttons
            // already set.
            SetSize(420, 320);
        }
    };
    OpenTopLevel<Message>();
    DrawFrame();
    SaveScreenToGallery("html_message");
}

} // namespace
