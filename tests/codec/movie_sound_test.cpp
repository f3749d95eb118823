/*
 * Checks the decoding of the three sound codings, plain PCM, four-filter and IMA, into interleaved
 * 16-bit stereo. Expected samples come from arithmetic worked by hand, from an independent
 * decoder, or from the sample encoders and a limit on the error. MovraSoundState is what links one
 * block to the next: IMA blocks continue from it, so they must be decoded in order with the same
 * state, while four-filter blocks bring their own starting samples. Refused blocks must give no
 * sound and leave the state alone.
 */
#include "codec/movie_sound.h"

#include "sampledata/movie/sound_encoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using Blob = std::vector<uint8_t>;
using Samples = std::vector<int16_t>;

Samples Decode(MovraSoundState& state, MovraSoundCoding coding, int channels, const Blob& payload)
{
    // Room for 32768 stereo frames, filled with a pattern so that a sample the decoder counts but
    // does not write shows up. The decoder answers in bytes, so half of that is the number of
    // samples.
    Samples out(65536, 0x5A5A);
    const size_t bytes = MovraDecodeSoundBlock(state, coding, channels, payload, out);
    out.resize(bytes / 2);
    return out;
}

TEST(MovieSound, PcmGivesStereoAndMonoGoesToBothChannels)
{
    MovraSoundState state;
    // The first four bytes count sample frames, not samples: 2 stereo frames are 8 bytes of
    // little-endian values, with left before right.
    EXPECT_EQ(Decode(state, MovraSoundCoding::Pcm, 2, {2, 0, 0, 0, 0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F}),
              (Samples{1, -1, -32768, 32767}));
    EXPECT_EQ(Decode(state, MovraSoundCoding::Pcm, 1, {2, 0, 0, 0, 0x34, 0x12, 0xFE, 0xFF}),
              (Samples{0x1234, 0x1234, -2, -2}));
}

// Worked by hand: new = ((n << 28) >> (shift + 8)) + K0 s1 + K1 s2 + 128, >> 8, clamped.
TEST(MovieSound, FourFilterUnitsDecodeAsWorkedByHand)
{
    MovraSoundState state;
    // Mono: left s1 1000, s2 500; filter 1 shift 4; samples 3, -1, then zeros.
    Blob mono{0, 0, 0, 0, 0xE8, 0x03, 0xF4, 0x01, 0x55, 0x55, 0x55, 0x55, 0x14, 0x3F};
    // The 12 header bytes hold the starting samples: 0xE8 0x03 is 1000 and 0xF4 0x01 is 500. The
    // 0x55 bytes stand where the right channel's would be and must not matter in mono. A mono unit
    // is one filter and shift byte and 14 bytes of two samples each, 28 in all.
    mono.resize(12 + 15, 0);
    const Samples monoOut = Decode(state, MovraSoundCoding::FourFilter, 1, mono);
    ASSERT_EQ(monoOut.size(), 56u) << "one unit is 28 sample frames";
    // Filter 1 weighs s1 by 240 and s2 by 0. The first sample is (3 << 16) + 240 * 1000 + 128 =
    // 436736, and >> 8 gives 1706; the next is -65536 + 240 * 1706 + 128 = 344032, which gives
    // 1343. Each value appears twice because mono goes to both channels.
    EXPECT_EQ((Samples(monoOut.begin(), monoOut.begin() + 6)), (Samples{1706, 1706, 1343, 1343, 1259, 1259}));
    // History holds the newest samples first, left then right, followed by the ones before them.
    // Stereo output puts left samples at even places, so the last two are at 54 and 52.
    EXPECT_EQ(state.adpcmHistory[0], monoOut[54]);
    EXPECT_EQ(state.adpcmHistory[2], monoOut[52]);

    // Stereo: left s1 -1000 s2 0 through filter 2 shift 0 with -8 clamps; right s1 -2000 s2 0, filter 3 shift 12, 7.
    Blob stereo{0, 0, 0, 0, 0x18, 0xFC, 0x00, 0x00, 0x30, 0xF8, 0x00, 0x00, 0x23, 0x0C, 0x87};
    // Stereo units pair the channels within a byte, left in the high four bits: 0x23 is filter 2
    // and filter 3, 0x0C is shift 0 and shift 12, and 0x87 is -8 and 7. That makes 2 + 28 = 30
    // bytes for the same 28 frames.
    stereo.resize(12 + 30, 0);
    // The state still holds the mono block's history, but the samples in this block's header
    // replace it.
    const Samples stereoOut = Decode(state, MovraSoundCoding::FourFilter, 2, stereo);
    ASSERT_EQ(stereoOut.size(), 56u);
    // Right: (7 << 28) >> 20 is 1792, filter 3 adds 392 * -2000, and with 128 the sum is -782080,
    // which gives -3055. Left: the sum works out near -34564 and is held at -32768.
    EXPECT_EQ((Samples(stereoOut.begin(), stereoOut.begin() + 4)), (Samples{-32768, -3055, -32768, -2959}));
    EXPECT_EQ(state.adpcmHistory[0], stereoOut[54]);
    EXPECT_EQ(state.adpcmHistory[1], stereoOut[55]);
    EXPECT_EQ(state.adpcmHistory[2], stereoOut[52]);
    EXPECT_EQ(state.adpcmHistory[3], stereoOut[53]);

    // Each filter's weights, from s1 1000 and s2 500 with zero samples.
    const int16_t kFirstTwo[4][2] = {{0, 0}, {938, 879}, {1391, 1687}, {1102, 828}};
    for (int filter = 0; filter < 4; ++filter) {
        // The filter number sits in the high four bits. With zero samples the shift has no effect,
        // so only the weights shape the output.
        Blob unit{0, 0, 0, 0, 0xE8, 0x03, 0xF4, 0x01, 0, 0, 0, 0, static_cast<uint8_t>(filter << 4)};
        unit.resize(12 + 15, 0);
        const Samples out = Decode(state, MovraSoundCoding::FourFilter, 1, unit);
        ASSERT_EQ(out.size(), 56u);
        EXPECT_EQ(out[0], kFirstTwo[filter][0]) << filter;
        // The second sample also shows that the history moves on: filter 2 takes 460 * 1391 - 208
        // * 1000 + 128, where 1391 is the sample just made and 1000 has become s2, and gives 1687.
        EXPECT_EQ(out[2], kFirstTwo[filter][1]) << filter;
    }

    // A trailing partial unit is ignored.
    stereo.resize(12 + 30 + 29, 0);
    // 29 bytes are one short of a stereo unit, so only the first unit is decoded.
    EXPECT_EQ(Decode(state, MovraSoundCoding::FourFilter, 2, stereo).size(), 56u);
}

// Made once with Python's audioop: each channel coded by lin2adpcm(samples, 2, None) from a sine with a spike
// (left) and a full-scale square wave (right), decoded by adpcm2lin, and the nibbles paired left high, right low.
const Blob kImaBytes{0x07, 0x77, 0x77, 0x7F, 0x7F, 0xFF, 0xF7, 0xF7, 0xF7, 0x6F, 0x7F, 0x88,
                     0x87, 0xA1, 0xA0, 0x9F, 0x89, 0x18, 0x37, 0x31, 0x20, 0x8F, 0xC9, 0xC8};
const Samples kImaSamples{0,    11,    11,    41,    41,    104,   104,   -32,    240,   -325,   -53,   -956,
                          -684, 401,   -2041, 3311,  -4951, 9547,  454,   -3825,  11504, -32491, 9925,  -32768,
                          8490, 23095, 1964,  32767, -3968, 32767, -7203, -18018, -8183, -30304, -5509, -32768,
                          164,  18017, 5320,  30303, 8668,  32767, 8060,  -18018, 3079,  -30304, -2948, -32768};

TEST(MovieSound, ImaMatchesAnIndependentDecoderAndCarriesStateOver)
{
    MovraSoundState whole;
    // The first byte, 0x07, is 0 for the left and 7 for the right. At the first step size of 7
    // that gives 0 and 7 + 3 + 1 = 11, the first pair expected.
    EXPECT_EQ(Decode(whole, MovraSoundCoding::ImaStereo, 2, kImaBytes), kImaSamples);

    MovraSoundState split;
    // The cut after 9 bytes falls in the middle of the sound. IMA blocks carry no starting values,
    // so the rest comes out right only if predictors and step indexes stay in the state.
    Samples joined = Decode(split, MovraSoundCoding::ImaStereo, 2, Blob(kImaBytes.begin(), kImaBytes.begin() + 9));
    const Samples rest = Decode(split, MovraSoundCoding::ImaStereo, 2, Blob(kImaBytes.begin() + 9, kImaBytes.end()));
    joined.insert(joined.end(), rest.begin(), rest.end());
    EXPECT_EQ(joined, kImaSamples);
    EXPECT_EQ(split.imaPredictors, whole.imaPredictors);
    // Both predictors share one word, left in the low half and right in the high half; they equal
    // the last pair of samples.
    EXPECT_EQ(static_cast<int16_t>(whole.imaPredictors & 0xFFFF), -2948);
    EXPECT_EQ(static_cast<int16_t>(whole.imaPredictors >> 16), -32768);
    // The step indexes are packed the same way but stored times 64, here 71 for the left and 86
    // for the right.
    EXPECT_EQ(whole.imaIndexes, 71u * 64 | 86u * 64 << 16);
}

// audioop's adpcm2lin of the left nibbles 7 x 14, then 15 x 4: the index stops at 88 and both ends of the range hold.
TEST(MovieSound, ImaStepIndexAndPredictorSaturate)
{
    Blob bytes;
    // A nibble of 7 raises the step index by 8, so 11 of them reach 88 and the other three must
    // not pass it.
    for (int k = 0; k < 14; ++k)
        bytes.push_back(0x70);
    // 15 is 7 with the sign bit set, so the index stays at its top while the sound falls. One such
    // step is 61436: 32767 goes to -28669, and the next step would pass -32768 and is held there.
    for (int k = 0; k < 4; ++k)
        bytes.push_back(0xF0);
    const Samples left{11,    41,    104,   240,   533,   1164,   2521,   5431,   11667,
                       25039, 32767, 32767, 32767, 32767, -28669, -32768, -32768, -32768};
    MovraSoundState state;
    const Samples out = Decode(state, MovraSoundCoding::ImaStereo, 2, bytes);
    ASSERT_EQ(out.size(), 36u);
    for (size_t k = 0; k < left.size(); ++k) {
        EXPECT_EQ(out[2 * k], left[k]) << k;
        // The right nibbles are 0, which adds nothing at the smallest step, and the index must
        // stop at 0 rather than fall below it.
        EXPECT_EQ(out[2 * k + 1], 0) << k;
    }
    EXPECT_EQ(state.imaIndexes & 0xFFFF, 88u * 64);
}

TEST(MovieSound, MalformedBlocksGiveNothing)
{
    Blob badFilter(12 + 15, 0);
    // Filter numbers run from 0 to 3. 0x40 asks for 4; the stereo block's 0x05 has a valid left
    // filter and 5 on the right, so both halves must be checked.
    badFilter[12] = 0x40;
    Blob stereoBadFilter(12 + 30, 0);
    stereoBadFilter[12] = 0x05;
    // The count of 0xFFFFFFFF times 2 bytes wraps in 32 bits to 0xFFFFFFFE, and a smaller wrapped
    // product could pass for a fit, so the length check must not multiply in that width.
    const struct {
        const char* what;
        MovraSoundCoding coding;
        int channels;
        Blob payload;
    } cases[] = {
        {"PCM with no count", MovraSoundCoding::Pcm, 2, {1, 0}},
        {"PCM count beyond the block", MovraSoundCoding::Pcm, 2, {2, 0, 0, 0, 1, 0, 2, 0, 3, 0}},
        {"PCM count that overflows", MovraSoundCoding::Pcm, 1, {0xFF, 0xFF, 0xFF, 0xFF, 1, 0}},
        {"PCM of three channels", MovraSoundCoding::Pcm, 3, {1, 0, 0, 0, 1, 0, 2, 0, 3, 0}},
        {"four-filter header cut short", MovraSoundCoding::FourFilter, 1, Blob(11, 0)},
        {"four-filter with no whole unit", MovraSoundCoding::FourFilter, 2, Blob(12 + 29, 0)},
        {"four-filter filter 4", MovraSoundCoding::FourFilter, 1, badFilter},
        {"four-filter right filter 5", MovraSoundCoding::FourFilter, 2, stereoBadFilter},
        {"empty IMA block", MovraSoundCoding::ImaStereo, 2, {}},
        {"unknown coding", static_cast<MovraSoundCoding>(3), 2, {4, 0, 0, 0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        MovraSoundState state;
        // The four-filter blocks hold zeros as starting samples, so loading them before the block
        // is known to be good would wipe these values and show.
        state.adpcmHistory = {1, 2, 3, 4};
        EXPECT_TRUE(Decode(state, c.coding, c.channels, c.payload).empty()) << c.what;
        EXPECT_EQ(state.adpcmHistory, (std::array<int32_t, 4>{1, 2, 3, 4})) << c.what;
    }

    // A block whose sound would not fit the ring writes nothing there.
    MovraSoundState state;
    std::vector<int16_t> small(2 * 5, 7);
    // Six bytes make 12 samples and there is room for 10. The block is refused whole: no part of
    // it is written, and the predictors do not move.
    EXPECT_EQ(MovraDecodeSoundBlock(state, MovraSoundCoding::ImaStereo, 2, Blob(6, 0x11), small), 0u);
    EXPECT_EQ(small, std::vector<int16_t>(10, 7));
    EXPECT_EQ(state.imaPredictors, 0u);
}

// A frame's block of about 1470 sample frames: a tone on the left, a slower one on the right.
Samples Tones(size_t frames, int channels)
{
    Samples samples;
    for (size_t k = 0; k < frames; ++k) {
        // The left tone repeats about every 126 frames. The right one is slower and lies off
        // centre, between -5000 and 11000, so swapped channels would not pass.
        samples.push_back(static_cast<int16_t>(12000 * std::sin(static_cast<double>(k) * 0.05)));
        if (channels == 2)
            samples.push_back(static_cast<int16_t>(8000 * std::sin(static_cast<double>(k) * 0.013) + 3000));
    }
    return samples;
}

int LargestError(const Samples& stereo, const Samples& source, int channels, size_t frames)
{
    // `stereo` has two samples a frame whatever the source has, so a mono source is compared with
    // both. Only `frames` frames are looked at, which leaves out any padding a coding adds at the
    // end.
    int worst = 0;
    for (size_t k = 0; k < frames; ++k)
        for (int c = 0; c < 2; ++c)
            worst = std::max(worst, std::abs(stereo[2 * k + static_cast<size_t>(c)] -
                                             source[k * static_cast<size_t>(channels) + (channels == 2 ? c : 0)]));
    return worst;
}

TEST(MovieSound, EncodedBlocksComeBack)
{
    // Not a multiple of 28 on purpose of the check below: 1470 / 28 is 52.5, so the four-filter
    // block has 53 units, which is 1484 frames.
    constexpr size_t kFrames = 1470;
    for (const int channels : {1, 2}) {
        const Samples source = Tones(kFrames, channels);
        MovraSoundState state;
        const Samples pcm = Decode(state, MovraSoundCoding::Pcm, channels, sample::EncodePcmBlock(source, channels));
        ASSERT_EQ(pcm.size(), 2 * kFrames);
        EXPECT_EQ(LargestError(pcm, source, channels, kFrames), 0) << channels;

        const Samples filtered =
            Decode(state, MovraSoundCoding::FourFilter, channels, sample::EncodeFourFilterBlock(source, channels));
        ASSERT_EQ(filtered.size(), 2 * 1484u) << "rounded up to whole units of 28";
        // The coding loses detail, so a limit on the error replaces the exact match asked of PCM.
        EXPECT_LE(LargestError(filtered, source, channels, kFrames), 200) << channels;
    }

    // IMA over two blocks, the state carried over on both sides.
    const Samples source = Tones(2 * kFrames, 2);
    sample::ImaEncoderState encoder;
    MovraSoundState state;
    Samples decoded;
    for (int block = 0; block < 2; ++block) {
        // A block is 2 * 1470 = 2940 samples, so both halves begin on a left sample.
        const Samples half(source.begin() + block * 2 * static_cast<long>(kFrames),
                           source.begin() + (block + 1) * 2 * static_cast<long>(kFrames));
        // Encoder and decoder start from fresh states and each keeps its own through both blocks;
        // resetting either between them would put the second block out of step.
        const Samples out = Decode(state, MovraSoundCoding::ImaStereo, 2, sample::EncodeImaStereoBlock(half, encoder));
        decoded.insert(decoded.end(), out.begin(), out.end());
    }
    ASSERT_EQ(decoded.size(), source.size());
    // The first samples climb from silence while the step grows.
    EXPECT_LE(LargestError(Samples(decoded.begin() + 200, decoded.end()), Samples(source.begin() + 200, source.end()),
                           2, 2 * kFrames - 100),
              400);
}

} // namespace
