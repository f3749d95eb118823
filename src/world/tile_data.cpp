/*
 * Fills the land and item tables from the tile data file and can replace a single group of 32
 * records afterwards. The file holds all land groups, then all item groups, each behind a 4-byte
 * header. One reader passes through both tables, so land must be loaded first. Loading clears the
 * tables beforehand, so a failed load leaves zeros and not older data.
 */
#include "world/tile_data.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "app/files/file_manager.h"

#include <algorithm>

// Constant initialization makes both tables ready, all zero, before any other global's constructor
// can look something up.
constinit TileTable<LandTileData> gLandTileData;
constinit TileTable<ItemTileData> gItemTileData;

namespace {

constexpr const char* kFileName = "tiledata.mul";
constexpr int kGroupsPerTable = kTileCount / kTileGroupSize;
constexpr size_t kGroupHeaderSize = 4;

void ReadName(ByteReader& reader, TileData& tile)
{
    const std::string_view name = reader.text(tile.nameField.size());
    // A shorter name leaves the rest of the field zero, because the callers pass freshly zeroed
    // records.
    std::copy(name.begin(), name.end(), tile.nameField.begin());
}

// The reads follow the file's field order: 26 bytes for land and 37 for an item.
void ReadRecord(ByteReader& reader, LandTileData& tile)
{
    tile.flags = reader.u32le();
    tile.textureId = reader.u16le();
    ReadName(reader, tile);
}

void ReadRecord(ByteReader& reader, ItemTileData& tile)
{
    tile.flags = reader.u32le();
    tile.weight = reader.u8();
    tile.quality = reader.u8();
    tile.value = reader.u32le();
    tile.animationId = reader.u16le();
    tile.hue = reader.u16le();
    tile.lightIndex = reader.u16le();
    tile.height = reader.u8();
    ReadName(reader, tile);
}

template <class Record>
void ReadGroup(ByteReader& reader, TileTable<Record>& table, int group)
{
    // The group is read aside first, so that one cut short leaves the table untouched.
    std::array<Record, kTileGroupSize> records{};
    reader.skip(kGroupHeaderSize);
    for (Record& record : records)
        ReadRecord(reader, record);
    if (reader.overran())
        return;
    for (int i = 0; i < kTileGroupSize; ++i)
        table.Edit(group * kTileGroupSize + i) = records[i];
}

// Record by record, so that a file cut short keeps every record that it holds whole.
template <class Record>
void LoadTable(ByteReader& reader, TileTable<Record>& table)
{
    for (int id = 0; id < kTileCount; ++id) {
        // Headers stand before ids 0, 32, 64 and so on.
        if (id % kTileGroupSize == 0)
            reader.skip(kGroupHeaderSize);
        Record record{};
        ReadRecord(reader, record);
        if (reader.overran())
            return;
        table.Edit(id) = record;
    }
}

} // namespace

void LoadTileData()
{
    ClearTileData();
    const std::vector<uint8_t> file = FileManager::load(kFileName);
    if (file.empty()) {
        ZOReport::error("CObjectManager::SetItemTileData: cannot open '%s'.\n", kFileName);
        return;
    }
    ByteReader reader(file);
    LoadTable(reader, gLandTileData);
    LoadTable(reader, gItemTileData);
}

void ClearTileData()
{
    gLandTileData.Clear();
    gItemTileData.Clear();
}

void ReadTileGroup(int group, ByteReader& reader)
{
    if (group < 0 || group >= 2 * kGroupsPerTable)
        return;
    // Group 513 is item group 1, which holds the item ids 32 to 63.
    if (group < kGroupsPerTable)
        ReadGroup(reader, gLandTileData, group);
    else
        ReadGroup(reader, gItemTileData, group - kGroupsPerTable);
}

bool IsLightSourceGraphic(int graphic)
{
    // Both ranges include their ends; an id outside the table has no flags.
    return gItemTileData[graphic].has(TileFlag::LightSource) || (graphic >= 15874 && graphic <= 15883) ||
           (graphic >= 14612 && graphic <= 14633);
}
