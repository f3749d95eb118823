// The intro movie of a first launch, as a player sees and hears it: its frames keep step with its sound, a subtitle
// shows, a key ends it, and the menu's song follows.

#include "app/main_window.h"
#include "audio/intro_movie.h"
#include "audio/listening.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "shared/base/gumps_manager.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "ui/input_control_gump.h"

#include <gtest/gtest.h>

using headless::gDevices;

namespace {

constexpr int kBlockFrames = 1470; // of sound, beside each frame of the sample movie
constexpr uint16_t kSubtitleBlue = 31;
constexpr uint8_t kSpace = 0x20;

struct FirstLaunch : Sandbox {
    FirstLaunch()
    {
        UseSampleData(true);
        WriteSong(8, kKeyA5, 30);
        gDevices.soundDevice = true;
    }
};

int FrameCounter()
{
    return gIntroPlayInfo->frameCounter.load();
}

// Subtitle pixels in the band where the movie shows them, on even lines and on odd ones.
std::pair<int, int> BluePixelsOfSubtitleBand()
{
    const platform::Screen& screen = platform::GetScreen();
    std::pair<int, int> found;
    for (int y = 380; y < 450; ++y) {
        for (int x = 0; x < screen.size.width; ++x) {
            if (screen.pixels[static_cast<size_t>(y * screen.size.width + x)] == kSubtitleBlue)
                ++(y % 2 ? found.second : found.first);
        }
    }
    return found;
}

} // namespace

TEST(IntroMovie, AFirstLaunchPlaysItInStepWithItsSoundUntilAKeyStopsIt)
{
    FirstLaunch sandbox;
    Scenario client; // at the poll after the first frame
    ASSERT_TRUE(gIntroPlaying);
    ASSERT_TRUE(gIntroPlayInfo && gIntroPlayInfo->player.load());
    EXPECT_TRUE(gIntroPlayInfo->hasSound);

    // Each pass the device plays one frame's worth of sound, and one frame follows.
    std::vector<int> ahead;
    double loudest = 0;
    for (int pass = 0; pass < 45; ++pass) {
        loudest = std::max(loudest, Loudness(headless::PlaySound(kBlockFrames)));
        client.Pass();
        ahead.push_back(FrameCounter() - pass);
    }
    EXPECT_GT(loudest, 500) << "the movie's chord";
    EXPECT_EQ(HeardNote(headless::PlaySound(kBlockFrames)), 0) << "no song plays under the movie";
    for (size_t i = 20; i < ahead.size(); ++i)
        EXPECT_NEAR(ahead[i], ahead[19], 1) << "the frames drift from the sound after pass " << i;

    const auto [evenLines, oddLines] = BluePixelsOfSubtitleBand();
    EXPECT_GT(evenLines, 150) << "the first subtitle";
    EXPECT_EQ(oddLines, 0) << "the lines between the movie's lines stay dark";
    SaveScreenToGallery("intro_movie_first_subtitle");
    for (int pass = 0; pass < 50; ++pass) {
        headless::PlaySound(kBlockFrames);
        client.Pass();
    }
    SaveScreenToGallery("intro_movie_second_subtitle");
    for (int pass = 0; pass < 40; ++pass) {
        headless::PlaySound(kBlockFrames);
        client.Pass();
    }
    SaveScreenToGallery("intro_movie_third_subtitle");

    // On a desktop the space bar also types a blank, which comes behind the key press.
    platform::PostKeyDown({.code = kSpace});
    platform::PostMessage({.kind = platform::MessageKind::Character, .value = u' '});
    ASSERT_TRUE(client.RunUntil([] { return !gIntroPlaying; }, 1000));
    EXPECT_LT(FrameCounter(), 150) << "the key ended the movie at once";
    EXPECT_EQ(gIntroPlayInfo->player.load(), nullptr);
    EXPECT_NE(ReadFile("zo.cfg").find("ClientFirstLaunch=no"), std::string::npos);
    client.Run(200);
    const auto* pField = dynamic_cast<const CInputControlGump*>(gFocusGump.get());
    ASSERT_NE(pField, nullptr) << "the account form has a field in front";
    EXPECT_EQ(pField->text(), "") << "the key that ended the movie typed nothing into the form";

    client.Run(500);
    std::vector<int16_t> heard;
    for (int pass = 0; pass < 10; ++pass) {
        const std::vector<int16_t> slice = headless::PlaySound(2205);
        heard.insert(heard.end(), slice.begin(), slice.end());
        client.Pass(100);
    }
    EXPECT_EQ(HeardNote(heard), kA5) << "song 8";
}

// A subtitle section whose frame ranges are gone (their block renamed to one that readers pass over) shows nothing;
// the movie plays on.
TEST(IntroMovie, ASubtitleSectionWithoutFrameRangesShowsNone)
{
    struct Sandboxed : FirstLaunch {
        Sandboxed()
        {
            std::string section = ReadFile("language/intro.enu");
            const size_t ranges = section.find("TIME");
            EXPECT_NE(ranges, std::string::npos);
            section.replace(ranges, 4, "JUNK");
            WriteFile("language/intro.enu", section);
        }
    } sandbox;
    Scenario client;
    ASSERT_TRUE(gIntroPlaying);
    for (int pass = 0; pass < 45; ++pass) {
        headless::PlaySound(kBlockFrames);
        client.Pass();
    }
    EXPECT_GT(FrameCounter(), 30);
    EXPECT_EQ(BluePixelsOfSubtitleBand(), std::make_pair(0, 0));
    client.KeyDown(kSpace);
    EXPECT_TRUE(client.RunUntil([] { return !gIntroPlaying; }, 1000));
}

namespace {

// The MPEG test file as the intro's MPEG form: colour bars and a 440 Hz tone.
void UseMpegIntro()
{
    WriteFile("music/intro.mpg", ReadFile(BuildFolder() + "test-data/bars.mpg"));
}

bool ShowsTheBars()
{
    const platform::Screen& screen = platform::GetScreen();
    const uint16_t yellow = screen.pixels[static_cast<size_t>(60 * screen.size.width + 70)];
    const uint16_t blue = screen.pixels[static_cast<size_t>(60 * screen.size.width + 300)];
    return (yellow >> 10 & 31) > 18 && (yellow >> 5 & 31) > 18 && (yellow & 31) < 6 && (blue >> 10 & 31) < 6 &&
           (blue & 31) > 18;
}

} // namespace

TEST(IntroMovie, TheMpegFormPlaysWithItsSound)
{
    struct Sandboxed : Sandbox {
        Sandboxed()
        {
            UseSampleData();
            UseMpegIntro();
            gDevices.soundDevice = true;
        }
    } sandbox;
    Scenario client;
    ASSERT_TRUE(gIntroPlaying);
    EXPECT_TRUE(client.RunUntil(ShowsTheBars, 500));
    SaveScreenToGallery("intro_mpeg_bars");
    std::vector<int16_t> heard;
    for (int pass = 0; pass < 10; ++pass) {
        const std::vector<int16_t> slice = headless::PlaySound(1102);
        heard.insert(heard.end(), slice.begin(), slice.end());
        client.Pass(50);
    }
    EXPECT_EQ(HeardNote(heard), kA4);
    EXPECT_TRUE(client.RunUntil([] { return !gIntroPlaying; }, 3000)) << "it ends by itself";
}

TEST(IntroMovie, AQuitEndsBothMoviesAndIsPostedAgain)
{
    struct Sandboxed : Sandbox {
        Sandboxed()
        {
            UseSampleData(true);
            UseMpegIntro();
        }
    } sandbox;
    Scenario client;
    ASSERT_TRUE(gIntroPlaying);
    client.Post({.kind = platform::MessageKind::Quit, .value = 3});
    EXPECT_TRUE(client.RunUntil([&] { return client.ended(); }, 1000));
    EXPECT_FALSE(ShowsTheBars()) << "the MPEG form did not start";
    EXPECT_EQ(client.Close(), 3);
}

TEST(IntroMovie, AMinimisedWindowPlaysNothing)
{
    struct Sandboxed : Sandbox {
        Sandboxed()
        {
            UseSampleData(true);
            gDevices.windowMinimised = true;
        }
    } sandbox;
    gIntroPlayInfo.reset();
    Scenario client;
    client.RunFrame();
    EXPECT_FALSE(gIntroPlaying);
    EXPECT_FALSE(gIntroPlayInfo) << "no movie was started";
}

// Bringing the window back ends the film, which a middle click does not.
TEST(IntroMovie, RestoringTheWindowSkipsTheFilm)
{
    FirstLaunch sandbox;
    Scenario client;
    ASSERT_TRUE(gIntroPlaying);
    client.Post({.kind = platform::MessageKind::MiddleDown});
    client.Run(300);
    EXPECT_TRUE(gIntroPlaying) << "a middle click does not end the film";
    client.Post({.kind = platform::MessageKind::Restored});
    ASSERT_TRUE(client.RunUntil([] { return !gIntroPlaying; }, 1000));
    EXPECT_LT(FrameCounter(), 60);
}

// A picture larger than 640x480 is cut to its centre: the bars of an 800-pixel picture start 80 pixels in.
TEST(IntroMovie, ALargeMpegPictureIsCutToItsCentre)
{
    struct Sandboxed : Sandbox {
        Sandboxed()
        {
            UseSampleData();
            WriteFile("music/intro.mpg", ReadFile(BuildFolder() + "test-data/large.m1v"));
        }
    } sandbox;
    Scenario client;
    ASSERT_TRUE(gIntroPlaying);
    const platform::Screen& screen = platform::GetScreen();
    const auto at = [&](int x, int y) { return screen.pixels[static_cast<size_t>(y * screen.size.width + x)]; };
    // Source column 120 is the yellow bar, 719 the blue one; uncut, column 40 would be the grey one.
    const auto yellowAndBlue = [&] {
        const uint16_t yellow = at(40, 100), blue = at(639, 100);
        return (yellow >> 10 & 31) > 18 && (yellow >> 5 & 31) > 18 && (yellow & 31) < 6 && (blue >> 10 & 31) < 6 &&
               (blue & 31) > 18;
    };
    EXPECT_TRUE(client.RunUntil(yellowAndBlue, 500));
    SaveScreenToGallery("intro_mpeg_large");
    EXPECT_TRUE(client.RunUntil([] { return !gIntroPlaying; }, 1000)) << "it ends by itself";
}

// With both forms a key ends only the film; the MPEG form follows it, and a middle click ends that.
TEST(IntroMovie, BothFormsPlayAndASkipEndsOnlyTheOneThatPlays)
{
    struct Sandboxed : FirstLaunch {
        Sandboxed() { UseMpegIntro(); }
    } sandbox;
    Scenario client;
    ASSERT_TRUE(gIntroPlaying);
    for (int pass = 0; pass < 5; ++pass) {
        headless::PlaySound(kBlockFrames);
        client.Pass();
    }
    ASSERT_NE(gIntroPlayInfo->player.load(), nullptr) << "the film plays first";
    EXPECT_FALSE(ShowsTheBars());
    client.KeyDown(kSpace);
    ASSERT_TRUE(client.RunUntil(ShowsTheBars, 1000));
    EXPECT_TRUE(gIntroPlaying);
    EXPECT_EQ(gIntroPlayInfo->player.load(), nullptr);
    client.Post({.kind = platform::MessageKind::MiddleDown});
    EXPECT_TRUE(client.RunUntil([] { return !gIntroPlaying; }, 100));
}

TEST(IntroMovie, AMiddleClickSkipsTheMpegForm)
{
    struct Sandboxed : Sandbox {
        Sandboxed()
        {
            UseSampleData();
            UseMpegIntro();
        }
    } sandbox;
    Scenario client;
    ASSERT_TRUE(gIntroPlaying);
    ASSERT_TRUE(client.RunUntil(ShowsTheBars, 500));
    client.Post({.kind = platform::MessageKind::MiddleDown});
    EXPECT_TRUE(client.RunUntil([] { return !gIntroPlaying; }, 100));
}
