/*
 * Keeps the two filter lists in memory and in a file each. Words are stored as shifted 16-bit
 * units with a newline after each, ignored players as records of a 30-byte name field and a 32-bit
 * serial. Loading replaces the lists in memory, so a missing file leaves its list empty; saving
 * writes one list in full.
 */
#include "app/filter_lists.h"

#include "app/core/byte_writer.h"
#include "app/files/data_paths.h"
#include "app/files/file_manager.h"
#include "platform/files.h"

#include <algorithm>

std::vector<std::u16string> gObsceneWords;
std::vector<IgnoredPlayer> gIgnoreList;

namespace {

constexpr std::string_view kObsceneFile = "zobscene.lst";
constexpr std::string_view kIgnoreFile = "ignore.lst";

// Added to every stored unit, so that nobody comes upon the words by chance.
constexpr uint16_t kObsceneShift = 7;
constexpr size_t kNameFieldSize = kMaxFilterEntryLength + 1;

std::u16string ReadObsceneListLine(ByteReader& reader)
{
    std::u16string line;
    while (reader.remaining() >= sizeof(char16_t)) {
        // The shift is undone before the test for a line end: 'a' (97) is stored as 104 and a
        // newline (10) as 17.
        const auto unit = static_cast<char16_t>(reader.u16le() - kObsceneShift);
        // Either character ends a line, so a pair of them yields an empty line, which
        // ReadObsceneWords drops.
        if (unit == u'\n' || unit == u'\r')
            break;
        line += unit;
    }
    // Without a zero, find answers npos, and the length limit of 29 decides.
    return line.substr(0, std::min(line.find(u'\0'), kMaxFilterEntryLength));
}

void ReadObsceneWords(ByteReader reader)
{
    gObsceneWords.clear();
    while (reader.remaining() >= sizeof(char16_t) && gObsceneWords.size() < kMaxObsceneWords) {
        if (std::u16string word = ReadObsceneListLine(reader); !word.empty())
            gObsceneWords.push_back(std::move(word));
    }
}

void ReadIgnoreList(ByteReader reader)
{
    gIgnoreList.clear();
    while (gIgnoreList.size() < kMaxIgnored) {
        const IgnoredPlayer player{.name = std::string(reader.text(kNameFieldSize).substr(0, kMaxFilterEntryLength)),
                                   .serial = reader.u32le()};
        // This is also the normal way out at the end of the file; an incomplete last record is
        // dropped.
        if (reader.overran())
            return;
        gIgnoreList.push_back(player);
    }
}

} // namespace

void CApp::LoadFilterLists()
{
    // The loaded bytes are a temporary that lasts until the call returns, so the reader must not
    // be kept.
    ReadObsceneWords(ByteReader(FileManager::load(kObsceneFile)));
    ReadIgnoreList(ByteReader(FileManager::load(kIgnoreFile)));
}

bool CApp::SaveFilterList(FilterList which)
{
    ByteWriter writer;
    if (which == FilterList::ObsceneWords) {
        for (const std::u16string& word : gObsceneWords) {
            for (const char16_t unit : word + u'\n')
                writer.u16le(unit + kObsceneShift);
        }
    } else if (which == FilterList::Ignored) {
        for (const IgnoredPlayer& player : gIgnoreList) {
            writer.text(player.name, kNameFieldSize);
            writer.u32le(player.serial);
        }
    } else {
        return false;
    }
    return platform::ReplaceFile(get_HDpath(which == FilterList::ObsceneWords ? kObsceneFile : kIgnoreFile),
                                 writer.written());
}

bool IsIgnored(Serial serial)
{
    return std::any_of(gIgnoreList.begin(), gIgnoreList.end(),
                       [&](const IgnoredPlayer& player) { return player.serial == serial; });
}
