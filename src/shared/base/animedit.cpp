#include "shared/base/animedit.h"

#include "app/core/byte_reader.h"

#include <algorithm>

TileTable<AnimDataEntry> gAnimData;

void ReadAnimDataGroup(int group, ByteReader& reader)
{
    constexpr int kGroupSize = 8;
    constexpr size_t kGroupHeaderSize = 4;
    constexpr size_t kEntrySize = kMaxAnimDataFrames + 4;

    reader.skip(kGroupHeaderSize);
    if (group < 0 || group >= kTileCount / kGroupSize || reader.remaining() < kGroupSize * kEntrySize)
        return;
    for (int i = 0; i < kGroupSize; ++i) {
        AnimDataEntry& entry = gAnimData.Edit(group * kGroupSize + i);
        for (int8_t& offset : entry.frameOffsets)
            offset = reader.s8();
        entry.currentFrame = reader.u8();
        entry.frameCount = std::min<uint8_t>(reader.u8(), kMaxAnimDataFrames);
        entry.interval = reader.u8();
        entry.start = reader.u8();
    }
}
