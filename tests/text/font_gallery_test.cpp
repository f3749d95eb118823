// Every font of the sample data, drawn by the client from the files that zo-sampledata wrote.

#include "app/files/file_manager.h"
#include "render/colour.h"
#include "shared/base/hue.h"
#include "shared/base/settings.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "text/font_manager.h"
#include "text/unicode_font.h"

#include <gtest/gtest.h>

namespace {

// Channels run from 0 to 31. This light ground is for dark text and the fonts' own colours, kSlate
// for hued text.
constexpr Pixel kParchment = PackPixel(29, 26, 21);
constexpr Pixel kSlate = PackPixel(7, 8, 11);

class FontGallery : public testing::Test {
protected:
    // The sample data must be chosen before FileManager starts, and the font loaders come after it
    // because they read its files.
    void SetUp() override
    {
        sandbox.UseSampleData();
        FileManager::startup();
        HueManager::startup();
        FontManager::startup();
        LoadUnicodeFont();
    }

    void TearDown() override { FontManager::shutdown(); }

    Sandbox sandbox;
};

// Each font gets two bands of 30 rows, its own colours above and hue 53 below. Font 3 starts at
// row 180, and its slate band covers rows 210 to 239.
TEST_F(FontGallery, EveryBitmapFontWithItsOwnColoursAndInAHue)
{
    constexpr std::string_view kLine =
        "Font 0: The quick brown fox jumps, 0123456789! \xC0\xE9\xEE\xF5\xFC \xC6\xD8\xDF";
    constexpr int kWidth = 720;
    constexpr int kRowHeight = 30;
    Bitmap picture({kWidth, 10 * 2 * kRowHeight}, "font gallery");
    picture.Clear(kParchment);
    const PixelView view = picture.view();
    for (int font = 0; font < 10; ++font) {
        ASSERT_TRUE(FontManager::IsFontLoaded(font)) << font;
        const TextMetrics measured = FontManager::CalcInfo(font, " ");
        EXPECT_GT(FontManager::GetCharWidth(font, ' '), 0) << font;
        EXPECT_GE(measured.height, 15) << font;
        std::string line(kLine);
        // Index 5 is the digit in "Font 0", and a single character is replaced, so this serves
        // fonts 0 to 9 only.
        line[5] = static_cast<char>('0' + font);
        const int top = font * 2 * kRowHeight;
        // Both ends are inclusive, hence the -1. Columns are filled in pairs, so the even width
        // matters: 0 to 719 makes 360 pairs and leaves no column bare.
        FillBitmapRect(0, top + kRowHeight, kWidth - 1, top + 2 * kRowHeight - 1, kSlate, view);
        const int baseLine = FontManager::CalcInfo(font, line).baseLine;
        // True tells that the font is loaded, not that every letter was drawn: a line that stops
        // at a missing glyph returns true as well.
        EXPECT_TRUE(FontManager::DrawStringBufLine({4, top + 4 + baseLine}, {.font = font}, line, view, view.bounds()));
        FontManager::DrawStringBufLine({4, top + kRowHeight + 4 + baseLine}, {.font = font, .hue = 53}, line, view,
                                       view.bounds());
    }
    SaveToGallery("bitmap_fonts", view);
}

TEST_F(FontGallery, ShadedLettersDarkenTowardsTheirFoot)
{
    constexpr int kRowHeight = 28;
    constexpr int kMargin = 4;
    const auto lineOf = [](int font) {
        return "Shaded font " + std::to_string(font) + ": Sphinx of black quartz, judge my vow";
    };
    // As wide as the widest line, so that no line is cut short.
    int width = 0;
    // The bitmap's size is fixed when it is made, so all lines are measured first. The margin
    // counts twice, for left and right.
    for (int font = 0; font < 10; ++font)
        width = std::max(width, FontManager::CalcInfo(font, lineOf(font)).width + 2 * kMargin);
    Bitmap picture({width, 10 * kRowHeight}, "shaded font gallery");
    picture.Clear(kParchment);
    const PixelView view = picture.view();
    // This is a global that TearDown does not reset. Nothing between here and the reset may leave
    // the test early, or later tests would draw shaded letters.
    gShadedFonts = true;
    for (int font = 0; font < 10; ++font) {
        const std::string line = lineOf(font);
        const int baseLine = font * kRowHeight + 4 + FontManager::CalcInfo(font, line).baseLine;
        FontManager::DrawStringBufLine({kMargin, baseLine}, {.font = font, .hue = kInkHue}, line, view, view.bounds());
    }
    gShadedFonts = false;
    SaveToGallery("bitmap_fonts_shaded", view);
}

TEST_F(FontGallery, EveryUnicodeFontWithEveryScript)
{
    constexpr std::u16string_view kLine = u"Latin \u00C9t\u00E9 \u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC "
                                          u"\u041A\u0438\u0440\u0438\u043B\u043B\u0438\u0446\u0430 "
                                          u"\u3072\u3089\u304C\u306A \u30AB\u30BF\u30AB\u30CA "
                                          u"\u6F22\u5B57\u306E\u4E16\u754C\u3002";
    constexpr int kWidth = 560;
    // Twelve rows hold three fonts of four rows each; the last two hold the line-break sample
    // drawn at the end.
    Bitmap picture({kWidth, (4 * 3 + 2) * kUnicodeLineHeight}, "unicode font gallery");
    picture.Clear(kParchment);
    const PixelView view = picture.view();
    constexpr Pixel kInk = PackPixel(4, 3, 2);
    for (int font = 0; font < kUnicodeFontCount; ++font) {
        // The calls below take no font number; they work with the font this object selects.
        const UnicodeFontScope selected(font);
        const int top = font * 4 * kUnicodeLineHeight;
        // Looping over a literal also visits its closing zero, which has no glyph to ask for, so c
        // == 0 is let through.
        for (const char16_t c : u"\u0395\u041A\u3072\u30AB\u6F22\u3002")
            EXPECT_TRUE(c == 0 || UnicodeHasGlyph(c)) << font << ' ' << static_cast<int>(c);
        UnicodeDrawString(view, kLine, {4, top}, kInk, view.bounds());
        // Hued text takes a light colour of its hue, as over the world.
        FillBitmapRect(0, top + kUnicodeLineHeight, kWidth - 1, top + 2 * kUnicodeLineHeight - 1, kSlate, view);
        // Font 2 gets 0x12, font 0 gets 0xC and the others 0x20. The style is global state, so it
        // is restored before the wrapped text is drawn.
        UnicodeSetStyle(font == 2 ? 2 | 0x10 : font == 0 ? 0x4 | 0x8 : 0x20);
        UnicodeDrawString(view, kLine, {4, top + kUnicodeLineHeight}, UnicodeHueColor(38), view.bounds());
        UnicodeRestoreStyle();
        UnicodeDrawStringWrap(view, 300, kLine, {4, top + 2 * kUnicodeLineHeight}, kInk, view.bounds(), false);
    }
    // Five ideographs wide: the full stop would begin the second line, so the ideograph before it goes along.
    const UnicodeFontScope plain(0);
    constexpr std::u16string_view kStop = u"\u6F22\u5B57\u306E\u4E16\u754C\u3002\u6F22\u5B57";
    // The width of the first five characters, indexes 0 to 4; the full stop is index 5 and no
    // longer fits.
    const int fiveWide = UnicodeStringWidthN(5, kStop);
    UnicodeDrawStringWrap(view, fiveWide, kStop, {4, 4 * 3 * kUnicodeLineHeight}, kInk, view.bounds(), false);
    // Index 4 would fit on the first line by width, yet it is expected at the start of the second,
    // together with the full stop. The point is relative to the text, so x is 0 and not the 4 used
    // for drawing.
    EXPECT_EQ(UnicodeGetCharWrapXY(4, kStop, fiveWide), (Point{0, kUnicodeLineHeight}));
    SaveToGallery("unicode_fonts", view);
}

} // namespace
