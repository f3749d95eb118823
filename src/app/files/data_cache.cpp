/*
 * Finds the bytes of a record or item in one of three places and hides which. Init maps the data
 * files, from the hard disk where possible; a partial install also gets a cache file, for files
 * found only on the CD. GetRecord and GetCacheItem look for a version patch first, then slice the
 * mapping of a hard disk file directly, or go through CachedCopy, which fills a CacheFile block on
 * a miss. Calls must follow the order startup, Init, fetches, shutdown.
 */
#include "app/files/data_cache.h"

#include "app/core/byte_reader.h"
#include "app/core/exit_list.h"
#include "app/core/report.h"
#include "app/core/strings.h"
#include "app/files/cache_file.h"
#include "app/files/data_paths.h"
#include "app/files/file_manager.h"
#include "app/files/mapped_file.h"
#include "app/files/version_file.h"
#include "platform/files.h"
#include "shared/base/settings.h"

#include <algorithm>
#include <utility>

constexpr std::array<DataFileInfo, kDataFileCount> gDataFileTable = {{
    {FILEID_MAP0, 1, 196, "map0.mul"},
    {FILEID_STAIDX0, 4096, 12, "staidx0.mul"},
    {FILEID_STATICS0, 1, -1, "statics0.mul"},
    {FILEID_ARTIDX, 4096, 12, "artidx.mul"},
    {FILEID_ART, 1, -1, "art.mul"},
    {FILEID_ANIMIDX, 4096, 12, "anim.idx"},
    {FILEID_ANIM, 1, -1, "anim.mul"},
    {FILEID_SOUNDIDX, 4096, 12, "soundidx.mul"},
    {FILEID_SOUND, 1, -1, "sound.mul"},
    {FILEID_TEXIDX, 4096, 12, "texidx.mul"},
    {FILEID_TEXMAPS, 1, -1, "texmaps.mul"},
    {FILEID_GUMPIDX, 4096, 12, "gumpidx.mul"},
    {FILEID_GUMPART, 1, -1, "gumpart.mul"},
    {FILEID_MULTIIDX, 4096, 12, "multi.idx"},
    {FILEID_MULTI, 1, -1, "multi.mul"},
    {FILEID_SKILLSIDX, 256, 12, "skills.idx"},
    {FILEID_SKILLS, 1, -1, "skills.mul"},
}};

namespace CDHDCache {
namespace {

constexpr int kLargestCacheSize = 2000; // offsets in the cache file have 31 bits

// bytes is a view into mapping, so the two are set and cleared together.
struct DataFile {
    std::optional<CMMF> mapping;
    Bytes bytes;
    bool onHardDisk = false;
};

std::array<DataFile, kDataFileCount> gFiles;
std::string gCacheName;
std::optional<CMMF_Wr> gCacheMapping;
std::optional<CacheFile> gCache;
bool gInitialised = false;

void CloseDataFiles()
{
    for (DataFile& file : gFiles) {
        file.mapping.reset();
        file.bytes = {};
        file.onHardDisk = false;
    }
}

[[noreturn]] void CannotMap(const std::string& path)
{
    ZOReport::fatal("CDHDCache::Init(): cannot map file '%s' into memory.\n", path.c_str());
}

void MapDataFile(FileId id, const std::string& path, bool onHardDisk)
{
    DataFile& file = gFiles[id];
    file.bytes = file.mapping.emplace(path).Open();
    file.onHardDisk = onHardDisk;
    if (file.bytes.empty())
        CannotMap(path);
}

bool TryDataFile(FileId id, const std::string& path, bool onHardDisk)
{
    ZOReport::trace("CDHDCache::Init(): trying to open '%s', with mode 'rb'\n", path.c_str());
    // The handle is a mere probe and is not kept. A file that opens but cannot be mapped is fatal
    // and does not fall back to the CD.
    if (!platform::OpenFile(path, "rb"))
        return false;
    MapDataFile(id, path, onHardDisk);
    return true;
}

void MapMaximumInstall()
{
    ZOReport::trace("CDHDCache::Init(): CApp::hdConfig == MaxHD.\n");
    // All files are probed before the first is mapped, so a missing one is reported by name with
    // nothing mapped yet.
    for (const DataFileInfo& info : gDataFileTable) {
        const std::string path = CApp::get_HDpath(info.pName);
        if (platform::OpenFile(path, "rb"))
            continue;
        ZOReport::error("CDHDCache::Init(): cannot open file '%s'.\n", path.c_str());
        ZOReport::fatal("Failed to open '%s' from HD using a maximum install. Either this file is not readable, your "
                        "system needs to be rebooted, or the file does not exist and you either need to reinstall or "
                        "switch to a non-maximum install.\n",
                        path.c_str());
    }
    for (const DataFileInfo& info : gDataFileTable)
        MapDataFile(info.id, CApp::get_HDpath(info.pName), true);
}

void MapPartialInstall()
{
    ZOReport::trace("CDHDCache::Init(): memory-mapping CD files...\n");
    for (const DataFileInfo& info : gDataFileTable) {
        // Without a CD the file's own report below says more than the CD path's would.
        if (TryDataFile(info.id, CApp::get_HDpath(info.pName), true) ||
            (FileManager::hasCDPath() && TryDataFile(info.id, CApp::get_CDpath(info.pName), false)))
            continue;
        CloseDataFiles();
        ZOReport::fatal(
            "CDHDCache::Init(): cannot open file '%s' from either HD or CD. Please insert the Zorlan Online "
            "CD and try again. If the problems persist, try a re-installation of the game. For more help, "
            "please contact Zorlan Online technical support.\n",
            info.pName);
    }
}

void MakeCache()
{
    // A setting of 0 becomes 1 and 5000 becomes 2000; 2000 * 1,000,000 still fits in an int.
    const int size = std::clamp(gCacheSize, 1, kLargestCacheSize) * CacheFile::kBytesPerUnit;
    ZOReport::trace("CDHDCache::Init(): making a cache of size %d bytes.\n", size);
    platform::RemoveFile(gCacheName); // so that it is made anew, full of zeros

    ZOReport::trace("CDHDCache::Init(): creating cache...\n");
    gCacheMapping.emplace(gCacheName, size);
    ZOReport::trace("CDHDCache::Init(): opening cache...\n");
    const std::span<uint8_t> memory = gCacheMapping->Open();
    if (memory.empty())
        CannotMap(gCacheName);

    ZOReport::trace("CDHDCache::Init(): re-interpreting cache memory...\n");
    ZOReport::trace("CDHDCache::Init(): copying data into cache memory...\n");
    gCache.emplace(memory);
    ZOReport::trace("CDHDCache::Init(): building cache lookup table...\n");
}

bool CacheIsMapped(const char* pCaller)
{
    // There is no cache before Init or after shutdown, nor under a maximum install; the fetch then
    // answers empty.
    if (!gCache)
        ZOReport::warning("CDHDCache::%s: code would have crashed. returning 0 instead.\n", pCaller);
    return gCache.has_value();
}

// The cache's copy of bytes that lie on the CD, which are only touched when there is none yet.
Bytes CachedCopy(FileId file, int key, Bytes source, int blockSize)
{
    if (source.empty())
        return {};
    if (const Bytes cached = gCache->Find(file, key); !cached.empty())
        return cached;
    // The block may be longer than the source, and the rest keeps whatever the space held before,
    // so callers must not read past the source's length.
    const std::span<uint8_t> block = gCache->GetCacheSpace(file, key, blockSize);
    std::copy(source.begin(), source.end(), block.begin());
    return block;
}

Bytes RecordInFile(FileId file, int index)
{
    // Only for files with a fixed record size. The product below is taken in 64 bits, since record
    // 11,000,000 of 196 bytes would start at 2,156,000,000, beyond an int.
    const int size = gDataFileTable[file].recordSize;
    return Slice(gFiles[file].bytes, int64_t{index} * size, size);
}

// Brings in the record's whole group. The last group of a file can be shorter than its block.
Bytes CacheIn(FileId file, int index)
{
    // The record must lie wholly in the file; that keeps the last slice below out of the unfilled
    // end of a short group.
    if (!CacheIsMapped("CacheIn") || RecordInFile(file, index).empty())
        return {};
    const DataFileInfo& info = gDataFileTable[file];
    // Record 5000 of artidx.mul has key 5000 - 904 = 4096. Its group starts at byte 49,152 of the
    // file, and the record at 904 * 12 = 10,848 in the block.
    const int key = index - index % info.recordsPerBlock;
    const int blockSize = info.recordsPerBlock * info.recordSize;
    const Bytes rest = gFiles[file].bytes.subspan(static_cast<size_t>(key) * info.recordSize);
    const Bytes block = CachedCopy(file, key, rest.first(std::min<size_t>(rest.size(), blockSize)), blockSize);
    return Slice(block, int64_t{index - key} * info.recordSize, info.recordSize);
}

} // namespace

void startup()
{
    ZOReport::trace("CDHDCache::startup(): begin.\n");
    CloseDataFiles();
    UnloadVersionFile();
    const int instance = ZOReport::getInstanceNumber();
    if (instance != 0 && instance != 1)
        ZOReport::fatal("CDHDCache::startup: currently no support for running >2 god clients.\n");
    // Just the name is settled here, cache0.zo or cache1.zo, so that two running clients do not
    // share a file; Init creates it.
    gCacheName = FileManager::getHDPath() + Format("cache%d.zo", instance);
}

void Init()
{
    // A repeated call does nothing until shutdown clears the flag.
    if (std::exchange(gInitialised, true))
        return;
    ZOReport::trace("CDHDCache::Init(): begin.\n");
    if (CApp::hdConfig == CApp::MaxHD) {
        MapMaximumInstall();
        return;
    }
    MakeCache();
    MapPartialInstall();
}

void shutdown()
{
    ZOReport::trace("CDHDCache::shutdown: shutting down...\n");
    // gCache works inside the mapping and so goes first; the file is removed only once it is no
    // longer mapped.
    gCache.reset();
    gCacheMapping.reset();
    CloseDataFiles();
    UnloadVersionFile();
    gInitialised = false;
    ZOReport::trace("CDHDCache::shutdown: removing cache file '%s'\n", gCacheName.c_str());
    platform::RemoveFile(gCacheName);
    ZOReport::trace("CDHDCache::shutdown: shut down\n");
}

Bytes GetRecord(FileId file, int index)
{
    // The patch is cut to one record's length, as callers rely on exactly that size.
    if (const std::optional<CacheItem> patch = FindVersionPatch(file, index))
        return Slice(patch->bytes, 0, gDataFileTable[file].recordSize);
    return gFiles[file].onHardDisk ? RecordInFile(file, index) : CacheIn(file, index);
}

CacheItem GetCacheItem(FileId indexFile, FileId dataFile, int index)
{
    if (shutdownSequenceStarted) {
        ZOReport::error(
            "CDHDCache::GetCacheItem: 'shutdownSequenceStarted'. program would probably crash if we did not "
            "set '*size = 0' and 'return NULL'!");
        return {};
    }
    // Patches are looked up under the data file, and finding one makes the index entry
    // unnecessary.
    if (const std::optional<CacheItem> patch = FindVersionPatch(dataFile, index))
        return *patch;

    const DataFile& data = gFiles[dataFile];
    const bool allOnHardDisk = gFiles[indexFile].onHardDisk && data.onHardDisk;
    const Bytes record = allOnHardDisk ? RecordInFile(indexFile, index) : GetRecord(indexFile, index);
    if (record.empty()) {
        if (!allOnHardDisk)
            ZOReport::warning("CDHDCache::GetCacheItem(2): code would have crashed. returning 0 instead.\n");
        return {};
    }

    // The entry may lie in a cache block that CachedCopy evicts below, so its three words are read
    // before that call. Words 1000, 50 and 7 give the 50 bytes from offset 1000, with extra 7.
    ByteReader entry(record);
    const int32_t offset = entry.s32le();
    const int32_t length = entry.s32le();
    CacheItem item{.bytes = Slice(data.bytes, offset, length), .extra = entry.s32le()};
    // A hard disk item stays a view into the mapping. One from the CD is replaced by its cached
    // copy, with the index itself as key.
    if (!data.onHardDisk)
        item.bytes = CacheIsMapped("GetCacheSpace") ? CachedCopy(dataFile, index, item.bytes, length) : Bytes{};
    return item;
}

} // namespace CDHDCache
