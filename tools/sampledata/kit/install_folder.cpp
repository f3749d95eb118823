#include "sampledata/kit/install_folder.h"

#include <fstream>

namespace sample {
namespace {

namespace fs = std::filesystem;

constexpr int kMapBlockCount = 768 * 512;
constexpr size_t kMapBlockSize = 196;
constexpr size_t kIndexEntrySize = 12;
constexpr size_t kNameSize = 20;

struct ArchiveFiles {
    const char* pIndex;
    const char* pData;
    int leastEntries;
};

// In the order of Archive.
constexpr ArchiveFiles kArchives[] = {
    {"staidx0.mul", "statics0.mul", kMapBlockCount},
    {"artidx.mul", "art.mul", 0x10000},
    {"anim.idx", "anim.mul", 140000},
    {"soundidx.mul", "sound.mul", 4096},
    {"texidx.mul", "texmaps.mul", 4096},
    {"gumpidx.mul", "gumpart.mul", 0x10000},
    {"multi.idx", "multi.mul", 4096},
    {"skills.idx", "skills.mul", 256},
};

// Whatever no piece covers stays a hole in the file, and reads as zeros.
void WritePieces(const fs::path& path, const std::map<size_t, Bytes>& pieces, size_t size)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    for (const auto& [offset, bytes] : pieces)
        file.seekp(static_cast<std::streamoff>(offset))
            .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    file.close();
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
    const int entries = std::max(files.leastEntries, records.empty() ? 0 : records.rbegin()->first + 1);
    Blob index(entries * kIndexEntrySize, 0xFF); // an absent entry has the offset -1
    ByteWriter data;
    data.u32le(0); // an empty file could not be mapped
    std::map<const Blob*, size_t> offsets;
    for (const auto& [number, record] : records) {
        const auto [stored, isNew] = offsets.try_emplace(record.bytes.get(), data.written().size());
        if (isNew)
            data.bytes(*record.bytes);
        ByteWriter entry;
        entry.u32le(stored->second);
        entry.u32le(record.bytes->size());
        entry.u32le(record.extra);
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

void PutTile(ByteWriter& file, const LandInfo& land)
{
    file.u32le(land.flags);
    file.u16le(land.texture);
    file.text(land.name, kNameSize);
}

void PutTile(ByteWriter& file, const ItemInfo& item)
{
    file.u32le(item.flags);
    file.u8(item.weight);
    file.u8(item.quality);
    file.u32le(0); // the amount of a static item
    file.u16le(item.animation);
    file.u16le(0); // its hue
    file.u16le(item.flags & TileFlag::LightSource ? item.quality : 0);
    file.u8(item.height);
    file.text(item.name, kNameSize);
}

template <class Info>
void PutTileTable(ByteWriter& file, const std::map<int, Info>& table)
{
    for (int id = 0; id < kTileCount; ++id) {
        if (id % kTileGroupSize == 0)
            file.u32le(0);
        const auto found = table.find(id);
        PutTile(file, found == table.end() ? Info{} : found->second);
    }
}

} // namespace

std::string DataFileOf(Archive archive)
{
    return kArchives[static_cast<size_t>(archive)].pData;
}

void WriteInstallFolder(const fs::path& folder, const DataSet::Contents& contents)
{
    auto archives = contents.archives;
    for (size_t i = 0; i < std::size(kArchives); ++i)
        WriteArchive(folder, kArchives[i], archives[static_cast<Archive>(i)]);
    WriteMap(folder, contents.mapBlocks);

    ByteWriter tileData;
    PutTileTable(tileData, contents.land);
    PutTileTable(tileData, contents.items);
    Write(folder / "tiledata.mul", tileData.written());

    for (const auto& [path, file] : contents.files) {
        if (!file.playersOwn || !fs::exists(folder / path))
            Write(folder / path, file.bytes);
    }
}

} // namespace sample
