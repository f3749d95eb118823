// The movie player on files made here: reading and its limits, the end of a movie however its file ends, the poll,
// the state word of a movie on its own thread, and the sound thread's clock.
#include "codec/movie_player.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "sampledata/movie/frame_encoder.h"
#include "sampledata/movie/sound_encoder.h"
#include "support/headless/threads.h"
#include "support/sandbox.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using Blob = std::vector<uint8_t>;

constexpr int kWidth = 32, kHeight = 16;

// The size field is little-endian and counts its own 8-byte header: a payload of 16 bytes is
// written as 24. A nonzero `size` is written instead of the true one. `pTag` must have at least
// four characters.
void Chunk(Blob& movie, const char* pTag, const Blob& payload, uint32_t size = 0)
{
    movie.insert(movie.end(), pTag, pTag + 4);
    const uint32_t total = size ? size : static_cast<uint32_t>(payload.size() + 8);
    for (int i = 0; i < 4; ++i)
        movie.push_back(static_cast<uint8_t>(total >> (8 * i)));
    movie.insert(movie.end(), payload.begin(), payload.end());
}

// A picture whose colour tells the frame: indexes all `frame`.
Blob KeyFrame(int frame)
{
    sample::IndexPicture picture{.width = kWidth, .height = kHeight};
    picture.indexes.assign(kWidth * kHeight, static_cast<uint8_t>(frame));
    // Only red follows the index, so the first pixel of a decoded frame is enough to tell which
    // index it was filled with.
    for (int i = 0; i < 256; ++i)
        picture.palette.push_back({static_cast<uint8_t>(i), 0, 0});
    return sample::EncodeKeyFrame(picture);
}

// Mono PCM at 22050: `frames` sample frames of one value.
Blob PcmHeader()
{
    // These 16 bytes make a chunk of 24 with its header, and the test of spoilt files finds its
    // first sound block by that number; a longer header here would shift its offsets.
    return {0, 0, 0, 0, 0xFD, 0x82, 1, 1, 0x83, 1, 0, 0x84, 2, 0x56, 0x22, 0x8A};
}

Blob PcmBlock(int frames, int16_t value)
{
    // 1470 sample frames at 22050 a second last 1/15 second, so a movie with one such block for
    // each picture runs at 15 pictures a second.
    return sample::EncodePcmBlock(std::vector<int16_t>(static_cast<size_t>(frames), value), 1);
}

Blob SilentMovie(int frames)
{
    Blob movie;
    for (int frame = 0; frame < frames; ++frame)
        Chunk(movie, "kVGT", KeyFrame(frame));
    return movie;
}

// Plays the file into a memory frame and answers the red of each frame shown, in order.
struct Played {
    std::vector<int> frames;
    bool hadSound = false;
};

// The poll callback takes no argument, so what it counts and records has to live in globals. Tests
// must reset them before playing.
int gPolls = 0;
// 0 means never stop, because the count is raised to 1 before the first comparison.
int gStopAfter = 0;
// Null while nobody records; Play points it at a local vector and clears it before returning.
std::vector<int>* pShown = nullptr;
std::vector<uint8_t> gFrame;

// The pixel is noted before the stop is decided, so the picture on show at the stopping poll is
// counted too. The first pixel, low byte first, stands for the whole picture, since each one is a
// single colour.
int Poll()
{
    if (pShown && !gFrame.empty())
        pShown->push_back(gFrame[0] | gFrame[1] << 8);
    return ++gPolls == gStopAfter;
}

class MoviePlayer : public testing::Test {
protected:
    // Plays on the calling thread, so all polls are over when MovraPlay returns and the globals
    // need no lock. The checks after it hold for each movie played this way: a null answer, the
    // state word at Freed and no player left behind.
    Played Play(const Blob& movie, uint32_t extraFlags = 0)
    {
        platform::ReplaceFile("movie.wve", movie);
        Played played;
        gPolls = 0;
        pShown = &played.frames;
        gFrame.assign(kWidth * kHeight * 2, 0);
        MovraPlayInfo info;
        info.flags = MovraFlag::MemoryFrames | MovraFlag::Poll | MovraFlag::Sound | extraFlags;
        info.frameBuffer = gFrame;
        info.prevFrameBuffer = gFrame; // both the same: the poll reads the frame just decoded
        info.pollCallback = Poll;
        EXPECT_EQ(MovraPlay("movie.wve", info), nullptr);
        // Read after the end, so it tells whether sound was still on then: a movie whose sound
        // stopped early gives false.
        played.hadSound = info.hasSound;
        EXPECT_EQ(info.state.load(), static_cast<int>(MovraState::Freed));
        EXPECT_EQ(info.player.load(), nullptr);
        pShown = nullptr;
        return played;
    }

    // Puts the stop count back, so that a test that stops early does not cut short the movies of
    // the next one.
    ~MoviePlayer() override { gStopAfter = 0; }

    Sandbox sandbox;
};

// 15 bits of red from palette index i: (i >> 3) << 10.
int RedOf(int frame)
{
    return (frame >> 3) << 10;
}

std::vector<int> RedsOf(int first, int count)
{
    std::vector<int> reds;
    // The output drops the low three bits of red, so indexes step by 8 to give each frame its own
    // value: RedsOf(0, 3) is 0, 1024, 2048. The index has 8 bits, so the values repeat from frame
    // 32 on.
    for (int frame = first; frame < first + count; ++frame)
        reds.push_back(RedOf(frame * 8));
    return reds;
}

Blob Frames8(int frames, bool sound)
{
    Blob movie;
    if (sound)
        Chunk(movie, "SCHl", PcmHeader());
    for (int frame = 0; frame < frames; ++frame) {
        // Each sound block comes before its picture. Two pictures with no block between them would
        // end the sound.
        if (sound)
            Chunk(movie, "SCDl", PcmBlock(1470, 0));
        Chunk(movie, "kVGT", KeyFrame(frame * 8));
    }
    return movie;
}

} // namespace

TEST_F(MoviePlayer, PlaysEveryFrameInOrderWithOrWithoutSound)
{
    for (const bool sound : {true, false}) {
        const Played played = Play(Frames8(30, sound));
        EXPECT_EQ(played.frames, RedsOf(0, 30)) << "sound " << sound;
        EXPECT_EQ(played.hadSound, sound);
    }
}

TEST_F(MoviePlayer, EndsCleanlyHoweverTheFileIsCutOrSpoilt)
{
    const Blob whole = Frames8(30, true);
    struct Spoilt {
        const char* what;
        Blob movie;
        size_t atLeast, atMost; // frames shown
    };
    Blob unknownTag = whole, tinySize = whole, hugeSize = whole, garbage = whole;
    // The first chunks: the audio header of 24 bytes, then a sound block and a frame.
    const size_t firstBlock = 24, firstFrame = firstBlock + 8 + 4 + 2 * 1470;
    // firstFrame is 24 + 8 + 4 + 2940 = 2976, where the tag of the first picture chunk begins; its
    // size field follows at 2980.
    std::memcpy(&unknownTag[firstFrame], "XXXX", 4);
    // Fewer bytes than the chunk header itself takes, so following this size would never get past
    // the chunk.
    tinySize[firstFrame + 4] = 7;
    tinySize[firstFrame + 5] = tinySize[firstFrame + 6] = tinySize[firstFrame + 7] = 0;
    // The highest byte of the little-endian size, which makes the chunk claim about 2 GB.
    hugeSize[firstFrame + 7] = 0x7F;
    // Starts after the tag and size, so the chunk can still be stepped over and only its payload
    // is nonsense.
    for (size_t i = firstFrame + 8; i < firstFrame + 200; ++i)
        garbage[i] = static_cast<uint8_t>(i * 37);
    // Damage to the first picture chunk costs one frame of 30 where its size still leads to the
    // next chunk, hence 29, and all of them where it does not, hence 0.
    const Spoilt kCases[] = {
        {"cut inside a frame's payload", Blob(whole.begin(), whole.begin() + 10'000), 1, 4},
        {"cut inside a chunk header", Blob(whole.begin(), whole.begin() + firstFrame + 3), 0, 0},
        {"a chunk of another tag is skipped by its size", unknownTag, 29, 29},
        {"a size below 8 ends reading", tinySize, 0, 0},
        {"a chunk larger than any buffer is skipped, and the end follows", hugeSize, 0, 0},
        {"a frame of garbage is skipped", garbage, 29, 30},
        {"nothing at all", {}, 0, 0},
    };
    for (const Spoilt& each : kCases) {
        // Play also checks the null answer and the Freed state, so each spoilt file is tested for
        // a proper end as well as for its frame count.
        const Played played = Play(each.movie);
        EXPECT_GE(played.frames.size(), each.atLeast) << each.what;
        EXPECT_LE(played.frames.size(), each.atMost) << each.what;
    }
}

TEST_F(MoviePlayer, ARefusedSoundBlockIsSkippedAndTwoFramesInARowEndTheSound)
{
    Blob movie;
    Chunk(movie, "kVGT", KeyFrame(0));
    Chunk(movie, "SCDl", PcmBlock(10, 5)); // no sound header came first
    Chunk(movie, "kVGT", KeyFrame(8));
    EXPECT_EQ(Play(movie).frames, RedsOf(0, 2));

    Blob twoInARow;
    Chunk(twoInARow, "SCHl", PcmHeader());
    for (int frame = 0; frame < 40; ++frame) {
        // Blocks stop after frame 24, so frame 25 directly follows another picture.
        if (frame < 25)
            Chunk(twoInARow, "SCDl", PcmBlock(1470, 0));
        Chunk(twoInARow, "kVGT", KeyFrame(frame * 8 % 256));
    }
    const Played played = Play(twoInARow);
    EXPECT_EQ(played.frames.size(), 40u) << "the frames after the sound's end still play";
    // The movie began with a sound header, so false here means that the sound was ended along the
    // way.
    EXPECT_FALSE(played.hadSound);
}

TEST_F(MoviePlayer, AQueueOrARingThatIsFullMakesReadingWaitAndLosesNothing)
{
    // Frames of 600 kB: the ring holds one at a time, so each waits for the one before it to be shown.
    Blob movie;
    sample::IndexPicture large{.width = 1024, .height = 600};
    for (int i = 0; i < 256; ++i)
        large.palette.push_back({static_cast<uint8_t>(i), 0, 0});
    Blob big;
    for (int frame = 0; frame < 3; ++frame) {
        large.indexes.assign(1024 * 600, static_cast<uint8_t>(frame));
        Blob payload = sample::EncodeKeyFrame(large);
        payload.resize(600'000, 0); // padding past the packed data's end
        Chunk(movie, "kVGT", payload);
    }
    // No frame buffer is given to this movie, and Poll reads no pixel while gFrame is empty; only
    // the number of polls matters.
    gFrame.clear();
    platform::ReplaceFile("movie.wve", movie);
    MovraPlayInfo info;
    info.flags = MovraFlag::MemoryFrames | MovraFlag::Poll;
    info.pollCallback = Poll;
    gPolls = 0;
    MovraPlay("movie.wve", info);
    // One poll for each picture: a lost one would give fewer, and a reader that never woke up
    // would hang the test.
    EXPECT_EQ(gPolls, 3);
}

// The caller's own open file: read from where it stands, and left open.
TEST_F(MoviePlayer, PlaysFromTheCallersFileAndLeavesItOpen)
{
    Blob file(100, 0xEE); // the caller's own bytes before the movie
    const Blob movie = Frames8(6, true);
    file.insert(file.end(), movie.begin(), movie.end());
    platform::ReplaceFile("held.bin", file);
    platform::File held = platform::OpenFile("held.bin", "rb");
    ASSERT_TRUE(held);
    // Playing must begin at byte 100. Reading from the start would meet 0xEE bytes instead of a
    // chunk tag.
    std::fseek(held.get(), 100, SEEK_SET);

    gPolls = 0;
    gFrame.assign(kWidth * kHeight * 2, 0);
    MovraPlayInfo info;
    info.flags = MovraFlag::MemoryFrames | MovraFlag::Poll | MovraFlag::CallerFile;
    // The player borrows the handle; `held` keeps ownership and closes the file when the test
    // ends.
    info.pFileHandle = &held;
    info.frameBuffer = info.prevFrameBuffer = gFrame;
    info.pollCallback = Poll;
    // No file of this name was made, so the six frames can only have come from the handle.
    EXPECT_EQ(MovraPlay("not-this-one.wve", info), nullptr);
    EXPECT_EQ(gPolls, 6);
    // True although the Sound flag is not set in this test.
    EXPECT_TRUE(info.hasSound);
    std::fseek(held.get(), 0, SEEK_SET);
    EXPECT_EQ(std::fgetc(held.get()), 0xEE) << "the file is still open";
}

TEST_F(MoviePlayer, APollThatAsksToStopEndsTheMovieAfterTheFrameShown)
{
    gStopAfter = 5;
    EXPECT_EQ(Play(Frames8(30, true)).frames, RedsOf(0, 5));
}

TEST_F(MoviePlayer, OnItsOwnThreadItPausesResumesAndStopsByItsStateWord)
{
    // 200 frames at 15 a second take about 13 seconds. The test stops after some 2.4, so the movie
    // cannot have ended by itself.
    platform::ReplaceFile("movie.wve", Frames8(200, true));
    MovraPlayInfo info;
    info.flags = MovraFlag::MemoryFrames | MovraFlag::Sound | MovraFlag::OwnThread;
    // With its own thread the call answers with the caller's `info`, not null. The thread goes on
    // using it, so it must outlive the thread.
    ASSERT_EQ(MovraPlay("movie.wve", info), &info);
    EXPECT_EQ(info.state.load(), static_cast<int>(MovraState::Running));

    platform::Sleep(300);
    info.ExchangeState(MovraState::Paused);
    // Lets a step that had begun before the pause finish, so that the count read next is final.
    platform::Sleep(100);
    const int paused = info.frameCounter.load();
    EXPECT_GT(paused, 0);
    platform::Sleep(1000);
    EXPECT_EQ(info.frameCounter.load(), paused) << "no step while paused";

    info.ExchangeState(MovraState::Running);
    platform::Sleep(1000);
    EXPECT_GT(info.frameCounter.load(), paused);
    info.ExchangeState(MovraState::Stop);
    // Waits at most 100 times 20 ms, so a thread that never stops fails the test instead of
    // hanging it.
    for (int i = 0; i < 100 && info.state.load() != static_cast<int>(MovraState::Freed); ++i)
        platform::Sleep(20);
    EXPECT_EQ(info.state.load(), static_cast<int>(MovraState::Freed));
    EXPECT_LT(info.frameCounter.load(), 200);
    // `info` is a local variable, so the thread must be over before it goes out of scope.
    info.decoderThread.Join();

    // A movie over before the caller looks: the call still returns, and the state stays as the thread left it.
    platform::ReplaceFile("movie.wve", SilentMovie(1));
    MovraPlayInfo brief;
    brief.flags = MovraFlag::MemoryFrames | MovraFlag::OwnThread | MovraFlag::ThreadPriority;
    brief.threadPriority = 1;
    ASSERT_EQ(MovraPlay("movie.wve", brief), &brief);
    brief.decoderThread.Join();
    EXPECT_EQ(brief.state.load(), static_cast<int>(MovraState::Freed));
    EXPECT_EQ(headless::LastThreadPriority(), 1) << "the playing thread took the priority asked for";
}

TEST(MovieSoundThread, WritesSilenceWhenTheQueueIsDryAndCopiesABlockLargerThanTheBufferInPieces)
{
    MovraPlayInfo info;
    MovraPlayer player;
    player.pInfo = &info;
    // The passes are called from here, not from a sound thread, so each can be counted. The ring
    // holds 16-bit samples, hence half as many elements as bytes, and is filled with 1 to differ
    // from silence.
    player.soundRing.assign(kMovraSoundRingBytes / 2, 1);
    MovraStartSoundBuffer(player); // no device: the simulated clock, 882 bytes a pass
    ASSERT_TRUE(player.simulatedClock);
    MovraSoundPass(player);
    MovraSoundPass(player);
    EXPECT_EQ(player.soundPosition.load(), 2) << "each pass of silence moves the clock by one";
    EXPECT_EQ(player.soundWritePos, 2 * 882);

    // A block of 40000 bytes, more than the 32768 of the buffer.
    player.soundQueue[0] = {.ringOffset = 0, .bytes = 40000, .stamp = 7};
    player.soundWriteIndex = 1;
    // The queue is filled by hand as a reader would do it: the slot, then the next index to write,
    // then the count that the loop below waits on.
    player.soundsQueued = 1;
    int passes = 0;
    // The limit of 100 passes turns a block that never finishes into a failure.
    while (player.soundsQueued.load() > 0 && passes < 100) {
        MovraSoundPass(player);
        ++passes;
    }
    EXPECT_EQ(player.soundsQueued.load(), 0);
    // Taken from the block's stamp; the position does not go on counting from 2.
    EXPECT_EQ(player.soundPosition.load(), 7);
    // 45 passes copy 39690 bytes and one more takes the last 310, which makes 46; one either way
    // is allowed.
    EXPECT_NEAR(passes, 40000 / 882 + 1, 1);
}

namespace {

std::vector<uint8_t> gLastSeen;
std::vector<bool> gChanged;

// Stalls once, at the tenth frame, for a second: the sound goes on meanwhile.
int StallingPoll()
{
    // A dropped frame leaves the buffer as it was and is noted as false. The first frame is noted
    // as changed because gLastSeen starts empty.
    gChanged.push_back(gFrame != gLastSeen);
    gLastSeen = gFrame;
    if (gChanged.size() == 10)
        platform::Sleep(1000);
    return 0;
}

} // namespace

TEST_F(MoviePlayer, FramesThatFallBehindTheSoundAreDroppedUntilTheyCatchUp)
{
    Blob movie;
    Chunk(movie, "SCHl", PcmHeader());
    for (int frame = 0; frame < 60; ++frame) {
        // Neighbouring frames are far apart in grey, 10 for frame 10 and 244 for frame 11, so the
        // poll cannot mistake a newly shown neighbour for a dropped one.
        const uint8_t grey = static_cast<uint8_t>(frame % 2 ? 255 - frame : frame);
        sample::RgbPicture picture{.width = 16, .height = 16};
        picture.pixels.assign(256, {grey, grey, grey});
        Chunk(movie, "SCDl", PcmBlock(1470, 0));
        Chunk(movie, "pQGT", sample::EncodeIntraFrame(picture, 100));
    }
    platform::ReplaceFile("movie.wve", movie);
    gFrame.assign(16 * 16 * 2, 0);
    // Both are globals; entries left from before would shift the frame numbers used in the checks
    // below.
    gLastSeen.clear();
    gChanged.clear();
    MovraPlayInfo info;
    info.flags = MovraFlag::MemoryFrames | MovraFlag::Poll | MovraFlag::Sound;
    info.frameBuffer = info.prevFrameBuffer = gFrame;
    info.pollCallback = StallingPoll;
    MovraPlay("movie.wve", info);

    ASSERT_EQ(gChanged.size(), 60u) << "every frame is polled, shown or not";
    // Counts the unchanged polls from `from` up to but not including `to`, so dropped(10, 25)
    // covers the 15 polls after the stall. At 15 frames a second, that is as many as the sound
    // plays during it.
    const auto dropped = [](size_t from, size_t to) {
        return std::count(gChanged.begin() + static_cast<ptrdiff_t>(from),
                          gChanged.begin() + static_cast<ptrdiff_t>(to), false);
    };
    EXPECT_EQ(dropped(0, 10), 0);
    EXPECT_GE(dropped(10, 25), 3) << "the frames after the stall";
    EXPECT_EQ(dropped(40, 60), 0) << "caught up";
}
