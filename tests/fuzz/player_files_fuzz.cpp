// Feeds any bytes, as one of the player's own files, to a client logged into the sample town: the configuration, the
// character's copy of it, the login-server file, the macros, the saved desktop and the skill groups. The client reads
// the file as it does at the login, draws a frame, and then has the file as it was before put back and read again.
//
// The first byte chooses the file. The seeds are the sample data's files and those that the client saves once it has
// opened the town's windows.

#include "app/character_folder.h"
#include "fuzz/fuzz_town.h"
#include "platform/files.h"
#include "shared/base/config.h"
#include "shared/base/gumps_desktop.h"
#include "ui/macros.h"
#include "windows/character/skill_groups.h"

#include <optional>

namespace {

enum class PlayerFile : uint8_t { Config, CharacterConfig, LoginServers, Macros, Desktop, SkillGroups, Count };

struct FileKind {
    std::string_view name;
    bool ownedByCharacter;
    void (*read)();
};

void ReadMainConfig()
{
    CApp::readConfig(kMainConfigFile, false);
}
void ReadCharacterConfig()
{
    CApp::readConfig(kMainConfigFile, true);
}
void ReadLoginServers()
{
    CApp::readConfig("login.cfg", false);
}

constexpr FileKind kFiles[] = {
    {"zo.cfg", false, ReadMainConfig},
    {"zo.cfg", true, ReadCharacterConfig},
    {"login.cfg", false, ReadLoginServers},
    {"macros.txt", true, CApp::LoadMacros},
    {"desktop.zos", true, CGumpManager::LoadDesktop},
    {"skillgrp.mul", true, LoadSkillGroups},
};
static_assert(std::size(kFiles) == static_cast<size_t>(PlayerFile::Count));

std::string PathOf(const FileKind& kind)
{
    return kind.ownedByCharacter ? CharacterFilePath(kind.name).value() : std::string(kind.name);
}

// What each file held once the town had been logged into; empty for none.
std::vector<std::optional<std::string>>& Originals()
{
    static std::vector<std::optional<std::string>> originals;
    return originals;
}

void Put(const FileKind& kind, const std::optional<std::string>& content)
{
    if (content)
        platform::ReplaceFile(PathOf(kind), *content);
    else
        platform::RemoveFile(PathOf(kind));
}

// One of each action, so that the parser meets every name.
std::string EveryMacroAction()
{
    std::vector<Macro> macros;
    for (int type = 1; type < kMacroTypeCount; ++type) {
        macros.push_back({.key = static_cast<uint8_t>('A' + type % 26),
                          .held = {.ctrl = type % 3 == 0, .shift = type % 2 == 1},
                          .actions = {{.type = static_cast<MacroType>(type), .index = type % 5, .text = "go"}}});
    }
    return FormatMacros(macros);
}

fuzz::Seed SeedOf(PlayerFile file, std::string_view content)
{
    fuzz::Seed seed{static_cast<uint8_t>(file)};
    seed.insert(seed.end(), content.begin(), content.end());
    return seed;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    // The town's windows, opened and saved, make a desktop with something in it.
    fuzz::Seed arrival;
    for (const fuzz::Seed& packet : fuzz::ArrivalPackets())
        arrival.insert(arrival.end(), packet.begin(), packet.end());
    fuzz::PlayPackets(arrival);
    CGumpManager::SaveDesktop();
    fuzz::ResetTown();

    std::vector<fuzz::Seed> seeds;
    for (size_t file = 0; file < std::size(kFiles); ++file) {
        Originals().push_back(platform::ReadWholeFile(PathOf(kFiles[file])));
        seeds.push_back(SeedOf(static_cast<PlayerFile>(file), Originals().back().value_or("")));
    }
    seeds.push_back(SeedOf(PlayerFile::Macros, EveryMacroAction()));
    fuzz::PrepareCorpus(pArgc, pArgv, "player_files", seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    if (size < 1 || pData[0] >= static_cast<uint8_t>(PlayerFile::Count))
        return 0;
    const FileKind& kind = kFiles[pData[0]];
    Put(kind, std::string(reinterpret_cast<const char*>(pData + 1), size - 1));
    kind.read();
    fuzz::PlayPackets({});
    Put(kind, Originals()[pData[0]]);
    kind.read();
    fuzz::ResetTown();
    return 0;
}
