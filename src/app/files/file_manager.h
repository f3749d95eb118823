// Opens the client's files by their short names, looking for them on a list of search paths, and keeps a table of
// every file that it has opened.
#pragma once

#include "platform/files.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace FileManager {

struct SearchPathInfo {
    static constexpr size_t MAX_PATH_LENGTH = 512;

    std::string path;
    uint8_t flags[2] = {};
};

// A file that has been opened under its name. Records stay when their files are closed.
struct OpenFileInfo {
    std::string givenName;
    std::string actualName;
    std::string accessMode; // of the first open
    platform::File file;    // null while it is closed
    int timesOpened = 0;
    int size = 0; // when it was last opened
    int numReads = 0;
};

void startup();
void shutdown();

// The path ends in its separator. Nine can be in use; a tenth is fatal, and one that is listed already is ignored.
void addSearchPath(std::string_view path, uint8_t firstFlag = 0, uint8_t secondFlag = 0);

// The install folders on the hard disk and on the CD, each ending in a separator. A path that is not set is fatal.
const std::string& getHDPath();
const std::string& getCDPath();
bool hasCDPath();

// Null when the file cannot be opened. The handle stays the manager's: it is good until close(), or until the same
// name is opened again.
std::FILE* open(std::string_view name, const char* pMode);
std::FILE* openAbsolute(std::string_view fullName, const char* pMode);
void close(std::FILE* pFile);

// Both answer the number of whole items.
size_t read(void* pBuffer, size_t itemSize, size_t count, std::FILE* pFile);
size_t write(const void* pBuffer, size_t itemSize, size_t count, std::FILE* pFile);

// The origin is SEEK_SET, SEEK_CUR or SEEK_END.
bool seek(std::FILE* pFile, long offset, int origin);

// The whole file; empty when it is missing or holds nothing.
std::vector<uint8_t> load(std::string_view name);

void reportOpenFiles();

// The tables that the report shows, in the order of their entries.
const std::vector<SearchPathInfo>& searchPaths();
const std::vector<OpenFileInfo>& openFiles();

} // namespace FileManager
