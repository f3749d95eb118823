#include "app/core/byte_writer.h"
#include "app/files/file_manager.h"
#include "shared/base/hue.h"
#include "shared/base/settings.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "text/unicode_font.h"
#include "text/unicode_string.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr Pixel kInk = 0x7C00;
constexpr Pixel kMark = 0x001F;
constexpr Pixel kPaper = 0x7FFF;

// Latin letters: 3 pixels in one row, advance 4. Kana, ideographs and CJK punctuation: a box 5 wide and 3 high from
// column 1 of the pen, advance 7. Nothing else has a glyph.
std::string FontFile()
{
    constexpr uint32_t kTable = 0x10000 * 4;
    const uint32_t letter = kTable;
    const uint32_t box = kTable + 5;
    ByteWriter file;
    for (int code = 0; code < 0x10000; ++code) {
        const bool isLetter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
        const bool isBox = (code >= 0x3000 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x4E10);
        file.u32le(isLetter ? letter : isBox ? box : 0);
    }
    for (const int byte : {0, 2, 3, 1, 0xE0})
        file.u8(byte);
    for (const int byte : {1, 0, 5, 3, 0xF8, 0x88, 0xF8})
        file.u8(byte);
    return {file.written().begin(), file.written().end()};
}

class UnicodeFonts : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string font = FontFile();
        for (const char* pName : {"unifont.mul", "unifont1.mul", "unifont2.mul"})
            WriteFile(pName, font);
        FileManager::startup();
        LoadUnicodeFont();
        picture.Clear(kPaper);
    }

    void TearDown() override
    {
        UnicodeSetAntiAlias(false);
        UnicodeSetSpaceWidth(8);
        gUse565 = false;
    }

    std::string Row(int y, int to = 24) const
    {
        std::string row;
        for (int x = 0; x < to; ++x) {
            const Pixel pixel = picture.view().at({x, y});
            row += pixel == kPaper ? '.' : pixel == kInk ? '#' : pixel == kMark ? 'm' : '+';
        }
        return row;
    }

    Sandbox sandbox;
    Bitmap picture{{24, 40}, "test picture"};
};

TEST_F(UnicodeFonts, AdvancesAndTheDrawingState)
{
    EXPECT_TRUE(UnicodeFontsLoaded());
    EXPECT_EQ(UnicodeCharWidth(u'a'), 4);
    EXPECT_EQ(UnicodeCharWidth(u' '), 8);
    EXPECT_EQ(UnicodeCharWidth(u'\u4E00'), 7);
    EXPECT_EQ(UnicodeCharWidth(u'?'), 1); // no glyph: the unsmoothed extra pixel alone
    EXPECT_FALSE(UnicodeHasGlyph(u'?'));
    EXPECT_TRUE(UnicodeHasGlyph(u' '));
    EXPECT_EQ(UnicodeStringWidth(u"ab \u4E00"), 4 + 4 + 8 + 7);
    EXPECT_EQ(UnicodeStringWidthN(2, u"ab \u4E00"), 8);
    EXPECT_EQ(UnicodeCalcInfo(u"a?b"), (Size{8, 18}));
    EXPECT_EQ(UnicodeCharsThatFit(u"abc", 9), 2);
    EXPECT_EQ(UnicodeCharsThatFit(u"abc", 4), 0);
    EXPECT_EQ(UnicodeWordWidth(u"ab cd"), 8);

    // Bold and italic with smoothing: the glyph's x offset and width, and one pixel each.
    UnicodeSetAntiAlias(true);
    UnicodeSetStyle(0x10 | 0x8);
    EXPECT_TRUE(UnicodeIsBold());
    EXPECT_TRUE(UnicodeIsItalic());
    EXPECT_FALSE(UnicodeIsUnderline());
    EXPECT_EQ(UnicodeGetFont(), 1);
    EXPECT_EQ(UnicodeCharWidth(u'A'), 0 + 3 + 2);
    UnicodeRestoreStyle();
    EXPECT_EQ(UnicodeGetStyle(), 0);
    EXPECT_EQ(UnicodeGetFont(), 0);

    UnicodeSetStyle(2);
    EXPECT_EQ(UnicodeGetFont(), 2);
    UnicodeSetStyle(0x4);
    EXPECT_EQ(UnicodeGetFont(), 0);
    EXPECT_EQ(UnicodeSetFont(3), 3);
    EXPECT_EQ(UnicodeGetFont(), 0);
    {
        const UnicodeFontScope scope(2, 6);
        EXPECT_EQ(UnicodeGetFont(), 2);
        EXPECT_EQ(UnicodeGetSpaceWidth(), 6);
    }
    EXPECT_EQ(UnicodeGetSpaceWidth(), 8);
    EXPECT_EQ(UnicodeGetStyle(), 0x4);
}

TEST_F(UnicodeFonts, LinesBreakAtSpacesLineEndsAndBetweenIdeographs)
{
    struct Case {
        std::u16string_view text;
        int width;
        int expected;
    };
    const Case cases[] = {
        {u"ab cd", 13, 1},
        {u"ab cd", 100, kUnicodeWholeLine},
        {u"ab\ncd", 100, 1},                  // a line feed breaks even where the text fits
        {u"\ncd", 100, -1},                   // an empty first line
        {u"abcd", 13, 2},                     // no space: inside the word
        {u"a", 2, kUnicodeWholeLine},         // the first character alone is too wide
        {u"\u4E00\u4E01\u4E02\u4E03", 21, 2}, // between ideographs
        {u"\u4E00\u4E01\u4E02\u3002", 21, 1}, // never before U+3002
        {u"\u4E00\u4E01\u300C\u4E02", 21, 1}, // never after U+300C
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnicodeFindLineBreak(c.text, c.width), c.expected) << c.width;

    EXPECT_EQ(UnicodeCalcInfoWrap(u"ab cd", 13), (Size{8, 36}));
    EXPECT_EQ(UnicodeCalcInfoWrap(u"ab\ncd ef", 100), (Size{24, 36}));
    EXPECT_EQ(UnicodeCalcInfoWrap(u"\u4E00\u4E01\u4E02\u3002", 21), (Size{14, 36}));

    // No line has a limit of length.
    const std::u16string longLine(500, u'a');
    EXPECT_EQ(UnicodeCalcInfoWrap(longLine, 10000), (Size{2000, 18}));
    EXPECT_EQ(UnicodeCalcInfoWrap(longLine, 400), (Size{400, 5 * 18}));
}

TEST_F(UnicodeFonts, DrawsGlyphsInTheirStylesInsideTheClip)
{
    const Rect all = picture.view().bounds();
    UnicodeDrawString(picture, u"a\u4E00", {1, 0}, kInk, all);
    EXPECT_EQ(Row(0), "......#####.............");
    EXPECT_EQ(Row(1), "......#...#.............");
    EXPECT_EQ(Row(2), ".###..#####.............");
    EXPECT_EQ(Row(3), "........................");

    picture.Clear(kPaper);
    UnicodeSetAntiAlias(true);
    UnicodeSetStyle(0x8 | 0x10 | 0x100); // italic, bold and underlined
    UnicodeDrawString(picture, u"\u4E00 a", {0, 0}, kInk, all);
    UnicodeRestoreStyle();
    // The top row leans one right; bold doubles each pixel; the first pixel of a row is half the colour.
    EXPECT_EQ(Row(0), "..+#####................");
    EXPECT_EQ(Row(1), ".++..##.................");
    EXPECT_EQ(Row(2), ".+#####.........+###....");
    // The advances: 1 + 5 + 2 for the box, the space of 8, 0 + 3 + 2 for the letter.
    EXPECT_EQ(Row(14), "#####################...");

    // Clipped to the clip and to the bitmap, on every side.
    UnicodeSetAntiAlias(false);
    picture.Clear(kPaper);
    UnicodeDrawString(picture, u"\u4E00\u4E00\u4E00\u4E00", {-3, 28}, kInk, {-10, 29, 100, 100});
    EXPECT_EQ(Row(28), "........................");
    EXPECT_EQ(Row(29), "..#..#...#..#...#..#...#");
    UnicodeDrawString(picture, u"\u4E00", {20, 38}, kInk, {0, 0, 23, 100});
    EXPECT_EQ(Row(38), ".....................##.");
}

TEST_F(UnicodeFonts, ASelectionColoursCharactersByTheirIndexInTheText)
{
    UnicodeSetStyle(0x20); // underlined
    UnicodeDrawStringSelected(picture, u"a b", {0, 0}, kInk, picture.view().bounds(), kMark, 1, 1);
    EXPECT_EQ(Row(14), "####mmmmmmmm####........");
    EXPECT_EQ(Row(2), "###.........###.........");
    picture.Clear(kPaper);
    // "ab" / "cd" in 13: the second line's characters are 3 and 4.
    UnicodeDrawStringWrapSelected(picture, 13, u"ab cd", {0, 0}, kInk, picture.view().bounds(), kMark, 4, 9);
    EXPECT_EQ(Row(14), "########................");
    EXPECT_EQ(Row(32), "####mmmm................");
    UnicodeRestoreStyle();

    // Centred lines, in a 5:6:5 screen's format.
    gUse565 = true;
    picture.Clear(kPaper);
    UnicodeDrawStringWrap(picture, 13, u"ab cd", {0, 0}, kInk, picture.view().bounds(), true);
    EXPECT_EQ(picture.view().at({2, 2}), To565(kInk));
    EXPECT_EQ(picture.view().at({1, 2}), kPaper);
}

TEST_F(UnicodeFonts, CaretPlacesInWrappedText)
{
    struct Case {
        int index;
        Point expected;
    };
    const Case cases[] = {{0, {0, 0}}, {1, {4, 0}}, {2, {8, 0}}, {3, {0, 18}}, {5, {8, 18}}, {7, {0, 0}}};
    for (const Case& c : cases) {
        const Point at = UnicodeGetCharWrapXY(c.index, u"ab cd", 13);
        EXPECT_EQ((std::array{at.x, at.y}), (std::array{c.expected.x, c.expected.y})) << c.index;
    }
    EXPECT_EQ(UnicodeGetCharAtWrapXY(u"ab cd", 13, {5, 20}), 4);
    EXPECT_EQ(UnicodeGetCharAtWrapXY(u"ab cd", 13, {9, 3}), 2);
    EXPECT_EQ(UnicodeGetCharAtWrapXY(u"ab cd", 13, {0, 0}), 0);
}

TEST_F(UnicodeFonts, GlyphsThatRunPastTheirFileAreNone)
{
    // Font 2: 'a' is 8 wide and 100 high with one row in the file, 'b' lies past the end, 'c' is -8 wide.
    constexpr uint32_t kTable = 0x10000 * 4;
    ByteWriter file;
    for (int code = 0; code < 0x10000; ++code)
        file.u32le(code == 'a' ? kTable : code == 'b' ? kTable + 100 : code == 'c' ? kTable + 5 : 0);
    for (const int byte : {0, 0, 8, 100, 0xFF, 0, 0, 0xF8, 1})
        file.u8(byte);
    WriteFile("unifont2.mul", std::string(file.written().begin(), file.written().end()));
    LoadUnicodeFont();
    const UnicodeFontScope font(2);
    for (const char16_t c : {u'a', u'b', u'c'}) {
        EXPECT_FALSE(UnicodeHasGlyph(c)) << static_cast<char>(c);
        EXPECT_EQ(UnicodeCharWidth(c), 1) << static_cast<char>(c);
    }
    UnicodeDrawString(picture, u"abc", {0, 0}, kInk, picture.view().bounds());
    EXPECT_EQ(Row(0), "........................");
}

// The fonts are mapped at the first glyph or the first choice of a font, so this runs only in a process that has not
// mapped them yet, as each test does when run on its own.
TEST(UnicodeFontFiles, AreMappedWhenFirstNeededAndAMissingOneEndsTheProgram)
{
    if (UnicodeFontsLoaded())
        GTEST_SKIP() << "the fonts were mapped by an earlier test of this process";
    Sandbox sandbox;
    for (const char* pName : {"unifont.mul", "unifont1.mul", "unifont2.mul"})
        WriteFile(pName, FontFile());
    FileManager::startup();
    const ProcessEnd chosen = InSeparateProcess([] {
        EXPECT_EQ(UnicodeSetFont(1), 1);
        EXPECT_TRUE(UnicodeFontsLoaded());
        EXPECT_EQ(UnicodeGetFont(), 1);
    });
    EXPECT_EQ(chosen.exitCode, 0) << chosen.errorOutput;

    FileManager::shutdown();
    std::remove("unifont1.mul");
    FileManager::startup();
    const ProcessEnd missing = InSeparateProcess([] { UnicodeHasGlyph(u'a'); });
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(
        missing.errorOutput.find("LoadUnicodeFont(): cannot open file '" + FileManager::getHDPath() + "unifont1.mul'"),
        std::string::npos)
        << missing.errorOutput;
    FileManager::shutdown();
}

TEST_F(UnicodeFonts, AnUnreasonableSpaceIsToldAndKept)
{
    auto& boxes = headless::gDevices.boxes;
    boxes.clear();
    UnicodeSetSpaceWidth(20);
    EXPECT_TRUE(boxes.empty());
    UnicodeSetSpaceWidth(21);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Unreasonable width of space character.");
    EXPECT_EQ(boxes[0].caption, "UnicodeSetSpaceWidth()");
    EXPECT_EQ(UnicodeCharWidth(u' '), 21);
    UnicodeSetSpaceWidth(0);
    EXPECT_EQ(boxes.size(), 2u);
}

TEST(UnicodeColours, NamesNumbersAndHues)
{
    struct Case {
        std::u16string_view text;
        int expected;
    };
    const Case names[] = {{u"green", 0x01E0}, {u"GREENISH", 0x01E0}, {u"Navy", 0x000F},
                          {u"grey", 0x3DEF},  {u"gren", -1},         {u"", -1}};
    for (const Case& c : names)
        EXPECT_EQ(UnicodeColorFromName(c.text), c.expected);
    const Case colours[] = {{u"#FF0000", 0x7C00}, {u"#0000ff", 0x001F}, {u"123", 123}, {u"red", -1}, {u"", -1}};
    for (const Case& c : colours)
        EXPECT_EQ(UnicodeParseColor(c.text), c.expected);

    // Entry [hue], without the step down by one; past the table, entry 0.
    gHueTable[0].colours[30] = 0x0101;
    gHueTable[5].colours[30] = 0x0505;
    gHueTable[2999].colours[30] = 0x2999;
    EXPECT_EQ(UnicodeHueColor(5), 0x0505);
    EXPECT_EQ(UnicodeHueColor(0), 0x0101);
    EXPECT_EQ(UnicodeHueColor(2999), 0x2999);
    EXPECT_EQ(UnicodeHueColor(3000), 0x0101);
}

} // namespace
