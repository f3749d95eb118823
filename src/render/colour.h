// Arithmetic on single 16-bit pixels. Colours are worked out in 5:5:5 and converted last, where 5:6:5 is configured.
#pragma once

#include "app/core/types.h"

#include <array>

constexpr int gRedShift = 10;
constexpr int gGreenShift = 5;
constexpr int kChannelLevels = 32;
constexpr int kChannelMax = kChannelLevels - 1;
constexpr Pixel kColourBits = 0x7FFF;
constexpr Pixel kWhite = 0x7FFF;

constexpr int RedOf(Pixel pixel)
{
    return pixel >> gRedShift & kChannelMax;
}

constexpr int GreenOf(Pixel pixel)
{
    return pixel >> gGreenShift & kChannelMax;
}

constexpr int BlueOf(Pixel pixel)
{
    return pixel & kChannelMax;
}

// From 5-bit channels.
constexpr Pixel PackPixel(int red, int green, int blue)
{
    return static_cast<Pixel>(red << gRedShift | green << gGreenShift | blue);
}

// From 8-bit channels.
constexpr Pixel MakeColor16(int red, int green, int blue)
{
    return PackPixel((red & 0xFF) >> 3, (green & 0xFF) >> 3, (blue & 0xFF) >> 3);
}

// Three equal channels, and bit 15 clear.
constexpr bool IsGrey(Pixel pixel)
{
    return pixel >> gGreenShift == (pixel & 0x3FF);
}

constexpr Pixel To565(Pixel pixel)
{
    return static_cast<Pixel>((pixel & 0x7FE0) << 1 | BlueOf(pixel));
}

// To565 where 5:6:5 is configured, else the pixel as it is.
Pixel ToScreenFormat(Pixel pixel);

// The channel scale tables. `byDarkness` is indexed [darkness][channel]; darkness 0 leaves a channel as it is. The
// others hold the same values indexed [channel][darkness], already moved to the place of their channel in a pixel.
struct ShadeTables {
    std::array<std::array<uint8_t, kChannelLevels>, kChannelLevels> byDarkness{};
    std::array<std::array<int, kChannelLevels>, kChannelLevels> blue{};
    std::array<std::array<int, kChannelLevels>, kChannelLevels> green{};
    std::array<std::array<int, kChannelLevels>, kChannelLevels> red{};
};

constexpr ShadeTables BuildShadeTables()
{
    ShadeTables tables;
    for (int darkness = 0; darkness < kChannelLevels; ++darkness) {
        for (int level = 0; level < kChannelLevels; ++level) {
            const int scaled = level * (kChannelLevels - darkness) / kChannelLevels;
            tables.byDarkness[darkness][level] = static_cast<uint8_t>(scaled);
            tables.blue[level][darkness] = scaled;
            tables.green[level][darkness] = scaled << gGreenShift;
            tables.red[level][darkness] = scaled << gRedShift;
        }
    }
    return tables;
}

inline constexpr ShadeTables kShadeTables = BuildShadeTables();

// All three channels through the scale table, in one multiplication. The darkness must lie in 0..31.
constexpr Pixel ShadePixel(Pixel pixel, int darkness)
{
    // With green moved to the upper half, each channel has room for its product.
    constexpr uint32_t kSpreadChannels = 0x03E07C1F;
    const uint32_t spread = (pixel | uint32_t{pixel} << 16) & kSpreadChannels;
    const uint32_t scaled = spread * (kChannelLevels - darkness) / kChannelLevels & kSpreadChannels;
    return static_cast<Pixel>(scaled | scaled >> 16);
}
