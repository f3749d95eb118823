/*
 * Turns profession text into records and links them into a tree. A reader is fed line by line: a
 * begin marker opens a record, an end marker moves it to the finished list, and keyword lines in
 * between fill it. Finish has to come after the last line, because it looks up child names among
 * the finished records. Text from memory and text from a file go through the same reader.
 */
#include "shared/base/profession_file.h"

#include "app/core/report.h"
#include "app/core/strings.h"
#include "app/files/file_manager.h"
#include "windows/character/skill_names.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kFileName = "prof.txt";
constexpr std::string_view kKeywordSeparators = " \t\r\n";
constexpr std::string_view kNameSeparators = " \t\r\n\"";
constexpr std::string_view kListSeparators = " ,.\t\r\n\"";
constexpr std::string_view kStatWords[] = {"Str", "Dex", "Int"};

std::string CutToText(std::string_view text)
{
    // kTextSize counts a terminator, so at most 127 characters are kept.
    return std::string(text.substr(0, ProfessionRecord::kTextSize - 1));
}

uint16_t NumberOf(std::string_view text)
{
    return static_cast<uint16_t>(ParseInt(text));
}

void ReadTrueName(ProfessionRecord& record, std::string_view rest)
{
    // The name runs from the first quote to the next and may hold spaces. With no closing quote,
    // the rest of the line is taken; with no opening one, the record keeps the name it had.
    const size_t open = rest.find('"');
    if (open == std::string_view::npos)
        return;
    rest.remove_prefix(open + 1);
    record.trueName = CutToText(rest.substr(0, rest.find('"')));
}

// A skill whose word the table does not know is left out.
void ReadSkill(ProfessionRecord& record, std::string_view rest)
{
    const int id = SkillNameToId(NextToken(rest, kListSeparators));
    const std::string_view value = NextToken(rest, kListSeparators);
    if (id >= 0)
        record.skills.push_back({.id = static_cast<uint16_t>(id), .value = NumberOf(value)});
}

void ReadStat(ProfessionRecord& record, std::string_view rest)
{
    const std::string_view word = NextToken(rest, kListSeparators);
    const std::string_view value = NextToken(rest, kListSeparators);
    // The index of the word is also the index in the record's stat array, so both must keep the
    // same order: "Dex 35" sets stat[1] to 35.
    for (size_t i = 0; i < std::size(kStatWords); ++i) {
        if (EqualsNoCase(word, kStatWords[i]))
            record.stat[i] = NumberOf(value);
    }
}

} // namespace

void ProfessionFileReader::Line(std::string_view line)
{
    line = line.substr(0, kLineLength);
    // The markers are matched anywhere in a line and by exact case, so no keyword line may contain
    // either word.
    if (line.find("Begin") != std::string_view::npos) {
        // A record that is still open is dropped here.
        current_ = std::make_unique<ProfessionRecord>();
        return;
    }
    if (line.find("End") != std::string_view::npos) {
        // An End that no Begin opened has no record to close.
        if (current_)
            records_.push_back(std::move(current_));
        return;
    }
    std::string_view rest = line;
    const std::string_view keyword = NextToken(rest, kKeywordSeparators);
    if (!keyword.empty() && current_)
        Keyword(keyword, rest);
}

void ProfessionFileReader::Keyword(std::string_view keyword, std::string_view rest)
{
    ProfessionRecord& record = *current_;
    if (EqualsNoCase(keyword, "Name")) {
        record.name = CutToText(NextToken(rest, kNameSeparators));
    } else if (EqualsNoCase(keyword, "TrueName")) {
        ReadTrueName(record, rest);
    } else if (EqualsNoCase(keyword, "Desc")) {
        record.desc = ParseInt(rest);
    } else if (EqualsNoCase(keyword, "TopLevel")) {
        record.topLevel = EqualsNoCase(NextToken(rest, kNameSeparators), "true") ? 1 : 0;
    } else if (EqualsNoCase(keyword, "Gump")) {
        record.gumpArt = ParseInt(rest);
    } else if (EqualsNoCase(keyword, "Type")) {
        record.isCategory = EqualsNoCase(NextToken(rest, kNameSeparators), "Category") ? 1 : 0;
    } else if (EqualsNoCase(keyword, "Children")) {
        // Repeated lines add to the list rather than replace it.
        for (std::string_view child; !(child = NextToken(rest, kListSeparators)).empty();)
            record.children.push_back(CutToText(child));
    } else if (EqualsNoCase(keyword, "Skill")) {
        ReadSkill(record, rest);
    } else if (EqualsNoCase(keyword, "Stat")) {
        ReadStat(record, rest);
    }
}

ProfessionRecords ProfessionFileReader::Finish()
{
    // Linking waits until here so that a category may stand before its children in the text. A
    // child named by two categories gets the later one as parent, and a name without a record is
    // passed over. The pointers stay valid when the list is moved out, since the records
    // themselves do not move.
    for (const std::unique_ptr<ProfessionRecord>& pCategory : records_) {
        for (const std::string& child : pCategory->children) {
            if (ProfessionRecord* pChild = FindProfession(records_, child))
                pChild->parent = pCategory.get();
        }
    }
    // A record without its end marker is not returned.
    current_.reset();
    return std::move(records_);
}

ProfessionRecords ParseProfessions(std::string_view text)
{
    ProfessionFileReader reader;
    while (!text.empty()) {
        // Without a newline the rest is the last line. For "a\nb" the first pass removes 2
        // characters; the second finds end = 1 and removes 1, not 2, as a prefix longer than the
        // view may not be removed.
        const size_t end = std::min(text.find('\n'), text.size());
        reader.Line(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return reader.Finish();
}

ProfessionRecords ReadProfessionFile()
{
    std::FILE* pFile = FileManager::open(kFileName, "r");
    if (!pFile) {
        ZOReport::error("ProfessionGump::ReadProfessionFile: cannot open '%s'.\n", std::string(kFileName).c_str());
        return {};
    }
    ProfessionFileReader reader;
    // One more than the line length, for the terminator that fgets writes.
    std::array<char, ProfessionFileReader::kLineLength + 1> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pFile))
        reader.Line(buffer.data());
    FileManager::close(pFile);
    return reader.Finish();
}

ProfessionRecord* FindProfession(const ProfessionRecords& records, std::string_view name)
{
    for (const std::unique_ptr<ProfessionRecord>& pRecord : records) {
        if (EqualsNoCase(pRecord->name, name))
            return pRecord.get();
    }
    return nullptr;
}
