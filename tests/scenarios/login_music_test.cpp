// The whole client on a sound device: what a player hears before logging in.

#include "audio/listening.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

using headless::gDevices;

namespace {

constexpr int kFramesPerSecond = 22048;

struct ListeningSandbox : Sandbox {
    ListeningSandbox()
    {
        UseSampleData();
        gDevices.soundDevice = true;
    }
};

// The first song of the sample data lasts about 21 seconds; the next one starts as it ends, with no gap.
TEST(LoginMusic, TheMenuPlaysOneSongAfterTheOther)
{
    ListeningSandbox sandbox;
    Scenario client;
    for (int second = 0; second < 40; ++second) {
        double loudest = 0;
        for (int slice = 0; slice < 10; ++slice) {
            loudest = std::max(loudest, Loudness(headless::PlaySound(kFramesPerSecond / 10)));
            client.Pass();
        }
        EXPECT_GT(loudest, 100) << "second " << second;
    }
}

} // namespace
