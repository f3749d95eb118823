/*
 * Reads land cells and statics from cached map blocks. Places outside the map give an empty
 * answer, as does a land record that is cut short.
 */
#include "world/map_files.h"

#include "app/core/byte_reader.h"
#include "app/files/data_cache.h"

namespace {

constexpr size_t kBlockHeaderSize = 4;
constexpr size_t kCellSize = 3;
constexpr size_t kStaticRecordSize = 7;

int BlockNumber(Point block)
{
    // Blocks are numbered down each column: block (2, 3) is 2 * 512 + 3 = 1027.
    return block.x * kMapBlocks.height() + block.y;
}

} // namespace

MapCell ReadMapCell(Point tile)
{
    if (!kMapTiles.contains(tile))
        return {};
    ByteReader reader(CDHDCache::GetRecord(FILEID_MAP0, BlockNumber(BlockOf(tile))));
    // Cells run row by row: tile (10, 17) is cell 1 * 8 + 2 = 10, at byte 34.
    reader.skip(kBlockHeaderSize + kCellSize * (tile.y % kBlockSide * kBlockSide + tile.x % kBlockSide));
    const MapCell cell{.landId = reader.u16le(), .z = reader.s8()};
    return reader.overran() ? MapCell{} : cell;
}

void ReadStatics(Point block, std::vector<StaticRecord>& records)
{
    records.clear();
    if (!kMapBlocks.contains(block))
        return;
    ByteReader reader(CDHDCache::GetCacheItem(FILEID_STAIDX0, FILEID_STATICS0, BlockNumber(block)).bytes);
    // A tail shorter than a whole record is ignored.
    while (reader.remaining() >= kStaticRecordSize) {
        records.push_back({
            .graphic = reader.u16le(),
            .at = {block.x * kBlockSide + reader.u8(), block.y * kBlockSide + reader.u8(), reader.s8()},
            .hue = reader.u16le(),
        });
    }
}
