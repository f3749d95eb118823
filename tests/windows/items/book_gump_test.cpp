/*
 * Tests books at two levels. BookWindow feeds book packets in, clicks and types in the window, and
 * compares the packets that go out: a read-only book asks for the pages of the spread it shows,
 * while a writable one holds its text and sends back what was edited. BookEditor works on BookText
 * without a window, with lines so tall that two fill a page, so a few characters are enough to
 * push text and caret from page to page.
 */
#include "windows/items/book_windows_fixture.h"

#include "net/wire.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "standin/packets.h"
#include "support/gallery.h"
#include "windows/items/book_gump.h"

namespace {

constexpr Point kForwardCorner{395, 10}; // the book opens at 0, 0, 410 wide, with 32-pixel corners
constexpr Point kBackCorner{10, 10};
constexpr Point kTitleField{60, 66};
constexpr Point kLeftText{60, 40};

class BookWindow : public BookWindows {
protected:
    static void OpenBook(int pages, bool writable, std::string_view title = "Tales", std::string_view author = "Anon")
    {
        // Title and author fill fixed fields of 60 and 30 bytes, the same widths that the header
        // sent back has in the editing test: 5 + 55 and 2 + 28.
        Receive(standin::Make(0x93)
                    .u32(kBook)
                    .u8(writable)
                    .u8(writable)
                    .u16(pages)
                    .text(title, 60)
                    .text(author, 30)
                    .finished());
    }

    static CBookGump& Window()
    {
        CBookGump* pWindow = FindBookGump(*CObjectManager::FindObject(kBook));
        EXPECT_NE(pWindow, nullptr);
        return *pWindow;
    }

    // The marker keeps a missing page apart from a page that is there but has no lines, which
    // gives an empty list.
    static std::vector<std::string> Lines(const BookPage* pPage)
    {
        return pPage ? pPage->lines : std::vector<std::string>{"(no page)"};
    }
};

TEST_F(BookWindow, AReadOnlyBookAsksForThePagesOfEachSpreadItTurnsTo)
{
    OpenBook(5, false);
    // The title spread shows page 1 alone, so one request goes out. Later spreads show two pages
    // and send one request for each.
    EXPECT_EQ(Sent(), HexPackets({"66 000D 40000101 0001 0001 FFFF"}));
    EXPECT_EQ(Window().leftPage(), nullptr);
    Receive(standin::Make(0x66).u32(kBook).u16(1).u16(1).u16(1).text("Once upon a time").finished());
    EXPECT_EQ(Lines(Window().rightPage()), std::vector<std::string>{"Once upon a time"});
    DrawFrame();
    SaveScreenToGallery("book_read_only_title_spread");

    SingleClick(kForwardCorner);
    EXPECT_EQ(Window().spread(), 2);
    EXPECT_EQ(Sent(), HexPackets({"66 000D 40000101 0001 0002 FFFF", "66 000D 40000101 0001 0003 FFFF"}));
    EXPECT_EQ(Lines(Window().leftPage()), std::vector<std::string>{}) << "empty until the pages come";
    EXPECT_EQ(Lines(Window().rightPage()), std::vector<std::string>{});

    // Page 1 is off the spread and page 0 is no page: both are dropped, and a long line is cut.
    const std::string longLine(100, 'x');
    // Page 3 comes before page 2 here, so the pages must be placed by their numbers and not by
    // their order in the packet.
    Receive(standin::Make(0x66)
                .u32(kBook)
                .u16(4)
                .u16(3)
                .u16(1)
                .text(longLine)
                .u16(2)
                .u16(2)
                .text("It was a dark")
                .text("and stormy night.")
                .u16(1)
                .u16(1)
                .text("stale")
                .u16(0)
                .u16(1)
                .text("zero")
                .finished());
    EXPECT_EQ(Lines(Window().leftPage()), (std::vector<std::string>{"It was a dark", "and stormy night."}));
    EXPECT_EQ(Lines(Window().rightPage()), std::vector<std::string>{std::string(79, 'x')});
    DrawFrame();
    SaveScreenToGallery("book_read_only");

    DoubleClick(kForwardCorner);
    EXPECT_EQ(Window().spread(), 4);
    EXPECT_EQ(Sent(), HexPackets({"66 000D 40000101 0001 0004 FFFF", "66 000D 40000101 0001 0005 FFFF"}));
    // A double click on the back corner goes from spread 4 straight to 0, without asking for pages
    // 2 and 3. Page 1 is asked for again although it came before.
    DoubleClick(kBackCorner);
    EXPECT_EQ(Window().spread(), 0);
    EXPECT_EQ(Sent(), HexPackets({"66 000D 40000101 0001 0001 FFFF"}));
    RightClick(kLeftText);
    EXPECT_EQ(FindBookGump(*CObjectManager::FindObject(kBook)), nullptr);
    EXPECT_EQ(Sent(), HexPackets({})) << "a read-only book sends nothing back";
}

TEST_F(BookWindow, EditingTheTitleAndPageTwoSendsOneHeaderAndOnePage)
{
    OpenBook(3, true, "Draft");
    OpenBook(3, true, "Old", "Me"); // the open window takes the new title
    EXPECT_EQ(Window().title(), "Old");
    EXPECT_EQ(Sent(), HexPackets({})) << "a writable book holds its pages";

    Click(kTitleField);
    // End puts the caret behind "Old" wherever the click set it, so that "er" makes "Older".
    Key(GumpKey::End);
    Type("er");
    SingleClick(kForwardCorner);
    EXPECT_EQ(Window().spread(), 2);
    Click(kLeftText);
    Type("Hi");
    DrawFrame();
    SaveScreenToGallery("book_writable");
    RightClick(kLeftText);
    // The header holds "Older" and "Me", each padded with zeros. The page packet is 0010, 16 bytes
    // long: 13 up to the line count, then "Hi" and its closing zero. Pages 1 and 3 were not edited
    // and are not sent.
    EXPECT_EQ(Sent(), HexPackets({"93 40000101 00 00 0000 4F6C646572 00*55 4D65 00*28",
                                  "66 0010 40000101 0001 0002 0001 486900"}));
}

TEST_F(BookWindow, PagesOfAWritableBookGoToTheirPlacesAndNoneIsMarkedChanged)
{
    OpenBook(2, true);
    Receive(standin::Make(0x66)
                .u32(kBook)
                .u16(3)
                .u16(2)
                .u16(1)
                .text("second")
                .u16(3)
                .u16(1)
                .text("beyond")
                .u16(0)
                .u16(1)
                .text("zero")
                .finished());
    EXPECT_EQ(Window().text().page(2).lines, std::vector<std::string>{"second"});
    EXPECT_EQ(Window().text().page(1).lines, std::vector<std::string>{});
    // Had filling page 2 marked it as changed, closing the window would send the page back to the
    // server it came from.
    delete &Window();
    EXPECT_EQ(Sent(), HexPackets({}));
}

// Two lines to a page, so that text soon goes on to the next page.
class BookEditor : public BookWindows {
protected:
    static constexpr int kTallLines = 60;

    // Adds nothing between the lines. That gives back the typed text because a wrap keeps the
    // blank at the end of its line.
    static std::string Joined(const BookText& text)
    {
        std::string all;
        for (int page = 1; page <= text.pageCount(); ++page) {
            for (const std::string& line : text.page(page).lines)
                all += line;
        }
        return all;
    }
};

TEST_F(BookEditor, TypedTextWrapsFromLineToLineAndFromPageToPage)
{
    BookText text(2, kTallLines);
    ASSERT_EQ(text.capacity(), 2);
    const std::string words = "the quick brown fox jumps over the lazy dog while the farmer sleeps under the old oak "
                              "tree and dreams of rain and of the harvest to come";
    size_t typed = 0;
    // Stops right after the character that opens the second line, so the checks below see the
    // first wrap and the word it moved.
    while (typed < words.size() && text.page(1).lineCount() < 2)
        EXPECT_TRUE(text.Key(words[typed++]));
    ASSERT_EQ(text.page(1).lineCount(), 2);
    const std::vector<std::string>& lines = text.page(1).lines;
    EXPECT_EQ(lines[0].back(), ' ') << "the blank stays on the line";
    EXPECT_NE(lines[1].front(), ' ');
    EXPECT_EQ(lines[0] + lines[1], words.substr(0, typed));
    // Pages count from 1, lines and columns from 0. The column equals the line's length, so the
    // caret stands behind the last character.
    EXPECT_EQ(text.caret, (BookCaret{.page = 1, .line = 1, .column = static_cast<int>(lines[1].size())}));

    while (typed < words.size() && text.page(2).lineCount() == 0)
        text.Key(words[typed++]);
    EXPECT_EQ(text.caret.page, 2) << "the caret follows its word onto the next page";
    EXPECT_EQ(Joined(text), words.substr(0, typed));
    EXPECT_TRUE(text.page(1).changed && text.page(2).changed);

    // What no longer fits the last page is dropped.
    while (typed < words.size())
        text.Key(words[typed++]);
    EXPECT_EQ(text.page(2).lineCount(), 2);
    EXPECT_LT(Joined(text).size(), words.size());
}

TEST_F(BookEditor, KeysMoveAndJoinLinesAcrossPages)
{
    struct Case {
        const char* pName;
        std::vector<std::vector<std::string>> pages;
        BookCaret before;
        int key;
        std::vector<std::vector<std::string>> after;
        BookCaret caret;
    };
    // The second case, traced: Enter at {1, 0, 1} splits "ab" into "a" and "b". The page holds two
    // lines, so "cd" moves to page 2 in front of "ef", and the caret stands before "b" at {1, 1,
    // 0}. In the case for Up the caret lands on the second line of page 2, which has no text yet,
    // so its column falls from 1 to 0.
    const Case kCases[] = {
        {"Enter at the end of a full page goes on to the next",
         {{"ab", "cd"}, {}, {}},
         {1, 1, 2},
         GumpKey::Enter,
         {{"ab", "cd"}, {""}, {}},
         {2, 0, 0}},
        {"Enter in a line pushes the last line onward",
         {{"ab", "cd"}, {"ef"}, {}},
         {1, 0, 1},
         GumpKey::Enter,
         {{"a", "b"}, {"cd", "ef"}, {}},
         {1, 1, 0}},
        {"Backspace at the start of page 3 joins it to page 2",
         {{}, {"x", "ab"}, {"cd", "e"}},
         {3, 0, 0},
         GumpKey::Backspace,
         {{}, {"x", "abcd"}, {"e"}},
         {2, 1, 2}},
        {"Backspace at the start of a line pulls the next page's line up",
         {{"ab", "cd"}, {"ef"}, {}},
         {1, 1, 0},
         GumpKey::Backspace,
         {{"abcd", "ef"}, {}, {}},
         {1, 0, 2}},
        {"Backspace at the start of page 1 does nothing",
         {{"ab"}, {}, {}},
         {1, 0, 0},
         GumpKey::Backspace,
         {{"ab"}, {}, {}},
         {1, 0, 0}},
        {"Delete takes the character after the caret",
         {{"abc"}, {}, {}},
         {1, 0, 1},
         GumpKey::Delete,
         {{"ac"}, {}, {}},
         {1, 0, 1}},
        {"Delete where the caret cannot move on does nothing",
         {{"ab", "cd"}, {}, {}},
         {1, 1, 2},
         GumpKey::Delete,
         {{"ab", "cd"}, {}, {}},
         {1, 1, 2}},
        {"Up from the right page goes to the left page",
         {{}, {"ab"}, {"cd"}},
         {3, 0, 1},
         GumpKey::Up,
         {{}, {"ab"}, {"cd"}},
         {2, 1, 0}},
        {"Page Down goes on to the next page",
         {{"ab"}, {"cd"}, {}},
         {1, 0, 1},
         GumpKey::PageDown,
         {{"ab"}, {"cd"}, {}},
         {2, 0, 1}},
        {"A line of 79 bytes takes no more",
         {{std::string(79, 'i')}, {}, {}},
         {1, 0, 79},
         'i',
         {{std::string(79, 'i')}, {}, {}},
         {1, 0, 79}},
    };
    for (const Case& c : kCases) {
        BookText text(static_cast<int>(c.pages.size()), kTallLines);
        // Pages count from 1 but the vectors of the case from 0, hence the - 1.
        for (int page = 1; page <= text.pageCount(); ++page)
            BookText::Fill(text.page(page), c.pages[static_cast<size_t>(page - 1)]);
        text.caret = c.before;
        text.Key(c.key);
        for (int page = 1; page <= text.pageCount(); ++page)
            EXPECT_EQ(text.page(page).lines, c.after[static_cast<size_t>(page - 1)]) << c.pName << ", page " << page;
        EXPECT_EQ(text.caret, c.caret) << c.pName;
    }
}

TEST_F(BookEditor, ReceivedPagesAreCutToTwentyLinesOf79Bytes)
{
    BookPage page;
    BookText::Fill(page, std::vector<std::string>(25, std::string(90, 'w')));
    EXPECT_EQ(page.lineCount(), kMaxPageLines);
    EXPECT_EQ(page.lines[0].size(), 79u);
    // Filling a page is not an edit; a set flag would mark received text as something to send
    // back.
    EXPECT_FALSE(page.changed);
}

} // namespace

void PrintTo(const BookCaret& caret, std::ostream* pOut)
{
    *pOut << "page " << caret.page << " line " << caret.line << " column " << caret.column;
}
