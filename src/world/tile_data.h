// What "tiledata.mul" says of every land graphic and every item graphic: flags, heights and names.
#pragma once

#include "app/core/types.h"

#include <array>
#include <string_view>

class ByteReader;

constexpr int kTileCount = 0x4000; // of land graphics, and of item graphics
constexpr int kTileGroupSize = 32;

namespace TileFlag {
enum : uint32_t {
    Background = 0x00000001,  // drawn one priority lower
    Transparent = 0x00000004, // does not count for the roof cut and does not block light
    Translucent = 0x00000008,
    Impassable = 0x00000040, // also on land
    Surface = 0x00000200,    // can be stood on
    Bridge = 0x00000400,     // can be stood on at half its height
    Stackable = 0x00000800,
    ArticleA = 0x00004000,
    ArticleAn = 0x00008000,
    ArticleThe = ArticleA | ArticleAn,
    NeverDrawn = 0x00010000,
    Foliage = 0x00020000,
    PartialHue = 0x00040000, // only grey pixels take the hue
    Map = 0x00100000,
    Container = 0x00200000,
    Wearable = 0x00400000,
    LightSource = 0x00800000,
    Animated = 0x01000000,
    Roof = 0x10000000,
    Door = 0x20000000,
    StairBack = 0x40000000, // these two give the way that a bridge item rises
    StairRight = 0x80000000,
};
} // namespace TileFlag

// What land and items have in common.
struct TileData {
    uint32_t flags = 0;
    std::array<char, 20> nameField{};

    // True when any of the bits is set.
    bool has(uint32_t bits) const { return (flags & bits) != 0; }

    std::string_view name() const
    {
        const std::string_view whole(nameField.data(), nameField.size());
        return whole.substr(0, whole.find('\0'));
    }
};

struct LandTileData : TileData {
    uint16_t textureId = 0; // 0: always drawn flat
};

struct ItemTileData : TileData {
    uint8_t weight = 0;
    uint8_t quality = 0;      // the layer of a wearable, the light of a light source, the frame count of an effect
    uint32_t value = 0;       // its low 16 bits are the amount of a static item
    uint16_t animationId = 0; // the body that draws it when it is worn or held
    Hue hue = 0;              // of a static item
    uint16_t lightIndex = 0;
    uint8_t height = 0;
};

template <class Record>
class TileTable {
public:
    // An id outside the table gives a record that is all zero.
    const Record& operator[](int id) const { return records_[Holds(id) ? id : kTileCount]; }

    // What is written for an id outside the table is lost.
    Record& Edit(int id) { return Holds(id) ? records_[id] : records_[kTileCount + 1]; }

    void Clear() { records_.fill({}); }

private:
    static bool Holds(int id) { return id >= 0 && id < kTileCount; }

    std::array<Record, kTileCount + 2> records_{};
};

extern TileTable<LandTileData> gLandTileData;
extern TileTable<ItemTileData> gItemTileData;

// Without the file both tables are all zero.
void LoadTileData();
void ClearTileData();

// Reads one group, its header included. Land has the groups 0-511 and items 512-1023. A group outside these, or one
// that is cut short, changes nothing.
void ReadTileGroup(int group, ByteReader& reader);

// By its flag, or as one of the few graphics that shine without it.
bool IsLightSourceGraphic(int graphic);
