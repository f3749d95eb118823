/*
 * Applies the entries of a patch file to the data already loaded. LoadVersionFile maps the file
 * and ApplyEntries walks its entries; ApplyEntry sends those for the tile, animation, hue and font
 * tables to their readers at once and stores the others in gPatches, where FindVersionPatch looks
 * them up. Stored patches are slices of the mapping, so gVersionFile has to stay open as long as
 * they are kept.
 */
#include "app/files/version_file.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "app/files/data_paths.h"
#include "app/files/file_manager.h"
#include "app/files/mapped_file.h"
#include "shared/base/animedit.h"
#include "shared/base/hue.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "world/tile_data.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr const char* kFileName = "verdata.mul";

// The file ids that stand for tables in memory.
enum TableId { TileDataTable = 30, AnimDataTable, HueTable, FontTable };

std::optional<CMMF> gVersionFile;
std::array<std::unordered_map<int, CacheItem>, kDataFileCount> gPatches;

HueEntry ReadPatchedHue(ByteReader& reader)
{
    HueEntry hue;
    for (Pixel& colour : hue.colours)
        colour = reader.u16le();
    reader.skip(sizeof hue.colours); // a patch has room for twice the colours that "hues.mul" has
    hue.tableStart = reader.u16le();
    hue.tableEnd = reader.u16le();
    reader.text(hue.name.size()).copy(hue.name.data(), hue.name.size() - 1);
    return hue;
}

// A group holds 8 hues: group 3 replaces entries 24 to 31.
void ReadHueGroup(int group, ByteReader& reader)
{
    constexpr int kGroupSize = 8;
    constexpr size_t kGroupHeaderSize = 4;
    if (group < 0 || group >= kHueCount / kGroupSize)
        return;
    std::array<HueEntry, kGroupSize> hues;
    reader.skip(kGroupHeaderSize);
    for (HueEntry& hue : hues)
        hue = ReadPatchedHue(reader);
    // The group is read in full before the table is touched, so a patch that is too short changes
    // nothing.
    if (!reader.overran())
        std::copy(hues.begin(), hues.end(), &gHueTable[group * kGroupSize]);
}

void ApplyEntry(int fileId, int block, const CacheItem& patch)
{
    ByteReader reader(patch.bytes);
    switch (fileId) {
    case TileDataTable:
        return ReadTileGroup(block, reader);
    case AnimDataTable:
        return ReadAnimDataGroup(block, reader);
    case HueTable:
        return ReadHueGroup(block, reader);
    case FontTable:
        return FontManager::ReadFont(block, reader);
    default:
        // A later entry for the same block replaces an earlier one.
        if (fileId >= 0 && fileId < kDataFileCount)
            gPatches[fileId][block] = patch;
    }
}

void ApplyEntries(Bytes file)
{
    ByteReader reader(file);
    for (int left = reader.s32le(); left > 0; --left) {
        const int32_t fileId = reader.s32le();
        const int32_t block = reader.s32le();
        const int32_t offset = reader.s32le();
        const int32_t length = reader.s32le();
        const CacheItem patch{.bytes = Slice(file, offset, length), .extra = reader.s32le()};
        // A cut-off entry ends the walk; those before it stay applied.
        if (reader.overran())
            return;
        // Length 0 has to pass, as the empty patch that hides a record.
        if (patch || length == 0)
            ApplyEntry(fileId, block, patch);
    }
}

} // namespace

void LoadVersionFile()
{
    ZOReport::trace("LoadVersionFile(): begin.\n");
    if (!gUseVerData)
        return;
    // Opened only to see whether it is there: CMMF::Open would show a message box for a missing
    // file.
    std::FILE* pFile = FileManager::open(kFileName, "rb");
    if (!pFile)
        return;
    FileManager::close(pFile);

    UnloadVersionFile();
    const std::string path = CApp::get_HDpath(kFileName);
    ZOReport::trace("LoadVersionFile(): mapping file '%s'.\n", path.c_str());
    ApplyEntries(gVersionFile.emplace(path).Open());
}

void UnloadVersionFile()
{
    // Cleared before the mapping that their bytes point into. Changes already made to the tables
    // in memory are not undone.
    gPatches = {};
    gVersionFile.reset();
}

std::optional<CacheItem> FindVersionPatch(FileId file, int block)
{
    const auto found = gPatches[file].find(block);
    if (!gUseVerData || found == gPatches[file].end())
        return std::nullopt;
    return found->second;
}
