// Hues. A hue is a ramp of 32 colours, and a hued pixel takes the one that its own brightness selects.
#pragma once

#include "render/colour.h"

#include <string_view>

constexpr int kHueCount = 3000;

// The parts of a hue word. The two flags count for animation frames only.
constexpr Hue kHueNumberMask = 0x3FFF;
constexpr Hue kHueDarkenFlag = 0x4000;
constexpr Hue kHueGreyOnlyFlag = 0x8000;

// The colour of its ramp that stands for a hue in a swatch.
constexpr int kHueSwatchLevel = 16;

struct HueEntry {
    std::array<Pixel, kChannelLevels> colours{};
    Pixel tableStart = 0;
    Pixel tableEnd = 0;
    std::array<char, 20> name{}; // need not end in a zero
};

// Hue number h is entry h - 1. Read it through HueEntryAt or HueEntryOf.
extern std::array<HueEntry, kHueCount> gHueTable;

// Null outside the table.
inline const HueEntry* HueEntryAt(int index)
{
    return index >= 0 && index < kHueCount ? &gHueTable[index] : nullptr;
}

// Null for a hue word that draws unhued.
inline const HueEntry* HueEntryOf(Hue hue)
{
    return HueEntryAt((hue & kHueNumberMask) - 1);
}

namespace HueManager {

// Loads the table. None of its colours is transparent afterwards.
void startup();

} // namespace HueManager

// For text: grey pixels take the colours of the table's entry, other opaque pixels are copied.
void HueGreyPixels(Pixel* pDest, const Pixel* pSource, int count, int hueIndex);

// The 5:5:5 colour for "#rrggbb" or for the same number in decimal. A negative number is answered as it is.
int ParseColor(std::string_view text);
