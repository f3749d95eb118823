// The movie player: reads a movie's chunks ahead into a queue of frames and a queue of sound blocks, decodes and shows
// the frames, paced by the sound that a thread of its own streams to the sound device, and draws the caller's
// subtitles over them. It plays on the calling thread, or on a thread of its own that the caller steers.
#pragma once

#include "codec/movie_frames.h"
#include "codec/movie_sound.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "platform/thread.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace MovraFlag {
constexpr uint32_t MemoryFrames = 0x800;
constexpr uint32_t OwnThread = 0x10000;
constexpr uint32_t ThreadPriority = 0x20000;
constexpr uint32_t Poll = 0x40000;
constexpr uint32_t CallerFile = 0x80000;
constexpr uint32_t PrimaryBufferSize = 0x400000;
constexpr uint32_t Sound = 0x800000;
constexpr uint32_t GivenPalette = 0x4000000;
} // namespace MovraFlag

enum class MovraState : int { Opened = 0, Starting = 1, Running = 2, Paused = 3, Stop = 4, Finished = 5, Freed = 6 };

// What MovraReadChunk found.
namespace MovraRead {
constexpr int AudioHeader = 0;
constexpr int Frame = 1;
constexpr int SoundBlock = 2;
constexpr int Ignored = 4;
constexpr int End = -1;
constexpr int Refused = -2; // the chunk was skipped
constexpr int NoRoom = -3;  // nothing was read: a queue or a ring is full until playback takes from it
} // namespace MovraRead

constexpr size_t kMovraQueueLength = 24;
constexpr size_t kMovraFrameRingBytes = 700000;
constexpr size_t kMovraSoundRingBytes = 300000;
constexpr size_t kMovraScratchBytes = 32768;
constexpr int kMovraDefaultSoundBuffer = 32768;

// Subtitles: strings by frame number, measured and drawn by the caller's text code.
class MovraSubtitleSection {
public:
    virtual ~MovraSubtitleSection() = default;
    // Empty when no string's frame range holds the frame.
    virtual std::u16string_view StringForFrame(int frame) const = 0;
};

struct MovraClip {
    int left = 0, top = 0, right = 0, bottom = 0; // inclusive
};
using MovraMeasureTextCallback = void (*)(std::u16string_view text, int& width, int& height, int& third);
using MovraDrawTextCallback = void (*)(std::span<uint16_t> pixels, int rowLength, std::u16string_view text, int x,
                                       int y, uint16_t pixel, const MovraClip& clip);

void MovraSetDrawTextCallback(MovraDrawTextCallback callback);
void MovraSetMeasureTextCallback(MovraMeasureTextCallback callback);
// Null: no subtitles. The section must outlive the movies that are played with it.
void MovraSetSubtitleSection(const MovraSubtitleSection* pSection);

struct MovraPlayer;

// Filled by the caller, one for each movie that plays; it outlives the player.
struct MovraPlayInfo {
    uint32_t flags = 0;
    std::atomic<MovraPlayer*> player = nullptr;

    // The surface that frames are shown on, its format, and what makes a change of it seen (may be null).
    MovraScreen outputSurface;
    MovraPixelFormat outputFormat;
    void (*showOutput)() = nullptr;
    std::array<uint8_t, 4 * 256> paletteEntries{}; // red, green, blue, 0: the colours of 8-bit output

    // With MovraFlag::MemoryFrames: the caller's two frames, each frame row after row without gaps.
    std::span<uint8_t> frameBuffer, prevFrameBuffer;

    // The sound device: whether the caller has it open (else the player opens it when sound is wanted), and the
    // size of the caller's own mix buffer in bytes (MovraFlag::PrimaryBufferSize).
    bool soundDevice = false;
    int primarySoundBufferBytes = 0;

    int height = 0, width = 0;
    int xOffset = 0, yOffset = 0;
    int outWidth = 0, outHeight = 0;
    int brightness = 100;
    bool hasSound = false;
    bool soundRuns = false;
    uint32_t playTime = 0;
    std::atomic<int> frameCounter = 0;
    int framesBehind = 0;
    std::atomic<int> state = static_cast<int>(MovraState::Opened);
    platform::File* pFileHandle = nullptr; // MovraFlag::CallerFile
    int threadPriority = 0;                // MovraFlag::OwnThread with MovraFlag::ThreadPriority
    platform::Thread decoderThread;        // MovraFlag::OwnThread; joined when the block goes
    int (*pollCallback)() = nullptr;       // MovraFlag::Poll: nonzero stops the movie

    // Interlocked changes of `state`.
    MovraState ExchangeState(MovraState value)
    {
        return static_cast<MovraState>(state.exchange(static_cast<int>(value)));
    }
};

struct MovraSoundEntry {
    size_t ringOffset = 0;
    size_t bytes = 0;
    int stamp = 0;
    int sequence = 0;
};

struct MovraFrameEntry {
    size_t ringOffset = 0;
    size_t bytes = 0; // 0: empty
    int stamp = 0;
    MovraFrameKind kind = MovraFrameKind::PaletteKey;
};

struct MovraPlayer {
    MovraPlayInfo* pInfo = nullptr;
    std::string fileName;
    platform::File file; // unless the caller's

    std::vector<uint8_t> frameRing;
    std::vector<int16_t> soundRing; // decoded stereo frames
    size_t frameRingWrite = 0, soundRingWrite = 0;
    std::vector<uint8_t> scratch;

    bool outputReady = false;
    MovraFrameState frames;
    std::vector<uint8_t> subtitleFrame; // the shown copy of a frame with its subtitle
    int channels = 1, sampleRate = 22050, sampleBits = 16;
    MovraSoundCoding coding = MovraSoundCoding::Pcm;
    MovraSoundState sound;

    // Written by the playing thread before the count that shows them; read by the sound thread.
    std::array<MovraSoundEntry, kMovraQueueLength> soundQueue{};
    std::array<MovraFrameEntry, kMovraQueueLength> frameQueue{};
    std::atomic<bool> soundStarted = false;
    std::atomic<int> soundWriteIndex = 0, soundReadIndex = 0;
    int frameReadIndex = 0, frameWriteIndex = 0;
    int framesQueued = 0;
    std::atomic<int> soundsQueued = 0;
    int stamp = 0;
    int soundSequence = 0;
    std::atomic<int> soundPosition = 0;
    bool endOfFile = false;
    int readStatus = 4;
    bool autoFree = false;
    uint32_t startTime = 0, endTime = 0;

    // The sound thread's.
    int wantedBufferSize = kMovraDefaultSoundBuffer;
    bool ownsDirectSound = false;
    platform::SoundBuffer movieSoundBuffer;
    int soundBufferSize = 0;
    int soundWritePos = 0;
    bool simulatedClock = false;
    int simulatedCursor = 0;
    size_t blockDone = 0; // of a block larger than the buffer, the bytes already copied
    platform::Thread soundThread;
    std::atomic<int> soundRunning = 0;
};

// Opens and plays a movie. Inline it returns when the movie is over (null); with MovraFlag::OwnThread it returns the
// control block once the thread plays, or once playback has ended already. Null also when it cannot be opened.
MovraPlayInfo* MovraPlay(std::string_view fileName, MovraPlayInfo& info);

// 0, 1 (the file cannot be opened) or 2 (out of memory).
int MovraOpenFile(std::string_view fileName, MovraPlayer& player);
int MovraReadChunk(MovraPlayer& player);
void MovraReadAhead(MovraPlayer& player);
int MovraReadFrame(MovraPlayer& player, size_t size, MovraFrameKind kind);
int MovraReadSound(MovraPlayer& player, size_t size);
int MovraReadAudioHeader(MovraPlayer& player, size_t size);
void MovraCloseFile(MovraPlayer& player);

// The playback loop, on the calling thread.
void MovraPlayInline(MovraPlayInfo& info);
// Draws the subtitle of the current frame into a copy of it and shows that copy; false when there was none to draw.
bool MovraDrawSubtitle(MovraPlayer& player);
// Shows the current frame, with its subtitle, on the output surface.
void MovraShowFrame(MovraPlayer& player);

// The sound side of a player.
void MovraPrepareSound(MovraPlayer& player);
void MovraStartSoundBuffer(MovraPlayer& player);
int MovraStartSoundThread(MovraPlayer& player); // 0 ok, 1 failed
int MovraStopSoundThread(MovraPlayer& player);  // 0, or 1 when there was no thread
void MovraReleaseSoundBuffer(MovraPlayer& player);
void MovraReleaseSound(MovraPlayer& player);
// One pass of the sound thread: streams the next block, or silence when none waits.
void MovraSoundPass(MovraPlayer& player);
