// Frame dispatch, the two frame surfaces and the copy of a frame to the screen.
#include "codec/movie_frames.h"

#include "codec/block_frames.h"
#include "codec/index_frames.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsHighColour(const MovraPixelFormat& format)
{
    return format.pixelBits == 15 || format.pixelBits == 16;
}

// Doubled width is stored in the surface itself, each movie pixel taking twice its bytes.
int Doubled(const MovraFrameState& state, int bytes)
{
    return (state.flags & MovraFlag::DoubleWidth) ? 2 * bytes : bytes;
}

// The surfaces are made with the first frame, at its size, and kept; a later frame must fit them.
bool PrepareSurfaces(MovraFrameState& state, int pixelBytes)
{
    // An empty surface marks the first frame since the start or since MovraReleaseOutput.
    if (state.frame.empty()) {
        state.surfaceWidth = state.width;
        state.surfaceHeight = state.height;
        state.pitch = state.width * pixelBytes;
        const size_t size = static_cast<size_t>(state.pitch) * static_cast<size_t>(state.height);
        state.frame.assign(size, 0);
        state.prevFrame.assign(size, 0);
    }
    // A smaller frame passes and uses the first frame's pitch. After a 320x200 first frame at 2
    // bytes a pixel, the limits are 640 bytes a row and 200 rows.
    return state.width * pixelBytes <= state.pitch && state.height <= state.surfaceHeight;
}

// The index frame is decoded first because this sets the width and height that PrepareSurfaces
// needs; only then is it converted into the surface.
bool DecodePalettized(MovraFrameState& state, MovraFrameKind kind, Bytes payload)
{
    if (kind == MovraFrameKind::PaletteKey) {
        if (!MovraDecodeKeyFrame(state, payload))
            return false;
        // Deltas carry no palette, so the map made here serves them until the next key frame.
        if (state.format.pixelBits != 8)
            MovraBuildPaletteMap(state);
    } else if (!MovraDecodeDeltaFrame(state, payload)) {
        return false;
    }
    if (!PrepareSurfaces(state, MovraPalettizedPixelBytes(state)))
        return false;
    MovraOutputPalettizedFrame(state, state.frame, state.pitch);
    return true;
}

bool DecodeBlocks(MovraFrameState& state, MovraFrameKind kind, Bytes payload)
{
    const bool motion = kind == MovraFrameKind::BlockMotion;
    // The order matters: surfaces are prepared only once the header has been accepted.
    if (!MovraReadBlockHeader(state, payload, motion) || !PrepareSurfaces(state, MovraBlockPixelBytes(state)))
        return false;
    return motion ? MovraDecodeMotionFrame(state, payload) : MovraDecodeBlockFrame(state, payload);
}

} // namespace

int MovraPalettizedPixelBytes(const MovraFrameState& state)
{
    // Gives 1, 2 or 4 bytes, the cases that MovraOutputPalettizedFrame tells apart.
    return Doubled(state, state.format.pixelBits == 8 ? 1 : 2);
}

int MovraBlockPixelBytes(const MovraFrameState& state)
{
    // Outside 15 and 16 bits a pixel takes 4 bytes, and the doubling flag has no effect.
    return IsHighColour(state.format) ? Doubled(state, 2) : 4;
}

void MovraInitOutput(MovraFrameState& state)
{
    // The default must be in place before the colour tables are built from the state.
    if (!(state.flags & MovraFlag::Brightness))
        state.brightness = 100;
    MovraBuildColourTables(state);
}

bool MovraDecodeFrame(MovraFrameState& state, MovraFrameKind kind, Bytes payload)
{
    // A skipped frame leaves the size that presenting reads as it was.
    const int width = state.width, height = state.height;
    // Stays false for a kind that matches no case, so such a frame is skipped.
    bool decoded = false;
    switch (kind) {
    case MovraFrameKind::PaletteKey:
    case MovraFrameKind::PaletteDelta:
        decoded = DecodePalettized(state, kind, payload);
        break;
    case MovraFrameKind::BlockIntra:
    case MovraFrameKind::BlockMotion:
        decoded = DecodeBlocks(state, kind, payload);
        break;
    }
    if (!decoded) {
        state.width = width;
        state.height = height;
    }
    return decoded;
}

void MovraReleaseOutput(MovraFrameState& state)
{
    const MovraFrameState fresh;
    // PrepareSurfaces tests this vector for being empty, and so makes new surfaces at the next
    // frame's size.
    state.frame = fresh.frame;
    state.prevFrame = fresh.prevFrame;
    state.surfaceWidth = state.surfaceHeight = state.pitch = 0;
    state.havePicture = false;
    state.indexFrame = fresh.indexFrame;
    state.prevIndexFrame = fresh.prevIndexFrame;
    // With these at 0, a delta is refused until a key frame has set the size again.
    state.indexWidth = state.indexHeight = 0;
    state.blockMap = fresh.blockMap;
    state.rowOffsets = fresh.rowOffsets;
    state.blockBuffer = fresh.blockBuffer;
    state.vectors = fresh.vectors;
    state.vectorOffsets = fresh.vectorOffsets;
}

// Call only after a successful decode: the new picture moves to `prevFrame`, and `frame` then
// holds an older one for the next decode to overwrite.
void MovraSwapSurfaces(MovraFrameState& state)
{
    std::swap(state.frame, state.prevFrame);
    state.havePicture = true;
}
