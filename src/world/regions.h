// The named regions of the map, read from "regions.mul" at start-up. The file comes in three record versions, told
// apart by its first word. Nothing in the client looks the regions up yet; the table is kept as read.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

struct RegionRecord {
    std::array<char, 40> name{};
    std::array<uint16_t, 6> values{};
    std::array<char, 40> secondName{};
    std::array<uint16_t, 3> moreValues{};
    uint8_t flag = 0;
    uint16_t last = 0;
};

namespace RegionManager {

constexpr int kMostRegions = 8192;

void startup();
void readRegionsIntoMemory();

// Null for an id that has no record.
const RegionRecord* Region(int id);

// The slash command that goes to a region, or -1.
int GotoCommandIndex();

} // namespace RegionManager
