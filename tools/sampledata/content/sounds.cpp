// The sound effects that the client plays by itself: footsteps and hoofbeats, containers opening and closing, the page
// of a book, weather, a refused drop and a cry of pain. Each is synthesised: shaped noise for the soft ones, tones
// for the rest. A record is a header of 40 bytes, then 16-bit mono samples at 22048 a second.

#include "sampledata/kit/contribution.h"

#include <cmath>
#include <random>

namespace sample {
namespace {

// Builds each effect from a table row that holds its record id, a function that makes its samples,
// and a level. Noise and Tone generate the raw material under Envelope, Wind reshapes noise, and
// Then and Mix join two sounds end to end or on top of each other. Samples stay floating-point and
// may pass 1 on the way; only Record scales, clips and encodes them. The noise seeds are fixed, so
// running the same build again gives the same sounds.
constexpr int kRate = 22048;
constexpr int kHeaderBytes = 40;
constexpr double kTau = 6.283185307179586;

using Samples = std::vector<double>; // -1 to 1

int Frames(double seconds)
{
    // The fraction is dropped: 0.1 seconds is 2204.8 frames and gives 2204.
    return static_cast<int>(seconds * kRate);
}

// A quick rise, then a fall of so many seconds to a thousandth.
double Envelope(int frame, double attack, double decay)
{
    const double time = static_cast<double>(frame) / kRate;
    // An attack of 0 never enters this branch, so it cannot divide by zero.
    if (time < attack)
        return time / attack;
    // After `decay` seconds the exponent is -6.9, and e^-6.9 is about 0.001. The fall is not
    // fitted to the sound's length: the tone of "box opens" lasts 0.3 seconds with a decay of
    // 0.35, so it is cut off at about 0.004.
    return std::exp(-6.9 * (time - attack) / decay);
}

// Noise through a one-pole low-pass filter: `brightness` near 0 rumbles, near 1 hisses.
Samples Noise(double seconds, double brightness, double attack, double decay, uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> white(-1, 1);
    Samples samples(Frames(seconds));
    double low = 0;
    for (int frame = 0; frame < std::ssize(samples); ++frame) {
        // Each step covers the share `brightness` of the way to a new random value, so between 0
        // and 1 the result stays within -1 to 1. A low brightness also makes the noise quieter;
        // thunder, at 0.01 and 0.03, has a level of 3.0.
        low += brightness * (white(random) - low);
        samples[frame] = low * Envelope(frame, attack, decay);
    }
    return samples;
}

// A tone that glides from one pitch to another, with a little of its octave for body.
Samples Tone(double seconds, double fromHz, double toHz, double attack, double decay)
{
    Samples samples(Frames(seconds));
    double phase = 0;
    for (int frame = 0; frame < std::ssize(samples); ++frame) {
        const double along = static_cast<double>(frame) / std::ssize(samples);
        // The phase is summed step by step because the pitch changes: multiplying the current
        // pitch by the elapsed time would bend the glide. From 140 to 110 Hz, the pitch halfway is
        // 125.
        phase += kTau * (fromHz + (toHz - fromHz) * along) / kRate;
        // Dividing by 1.3, the sum of both amplitudes, keeps the tone within -1 to 1.
        samples[frame] = (std::sin(phase) + 0.3 * std::sin(2 * phase)) / 1.3 * Envelope(frame, attack, decay);
    }
    return samples;
}

Samples Then(Samples first, const Samples& second, double gapSeconds = 0)
{
    // The gap is silence. For "refused" this gives 2645 frames, 881 of silence and 3968 more.
    first.resize(first.size() + Frames(gapSeconds), 0);
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Samples Mix(Samples first, const Samples& second, double secondLevel)
{
    // The shorter sound counts as silent past its end. The sum is not limited here.
    first.resize(std::max(first.size(), second.size()), 0);
    for (size_t frame = 0; frame < second.size(); ++frame)
        first[frame] += second[frame] * secondLevel;
    return first;
}

// Wind rises and falls in slow gusts.
Samples Wind(double seconds, double gustsPerSecond, uint32_t seed)
{
    // A decay of 1e9 seconds holds the envelope at practically 1 after the rise, leaving the shape
    // to the gusts and the fade below.
    Samples samples = Noise(seconds, 0.04, 0.3, 1e9, seed);
    for (int frame = 0; frame < std::ssize(samples); ++frame) {
        const double time = static_cast<double>(frame) / kRate;
        // Fades in over the first 0.4 seconds and out over the last 0.6: at 1.7 of 2.0 seconds the
        // factor is 0.3 / 0.6 = 0.5. The gusts then swing between 0.2 and 1.
        const double fade = std::min({1.0, time / 0.4, (seconds - time) / 0.6});
        samples[frame] *= 2.5 * fade * (0.6 + 0.4 * std::sin(kTau * gustsPerSecond * time));
    }
    return samples;
}

Blob Record(const std::string& name, const Samples& samples, double level)
{
    ByteWriter writer;
    writer.text(name, kHeaderBytes);
    // Clipping must come before the cast, since a value outside the 16-bit range has no defined
    // conversion. A sample of 0.5 at level 0.6 becomes 9830.
    for (const double sample : samples)
        writer.u16le(static_cast<uint16_t>(static_cast<int16_t>(std::clamp(sample * level, -1.0, 1.0) * 32767)));
    return ToBlob(writer);
}

// `make` is a plain function pointer, so a row's lambda cannot capture anything. A row without a
// level gets 0.5.
struct Effect {
    int id;
    const char* pName;
    Samples (*make)();
    double level = 0.5;
};

// Each noise has a seed of its own; two layers with the same seed would draw the same random
// values and no longer sound independent.
const Effect kEffects[] = {
    {20, "wind", [] { return Wind(2.0, 0.7, 20); }, 0.6},
    {21, "wind gust", [] { return Wind(1.6, 1.1, 21); }, 0.6},
    {22, "snow wind", [] { return Wind(2.4, 0.5, 22); }, 0.5},
    {40, "thunder", [] { return Mix(Noise(2.5, 0.01, 0.05, 2.2, 40), Noise(2.5, 0.03, 0.3, 1.5, 41), 0.7); }, 3.0},
    {41, "lightning", [] { return Mix(Noise(1.2, 0.6, 0.002, 0.25, 42), Noise(1.2, 0.02, 0.02, 1.0, 43), 2); }, 0.9},
    {44, "box closes", [] { return Mix(Noise(0.25, 0.08, 0.002, 0.12, 44), Tone(0.25, 140, 110, 0.002, 0.1), 0.4); }},
    {45, "box opens", [] { return Then(Tone(0.3, 300, 480, 0.02, 0.35), Noise(0.15, 0.1, 0.002, 0.08, 45)); }, 0.35},
    {46, "bag closes", [] { return Noise(0.25, 0.3, 0.01, 0.18, 46); }, 0.5},
    {47, "bag opens", [] { return Then(Noise(0.15, 0.35, 0.01, 0.1, 47), Noise(0.2, 0.25, 0.01, 0.15, 48)); }, 0.5},
    {72, "pack opens", [] { return Then(Noise(0.12, 0.3, 0.01, 0.1, 72), Noise(0.18, 0.2, 0.01, 0.12, 73)); }, 0.5},
    {79, "chest opens", [] { return Then(Tone(0.5, 180, 260, 0.05, 0.6), Noise(0.2, 0.06, 0.002, 0.12, 79)); }, 0.35},
    {81, "refused", [] { return Then(Tone(0.12, 392, 392, 0.005, 0.15), Tone(0.18, 294, 294, 0.005, 0.2), 0.04); }},
    {85, "page", [] { return Noise(0.3, 0.5, 0.08, 0.2, 85); }, 0.35},
    {88, "pack closes", [] { return Noise(0.2, 0.15, 0.005, 0.12, 88); }, 0.55},
    {297, "hoof 1", [] { return Mix(Noise(0.12, 0.05, 0.002, 0.06, 297), Tone(0.12, 90, 70, 0.002, 0.05), 0.5); }},
    {298, "hoof 2", [] { return Mix(Noise(0.12, 0.06, 0.002, 0.05, 298), Tone(0.12, 100, 80, 0.002, 0.05), 0.5); }},
    {299, "step 1", [] { return Noise(0.1, 0.12, 0.005, 0.05, 299); }, 0.8},
    {300, "step 2", [] { return Noise(0.1, 0.1, 0.005, 0.05, 300); }, 0.8},
    {331, "hurt f1", [] { return Tone(0.35, 620, 460, 0.02, 0.3); }, 0.4},
    {332, "hurt f2", [] { return Tone(0.3, 680, 500, 0.02, 0.25); }, 0.4},
    {333, "hurt f3", [] { return Tone(0.4, 580, 420, 0.02, 0.35); }, 0.4},
    {334, "hurt f4", [] { return Tone(0.3, 700, 560, 0.02, 0.25); }, 0.4},
    {335, "hurt f5", [] { return Tone(0.35, 640, 470, 0.02, 0.3); }, 0.4},
    {340, "hurt m1", [] { return Tone(0.35, 300, 220, 0.02, 0.3); }, 0.45},
    {341, "hurt m2", [] { return Tone(0.3, 330, 240, 0.02, 0.25); }, 0.45},
    {342, "hurt m3", [] { return Tone(0.4, 280, 200, 0.02, 0.35); }, 0.45},
    {343, "hurt m4", [] { return Tone(0.3, 350, 260, 0.02, 0.25); }, 0.45},
    {344, "hurt m5", [] { return Tone(0.35, 310, 230, 0.02, 0.3); }, 0.45},
    {581, "first snow", [] { return Then(Tone(0.6, 1047, 1047, 0.005, 0.6), Tone(0.9, 1319, 1319, 0.005, 0.9)); }, 0.3},
};

void AddSounds(DataSet& set)
{
    for (const Effect& effect : kEffects)
        set.AddRecord(Archive::Sounds, effect.id, Record(effect.pName, effect.make(), effect.level));
}

const Contribution kSounds("sounds", AddSounds);

} // namespace
} // namespace sample
