// Sound effects, streamed through a few looping buffers.
#pragma once

namespace SoundManager {

void CSoundManager();
void shutdown();
void InitDirectSound();

// Refills the buffers that play.
void Update();

void Enable(bool on);
bool IsEnabled();
void SetVolume(int volume);

} // namespace SoundManager
