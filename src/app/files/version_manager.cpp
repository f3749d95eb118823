/*
 * Lays the id ranges of the editable kinds end to end from kFirstVersionId; until startup has run,
 * every range is empty.
 */
#include "app/files/version_manager.h"

#include "app/core/report.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kFirstVersionId = 299592;

// In the order of VersionedData. Each range begins where the one before it ends.
constexpr std::array<int, static_cast<std::size_t>(VersionedData::Count)> kCounts = {65536, 1024, 2048, 128, 8192,
                                                                                     50,    8182, 0,    0};

std::array<VersionRange, kCounts.size()> gRanges;
VersionRange gWholeRange;

} // namespace

void CVersionManager::startup()
{
    ZOReport::trace("CVersionManager::startup: begin.\n");
    int next = kFirstVersionId;
    for (std::size_t i = 0; i < kCounts.size(); ++i) {
        // Art gets 299592 to 365127, so TileData begins at 365128. A count of 0 leaves next where
        // it was, so Statics and Terrain both begin at 384752.
        gRanges[i] = {.first = next, .count = kCounts[i]};
        next += kCounts[i];
    }
    gWholeRange = {.first = kFirstVersionId, .count = next - kFirstVersionId};
}

void CVersionManager::shutdown() {}

VersionRange CVersionManager::RangeOf(VersionedData data)
{
    // Count is no valid argument: it is one past the last index.
    return gRanges[static_cast<std::size_t>(data)];
}

VersionRange CVersionManager::WholeRange()
{
    return gWholeRange;
}
