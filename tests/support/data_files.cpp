/*
 * Builds data files in memory and writes them out for the client to load. Put adds an item to a
 * data file and its entry to the index file before it, both through the same arrays, and
 * StartDataCache then opens what was written.
 */
#include "support/data_files.h"

#include "app/core/byte_writer.h"
#include "app/files/file_manager.h"
#include "app/files/version_file.h"
#include "support/sandbox.h"

DataFiles::DataFiles()
{
    files_.fill({0xFF}); // an empty file cannot be mapped
}

DataFiles& DataFiles::Put(FileId dataFile, int index, Bytes item, int32_t extra)
{
    std::vector<uint8_t>& data = files_[dataFile];
    // The entry holds offset, length and extra, and must be made before the item is appended,
    // while the size is still the item's offset. The first item lands at offset 1, after the
    // constructor's filler byte.
    PutRecord(static_cast<FileId>(dataFile - 1), index, Words32({std::ssize(data), std::ssize(item), extra}));
    data.insert(data.end(), item.begin(), item.end());
    return *this;
}

DataFiles& DataFiles::PutRecord(FileId file, int index, Bytes record)
{
    std::vector<uint8_t>& data = files_[file];
    const size_t offset = static_cast<size_t>(index) * gDataFileTable[file].recordSize;
    // Grows the file and never shrinks it. Skipped records are filled with 0xFF, or with 0 in the
    // map. With records of 12 bytes, index 3 starts at 36.
    data.resize(std::max(data.size(), offset + record.size()), file == FILEID_MAP0 ? 0 : 0xFF);
    std::copy(record.begin(), record.end(), data.data() + offset);
    return *this;
}

void DataFiles::Write(const std::string& folder) const
{
    for (const DataFileInfo& info : gDataFileTable)
        WriteFile(folder + info.pName, std::string(files_[info.id].begin(), files_[info.id].end()));
}

void DataFiles::Install() const
{
    Write();
    StartDataCache();
}

void StartDataCache()
{
    CDHDCache::shutdown();
    FileManager::startup();
    CDHDCache::startup();
    CDHDCache::Init();
    LoadVersionFile();
}

std::vector<uint8_t> Words16(const std::vector<int>& numbers)
{
    ByteWriter writer;
    for (const int number : numbers)
        writer.u16le(number);
    return {writer.written().begin(), writer.written().end()};
}

std::vector<uint8_t> Words32(const std::vector<int64_t>& numbers)
{
    ByteWriter writer;
    for (const int64_t number : numbers)
        writer.u32le(static_cast<uint32_t>(number));
    return {writer.written().begin(), writer.written().end()};
}
