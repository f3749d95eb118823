/*
 * Writes the options back into config files that already exist. A file is read whole, its old
 * option lines are dropped, and the rest is written again with a separator and the current options
 * behind it, so repeated saves do not pile up copies. IsConfigOptionLine decides what is dropped
 * and AddOptionLines what is added, both from the same tables. SaveConfigOptions does this for the
 * main file, then saves the character data, then does it for the character's copy.
 */
#include "app/named_options.h"

#include "app/character_folder.h"
#include "app/core/report.h"
#include "app/core/strings.h"
#include "app/core/text_line.h"
#include "app/option_tables.h"
#include "platform/files.h"
#include "shared/base/config.h"
#include "shared/base/multcli.h"

#include <algorithm>

namespace {

constexpr std::string_view kSeparator = ";------------------------------";

using Lines = std::vector<std::string>;

template <class Row>
bool NamesRowOf(std::string_view key, std::span<Row> table)
{
    // The row's name has to begin with the key, in any case, so a shortened key counts too:
    // "musicv" names MusicVol.
    return std::any_of(table.begin(), table.end(), [&](const Row& row) { return StartsWithNoCase(row.name, key); });
}

bool TellsOfAcctPassword(std::string_view line)
{
    const std::string_view key = TakeConfigKey(line);
    // Here the key has to begin with the directive's name, the reverse of NamesRowOf, so a longer
    // key is caught as well.
    return std::any_of(std::begin(kAcctPasswordKeys), std::end(kAcctPasswordKeys),
                       [&](ConfigKey id) { return StartsWithNoCase(key, GetCfgDirective(id).keyName); });
}

std::string ColorText(const ColorOption& option)
{
    const int value = *option.pValue;
    if (option.kind == ColorKind::HueNumber)
        return std::to_string(value);
    // Each 5-bit part becomes the top five bits of a byte: 0x3DE0 has red 15, green 15 and blue 0,
    // and gives "#787800".
    return Format("#%02x%02x%02x", value >> 7 & 0xF8, value >> 2 & 0xF8, (value & 0x1F) << 3);
}

// Every plain boolean, and each other option that is not at its default.
void AddOptionLines(Lines& lines)
{
    const auto add = [&](std::string_view name, const std::string& value) {
        lines.push_back(std::string(name) + "=" + value);
    };

    for (const Option<bool>& option : gCheckboxConfigOptions)
        add(option.name, *option.pValue ? "on" : "off");
    for (const RestartOption& option : gRestartCheckboxConfigOptions) {
        // chosen() and not the running value, since the file is what carries a pending choice over
        // to the next start.
        if (option.chosen() != option.byDefault)
            add(option.name, option.chosen() ? "on" : "off");
    }
    for (const ColorOption& option : gColorConfigOptions) {
        // The party hue starts at another value than its default, so without its line a chosen default would be lost.
        if (*option.pValue != option.byDefault || option.pValue == &gSavedPartyMessageHue)
            add(option.name, ColorText(option));
    }
    for (const auto table : {gSliderConfigOptions, gUnifontConfigOptions}) {
        for (const Option<int>& option : table) {
            if (*option.pValue != option.byDefault)
                add(option.name, std::to_string(*option.pValue));
        }
    }
    for (const TextOption& option : gRadioConfigOptions) {
        if (*option.pValue != option.byDefault)
            add(option.name, *option.pValue);
    }
}

// The file keeps its other lines, and gets the options behind them.
void SaveOptionsInto(std::string_view path, bool withoutPassword, const char* pCaller)
{
    const std::optional<std::string> before = platform::ReadWholeFile(path);
    if (!before)
        return;

    Lines lines;
    for (std::string_view rest = *before; !rest.empty();) {
        const std::string_view line = ReadWholeLine(rest);
        // Lines that repeat an option all go, and at most one comes back. The views point into the
        // text of before, so kept lines are copied.
        if (!IsConfigOptionLine(line) && !(withoutPassword && TellsOfAcctPassword(line)))
            lines.emplace_back(line);
    }
    ZOReport::trace("%s: strip any trailing empty lines.\n", pCaller);
    // What stood above the old separator may end in blank lines; without this they would stay
    // between the kept lines and the new one.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();

    lines.emplace_back(kSeparator);
    AddOptionLines(lines);

    std::string after;
    for (const std::string& line : lines)
        after.append(line).append(kConfigLineEnd);
    // The path is a view and need not end in a null, hence the explicit length.
    if (!platform::ReplaceFile(path, after))
        ZOReport::warning("%s: cannot open file '%.*s' for writing. the options are not saved in it.\n", pCaller,
                          static_cast<int>(path.size()), path.data());
}

} // namespace

bool IsConfigOptionLine(std::string_view line)
{
    // The separator has no key of its own, so it is matched whole; otherwise each save would add
    // another.
    if (line == kSeparator)
        return true;
    const std::string_view key = TakeConfigKey(line);
    // An empty key is the beginning of any name, so without this test lines that have no key would
    // be taken for options and lost.
    if (key.empty())
        return false;
    return NamesRowOf(key, gCheckboxConfigOptions) || NamesRowOf(key, gRestartCheckboxConfigOptions) ||
           NamesRowOf(key, gColorConfigOptions) || NamesRowOf(key, gSliderConfigOptions) ||
           NamesRowOf(key, gUnifontConfigOptions) || NamesRowOf(key, gRadioConfigOptions) ||
           EqualsNoCase(key, kSpeechHueOption) || EqualsNoCase(key, kEmoteHueOption) ||
           EqualsNoCase(key, kPartyHueOption);
}

void SaveConfigOptionsOldWay()
{
    // The account password's lines leave the main file only when gForgetAcctPassword is set.
    SaveOptionsInto(kMainConfigFile, gForgetAcctPassword, "SaveConfigOptionsOldWay");
}

void SaveConfigOptions()
{
    ZOReport::trace("SaveConfigOptionsOldWay Start ---.\n");
    SaveConfigOptionsOldWay();
    ZOReport::trace("SaveConfigOptionsOldWay End ---.\n");

    ZOReport::trace("SaveConfigOptions: save character specific info.\n");
    CApp::SaveCharData();
    ZOReport::trace("SaveConfigOptions: saved character specific info.\n");

    // The character's copy is written without the password lines, whatever gForgetAcctPassword
    // says. With no path for it, the main file and the character data are already saved.
    if (const std::optional<std::string> characterCopy = CharacterFilePath(kMainConfigFile))
        SaveOptionsInto(*characterCopy, true, "SaveConfigOptions");
    else
        ZOReport::trace("Servername or CApp::name no good, returning.\n");
}
