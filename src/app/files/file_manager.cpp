/*
 * Opens files by name along a list of search paths and remembers each one in a table. startup
 * reads the install folders from the registry and lists the paths. open and openAbsolute share
 * Open, which first tries a name already in the table and otherwise calls the given finder, whose
 * success addFile records. The table owns the handles: callers hold bare pointers, which read,
 * seek and close look up again. Closing a file keeps its entry, so the name can be reopened
 * without a search.
 */
#include "app/files/file_manager.h"

#include "app/core/report.h"
#include "app/core/strings.h"
#include "platform/registry.h"

#include <algorithm>

namespace FileManager {
namespace {

// The two count limits are tested after an entry is added, so the tenth search path or the
// thousandth file is already fatal: nine and 999 are the most that work. startup itself uses up to
// four paths.
constexpr size_t MAX_SEARCH_PATHS = 10;
constexpr size_t MAX_OPEN_FILES = 1000;
constexpr size_t MAX_CD_PATH_LENGTH = 1024;
constexpr size_t MAX_ACCESS_MODE_LENGTH = 8;
constexpr size_t kMaxNameLength = 1024;

constexpr const char* kInstallKey = R"(SOFTWARE\Dravik\Zorlan Online\1.0)";
constexpr const char* kNotInstalled = "Zorlan Online does not appear to be installed correctly on your system. Please "
                                      "re-install ZO by running the setup.exe program located on your ZO CD-ROM";

// The size is measured once the file is open and is not updated by later writes. A size that
// cannot be read counts as 0.
void Adopt(OpenFileInfo& info, platform::File opened)
{
    info.file = std::move(opened);
    info.size = static_cast<int>(platform::FileSize(info.actualName).value_or(0));
    ++info.timesOpened;
}

// starting is true while startup runs. An unset CDPath means that startup has not got that far, an
// empty one that no CD is installed.
struct State {
    bool started = false;
    bool starting = false;
    std::optional<std::string> HDPath;
    std::optional<std::string> CDPath;
    std::vector<SearchPathInfo> searchPaths;
    std::vector<OpenFileInfo> files;
} gState;

[[noreturn]] void LimitReached(const char* pLimit)
{
    ZOReport::fatal("FileManager::%s. ZO startup code needs to be re-designed so we can allocate memory here!\n",
                    pLimit);
}

void StartIfNeeded(const char* pCaller)
{
    // startup itself calls getHDPath and getCDPath, which come back here; the starting flag keeps
    // them from starting it again.
    if (gState.started || gState.starting)
        return;
    ZOReport::warning("FileManager::%s: had to startup FileManager. ZO startup code needs to be re-designed!\n",
                      pCaller);
    startup();
}

void TraceSearchPaths(const char* pCaller)
{
    ZOReport::trace("FileManager::%s: search paths are:\n", pCaller);
    for (const SearchPathInfo& entry : gState.searchPaths)
        ZOReport::trace(" %s\n", entry.path.c_str());
}

void setHDPath()
{
    if (!platform::RegistryKeyExists(kInstallKey))
        ZOReport::fatal("%s\n", kNotInstalled);
    const std::optional<std::string> program = platform::ReadRegistryText(kInstallKey, "ExePath");
    if (!program)
        ZOReport::fatal("%s.\n", kNotInstalled);
    if (program->empty())
        ZOReport::fatal("FileManager::setHDPath: HDPath not set\n");
    // "C:\ZO\client.exe" gives "C:\ZO\". Without a separator find_last_of answers npos, npos + 1
    // wraps to 0 and the folder is empty, which CApp::get_HDpath takes as "./".
    gState.HDPath = program->substr(0, program->find_last_of("\\/") + 1);
    ZOReport::trace("FileManager::setHDPath: set HDPath to '%s'\n", gState.HDPath->c_str());
}

void setCDPath()
{
    std::string root = platform::ReadRegistryText(kInstallKey, "InstCDPath").value_or("");
    if (root.size() >= MAX_CD_PATH_LENGTH)
        ZOReport::fatal("FileManager::setCDPath: temp >= MAX_CD_PATH_LENGTH.\n");
    // Unlike the hard disk folder this one may be absent. It is then set to an empty string, not
    // left unset, so that getCDPath can answer and hasCDPath says no.
    if (root.empty()) {
        gState.CDPath = "";
        ZOReport::error("FileManager::setCDPath: CDPath not set\n");
        return;
    }
    // A root of "D:" ends up as "D:\client\".
    if (!root.ends_with('\\') && !root.ends_with('/'))
        root += '\\';
    gState.CDPath = root + "client\\";
    ZOReport::trace("FileManager::setCDPath: set CDPath to '%s'\n", gState.CDPath->c_str());
}

OpenFileInfo* FindOpenFile(const std::FILE* pFile)
{
    // Closed entries hold a null handle, so a null pFile must match nothing or it would find one
    // of them. The pointer answered is good until the next file is added, as the vector may then
    // move.
    const auto found = std::find_if(gState.files.begin(), gState.files.end(),
                                    [&](const OpenFileInfo& info) { return pFile && info.file.get() == pFile; });
    return found == gState.files.end() ? nullptr : &*found;
}

// Takes over the handle. The pointer answered stays the table's, and callers end its use through
// close.
std::FILE* addFile(const std::string& givenName, const std::string& actualName, const char* pMode, platform::File file)
{
    if (givenName.size() >= kMaxNameLength)
        LimitReached("addFile: strlen(given_filename) > SearchPathInfo::MAX_PATH_LENGTH");
    if (actualName.size() >= kMaxNameLength)
        LimitReached("addFile: strlen(actual_filename) > SearchPathInfo::MAX_PATH_LENGTH");
    if (std::string_view(pMode).size() >= MAX_ACCESS_MODE_LENGTH)
        LimitReached("addFile: strlen(access_mode) > SearchPathInfo::MAX_ACCESS_MODE_LENGTH");

    gState.files.push_back({.givenName = givenName, .actualName = actualName, .accessMode = pMode});
    OpenFileInfo& info = gState.files.back();
    Adopt(info, std::move(file));
    ZOReport::trace("FileManager::addOpenFile: file '%s' added to list. size is %d.\n", actualName.c_str(), info.size);
    if (gState.files.size() >= MAX_OPEN_FILES)
        LimitReached("addOpenFile: numOpenFiles >= MAX_OPEN_FILES");
    return info.file.get();
}

// Null for a name that has not been opened before.
std::FILE* Reopen(const char* pCaller, const std::string& name, const char* pMode)
{
    for (OpenFileInfo& info : gState.files) {
        // Given names are compared without regard to case, whichever of open and openAbsolute
        // added them.
        if (!EqualsNoCase(info.givenName, name))
            continue;
        // An entry has room for one handle, so opening a name again ends the earlier user's
        // handle.
        if (info.file) {
            ZOReport::warning("FileManager::%s: file '%s' currently open. closing.\n", pCaller, name.c_str());
            close(info.file.get());
        }
        // The full name found the first time is used again, so a file that has since appeared on
        // an earlier search path is not noticed.
        Adopt(info, platform::OpenFile(info.actualName, pMode));
        if (!info.file) {
            ZOReport::fatal("FileManager::%s: file '%s' was opened before, but cannot be opened again. check for "
                            "illegal access mode.\n",
                            pCaller, name.c_str());
        }
        ZOReport::trace("FileManager::%s: file '%s' now open %d times.\n", pCaller, name.c_str(), info.timesOpened);
        return info.file.get();
    }
    return nullptr;
}

std::FILE* TryToOpen(const char* pCaller, const std::string& name, const std::string& fullName, const char* pMode)
{
    ZOReport::trace("FileManager::%s: trying to open '%s' with mode '%s'.\n", pCaller, fullName.c_str(), pMode);
    platform::File file = platform::OpenFile(fullName, pMode);
    if (!file)
        return nullptr;
    std::FILE* pFile = addFile(name, fullName, pMode, std::move(file));
    ZOReport::trace("FileManager::%s: opened '%s' with mode '%s'.\n", pCaller, fullName.c_str(), pMode);
    return pFile;
}

// The platform ignores case whenever it opens a file, so a second pass over the paths would find nothing more. It also
// keeps the search order whatever the spelling: "ZO.CFG" on the hard disk comes before "zo.cfg" on the CD.
std::FILE* OpenOnSearchPaths(const std::string& name, const char* pMode)
{
    ZOReport::trace("FileManager::open: looking for file with name 'as-is' on all search paths.\n");
    // The first path that has the file wins. Path and name are simply joined, so each path must
    // end with a separator.
    for (const SearchPathInfo& entry : gState.searchPaths) {
        if (std::FILE* pFile = TryToOpen("open", name, entry.path + name, pMode))
            return pFile;
    }
    ZOReport::warning("FileManager::open: failed to open '%s' with given mode '%s' on any of paths in searchPaths.\n",
                      name.c_str(), pMode);
    ZOReport::warning("FileManager::open ('fuzzy find'): looking for '%s' on searchPaths, but ignoring case.\n",
                      name.c_str());
    ZOReport::warning("FileManager::open: failed to open '%s' with given mode '%s' on any of paths in searchPaths, "
                      "even by ignoring case.\n",
                      name.c_str(), pMode);
    return nullptr;
}

std::FILE* OpenByFullName(const std::string& name, const char* pMode)
{
    ZOReport::trace("FileManager::openAbsolute: looking for file with name 'as-is'.\n");
    std::FILE* pFile = TryToOpen("openAbsolute", name, name, pMode);
    if (!pFile)
        ZOReport::warning("FileManager::openAbsolute: failed to open '%s'.\n", name.c_str());
    return pFile;
}

// openNew is called only for a name that is not in the table. Its way of finding the file is,
// apart from the traces, the one difference between open and openAbsolute.
std::FILE* Open(const char* pCaller, const std::string& name, const char* pMode,
                std::FILE* (*openNew)(const std::string&, const char*))
{
    ZOReport::trace("FileManager::%s: begin. filename='%s'\n", pCaller, name.c_str());
    StartIfNeeded(pCaller);
    std::FILE* pFile = Reopen(pCaller, name, pMode);
    ZOReport::trace("FileManager::%s: finished searching list of opened files.\n", pCaller);
    if (!pFile)
        pFile = openNew(name, pMode);
    // Both ways give a newly opened handle, so this is just a trace and no seek follows.
    if (pFile)
        ZOReport::trace("FileManager::%s: seeking to start of file.\n", pCaller);
    return pFile;
}

int getOpenFileSize(const std::FILE* pFile)
{
    const OpenFileInfo* pInfo = FindOpenFile(pFile);
    if (!pInfo)
        ZOReport::fatal("FileManager::getOpenFileSize: file not found.\n");
    return pInfo->size;
}

std::vector<uint8_t> ReadAll(const std::string& name, std::FILE* pFile)
{
    const int size = getOpenFileSize(pFile);
    if (size < 1) {
        ZOReport::error("FileManager::load: len=%d.\n", size);
        return {};
    }
    ZOReport::trace("FileManager::load: file '%s'. allocating %d bytes of memory\n", name.c_str(), size);
    std::vector<uint8_t> content(size);
    const int loaded = static_cast<int>(read(content.data(), 1, content.size(), pFile));
    // size dates from the opening, so a file that has shrunk in between ends the program.
    if (loaded != size)
        ZOReport::fatal("FileManager::load: file '%s'. loaded(%d) != len(%d)\n", name.c_str(), loaded, size);
    return content;
}

} // namespace

void startup()
{
    if (gState.started)
        return;
    ZOReport::trace("FileManager::startup: starting...\n");
    // This clears everything, so a search path added before startup is lost.
    gState = {.starting = true};

    // The order of adding is the search order: a file on the hard disk hides one of the same name
    // on the CD, and the main folders come before the tutorial ones. setHDPath must precede
    // getHDPath, which is fatal while the folder is unset.
    setHDPath();
    addSearchPath(getHDPath());
    setCDPath();
    if (hasCDPath())
        addSearchPath(getCDPath());
    addSearchPath(getHDPath() + "tutorial\\");
    addSearchPath(getCDPath() + "tutorial\\");

    TraceSearchPaths("startup");
    gState.starting = false;
    gState.started = true;
}

void shutdown()
{
    ZOReport::trace("FileManager::shutdown: stopping...\n");
    if (!gState.started)
        return;
    // The report needs the table, which the next line empties. That also gives up the handles
    // still open, so pointers to them must not be used afterwards.
    reportOpenFiles();
    gState = {};
    ZOReport::trace("FileManager::shutdown: stopped.\n");
}

void addSearchPath(std::string_view path, uint8_t firstFlag, uint8_t secondFlag)
{
    if (path.size() >= SearchPathInfo::MAX_PATH_LENGTH)
        LimitReached("addSearchPath: strlen(new_path) >= SearchPathInfo::MAX_PATH_LENGTH");
    // The configuration is read again at each login, and names its paths each time.
    if (std::any_of(gState.searchPaths.begin(), gState.searchPaths.end(),
                    [&](const SearchPathInfo& entry) { return entry.path == path; }))
        return;
    // A repeated path has returned above and keeps its first place and flags. The comparison is
    // exact, so a different spelling counts as a new path.
    gState.searchPaths.push_back({.path = std::string(path), .flags = {firstFlag, secondFlag}});
    if (gState.searchPaths.size() >= MAX_SEARCH_PATHS)
        LimitReached("addSearchPath: numSearchPaths >= MAX_SEARCH_PATHS");
    TraceSearchPaths("addSearchPath");
}

// The reference points into gState and does not outlive shutdown.
const std::string& getHDPath()
{
    StartIfNeeded("getHDPath");
    if (!gState.HDPath)
        ZOReport::fatal("FileManager::getHDPath: HDPath is not set. maybe you have not called FileManager::startup?\n");
    return *gState.HDPath;
}

const std::string& getCDPath()
{
    StartIfNeeded("getCDPath");
    if (!gState.CDPath)
        ZOReport::fatal("FileManager::getCDPath: CDPath is not set. maybe you have not called FileManager::startup?\n");
    return *gState.CDPath;
}

bool hasCDPath()
{
    return !getCDPath().empty();
}

std::FILE* open(std::string_view name, const char* pMode)
{
    return Open("open", std::string(name), pMode, OpenOnSearchPaths);
}

std::FILE* openAbsolute(std::string_view fullName, const char* pMode)
{
    return Open("openAbsolute", std::string(fullName), pMode, OpenByFullName);
}

void close(std::FILE* pFile)
{
    if (!pFile)
        return;
    OpenFileInfo* pInfo = FindOpenFile(pFile);
    // An unknown handle is only reported and stays open, since it is not the table's to close.
    if (!pInfo) {
        ZOReport::warning("FileManager::close: trying to close unopened or unknown file!\n");
        return;
    }
    ZOReport::trace("FileManager::close: closing file '%s'.\n", pInfo->actualName.c_str());
    // The entry stays, with its counts, for Reopen and reportOpenFiles.
    pInfo->file.reset();
}

size_t read(void* pBuffer, size_t itemSize, size_t count, std::FILE* pFile)
{
    // A handle that is not in the table has been closed, perhaps by a second open of its name.
    size_t itemsRead = 0;
    if (OpenFileInfo* pInfo = FindOpenFile(pFile)) {
        ++pInfo->numReads;
        itemsRead = std::fread(pBuffer, itemSize, count, pFile);
    }
    // A short read is a warning, not a fatal error, and the answer counts whole items: asking for
    // 4 items of 12 bytes where 40 bytes are left gives 3.
    if (itemsRead != count) {
        ZOReport::warning("FileManager::read: items_read(%d) != count(%d)\n", static_cast<int>(itemsRead),
                          static_cast<int>(count));
    }
    return itemsRead;
}

size_t write(const void* pBuffer, size_t itemSize, size_t count, std::FILE* pFile)
{
    return std::fwrite(pBuffer, itemSize, count, pFile);
}

bool seek(std::FILE* pFile, long offset, int origin)
{
    // Stricter than read and close: an unknown handle ends the program here.
    if (!FindOpenFile(pFile))
        ZOReport::fatal("FileManager::seek: trying to seek into unopened or unknown file!\n");
    return std::fseek(pFile, offset, origin) == 0;
}

std::vector<uint8_t> load(std::string_view name)
{
    const std::string givenName(name);
    std::vector<uint8_t> content;
    // open ends any handle that someone still holds on this name, and close ends the new one, so
    // the name is left closed after a load.
    if (std::FILE* pFile = open(name, "rb")) {
        content = ReadAll(givenName, pFile);
        close(pFile);
    }
    // A missing file and an empty one look the same to the caller.
    if (content.empty())
        ZOReport::warning("FileManager::load: failed to load '%s'.\n", givenName.c_str());
    return content;
}

void reportOpenFiles()
{
    ZOReport::trace("FileManager::reportOpenFiles:\n");
    ZOReport::trace(" open timesOpened         size numreads            givenName actualName\n");
    // Closed files are listed too, since their entries are kept until shutdown.
    for (const OpenFileInfo& info : gState.files) {
        ZOReport::trace("%5s %11d %12d %8d %20s %s\n", info.file ? "yes" : "no", info.timesOpened, info.size,
                        info.numReads, info.givenName.c_str(), info.actualName.c_str());
    }
}

const std::vector<SearchPathInfo>& searchPaths()
{
    return gState.searchPaths;
}

// The list is the live one; opening a new file may move its entries.
const std::vector<OpenFileInfo>& openFiles()
{
    return gState.files;
}

} // namespace FileManager
