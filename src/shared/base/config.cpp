#include "shared/base/config.h"

#include "app/character_folder.h"
#include "app/core/report.h"
#include "app/core/strings.h"
#include "app/core/text_line.h"
#include "platform/files.h"

#include <algorithm>
#include <utility>

namespace {

struct ConfigFile {
    std::string path;
    std::optional<std::string> content; // none when the file cannot be read
    bool isCharacterCopy = false;
};

ConfigFile LoadConfigFile(std::string_view path)
{
    return {.path = std::string(path), .content = platform::ReadWholeFile(path)};
}

ConfigFile LoadCharacterOrMainFile()
{
    if (const std::optional<std::string> path = CharacterFilePath(kMainConfigFile)) {
        if (std::optional<std::string> content = platform::ReadWholeFile(*path))
            return {.path = *path, .content = std::move(content), .isCharacterCopy = true};
    }
    return LoadConfigFile(kMainConfigFile);
}

bool LineHasKey(std::string_view line, ConfigKey id)
{
    return EqualsNoCase(TakeConfigKey(line), GetCfgDirective(id).keyName);
}

// The new line takes the place of the key's first line, or else goes at the end. The key's later lines go, since the
// reader would take the last; every other line stays byte for byte.
std::string WithKeyReplaced(std::string_view content, ConfigKey id, std::string newLine)
{
    std::string result;
    while (!content.empty()) {
        const std::string_view before = content;
        if (LineHasKey(ReadTextLine(content), id))
            result += std::exchange(newLine, "");
        else
            result += before.substr(0, before.size() - content.size());
    }
    if (!newLine.empty() && !result.empty() && !result.ends_with('\n') && !result.ends_with('\r'))
        result += kConfigLineEnd;
    return result + newLine;
}

void SaveKey(const ConfigFile& file, ConfigKey id, std::string_view value)
{
    const bool withheld = (file.isCharacterCopy || gForgetAcctPassword) &&
                          std::count(std::begin(kAcctPasswordKeys), std::end(kAcctPasswordKeys), id) != 0;
    std::string line;
    if (!withheld) {
        // A value can come from the server, and must not be able to add lines of its own.
        line.append(GetCfgDirective(id).keyName).append("=").append(ReadWholeLine(value)).append(kConfigLineEnd);
    }

    const std::string before = file.content.value_or("");
    const std::string after = WithKeyReplaced(before, id, line);
    if (after == before)
        return;
    // A file that is there but cannot be read would lose all its other lines.
    if (!file.content && platform::FileExists(file.path))
        ZOReport::error("saveConfigDirective: cannot open 'zo.cfg'.\n");
    else if (!platform::ReplaceFile(file.path, after))
        ZOReport::error("saveConfigDirective: cannot open 'zo.cfg'. why? mode is 'wb'.\n");
}

// Takes a run of digits from the text, if its length and its value are within bounds.
std::optional<uint32_t> TakeNumber(std::string_view& text, size_t leastDigits, size_t mostDigits, int largest)
{
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    if (digits.size() < leastDigits || digits.size() > mostDigits || ParseInt(digits) > largest)
        return std::nullopt;
    return ParseInt(digits);
}

} // namespace

std::string_view TakeConfigKey(std::string_view& line)
{
    return NextToken(line, " \t\n\r\f=");
}

void CApp::readConfig(std::string_view fileName, bool perCharacter)
{
    const ConfigFile file = perCharacter ? LoadCharacterOrMainFile() : LoadConfigFile(fileName);
    if (!file.content) {
        ZOReport::error("File:%s, Function:CApp::readConfig: cannot open file ''.\n", __FILE__);
        return;
    }

    // Once there is a character, "zo.cfg" too is read as if it were that character's copy.
    const bool forCharacter = perCharacter && CharacterFilePath(kMainConfigFile);
    for (std::string_view rest = *file.content; !rest.empty();) {
        std::string_view line = ReadTextLine(rest);
        const CfgDirective* pDirective = FindCfgDirective(TakeConfigKey(line));
        if (pDirective && !(forCharacter && pDirective->notPerCharacter))
            setConfigDirective(pDirective->id, NextToken(line, "\t\n\r\f"), perCharacter);
    }
}

void setConfigDirective(ConfigKey id, std::string_view value, bool fromCharacterFile)
{
    // The login servers come from the login-server file alone, which is the one file read without a character.
    const bool isLoginServer = id == ConfigKey::LoginServer || id == ConfigKey::BackupLoginServer;
    if (!value.empty() && !(fromCharacterFile && isLoginServer))
        GetCfgDirective(id).apply(value);
}

void saveConfigDirective(ConfigKey id, std::string_view value)
{
    SaveKey(LoadCharacterOrMainFile(), id, value);
}

void saveMainConfigDirective(ConfigKey id, std::string_view value)
{
    SaveKey(LoadConfigFile(kMainConfigFile), id, value);
}

std::optional<std::string> getZOCfgDirective(ConfigKey id)
{
    const std::string content = LoadCharacterOrMainFile().content.value_or("");
    std::optional<std::string> value;
    for (std::string_view rest = content; !rest.empty();) {
        std::string_view line = ReadTextLine(rest);
        const std::string key(TakeConfigKey(line));
        if (key.empty())
            continue;
        ZOReport::trace("getZOCfgDirective: found '%s'.\n", key.c_str());
        if (EqualsNoCase(key, GetCfgDirective(id).keyName))
            value = NextToken(line, " \t\n\r\f");
    }
    return value;
}

bool IsNumericAddress(std::string_view text)
{
    return ParseNumericAddress(text).has_value();
}

std::optional<HostAddress> ParseNumericAddress(std::string_view text)
{
    uint32_t address = 0;
    for (const char separator : {'.', '.', '.', ','}) {
        const std::optional<uint32_t> group = TakeNumber(text, 1, 3, UINT8_MAX);
        if (!group || !text.starts_with(separator))
            return std::nullopt;
        text.remove_prefix(1);
        address = address << 8 | *group;
    }
    const std::optional<uint32_t> port = TakeNumber(text, 3, 5, UINT16_MAX);
    if (!port)
        return std::nullopt;
    return HostAddress{address, static_cast<uint16_t>(*port)};
}
