/*
 * Keeps the frame steps of animated item graphics and moves items through them. LoadAnimData fills
 * gAnimData from disk, with one ReadAnimDataGroup call for eight graphics at a time.
 * animCrap::Update then advances the entries that are due and copies the resulting offset to the
 * objects in gAnimatedList. Progress is kept per graphic in the table, not per object.
 */
#include "shared/base/animedit.h"

#include "app/core/byte_reader.h"
#include "app/core/live_object.h"
#include "app/files/file_manager.h"
#include "world/obj.h"

#include <algorithm>
#include <cstdio>
#include <vector>

TileTable<AnimDataEntry> gAnimData;

void ReadAnimDataGroup(int group, ByteReader& reader)
{
    constexpr int kGroupSize = 8;
    constexpr size_t kGroupHeaderSize = 4;
    constexpr size_t kEntrySize = kMaxAnimDataFrames + 4;

    // A group takes 4 + 8 * 68 = 548 bytes. The size check below counts the entries alone, so the
    // header has to be passed first.
    reader.skip(kGroupHeaderSize);
    if (group < 0 || group >= kTileCount / kGroupSize || reader.remaining() < kGroupSize * kEntrySize)
        return;
    for (int i = 0; i < kGroupSize; ++i) {
        AnimDataEntry& entry = gAnimData.Edit(group * kGroupSize + i);
        for (int8_t& offset : entry.frameOffsets)
            offset = reader.s8();
        entry.currentFrame = reader.u8();
        // The cap keeps currentFrame, which stays below frameCount, a valid index into
        // frameOffsets.
        entry.frameCount = std::min<uint8_t>(reader.u8(), kMaxAnimDataFrames);
        entry.interval = reader.u8();
        entry.start = reader.u8();
        if (entry.currentFrame >= entry.frameCount)
            entry.currentFrame = 0;
    }
}

namespace {

constexpr const char* kAnimDataName = "animdata.mul";
constexpr int kGroupCount = kTileCount / 8;

uint32_t gAnimationTick = 0;

} // namespace

void LoadAnimData()
{
    gAnimData.Clear();
    std::FILE* pFile = FileManager::open(kAnimDataName, "rb");
    if (!pFile)
        return;
    std::vector<uint8_t> bytes;
    uint8_t buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pFile)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + read);
    FileManager::close(pFile);

    ByteReader reader(bytes);
    for (int group = 0; group < kGroupCount && reader.remaining() > 0; ++group)
        ReadAnimDataGroup(group, reader);
}

void animCrap::Update()
{
    ++gAnimationTick;
    for (CObj* pObj : gAnimatedList) {
        if (!CheckPointer(pObj, "animCrap::Update", "pObj", "breaking out of loop."))
            break;
        if (pObj->IsHidden())
            continue;
        AnimDataEntry& entry = gAnimData.Edit(pObj->graphic());
        // An interval of 0 never steps, and testing it first keeps it out of the modulo. With
        // interval 8 and start 3, steps fall on ticks 5, 13 and 21.
        if (entry.interval == 0 || (gAnimationTick + entry.start) % entry.interval != 0)
            continue;
        const RedrawScope stepped(*pObj);
        // Objects that share a graphic step together, once a tick.
        if (entry.lastStepTick != gAnimationTick) {
            entry.currentFrame =
                entry.frameCount ? static_cast<uint8_t>((entry.currentFrame + 1) % entry.frameCount) : 0;
            entry.lastStepTick = gAnimationTick;
        }
        pObj->frameOffset = entry.frameOffsets[entry.currentFrame];
    }
}
