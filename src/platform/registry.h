// The registry: named values under named keys, kept in one readable text file in the player's settings folder.
//
//     [SOFTWARE\Dravik\Zorlan Online\1.0]
//     ExePath=/home/ann/zorlan/zo-client
//
// Key and value names are matched without regard to case. A binary value is written as pairs of hexadecimal digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string RegistryPath();

bool RegistryKeyExists(std::string_view key);

std::optional<std::string> ReadRegistryText(std::string_view key, std::string_view name);

// Makes the key when it is missing. A text ends at its first line end.
bool WriteRegistryText(std::string_view key, std::string_view name, std::string_view text);

// A binary value of exactly `size` bytes (1 to 4), as a little-endian number.
std::optional<uint32_t> ReadRegistryNumber(std::string_view key, std::string_view name, size_t size);
bool WriteRegistryNumber(std::string_view key, std::string_view name, size_t size, uint32_t number);

} // namespace platform
