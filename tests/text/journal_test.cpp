// The journal: its hundred lines, the file it writes, and its window's view, hold toggle and size.

#include "app/core/strings.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/settings.h"
#include "support/gallery.h"
#include "text/font_manager.h"
#include "text/text_gump.h"
#include "text/text_manager.h"
#include "ui/button_gump.h"
#include "ui/gump_fixture.h"
#include "ui/text_scroll.h"
#include "ui/thumb_gump.h"

#include <numeric>

namespace {

// Each test runs on the sample data with TextManager started. TearDown undoes this in reverse
// order, with the fixture's own part last.
class Journal : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        TextManager::startup();
    }

    void TearDown() override
    {
        // These three settings are globals and outlive a test, so the values SaveTo gave them
        // would make later tests write a file too.
        gSaveJournal = false;
        gJournalSaveFile.clear();
        gJournalSaveUnicode = false;
        TextManager::shutdown();
        GumpFixture::TearDown();
    }

    static void AddLines(int count, int from = 1)
    {
        for (int n = from; n < from + count; ++n)
            TextManager::AddMessage("line " + std::to_string(n), 0);
    }

    static CGump& OpenJournal() { return *CGumpManager::OpenGump(nullptr, GumpType::Journal); }

    // Finds the first child button in Toggle mode. The result is null if there is none, so callers
    // assert it before use.
    static CButtonGump* HoldToggle(CGump& journal)
    {
        for (CGump* pChild : journal.children()) {
            auto* pButton = pChild->IsButtonGump() ? static_cast<CButtonGump*>(pChild) : nullptr;
            if (pButton && pButton->mode == ButtonMode::Toggle)
                return pButton;
        }
        return nullptr;
    }

    // Changes the settings and nothing else; the messages added afterwards do the writing. The
    // path lies in the sandbox's install folder.
    void SaveTo(bool unicode)
    {
        gSaveJournal = true;
        gJournalSaveFile = sandbox.installFolder() + "journal.txt";
        gJournalSaveUnicode = unicode;
    }
};

TEST_F(Journal, TheHundredAndFirstLineDropsTheOldestAlsoInAnOpenWindow)
{
    AddLines(3);
    CGump& journal = OpenJournal();
    SetJournalHeld(journal, true);
    JournalScrollPosition(journal)->firstLine = 0;
    // 3 + 97 = 100 lines fill the journal exactly, so nothing has been dropped yet.
    AddLines(97, 4);
    EXPECT_EQ(TextManager::JournalLines().size(), 100u);
    EXPECT_EQ(TextManager::AddJournalLine("line 101", 0), 100);
    EXPECT_EQ(TextManager::JournalLines().front().text, "line 2");
    // This one goes in through AddMessage, so both ways of adding a line are seen to drop the
    // oldest.
    AddLines(1, 102);
    EXPECT_EQ(TextManager::JournalLines().front().text, "line 3");
    EXPECT_EQ(TextManager::JournalLines().back().text, "line 102");
    // The window that showed the oldest line first now starts at the new oldest one, and stays there.
    EXPECT_EQ(JournalScrollPosition(journal)->firstLine, 0);
    EXPECT_EQ(JournalScrollPosition(journal)->offset, 0);
}

TEST_F(Journal, NewLinesMoveTheViewToTheEndUnlessItIsHeld)
{
    CGump& journal = OpenJournal();
    AddLines(40);
    const std::vector<int> heights = JournalLineHeights(journal);
    ASSERT_EQ(heights.size(), 40u);
    const TextScrollPosition end = *JournalScrollPosition(journal);
    // The lines from the first shown one on fill the text area, less the room below the newest.
    const int textHeight = journal.size.height - 78 - 68 - 4;
    const int shown = std::accumulate(heights.begin() + end.firstLine, heights.end(), 0) - end.offset;
    EXPECT_EQ(shown, textHeight + 1);

    SetJournalHeld(journal, true);
    // The view stands at the end here, where a new line would normally move it, so an unchanged
    // first line is due to the hold.
    AddLines(5, 41);
    EXPECT_EQ(JournalScrollPosition(journal)->firstLine, end.firstLine);

    // Letting go of the toggle sends the view to the newest line.
    CButtonGump* pToggle = HoldToggle(journal);
    ASSERT_TRUE(pToggle);
    Click(pToggle->screenRect().corner() + Point{1, 1}); // its rectangle is hit also where it shows nothing
    EXPECT_FALSE(IsJournalHeld(journal));
    // The five lines that came in meanwhile are as high as those they push out, so the first shown
    // line moves on by exactly five.
    EXPECT_EQ(JournalScrollPosition(journal)->firstLine, end.firstLine + 5);
}

TEST_F(Journal, LongLinesAreMeasuredAsTheyAreWrapped)
{
    CGump& journal = OpenJournal();
    std::string longLine;
    // 40 times five characters make 200, enough to wrap onto more than two lines.
    for (int word = 0; word < 40; ++word)
        longLine += "word ";
    TextManager::AddMessage(longLine, 0);
    TextManager::AddMessage("short", 0);
    const std::vector<int> heights = JournalLineHeights(journal);
    // Measured without a width to wrap at, this is the height of a single line.
    const int oneLine = FontManager::CalcInfo(kJournalFont, "short").height;
    EXPECT_EQ(heights[1], oneLine);
    EXPECT_GT(heights[0], 2 * oneLine);
    // The unwrapped height is kept with the line.
    EXPECT_EQ(TextManager::JournalLines()[0].height, oneLine);
}

TEST_F(Journal, ResizingKeepsTheControlsAtTheirEdgesAndTheViewAtTheEnd)
{
    CGump& journal = OpenJournal();
    AddLines(30);
    CButtonGump* pToggle = HoldToggle(journal);
    ASSERT_TRUE(pToggle);
    const Point toggleAt = pToggle->position;
    const Size before = journal.size;
    // The width snaps up to a multiple of 8 while the height is taken as given. A window 300 wide,
    // for example, would be asked for 313 and become 320.
    journal.Resize({before.width + 13, before.height + 100}, 0);
    EXPECT_EQ(journal.size, (Size{RoundUp(before.width + 13, 8), before.height + 100}));
    // The toggle moves by the width really gained after rounding, not by 13, and down by the full
    // 100, so its distance to the right and bottom edges stays the same.
    EXPECT_EQ(pToggle->position, (toggleAt + Point{journal.size.width - before.width, 100}));
    EXPECT_EQ(journal.frame(0).size(), journal.size);
    const std::vector<int> heights = JournalLineHeights(journal);
    const TextScrollPosition end = *JournalScrollPosition(journal);
    // The taller text area must be filled from further up the journal, so the sum is taken again
    // from the new first line and offset.
    const int shown = std::accumulate(heights.begin() + end.firstLine, heights.end(), 0) - end.offset;
    EXPECT_EQ(shown, journal.size.height - 78 - 68 - 4 + 1);
}

TEST_F(Journal, TheThumbPicksTheLineThatHoldsItsShareOfAllPixels)
{
    CGump& journal = OpenJournal();
    AddLines(20);
    const std::vector<int> heights = JournalLineHeights(journal);
    const int line = heights[0];
    // Equal heights let the expected positions below be worked out by plain division.
    ASSERT_EQ(std::count(heights.begin(), heights.end(), line), 20); // all are one line high
    const int total = 20 * line;
    CThumbGump* pThumb = nullptr;
    for (CGump* pChild : journal.children())
        pThumb = pChild->IsThumbGump() ? static_cast<CThumbGump*>(pChild) : pThumb;
    ASSERT_TRUE(pThumb);
    struct Case {
        int offset;
        int range;
        TextScrollPosition expected;
    };
    const Case kCases[] = {
        {0, 100, {0, 0}},
        {1, 100, {0, 0}},
        {100, 100, {19, line - 1}},
        {50, 100, {50 * total / 100 / line, 50 * total / 100 % line}},
        {33, 100, {33 * total / 100 / line, 33 * total / 100 % line}},
    };
    for (const Case& test : kCases) {
        // Let go before each case, so that the hold found afterwards comes from this scroll and
        // not from the one before.
        SetJournalHeld(journal, false);
        journal.HandleScroll(test.offset, test.range, *pThumb);
        EXPECT_EQ(JournalScrollPosition(journal)->firstLine, test.expected.firstLine) << test.offset;
        EXPECT_EQ(JournalScrollPosition(journal)->offset, test.expected.offset) << test.offset;
        EXPECT_TRUE(IsJournalHeld(journal));
    }
}

TEST_F(Journal, AClickInTheScrollColumnPagesTowardIt)
{
    CGump& journal = OpenJournal();
    // Away from the screen's corner, window and screen coordinates differ, so a click that mixed
    // them up would miss the column.
    journal.position = {20, 20};
    AddLines(60);
    const int end = JournalScrollPosition(journal)->firstLine;
    // Leaves enough lines above the end for the middle position to be told apart from both ends.
    ASSERT_GT(end, 20);
    const int column = journal.size.width - 40;
    // Beside the top of the track the thumb goes all the way up, and the view with it.
    Click(journal.GumpToScreenCoords({column, 70}));
    EXPECT_TRUE(IsJournalHeld(journal));
    EXPECT_EQ(JournalScrollPosition(journal)->firstLine, 0);
    EXPECT_EQ(JournalScrollPosition(journal)->offset, 0);
    // Beside the middle of the track the view pages down until the thumb has reached the click.
    Click(journal.GumpToScreenCoords({column, 150}));
    const int middle = JournalScrollPosition(journal)->firstLine;
    // The exact line depends on the page and thumb sizes, so it is enough that the view lies
    // clearly between top and end.
    EXPECT_GE(middle, 10);
    EXPECT_LT(middle, end);
    // Outside the column nothing scrolls.
    Click(journal.GumpToScreenCoords({60, 150}));
    EXPECT_EQ(JournalScrollPosition(journal)->firstLine, middle);
}

TEST_F(Journal, TheFileTakesEveryLineInEitherForm)
{
    // Without a file name nothing is written, whatever the other setting says.
    gJournalSaveUnicode = true;
    TextManager::AddMessage("unsaved", 0);
    EXPECT_EQ(ReadFile("journal.txt"), "");

    SaveTo(false);
    TextManager::AddMessage("Hello", 0);
    // In the one-byte form the three characters outside ASCII are left out, not replaced: "Gre x"
    // remains.
    TextManager::AddUnicodeMessage(u"Gr\u00FC\u00DFe \u4E16x", 0);
    TextManager::CloseJournalFile();
    EXPECT_EQ(ReadFile("journal.txt"), "Hello\nGre x\n");

    // The second form starts on a fresh file, so the bytes compared below cannot include the first
    // two lines.
    std::remove(gJournalSaveFile.c_str());
    SaveTo(true);
    TextManager::AddMessage("Hi", 0);
    TextManager::AddUnicodeMessage(u"\u4E16", 0);
    TextManager::CloseJournalFile();
    // Each character takes two bytes, low byte first, so U+4E16 becomes 16 4E. A line ends in 10
    // and then 13, and no byte order mark comes first. The list of characters keeps the zero
    // bytes, at which a plain literal would end.
    const std::string expected{'H', 0, 'i', 0, 10, 0, 13, 0, '\x16', '\x4E', 10, 0, 13, 0};
    EXPECT_EQ(ReadFile("journal.txt"), expected);
}

TEST_F(Journal, SuppressedTextsAddNothing)
{
    gJournalSuppressed = true;
    TextManager::AddMessage("again", 0);
    // TearDown leaves this flag alone, so it is set back here for the tests that follow.
    gJournalSuppressed = false;
    EXPECT_TRUE(TextManager::JournalLines().empty());
}

TEST_F(Journal, Gallery)
{
    // With the sample's hues, so that the lines show in the colours they have in play.
    const auto plainHues = gHueTable;
    HueManager::startup();
    CGump& journal = OpenJournal();
    journal.position = {40, 40};
    AddLines(4);
    TextManager::AddMessage("Welcome to the town.", 0);
    TextManager::AddMessage("Mira: Good morning! The baker has fresh bread today, if you hurry.", 53);
    TextManager::AddUnicodeMessage(u"Tomas: Gr\u00FC\u00DF dich! Sch\u00F6nes Wetter heute.", 90);
    TextManager::AddMessage("You see: a bench", 0);
    // Nothing is compared: the drawn frame goes to the gallery to be looked at.
    SaveToGallery("journal_window", DrawFrame());
    // The hue table is global, so the copy taken above is put back for later tests.
    gHueTable = plainHues;
}

} // namespace
