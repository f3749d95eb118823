// Sound effects, streamed through a few looping buffers.
#pragma once

#include "world/location.h"

struct SoundOptions {
    bool loop = false;
    int pitchVariation = 0; // per cent
    bool allowDuplicates = false;
};

namespace SoundManager {

void CSoundManager();
void shutdown();
void InitDirectSound();

// Refills the buffers that play.
void Update();

// Both answer the buffer that plays the sound, or -1. The second pans and softens it by where it comes from.
int PlaySound(int soundId, int pan = 0, int volume = 0, const SoundOptions& options = {});
int PlaySoundAt(int soundId, Location at, float volumeFactor = 1.0f, const SoundOptions& options = {});

// The sound that loops while nothing else is asked for.
void SetAmbientSound(int soundId);

void Enable(bool on);
bool IsEnabled();
void SetVolume(int volume);

} // namespace SoundManager
