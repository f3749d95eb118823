// The 17 data files with just the records that a test puts into them. All else is absent.
#pragma once

#include "app/files/data_cache.h"

#include <string>
#include <vector>

class DataFiles {
public:
    DataFiles();

    // An item of a file that has an index, which is the file before it: FILEID_ART, not FILEID_ARTIDX.
    DataFiles& Put(FileId dataFile, int index, Bytes item, int32_t extra = 0);

    // A record of a fixed size, such as a map block or a hand-made index entry.
    DataFiles& PutRecord(FileId file, int index, Bytes record);

    // The folder ends in a slash; the working folder of a Sandbox is its install folder.
    void Write(const std::string& folder = "./") const;

    // Writes the files into the install folder and starts the data cache over them.
    void Install() const;

private:
    std::array<std::vector<uint8_t>, kDataFileCount> files_;
};

// Starts, or starts anew, the file manager and the data cache, with the version patches, over the install folder.
void StartDataCache();

// Numbers as the little-endian bytes that the data files hold.
std::vector<uint8_t> Words16(const std::vector<int>& numbers);
std::vector<uint8_t> Words32(const std::vector<int64_t>& numbers);
