// The credits: how "credits.dat" becomes lines and a play list, and how the roll rises, paces itself and ends.
#include "windows/pregame/credits_screen.h"

#include "audio/music_manager.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "support/gallery.h"
#include "ui/gump_fixture.h"

#include <gtest/gtest.h>

namespace {

// Colours have 15 bits, five for each part. #FF0000 becomes 31 << 10 = 0x7C00, and #00FF00 becomes
// 31 << 5 = 0x03E0.
constexpr int kRed = 0x7C00;
constexpr int kGreen = 0x03E0;

struct ParsedLine {
    std::u16string text;
    int colour;
    int font;
};

// One input text and the lines it must give. The name is printed with a failure, since all cases
// run in a single test.
struct ParseCase {
    const char* pName;
    std::string_view text;
    std::vector<ParsedLine> lines;
};

// Defaults restart as colour 0x7777 and font 0 in each case.
const ParseCase kParseCases[] = {
    {"colour for one line", "! color #FF0000\nred\nplain", {{u"red", kRed, 0}, {u"plain", 0x7777, 0}}},
    {"default colour from there on",
     "! defaultcolor #00FF00\ngreen\n! color #FF0000\nred\ngreen",
     {{u"green", kGreen, 0}, {u"red", kRed, 0}, {u"green", kGreen, 0}}},
    {"decimal colour", "! color 16711680\nred", {{u"red", kRed, 0}}},
    {"fonts",
     "! font 2\ntwo\n! defaultfont 1\none\nstill one",
     {{u"two", 0x7777, 2}, {u"one", 0x7777, 1}, {u"still one", 0x7777, 1}}},
    {"no blank after the mark is text", "!color #FF0000\nx", {{u"!color #FF0000", 0x7777, 0}, {u"x", 0x7777, 0}}},
    {"a keyword joined by = is no keyword", "! color=#FF0000\nx", {{u"x", 0x7777, 0}}},
    {"a lone = may follow the mark", "!= color #FF0000\nx", {{u"x", kRed, 0}}},
    {"every kind of line end, and the last",
     "a\r\nb\n\rc\rd\n",
     {{u"a", 0x7777, 0}, {u"b", 0x7777, 0}, {u"c", 0x7777, 0}, {u"d", 0x7777, 0}, {u"", 0x7777, 0}}},
    {"two ends of one kind are an empty line", "a\n\nb", {{u"a", 0x7777, 0}, {u"", 0x7777, 0}, {u"b", 0x7777, 0}}},
    {"leading blanks stay", "  centred", {{u"  centred", 0x7777, 0}}},
    {"a keyword without its value ends the line", "! song\nx", {{u"x", 0x7777, 0}}},
    {"an empty file is one empty line", "", {{u"", 0x7777, 0}}},
    {"directives alone are no lines", "! song 3", {}},
};

TEST(CreditsFile, LinesTakeTheirColourAndFontFromTheDirectivesBeforeThem)
{
    for (const ParseCase& test : kParseCases) {
        // The default colour and font are global and outlive a call of ParseCredits, so they are
        // reset before each case and once more after the last, for the tests that follow.
        gCreditDefaults = {};
        const CreditFile file = ParseCredits(test.text);
        // Stops on a different number of lines, as the loop below indexes both lists with the same
        // counter.
        ASSERT_EQ(file.lines.size(), test.lines.size()) << test.pName;
        for (size_t line = 0; line < test.lines.size(); ++line) {
            EXPECT_EQ(file.lines[line].text, test.lines[line].text) << test.pName;
            EXPECT_EQ(file.lines[line].colour, test.lines[line].colour) << test.pName;
            EXPECT_EQ(file.lines[line].font, test.lines[line].font) << test.pName;
        }
    }
    gCreditDefaults = {};
}

TEST(CreditsFile, ThePlayListTakesAtMost32SongsAndGoesRound)
{
    std::string text = "! song 3 song 7\n";
    // With the two songs of the first line this offers 42 songs, of which 32 are kept: 3, 7 and
    // thirty times 1.
    for (int song = 0; song < 40; ++song)
        text += "! song 1\n";
    CreditFile file = ParseCredits(text + "x");
    EXPECT_EQ(file.songs.Current(), 3);
    EXPECT_EQ(file.songs.Next(), 7);
    // Steps over those thirty songs, places 2 to 31, so the next step has to come round to the
    // first.
    for (int song = 2; song < 32; ++song)
        EXPECT_EQ(file.songs.Next(), 1);
    EXPECT_EQ(file.songs.Next(), 3); // the 33rd was not taken
}

// Works through the frame budget by hand: unused time is handed out once as sleep, and lost time
// is made up in whole frames.
TEST(FrameTimer, SpareTimeIsSleptAndOverrunFramesAreSkipped)
{
    CFrameTimer timer;
    EXPECT_FALSE(timer.IsBehind());
    timer.Accumulate(); // a frame that took no time: all 33 ms are spare
    EXPECT_EQ(timer.TakeSleepTime(), 33);
    EXPECT_EQ(timer.TakeSleepTime(), 0);

    timer.BeginFrame();
    platform::Sleep(103); // 70 ms more than a frame has
    timer.EndFrame();
    timer.Accumulate();
    ASSERT_TRUE(timer.IsBehind());
    // The frame overran by 70 ms. Two skipped frames give back 66, which leaves -4, too little to
    // skip another.
    EXPECT_EQ(timer.TakeSkippedFrames(), 2);
    EXPECT_EQ(timer.budget(), -4);
    EXPECT_EQ(timer.TakeSkippedFrames(), 0);
}

class CreditsRoll : public GumpFixture {
protected:
    void SetUp() override
    {
        // The sample data is set up before the music manager starts, and TearDown undoes the two
        // in reverse order.
        StartOnSampleData();
        MusicManager::CMusicManager();
    }
    void TearDown() override
    {
        MusicManager::shutdown();
        GumpFixture::TearDown();
    }
};

// The roll moves one pixel a frame, from 30 pixels below the 480-pixel screen. The first line is
// 18 high and has left after 510 + 18 = 528 frames.
TEST_F(CreditsRoll, TheFirstLineRisesFromBelowTheScreenAndTheRollEndsWhenTheLastHasLeftTheTop)
{
    CCreditsScreen screen;
    ASSERT_TRUE(screen.TakeLines(ParseCredits("first\nsecond")));
    ASSERT_EQ(screen.lines()[0].height, 18);
    EXPECT_EQ(screen.firstLineY(), 510);
    for (int frame = 0; frame < 30; ++frame)
        screen.DoFrame();
    EXPECT_EQ(screen.firstLineY(), 480);

    // The first line leaves when it stands at -18, 528 frames in; the second follows it 18 frames later.
    for (int frame = 30; frame < 528; ++frame)
        screen.DoFrame();
    EXPECT_EQ(screen.firstLine(), 1);
    EXPECT_EQ(screen.firstLineY(), 0);
    // Seventeen frames more make 545 in all, and the second line still shows its last pixel row.
    // Frame 546 ends the roll.
    for (int frame = 528; frame < 545; ++frame)
        screen.DoFrame();
    EXPECT_FALSE(screen.done());
    screen.DoFrame();
    EXPECT_TRUE(screen.done());
}

// Messages are posted to the queue and take effect in the next DoFrame, so each post is followed
// by one frame before the check.
TEST_F(CreditsRoll, AKeyOrAButtonEndsTheRollAndASongsEndStartsTheNext)
{
    CCreditsScreen screen;
    CreditFile file = ParseCredits("! song 4 song 6\nline");
    ASSERT_TRUE(screen.TakeLines(std::move(file)));
    screen.DoFrame();
    platform::PostMessage({.kind = platform::MessageKind::SongEnded});
    screen.DoFrame();
    EXPECT_EQ(screen.songAskedFor(), 6);
    platform::PostMessage({.kind = platform::MessageKind::SongEnded});
    screen.DoFrame();
    EXPECT_EQ(screen.songAskedFor(), 4); // round to the first
    EXPECT_FALSE(screen.done());
    platform::PostMessage({.kind = platform::MessageKind::KeyDown});
    screen.DoFrame();
    EXPECT_TRUE(screen.done());

    // The first roll is already done, so the mouse button needs a screen of its own.
    CCreditsScreen clicked;
    ASSERT_TRUE(clicked.TakeLines(ParseCredits("line")));
    platform::PostMessage({.kind = platform::MessageKind::RightDown});
    clicked.DoFrame();
    EXPECT_TRUE(clicked.done());
}

TEST_F(CreditsRoll, TheSampleRollIsReadableOverItsPicture)
{
    CCreditsScreen screen;
    ASSERT_TRUE(screen.LoadLines());
    // After 400 frames the first line stands at 510 - 400 = 110, so the picture shows text over
    // most of the screen.
    for (int frame = 0; frame < 400; ++frame)
        screen.DoFrame();
    SaveScreenToGallery("credits_roll");
}

TEST_F(CreditsRoll, AMissingFileShowsNothing)
{
    // With an empty folder name the removal below would act on the working directory instead of
    // the sandbox.
    ASSERT_TRUE(sandbox.installFolder().size() > 0);
    std::remove((sandbox.installFolder() + "credits.dat").c_str());
    CCreditsScreen screen;
    EXPECT_FALSE(screen.Run());
}

} // namespace
