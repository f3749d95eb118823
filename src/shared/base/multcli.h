// The application object: its start and stop, the player's own mobile and data, and the small game commands that the
// main window, the macros and the packet handlers share.
#pragma once

#include "app/core/types.h"
#include "shared/base/settings.h"

#include <array>
#include <string>
#include <string_view>

class CDrawItem;

// The character's folder keeps the speech and emote hues in this file.
constexpr const char* kCharDataFile = "chardata.mul";

namespace CApp {

// Reads the settings, the character data and the macros. A second call does nothing.
void startup();
void shutdown();

// Creates the player's mobile, which keeps its identity for the whole run.
void LoadPlayerFile();

// The speech and emote hues of the five character slots, in "chardata.mul".
void LoadCharData();
void SaveCharData();

} // namespace CApp

inline std::array<Hue, kCharacterSlots> gCharSpeechHues = {690, 690, 690, 690, 690};
inline std::array<Hue, kCharacterSlots> gCharEmoteHues = {549, 549, 549, 549, 549};
inline Hue gSpeechHue = 995;
inline Hue gEmoteHue = 995;
inline uint16_t gSpeechFont = 3;
inline uint16_t gEmoteFont = 3;

// Makes a character slot's two hues the current ones.
void UseHuesOfSlot(int slot);

// 0 to n - 1; 0 when n is not positive.
int Random(int n);

// Combat

enum class WarRequest { Toggle = -1, Peace = 0, War = 1 };

// What was last asked of the server and is not confirmed yet; kNoWarRequest when nothing is.
constexpr WarRequest kNoWarRequest = WarRequest::Toggle;
inline WarRequest gPendingWarMode = kNoWarRequest;

inline uint8_t gFightingStyle = 4;
inline uint8_t gFightingStyleValue1 = 0;
inline uint8_t gFightingStyleValue2 = 0;

void RequestWarMode(WarRequest request);

// Applies the mode that the server confirmed.
void SetWarMode(bool war);

// The wrestler's special moves, asked of the server.
void SendWrestlingDisarm();
void SendWrestlingStun();

// What the player did to the quest arrow: 0 a left click, 1 a right click.
void SendQuestArrowClick(uint8_t button);

// Targets and text commands

void StartTargetCursor();
void CancelTargetCursor();

void RequestOpenSpellbook();
void SendTextCommand(uint8_t type, std::string_view text);

// Asks the player for a target if the kind needs one, and then sends the command: by its number, or by its name when
// the number is 0.
enum class CommandTarget { None, Location, Mobile };
void StartCommandTarget(std::string_view name, CommandTarget kind, int number);
void CommandTargetCallback(CDrawItem* pTarget);

// Keys and the screen

// Hands a typed character to whatever has the keyboard.
void HandleSpecialKey(int key);

void RedrawSpeechInput();

// Empties the world around the player.
void ResetWorld();

// Both make black: all of the back buffer, or the game area's part of it.
void ClearBackBuffer();
void ClearGameAreaBuffer();
