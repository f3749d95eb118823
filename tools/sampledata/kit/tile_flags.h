// The numbers of "tiledata.mul" that the sample's land and items are described with.
#pragma once

#include <cstdint>

namespace sample {

constexpr int kTileCount = 0x4000; // of land, and of items
constexpr int kTileGroupSize = 32;

namespace TileFlag {
enum : uint32_t {
    Background = 0x00000001,
    Transparent = 0x00000004, // lets light through, and is no roof
    Translucent = 0x00000008,
    Impassable = 0x00000040,
    Surface = 0x00000200,
    Bridge = 0x00000400,
    Stackable = 0x00000800,
    ArticleA = 0x00004000,
    ArticleAn = 0x00008000,
    NeverDrawn = 0x00010000,
    Foliage = 0x00020000,
    PartialHue = 0x00040000,
    Map = 0x00100000,
    Container = 0x00200000,
    Wearable = 0x00400000,
    LightSource = 0x00800000,
    Animated = 0x01000000,
    Roof = 0x10000000,
    Door = 0x20000000,
    StairBack = 0x40000000,
    StairRight = 0x80000000,
};
} // namespace TileFlag

} // namespace sample
