/*
 * Opens sound output only if the test provides a device, and lets the test pull mixed sound by
 * hand.
 */
#include "platform/sound_device.h"
#include "support/headless/devices.h"

using headless::gDevices;

namespace platform {

bool OpenAudioOutput(int)
{
    return gDevices.soundOutputOpen = gDevices.soundDevice;
}

void CloseAudioOutput()
{
    gDevices.soundOutputOpen = false;
}

} // namespace platform

std::vector<int16_t> headless::PlaySound(int frames)
{
    // Two samples a frame: 100 frames need 200.
    std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
    platform::MixSound(samples);
    return samples;
}
