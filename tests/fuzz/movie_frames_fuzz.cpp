// Feeds any bytes to the movie's frame decoders as a run of frames, each a kind byte, a 16-bit size and the payload,
// so that truncated and corrupted frames of every kind meet the pictures that earlier ones left.

#include "codec/movie_frames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    if (size < 1)
        return 0;
    MovraFrameState state;
    state.flags = (pData[0] & 1) ? MovraFlag::DoubleWidth : 0;
    state.format = (pData[0] & 2) ? kMovraRgb565 : kMovraRgb555;
    if (pData[0] & 4)
        state.format.pixelBits = 8;
    MovraInitOutput(state);
    for (size_t at = 1; at + 3 <= size;) {
        const auto kind = static_cast<MovraFrameKind>(pData[at] % 4 + 1);
        const size_t length = std::min<size_t>(pData[at + 1] | pData[at + 2] << 8, size - at - 3);
        if (MovraDecodeFrame(state, kind, Bytes(pData + at + 3, length)))
            MovraSwapSurfaces(state);
        at += 3 + length;
    }
    return 0;
}
