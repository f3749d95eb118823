// Colours while they are being painted, and the one palette that all sample art is painted from.
#pragma once

#include "app/core/types.h"

#include <algorithm>

namespace sample {

// Made from nothing it is transparent; there is no half way.
struct Colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool opaque = false;

    constexpr bool operator==(const Colour&) const = default;

    // 5:5:5. Opaque black is given the least bit of blue, since 0 is transparent.
    constexpr Pixel pixel() const
    {
        return opaque ? static_cast<Pixel>(std::max(red >> 3 << 10 | green >> 3 << 5 | blue >> 3, 1)) : 0;
    }
};

constexpr Colour Rgb(float red, float green, float blue)
{
    const auto channel = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)); };
    return {channel(red), channel(green), channel(blue), true};
}

constexpr Colour Rgb(uint32_t rrggbb)
{
    return Rgb(rrggbb >> 16, rrggbb >> 8 & 0xFF, rrggbb & 0xFF);
}

// For a pixel that must have exactly this value.
constexpr Colour FromPixel(Pixel pixel)
{
    return pixel == 0 ? Colour{} : Rgb((pixel >> 10 & 31) << 3, (pixel >> 5 & 31) << 3, (pixel & 31) << 3);
}

// Below 1 darker, above 1 lighter. A grey stays grey, and so can still be hued.
constexpr Colour Shade(Colour colour, float factor)
{
    return colour.opaque ? Rgb(colour.red * factor, colour.green * factor, colour.blue * factor) : colour;
}

// At 0 the first, at 1 the second.
constexpr Colour Mix(Colour from, Colour to, float share)
{
    return Rgb(from.red + (to.red - from.red) * share, from.green + (to.green - from.green) * share,
               from.blue + (to.blue - from.blue) * share);
}

namespace palette {

constexpr Colour kClear;
constexpr Colour kInk = Rgb(0x241C18);
constexpr Colour kWhite = Rgb(0xF8F8F8);
constexpr Colour kGrey = Rgb(0xC0C0C0); // of whatever takes a hue
constexpr Colour kParchment = Rgb(0xE8D8B0);
constexpr Colour kSlate = Rgb(0x3C4658);
constexpr Colour kStone = Rgb(0xA09C90);
constexpr Colour kPlaster = Rgb(0xF0E4C8);
constexpr Colour kWood = Rgb(0xA87444);
constexpr Colour kDarkWood = Rgb(0x5C3C24);
constexpr Colour kLeather = Rgb(0x885430);
constexpr Colour kIron = Rgb(0x505460);
constexpr Colour kSteel = Rgb(0xC8D4E0);
constexpr Colour kGold = Rgb(0xE8B840);
constexpr Colour kFlame = Rgb(0xFFD870);
constexpr Colour kSkin = Rgb(0xE8B490);
constexpr Colour kRed = Rgb(0xC03C30);
constexpr Colour kBrick = Rgb(0xB85C40);
constexpr Colour kGreen = Rgb(0x48A048);
constexpr Colour kBlue = Rgb(0x4070C8);
constexpr Colour kPurple = Rgb(0x8858B0);
constexpr Colour kGrass = Rgb(0x6CA44C);
constexpr Colour kLeaf = Rgb(0x48903C);
constexpr Colour kEarth = Rgb(0xB09068);
constexpr Colour kSand = Rgb(0xE4D098);
constexpr Colour kWater = Rgb(0x4488C0);
constexpr Colour kSnow = Rgb(0xF0F4FC);

} // namespace palette
} // namespace sample
