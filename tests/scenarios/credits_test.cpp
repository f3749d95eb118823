// The credits as a player reaches them: from the main menu's Credits button the roll rises over its picture, Escape
// ends it, and the main menu is back as it was.
#include "render/bitmap.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr Point kOnCreditsButton{14 + 20, 410 + 10};
constexpr uint8_t kEscape = 27;
constexpr Pixel kHeadingGold = 0x76E8; // the sample roll's headings, #E8B840

std::vector<Pixel> Copy(PixelView screen)
{
    std::vector<Pixel> pixels;
    for (int y = 0; y < screen.height; ++y)
        pixels.insert(pixels.end(), screen.row(y), screen.row(y) + screen.width);
    return pixels;
}

// The highest row that shows a heading of the roll; none before the first has come up. The menu's own picture has
// some of that gold too, so this is asked only while the roll is up.
std::optional<int> TopHeadingRow()
{
    const PixelView screen = ScreenPixels();
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            if (screen.row(y)[x] == kHeadingGold)
                return y;
        }
    }
    return std::nullopt;
}

TEST(Credits, TheRollRisesFromTheMainMenuAndEscapeBringsTheMenuBack)
{
    Sandbox sandbox;
    sandbox.UseSampleData();
    WriteFile("zo.cfg", ReadFile("zo.cfg") + "ClientFirstLaunch=no\n");
    Scenario client;
    client.MoveMouse(kOnCreditsButton);
    client.RunFrame();
    const std::vector<Pixel> menu = Copy(ScreenPixels());

    client.Click(kOnCreditsButton);
    const auto passUntil = [&](const std::function<bool()>& done) {
        for (int pass = 0; pass < 1'000 && !done(); ++pass)
            client.Pass();
        return done();
    };
    ASSERT_TRUE(passUntil([&] { return Copy(ScreenPixels()) != menu; }));
    ASSERT_TRUE(passUntil([] { return TopHeadingRow().has_value(); }));
    const std::optional<int> first = TopHeadingRow();
    EXPECT_GE(*first, 470) << "the first line comes up from the bottom edge";
    for (int pass = 0; pass < 300; ++pass)
        client.Pass();
    const std::optional<int> later = TopHeadingRow();
    ASSERT_TRUE(later);
    EXPECT_LT(*later + 50, *first) << "the roll rises";
    SaveScreenToGallery("credits_from_the_menu");

    client.Press(kEscape);
    client.RunFrame();
    EXPECT_TRUE(Copy(ScreenPixels()) == menu) << "the main menu is back pixel for pixel";
}

} // namespace
