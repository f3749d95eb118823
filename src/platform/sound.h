// The sound device. Effects play from looping buffers whose bytes the client streams in ahead of each buffer's play
// cursor; music comes from a MIDI sequencer. A mixer adds both up on the device's own thread. Without a device every
// call fails quietly and the client runs silent.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

enum class SoundResult { Ok, NoDevice, BadFormat, OutOfMemory, InvalidArgument, Unsupported };

// Volumes and pans are in hundredths of a decibel. A negative pan softens the right side, a positive one the left.
constexpr int kQuietestVolume = -10000;
constexpr int kLoudestVolume = 0;
constexpr int kFullPan = 10000;

struct SoundFormat {
    int channels = 2;
    int samplesPerSecond = 0;
    int bitsPerSample = 16;
};

// False when there is no device.
bool OpenSoundDevice();
void CloseSoundDevice();

// The effects' side of the mix. Stopping it silences every buffer but leaves the music playing.
SoundResult CreateEffectsMix();
SoundResult SetEffectsFormat(const SoundFormat& format);
SoundResult StartEffects();
SoundResult StopEffects();
void CloseEffectsMix();

// A ring of 16-bit little-endian samples, mono or interleaved stereo (left first), that plays round and round while it
// plays at all.
class SoundBuffer {
public:
    struct Cursors {
        int play = 0;  // the byte that plays next
        int write = 0; // the first byte that may be written: everything before it, back to the play cursor, has gone
    };

    SoundBuffer() = default;
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

    // A ring of so many bytes of silence, stopped, at full volume, in the middle and at its own rate.
    SoundResult Create(int bytes, int samplesPerSecond, int channels = 1);
    void Release();
    explicit operator bool() const { return slot_ >= 0; }

    void Play(); // from where it stands, looping
    void Stop();
    bool IsPlaying() const;

    SoundResult SetVolume(int volume);
    SoundResult SetPan(int pan);
    SoundResult SetFrequency(int samplesPerSecond); // 0: the buffer's own rate
    int Volume() const;

    Cursors GetCursors() const;

    // At `offset`, going on at the start past the end.
    void Write(int offset, std::span<const uint8_t> bytes);
    void WriteSilence(int offset, int length);

private:
    int slot_ = -1;
};

// Music: one MIDI song open at a time, by a number that is never 0. The sequencer posts a SongEnded message when a
// song played with notice ends by itself or is closed while it plays.
uint32_t OpenSong(const std::string& path); // 0 when there is no device, no sound font, or no song in the file
void CloseSong(uint32_t song);

enum class SongMode { Stopped, Playing, Ended };
std::optional<SongMode> QuerySongMode(uint32_t song); // none for a song that is not open

// Whether the song has a synthesiser to play into.
bool SongHasOutput(uint32_t song);

// From the start.
bool PlaySong(uint32_t song, bool notify);

// The music's loudness, 0 to 65535 on each side.
struct MusicLevel {
    uint16_t left = 0xFFFF;
    uint16_t right = 0xFFFF;
};
bool MusicHasVolume();
MusicLevel MusicVolume();
void SetMusicVolume(MusicLevel level);

} // namespace platform
