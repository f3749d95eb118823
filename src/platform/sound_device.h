// Between the mixer and the device that plays what it makes: each set of devices opens the output, and its thread
// asks the mixer for the samples.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Stereo, 16 bits.
constexpr int kDeviceRate = 22048;

// Implemented by each set of devices. Once it is open, the device calls MixSound from a thread of its own, or a test
// calls it by hand.
bool OpenAudioOutput(int samplesPerSecond);
void CloseAudioOutput();

// Fills interleaved left and right samples. It allocates nothing, and holds the mixer's lock while it runs.
void MixSound(std::span<int16_t> frames);

} // namespace platform
