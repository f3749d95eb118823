// The movie's sound blocks: 16-bit PCM, four-filter ADPCM and stereo IMA ADPCM, each decoded into 16-bit stereo
// sample frames, left first. The player reads the blocks and queues what comes out; nothing here touches a device.
#pragma once

#include "app/core/types.h"

#include <array>
#include <cstdint>
#include <span>

enum class MovraSoundCoding { Pcm = 0, FourFilter = 7, ImaStereo = 10 };

// What carries over from block to block. The four-filter history is written back after every block but each block
// restarts from its own header; the IMA predictors and step indexes carry over.
struct MovraSoundState {
    std::array<int32_t, 4> adpcmHistory{}; // left s1, right s1, left s2, right s2
    uint32_t imaPredictors = 0;            // left in the low 16 bits, right in the high 16
    uint32_t imaIndexes = 0;               // step index x 64, packed the same way
};

constexpr size_t kMovraFourFilterHeader = 12;
constexpr size_t kMovraFourFilterUnitFrames = 28;

// Decodes one block into `output` (sample frames, two samples each) and returns the bytes written, 4 a frame. A
// malformed block, an unknown coding or channel count, or a block whose sound would not fit `output` writes nothing
// and gives 0.
size_t MovraDecodeSoundBlock(MovraSoundState& state, MovraSoundCoding coding, int channels, Bytes payload,
                             std::span<int16_t> output);

// The sample frames that a block would decode to, or 0 when it is malformed.
size_t MovraSoundBlockFrames(MovraSoundCoding coding, int channels, Bytes payload);

// Four-filter units from `units` (15 bytes each in mono, 30 in stereo), `framesWanted` frames rounded up to whole
// units, with the history of one channel (s1, s2) or two (left s1, right s1, left s2, right s2). A mono sample goes
// to both channels. False, with `output` partly written, when a unit names a filter that does not exist.
bool DecodeXaAdpcmMono(size_t framesWanted, Bytes units, std::span<int32_t, 2> history, std::span<int16_t> output);
bool DecodeXaAdpcmStereo(size_t framesWanted, Bytes units, std::span<int32_t, 4> history, std::span<int16_t> output);

// One stereo frame from each byte: the left sample in the high nibble, the right in the low.
void MovraAdpcmStereo(Bytes data, std::span<int16_t> output, uint32_t& predictors, uint32_t& indexes);
