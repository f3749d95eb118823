#include "app/core/byte_writer.h"
#include "app/files/file_manager.h"
#include "shared/base/hue.h"
#include "shared/base/settings.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "text/font_manager.h"

#include <gtest/gtest.h>

namespace {

constexpr Pixel kGrey = 0x4210; // 16, 16, 16
constexpr Pixel kRed = 0x4000;  // 16, 0, 0
constexpr Pixel kPaper = 0x7FFF;

struct HandGlyph {
    int width;
    int height;
    int descent;
    Pixel pixel = kGrey;
    int blankRows = 0; // at its top
};

// Font 0, grey-only: letters 3 wide and 5 high reaching 1 below the base line, 'g' 6 high and 2 below, a space of 2,
// '.' of 1, 'W' of 9, 0xE9 of 4, and no '#'; 'z' is red; '~' is a letter whose top three rows are blank. Font 4 is
// the same in red. Slots 1 to 3 are empty.
HandGlyph GlyphOf(int code, Pixel pixel)
{
    if (code == '~')
        return {3, 5, 1, pixel, 3};
    if (code == ' ')
        return {2, 0, 0, pixel};
    if (code == '.')
        return {1, 1, 0, pixel};
    if (code == 'W')
        return {9, 5, 1, pixel};
    if (code == 'g')
        return {3, 6, 2, pixel};
    if (code == 'z')
        return {3, 5, 1, kRed};
    if (code == 0xE9 || (code >= 'a' && code <= 'z'))
        return {code == 0xE9 ? 4 : 3, 5, 1, pixel};
    return {0, 0, 0, pixel};
}

void PutFont(ByteWriter& file, Pixel pixel)
{
    file.u8(1);
    for (int code = 32; code < 256; ++code) {
        const HandGlyph glyph = GlyphOf(code, pixel);
        file.u8(glyph.width);
        file.u8(glyph.height);
        file.u8(glyph.descent);
        for (int i = 0; i < glyph.width * glyph.height; ++i)
            file.u16le(i < glyph.width * glyph.blankRows ? 0 : glyph.pixel);
    }
}

class BitmapFonts : public testing::Test {
protected:
    void SetUp() override
    {
        ByteWriter file;
        PutFont(file, kGrey);
        file.u8(0);
        file.u8(0);
        file.u8(0);
        PutFont(file, kRed);
        file.u8(1); // font 5 is cut short, and stays empty
        file.u8(3);
        WriteFile("fonts.mul", std::string(file.written().begin(), file.written().end()));
        FileManager::startup();
        FontManager::startup();
        gHueTable[52].colours[16] = 0x1234;
        picture.Clear(kPaper);
    }

    void TearDown() override
    {
        FontManager::shutdown();
        gShadedFonts = false;
        gUse565 = false;
    }

    Pixel At(int x, int y) const { return picture.view().at({x, y}); }

    // Columns of row y that are not paper, as a string of '#' and '.'.
    std::string Row(int y, int from = 0, int to = 24) const
    {
        std::string row;
        for (int x = from; x < to; ++x)
            row += At(x, y) == kPaper ? '.' : '#';
        return row;
    }

    Sandbox sandbox;
    Bitmap picture{{24, 12}, "test picture"};
};

TEST_F(BitmapFonts, MeasuresByTheGlyphsWidthsAndHeights)
{
    EXPECT_TRUE(FontManager::IsFontLoaded(0));
    EXPECT_FALSE(FontManager::IsFontLoaded(1));
    EXPECT_TRUE(FontManager::IsFontLoaded(4));
    EXPECT_FALSE(FontManager::IsFontLoaded(5));
    EXPECT_TRUE(FontManager::GetFont(0)->hueGreyOnly);
    EXPECT_FALSE(FontManager::GetFont(4)->hueGreyOnly);
    EXPECT_FALSE(FontManager::IsFontLoaded(25));
    EXPECT_FALSE(FontManager::IsFontLoaded(-1));
    EXPECT_FALSE(FontManager::HasChar(0, '#'));
    EXPECT_TRUE(FontManager::HasChar(0, 0xE9));
    EXPECT_EQ(FontManager::GetCharWidth(0, 0xE9), 4);
    EXPECT_EQ(FontManager::GetCharWidth(0, 10), 0);
    EXPECT_EQ(FontManager::GetCharWidth(25, 'a'), 0);
    EXPECT_EQ(FontManager::CalcWidthN(0, 3, "a b\xE9"), 8);
    EXPECT_EQ(FontManager::CalcWidthN(0, 99, "a b\xE9"), 12);

    struct Case {
        std::string_view text;
        TextMetrics expected;
    };
    const Case cases[] = {
        {"ab", {6, 5, 3}},       // ascent 4, descent 1
        {"ag", {6, 6, 3}},       // 'g' reaches 2 below
        {"a.", {4, 5, 3}},       // '.' stands on the base line
        {"", {0, 0, -1}},        // nothing stands anywhere
        {"a#b", {6, 5, 3}},      // the missing glyph takes no room
        {"\xE9\xE9", {8, 5, 3}}, // characters above 127 by their glyphs
    };
    for (const Case& c : cases) {
        const TextMetrics m = FontManager::CalcInfo(0, c.text);
        EXPECT_EQ((std::array{m.width, m.height, m.baseLine}),
                  (std::array{c.expected.width, c.expected.height, c.expected.baseLine}))
            << c.text;
    }
    EXPECT_EQ(FontManager::CalcInfo(1, "ab").width, 0);

    // How high the drawn pixels reach above the base line, whatever room the glyphs keep above them.
    const std::pair<std::string_view, int> inks[] = {{"a", 4}, {"~", 1}, {"~.", 1}, {"~a", 4},
                                                     {"g", 4}, {"", 0},  {"#", 0}};
    for (const auto& [text, ascent] : inks)
        EXPECT_EQ(FontManager::CalcInkAscent(0, text), ascent) << text;
    EXPECT_EQ(FontManager::CalcInkAscent(1, "a"), 0);
}

TEST_F(BitmapFonts, WrapsAtSpacesFromTheThirdCharacterOn)
{
    struct Case {
        std::string_view text;
        int wrapWidth;
        int indent;
        TextMetrics expected; // widest line, total height, first base line
    };
    const Case cases[] = {
        {"ab cd", 9, 0, {6, 10, 3}},    // "ab" / "cd": the space after "ab" is dropped
        {"a bc", 6, 0, {6, 10, 3}},     // the space at index 1 is no break: "a " / "bc"
        {"abcd", 7, 0, {6, 10, 3}},     // broken inside the word: "ab" / "cd"
        {"W", 5, 0, {9, 5, 3}},         // the first character alone is too wide: one line
        {"ab cd ef", 9, 1, {8, 15, 3}}, // "ab" / " cd" / " ef"
        {"ab cd", 4, 3, {17, 10, 3}},   // "a" / "   b cd": a break inside the indent would never end
        {"ab ", 6, 0, {6, 5, 3}},       // "ab" and an empty last line
    };
    for (const Case& c : cases) {
        const TextMetrics m = FontManager::CalcInfoWrap(0, c.text, c.wrapWidth, c.indent);
        EXPECT_EQ((std::array{m.width, m.height, m.baseLine}),
                  (std::array{c.expected.width, c.expected.height, c.expected.baseLine}))
            << c.text << " in " << c.wrapWidth;
    }

    // Wrapped text is cut to its first 255 characters, of 3 pixels each.
    EXPECT_EQ(FontManager::CalcInfoWrap(0, std::string(300, 'a'), 10000).width, 255 * 3);
    EXPECT_EQ(FontManager::DrawstringBuf({}, {}, std::string(300, 'a'), {.width = 30, .lineStep = 1}, picture,
                                         picture.view().bounds()),
              26); // 25 lines of ten and one of five

    const WrapBreak overflow = FontManager::FindWrapBreak(0, "ab cd", 9);
    EXPECT_EQ(overflow.last, 1);
    EXPECT_EQ(overflow.width, 11);
    const WrapBreak fits = FontManager::FindWrapBreak(0, "ab", 9);
    EXPECT_EQ(fits.last, -1);
    EXPECT_EQ(fits.width, 6);

    // The empty last line takes a fixed step, and nothing when lines are as high as they measure.
    EXPECT_EQ(FontManager::DrawstringBuf({}, {}, "ab ", {.width = 6, .lineStep = 12}, picture, picture.view().bounds()),
              24);
    EXPECT_EQ(FontManager::DrawstringBuf({}, {}, "ab ", {.width = 6}, picture, picture.view().bounds()), 5);
}

TEST_F(BitmapFonts, DrawsWrappedLinesCentredUnderEachOther)
{
    const int height = FontManager::DrawstringBuf({1, 0}, {}, "ab c", {.width = 10, .centred = true}, picture,
                                                  picture.view().bounds());
    EXPECT_EQ(height, 10);
    // "ab" is 6 wide: (10 - 6) / 2 = 2 in; "c" is 3 wide: 3 in. The glyphs are 5 high from row 0 and row 5.
    EXPECT_EQ(Row(0), "...######...............");
    EXPECT_EQ(Row(4), "...######...............");
    EXPECT_EQ(Row(5), "....###.................");
    EXPECT_EQ(Row(10), "........................");
}

TEST_F(BitmapFonts, OneLineStopsAtAMissingGlyphAndAtTheClipsEdge)
{
    const Rect all = picture.view().bounds();
    EXPECT_TRUE(FontManager::DrawStringBufLine({0, 3}, {}, "a#b", picture, all));
    EXPECT_EQ(Row(0), "###.....................");

    picture.Clear(kPaper);
    FontManager::DrawStringBufLine({0, 3}, {}, "abc", picture, {0, 0, 8, 12});
    EXPECT_EQ(Row(0), "######..................");

    // The bitmap clips too: a clip larger than it, and a line that runs off every side.
    picture.Clear(kPaper);
    FontManager::DrawStringBufLine({19, 3}, {}, "abc", picture, {-50, -50, 100, 100});
    EXPECT_EQ(Row(0), "...................###..");
    picture.Clear(kPaper);
    FontManager::DrawStringBufLine({-1, 1}, {}, "ab", picture, {-50, -50, 100, 100});
    EXPECT_EQ(Row(0), "........................");
    FontManager::DrawStringBufLine({0, 1}, {}, "a", picture, {-50, -50, 100, 100});
    EXPECT_EQ(Row(0), "###....................."); // rows above the bitmap are cut, the rest drawn
    EXPECT_EQ(Row(2), "###.....................");
    EXPECT_EQ(Row(3), "........................");
    FontManager::DrawstringBuf({0, 10}, {}, "ab cd ab cd", {.width = 9}, picture, {-50, -50, 100, 100});

    // Each drawing with a font that is not there tells the player, and draws nothing.
    auto& boxes = headless::gDevices.boxes;
    boxes.clear();
    picture.Clear(kPaper);
    EXPECT_FALSE(FontManager::DrawStringBufLine({0, 3}, {.font = 1}, "ab", picture, all));
    EXPECT_EQ(FontManager::DrawstringBuf({}, {.font = 30}, "ab", {.width = 9}, picture, all), 0);
    FontManager::DrawStringBufEllips({0, 3}, {.font = -1}, "ab", picture, all);
    FontManager::DrawWideStringBufEllips({0, 3}, {.font = 25}, u"ab", picture, all);
    ASSERT_EQ(boxes.size(), 4u);
    for (const headless::Box& box : boxes)
        EXPECT_EQ(box.text + '/' + box.caption, "Missing Font!/Error");
    EXPECT_EQ(Row(0), "........................");
}

TEST_F(BitmapFonts, HuesTakeTheEntryBeforeTheirNumber)
{
    const Rect all = picture.view().bounds();
    struct Case {
        int font;
        Hue hue;
        Pixel expected;
    };
    const Case cases[] = {
        {0, 0, kGrey},    // its own colour
        {0, 53, 0x1234},  // entry 52, colour 16 by the red channel
        {0, 3001, kGrey}, // past the table: unhued
        {4, 53, 0x1234},  // a font that hues every pixel
        {4, 0, kRed},     //
        {4, 9999, kRed},  //
    };
    for (const Case& c : cases) {
        picture.Clear(kPaper);
        FontManager::DrawStringBufLine({0, 3}, {.font = c.font, .hue = c.hue}, "a", picture, all);
        EXPECT_EQ(At(1, 1), c.expected) << c.font << ' ' << c.hue;
    }
    // A grey-only font leaves its coloured pixels alone.
    picture.Clear(kPaper);
    FontManager::DrawStringBufLine({0, 3}, {.font = 0, .hue = 53}, "z", picture, all);
    EXPECT_EQ(At(1, 1), kRed);
    FontManager::DrawStringBufLine({0, 3}, {.font = 4, .hue = 53}, "z", picture, all);
    EXPECT_EQ(At(1, 1), 0x1234);
}

TEST_F(BitmapFonts, ShadedAndFiveSixFiveLettersAreConvertedOnce)
{
    const Rect all = picture.view().bounds();
    gShadedFonts = true;
    FontManager::DrawStringBufLine({0, 3}, {}, "a", picture, all);
    // One level darker every second row drawn: 16, 15, 15, 14, 14.
    EXPECT_EQ((std::array{At(0, 0), At(0, 1), At(0, 2), At(0, 3), At(0, 4)}),
              (std::array<Pixel, 5>{0x4210, 0x3DEF, 0x3DEF, 0x39CE, 0x39CE}));
    picture.Clear(kPaper);
    FontManager::DrawStringBufLine({0, 1}, {}, "a", picture, all); // the first row drawn is the glyph's third
    EXPECT_EQ(At(0, 0), 0x4210);
    EXPECT_EQ(At(0, 1), 0x3DEF);

    gShadedFonts = false;
    gUse565 = true;
    picture.Clear(kPaper);
    FontManager::DrawStringBufLine({0, 3}, {}, "a", picture, all);
    EXPECT_EQ(At(0, 0), 0x8410);
    picture.Clear(kPaper);
    FontManager::DrawStringBufLine({0, 3}, {.hue = 53}, "a", picture, all);
    EXPECT_EQ(At(0, 0), To565(gHueTable[52].colours[16]));
}

TEST_F(BitmapFonts, AnEllipsisReplacesWhatPassesTheClip)
{
    FontManager::DrawStringBufEllips({0, 3}, {}, "abcdef", picture, {0, 0, 14, 12});
    // "abc" and three dots of 1 fit into 14; "abcd" and the dots would not.
    EXPECT_EQ(Row(3), "############............");
    EXPECT_EQ(Row(2), "#########...............");

    picture.Clear(kPaper);
    FontManager::DrawStringBufEllips({0, 3}, {}, "abc", picture, {0, 0, 14, 12});
    EXPECT_EQ(Row(3), "#########...............");

    picture.Clear(kPaper);
    FontManager::DrawStringBufEllips({0, 3}, {}, "abc", picture, {0, 0, 2, 12});
    EXPECT_EQ(Row(3), "##......................");

    picture.Clear(kPaper);
    FontManager::DrawWideStringBufEllips({0, 3}, {}, u"a\u4E00bcdef", picture, {0, 0, 14, 12});
    EXPECT_EQ(Row(3), "############............");
}

TEST_F(BitmapFonts, CaretPlacesInWrappedText)
{
    struct Case {
        int index;
        Point expected;
    };
    // "ab cd" in 9: "ab" on the first line, "cd" on the second, 5 below.
    const Case cases[] = {{0, {0, 0}}, {1, {3, 0}}, {2, {6, 0}}, {3, {0, 5}}, {4, {3, 5}}, {5, {6, 5}}, {9, {0, 0}}};
    for (const Case& c : cases) {
        const Point at = FontManager::GetStringWrapEndXY(0, c.index, "ab cd", 9);
        EXPECT_EQ((std::array{at.x, at.y}), (std::array{c.expected.x, c.expected.y})) << c.index;
    }
    EXPECT_EQ(FontManager::GetCharIndexAtX(0, "abc", 4), 1);
    EXPECT_EQ(FontManager::GetCharIndexAtX(0, "abc", 3), 0);
    EXPECT_EQ(FontManager::GetCharIndexAtX(0, "abc", 10), 3);
    EXPECT_EQ(FontManager::GetWrapCharIndexAtXY(0, "ab cd", 9, {4, 6}), 4);
    EXPECT_EQ(FontManager::GetWrapCharIndexAtXY(0, "ab cd", 9, {7, 2}), 2);
    EXPECT_EQ(FontManager::GetWrapCharIndexAtXY(0, "ab cd", 9, {-1, -1}), 0);
}

TEST(BitmapPrimitives, BarsAndLinesStayInsideTheBitmap)
{
    Bitmap bitmap({8, 4}, "primitives");
    const PixelView view = bitmap.view();
    const auto rows = [&] {
        std::string all;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x)
                all += view.row(y)[x] == 0 ? '.' : view.row(y)[x] == 7 ? '#' : '+';
            all += '/';
        }
        return all;
    };
    FillBitmapRect(1, 0, 4, 1, 7, view); // two pairs from column 0
    EXPECT_EQ(rows(), "####..../####..../......../......../");
    bitmap.Clear();
    FillBitmapRect(3, 2, 3, 1, 7, view); // y2 < y1: nothing
    FillBitmapRect(3, 2, 3, 2, 7, view); // (3 - 3 + 1) / 2 = 0 pairs
    EXPECT_EQ(rows(), "......../......../......../......../");
    FillBitmapRect(-3, -2, 20, 10, 7, view);
    EXPECT_EQ(rows(), "########/########/########/########/");

    bitmap.Clear();
    DrawBitmapLine(0, 0, 4, 2, 7, view); // y steps by a half
    EXPECT_EQ(rows(), "##....../..##..../....#.../......../");
    bitmap.Clear();
    DrawBitmapLine(6, 3, 6, 0, 7, view);
    DrawBitmapLine(-5, -5, 20, 20, 7, view);
    DrawBitmapLine(7, 3, 30, 3, 7, view);
    EXPECT_EQ(rows(), "#.....#./.#....#./..#...#./...#..##/");

    Bitmap saved({8, 4}, "saved");
    saved.Clear(5);
    bitmap.Clear(0x7FFF);
    ShadeBitmapLine(0, 1, 3, 1, view);
    EXPECT_EQ(view.row(1)[0], 0x7BDE);
    EXPECT_EQ(view.row(1)[4], 0x7FFF);
    RestoreBitmapLine(-2, 1, 1, 1, view, saved);
    EXPECT_EQ(view.row(1)[1], 5);
    EXPECT_EQ(view.row(1)[2], 0x7BDE);

    // On a 5:6:5 screen the halves are taken of its own channels: 31, 63, 31 becomes 30, 62, 30.
    gUse565 = true;
    bitmap.Clear(0xFFFF);
    ShadeBitmapLine(0, 0, 0, 0, view);
    gUse565 = false;
    EXPECT_EQ(view.row(0)[0], 0xF7DE);
}

} // namespace
