// "animdata.mul": for each item graphic, the frames that it steps through when it is animated.
#pragma once

#include "world/tile_data.h"

constexpr int kMaxAnimDataFrames = 64;

struct AnimDataEntry {
    std::array<int8_t, kMaxAnimDataFrames> frameOffsets{}; // added to the item's graphic
    uint8_t currentFrame = 0;
    uint8_t frameCount = 0;
    uint8_t interval = 8;
    uint8_t start = 0;
    uint32_t lastStepTick = 0;
};

extern TileTable<AnimDataEntry> gAnimData;

// Reads the eight entries of one group, its header included. A group outside the table, or one that is cut short,
// changes nothing.
void ReadAnimDataGroup(int group, ByteReader& reader);

namespace animCrap {

// Steps the animated items, once a tick.
void Update();

} // namespace animCrap

void LoadAnimData();
