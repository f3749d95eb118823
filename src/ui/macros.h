// Keyboard macros: a key bound to a few actions, played one a tick.
#pragma once

#include "app/core/types.h"
#include "platform/keys.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The action kinds, by their number in the macro file's name table; None does nothing.
enum class MacroType {
    None,
    Say,
    Emote,
    Whisper,
    Yell,
    Walk,
    WarPeace,
    Paste,
    Open,
    Close,
    Minimize,
    Maximize,
    OpenDoor,
    UseSkill,
    LastSkill,
    CastSpell,
    LastSpell,
    LastObject,
    Bow,
    Salute,
    QuitGame,
    AllNames,
    LastTarget,
    TargetSelf,
    ArmDisarm,
    WaitForTarg,
    TargetNext,
    AttackLast,
    Delay,
    CircleTrans,
    Command,
    CloseGumps,
    AlwaysRun,
    SaveDesktop,
    KillGumpOpen,
    WresDisarm,
    WresStun,
};
constexpr int kMacroTypeCount = 37;

struct MacroAction {
    MacroType type = MacroType::None;
    int index = 0; // the direction, window kind, skill, spell or hand
    std::string text;

    bool operator==(const MacroAction&) const = default;
};

constexpr size_t kMaxMacroActions = 10;

struct Macro {
    uint8_t key = 0;
    platform::Modifiers held;
    std::vector<MacroAction> actions;

    bool operator==(const Macro&) const = default;
};

inline std::vector<Macro> gMacroList;

// Ticks until a macro may handle an item again.
inline int gActionCooldown = 0;

// The names of scan codes 0 to 88, from "keynames.txt" or, without it, the client's own.
constexpr int kKeyNameCount = 89;
inline std::array<std::string, kKeyNameCount> gKeyNames;

// Each character keeps its macros in a file of this name in its own folder, else in the install folder.
constexpr std::string_view kMacroFile = "macros.txt";

namespace CApp {

void LoadMacros();
void SaveMacros();

// Puts a new list in place; a macro that was playing stops.
void ReplaceMacros(std::vector<Macro> macros);

} // namespace CApp

void PlayMacro(int index);
void UpdateMacroPlayback();

// True when the action is done, false to try it again next tick.
bool ExecuteMacroAction(const Macro& macro, size_t index);

// One action line of the macro file.
MacroAction ParseMacroAction(std::string_view line);
std::string FormatMacroAction(const MacroAction& action);

// Reads the key names, and when the file is missing takes the built-in ones.
void LoadKeyNames();

// The name by which the macro file and the options window show an action kind; empty for None.
std::string_view MacroActionName(MacroType type);

// The name by which the macro file and the options window show a key.
std::string_view MacroKeyName(uint8_t key);

// The macro file's text of a whole list, and the list of a file's text.
std::string FormatMacros(const std::vector<Macro>& macros);
std::vector<Macro> ParseMacros(std::string_view content);

// The window actions' kinds: Configuration, Paperdoll, Status, Journal, Skills, Spellbook, Chat, Backpack, Overview,
// Mail, PartyManifest and PartyChat.
constexpr int kWindowKindCount = 12;
void OpenWindowByKind(int kind);
class CGump;
CGump* FindWindowByKind(int kind);
void CloseWindowByKind(int kind);
void MinimizeWindowByKind(int kind);
void RestoreWindowByKind(int kind);
void SendAllNames();

// Raises the conference chat, or asks the game server for it while the game connection is open.
void RaiseOrRequestChat();

// The next mobile of the list after the one chosen last, or its head, shown in the current-target bar.
inline Serial gTargetNextSerial = 0;
void TargetNextMobile();

void ArmDisarm(int hand);
