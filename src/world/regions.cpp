/*
 * Loads the region table into memory and answers lookups by id. Start-up empties the table, reads
 * the whole file, picks the record layout from the first word and files the records under their
 * own ids, then looks up the "goto" command. A missing file leaves the table empty, and start-up
 * goes on.
 */
#include "world/regions.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "app/files/file_manager.h"
#include "ui/slash_commands.h"

#include <cstdio>
#include <vector>

namespace {

constexpr const char* kFileName = "regions.mul";
constexpr uint16_t kVersionMark = 0xFACE;

enum class Version { First, Second, Third };

std::array<std::unique_ptr<RegionRecord>, RegionManager::kMostRegions> gRegions;
int gGotoCommand = -1;

// Reads until fread gives nothing, at the end of the file or on an error; what came before is
// kept.
std::vector<uint8_t> ReadWhole(std::FILE* pFile)
{
    std::vector<uint8_t> bytes;
    uint8_t buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pFile)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + read);
    return bytes;
}

// The bytes are copied raw, so a name that fills all 40 has no closing zero.
void ReadName(ByteReader& reader, std::array<char, 40>& name)
{
    const Bytes bytes = reader.bytes(name.size());
    std::copy(bytes.begin(), bytes.end(), name.begin());
}

// One record; none when the file ends inside it.
std::optional<std::pair<int, RegionRecord>> ReadRecord(ByteReader& reader, Version version)
{
    // The order of the reads is the file's layout. A record takes 58 bytes in the first version,
    // 103 in the second and 107 in the third.
    RegionRecord record;
    ReadName(reader, record.name);
    const int id = reader.u16le();
    for (uint16_t& value : record.values)
        value = reader.u16le();
    reader.u32le(); // not kept
    if (version != Version::First) {
        ReadName(reader, record.secondName);
        record.moreValues[0] = reader.u16le();
        record.moreValues[1] = reader.u16le();
        if (version == Version::Third)
            record.moreValues[2] = reader.u16le();
        record.flag = reader.u8();
        if (version == Version::Third)
            record.last = reader.u16le();
    }
    // One check after all the reads is enough, as the reader remembers that it ran past the end.
    if (reader.overran())
        return std::nullopt;
    return std::pair{id, record};
}

} // namespace

namespace RegionManager {

void startup()
{
    for (auto& pRegion : gRegions)
        pRegion.reset();
    readRegionsIntoMemory();
    gGotoCommand = FindSlashCommand("goto");
}

void readRegionsIntoMemory()
{
    std::FILE* pFile = FileManager::open(kFileName, "rb");
    if (!pFile) {
        ZOReport::message("RegionManager::readRegionsIntoMemory: cannot open file '%s'.\n", kFileName);
        return;
    }
    ZOReport::message("RegionManager::readRegionsIntoMemory: ???.\n");
    const std::vector<uint8_t> bytes = ReadWhole(pFile);
    FileManager::close(pFile);

    ByteReader reader(bytes);
    const uint16_t mark = reader.u16le();
    const Version version = mark < kVersionMark    ? Version::First
                            : mark == kVersionMark ? Version::Second
                                                   : Version::Third;
    // The first version has no mark, so reading starts again at byte 0; the others go on after the
    // two bytes.
    if (version == Version::First)
        reader = ByteReader(bytes); // the mark was the start of a name

    // Skipped records count towards the limit too.
    for (int read = 0; read < kMostRegions; ++read) {
        const std::optional<std::pair<int, RegionRecord>> record = ReadRecord(reader, version);
        if (!record)
            break;
        // An id beyond the table would write outside it.
        if (record->first >= kMostRegions)
            continue;
        // When an id comes twice, the later record replaces the earlier.
        gRegions[record->first] = std::make_unique<RegionRecord>(record->second);
    }
}

const RegionRecord* Region(int id)
{
    return id >= 0 && id < kMostRegions ? gRegions[id].get() : nullptr;
}

int GotoCommandIndex()
{
    return gGotoCommand;
}

} // namespace RegionManager
