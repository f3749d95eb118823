// A 320x240 frame of each of the movie's kinds, decoded as the intro plays it: on 5:5:5 output, the previous frame
// in place for the deltas. Any kind must decode within 8 passes.
#include "codec/movie_frames.h"
#include "measure.h"
#include "sampledata/movie/frame_encoder.h"

#include <cmath>

namespace {

constexpr int kWidth = 320, kHeight = 240;
constexpr double kFramePasses = 8;

// A title-like picture: a sky gradient, a wave of colour, and lettering-sized detail.
sample::RgbPicture Picture(int shift)
{
    sample::RgbPicture picture{kWidth, kHeight, {}};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The shift moves the wave and the detail to the left, while the gradient depends on y
            // alone and stays. Two shifts thus give pictures that differ as frames of a moving
            // scene do.
            const int sx = x + shift;
            const bool detail = (sx / 3 + y / 5) % 7 == 0 && y > 100 && y < 140;
            // The values stay within a byte: red at most 149 outside the detail, green 40 to 200,
            // blue at least 81.
            picture.pixels.push_back({static_cast<uint8_t>(detail ? 250 : 30 + y / 2),
                                      static_cast<uint8_t>(120 + 80 * std::sin(sx / 23.0)),
                                      static_cast<uint8_t>(detail ? 250 : 200 - y / 2)});
        }
    }
    return picture;
}

// Reduces the colours to a fixed palette with three bits of red, three of green and two of blue in
// the index. The pixel (250, 120, 250) gives 224 | 12 | 3 = 239, and entry 239 is (224, 96, 192).
// Both loops must keep the same bit layout.
sample::IndexPicture Indexed(const sample::RgbPicture& picture)
{
    sample::IndexPicture out{picture.width, picture.height, {}, {}};
    for (int i = 0; i < 256; ++i)
        out.palette.push_back({static_cast<uint8_t>(i & 0xE0), static_cast<uint8_t>((i & 0x1C) << 3),
                               static_cast<uint8_t>((i & 3) << 6)});
    for (const auto& [r, g, b] : picture.pixels)
        out.indexes.push_back(static_cast<uint8_t>((r & 0xE0) | (g & 0xE0) >> 3 | b >> 6));
    return out;
}

// Decodes the reference once, untimed, and then the same frame again and again. The surfaces are
// swapped only before the measurement, so repeated decodes do not advance the movie. The frame
// must have been encoded against the picture in the reference.
void DecodeFrames(benchmark::State& state, MovraFrameKind kind, const std::vector<uint8_t>& reference,
                  MovraFrameKind referenceKind, const std::vector<uint8_t>& frame)
{
    MovraFrameState decoder;
    MovraInitOutput(decoder);
    if (!MovraDecodeFrame(decoder, referenceKind, reference)) {
        state.SkipWithError("the reference frame did not decode");
        return;
    }
    MovraSwapSurfaces(decoder);
    bool decoded = true;
    // The decoder stands left of the && so that it runs even after a failure, and one failure
    // keeps the result false. No limit is set for allocations, so they are reported only.
    Measure(state, {.passes = kFramePasses}, [&] { decoded = MovraDecodeFrame(decoder, kind, frame) && decoded; });
    // The table then shows an error in place of the figures, since a decode that gave up early
    // says nothing about the cost.
    if (!decoded)
        state.SkipWithError("a frame did not decode");
}

void DecodeKeyFrame(benchmark::State& state)
{
    // This frame is encoded from one picture alone, so it can serve as its own reference.
    const std::vector<uint8_t> key = sample::EncodeKeyFrame(Indexed(Picture(0)));
    DecodeFrames(state, MovraFrameKind::PaletteKey, key, MovraFrameKind::PaletteKey, key);
}
BENCHMARK(DecodeKeyFrame);

void DecodeDeltaFrame(benchmark::State& state)
{
    // The second picture is the first with its wave and detail four pixels further left.
    const sample::IndexPicture first = Indexed(Picture(0)), second = Indexed(Picture(4));
    DecodeFrames(state, MovraFrameKind::PaletteDelta, sample::EncodeKeyFrame(first), MovraFrameKind::PaletteKey,
                 sample::EncodeDeltaFrame(first, second));
}
BENCHMARK(DecodeDeltaFrame);

void DecodeIntraFrame(benchmark::State& state)
{
    const std::vector<uint8_t> frame = sample::EncodeIntraFrame(Picture(0), 80);
    DecodeFrames(state, MovraFrameKind::BlockIntra, frame, MovraFrameKind::BlockIntra, frame);
}
BENCHMARK(DecodeIntraFrame);

void DecodeMotionFrame(benchmark::State& state)
{
    const sample::RgbPicture first = Picture(0), second = Picture(2);
    // The reference is encoded with no earlier picture. The measured frame is encoded against the
    // first picture, which the decoder has been given by then.
    DecodeFrames(state, MovraFrameKind::BlockMotion, sample::EncodeMotionFrame(nullptr, first, {.quality = 80}),
                 MovraFrameKind::BlockMotion, sample::EncodeMotionFrame(&first, second, {.quality = 80}));
}
BENCHMARK(DecodeMotionFrame);

void DecodeCodedMotionFrame(benchmark::State& state)
{
    // With motionOff set and no earlier picture, the same frame kind is measured without a motion
    // search against another picture.
    const std::vector<uint8_t> frame =
        sample::EncodeMotionFrame(nullptr, Picture(0), {.quality = 80, .motionOff = true});
    DecodeFrames(state, MovraFrameKind::BlockMotion, frame, MovraFrameKind::BlockMotion, frame);
}
BENCHMARK(DecodeCodedMotionFrame);

} // namespace
