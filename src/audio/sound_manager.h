// Sound effects, streamed through a few looping buffers, placed by where they come from, and one looping ambient
// sound that cross-fades when it changes.
#pragma once

#include "platform/sound.h"
#include "world/location.h"

#include <string_view>

struct SoundOptions {
    bool loop = false;
    int pitchVariation = 0; // per cent
    bool allowDuplicates = false;
};

namespace SoundManager {

constexpr int kSoundCount = 654;
constexpr int kStreamBufCount = 8;

void CSoundManager();
void shutdown();
void InitDirectSound();

// Refills the buffers that play, and steps the ambient fades.
void Update();

// Both answer the buffer that plays the sound, or -1. Volumes are logical: -2500 (quietest) to 0. The second pans and
// softens the sound by where it comes from, and answers -1 without a player.
int PlaySound(int soundId, int pan = 0, int volume = 0, const SoundOptions& options = {});
int PlaySoundAt(int soundId, Location at, float volumeFactor = 1.0f, const SoundOptions& options = {});
void PlaySoundIfEnabled(int soundId, int pan, int volume);

// The sound that loops while nothing else is asked for; 0 or 0xFFFF: none.
void SetAmbientSound(int soundId);

void Enable(bool on);
bool IsEnabled();
// Whether the effects mix is there to play into.
bool HasPrimaryBuffer();
void SetVolume(int volume);

// A box that tells what went wrong with the sound device.
void ShowDirectSoundError(std::string_view text, platform::SoundResult code, std::string_view detail);

} // namespace SoundManager
