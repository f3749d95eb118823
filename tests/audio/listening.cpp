#include "audio/listening.h"

#include "support/sandbox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kRate = 22048;
constexpr int kRecorder = 74;
constexpr double kTicksPerSecond = 960; // 480 a beat at the usual 120 beats a minute

void Number(std::vector<uint8_t>& bytes, uint32_t value, int width)
{
    while (width-- > 0)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * width)));
}

// How alike the left side is to itself so many frames later, -1 to 1.
double Correlation(const std::vector<int16_t>& frames, int lag)
{
    double product = 0, first = 0, second = 0;
    for (size_t at = 0; at + 2 * lag < frames.size(); at += 2) {
        const double a = frames[at], b = frames[at + 2 * lag];
        product += a * b;
        first += a * a;
        second += b * b;
    }
    return first > 0 && second > 0 ? product / std::sqrt(first * second) : 0;
}

} // namespace

std::vector<uint8_t> OneNoteSong(int key, double seconds)
{
    const auto ticks = static_cast<uint32_t>(seconds * kTicksPerSecond);
    std::vector<uint8_t> track = {0x00, 0xC0, kRecorder, 0x00, 0x90, uint8_t(key), 100};
    // The length as a variable number: 7 bits a byte, high bit set on all but the last.
    for (int shift = 21; shift > 0; shift -= 7) {
        if (ticks >> shift)
            track.push_back(static_cast<uint8_t>(0x80 | (ticks >> shift & 0x7F)));
    }
    track.insert(track.end(), {uint8_t(ticks & 0x7F), 0x80, uint8_t(key), 0, 0x00, 0xFF, 0x2F, 0x00});

    std::vector<uint8_t> file = {'M', 'T', 'h', 'd'};
    Number(file, 6, 4);
    Number(file, 0, 2);
    Number(file, 1, 2);
    Number(file, 480, 2);
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    Number(file, static_cast<uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

void WriteSong(int song, int key, double seconds)
{
    char name[32];
    std::snprintf(name, sizeof name, "music/song%02d.mid", song);
    const std::vector<uint8_t> bytes = OneNoteSong(key, seconds);
    WriteFile(name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

double Loudness(const std::vector<int16_t>& frames)
{
    double sum = 0;
    for (size_t at = 0; at < frames.size(); at += 2)
        sum += static_cast<double>(frames[at]) * frames[at];
    return std::sqrt(sum / std::max<size_t>(frames.size() / 2, 1));
}

// A note repeats itself after one period, and after every whole number of them: the highest of the three whose period
// repeats is the one that sounds. The first half of the frames is left out, for the start of a note is breathy.
double HeardNote(const std::vector<int16_t>& allFrames)
{
    const std::vector<int16_t> frames(allFrames.begin() + allFrames.size() / 4 * 2, allFrames.end());
    constexpr double kRepeats = 0.8;
    constexpr double kLeastLoudness = 5;
    if (Loudness(frames) < kLeastLoudness)
        return 0;
    for (const double note : {kA5, kA4, kA3}) {
        if (Correlation(frames, static_cast<int>(std::lround(kRate / note))) > kRepeats)
            return note;
    }
    return 0;
}
