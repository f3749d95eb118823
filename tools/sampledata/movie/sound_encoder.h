// Codes 16-bit sound as the movie's sound blocks: plain PCM, four-filter ADPCM and stereo IMA ADPCM. Written apart
// from the client's decoders, so that each checks the other.
#pragma once

#include <cstdint>
#include <vector>

namespace sample {

using SoundBlob = std::vector<uint8_t>;

// Samples are interleaved when there are two channels.
SoundBlob EncodePcmBlock(const std::vector<int16_t>& samples, int channels);

// Each block starts its prediction from its own header; the samples are filled out to whole units of 28.
SoundBlob EncodeFourFilterBlock(const std::vector<int16_t>& samples, int channels);

// The running state of both channels, carried from block to block as the decoder carries it.
struct ImaEncoderState {
    int predictor[2] = {0, 0};
    int index[2] = {0, 0};
};

// Interleaved stereo samples; one byte a frame.
SoundBlob EncodeImaStereoBlock(const std::vector<int16_t>& samples, ImaEncoderState& state);

} // namespace sample
