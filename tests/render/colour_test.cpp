/*
 * Checks the colour arithmetic on 15-bit pixels: operations that combine a source pixel with the
 * one under it, shading tables, colour text, hue ramps and the tables loaded at startup. Expected
 * values are built from three channels of 0 to 31, so a carry into a neighbouring channel shows
 * up. The operations take no hue or blend argument; they read the draw hue and blend table
 * selected beforehand, which makes the order of those calls matter.
 */
#include "render/graphic_manager.h"
#include "render/pictures.h"
#include "render/skip_draw.h"
#include "shared/base/hue.h"
#include "shared/base/settings.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace {

constexpr Pixel Rgb(int red, int green, int blue)
{
    // Channels are not masked: a value above 31 would spill into the next one.
    return red * 1024 + green * 32 + blue;
}

Pixel Applied(PixelOp op, Pixel dest, Pixel source)
{
    op(&dest, &source, 1);
    return dest;
}

TEST(PixelOps, EachWritesItsOwnResult)
{
    constexpr Pixel kUnder = Rgb(8, 16, 24), kGrey = Rgb(16, 16, 16), kColour = Rgb(24, 8, 0);
    // With this ramp the blue channel of a hued result tells which level was looked up. PixelHue
    // takes it from red, 24 for kColour, and the FromGreen operations take it from green, 8.
    SetHueRamp(5, Rgb(4, 4, 0)); // colour n is (4, 4, n)
    SetDrawHue(5 | kHueGreyOnlyFlag);
    // Table 2 adds and stops at 31: grey over kUnder gives 16 + 8 = 24, then 32 and 40 cut to 31.
    SkipDrawHandler::SelectBlendTable(2);
    gCensoredBloodColor = Rgb(0, 31, 16);

    const struct {
        PixelOp op;
        Pixel ofZero, ofGrey, ofColour;
    } kCases[] = {
        {PixelCopy, 0, kGrey, kColour},
        {PixelCopyTransparent, kUnder, kGrey, kColour},
        {PixelHue, Rgb(4, 4, 0), Rgb(4, 4, 16), Rgb(4, 4, 24)},
        {PixelHueTransparent, kUnder, Rgb(4, 4, 16), Rgb(4, 4, 24)},
        {PixelHueGrey, Rgb(4, 4, 0), Rgb(4, 4, 16), kColour},
        {PixelHueGreyTransparent, kUnder, Rgb(4, 4, 16), kColour},
        {PixelHueFromGreen, Rgb(4, 4, 0), Rgb(4, 4, 16), Rgb(4, 4, 8)},
        {PixelHueFromGreenBlendTable, Rgb(12, 20, 24), Rgb(12, 20, 31), Rgb(12, 20, 31)},
        {PixelBlendTable, kUnder, Rgb(24, 31, 31), Rgb(31, 24, 24)},
        {PixelBlend75, Rgb(2, 4, 7), Rgb(14, 16, 19), Rgb(20, 10, 7)},
        {PixelBlend75Dest, Rgb(6, 12, 19), Rgb(10, 16, 23), Rgb(12, 14, 19)},
        {PixelBlend75Transparent, kUnder, Rgb(14, 16, 19), Rgb(20, 10, 7)},
        {PixelBlend50Transparent, kUnder, Rgb(12, 16, 21), Rgb(16, 12, 13)},
        {PixelHueBlend75, Rgb(5, 7, 7), Rgb(5, 7, 19), Rgb(5, 7, 25)},
        {PixelHueBlend75Transparent, kUnder, Rgb(5, 7, 19), Rgb(5, 7, 25)},
        {PixelHueGreyBlend75, Rgb(5, 7, 7), Rgb(5, 7, 19), kColour},
        {PixelHueGreyBlend75Transparent, kUnder, Rgb(5, 7, 19), kColour},
        {PixelCensorBlood, 0, kGrey, Rgb(0, 24, 12)},
    };
    for (const auto& expected : kCases) {
        // Function pointers print no name, so the row number identifies a failing operation.
        SCOPED_TRACE(&expected - kCases);
        EXPECT_EQ(Applied(expected.op, kUnder, 0), expected.ofZero);
        EXPECT_EQ(Applied(expected.op, kUnder, kGrey), expected.ofGrey);
        EXPECT_EQ(Applied(expected.op, kUnder, kColour), expected.ofColour);
    }
    EXPECT_EQ(Applied(PixelBlend75, 0, 0), 1);

    // Without a usable hue the source is copied as it is, and the transparent variant still skips
    // 0.
    for (const Hue outside : {0, 3001, 0x3FFF}) {
        SetDrawHue(outside);
        EXPECT_EQ(Applied(PixelHue, kUnder, kColour), kColour);
        EXPECT_EQ(Applied(PixelHueTransparent, kUnder, 0), kUnder);
    }
}

TEST(PixelOps, TheRenderModeChoosesTheBlendTable)
{
    // The destination is 12 and the source 9: 21 is their sum and 3 is 12 - 9. Mode 18 gives what
    // 2 gives, 32 what 0 gives, and 8 and 15 what 6 gives.
    const std::pair<int, int> kNineOverTwelve[] = {{0, 0}, {1, 3}, {2, 21}, {3, 24}, {4, 13},  {5, 8},
                                                   {6, 3}, {7, 0}, {8, 3},  {15, 3}, {18, 21}, {32, 0}};
    for (const auto& [mode, result] : kNineOverTwelve) {
        SkipDrawHandler::SelectBlendTable(mode);
        EXPECT_EQ(Applied(PixelBlendTable, 12, 9), result) << mode;
        EXPECT_EQ(SkipDrawHandler::IsNormalRenderMode(mode), mode == 0 || mode == 32);
    }
    // Mode 7 subtracts the other way round: 9 - 5 = 4 here, while 9 - 12 above stops at 0.
    EXPECT_EQ(BlendTableFor(7)[5][9], 4);
}

TEST(Colours, ShadingScalesEachChannelByItself)
{
    for (int darkness = 0; darkness < 32; ++darkness) {
        for (int level = 0; level < 32; ++level) {
            const auto scaled = [&](int channel) { return channel * (32 - darkness) / 32; };
            ASSERT_EQ(kShadeTables.byDarkness[darkness][level], scaled(level));
            // The three tables hold levels already moved to their channel's bits, so joining them
            // with OR makes a pixel. Their indices run level first, unlike byDarkness.
            ASSERT_EQ(kShadeTables.red[level][darkness] | kShadeTables.green[level][darkness] |
                          kShadeTables.blue[31 - level][darkness],
                      Rgb(scaled(level), scaled(level), scaled(31 - level)));
            // The top bit is set on input and has to be gone from the result.
            ASSERT_EQ(ShadePixel(Rgb(level, 31 - level, 31) | 0x8000, darkness),
                      Rgb(scaled(level), scaled(31 - level), scaled(31)));
        }
    }
}

TEST(Colours, DarkeningNeverBorrowsBetweenChannels)
{
    Pixel pixels[] = {Rgb(31, 0, 1), Rgb(0, 5, 0)};
    DarkenPixels(pixels);
    // Red 31 and blue 1 drop by one, but the empty green stays 0 instead of borrowing from red.
    EXPECT_EQ(pixels[0], Rgb(30, 0, 0));
    EXPECT_EQ(pixels[1], Rgb(0, 4, 0));

    gUse565 = true;
    Pixel wide[] = {0xFFFF, 0xF81F};
    DarkenPixels(wide);
    // In this format green has six bits and goes from 63 to 60, while red and blue go from 31 to
    // 30.
    EXPECT_EQ(wide[0], 0xF79E);
    EXPECT_EQ(wide[1], 0xF01E);
}

TEST(Colours, AreParsedFromHexadecimalOrDecimal)
{
    // Each pair of digits keeps its top five bits: 08 becomes 1. Pairs that are missing or not
    // hexadecimal count as 0, digits after the sixth are ignored, and -1 passes through unchanged.
    const std::pair<const char*, int> kCases[] = {{"#FF0000", 0x7C00},  {"16711680", 0x7C00},
                                                  {"#00ff08", 0x03E1},  {"#zzFFzz", 0x03E0},
                                                  {"#F8", 0x7C00},      {"#", 0},
                                                  {"-1", -1},           {"", 0},
                                                  {"#0000FFFF", 0x001F}};
    for (const auto& [text, colour] : kCases)
        EXPECT_EQ(ParseColor(text), colour) << text;

    // What lies after the terminator of a field is not part of the colour.
    using namespace std::string_view_literals;
    // The sv suffix keeps the characters behind the terminator in the view; a plain literal would
    // end there.
    EXPECT_EQ(ParseColor("#F8\0FFFF"sv), 0x7C00);
}

TEST(Hues, LoadInGroupsAndAreNeverTransparent)
{
    const Sandbox sandbox;
    DataFiles().Install();
    HueManager::startup();
    EXPECT_EQ(gHueTable[2999].colours[31], 1);

    Record file(265'500);
    const Record colours = Words16({0x1234, 0, 0x8123, 0x7FFF});
    // Skips one group of 708 bytes, then a 4-byte header and one entry of 88. With eight entries
    // to a group this is index 9, which is hue number 10.
    std::copy(colours.begin(), colours.end(), file.begin() + 708 + 4 + 88);
    WriteFile("hues.mul", std::string(file.begin(), file.end()));
    HueManager::startup();
    const auto& ramp = HueEntryOf(10)->colours;
    // Both 0 and a colour with the top bit set are loaded as 1, since a 0 would be taken for
    // transparent.
    EXPECT_EQ(Pixels(ramp.begin(), ramp.begin() + 4), (Pixels{0x1234, 1, 1, 0x7FFF}));

    const Pixel text[] = {0, Rgb(3, 3, 3), Rgb(3, 3, 4)};
    Pixel drawn[] = {7, 7, 7};
    // The last argument is the table index, 9 for hue number 10. Level 3 is grey and takes the
    // fourth colour of the ramp; the other two pixels are skipped and copied.
    HueGreyPixels(drawn, text, 3, 9);
    EXPECT_EQ(Pixels(drawn, drawn + 3), (Pixels{7, 0x7FFF, Rgb(3, 3, 4)}));
}

TEST(GraphicManager, StartsItsTablesAndKeepsToTwoSizes)
{
    const Sandbox sandbox;
    DataFiles().Install();
    // Two bytes for each body, walking then running. Body 1 gets 8 and 6; the bodies beyond the
    // end of the file get 4 and 2.
    WriteFile("animinfo.mul", "\x05\x03\x08\x06");
    GraphicManager::startup();
    EXPECT_EQ(gGreyTable[0x7FFF], 0x7FFF);
    EXPECT_EQ(gGreyTable[0x7C00], Rgb(20, 20, 20));
    EXPECT_EQ(gGreyTable[0x03E0], Rgb(4, 4, 4));
    EXPECT_EQ(StepFramesOf(1).walking, 8);
    EXPECT_EQ(StepFramesOf(1).running, 6);
    EXPECT_EQ(StepFramesOf(2).walking, 4);
    EXPECT_EQ(StepFramesOf(1000).running, 2);

    // A width of 800 does not count without a height of 600.
    GraphicManager::setGameplayWindowPixelWidthAndHeight(800, 480);
    EXPECT_EQ(GameAreaRect().size(), (Size{640, 480}));
    GraphicManager::setGameplayWindowPixelWidthAndHeight(800, 600);
    EXPECT_EQ(GameAreaRect().size(), (Size{800, 600}));
}

} // namespace
