// The effects, judged by the samples that leave the mixer.

#include "audio/sound_manager.h"
#include "audio/stream_buf.h"
#include "net/handlers/effects.h"
#include "net/wire.h"
#include "platform/clock.h"
#include "render/effects.h"
#include "shared/base/settings.h"
#include "support/headless/devices.h"
#include "world/world_fixture.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>

using headless::gDevices;

namespace {

// Ids of the records that the fixture makes. The ramp shows which sample is heard, and the flat
// levels show by their sum which sounds are playing.
constexpr int kRamp = 100;
constexpr int kLevelA = 101;
constexpr int kLevelB = 102;
constexpr int kShort = 103;
constexpr int kHeaderOnly = 104;
constexpr int kRampSamples = 100'000; // 200 KB
constexpr int kChunk = 2048;          // frames between services, well under the 16384 of a half

// Climbs by 3 a sample from -30000 to 29997 and starts over every 20000 samples: sample 10000 is
// 0, and sample 20000 is -30000 again. A skipped or repeated sample therefore shows at once, and
// the values fit 16 bits.
int16_t RampAt(int index)
{
    return static_cast<int16_t>(index * 3 % 60000 - 30000);
}

// A header of 40 bytes, left zero here, and then the samples with the low byte first.
std::vector<uint8_t> SoundRecord(const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> record(40, 0);
    for (const int16_t sample : samples) {
        record.push_back(static_cast<uint8_t>(sample));
        record.push_back(static_cast<uint8_t>(sample >> 8));
    }
    return record;
}

std::vector<int16_t> Level(int16_t value, int count)
{
    // Round brackets matter: in braces the count and the value would be read as two samples.
    return std::vector<int16_t>(count, value);
}

// What a level comes out as after so many hundredths of a decibel.
int Attenuated(double level, int hundredths)
{
    // 2000 hundredths are 20 dB, a factor of ten: a level of 8000 at -2000 comes out as 800.
    return static_cast<int>(std::lround(level * std::pow(10.0, hundredths / 2000.0)));
}

class Sound : public WorldFixture {
protected:
    Sound()
    {
        std::vector<int16_t> ramp(kRampSamples);
        for (int i = 0; i < kRampSamples; ++i)
            ramp[i] = RampAt(i);
        files.Put(FILEID_SOUND, kRamp, SoundRecord(ramp))
            .Put(FILEID_SOUND, kLevelA, SoundRecord(Level(20000, 1000)))
            .Put(FILEID_SOUND, kLevelB, SoundRecord(Level(8000, 1000)))
            .Put(FILEID_SOUND, kShort, SoundRecord(Level(1000, 500)))
            .Put(FILEID_SOUND, kHeaderOnly, SoundRecord({}));
        // Sound id has the level 1000 × id, and its 60000 samples last 2.7 seconds, longer than
        // the tests that add these levels up play.
        for (int id = 1; id <= 9; ++id)
            files.Put(FILEID_SOUND, id, SoundRecord(Level(static_cast<int16_t>(1000 * id), 60000)));
        GoTo(kHome);
        // The device and the settings have to stand before the manager is made and opened.
        gDevices.soundDevice = true;
        gSound = true;
        gSoundVol = 255;
        SoundManager::CSoundManager();
        SoundManager::InitDirectSound();
    }

    ~Sound() override { SoundManager::shutdown(); }

    // The last frame of a short stretch, left and right.
    static std::pair<int, int> Now()
    {
        // 16 frames are 32 interleaved samples, so the last pair is at 30 and 31. So few frames
        // hardly move a sound on: one of 500 samples can be looked at many times.
        const std::vector<int16_t> samples = headless::PlaySound(16);
        return {samples[30], samples[31]};
    }

    // The left side of so many frames or a little more, with the buffers serviced as the main loop does.
    static std::vector<int16_t> Listen(size_t frames)
    {
        std::vector<int16_t> left;
        while (left.size() < frames) {
            const std::vector<int16_t> samples = headless::PlaySound(kChunk);
            for (size_t frame = 0; frame < samples.size(); frame += 2)
                left.push_back(samples[frame]);
            // A half of the ring lasts eight chunks, so this comes in time to refill the half that
            // was played before the cursor returns to it.
            SoundManager::Update();
        }
        // Whole chunks are kept, so there may be up to 2047 frames more than asked for.
        return left;
    }

    static void Update(int times)
    {
        for (int i = 0; i < times; ++i)
            SoundManager::Update();
    }
};

// Starts the ramp at different places in the ring, among them both sides of the middle and the
// very end, where filling the halves is most likely to go wrong by one.
class RampStart : public Sound, public testing::WithParamInterface<int> {};

TEST_P(RampStart, ComesOutUnbrokenFromAnyPlayCursor)
{
    headless::PlaySound(GetParam()); // idle buffers play silence, so the cursors move
    ASSERT_EQ(SoundManager::PlaySound(kRamp), 0);
    // A count of bytes used as one of frames: at two bytes a sample it is four turns of the ring,
    // time enough for the silent halves after the ramp.
    const std::vector<int16_t> left = Listen(kRampSamples + 2 * CStreamBuf::kRingBytes);
    for (int i = 0; i < kRampSamples; ++i)
        ASSERT_EQ(left[i], RampAt(i)) << "sample " << i;
    EXPECT_EQ(left[kRampSamples], 0);
    EXPECT_EQ(SoundManager::PlaySound(kLevelA), 0) << "the buffer freed itself after two silent halves";
}

// Frames before the sound starts: byte cursors 0, 2, 16000, 32766, 32768, 40000 and 65534.
INSTANTIATE_TEST_SUITE_P(Cursors, RampStart, testing::Values(0, 1, 8000, 16383, 16384, 20000, 32767));

TEST_F(Sound, ALoopPlaysOnUnbrokenAndKeepsItsBuffer)
{
    // 500 samples are far less than a half, so the sound has to be joined to itself many times in
    // each filling. A gap at a join would show as a value other than 1000.
    ASSERT_EQ(SoundManager::PlaySound(kShort, 0, 0, {.loop = true}), 0);
    const std::vector<int16_t> left = Listen(4 * CStreamBuf::kRingBytes);
    EXPECT_EQ(std::count(left.begin(), left.end(), 1000), std::ssize(left));
    // A loop that had let go of its buffer would also answer 0 here; the 1 on the next line is
    // what shows that buffer 0 is taken.
    EXPECT_EQ(SoundManager::PlaySound(kShort), 0) << "still held";
    EXPECT_EQ(SoundManager::PlaySound(kLevelA), 1);
}

TEST_F(Sound, IsPannedAndSoftenedByWhereItComesFrom)
{
    struct Case {
        Point offset;
        bool reversed;
        int pan;
        int volume;
    };
    // Pan 2500 × ((dx − dy) / 36), volume −2500 × min(distance / 18, 1), both cut toward zero.
    const Case cases[] = {
        {{10, 0}, false, 694, -1388},  {{10, 0}, true, -694, -1388},    {{0, 0}, false, 0, 0},
        {{0, 10}, false, -694, -1388}, {{-40, 0}, false, -2500, -2500}, {{5, 5}, false, 0, -694},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.offset.x << "," << test.offset.y);
        gReverseSpeakers = test.reversed;
        // A new manager for each case, so that the sound of the last case is not found again and
        // buffer 0 is free.
        SoundManager::shutdown();
        SoundManager::CSoundManager();
        SoundManager::InitDirectSound();
        ASSERT_EQ(SoundManager::PlaySoundAt(kLevelA, kHome.moved(test.offset)), 0);
        const auto [left, right] = Now();
        // Pan softens the side away from the sound and leaves the other alone: at 694 the left is
        // at -1388 - 694 = -2082 and the right at -1388.
        EXPECT_EQ(left, Attenuated(20000, test.volume + std::min(-test.pan, 0)));
        EXPECT_EQ(right, Attenuated(20000, test.volume + std::min(test.pan, 0)));
    }
}

TEST_F(Sound, TheSoundPacketPlaysAPlacedSoundOrSwitchesTheAmbientLoop)
{
    const auto handle = [](std::string_view hex) {
        const std::vector<uint8_t> bytes = FromHex(hex);
        HandlePlaySound(Packet(bytes));
    };
    handle("54 01 02BC 0000 0064 0064 0000"); // sound 700 is past the last
    EXPECT_EQ(Now().first, 0);
    // While a sequence is being recorded, the packet's sound goes into it instead of to the mixer.
    gSequencing = true;
    gCurrentSequence = new CSequence;
    handle("54 01 0065 0000 0064 0064 0000");
    EXPECT_EQ(Now().first, 0) << "recorded, not played";
    EXPECT_FALSE(gCurrentSequence->empty());
    // Cleared before the sequence is deleted, or the next packet would be recorded into it.
    gSequencing = false;
    delete gCurrentSequence;

    handle("54 01 0065 0000 0064 0064 0000"); // sound 101 where the player stands
    EXPECT_EQ(Now().first, 20000);

    // Starts over without sound 101, so that the ambient loop is heard alone.
    SoundManager::shutdown();
    SoundManager::CSoundManager();
    SoundManager::InitDirectSound();
    handle("54 00 0066 0000 0000 0000 0000"); // mode 0: the ambient loop, from anywhere
    // The loop climbs by 20 a call from -2500 and is at -2200 after 15; the other calls show that
    // it stays there.
    Update(20);
    EXPECT_EQ(Now().first, Attenuated(8000, -2200));
}

TEST_F(Sound, WithoutAPlayerAPlacedSoundIsNotPlayed)
{
    delete std::exchange(pPlayerObject, nullptr);
    EXPECT_EQ(SoundManager::PlaySoundAt(kLevelA, kHome), -1);
}

TEST_F(Sound, AskingAgainFindsTheSameBufferUnlessDuplicatesAreAllowed)
{
    EXPECT_EQ(SoundManager::PlaySound(kLevelB), 0);
    EXPECT_EQ(SoundManager::PlaySound(kLevelB), 0);
    EXPECT_EQ(SoundManager::PlaySound(kLevelB, 0, 0, {.allowDuplicates = true}), 1);
    // Two buffers of 8000. Had the second request taken a buffer of its own, this would be 24000.
    EXPECT_EQ(Now().first, 16000);
}

TEST_F(Sound, SoundsThatCannotPlayAnswerMinusOne)
{
    // The fixture puts no record 300, and kHeaderOnly has a record without a single sample.
    for (const int id : {654, -1, 300, kHeaderOnly})
        EXPECT_EQ(SoundManager::PlaySound(id), -1) << id;
    SoundManager::Enable(false);
    EXPECT_EQ(SoundManager::PlaySound(kLevelA), -1);
}

TEST_F(Sound, TheNinthSoundTakesTheQuietestBufferButTheAmbientOne)
{
    SoundManager::SetAmbientSound(kLevelB); // buffer 0, at -2500: the quietest of all
    // For buffers 1 to 7. The quietest of them is the third, at -2000 in buffer 3, and that is the
    // one sound 9 gets.
    const int volumes[] = {-100, -300, -2000, -200, -400, -500, -600};
    for (int i = 0; i < 7; ++i)
        ASSERT_EQ(SoundManager::PlaySound(i + 1, 0, volumes[i]), i + 1);
    EXPECT_EQ(SoundManager::PlaySound(9), 3);

    int expected = Attenuated(8000, -2500) + Attenuated(9000, 0);
    // All that still plays: the ambient loop, sound 9 and the seven without the third, whose
    // buffer was taken.
    for (int i = 0; i < 7; ++i)
        expected += i == 2 ? 0 : Attenuated(1000 * (i + 1), volumes[i]);
    EXPECT_NEAR(Now().first, expected, 4);
}

TEST_F(Sound, ANewAmbientLoopLeavesTheOneThatFadesOutItsBuffer)
{
    SoundManager::SetAmbientSound(kLevelA);
    Update(20); // at -2200 in buffer 0, quieter than anything else
    for (int id = 1; id <= 7; ++id)
        ASSERT_EQ(SoundManager::PlaySound(id), id);
    SoundManager::SetAmbientSound(kLevelB); // takes the last of the loud ones, of equals the later
    Update(1);
    // Sound 7 lost its buffer, so 1 to 6 add up to 21000. One call has taken the old loop from
    // -2200 to -2220 and the new one from -2500 to -2480.
    EXPECT_NEAR(Now().first, 21000 + Attenuated(20000, -2220) + Attenuated(8000, -2480), 3);
}

TEST_F(Sound, ASoundThatTakesTheFadingLoopsBufferIsNotFadedWithIt)
{
    SoundManager::SetAmbientSound(kLevelA);
    // 15 calls are just enough for the climb from -2500 to -2200.
    Update(15);
    SoundManager::SetAmbientSound(kLevelB); // A fades out from -2200 in buffer 0
    for (int id = 1; id <= 6; ++id)
        ASSERT_EQ(SoundManager::PlaySound(id), id + 1);
    // A loop that fades out is no longer the ambient one, so its buffer may be taken. Buffer 1,
    // with the new loop at -2500, is quieter but is passed over.
    ASSERT_EQ(SoundManager::PlaySound(9), 0) << "the quietest but for the ambient loop";
    Update(1);
    // Sound 9 is at its full 9000: the fade of the old loop must not go on in the buffer it has
    // lost.
    EXPECT_NEAR(Now().first, 9000 + 21000 + Attenuated(8000, -2480), 2);
}

TEST_F(Sound, AmbientLoopsCrossFade)
{
    SoundManager::SetAmbientSound(kLevelA);
    Update(20); // up by 20 a call from -2500, and held at -2200
    EXPECT_EQ(Now().first, Attenuated(20000, -2200));

    SoundManager::SetAmbientSound(kLevelB);
    Update(5);
    // Five calls of 20 each way: the old loop goes from -2200 to -2300, the new one from -2500 to
    // -2400.
    EXPECT_NEAR(Now().first, Attenuated(20000, -2300) + Attenuated(8000, -2400), 1);
    Update(10); // the old loop reaches -2500 and is gone
    EXPECT_EQ(Now().first, Attenuated(8000, -2200));
    EXPECT_EQ(SoundManager::PlaySound(kShort), 0) << "the old loop's buffer is free";
}

TEST_F(Sound, TheLoopThatFadesOutComesBackWhenAskedForAgain)
{
    SoundManager::SetAmbientSound(kLevelA);
    Update(20);
    SoundManager::SetAmbientSound(kLevelB);
    Update(5);
    SoundManager::SetAmbientSound(kLevelA); // swaps: A fades in from -2300, B out from -2400
    Update(2);
    EXPECT_NEAR(Now().first, Attenuated(20000, -2260) + Attenuated(8000, -2440), 1);
    // The two loops still hold buffers 0 and 1, so the next sound gets 2.
    EXPECT_EQ(SoundManager::PlaySound(kShort), 2) << "no third buffer was taken";

    SoundManager::SetAmbientSound(0);
    // More than enough for both: the loop at -2260 needs 12 calls to reach -2500, and the one at
    // -2440 needs 3.
    Update(20);
    EXPECT_EQ(Now().first, 1000) << "only the short sound is left";
}

TEST_F(Sound, AnAmbientLoopAskedForWhileSoundIsOffStartsWhenItComesOn)
{
    SoundManager::Enable(false);
    SoundManager::SetAmbientSound(kLevelA);
    EXPECT_EQ(Now().first, 0);
    // The request made while sound was off was remembered; one call later the loop is a single
    // step up, at -2480.
    SoundManager::Enable(true);
    Update(1);
    EXPECT_EQ(Now().first, Attenuated(20000, -2480));
}

TEST_F(Sound, TheMasterVolumeScalesWithinTwentyFiveDecibels)
{
    SoundManager::PlaySound(kLevelA);
    // The setting takes 2500 × (1 - volume / 255) hundredths off: all 2500 at 0, nothing at 255.
    SoundManager::SetVolume(0);
    EXPECT_EQ(Now().first, Attenuated(20000, -2500)) << "the quietest level, not silence";
    SoundManager::SetVolume(255);
    EXPECT_EQ(Now().first, 20000) << "back from each buffer's own volume";
    SoundManager::SetVolume(102); // 0.4 of the level: -2500 × 0.6
    EXPECT_EQ(Now().first, Attenuated(20000, -1500));
}

TEST_F(Sound, PitchVariesTheRateAroundTheBuffersOwnAllTheWayThroughTheRing)
{
    // The two draws that the variation takes, made beforehand with the same seed: 8 % up.
    gDevices.randomState = 8;
    // A spread of 0 to 13 percent and then a sign, drawn in the order in which PlaySound has to
    // draw them. Here 8 percent up is 22048 + 1763 = 23811.
    const int spread = platform::RandomNumber() % 14;
    const int sign = platform::RandomNumber() % 2 == 0 ? -1 : 1;
    const int frequency = 22048 + sign * static_cast<int>(spread * 0.01 * 22048);
    // Stops the test if the seed gives no change or a lower rate, for the ramp would then not be
    // played faster.
    ASSERT_GT(frequency, 22048);
    // Back to the same seed, so that PlaySound gets the very draws made above.
    gDevices.randomState = 8;

    ASSERT_EQ(SoundManager::PlaySound(kRamp, 0, 0, {.pitchVariation = 14}), 0);
    const std::vector<int16_t> left = Listen(kRampSamples);
    // The frame at which the reading position comes to the last sample. Stopping before it keeps
    // the sample after each position inside the ramp.
    const int lastFrame = static_cast<int>((kRampSamples - 1) * 22048.0 / frequency);
    for (int frame = 0; frame < lastFrame; ++frame) {
        const double at = frame * static_cast<double>(frequency) / 22048;
        // Between two samples the mixer goes in a straight line: at position 10.25 it is three
        // parts sample 10 and one part sample 11.
        const double expected = RampAt(int(at)) + (RampAt(int(at) + 1) - RampAt(int(at))) * (at - int(at));
        ASSERT_NEAR(left[frame], expected, 2) << "frame " << frame;
    }
    // lastFrame is cut down to a whole number, so two frames on the position is surely past the
    // ramp and in the silence.
    EXPECT_EQ(left[lastFrame + 2], 0);
}

TEST_F(Sound, WithoutADeviceTheClientRunsSilent)
{
    // The fixture has already opened the manager with a device, so it is closed and opened again
    // without one.
    SoundManager::shutdown();
    gDevices.soundDevice = false;
    SoundManager::CSoundManager();
    SoundManager::InitDirectSound();
    EXPECT_EQ(SoundManager::PlaySound(kLevelA), -1);
    SoundManager::SetAmbientSound(kLevelB);
    SoundManager::Update();
    // Running without a device is no error to tell the user about.
    EXPECT_TRUE(gDevices.boxes.empty());
}

} // namespace

namespace {

TEST(SoundErrors, TheBoxNamesTheFailureItKnows)
{
    struct Case {
        std::string_view text;
        platform::SoundResult code;
        std::string_view detail;
        std::string_view shown;
    };
    // The box shows the text, the name of the code in brackets and the detail, with a space
    // between them. Ok has no name, which leaves two spaces at the end.
    const Case cases[] = {
        {"Failed to create sound buffer", platform::SoundResult::OutOfMemory, "",
         "Failed to create sound buffer (DSERR_OUTOFMEMORY) "},
        {"DirectSound SetPan failed.", platform::SoundResult::InvalidArgument, "",
         "DirectSound SetPan failed. (DSERR_INVALIDPARAM) "},
        {"Failed to create primary sound buffer", platform::SoundResult::NoDevice, "x",
         "Failed to create primary sound buffer (DSERR_NODRIVER) x"},
        {"Failed to start playing primary buffer", platform::SoundResult::Ok, "",
         "Failed to start playing primary buffer  "},
    };
    for (const Case& test : cases)
        SoundManager::ShowDirectSoundError(test.text, test.code, test.detail);
    // Has to stop the test, for the loop below reads a box for each case.
    ASSERT_EQ(gDevices.boxes.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(gDevices.boxes[i].text, cases[i].shown);
        EXPECT_EQ(gDevices.boxes[i].caption, "DirectSound Error");
    }
    SoundManager::ShowDirectSoundError(std::string(3000, 'a'), platform::SoundResult::Ok, "");
    // A long text is cut to 2047 characters and still shown.
    EXPECT_EQ(gDevices.boxes.back().text.size(), 2047u);
}

} // namespace
