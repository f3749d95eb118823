// The ADPCM coders try every choice a unit or a sample allows and keep the one whose decoded result lies nearest,
// tracking the decoded samples exactly so that the error does not build up.
#include "sampledata/movie/sound_encoder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace sample {
namespace {

constexpr int kUnitFrames = 28;
constexpr int kFilters = 4;
constexpr int kShifts = 13; // larger shifts only lose precision
// Weights of the two preceding decoded samples in 256ths. Filter 1, for example, predicts 240/256
// of the last sample, and filter 0 predicts nothing, so it suits a sample unrelated to its past.
constexpr int kWeightNow[kFilters] = {0, 240, 460, 392};
constexpr int kWeightBefore[kFilters] = {0, 0, -208, -220};

constexpr int kSteps[89] = {7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
                            25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
                            88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
                            307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
                            1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
                            3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
                            12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int kIndexMoves[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

// Appends the low bytes of value, least significant first: 0x1234 with two bytes gives 0x34, then
// 0x12. Bytes above the given count are dropped.
void PutLittle(SoundBlob& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> 8 * i));
}

int Saturate(int value)
{
    return std::min(32767, std::max(-32768, value));
}

// Decodes one code as a decoder would: the code scaled by the shift plus the weighted history,
// rounded to the nearest sample. Code 3 with filter 1, shift 8, last 100 and before 0 gives (12288
// + 24000 + 128) >> 8 = 142. A shift above 20 would make the shift count below negative.
int Reconstruct(int code, int filter, int shift, int last, int before)
{
    // The code in 256ths of a sample, exact since no shift passes 12.
    const int scaled = code * (1 << (20 - shift));
    return Saturate((scaled + kWeightNow[filter] * last + kWeightBefore[filter] * before + 128) >> 8);
}

// One way of coding a unit. The error starts at the largest value so that the first trial beats
// it; last and before are the decoded samples that the next unit has to start from.
struct UnitChoice {
    int filter = 0, shift = 0;
    long long error = LLONG_MAX;
    int codes[kUnitFrames] = {};
    int last = 0, before = 0;
};

// The best filter and shift for one channel's 28 samples, from its history.
UnitChoice CodeUnit(const int16_t* pSamples, int stride, int last, int before)
{
    UnitChoice best;
    for (int filter = 0; filter < kFilters; ++filter) {
        for (int shift = 0; shift < kShifts; ++shift) {
            UnitChoice trial;
            trial.filter = filter;
            trial.shift = shift;
            trial.error = 0;
            int s1 = last, s2 = before;
            // A trial stops once its error reaches the best so far. Its codes are then incomplete,
            // but the strict comparison below turns it away. On a tie the earlier filter and shift
            // stay, so silence after a silent history settles on filter 0, shift 0.
            for (int k = 0; k < kUnitFrames && trial.error < best.error; ++k) {
                const int target = pSamples[k * stride];
                int bestCode = 0, bestValue = 0, bestDistance = INT_MAX;
                for (int code = -8; code <= 7; ++code) {
                    const int value = Reconstruct(code, filter, shift, s1, s2);
                    if (std::abs(value - target) < bestDistance) {
                        bestDistance = std::abs(value - target);
                        bestCode = code;
                        bestValue = value;
                    }
                }
                trial.codes[k] = bestCode;
                // Widened before multiplying: a distance can reach 65535, whose square does not
                // fit an int.
                trial.error += static_cast<long long>(bestDistance) * bestDistance;
                // The older sample must be moved before the newer one is overwritten. Both are
                // decoded values, not source samples, so the next prediction already contains this
                // sample's error.
                s2 = s1;
                s1 = bestValue;
            }
            trial.last = s1;
            trial.before = s2;
            if (trial.error < best.error)
                best = trial;
        }
    }
    return best;
}

} // namespace

// The block is a four-byte count of frames, then the samples as they stand. Six stereo samples
// give a count of 3 and 16 bytes in total. The channel count divides, so it must not be zero.
SoundBlob EncodePcmBlock(const std::vector<int16_t>& samples, int channels)
{
    SoundBlob out;
    PutLittle(out, static_cast<uint32_t>(samples.size() / static_cast<size_t>(channels)), 4);
    for (const int16_t sample : samples)
        PutLittle(out, static_cast<uint16_t>(sample), 2);
    return out;
}

// Takes one or two channels, since the histories and choices have two places. After a 12-byte
// header a unit takes 15 bytes in mono and 30 in stereo, so 30 stereo frames make two units and 72
// bytes. Empty input gives the header alone, all zeros.
SoundBlob EncodeFourFilterBlock(const std::vector<int16_t>& samples, int channels)
{
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    const size_t units = (frames + kUnitFrames - 1) / kUnitFrames;
    // The last unit is filled out with the last frame: a jump to silence would coarsen the shift of the real part.
    std::vector<int16_t> padded(samples);
    // The frame is copied from samples, not from padded, so its iterators stay valid while padded
    // grows.
    while (!samples.empty() && padded.size() < units * kUnitFrames * static_cast<size_t>(channels))
        padded.insert(padded.end(), samples.end() - channels, samples.end());

    // 4 unused bytes, then each channel's history: the first frame twice, so the block starts where its sound does.
    int last[2] = {0, 0}, before[2] = {0, 0};
    for (int channel = 0; channel < channels && !samples.empty(); ++channel)
        last[channel] = before[channel] = samples[static_cast<size_t>(channel)];
    SoundBlob out(4, 0);
    // Both histories are written even in mono, where the second stays zero; within a channel the
    // newer sample comes first.
    for (const int value : {last[0], before[0], last[1], before[1]})
        PutLittle(out, static_cast<uint16_t>(value), 2);
    for (size_t unit = 0; unit < units; ++unit) {
        const int16_t* pUnit = padded.data() + unit * kUnitFrames * static_cast<size_t>(channels);
        UnitChoice choice[2];
        for (int channel = 0; channel < channels; ++channel) {
            choice[channel] = CodeUnit(pUnit + channel, channels, last[channel], before[channel]);
            // The next unit continues from what this one decodes to, since a decoder has no other
            // history to predict from.
            last[channel] = choice[channel].last;
            before[channel] = choice[channel].before;
        }
        if (channels == 1) {
            // Filter (0 to 3) and shift (0 to 12) each fit four bits. Two codes share a byte with
            // the earlier sample in the high half, which needs an even unit length. Masking keeps
            // the sign in four bits: -3 becomes 0xD.
            out.push_back(static_cast<uint8_t>(choice[0].filter << 4 | choice[0].shift));
            for (int k = 0; k < kUnitFrames; k += 2)
                out.push_back(static_cast<uint8_t>((choice[0].codes[k] & 0xF) << 4 | (choice[0].codes[k + 1] & 0xF)));
        } else {
            out.push_back(static_cast<uint8_t>(choice[0].filter << 4 | choice[1].filter));
            out.push_back(static_cast<uint8_t>(choice[0].shift << 4 | choice[1].shift));
            for (int k = 0; k < kUnitFrames; ++k)
                out.push_back(static_cast<uint8_t>((choice[0].codes[k] & 0xF) << 4 | (choice[1].codes[k] & 0xF)));
        }
    }
    return out;
}

// The state is read and updated in place, so blocks must be coded in playing order with the same
// state. A block has no header of its own, and an odd sample at the end is left out.
SoundBlob EncodeImaStereoBlock(const std::vector<int16_t>& samples, ImaEncoderState& state)
{
    SoundBlob out;
    for (size_t at = 0; at + 1 < samples.size(); at += 2) {
        int nibbles[2];
        for (int channel = 0; channel < 2; ++channel) {
            const int step = kSteps[state.index[channel]];
            int bestCode = 0, bestValue = 0, bestDistance = INT_MAX;
            for (int code = 0; code < 16; ++code) {
                // The parts are shifted and added one by one because their rounding counts. With
                // step 16, code 5 gives 2 + 16 + 4 = 22 and code 13 gives -22.
                int difference = step >> 3;
                if (code & 4)
                    difference += step;
                if (code & 2)
                    difference += step >> 1;
                if (code & 1)
                    difference += step >> 2;
                const int value = Saturate(state.predictor[channel] + ((code & 8) ? -difference : difference));
                const int distance = std::abs(value - samples[at + static_cast<size_t>(channel)]);
                // On a tie the lower code stays: at step 7 codes 0 and 8 both change nothing, and
                // 0 is kept.
                if (distance < bestDistance) {
                    bestDistance = distance;
                    bestCode = code;
                    bestValue = value;
                }
            }
            nibbles[channel] = bestCode;
            state.predictor[channel] = bestValue;
            // Small codes shrink the next step and large ones widen it; from index 0, code 7 leads
            // to 8. The limits keep the index inside the 89 steps.
            state.index[channel] = std::min(88, std::max(0, state.index[channel] + kIndexMoves[bestCode & 7]));
        }
        out.push_back(static_cast<uint8_t>(nibbles[0] << 4 | nibbles[1]));
    }
    return out;
}

} // namespace sample
