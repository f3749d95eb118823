/*
 * Builds the client's files in memory and puts each on disk through WritePieces, which fills a
 * draft, sets its length and renames it into place. An archive becomes an index of fixed entries
 * that point into a data file, and the map is written as separate blocks with gaps between them.
 * WriteInstallFolder runs it all: archives, map, tile table, version file, then the loose files.
 * kArchives ties an Archive value to its file names, its version file number and its smallest
 * index.
 */
#include "sampledata/kit/install_folder.h"

#include "sampledata/kit/encoders.h"

#include <fstream>

namespace sample {
namespace {

namespace fs = std::filesystem;

constexpr int kMapBlockCount = 768 * 512;
constexpr size_t kMapBlockSize = 196;
// Three 32-bit numbers: offset, length and the record's extra value.
constexpr size_t kIndexEntrySize = 12;

struct ArchiveFiles {
    const char* pIndex;
    const char* pData;
    // The index is padded with absent entries up to this count, and grows past it if a record has
    // a higher number.
    int leastEntries;
    int dataFileId; // in the version file; the map is 0, and each index file comes just before its data file
};

// In the order of Archive.
constexpr ArchiveFiles kArchives[] = {
    {"staidx0.mul", "statics0.mul", kMapBlockCount, 2},
    {"artidx.mul", "art.mul", 0x10000, 4},
    {"anim.idx", "anim.mul", 140000, 6},
    {"soundidx.mul", "sound.mul", 4096, 8},
    {"texidx.mul", "texmaps.mul", 4096, 10},
    {"gumpidx.mul", "gumpart.mul", 0x10000, 12},
    {"multi.idx", "multi.mul", 4096, 14},
    {"skills.idx", "skills.mul", 256, 16},
};

// Whatever no piece covers stays a hole in the file, and reads as zeros.
void WritePieces(const fs::path& path, const std::map<size_t, Bytes>& pieces, size_t size)
{
    // This error is not looked at: without a usable folder the draft does not open, and the check
    // at the end reports that.
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The draft lies in the same folder, so the rename never has to cross file systems.
    const fs::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    for (const auto& [offset, bytes] : pieces)
        file.seekp(static_cast<std::streamoff>(offset))
            .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing flushes the last bytes, so that a late write error shows in the stream's state and
    // the length is set after all the data.
    file.close();
    // Extends the file past its last piece: a map with only block 0 holds 196 bytes here and
    // becomes 77,070,336 long.
    if (file)
        fs::resize_file(draft, size, error);
    if (file && !error)
        fs::rename(draft, path, error);
    if (!file || error)
        Fail("cannot write " + path.string());
}

void Write(const fs::path& path, Bytes bytes)
{
    WritePieces(path, {{0, bytes}}, bytes.size());
}

void WriteArchive(const fs::path& folder, const ArchiveFiles& files, const std::map<int, DataSet::Record>& records)
{
    // The map is sorted, so its last key is the highest number; a record 300 in the skills archive
    // makes 301 entries instead of 256.
    const int entries = std::max(files.leastEntries, records.empty() ? 0 : records.rbegin()->first + 1);
    Blob index(entries * kIndexEntrySize, 0xFF); // an absent entry has the offset -1
    ByteWriter data;
    data.u32le(0); // an empty file could not be mapped
    // Keyed by the blob's address: records that share one blob share one copy in the data file,
    // while equal bytes in two blobs are stored twice.
    std::map<const Blob*, size_t> offsets;
    for (const auto& [number, record] : records) {
        // The current end of the data is the offset if the blob is new; otherwise the earlier
        // offset is kept. The first blob lands at 4, after the leading zero.
        const auto [stored, isNew] = offsets.try_emplace(record.bytes.get(), data.written().size());
        if (isNew)
            data.bytes(*record.bytes);
        ByteWriter entry;
        entry.u32le(stored->second);
        entry.u32le(record.bytes->size());
        entry.u32le(record.extra);
        // Entries are found by position, so record 5 must start at byte 60.
        std::copy(entry.written().begin(), entry.written().end(), &index[number * kIndexEntrySize]);
    }
    Write(folder / files.pIndex, index);
    Write(folder / files.pData, data.written());
}

void WriteMap(const fs::path& folder, const std::map<int, Blob>& blocks)
{
    std::map<size_t, Bytes> pieces;
    for (const auto& [block, bytes] : blocks)
        pieces[block * kMapBlockSize] = bytes;
    WritePieces(folder / "map0.mul", pieces, kMapBlockCount * kMapBlockSize);
}

// Ids without an entry are written as a default Info, because a reader finds a tile by its
// position. A zero number goes before each group of kTileGroupSize tiles.
template <class Info>
void PutTileTable(ByteWriter& file, const std::map<int, Info>& table)
{
    for (int id = 0; id < kTileCount; ++id) {
        if (id % kTileGroupSize == 0)
            file.u32le(0);
        const auto found = table.find(id);
        file.bytes(EncodeTile(found == table.end() ? Info{} : found->second));
    }
}

} // namespace

std::string DataFileOf(Archive archive)
{
    return kArchives[static_cast<size_t>(archive)].pData;
}

int VersionFileIdOf(Archive archive)
{
    return kArchives[static_cast<size_t>(archive)].dataFileId;
}

void WriteInstallFolder(const fs::path& folder, const DataSet::Contents& contents)
{
    // A copy, because operator[] below adds an empty record map for an archive that the data set
    // lacks; its two files are written all the same.
    auto archives = contents.archives;
    for (size_t i = 0; i < std::size(kArchives); ++i)
        WriteArchive(folder, kArchives[i], archives[static_cast<Archive>(i)]);
    WriteMap(folder, contents.mapBlocks);

    ByteWriter tileData;
    PutTileTable(tileData, contents.land);
    PutTileTable(tileData, contents.items);
    Write(folder / "tiledata.mul", tileData.written());
    Write(folder / "verdata.mul", EncodeVersionFile(contents.patches));

    for (const auto& [path, file] : contents.files) {
        // A file that belongs to the player is written only when it is not there yet, so a second
        // run keeps the player's changes.
        if (!file.playersOwn || !fs::exists(folder / path))
            Write(folder / path, file.bytes);
    }
}

} // namespace sample
