// Files by the client's own kind of path: either slash separates, and the case of a name does not matter.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FileCloser {
    void operator()(std::FILE* pFile) const { std::fclose(pFile); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The path as this system spells it. A component that exists as written is kept; else one that differs only in case
// takes its place; else it stays as written, for a file about to be made.
std::string ResolvePath(std::string_view path);

// Modes are those of fopen; text mode translates nothing. Null when the file cannot be opened or is a folder.
File OpenFile(std::string_view path, const char* pMode);

bool FileExists(std::string_view path);
std::optional<uint64_t> FileSize(std::string_view path);
std::optional<std::string> ReadWholeFile(std::string_view path);

// Writes the file beside its place and renames it over the old one, so a failure leaves the old one whole.
enum class FileAccess { Usual, OwnerOnly };
bool ReplaceFile(std::string_view path, std::string_view content, FileAccess access = FileAccess::Usual);
bool ReplaceFile(std::string_view path, std::span<const uint8_t> content, FileAccess access = FileAccess::Usual);

// Whether ReplaceFile could put a file there now: no folder stands in the file's place, and its own folder takes a new
// file. Nothing is left behind by asking.
bool CanReplaceFile(std::string_view path);

bool RemoveFile(std::string_view path);

// Makes the folder and any missing ones above it; true also when it was there already.
bool MakeFolders(std::string_view path);

// Where the player's registry and secret key are kept, ending in a slash. It need not exist yet.
std::string UserSettingsFolder();

} // namespace platform
