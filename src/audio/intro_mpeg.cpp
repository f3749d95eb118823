// The MPEG intro: its pictures copied to the client area at the stream's own pace, cut to the centre 640x480 when
// they are larger, and its sound played whole from one buffer beside them.
#include "audio/intro_mpeg.h"

#include "app/main_window.h"
#include "audio/sound_manager.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "platform/sound.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr platform::Extent kLargest{640, 480};
constexpr uint32_t kPollMilliseconds = 5;

// The picture's part that is shown, and where on the screen it goes.
struct Placement {
    int sourceX = 0, sourceY = 0, width = 0, height = 0;
};

Placement PlacementOf(platform::Extent picture)
{
    if (picture.width > kLargest.width || picture.height > kLargest.height)
        return {picture.width / 2 - kLargest.width / 2, picture.height / 2 - kLargest.height / 2, kLargest.width,
                kLargest.height};
    return {0, 0, picture.width, picture.height};
}

void Show(const std::vector<uint16_t>& pixels, platform::Extent size)
{
    const platform::Screen& screen = platform::GetScreen();
    const Placement placement = PlacementOf(size);
    for (int y = 0; y < placement.height && y < screen.size.height; ++y) {
        const int columns = std::min({placement.width, screen.size.width, size.width - placement.sourceX});
        if (columns <= 0 || placement.sourceY + y >= size.height || placement.sourceX < 0 || placement.sourceY < 0)
            continue;
        std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(placement.sourceY + y) * size.width + placement.sourceX,
                    columns, screen.pixels.begin() + static_cast<ptrdiff_t>(y) * screen.size.width);
    }
    platform::ShowScreen();
}

// True when the player skips the movie.
bool Skipped(std::optional<int>& quit)
{
    while (const std::optional<platform::Message> message = platform::PollMessage()) {
        switch (message->kind) {
        case platform::MessageKind::KeyDown:
        case platform::MessageKind::LeftDown:
        case platform::MessageKind::RightDown:
        case platform::MessageKind::MiddleDown:
        case platform::MessageKind::Restored:
            return true;
        case platform::MessageKind::Quit:
            quit = message->value;
            return true;
        default:
            DispatchMessage(*message);
            break;
        }
    }
    return false;
}

void StartSound(const platform::MpegMovie& stream, platform::SoundBuffer& buffer)
{
    const std::span<const int16_t> sound = stream.Sound();
    if (sound.empty() || !SoundManager::IsEnabled() || !SoundManager::HasPrimaryBuffer())
        return;
    const int bytes = static_cast<int>(sound.size() * 2);
    if (buffer.Create(bytes + 4, stream.SoundRate(), 2) != platform::SoundResult::Ok)
        return;
    buffer.Write(0, std::span(reinterpret_cast<const uint8_t*>(sound.data()), static_cast<size_t>(bytes)));
    buffer.Play();
}

} // namespace

platform::MpegResult OpenMpegStream(const std::string& path, platform::MpegMovie& stream)
{
    const platform::MpegResult result = stream.Open(path);
    if (result != platform::MpegResult::Ok)
        std::printf("OpenMpegStream: %s cannot be played (%d)\n", path.c_str(), static_cast<int>(result));
    return result;
}

bool PlayMpegStream(platform::MpegMovie& stream, std::optional<int>& quit)
{
    platform::SoundBuffer sound;
    StartSound(stream, sound);
    const uint32_t start = platform::TickCount();
    std::vector<uint16_t> pixels;
    platform::Extent size;
    for (uint32_t shown = 0; stream.NextPicture(platform::GetScreen().format, pixels, size); ++shown) {
        Show(pixels, size);
        // The next picture is due one period after this one, counted from the start so that the pictures keep to the
        // sound however the period rounds; the sound plays on meanwhile.
        const double due = (shown + 1) * stream.FramePeriod();
        while (static_cast<double>(platform::TickCount() - start) < due) {
            if (Skipped(quit))
                return false;
            platform::Sleep(kPollMilliseconds);
        }
        if (Skipped(quit))
            return false;
    }
    // The sound's own end: a buffer plays round and round.
    const uint32_t soundLength =
        stream.SoundRate()
            ? static_cast<uint32_t>(stream.Sound().size() / 2 * 1000 / static_cast<size_t>(stream.SoundRate()))
            : 0;
    while (platform::TickCount() - start < soundLength) {
        if (Skipped(quit))
            return false;
        platform::Sleep(kPollMilliseconds);
    }
    return true;
}

void PlayMpegMovie(const std::string& path, std::optional<int>& quit)
{
    platform::MpegMovie stream;
    if (OpenMpegStream(path, stream) == platform::MpegResult::Ok)
        PlayMpegStream(stream, quit);
}
