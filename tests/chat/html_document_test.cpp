/*
 * Checks the small HTML reader in two stages, then the mail text helpers. Parsing turns a text
 * into runs, each a piece of text with its style bits, along with links, title, colours and
 * margins. Layout draws those runs into a 100 by 60 bitmap, where the test font's plain shapes let
 * a row of pixels be compared as a string. Hits on links go through what the last Draw laid out,
 * and record followed links in the global history, which later drawing reads for its colours.
 */
#include "chat/browser_history.h"
#include "chat/html_document.h"
#include "chat/test_font.h"

#include <string>

namespace {

// Full red in 15-bit colour, five bits each for red, green and blue. Any value but zero would show
// up in Row.
constexpr int kInk = 0x7C00;

struct RunShape {
    std::u16string text;
    int style = 0;
    bool operator==(const RunShape&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it in failure messages. A line
// break prints as '|', so that a run stays on one line.
void PrintTo(const RunShape& run, std::ostream* pOut)
{
    *pOut << '"';
    for (const char16_t c : run.text)
        *pOut << (c == u'\n' ? '|' : static_cast<char>(c));
    *pOut << "\" " << std::hex << run.style;
}

// Copies text and style alone, so that the tables need not state a run's other fields.
std::vector<RunShape> Shapes(const CHTMLDocument& document)
{
    std::vector<RunShape> shapes;
    for (const HTMLRun& run : document.runs())
        shapes.push_back({run.text, run.style});
    return shapes;
}

TEST(HTMLDocument, TagsNestAndEndAsTheyShould)
{
    struct Case {
        std::u16string_view text;
        std::vector<RunShape> runs;
    };
    // Each accepted tag starts a new run even when no text came before it, so "<B>word</B> text"
    // begins with an empty run. Styles of different kinds combine, as in 0x8008 for italics in a
    // centred paragraph, while a heading, emphasis or size replaces the outer one of its kind: H3
    // inside H1 is 0x400, and the closing tag brings 0x100 back. Tags inside quotes are plain
    // text.
    const Case cases[] = {
        {u"<B>word</B> text", {{u"", 0}, {u"word", 0x10}, {u" text", 0}}},
        {u"a</I>b", {{u"a", 0}}}, // a closing tag at the outermost level ends the document
        {u"<B>a<br>b</B>", {{u"", 0}, {u"a", 0x10}, {u"\nb", 0x10}, {u"", 0}}},
        {u"\"<B>\" x", {{u"\"<B>\" x", 0}}},
        {u"\\<B>x\\", {{u"\\<B>x\\", 0}}}, // a final backslash
        {u"<CENTER>w</CENTER>x", {{u"", 0}, {u"\nw\n", 0x8000}, {u"x", 0}}},
        {u"<DIV ALIGN=\"right\">r</DIV>", {{u"", 0}, {u"\nr\n", 0x4000}, {u"", 0}}},
        {u"<P align=center><I>c</I></P>", {{u"", 0}, {u"\n", 0x8000}, {u"c", 0x8008}, {u"\n", 0x8000}, {u"", 0}}},
        {u"<H1>a<H3>b</H3></H1>", {{u"", 0}, {u"a", 0x100}, {u"b", 0x400}, {u"", 0x100}, {u"", 0}}},
        {u"<STRONG><EM>e</EM></STRONG>", {{u"", 0}, {u"", 0x80}, {u"e", 0x40}, {u"", 0x80}, {u"", 0}}},
        {u"<BIG>b<SMALL>s</SMALL></BIG>", {{u"", 0}, {u"b", 4}, {u"s", 2}, {u"", 4}, {u"", 0}}},
        {u"<BASEFONT SIZE=2>s</BASEFONT><BASEFONT size=big>b", {{u"", 0}, {u"s", 2}, {u"", 0}, {u"b", 4}}},
        {u"<FONT>x<B>y</BLINK>z", {{u"", 0}, {u"x", 0}, {u"y", 0x10}, {u"z", 0}}}, // "</BLINK" ends "B"
        {u"a<B", {{u"a", 0}}}, // a tag without its '>' ends the parsing
        {u"<A HREF=\"x\">l</A><A>n</A>", {{u"", 0}, {u"l", 0x10000}, {u"", 0}, {u"n", 0}, {u"", 0}}},
    };
    for (const Case& test : cases) {
        const CHTMLDocument document(test.text, 0, 1);
        EXPECT_EQ(Shapes(document), test.runs) << std::string(test.text.begin(), test.text.end());
    }
}

TEST(HTMLDocument, TheHeadGivesTitleColoursAndMargins)
{
    const CHTMLDocument page(u"<HEAD><TITLE>News</TITLE></HEAD><BODY VLINK=\"#00FF00\" TEXT=blue LINK=red "
                             u"BGCOLOR=99999 TOPMARGIN=5 leftmargin=\"7\">Hi</BODY>gone",
                             0, 1);
    EXPECT_EQ(page.title(), u"News");
    // Green FF cut to five bits is 31, and shifted to its place that is 0x03E0.
    EXPECT_EQ(page.visitedColour, 0x03E0); // VLINK is not taken for LINK
    EXPECT_EQ(page.linkColour, 0x7C00);
    EXPECT_EQ(page.textColour, 0x001F);
    // The largest 15-bit value is 32767, so 99999 is refused and the background stays 0.
    EXPECT_EQ(page.backgroundColour, 0); // beyond 15 bits
    EXPECT_EQ(page.margins.top, 5);
    EXPECT_EQ(page.margins.left, 7);
    // Text behind the closing BODY tag is not part of the page, and neither is the head.
    EXPECT_EQ(Shapes(page), (std::vector<RunShape>{{u"Hi", 0}}));

    const CHTMLDocument open(u"<BODY>all of it<B>", 0, 1);
    // The title a page has when it gives none. A body that is never closed runs to the end of the
    // text.
    EXPECT_EQ(open.title(), u"ZORLAN ONLINE");
    EXPECT_EQ(open.runs().front().text, u"all of it");

    // Without tags the head is not read either.
    const CHTMLDocument plain(u"<TITLE>t</TITLE><B>", HTMLFlag::NoTags | HTMLFlag::AllBold, 1);
    // The markup stays in the text as written, in one run with the bold bit.
    EXPECT_EQ(Shapes(plain), (std::vector<RunShape>{{u"<TITLE>t</TITLE><B>", 0x10}}));
}

TEST(HTMLDocument, LinksQuotesAndTheirLimits)
{
    const CHTMLDocument page(u"<A INT NAME=\"top\" HREF=\"pa\\\"ge\">x<A HREF=\"y\">in</A><A HREF=\"\">e</A>", 0, 1);
    // The inner tag is skipped, so its closing tag ends the outer link, and the empty HREF makes
    // the second entry.
    ASSERT_EQ(page.links().size(), 2u); // no link inside a link
    EXPECT_TRUE(page.links()[0].internal);
    EXPECT_EQ(page.links()[0].name, u"top");
    // The escaped quote does not end the address, and its backslash is removed.
    EXPECT_EQ(page.links()[0].address, u"pa\"ge");
    EXPECT_TRUE(page.links()[1].address.empty());
    EXPECT_EQ(page.runs().back().style, 0); // an empty address is no underlined link

    const CHTMLDocument noLinks(u"<A HREF=\"y\">in</A>after", HTMLFlag::NoLinks, 1);
    EXPECT_TRUE(noLinks.links().empty());
    EXPECT_EQ(noLinks.runs().back().text, u"in"); // its closing tag ends the document

    std::u16string many;
    // More links than the limit, each with an address longer than is kept, to reach both bounds in
    // one document.
    for (int i = 0; i < 600; ++i)
        many += u"<A HREF=\"" + std::u16string(300, u'h') + u"\">a</A>";
    const CHTMLDocument crowded(many, 0, 1);
    EXPECT_EQ(crowded.links().size(), static_cast<size_t>(kMaxHTMLLinks));
    EXPECT_EQ(crowded.links().front().address.size(), 256u);
    // The 501st tag is skipped, so its closing tag reaches the outermost level and ends the document.
    EXPECT_EQ(crowded.runs().size(), 2u * kMaxHTMLLinks + 2);
}

TEST(HTMLDocument, DeepNestingAndLongTextsStayInBounds)
{
    std::u16string deep;
    for (int i = 0; i < 10000; ++i)
        deep += u"<B>";
    deep += u"x";
    // Each of the 10,000 tags would add a run; the parser has to stop at its limit instead of
    // writing past it.
    const CHTMLDocument document(deep, 0, 1);
    EXPECT_EQ(document.runs().size(), static_cast<size_t>(kMaxHTMLRuns));

    const CHTMLDocument title(u"<TITLE>" + std::u16string(400, u't') + u"</TITLE><BODY>b", 0, 1);
    EXPECT_EQ(title.title().size(), static_cast<size_t>(kMaxHTMLTitle));
}

class HTMLLayout : public TestFonts {
protected:
    // One row of pixels as text, '#' for any colour but 0. At kInkRow a letter shows as three
    // inked pixels and a gap, "###.".
    std::string Row(int y, int to) const
    {
        std::string row;
        for (int x = 0; x < to; ++x)
            row += picture.view().at({x, y}) == 0 ? '.' : '#';
        return row;
    }

    Bitmap picture{{100, 60}, "test picture"};
};

TEST_F(HTMLLayout, CentredLinesWrappingAndHeight)
{
    CHTMLDocument centred(u"<CENTER>w</CENTER>x", 0, kInk);
    // Draw returns the height of the text: two lines of 18. The line break that opens the centred
    // part adds no line at the very start.
    EXPECT_EQ(centred.Draw(picture, std::nullopt, 0, -1, -1, false), 36);
    // (100 - 4 - 1) / 2 = 47 on the first line; the next word at the left of the second.
    EXPECT_EQ(Row(kInkRow, 52), std::string(47, '.') + "###..");
    EXPECT_EQ(Row(18 + kInkRow, 4), "###.");

    picture.Clear();
    CHTMLDocument right(u"<DIV ALIGN=RIGHT>ab</DIV>", 0, kInk);
    right.Draw(picture, std::nullopt, 0, -1, -1, false);
    // Two letters are 8 wide, so they start at 100 - 8 - 1 = 91.
    EXPECT_EQ(Row(kInkRow, 100), std::string(91, '.') + "###.###..");

    picture.Clear();
    // "aaa bbb": 12 + 8 + 12 reaches a right edge of 32, so the second word starts the next line.
    CHTMLDocument wrapped(u"aaa bbb", 0, kInk);
    EXPECT_EQ(wrapped.Draw(picture, Rect{0, 0, 32, 60}, 0, -1, -1, false), 36);
    EXPECT_EQ(Row(kInkRow, 16), "###.###.###.....");
    EXPECT_EQ(Row(18 + kInkRow, 16), "###.###.###.....");
    picture.Clear();
    // One pixel more and the 32 of the text stay short of the edge, so both words share a line.
    EXPECT_EQ(wrapped.Draw(picture, Rect{0, 0, 33, 60}, 0, -1, -1, false), 18);

    picture.Clear();
    CHTMLDocument quoted(u"<BODY TOPMARGIN=3 BOTTOMMARGIN=4>a<BQ>q</BQ>", 0, kInk);
    EXPECT_EQ(quoted.Draw(picture, std::nullopt, 0, -1, -1, false), 3 + 54 + 4); // the quote's end starts a third line
    EXPECT_EQ(picture.view().at({20, 3 + 18 + kInkRow}), 0x01E0);                // indented 20, in the quote's colour
}

TEST_F(HTMLLayout, EllipsisFirstRunOnlyAndBreaksTurnedOff)
{
    CHTMLDocument cut(u"abcdefghij", HTMLFlag::Ellipsis, kInk);
    cut.Draw(picture, Rect{0, 0, 30, 60}, 0, -1, -1, false);
    // Five letters; the three characters from x 20 (12 wide) reach 30: three dots, 2 apart.
    EXPECT_EQ(Row(kInkRow, 30), "###.###.###.###.###.#.#.#.....");

    picture.Clear();
    CHTMLDocument first(u"a<B>b</B>", HTMLFlag::FirstRunOnly, kInk);
    // Only "a" is drawn, as the B tag starts a second run.
    first.Draw(picture, std::nullopt, 0, -1, -1, false);
    EXPECT_EQ(Row(kInkRow, 8), "###.....");

    picture.Clear();
    CHTMLDocument oneLine(u"a\nb", HTMLFlag::NoLineBreaks, kInk);
    // The break takes neither a line nor any width: b follows a directly.
    EXPECT_EQ(oneLine.Draw(picture, std::nullopt, 0, -1, -1, false), 18);
    EXPECT_EQ(Row(kInkRow, 8), "###.###.");
}

TEST_F(HTMLLayout, LinksAnchorsAndTheHistory)
{
    gBrowserHistory.Clear();
    CHTMLDocument page(u"<A HREF=\"#end\">go</A><BR><BR><A HREF=\"http://a.example.invalid/\">out</A>"
                       u"<A INT HREF=\"page\">in</A><BR><A NAME=\"END\">x</A>",
                       0, 1);
    // A colour that nothing draws with, so that a zero in the far corner proves that the last
    // argument fills the background.
    picture.Clear(0x1111);
    page.Draw(picture, std::nullopt, 10, -1, -1, true);
    EXPECT_EQ(picture.view().at({99, 59}), 0); // the fill is the background colour

    std::u16string address;
    // The anchor's first y is in document pixels: its line's top is 3 lines down.
    EXPECT_EQ(page.GetLinkAt({1, 1 - 10}, address).kind, HTMLLinkHit::Anchor);
    EXPECT_EQ(page.GetLinkAt({1, -9}, address).anchorY, 54);
    EXPECT_TRUE(address.empty());

    // "out" is 12 wide at x 0 of the third line, "in" follows it.
    EXPECT_EQ(page.GetLinkAt({11, 36 - 10}, address).kind, HTMLLinkHit::Outside);
    EXPECT_EQ(address, u"http://a.example.invalid/");
    EXPECT_EQ(page.GetLinkAt({12, 36 - 10}, address).kind, HTMLLinkHit::Internal);
    EXPECT_EQ(address, u"page");
    // Outside and internal links are recorded when hit, anchors are not.
    EXPECT_EQ(gBrowserHistory.count, 2);
    EXPECT_TRUE(gBrowserHistory.Contains(u"PAGE"));
    // The third line ends at x 20, after "out" and "in".
    EXPECT_EQ(page.GetLinkAt({60, 30}, address).kind, HTMLLinkHit::None);

    // A visited link is drawn in the visited colour.
    page.Draw(picture, std::nullopt, 0, -1, -1, false);
    EXPECT_EQ(picture.view().at({0, 36 + kInkRow}), 0x7C00);
    // Another document shares the same history, and the address is found there although its case
    // differs. The link to "new" was never followed and keeps the link colour.
    CHTMLDocument other(u"<A HREF=\"HTTP://A.example.invalid/\">out</A><A HREF=\"new\">n</A>", 0, 1);
    other.Draw(picture, std::nullopt, 0, -1, -1, false);
    EXPECT_EQ(picture.view().at({0, kInkRow}), 0x7C00);
    EXPECT_EQ(picture.view().at({12, kInkRow}), 0x001F);
}

TEST_F(HTMLLayout, SelectionCaretAndCharacterPlaces)
{
    CHTMLDocument text(u"ab cd\nef", 0, kInk);
    picture.Clear();
    // The selection runs from 1 up to but not including 4, so c is its last character.
    text.Draw(picture, std::nullopt, 0, 1, 4, false);
    // Characters 1 to 3 inverted: b (4 wide), the blank (8), c (4); the caret stays hidden in the selection.
    EXPECT_EQ(Row(0, 24), "....################....");
    // Inverting turns each of the 15 bits over, so red ink on black becomes 0x03FF on white.
    EXPECT_EQ(picture.view().at({4, kInkRow}), 0x7FFF & ~kInk);

    picture.Clear();
    // Equal ends are a bare caret, one pixel wide. Character 6 is the e, since the line break
    // counts as character 5, so it stands at the start of the second line.
    text.Draw(picture, std::nullopt, 0, 6, 6, false);
    EXPECT_EQ(Row(18, 3), "#..");

    const Rect clip{0, 0, 100, 60};
    // a and b take 8 and the blank another 8, so c starts at 16.
    EXPECT_EQ(text.CharPosition(3, clip, 0), (Point{16, 0}));
    EXPECT_EQ(text.CharPosition(7, clip, 0), (Point{4, 18}));
    // Position 8 is behind the last character, where a caret may still stand; 9 has no place.
    EXPECT_EQ(text.CharPosition(8, clip, 0), (Point{8, 18}));
    EXPECT_FALSE(text.CharPosition(9, clip, 0));
    EXPECT_EQ(text.CharIndexAt({17, 5}, clip, 0), 3);
    EXPECT_EQ(text.CharIndexAt({90, 5}, clip, 0), 5); // past the line's end: its line break
    EXPECT_EQ(text.CharIndexAt({90, 50}, clip, 0), 8);
    // With a scroll of 10, y -11 is one pixel above the document.
    EXPECT_EQ(text.CharIndexAt({5, -11}, clip, 10), -1);

    const CHTMLDocument fixed(u"ab", HTMLFlag::NoCaret, kInk);
    EXPECT_EQ(fixed.CharIndexAt({1, 1}, clip, 0), -1);
}

TEST(MailText, DatesAndTheirZones)
{
    struct Case {
        std::u16string_view text;
        int result;
        int hour = 0;
        int minute = 0;
    };
    // The zone is taken out of the time: EST is five hours behind, so 10:20 becomes 15:20, and
    // +0100 is an hour ahead and gives 9:20. Without a zone the hour stays. A text with nothing in
    // it gives -1, one that cannot be read gives -2.
    const Case cases[] = {
        {u"  Tue, Mar 4 10:20:30 2003 EST", 0, 15, 20},
        {u"Tue, Mar 4 10:20:30 2003 +0100", 0, 9, 20},
        {u"Tue, Mar 4 10:20:30 2003 -0130", 0, 11, 50},
        {u"Tue, Mar 4 10:20:30 2003", 0, 10, 20},
        {u"Tue, Mar 4 10:20:30 2003 z", 0, 10, 20},
        {u"Tue, Mar 4 10:20:30 2003 PDT", 0, 17, 20},
        {u"Tue, Mar 4 10:20:30 2003 ESTX", -2},
        {u"Tue, Mar 4 10:20:30 2003 J", -2},
        {u"Tue, Mar 4 10:20:30 2003 XST", -2},
        {u"Tue, Mar 4 10:20:30 2003 PacificStandardTimeOfTheLongestNameThatAnyoneHasEverGivenAZone", -2},
        {u"Tue, Qar 4 10:20:30 2003", -2},
        {u"Tue, Mar 4 10:20", -2},
        {u"   ", -1},
        {u"", -1},
    };
    // Fixes the process's time zone, so that the expected hours do not depend on the machine.
    setenv("TZ", "UTC", 1);
    for (const Case& test : cases) {
        MailTime time;
        EXPECT_EQ(ParseMailDate(time, test.text), test.result) << std::string(test.text.begin(), test.text.end());
        // The fields count only after success.
        if (test.result == 0) {
            EXPECT_EQ(time.hour, test.hour);
            EXPECT_EQ(time.minute, test.minute);
            // Months count from 0 and years from 1900, as in the C library's tm.
            EXPECT_EQ(time.month, 2);
            EXPECT_EQ(time.year, 103);
        }
    }
    MailTime june;
    // The month's name may be in lower case; June is 5 and Sunday is 0.
    ASSERT_EQ(ParseMailDate(june, u"Sun, jun 1 00:00:00 2003 GMT"), 0);
    EXPECT_EQ(june.month, 5);
    EXPECT_EQ(june.weekday, 0);
}

TEST(MailText, BracketTokens)
{
    EXPECT_EQ(ExtractBracketToken(u"To: \"Ann\" <ann@here>", u'<', 256), u"ann@here");
    EXPECT_EQ(ExtractBracketToken(u"To: \"Ann\" <ann@here>", u'"', 256), u"Ann");
    // The search stays on the first line, so a bracket on the second is not found.
    EXPECT_EQ(ExtractBracketToken(u"first\r\n(second)", u'(', 256), u"");
    // The limit counts a terminator too: 4 leaves room for three characters.
    EXPECT_EQ(ExtractBracketToken(u"{abcdef}", u'{', 4), u"abc");
    // Without a closing bracket the token runs to the end of the text.
    EXPECT_EQ(ExtractBracketToken(u"[open", u'[', 256), u"open");
}

} // namespace
