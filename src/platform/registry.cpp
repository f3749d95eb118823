/*
 * Keeps registry-like settings in a text file, with a [key] heading followed by name=value lines.
 * Nothing is cached: each read parses the file again, and each write reads all lines, changes one
 * and replaces the file. Keys and names are matched without regard to case. Numbers are stored as
 * text too, as pairs of hex digits with the lowest byte first.
 */
#include "platform/registry.h"

#include "platform/files.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <strings.h>

namespace platform {
namespace {

using Lines = std::vector<std::string>;

Lines ReadLines()
{
    Lines lines;
    // A missing file reads as an empty one. Cutting at the carriage return lets files with either
    // kind of line ending match.
    std::istringstream text(ReadWholeFile(RegistryPath()).value_or(""));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line.substr(0, line.find('\r')));
    return lines;
}

Lines::iterator FindKey(Lines& lines, std::string_view key)
{
    const std::string heading = "[" + std::string(key) + "]";
    return std::find_if(lines.begin(), lines.end(),
                        [&](const std::string& line) { return strcasecmp(line.c_str(), heading.c_str()) == 0; });
}

bool HoldsValue(const std::string& line, std::string_view name)
{
    // The size test keeps the index in range, and the '=' must follow at once, so the name Vol
    // does not match Volume=1.
    return line.size() > name.size() && line[name.size()] == '=' &&
           strncasecmp(line.c_str(), name.data(), name.size()) == 0;
}

// The value's line under the heading, or else the place for it: the next heading or the end.
Lines::iterator FindValue(Lines& lines, Lines::iterator heading, std::string_view name)
{
    // Stopping at the next heading keeps a value of the same name under another key from being
    // found. Callers must therefore test the result with HoldsValue, and heading must not be the
    // end.
    return std::find_if(heading + 1, lines.end(),
                        [&](const std::string& line) { return line.starts_with('[') || HoldsValue(line, name); });
}

} // namespace

std::string RegistryPath()
{
    return UserSettingsFolder() + "registry.txt";
}

bool RegistryKeyExists(std::string_view key)
{
    Lines lines = ReadLines();
    return FindKey(lines, key) != lines.end();
}

std::optional<std::string> ReadRegistryText(std::string_view key, std::string_view name)
{
    Lines lines = ReadLines();
    const auto heading = FindKey(lines, key);
    if (heading == lines.end())
        return std::nullopt;
    const auto line = FindValue(lines, heading, name);
    if (line == lines.end() || !HoldsValue(*line, name))
        return std::nullopt;
    return line->substr(name.size() + 1);
}

// Adds the key or the value when it is absent. The text is cut at its first line break, as the
// rest would be read back as further lines.
bool WriteRegistryText(std::string_view key, std::string_view name, std::string_view text)
{
    Lines lines = ReadLines();
    auto heading = FindKey(lines, key);
    if (heading == lines.end())
        heading = lines.insert(lines.end(), "[" + std::string(key) + "]");
    auto line = FindValue(lines, heading, name);
    // Inserting may move the lines, so the iterator is taken anew from the result.
    if (line == lines.end() || !HoldsValue(*line, name))
        line = lines.emplace(line);
    *line = std::string(name) + "=" + std::string(text.substr(0, text.find_first_of("\r\n")));

    std::string content;
    for (const std::string& each : lines)
        content += each + "\n";
    return MakeFolders(UserSettingsFolder()) && ReplaceFile(RegistryPath(), content);
}

std::optional<uint32_t> ReadRegistryNumber(std::string_view key, std::string_view name, size_t size)
{
    const std::optional<std::string> digits = ReadRegistryText(key, name);
    // The size is in bytes, at most 4 to fit the number, and the digits must fill it exactly.
    if (!digits || digits->size() != 2 * size)
        return std::nullopt;
    uint32_t number = 0;
    for (size_t i = 0; i < size; ++i) {
        const char* pPair = digits->data() + 2 * i;
        uint8_t byte = 0;
        // Both characters must be hex digits; a pair such as 1g stops early and is refused.
        if (std::from_chars(pPair, pPair + 2, byte, 16).ptr != pPair + 2)
            return std::nullopt;
        // With size 4, 2c010000 gives 0x2C + 0x01 * 256 = 300.
        number |= uint32_t{byte} << 8 * i;
    }
    return number;
}

bool WriteRegistryNumber(std::string_view key, std::string_view name, size_t size, uint32_t number)
{
    constexpr char kDigits[] = "0123456789abcdef";
    std::string digits;
    // Bytes above the size are dropped: 0x12345 with size 2 is written as 4523.
    for (size_t i = 0; i < size; ++i, number >>= 8)
        digits += {kDigits[number >> 4 & 0xF], kDigits[number & 0xF]};
    return WriteRegistryText(key, name, digits);
}

} // namespace platform
