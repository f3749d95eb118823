// Sound blocks. Sizes are worked out and checked before anything is decoded; a malformed block gives 0 bytes, so the
// player queues nothing for it.
#include "codec/movie_sound.h"

#include "app/core/byte_reader.h"

#include <algorithm>

namespace {

// One byte of filter and shift, then 14 bytes of two samples each: 28 samples.
constexpr size_t kMonoUnitBytes = 15;
// Two bytes of filters and shifts, then 28 bytes that each hold one sample for the left and one
// for the right.
constexpr size_t kStereoUnitBytes = 30;
constexpr int kFilterCount = 4;
// The prediction filters' weights on the last two samples, in 256ths.
constexpr std::array<int32_t, kFilterCount> kFilterK0{0, 240, 460, 392};
constexpr std::array<int32_t, kFilterCount> kFilterK1{0, 0, -208, -220};

constexpr int kImaStepCount = 89;
constexpr std::array<int32_t, kImaStepCount> kImaSteps{
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int32_t, 8> kImaIndexSteps{-1, -1, -1, -1, 2, 4, 6, 8};
// The step index is kept x 64 so that step index x 16 + nibble is a shift and an add.
constexpr int32_t kImaIndexScale = 64;
// The last step is 88, so the largest index is 88 x 64 = 5632, which fits the 16 bits it is stored
// in.
constexpr int32_t kImaMaxIndex = (kImaStepCount - 1) * kImaIndexScale;

struct ImaTables {
    std::array<int32_t, kImaStepCount * 16> differences{};
    std::array<int32_t, 16> indexSteps{};
};

// Step size 16 with nibble 5 gives 2 + 4 + 16 = 22, and nibble 13 the same with a minus. Each part
// is cut to a whole number by itself, so adding first and dividing later would give other values.
constexpr ImaTables MakeImaTables()
{
    ImaTables tables;
    for (int step = 0; step < kImaStepCount; ++step) {
        for (int nibble = 0; nibble < 16; ++nibble) {
            const int32_t size = kImaSteps[static_cast<size_t>(step)];
            int32_t difference = size / 8;
            if (nibble & 1)
                difference += size / 4;
            if (nibble & 2)
                difference += size / 2;
            if (nibble & 4)
                difference += size;
            tables.differences[static_cast<size_t>(step) * 16 + static_cast<size_t>(nibble)] =
                (nibble & 8) ? -difference : difference;
        }
    }
    // Bit 3 is only the sign, so nibbles 5 and 13 move the index alike.
    for (int nibble = 0; nibble < 16; ++nibble)
        tables.indexSteps[static_cast<size_t>(nibble)] =
            kImaIndexSteps[static_cast<size_t>(nibble & 7)] * kImaIndexScale;
    return tables;
}

constexpr ImaTables kIma = MakeImaTables();

int16_t Clamp16(int32_t value)
{
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// One four-bit sample (-8..7) through filter f with shift s; s1 and s2 move on.
int16_t FilterSample(int32_t nibble, int filter, int shift, int32_t& s1, int32_t& s2)
{
    // The shift up and back gives the sample times 2^20, less the shift, in 256ths. Sample 3 with
    // shift 4 is 196608; filter 1 after a last sample of 1000 adds 240000, and with 128 for
    // rounding the result is 1706.
    const int32_t scaled = (nibble << 28) >> (shift + 8);
    const int32_t predicted = kFilterK0[static_cast<size_t>(filter)] * s1 + kFilterK1[static_cast<size_t>(filter)] * s2;
    const int16_t sample = Clamp16((scaled + predicted + 128) >> 8);
    // The older sample must be taken over before s1 is replaced. The clamped value is kept, so the
    // prediction works on what is really output.
    s2 = s1;
    s1 = sample;
    return sample;
}

// The four-bit samples, -8..7.
int32_t HighSample(uint8_t byte)
{
    // Flipping bit 3 and taking 8 away extends the sign: 7 stays 7, 8 becomes -8 and 15 becomes
    // -1.
    return static_cast<int32_t>((byte >> 4) ^ 8) - 8;
}

int32_t LowSample(uint8_t byte)
{
    return static_cast<int32_t>((byte & 0xF) ^ 8) - 8;
}

// Rounds up. The decoders always write whole units, so their output needs room for that many
// frames even if fewer were wanted.
size_t UnitCount(size_t framesWanted)
{
    return (framesWanted + kMovraFourFilterUnitFrames - 1) / kMovraFourFilterUnitFrames;
}

// One channel's IMA step: the predictor and the index (x 64) move on.
int16_t ImaSample(uint32_t nibble, int32_t& predictor, int32_t& index)
{
    // Index 512 is step 8; shifted by 2 it is 128, the start of that step's 16 differences. The
    // difference must be looked up before the index moves.
    predictor = Clamp16(predictor + kIma.differences[static_cast<size_t>(index >> 2) + nibble]);
    index = std::clamp<int32_t>(index + kIma.indexSteps[nibble], 0, kImaMaxIndex);
    return static_cast<int16_t>(predictor);
}

} // namespace

// Each sample is written twice, as left and right. History is the last sample, then the one before
// it, and changes only on success; the output may already be written in part when this returns
// false.
bool DecodeXaAdpcmMono(size_t framesWanted, Bytes units, std::span<int32_t, 2> history, std::span<int16_t> output)
{
    int32_t s1 = history[0], s2 = history[1];
    size_t out = 0;
    for (size_t unit = 0; unit < UnitCount(framesWanted); ++unit) {
        const Bytes data = units.subspan(unit * kMonoUnitBytes, kMonoUnitBytes);
        // A first byte of 13 hex means filter 1 and shift 3. The filter can be up to 15 but only
        // four have weights, hence the test.
        const int filter = data[0] >> 4, shift = data[0] & 0xF;
        if (filter >= kFilterCount)
            return false;
        for (size_t k = 1; k < kMonoUnitBytes; ++k) {
            for (const int32_t nibble : {HighSample(data[k]), LowSample(data[k])}) {
                const int16_t sample = FilterSample(nibble, filter, shift, s1, s2);
                output[out++] = sample;
                output[out++] = sample;
            }
        }
    }
    history[0] = s1;
    history[1] = s2;
    return true;
}

// History holds the last samples of left and right first, then the older ones of both, an order
// different from the block header's.
bool DecodeXaAdpcmStereo(size_t framesWanted, Bytes units, std::span<int32_t, 4> history, std::span<int16_t> output)
{
    int32_t leftS1 = history[0], rightS1 = history[1], leftS2 = history[2], rightS2 = history[3];
    size_t out = 0;
    for (size_t unit = 0; unit < UnitCount(framesWanted); ++unit) {
        const Bytes data = units.subspan(unit * kStereoUnitBytes, kStereoUnitBytes);
        const int leftFilter = data[0] >> 4, rightFilter = data[0] & 0xF;
        const int leftShift = data[1] >> 4, rightShift = data[1] & 0xF;
        if (leftFilter >= kFilterCount || rightFilter >= kFilterCount)
            return false;
        for (size_t k = 2; k < kStereoUnitBytes; ++k) {
            output[out++] = FilterSample(HighSample(data[k]), leftFilter, leftShift, leftS1, leftS2);
            output[out++] = FilterSample(LowSample(data[k]), rightFilter, rightShift, rightS1, rightS2);
        }
    }
    history[0] = leftS1;
    history[1] = rightS1;
    history[2] = leftS2;
    history[3] = rightS2;
    return true;
}

// Left is in the low 16 bits and right in the high 16 of both state words. Output must hold two
// samples for each byte of data.
void MovraAdpcmStereo(Bytes data, std::span<int16_t> output, uint32_t& predictors, uint32_t& indexes)
{
    int32_t leftPredictor = static_cast<int16_t>(predictors & 0xFFFF);
    int32_t rightPredictor = static_cast<int16_t>(predictors >> 16);
    int32_t leftIndex = static_cast<int32_t>(indexes & 0xFFFF), rightIndex = static_cast<int32_t>(indexes >> 16);
    // The halves can be as large as 65535, and an index past the last step would read beyond the
    // table.
    leftIndex = std::min(leftIndex, kImaMaxIndex);
    rightIndex = std::min(rightIndex, kImaMaxIndex);
    size_t out = 0;
    for (const uint8_t byte : data) {
        output[out++] = ImaSample(static_cast<uint32_t>(byte >> 4), leftPredictor, leftIndex);
        output[out++] = ImaSample(byte & 0xFu, rightPredictor, rightIndex);
    }
    // Going through 16 bits keeps the sign of a negative left predictor from filling the right
    // one's half.
    predictors = static_cast<uint16_t>(leftPredictor) | static_cast<uint32_t>(static_cast<uint16_t>(rightPredictor))
                                                            << 16;
    indexes = static_cast<uint32_t>(leftIndex) | static_cast<uint32_t>(rightIndex) << 16;
}

// Tells the reader how much ring space a block needs before anything is decoded, so it must agree
// with what MovraDecodeSoundBlock writes.
size_t MovraSoundBlockFrames(MovraSoundCoding coding, int channels, Bytes payload)
{
    switch (coding) {
    case MovraSoundCoding::Pcm: {
        if (channels != 1 && channels != 2)
            return 0;
        ByteReader reader(payload);
        const size_t count = reader.u32le();
        // Dividing the bytes left avoids an overflow that multiplying a huge count could cause.
        // With 400 bytes of stereo, up to 100 frames pass.
        if (reader.overran() || count > reader.remaining() / (2 * static_cast<size_t>(channels)))
            return 0;
        return count;
    }
    case MovraSoundCoding::FourFilter: {
        if ((channels != 1 && channels != 2) || payload.size() < kMovraFourFilterHeader)
            return 0;
        const size_t unitBytes = channels == 1 ? kMonoUnitBytes : kStereoUnitBytes;
        // The division drops an incomplete unit at the end.
        return (payload.size() - kMovraFourFilterHeader) / unitBytes * kMovraFourFilterUnitFrames;
    }
    case MovraSoundCoding::ImaStereo:
        // A byte holds one sample for each side, so it is one frame; channels plays no part.
        return payload.size();
    }
    // The coding can come from a number in the file, so values outside the cases do arrive here.
    return 0;
}

size_t MovraDecodeSoundBlock(MovraSoundState& state, MovraSoundCoding coding, int channels, Bytes payload,
                             std::span<int16_t> output)
{
    const size_t frames = MovraSoundBlockFrames(coding, channels, payload);
    // Output is counted in samples, two to a frame, whether or not the source is mono.
    if (frames == 0 || frames > output.size() / 2)
        return 0;
    switch (coding) {
    case MovraSoundCoding::Pcm: {
        ByteReader reader(payload.subspan(4));
        for (size_t frame = 0; frame < frames; ++frame) {
            const int16_t left = reader.s16le();
            output[2 * frame] = left;
            output[2 * frame + 1] = channels == 2 ? reader.s16le() : left;
        }
        break;
    }
    case MovraSoundCoding::FourFilter: {
        ByteReader header(payload.first(kMovraFourFilterHeader));
        header.skip(4);
        // The block brings its own history, so what earlier blocks left behind is not used to
        // decode it.
        const int32_t leftS1 = header.s16le(), leftS2 = header.s16le();
        const int32_t rightS1 = header.s16le(), rightS2 = header.s16le();
        const Bytes units = payload.subspan(kMovraFourFilterHeader);
        // A unit with a filter that does not exist makes the block malformed: nothing is queued for it.
        if (channels == 1) {
            std::array<int32_t, 2> history{leftS1, leftS2};
            if (!DecodeXaAdpcmMono(frames, units, history, output))
                return 0;
            state.adpcmHistory[0] = history[0];
            state.adpcmHistory[2] = history[1];
        } else {
            // The header gives both left samples and then both right ones; the decoder wants them
            // in pairs by age.
            std::array<int32_t, 4> history{leftS1, rightS1, leftS2, rightS2};
            if (!DecodeXaAdpcmStereo(frames, units, history, output))
                return 0;
            state.adpcmHistory = history;
        }
        break;
    }
    case MovraSoundCoding::ImaStereo:
        // This coding goes on from the state of the block before, so blocks must be decoded once
        // each and in order.
        MovraAdpcmStereo(payload, output, state.imaPredictors, state.imaIndexes);
        break;
    }
    return frames * 4;
}
