// "regions.mul": the town and its market as named regions, in the file's third record version.

#include "sampledata/content/town_plan.h"
#include "sampledata/kit/contribution.h"

namespace sample {
namespace {

using namespace town;

// Writes the version word once, then one record of the same layout for each region in the table,
// and hands the bytes over as a single file.
constexpr uint16_t kThirdVersion = 0xFACF;

struct NamedRegion {
    const char* pName;
    const char* pSecondName;
    Rect area; // in tiles
};

void AddRegions(DataSet& set)
{
    // Right and bottom are exclusive, so the market's -6 and +7 make 13 by 13 tiles with kMarket
    // in the middle.
    const NamedRegion kRegions[] = {
        {"the town", "town", Rect::At(kOrigin, {kSize, kSize})},
        {"the market", "market", Rect{kMarket.x - 6, kMarket.y - 6, kMarket.x + 7, kMarket.y + 7}},
    };
    ByteWriter file;
    file.u16le(kThirdVersion);
    uint16_t id = 1;
    for (const NamedRegion& region : kRegions) {
        file.text(region.pName, 40);
        file.u16le(id++);
        // Each edge goes out as a 16-bit word, so it must lie between 0 and 65535.
        for (const int value : {region.area.left, region.area.top, region.area.right, region.area.bottom, 0, 0})
            file.u16le(static_cast<uint32_t>(value));
        file.u32le(0);
        file.text(region.pSecondName, 40);
        file.u16le(0);
        file.u16le(0);
        file.u16le(0);
        file.u8(0);
        file.u16le(0);
    }
    set.AddFile("regions.mul", ToBlob(file));
}

const Contribution kRegions("regions", AddRegions);

} // namespace
} // namespace sample
