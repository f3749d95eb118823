// "verdata.mul": the corrections that an update brings over the shipped files, which keep their old versions beneath.
// A gump is redrawn and one withdrawn, a group of items gets its tile data anew, and the last group of hues becomes
// a row of greys.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/encoders.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr int kRedrawnGump = 0xFFF0;
constexpr int kWithdrawnGump = 0xFFF1;
constexpr int kFirstCorrectedItem = 0x3FE0;                 // the whole group, which is the last
constexpr int kCorrectedHueGroup = 374;                     // hues 2993 to 3000, the last group
constexpr size_t kGroupHeaderSize = 4;                      // of tile data and hue groups; nothing reads it
constexpr int kItemGroupBase = kTileCount / kTileGroupSize; // item groups follow the land groups
constexpr int kHuesPerGroup = 8;
constexpr int kRampLength = 32;

int GumpExtra(const Canvas& picture)
{
    return picture.width() << 16 | picture.height();
}

void CorrectGumps(DataSet& set)
{
    set.AddGump(kRedrawnGump, Button({40, 20}, "Old"));
    const Canvas redrawn = Button({60, 24}, "New");
    set.AddPatch(Archive::Gumps, kRedrawnGump, EncodeGumpArt(redrawn), GumpExtra(redrawn));
    set.Show(kRedrawnGump, redrawn);

    set.AddGump(kWithdrawnGump, Button({40, 20}, "Gone"));
    set.AddPatch(Archive::Gumps, kWithdrawnGump, {});
}

void CorrectItems(DataSet& set)
{
    Blob group(kGroupHeaderSize, 0);
    for (int i = 0; i < kTileGroupSize; ++i) {
        set.AddItemInfo(kFirstCorrectedItem + i, {.name = "draft marker"});
        const ItemInfo corrected{.name = "marker", .flags = TileFlag::Surface, .height = 5};
        const Blob record = EncodeTile(corrected);
        group.insert(group.end(), record.begin(), record.end());
    }
    set.AddPatch(PatchedTable::TileData, kItemGroupBase + kFirstCorrectedItem / kTileGroupSize, group);
}

// Each hue of the group is a grey ramp a little brighter than the one before; none of its colours is 0.
void CorrectHues(DataSet& set)
{
    ByteWriter group;
    group.u32le(0);
    for (int place = 0; place < kHuesPerGroup; ++place) {
        const auto grey = [&](int level) {
            const int channel = std::max(level * (place + 1) / kHuesPerGroup, 1);
            return channel << 10 | channel << 5 | channel;
        };
        for (int level = 0; level < kRampLength; ++level)
            group.u16le(grey(level));
        for (int level = 0; level < kRampLength; ++level)
            group.u16le(0); // room that the version file has beyond the ramp
        group.u16le(grey(0));
        group.u16le(grey(kRampLength - 1));
        group.text("grey " + std::to_string(place + 1), 20);
    }
    set.AddPatch(PatchedTable::Hues, kCorrectedHueGroup, ToBlob(group));
}

void AddCorrections(DataSet& set)
{
    CorrectGumps(set);
    CorrectItems(set);
    CorrectHues(set);
}

const Contribution kCorrections("corrections", AddCorrections);

} // namespace
} // namespace sample
