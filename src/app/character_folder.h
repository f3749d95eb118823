// Each character has a folder of its own for its settings, macros and window layout.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The shard that the player chose.
extern std::string Servername;

// A name from outside as a single folder name: slash, backslash, control bytes and a whole "." or ".." become '_'.
std::string SafeFolderName(std::string_view name);

// "Desktop/account/shard/character/fileName"; none until both the shard's and the character's name are known.
std::optional<std::string> CharacterFilePath(std::string_view fileName);
