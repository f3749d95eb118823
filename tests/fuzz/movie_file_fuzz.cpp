// Plays any bytes as a movie file, into memory frames and on the simulated sound clock, with a poll that ends it
// after a bounded number of frames: whatever the chunks say, playing must end without a fault.

#include "codec/movie_player.h"
#include "platform/files.h"

#include <unistd.h>

namespace {

constexpr int kMostFrames = 200;
int gFrames = 0;

int Poll()
{
    return ++gFrames >= kMostFrames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    static const std::string kPath = "/tmp/zo-fuzz-movie-" + std::to_string(getpid()) + ".wve";
    if (!platform::ReplaceFile(kPath, std::span(pData, size)))
        return 0;
    static std::vector<uint8_t> frame(640 * 480 * 4), previous(640 * 480 * 4);
    MovraPlayInfo info;
    info.flags = MovraFlag::MemoryFrames | MovraFlag::Poll | MovraFlag::Sound;
    info.frameBuffer = frame;
    info.prevFrameBuffer = previous;
    info.pollCallback = Poll;
    gFrames = 0;
    MovraPlay(kPath, info);
    return 0;
}
