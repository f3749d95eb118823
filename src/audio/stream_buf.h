// One streaming buffer: a 64 KB ring that always plays, into which a sound is copied 32 KB at a time from the sound
// file, one half while the other plays.
#pragma once

#include "app/core/types.h"
#include "platform/sound.h"

constexpr int kFreeSound = 0xFFFF;
constexpr int kSoundRate = 22048; // samples a second, and the centre of pitch variation
constexpr int kQuietLogicalVolume = -2500;

// A logical volume, -2500 (quietest) to 0, as the attenuation that the device plays: the master volume scales the
// level within the 25 dB that can be heard.
int ScaledVolume(int logicalVolume, float volumeFactor);

class CStreamBuf {
public:
    static constexpr int kRingBytes = 65536;
    static constexpr int kHalfBytes = kRingBytes / 2;

    CStreamBuf();

    void Play(int id, int pan, int volume, bool loop, int frequency);
    void Refill();

    // Sets the logical volume, which the master volume scales.
    void SetVolume(int volume);

    // Silence in the whole ring, and no sound held.
    void Clear();

    platform::SoundBuffer dsBuffer;
    bool fillFirstHalfNext = true;
    int readPos = 0;
    int dataLength = 0;
    bool looping = false;
    int loopStart = 0;
    int loopEnd = 0;
    int soundId = kFreeSound;
    bool firstHalfSilent = true;
    bool secondHalfSilent = true;
    float volumeFactor = 1.0f;
    int logicalVolume = 0; // what the master volume is applied to whenever it changes

private:
    // Writes so many bytes from `readPos` on, looping or followed by silence; false when it wrote only silence.
    bool Fill(Bytes samples, int offset, int length);
};
