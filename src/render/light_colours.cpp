/*
 * Turns an item's graphic into the amount that each mask value of its light takes off red, green
 * and blue. The graphic is looked up in a list of inclusive number spans, whose row names one
 * curve per channel; a graphic in no span gets white light. LightenBy works out a single value,
 * while LightenTableOf hands out tables filled by that same calculation for every mask byte. These
 * tables are built once, on the first call, and are then only read.
 */
#include "render/light_colours.h"

#include "render/colour.h"

#include <algorithm>
#include <array>

namespace {

using Curve = std::array<uint8_t, kChannelLevels>;

// How much a mask value lightens by, on curves that start ever later.
constexpr Curve kSteep = {0,  1,  2,  4,  6,  8,  11, 14, 17, 20, 23, 26, 29, 30, 31, 31,
                          31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31};
constexpr Curve kSoft = {0, 0, 0, 0, 0, 0,  0,  0,  1,  1,  2,  2,  3,  3,  4,  4,
                         5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 17, 19, 21, 23, 25, 27};
constexpr Curve kLate = {0, 0, 0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
                         1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28};
constexpr Curve kLast = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};

struct GraphicSpan {
    int first;
    int last;
};

// The initializer_list does not own its spans. They live as long as the constant table below, so a
// row copied out of a shorter-lived one would point at nothing.
struct ColouredLights {
    LightColour colour;
    std::initializer_list<GraphicSpan> graphics;
};

using enum LightCurve;

// The first matching row wins, though no spans overlap now. Graphic 6570 lies between two spans
// and so gets white light.
const ColouredLights kColouredLights[] = {
    {{62, Soft, Soft, Soft}, {{3629, 3632}}},
    {{2, Half, Half, Whole}, {{3948, 3948}, {8148, 8148}}},
    {{1, None, Late, None}, {{7885, 7890}, {14612, 14633}, {15874, 15883}}},
    {{6, Last, None, Late}, {{3676, 3690}, {14662, 14692}, {14695, 14714}}},
    {{30, Steep, SteepHalf, None}, {{2555, 2580}, {4012, 4012}}},
    {{31, Late, LateHalf, None},
     {{3553, 3562}, {4846, 4941}, {12394, 12955}, {13371, 13420}, {13639, 13644}, {14732, 14751}, {15911, 15930}}},
    {{40, Whole, None, None}, {{3633, 3635}, {6587, 6587}, {7979, 7979}}},
    {{60, Late, Late, None}, {{4017, 4017}, {6522, 6569}, {6571, 6582}}},
    {{61, Soft, Soft, None}, {{5703, 5703}, {6217, 6224}, {6227, 6234}}},
};

// All three curves are equal, so the light pass can treat such a light as even and keep a single
// darkness per pixel.
constexpr LightColour kWhiteLight{666, Whole, Whole, Whole};

constexpr GraphicSpan kFixedLightGraphics[] = {{14612, 14633}, {15874, 15883}};

bool IsAmong(int graphic, std::initializer_list<GraphicSpan> spans)
{
    return std::any_of(spans.begin(), spans.end(),
                       [&](const GraphicSpan& span) { return graphic >= span.first && graphic <= span.last; });
}

// A mask value indexes a curve only within the curve.
int OnCurve(const Curve& curve, int maskValue)
{
    // Negative values land on entry 0, which is 0 in every curve.
    return curve[std::clamp(maskValue, 0, kChannelMax)];
}

// For mask value 20, Steep gives 31, SteepHalf 15, Soft 9, Late 6 and Last 0. Whole and Half do
// not clamp, so a negative value stays negative and adds darkness: -3 gives -3 and -2.
int Apply(LightCurve curve, int m)
{
    switch (curve) {
    case None:
        return 0;
    case Whole:
        return m;
    case Half:
        return m >> 1;
    case Steep:
        return OnCurve(kSteep, m);
    case SteepHalf:
        return OnCurve(kSteep, m) >> 1;
    case Soft:
        return OnCurve(kSoft, m);
    case Late:
        return OnCurve(kLate, m);
    case LateHalf:
        return OnCurve(kLate, m) >> 1;
    case Last:
        return OnCurve(kLast, m);
    }
    return 0;
}

} // namespace

bool HasFixedLightId(int graphic)
{
    // Names each span by its index, so a span added to the array must be added here as well.
    return IsAmong(graphic, {kFixedLightGraphics[0], kFixedLightGraphics[1]});
}

LightColour LightColourOf(int graphic)
{
    for (const ColouredLights& lights : kColouredLights) {
        if (IsAmong(graphic, lights.graphics))
            return lights.colour;
    }
    return kWhiteLight;
}

// The channel indexes an array of three without a check, so it must be 0, 1 or 2.
int LightenBy(const LightColour& colour, int channel, int maskValue)
{
    const LightCurve curves[] = {colour.red, colour.green, colour.blue};
    return Apply(curves[channel], maskValue);
}

namespace {

LightenTable MakeLightenTable(const LightColour& colour)
{
    LightenTable table{};
    for (int channel = 0; channel < 3; ++channel) {
        // The index is the raw mask byte, read as signed: byte 255 stands for -1. Callers must
        // convert a signed value back to uint8_t before indexing.
        for (int byte = 0; byte < 256; ++byte)
            table[channel][byte] = static_cast<int8_t>(LightenBy(colour, channel, static_cast<int8_t>(byte)));
    }
    return table;
}

} // namespace

const LightenTable& LightenTableOf(int graphic)
{
    // Table i belongs to row i of kColouredLights, with white in the extra last place. Being
    // static, the tables outlive the call, so callers may keep a pointer to one.
    static const auto kTables = [] {
        std::array<LightenTable, std::size(kColouredLights) + 1> tables{};
        for (size_t i = 0; i < std::size(kColouredLights); ++i)
            tables[i] = MakeLightenTable(kColouredLights[i].colour);
        tables.back() = MakeLightenTable(kWhiteLight);
        return tables;
    }();
    for (size_t i = 0; i < std::size(kColouredLights); ++i) {
        if (IsAmong(graphic, kColouredLights[i].graphics))
            return kTables[i];
    }
    return kTables.back();
}
