// What the effects mixer and the music sequencer share inside the platform layer.
#pragma once

#include <mutex>

namespace platform {

// Guards the buffers, the song and the synthesiser against the device's thread.
std::mutex& SoundLock();

// Takes a use of the device, opening it at the first; false when there is none.
bool AcquireSoundDevice();
void ReleaseSoundDevice();

// Adds so many frames of music to each side. Runs on the device's thread, under the lock.
void AddMusic(float* pLeft, float* pRight, int frames);

// On the main thread, from the message pump: posts the SongEnded messages that the device's thread has noted.
void PostSoundMessages();

} // namespace platform
