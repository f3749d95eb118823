// The mixer on a thread of its own, as the device runs it, while the main thread plays, fades and changes songs.

#include "app/files/file_manager.h"
#include "audio/allocation_counter.h"
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "platform/messages.h"
#include "platform/sound_device.h"
#include "shared/base/settings.h"
#include "support/data_files.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using headless::gDevices;

namespace {

// Of the sample data.
constexpr int kWind = 20;
constexpr int kStep = 299;
constexpr int kPage = 85;
constexpr int kCombatSong = 38;
constexpr int kFramesPerCall = 1024;

class Mixer : public testing::Test {
protected:
    Mixer()
    {
        sandbox.UseSampleData();
        StartDataCache();
        gDevices.soundDevice = true;
        MusicManager::CMusicManager();
        SoundManager::CSoundManager();
        SoundManager::InitDirectSound();
    }

    ~Mixer() override
    {
        SoundManager::shutdown();
        MusicManager::shutdown();
    }

    Sandbox sandbox;
};

TEST_F(Mixer, MixingAllocatesNothing)
{
    if (!CountsAllocations())
        GTEST_SKIP() << "the sanitizers count allocations their own way";
    ASSERT_TRUE(MusicManager::PlaySong(kCombatSong, true, false)); // drums, brass and strings at once
    SoundManager::SetAmbientSound(kWind);
    SoundManager::PlaySound(kStep, 300, -200, {.pitchVariation = 14});
    SoundManager::PlaySound(kPage);

    std::vector<int16_t> frames(2 * kFramesPerCall);
    const long before = AllocationCount();
    delete new int(1);
    ASSERT_EQ(AllocationCount(), before + 1) << "the counter sees allocations";
    for (int call = 0; call < 200; ++call) // 9 seconds: every note of the song's first bars
        platform::MixSound(frames);
    EXPECT_EQ(AllocationCount(), before + 1);
}

TEST_F(Mixer, RunsOnItsOwnThreadBesideTheMainOne)
{
    std::atomic<bool> done = false;
    std::thread device([&] {
        std::vector<int16_t> frames(2 * kFramesPerCall);
        // A device asks now and then; asking without a pause could keep the main thread from the lock for long.
        while (!done) {
            platform::MixSound(frames);
            std::this_thread::yield();
        }
    });

    for (int round = 0; round < 300; ++round) {
        if (round % 50 == 0)
            MusicManager::PlaySong(kCombatSong + round / 50 % 3, true, true);
        if (round % 40 == 0)
            SoundManager::SetAmbientSound(round % 80 ? kWind : kWind + 1);
        SoundManager::PlaySound(kStep, 0, -500, {.pitchVariation = 14, .allowDuplicates = true});
        SoundManager::SetVolume(round % 2 ? 255 : 128);
        MusicManager::SetVolume(round % 255);
        SoundManager::Update();
        MusicManager::Update();
        while (const std::optional<platform::Message> message = platform::PollMessage()) {
            if (message->kind == platform::MessageKind::SongEnded)
                MusicManager::PlayNextSong();
        }
        if (round == 150)
            SoundManager::Enable(false);
        if (round == 200)
            SoundManager::Enable(true);
    }
    done = true;
    device.join();
}

} // namespace
