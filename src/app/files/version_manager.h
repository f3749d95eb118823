// Everything that can be edited has a number in one space of version ids: the first id of its kind's range plus its
// own item or group number.
#pragma once

enum class VersionedData { Art, TileData, AnimData, EditBlocks, Regions, Skills, Multis, Statics, Terrain, Count };

struct VersionRange {
    int first = 0;
    int count = 0;
};

namespace CVersionManager {

void startup();
void shutdown();

VersionRange RangeOf(VersionedData data);
VersionRange WholeRange();

} // namespace CVersionManager
