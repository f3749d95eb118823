// Writes the sound of the test's MPEG file as a WAV file: 0.8 seconds of 440 Hz in stereo at 44100 samples a second.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 44100;
// Multiplying first keeps the integer result exact, 35280; 8 / 10 alone would be 0.
constexpr int kFrames = kRate * 8 / 10;

// Lowest byte first, as WAV wants it on whatever machine this runs: 44100 = 0xAC44 gives 44 AC 00
// 00.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    std::vector<uint8_t> wav;
    // Two channels of two bytes make four bytes a frame.
    const uint32_t data = kFrames * 4;
    for (const char c : {'R', 'I', 'F', 'F'})
        wav.push_back(static_cast<uint8_t>(c));
    // The size counts what follows it: 36 more header bytes and the samples.
    Put(wav, 36 + data, 4);
    for (const char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '})
        wav.push_back(static_cast<uint8_t>(c));
    // A 16-byte format chunk: PCM, two channels, rate, bytes a second, bytes a frame, bits a
    // sample.
    Put(wav, 16, 4);
    Put(wav, 1, 2);
    Put(wav, 2, 2);
    Put(wav, kRate, 4);
    Put(wav, kRate * 4, 4);
    Put(wav, 4, 2);
    Put(wav, 16, 2);
    for (const char c : {'d', 'a', 't', 'a'})
        wav.push_back(static_cast<uint8_t>(c));
    Put(wav, data, 4);
    for (int i = 0; i < kFrames; ++i) {
        const auto sample = static_cast<int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * i / kRate));
        Put(wav, static_cast<uint16_t>(sample), 2);
        Put(wav, static_cast<uint16_t>(sample), 2);
    }
    std::FILE* pFile = std::fopen(argv[1], "wb");
    if (!pFile || std::fwrite(wav.data(), 1, wav.size(), pFile) != wav.size())
        return 1;
    // Buffered bytes may fail to reach the disk only on closing.
    return std::fclose(pFile) == 0 ? 0 : 1;
}
