// The macro file: a key line with its name and Ctrl, Alt and Shift, the action lines, and "########" after each macro.

#include "ui/macros.h"

#include "app/character_folder.h"
#include "app/core/report.h"
#include "app/core/strings.h"
#include "app/core/text_line.h"
#include "platform/files.h"
#include "windows/character/skill_names.h"
#include "windows/items/spellbook_gump.h"

#include <optional>

namespace {

constexpr std::string_view kKeyNameFile = "keynames.txt";
// The reader takes a line that begins with '#' as the end of a macro, so only the first character
// of this mark counts when it is read back.
constexpr std::string_view kMacroEnd = "########";
// The cut is made when an action is parsed; FormatMacroAction writes the text at whatever length
// it has.
constexpr size_t kMaxTextLength = 127;

// The position of a name is cast to and from MacroType, so the order here has to follow the enum.
// A name may hold no space, because ParseMacroAction looks up the first word of the line alone.
// The first entry is also what an unknown name turns into.
constexpr std::string_view kActionNames[kMacroTypeCount] = {
    "NULL",       "Say",         "Emote",        "Whisper",    "Yell",     "Walk",        "War/Peace",  "Paste",
    "Open",       "Close",       "Minimize",     "Maximize",   "OpenDoor", "UseSkill",    "LastSkill",  "CastSpell",
    "LastSpell",  "LastObject",  "Bow",          "Salute",     "QuitGame", "AllNames",    "LastTarget", "TargetSelf",
    "Arm/Disarm", "WaitForTarg", "TargetNext",   "AttackLast", "Delay",    "CircleTrans", "Command",    "CloseGumps",
    "AlwaysRun",  "SaveDesktop", "KillGumpOpen", "WresDisarm", "WresStun",
};

// The position is the index that a Walk action carries and hands on to RequestWalk, so reordering
// the names would turn the steps of saved macros.
constexpr std::string_view kDirectionNames[] = {"NW", "N", "NE", "E", "SE", "S", "SW", "W"};

// One word each, as only the word after the action name is looked up. The position is the window
// kind passed to the open, close, minimize and restore calls.
constexpr std::string_view kWindowNames[kWindowKindCount] = {
    "Configuration", "Paperdoll", "Status",   "Journal", "Skills",        "Spellbook",
    "Chat",          "Backpack",  "Overview", "Mail",    "PartyManifest", "PartyChat",
};

// Used when the game's data brings no "keynames.txt": the keys of a standard keyboard by scan code.
constexpr std::string_view kBuiltInKeyNames[kKeyNameCount] = {
    "",      "Esc",   "1",     "2",         "3",           "4",     "5",       "6",     "7",     "8",     "9",
    "0",     "-",     "=",     "Backspace", "Tab",         "Q",     "W",       "E",     "R",     "T",     "Y",
    "U",     "I",     "O",     "P",         "[",           "]",     "Enter",   "Ctrl",  "A",     "S",     "D",
    "F",     "G",     "H",     "J",         "K",           "L",     ";",       "'",     "`",     "Shift", "\\",
    "Z",     "X",     "C",     "V",         "B",           "N",     "M",       ",",     ".",     "/",     "Right Shift",
    "Num *", "Alt",   "Space", "Caps Lock", "F1",          "F2",    "F3",      "F4",    "F5",    "F6",    "F7",
    "F8",    "F9",    "F10",   "Pause",     "Scroll Lock", "Num 7", "Num 8",   "Num 9", "Num -", "Num 4", "Num 5",
    "Num 6", "Num +", "Num 1", "Num 2",     "Num 3",       "Num 0", "Num Del", "",      "",      "",      "F11",
    "F12",
};

// Splits at spaces and stops at the first empty token. The words are views, so the text behind the
// line must outlive them.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    for (std::string_view word = NextToken(line, " "); !word.empty(); word = NextToken(line, " "))
        words.push_back(word);
    return words;
}

// Puts the words from `first` on back together with one space between them, for arguments that
// hold spaces themselves. It gives an empty string when the line has no word that far.
std::string JoinFrom(const std::vector<std::string_view>& words, size_t first)
{
    std::string text;
    for (size_t at = first; at < words.size(); ++at) {
        if (!text.empty())
            text += ' ';
        text += words[at];
    }
    return text;
}

// The match is exact, case included, and the first of equal names wins. No match gives 0, which a
// caller cannot tell from a match on the first entry.
template <typename NameOf>
int IndexOf(std::string_view name, int count, NameOf nameOf)
{
    for (int index = 0; index < count; ++index) {
        if (nameOf(index) == name)
            return index;
    }
    return 0;
}

int IndexIn(std::span<const std::string_view> names, std::string_view name)
{
    return IndexOf(name, static_cast<int>(names.size()), [&](int index) { return names[index]; });
}

// Unlike the lookup by name, an index out of range gives an empty name here and not the first
// entry.
std::string_view NameIn(std::span<const std::string_view> names, int index)
{
    return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : std::string_view{};
}

// Keys that the names of scan codes cannot tell apart from the key read back for their scan code: the keypad with
// Num Lock on, and the second key of a pair beyond the keypad. They are saved and read by names of the client's own.
struct OwnKeyName {
    uint8_t key;
    std::string_view name;
};
constexpr OwnKeyName kOwnKeyNames[] = {
    {platform::Key::Numpad0, "Keypad 0"},
    {platform::Key::Numpad0 + 1, "Keypad 1"},
    {platform::Key::Numpad0 + 2, "Keypad 2"},
    {platform::Key::Numpad0 + 3, "Keypad 3"},
    {platform::Key::Numpad0 + 4, "Keypad 4"},
    {platform::Key::Numpad0 + 5, "Keypad 5"},
    {platform::Key::Numpad0 + 6, "Keypad 6"},
    {platform::Key::Numpad0 + 7, "Keypad 7"},
    {platform::Key::Numpad0 + 8, "Keypad 8"},
    {platform::Key::Numpad0 + 9, "Keypad 9"},
    {platform::Key::Decimal, "Keypad ."},
    {platform::Key::Divide, "Keypad /"},
    {platform::Key::PrintScreen, "Print Screen"},
    {platform::Key::NumLock, "Num Lock"},
    {platform::Key::LeftSystem, "Left System"},
    {platform::Key::RightSystem, "Right System"},
    {platform::Key::Menu, "Menu"},
};

// With Num Lock off the same physical keys mean Home, the arrows and so on, so KeyOfScanCode takes
// these codes only when nothing else has the scan code.
bool IsKeypadDigit(uint8_t code)
{
    return (code >= platform::Key::Numpad0 && code <= platform::Key::Numpad0 + 9) || code == platform::Key::Decimal;
}

// The key that a scan code stands for, as the keypad's scan codes mean it with Num Lock off: a key of its own place
// first, then the second key of the pair (Home for the keypad's 7), and a keypad digit last.
uint8_t KeyOfScanCode(int scanCode)
{
    // 0 means none found yet. It cannot be mistaken for a key, since the loop starts at 1.
    uint8_t second = 0;
    uint8_t digit = 0;
    // Counted in an int, because a uint8_t would wrap to 0 after 255 and the loop would not end.
    for (int code = 1; code < 256; ++code) {
        const auto key = static_cast<uint8_t>(code);
        const uint16_t place = platform::ScanCodeOf(key);
        // Without the extended bit both keys of a pair match the one scan code. A place of 0 is
        // passed over, or a scan code of 0 would match keys that have no place at all.
        if ((place & ~platform::kExtendedKey) != scanCode || place == 0)
            continue;
        // The second key of a pair and the keypad digits are only remembered, the lowest code of
        // each, since a later code may still be the key of its own place, which returns at once.
        if (place & platform::kExtendedKey)
            second = second ? second : key;
        else if (IsKeypadDigit(key))
            digit = digit ? digit : key;
        else
            return key;
    }
    return second ? second : digit;
}

// Gives 0 for an unknown name. The scan code names are tried before the client's own, so a name
// found in both means the key of the scan code. LoadKeyNames has to run first, as gKeyNames is
// filled there.
uint8_t KeyOfName(std::string_view name)
{
    for (int at = 0; at < kKeyNameCount; ++at) {
        // Unnamed scan codes are empty strings; without the first test a key line with no name
        // would match one of them.
        if (!gKeyNames[at].empty() && gKeyNames[at] == name)
            return KeyOfScanCode(at);
    }
    for (const OwnKeyName& own : kOwnKeyNames) {
        if (own.name == name)
            return own.key;
    }
    return 0;
}

struct KeyLine {
    uint8_t key = 0;
    platform::Modifiers held;
};

// The flags are the last three '0' or '1' characters, so the name before them may hold spaces and digits.
std::optional<KeyLine> ParseKeyLine(std::string_view line)
{
    // Walks back from the end until three flags are passed. In "F10 0 0 1" they stand at 8, 6 and
    // 4, so flagsAt ends at 4 and the digits of "F10" are never reached. A line with fewer than
    // three such characters is no key line.
    size_t flagsAt = line.size();
    for (int found = 0; found < 3;) {
        if (flagsAt == 0)
            return std::nullopt;
        --flagsAt;
        found += line[flagsAt] == '0' || line[flagsAt] == '1';
    }
    // One less than flagsAt leaves out the space before the first flag: "F10" is the first 3
    // characters of the line above.
    const std::string_view name = line.substr(0, flagsAt == 0 ? 0 : flagsAt - 1);
    const uint8_t key = KeyOfName(name);
    if (key == 0)
        return std::nullopt;
    const std::vector<std::string_view> flags = Words(line.substr(flagsAt));
    // A flag that is not there as a word of its own counts as not held.
    const auto flag = [&](size_t at) { return at < flags.size() && ParseInt(flags[at]) != 0; };
    // The file has Ctrl, Alt, Shift, but designated initializers must follow the order of the
    // members, so the third flag comes before the second here.
    return KeyLine{.key = key, .held = {.ctrl = flag(0), .shift = flag(2), .alt = flag(1)}};
}

// The name that reads back as the same key.
std::string_view KeyNameOf(uint8_t key)
{
    const uint16_t scanCode = platform::ScanCodeOf(key) & ~platform::kExtendedKey;
    // The name of the scan code is used only if it leads back to this very key. Home and the
    // keypad's 7 share scan code 71, "Num 7" in the built-in names; that reads back as Home, so
    // the digit goes on to its own name, "Keypad 7".
    if (scanCode != 0 && scanCode < kKeyNameCount && KeyOfScanCode(scanCode) == key)
        return gKeyNames[scanCode];
    for (const OwnKeyName& own : kOwnKeyNames) {
        if (own.key == key)
            return own.name;
    }
    return scanCode < kKeyNameCount ? std::string_view(gKeyNames[scanCode]) : std::string_view{};
}

} // namespace

// None and values past the table give an empty name, though the file does have a word for the
// first entry.
std::string_view MacroActionName(MacroType type)
{
    const auto index = static_cast<size_t>(type);
    return type == MacroType::None || index >= std::size(kActionNames) ? std::string_view() : kActionNames[index];
}

// The view may point into gKeyNames, so it should not be kept across a LoadKeyNames.
std::string_view MacroKeyName(uint8_t key)
{
    return KeyNameOf(key);
}

// A line's number, counted from 0, is the scan code it names. The file replaces the built-in names
// as a whole; the two are never mixed.
void LoadKeyNames()
{
    const std::optional<std::string> content = platform::ReadWholeFile(kKeyNameFile);
    std::string_view rest = content ? std::string_view(*content) : std::string_view{};
    for (int at = 0; at < kKeyNameCount; ++at)
        gKeyNames[at] = content ? std::string(ReadTextLine(rest)) : std::string(kBuiltInKeyNames[at]);
}

// A line without words gives a default action, and an unknown action name gives the first type of
// the table. Arguments that cannot be found become index 0, so "Walk" alone means "NW".
MacroAction ParseMacroAction(std::string_view line)
{
    const std::vector<std::string_view> words = Words(line);
    MacroAction action;
    if (words.empty())
        return action;
    const int type = IndexIn(kActionNames, words[0]);
    action.type = static_cast<MacroType>(type);
    const std::string_view next = words.size() > 1 ? words[1] : std::string_view{};
    switch (action.type) {
    case MacroType::Say:
    case MacroType::Emote:
    case MacroType::Whisper:
    case MacroType::Yell:
    case MacroType::Delay:
        // A delay is kept as text too and turned into a number only when it is played.
        action.text = JoinFrom(words, 1).substr(0, kMaxTextLength);
        break;
    case MacroType::Walk:
        action.index = IndexIn(kDirectionNames, next);
        break;
    case MacroType::Open:
    case MacroType::Close:
    case MacroType::Minimize:
    case MacroType::Maximize:
        action.index = IndexIn(kWindowNames, next);
        break;
    case MacroType::UseSkill:
        // Names of skills and spells may hold spaces, so the whole rest of the line is the name.
        // The skill names must be loaded by now, which is why LoadMacros does that before it
        // parses.
        action.index = IndexOf(JoinFrom(words, 1), gNumSkills, SkillName);
        break;
    case MacroType::CastSpell:
        action.index = IndexOf(JoinFrom(words, 1), kSpellCount, SpellName);
        break;
    case MacroType::ArmDisarm:
        // Anything but "LeftHand", a missing word included, means the right hand. Case does not
        // matter here, as it does for the other names.
        action.index = EqualsNoCase(next, "LeftHand") ? 1 : 2;
        break;
    default:
        break;
    }
    return action;
}

// The counterpart of ParseMacroAction, and each case here needs its match there. Index 2 of a Walk
// is written as "Walk NE"; an action without an argument keeps the space after its name.
std::string FormatMacroAction(const MacroAction& action)
{
    std::string line = std::string(NameIn(kActionNames, static_cast<int>(action.type))) + ' ';
    switch (action.type) {
    case MacroType::Say:
    case MacroType::Emote:
    case MacroType::Whisper:
    case MacroType::Yell:
    case MacroType::Delay:
        return line + action.text;
    case MacroType::Walk:
        return line + std::string(NameIn(kDirectionNames, action.index));
    case MacroType::Open:
    case MacroType::Close:
    case MacroType::Minimize:
    case MacroType::Maximize:
        return line + std::string(NameIn(kWindowNames, action.index));
    case MacroType::UseSkill:
        return line + std::string(SkillName(action.index));
    case MacroType::CastSpell:
        return line + std::string(SpellName(action.index));
    case MacroType::ArmDisarm:
        return line + (action.index == 1 ? "LeftHand" : "RightHand");
    default:
        return line;
    }
}

// Outside a macro a line is tried as a key line; inside one it is an action, up to the end mark. A
// last macro without an end mark is still kept.
std::vector<Macro> ParseMacros(std::string_view content)
{
    std::vector<Macro> macros;
    // Set while passing over a macro whose key line could not be read, so that its actions are not
    // tried as key lines.
    bool skipping = false;
    // Points into `macros`, which may move its elements when it grows. That holds because a macro
    // is added only while this is null.
    Macro* pMacro = nullptr;
    while (!content.empty()) {
        const std::string_view line = ReadTextLine(content);
        const bool end = line.starts_with('#');
        if (skipping || pMacro) {
            if (end)
                skipping = false, pMacro = nullptr;
            else if (pMacro && pMacro->actions.size() < kMaxMacroActions && !line.empty())
                pMacro->actions.push_back(ParseMacroAction(line));
            continue;
        }
        if (line.empty())
            continue;
        if (const std::optional<KeyLine> key = ParseKeyLine(line)) {
            pMacro = &macros.emplace_back(Macro{.key = key->key, .held = key->held});
        } else {
            // A stray end mark between macros starts no skipping, or the good macro after it would
            // be lost.
            skipping = !end;
        }
    }
    return macros;
}

// A macro on Q with Ctrl held starts with "Q 1 0 0". The flags must stay in the order in which
// ParseKeyLine takes them.
std::string FormatMacros(const std::vector<Macro>& macros)
{
    std::string text;
    for (const Macro& macro : macros) {
        text += std::string(KeyNameOf(macro.key)) + ' ' + std::to_string(macro.held.ctrl) + ' ' +
                std::to_string(macro.held.alt) + ' ' + std::to_string(macro.held.shift) + '\n';
        for (const MacroAction& action : macro.actions)
            text += FormatMacroAction(action) + '\n';
        // Written for a macro without actions as well, since the next key line would otherwise be
        // read as one of its actions.
        text += std::string(kMacroEnd) + '\n';
    }
    return text;
}

// The names of skills and keys come first, because parsing turns names into indexes and keys at
// once.
void CApp::LoadMacros()
{
    if (gNumSkills != 0)
        LoadSkillNames();
    LoadKeyNames();
    std::optional<std::string> content;
    if (const std::optional<std::string> own = CharacterFilePath(kMacroFile))
        content = platform::ReadWholeFile(*own);
    // The shared file stands in when there is no path for the character or its file cannot be
    // read. An empty file of the character's own still counts.
    if (!content)
        content = platform::ReadWholeFile(kMacroFile);
    // With neither file the macros in memory stay, and so does the playback.
    if (content)
        ReplaceMacros(ParseMacros(*content));
}

void CApp::SaveMacros()
{
    const std::string text = FormatMacros(gMacroList);
    const std::optional<std::string> own = CharacterFilePath(kMacroFile);
    // The shared file is written only if the character's own has no path or cannot be replaced;
    // the report is made when both fail.
    if ((own && platform::ReplaceFile(*own, text)) || platform::ReplaceFile(kMacroFile, text))
        return;
    ZOReport::fatal("CApp::SaveMacros: cannot open file 'macros.txt' for writing.\n");
}
