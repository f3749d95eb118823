/*
 * Brings the client's shared settings up and down, and keeps the speech and emote hues of each
 * character slot. Startup stops with a message box if the install key has no ExePath; otherwise it
 * reads the configuration, the hues and the macros, and only then marks itself done, so shutdown
 * clears nothing after a failed start. The hue file is looked for in the character's own place
 * first and in the shared place second, both when loading and when saving. UseHuesOfSlot copies
 * one slot's pair into the hues in use.
 */
#include "shared/base/multcli.h"

#include "app/character_folder.h"
#include "app/core/byte_writer.h"
#include "app/core/out_of_memory.h"
#include "app/core/report.h"
#include "app/files/data_paths.h"
#include "app/files/file_manager.h"
#include "app/game_state.h"
#include "chat/browser_history.h"
#include "net/login_lists.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/window.h"
#include "shared/base/config.h"
#include "shared/base/multcli_speech.h"
#include "ui/macros.h"
#include "world/player.h"

#include <new>
#include <utility>

namespace {

constexpr std::string_view kInstallKey = R"(SOFTWARE\Dravik\Zorlan Online\1.0)";
constexpr std::string_view kDefaultLoginServerFile = "login.cfg";
constexpr Hue kFirstSpeechHue = 690;
constexpr Hue kFirstEmoteHue = 549;
// One hue per slot for speech, then one per slot for emotes, in the order that SaveCharData writes
// them.
constexpr size_t kCharDataSize = 2 * kCharacterSlots * sizeof(Hue);

bool gStarted = false;

// From the character's own file when it opens, else from the shared one; none when neither opens. A file that opens
// is the one that counts, however little it holds.
std::optional<std::vector<uint8_t>> ReadCharData()
{
    std::FILE* pFile = nullptr;
    if (const std::optional<std::string> path = CharacterFilePath(kCharDataFile))
        pFile = FileManager::open(*path, "rb");
    if (!pFile)
        pFile = FileManager::open(kCharDataFile, "rb");
    if (!pFile)
        return std::nullopt;
    std::vector<uint8_t> data(kCharDataSize);
    // Cut to what was really read, so a short file gives a short buffer; anything beyond
    // kCharDataSize is never read.
    data.resize(FileManager::read(data.data(), 1, data.size(), pFile));
    FileManager::close(pFile);
    return data;
}

} // namespace

// Everything else starts with the value that its global is defined with.
void CApp::startup()
{
    if (gStarted)
        return;
    std::set_new_handler(OutOfMemoryHandler);
    if (!platform::ReadRegistryText(kInstallKey, "ExePath")) {
        platform::MessageBox("Zorlan Online does not appear to be installed correctly on your system.\n\nPlease "
                             "re-install ZO by running the setup.exe program located on your ZO CD-ROM",
                             "ERROR", platform::BoxIcon::Error);
        return;
    }

    readConfig(kMainConfigFile, true);
    // Must follow the main configuration, since the name of the login server file is looked at
    // only now; an empty name means the default file.
    readConfig(gLoginServerFile.empty() ? kDefaultLoginServerFile : std::string_view(gLoginServerFile), false);
    LoadCharData();
    LoadMacros();
    gSpeechBudget = {.lastDrain = platform::TickCount()};
    gStarted = true;
}

void CApp::shutdown()
{
    ZOReport::message("CApp::shutdown: begin.\n");
    if (!std::exchange(gStarted, false))
        return;
    gGameServers.clear();
    gStartCities.clear();
    ClearBrowserHistory();
}

void CApp::LoadPlayerFile()
{
    pPlayerObject = new CPlayerMobile(gPlayerSerial, 0);
    CheckPointer(pPlayerObject, "CApp::LoadPlayerFile", "pPlayerObject", "the program may crash!");
}

void CApp::LoadCharData()
{
    // Both tables are filled before the file is tried, so every slot has a hue even when there is
    // no file or it ends early.
    gCharSpeechHues.fill(kFirstSpeechHue);
    gCharEmoteHues.fill(kFirstEmoteHue);
    const std::optional<std::vector<uint8_t>> data = ReadCharData();
    if (!data) {
        ZOReport::trace("CApp::LoadCharData: cannot open file '%s'.\n", kCharDataFile);
        return;
    }

    // Slots that a short file does not reach keep their first hues.
    ByteReader reader(*data);
    for (auto* pHues : {&gCharSpeechHues, &gCharEmoteHues}) {
        for (Hue& hue : *pHues) {
            // The read comes first and the overrun test second, so half an entry is dropped: a
            // file of 3 bytes sets the speech hue of slot 0 and nothing else.
            if (const Hue stored = reader.u16le(); !reader.overran())
                hue = stored;
        }
    }
    UseHuesOfSlot(gDefaultChar);
}

void CApp::SaveCharData()
{
    ByteWriter writer;
    for (const auto* pHues : {&gCharSpeechHues, &gCharEmoteHues}) {
        for (const Hue hue : *pHues)
            writer.u16le(hue);
    }
    const auto saveAs = [&](std::string_view file) {
        return platform::ReplaceFile(get_HDpath(file), writer.written());
    };
    const std::optional<std::string> path = CharacterFilePath(kCharDataFile);
    // The shared file is written only when there is no path for the character or that write fails.
    // The warning comes only when the shared write has failed too.
    if (!(path && saveAs(*path)) && !saveAs(kCharDataFile))
        ZOReport::warning("CApp::SaveCharData: cannot open file '%s' with mode '%s'.\n", kCharDataFile, "wb");
}

void UseHuesOfSlot(int slot)
{
    // A slot out of range leaves the hues in use as they are.
    if (slot < 0 || slot >= kCharacterSlots)
        return;
    gSpeechHue = gCharSpeechHues[slot];
    gEmoteHue = gCharEmoteHues[slot];
}

int Random(int n)
{
    // The test also keeps a zero n from reaching the remainder.
    return n > 0 ? platform::RandomNumber() % n : 0;
}
