// Feeds any bytes to the movie's sound decoders as a run of blocks, each a coding and channel byte, a 16-bit size and
// the payload, into an output that is sometimes too small, so that short and corrupted blocks meet carried state.

#include "codec/movie_sound.h"

#include <algorithm>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    if (size < 1)
        return 0;
    constexpr MovraSoundCoding kCodings[] = {MovraSoundCoding::Pcm, MovraSoundCoding::FourFilter,
                                             MovraSoundCoding::ImaStereo, static_cast<MovraSoundCoding>(5)};
    std::vector<int16_t> output(static_cast<size_t>(pData[0]) * 64 + 2);
    MovraSoundState state;
    for (size_t at = 1; at + 3 <= size;) {
        const MovraSoundCoding coding = kCodings[pData[at] & 3];
        const int channels = (pData[at] >> 2) % 4;
        const size_t length = std::min<size_t>(pData[at + 1] | pData[at + 2] << 8, size - at - 3);
        const size_t bytes = MovraDecodeSoundBlock(state, coding, channels, Bytes(pData + at + 3, length), output);
        if (bytes > output.size() * 2)
            __builtin_trap();
        at += 3 + length;
    }
    return 0;
}
