// "prof.txt": the ready-made professions of a new character and the categories that group them, as records of
// keyword lines between a line with "Begin" and one with "End".
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ProfessionRecord {
    struct Skill {
        uint16_t id = 0;
        uint16_t value = 0;
    };

    static constexpr size_t kTextSize = 128; // with its terminator

    std::string name; // the key by which records are found
    std::string trueName;
    int32_t desc = 0; // the record's number in the language section "professn"
    int32_t gumpArt = 0;
    uint8_t isCategory = 0;
    uint8_t topLevel = 0;
    std::array<uint16_t, 3> stat{}; // strength, dexterity, intelligence
    std::vector<Skill> skills;
    std::vector<std::string> children;
    ProfessionRecord* parent = nullptr;
};

using ProfessionRecords = std::vector<std::unique_ptr<ProfessionRecord>>;

// Takes the file one line at a time, each of at most kLineLength characters.
class ProfessionFileReader {
public:
    static constexpr size_t kLineLength = 254;

    void Line(std::string_view line);
    // The records in file order, with their parents linked.
    ProfessionRecords Finish();

private:
    void Keyword(std::string_view keyword, std::string_view rest);

    ProfessionRecords records_;
    std::unique_ptr<ProfessionRecord> current_;
};

ProfessionRecords ParseProfessions(std::string_view text);

// Through the file search paths; no records, with a log line, when it cannot be opened.
ProfessionRecords ReadProfessionFile();

// The first record whose name matches without regard to case, or null.
ProfessionRecord* FindProfession(const ProfessionRecords& records, std::string_view name);
