/*
 * Turns client paths into system paths and does the file work on the result. The functions that
 * take a path send it through ResolvePath first, so slashes and case are settled in one place.
 * Writing goes to a draft beside the target, which rename then puts in place; CanReplaceFile tries
 * out the same draft name without touching the target.
 */
#include "platform/files.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// True for an entry of any kind, since ResolvePath also asks about the folders along a path.
bool Exists(const std::string& systemPath)
{
    return access(systemPath.c_str(), F_OK) == 0;
}

// Of several entries that match, the first in byte order is taken, so the answer is the same on every file system.
std::string MatchIgnoringCase(const std::string& folder, const std::string& name)
{
    std::string match;
    if (DIR* pFolder = opendir(folder.empty() ? "." : folder.c_str())) {
        while (const dirent* pEntry = readdir(pFolder)) {
            if (strcasecmp(pEntry->d_name, name.c_str()) == 0 && (match.empty() || pEntry->d_name < match))
                match = pEntry->d_name;
        }
        closedir(pFolder);
    }
    // An unreadable folder ends here too, with the name left as written.
    return match.empty() ? name : match;
}

bool WriteAll(int descriptor, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        // A write may take only part of the content, so the loop goes on with the rest. Zero
        // counts as failure, or the loop might never end.
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The new content is written here first, then renamed over the file.
std::string DraftOf(const std::string& target)
{
    return target + ".new";
}

} // namespace

std::string ResolvePath(std::string_view path)
{
    std::string written(path);
    std::replace(written.begin(), written.end(), '\\', '/');
    // The usual case, a path spelled exactly right, needs no folder scan.
    if (Exists(written))
        return written;

    std::string resolved;
    for (size_t start = 0; start < written.size();) {
        const size_t end = std::min(written.find('/', start), written.size());
        const std::string name = written.substr(start, end - start);
        // With data/items.bmp on disk, "Data\Items.bmp" first becomes "Data/Items.bmp". "Data" is
        // not found, so the current folder is searched and gives "data"; then "data/" is searched
        // and gives "items.bmp". An empty name comes from a leading or doubled slash and adds
        // nothing but that slash.
        resolved += name.empty() || Exists(resolved + name) ? name : MatchIgnoringCase(resolved, name);
        if (end < written.size())
            resolved += '/';
        start = end + 1;
    }
    return resolved;
}

File OpenFile(std::string_view path, const char* pMode)
{
    std::string mode = pMode;
    std::erase(mode, 't');
    mode += 'e'; // not inherited by the programs that we start
    File file(std::fopen(ResolvePath(path).c_str(), mode.c_str()));
    struct stat status {};
    // fopen can open a folder for reading, and only the later reads would fail, so folders are
    // turned away here.
    if (file && fstat(fileno(file.get()), &status) == 0 && S_ISDIR(status.st_mode))
        file.reset();
    return file;
}

bool FileExists(std::string_view path)
{
    return FileSize(path).has_value();
}

std::optional<uint64_t> FileSize(std::string_view path)
{
    struct stat status {};
    // Only regular files have a size here, so FileExists is false for a folder.
    if (stat(ResolvePath(path).c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_size;
}

std::optional<std::string> ReadWholeFile(std::string_view path)
{
    const File file = OpenFile(path, "rb");
    if (!file)
        return std::nullopt;
    std::string content;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get()))
        content.append(block, count);
    // fread returns 0 both at the end and on an error; ferror tells them apart. An empty file thus
    // gives an empty string, not nullopt.
    if (std::ferror(file.get()))
        return std::nullopt;
    return content;
}

bool ReplaceFile(std::string_view path, std::string_view content, FileAccess access)
{
    const std::string target = ResolvePath(path);
    const std::string draft = DraftOf(target);
    // A draft left by an interrupted run would make O_EXCL fail below.
    unlink(draft.c_str());
    const mode_t permissions = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (descriptor < 0)
        return false;
    // The umask narrows the mode given to open but not the one given to fchmod, so the replaced
    // file's permissions carry over exactly. OwnerOnly skips this and stays at 0600 even if the
    // old file was open to others.
    if (struct stat old{}; access == FileAccess::Usual && stat(target.c_str(), &old) == 0)
        fchmod(descriptor, old.st_mode & 0777);

    const bool written = WriteAll(descriptor, content);
    // close comes first so that it runs even after a failed write, and because it can itself
    // report a write error. The rename happens only when both succeeded.
    if (close(descriptor) == 0 && written && rename(draft.c_str(), target.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

bool ReplaceFile(std::string_view path, std::span<const uint8_t> content, FileAccess access)
{
    return ReplaceFile(path, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()), access);
}

bool CanReplaceFile(std::string_view path)
{
    const std::string target = ResolvePath(path);
    if (struct stat old{}; stat(target.c_str(), &old) == 0 && !S_ISREG(old.st_mode))
        return false;
    const std::string draft = DraftOf(target);
    unlink(draft.c_str());
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    close(descriptor);
    unlink(draft.c_str());
    return true;
}

bool RemoveFile(std::string_view path)
{
    return unlink(ResolvePath(path).c_str()) == 0;
}

bool MakeFolders(std::string_view path)
{
    std::error_code error;
    std::filesystem::create_directories(ResolvePath(path), error);
    // create_directories returns false for a folder that already exists, so the error code decides
    // instead.
    return !error;
}

std::string UserSettingsFolder()
{
    if (const char* pConfigHome = std::getenv("XDG_CONFIG_HOME"); pConfigHome && *pConfigHome)
        return std::string(pConfigHome) + "/zorlan-online/";
    const char* pHome = std::getenv("HOME");
    return std::string(pHome ? pHome : ".") + "/.config/zorlan-online/";
}

} // namespace platform
