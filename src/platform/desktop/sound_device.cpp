#include "platform/sound_device.h"

#include <SDL.h>

namespace platform {
namespace {

constexpr int kFramesPerCall = 1024; // 46 ms: well within the half of a buffer that the client keeps ahead

SDL_AudioDeviceID gDevice = 0;

void Fill(void*, Uint8* pStream, int length)
{
    MixSound({reinterpret_cast<int16_t*>(pStream), static_cast<size_t>(length) / sizeof(int16_t)});
}

} // namespace

bool OpenAudioOutput(int samplesPerSecond)
{
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted{};
    wanted.freq = samplesPerSecond;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kFramesPerCall;
    wanted.callback = Fill;
    // Without leave to differ, SDL converts to whatever the hardware plays.
    gDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (gDevice)
        SDL_PauseAudioDevice(gDevice, 0);
    return gDevice != 0;
}

void CloseAudioOutput()
{
    if (gDevice)
        SDL_CloseAudioDevice(gDevice);
    gDevice = 0;
}

} // namespace platform
