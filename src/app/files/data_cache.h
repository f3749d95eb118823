// Serves the records of the 17 large data files: from a version patch, from the file mapped on the hard disk, or from
// the CD through a cache file. Bytes that come from the CD may be evicted by any later fetch, so use them at once.
#pragma once

#include "app/core/types.h"

#include <array>

enum FileId {
    FILEID_MAP0,
    FILEID_STAIDX0,
    FILEID_STATICS0,
    FILEID_ARTIDX,
    FILEID_ART,
    FILEID_ANIMIDX,
    FILEID_ANIM,
    FILEID_SOUNDIDX,
    FILEID_SOUND,
    FILEID_TEXIDX,
    FILEID_TEXMAPS,
    FILEID_GUMPIDX,
    FILEID_GUMPART,
    FILEID_MULTIIDX,
    FILEID_MULTI,
    FILEID_SKILLSIDX,
    FILEID_SKILLS,
    kDataFileCount
};

struct DataFileInfo {
    FileId id;
    int recordsPerBlock;
    int recordSize; // -1 for items of any size, which are reached through an index file
    const char* pName;
};

extern const std::array<DataFileInfo, kDataFileCount> gDataFileTable;

struct CacheItem {
    Bytes bytes;       // empty when there is no such item
    int32_t extra = 0; // the index entry's third word; its meaning is the reader's

    explicit operator bool() const { return !bytes.empty(); }
};

namespace CDHDCache {

void startup();
void Init();
void shutdown();

CacheItem GetCacheItem(FileId indexFile, FileId dataFile, int index);

// A record of a file whose records have a fixed size: exactly that many bytes, or none.
Bytes GetRecord(FileId file, int index);

} // namespace CDHDCache
