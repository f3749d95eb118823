/*
 * Turns spans of 5:5:5 pixels into what a blitter writes: copied, hued, blended, greyed or
 * converted. Most operations are one loop, MixSpan, given a rule for zero pixels and a function
 * that mixes destination with source; HueSpan puts a lookup of the hue's colour in front of it.
 * The hue and the blend table are not arguments but shared state, gDrawHue and gBlendTable, so a
 * caller must set them before it draws with an operation that reads them.
 */
#include "render/pixel_ops.h"

#include "render/graphic_manager.h"
#include "shared/base/hue.h"
#include "shared/base/settings.h"

#include <algorithm>
#include <cstring>

namespace {

template <class Rule>
constexpr BlendTable MakeBlendTable(Rule rule)
{
    // Each result is clamped to the range of a channel, so the rules may overshoot or go negative.
    BlendTable table{};
    for (int dest = 0; dest < kChannelLevels; ++dest) {
        for (int source = 0; source < kChannelLevels; ++source)
            table[dest][source] = static_cast<uint16_t>(std::clamp(rule(dest, source), 0, kChannelMax));
    }
    return table;
}

constexpr int Product(int dest, int source)
{
    // Dividing by the number of levels, not the highest level, darkens slightly: with 32 levels,
    // 31 times 31 gives 30.
    return dest * source / kChannelLevels;
}

// By render mode. The normal mode, 0, is drawn without a table.
constexpr BlendTable kBlendTables[] = {
    {},
    MakeBlendTable(Product),
    MakeBlendTable([](int d, int s) { return d + s; }),
    MakeBlendTable([](int d, int s) { return d + s + Product(d, s); }),
    MakeBlendTable([](int d, int s) { return (d + s) / 2 + Product(d, s); }),
    MakeBlendTable([](int d, int s) { return (d + s) / 4 + Product(d, s); }),
    MakeBlendTable([](int d, int s) { return d - s; }),
    MakeBlendTable([](int d, int s) { return s - d; }),
};
// Also the fallback for mode numbers that have no table.
constexpr size_t kMultiplyMode = 1;
constexpr size_t kRenderModeMask = 15;

// Without their lowest bits the three channels can be added in one word.
constexpr int kLessOneBit = 0x7BDE;
// With two bits cleared, the first average still has a clear lowest bit in each channel, which
// leaves room for the carry of the second sum.
constexpr int kLessTwoBits = 0x739C;

// The blends set bit 0, so that their result is never transparent.
constexpr auto kBlend75 = [](Pixel under, Pixel over) {
    // Averages the two pixels and then averages that with the source again. For a channel with 0
    // under 16: 8, then (8 + 16) / 2 = 12, three quarters of the source.
    return static_cast<Pixel>(((((under & kLessTwoBits) + (over & kLessTwoBits)) >> 1) + (over & kLessOneBit)) >> 1 |
                              1);
};

constexpr auto kBlend50 = [](Pixel under, Pixel over) {
    return static_cast<Pixel>(((under & kLessOneBit) + (over & kLessOneBit)) >> 1 | 1);
};

constexpr auto kReplace = [](Pixel, Pixel over) { return over; };

constexpr auto kThroughTable = [](Pixel under, Pixel over) {
    // The destination picks the row and the source the column; swapping them would reverse the
    // subtracting modes.
    const BlendTable& table = *gBlendTable;
    return PackPixel(table[RedOf(under)][RedOf(over)], table[GreenOf(under)][GreenOf(over)],
                     table[BlueOf(under)][BlueOf(over)]);
};

enum class Zero { Written, Skipped };
enum class Hued { ByRed, ByGreen, GreyOnly };

// The loop of every operation: each destination pixel becomes mix(destination, source).
template <Zero kZero, class Mix>
void MixSpan(Pixel* pDest, const Pixel* pSource, int count, Mix mix)
{
    // Written without a branch, so that the compiler can take several pixels at a time.
    for (int i = 0; i < count; ++i) {
        const Pixel under = pDest[i];
        const Pixel over = pSource[i];
        // A skipped pixel is written back with its own value, so the destination must be writable
        // over the whole span.
        pDest[i] = kZero == Zero::Skipped && over == 0 ? under : mix(under, over);
    }
}

// The same with the source hued first. Where only greys are hued, the other pixels are not mixed but copied.
template <Zero kZero, Hued kHued, class Mix>
void HueSpan(Pixel* pDest, const Pixel* pSource, int count, Mix mix)
{
    // An entry outside the hue table gives no colours, and the span is then mixed with its own.
    const HueEntry* pHue = HueEntryAt(gDrawHue);
    if (!pHue)
        return MixSpan<kZero>(pDest, pSource, count, mix);
    // The zero test in MixSpan sees the source before it is hued, so a transparent pixel stays
    // transparent whatever the hue's first colour is.
    MixSpan<kZero>(pDest, pSource, count, [&](Pixel under, Pixel over) {
        if (kHued == Hued::GreyOnly && !IsGrey(over))
            return over;
        return mix(under, pHue->colours[kHued == Hued::ByGreen ? GreenOf(over) : RedOf(over)]);
    });
}

} // namespace

int gDrawHue = 0;
// Table 0 is all zeros and would turn everything black, so a mode's table must be selected before
// the table operations are used.
const BlendTable* gBlendTable = &kBlendTables[0];

Pixel ToScreenFormat(Pixel pixel)
{
    return gUse565 ? To565(pixel) : pixel;
}

void SetDrawHue(Hue hue)
{
    // Hue 5 selects entry 4. Hue 0 gives -1, which lies outside the table and so draws unhued.
    gDrawHue = (hue & kHueNumberMask) - 1;
}

const BlendTable& BlendTableFor(int renderMode)
{
    // Only the low four bits count: 17 is mode 1. Modes 8 to 15 have no table and multiply.
    const size_t mode = renderMode & kRenderModeMask;
    return kBlendTables[mode < std::size(kBlendTables) ? mode : kMultiplyMode];
}

void PixelCopy(Pixel* pDest, const Pixel* pSource, int count)
{
    // The test keeps a negative count from becoming a huge size; memmove lets the spans overlap.
    if (count > 0)
        std::memmove(pDest, pSource, count * sizeof(Pixel));
}

void PixelCopyTransparent(Pixel* pDest, const Pixel* pSource, int count)
{
    MixSpan<Zero::Skipped>(pDest, pSource, count, kReplace);
}

void PixelHue(Pixel* pDest, const Pixel* pSource, int count)
{
    HueSpan<Zero::Written, Hued::ByRed>(pDest, pSource, count, kReplace);
}

void PixelHueTransparent(Pixel* pDest, const Pixel* pSource, int count)
{
    HueSpan<Zero::Skipped, Hued::ByRed>(pDest, pSource, count, kReplace);
}

void PixelHueGrey(Pixel* pDest, const Pixel* pSource, int count)
{
    HueSpan<Zero::Written, Hued::GreyOnly>(pDest, pSource, count, kReplace);
}

void PixelHueGreyTransparent(Pixel* pDest, const Pixel* pSource, int count)
{
    HueSpan<Zero::Skipped, Hued::GreyOnly>(pDest, pSource, count, kReplace);
}

void PixelHueFromGreen(Pixel* pDest, const Pixel* pSource, int count)
{
    HueSpan<Zero::Written, Hued::ByGreen>(pDest, pSource, count, kReplace);
}

void PixelHueFromGreenBlendTable(Pixel* pDest, const Pixel* pSource, int count)
{
    HueSpan<Zero::Written, Hued::ByGreen>(pDest, pSource, count, kThroughTable);
}

void PixelBlendTable(Pixel* pDest, const Pixel* pSource, int count)
{
    MixSpan<Zero::Written>(pDest, pSource, count, kThroughTable);
}

void PixelBlend75(Pixel* pDest, const Pixel* pSource, int count)
{
    MixSpan<Zero::Written>(pDest, pSource, count, kBlend75);
}

void PixelBlend75Dest(Pixel* pDest, const Pixel* pSource, int count)
{
    // The arguments are swapped, so the destination keeps three quarters and the source adds one.
    MixSpan<Zero::Written>(pDest, pSource, count, [](Pixel dest, Pixel source) { return kBlend75(source, dest); });
}

void PixelBlend75Transparent(Pixel* pDest, const Pixel* pSource, int count)
{
    MixSpan<Zero::Skipped>(pDest, pSource, count, kBlend75);
}

void PixelBlend50Transparent(Pixel* pDest, const Pixel* pSource, int count)
{
    MixSpan<Zero::Skipped>(pDest, pSource, count, kBlend50);
}

void PixelHueBlend75(Pixel* pDest, const Pixel* pSource, int count)
{
    HueSpan<Zero::Written, Hued::ByRed>(pDest, pSource, count, kBlend75);
}

void PixelHueBlend75Transparent(Pixel* pDest, const Pixel* pSource, int count)
{
    HueSpan<Zero::Skipped, Hued::ByRed>(pDest, pSource, count, kBlend75);
}

void PixelHueGreyBlend75(Pixel* pDest, const Pixel* pSource, int count)
{
    HueSpan<Zero::Written, Hued::GreyOnly>(pDest, pSource, count, kBlend75);
}

void PixelHueGreyBlend75Transparent(Pixel* pDest, const Pixel* pSource, int count)
{
    HueSpan<Zero::Skipped, Hued::GreyOnly>(pDest, pSource, count, kBlend75);
}

void PixelGrey(Pixel* pDest, const Pixel* pSource, int count)
{
    // The mask drops the bit above the colour, which would otherwise index past the colours.
    MixSpan<Zero::Written>(pDest, pSource, count, [](Pixel, Pixel over) { return gGreyTable[over & kColourBits]; });
}

void PixelCensorBlood(Pixel* pDest, const Pixel* pSource, int count)
{
    const auto colour = static_cast<Pixel>(gCensoredBloodColor);
    MixSpan<Zero::Written>(pDest, pSource, count, [colour](Pixel, Pixel over) {
        const int red = RedOf(over);
        // Red 20 with green 5 and blue 5 is replaced, shaded by 31 - 20 = 11; with green 10 and
        // blue 10 it is kept, as 20 is not more than 20.
        return red > GreenOf(over) + BlueOf(over) ? ShadePixel(colour, kChannelMax - red) : over;
    });
}

void PixelTo565(Pixel* pDest, const Pixel* pSource, int count)
{
    // Converts without looking at gUse565, unlike ToScreenFormat, so the caller decides whether
    // the conversion is wanted.
    std::transform(pSource, pSource + count, pDest, To565);
}
