// Each of the player's files, saved when the disk takes only the first bytes of the new content: the old file stays as
// it was, and no half-written draft is left beside it.
#include "platform/files.h"
#include "platform/registry.h"
#include "shared/base/config.h"
#include "shared/base/settings.h"
#include "support/sandbox.h"
#include "ui/macros.h"
#include "windows/character/skill_groups.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

// Smaller than any of the new contents below.
constexpr rlim_t kBytesTheDiskTakes = 32;

struct PlayerFile {
    const char* pName;
    std::function<std::string()> path;
    std::function<void()> save; // writes more than the disk takes
};

const PlayerFile kFiles[] = {
    {"the configuration", [] { return std::string("zo.cfg"); },
     [] { saveConfigDirective(ConfigKey::PlayerName, "A name long enough to run past the end of what fits"); }},
    {"the registry", [] { return platform::RegistryPath(); },
     [] { platform::WriteRegistryText("Zorlan Online", "Sample", "a value long enough to run past the end"); }},
    {"the macros", [] { return std::string("macros.txt"); },
     [] {
         CApp::ReplaceMacros(
             {{.key = 'Q',
               .actions = {{.type = MacroType::Say, .text = "a line long enough to run past the end of what fits"}}}});
         CApp::SaveMacros();
     }},
    {"the skill groups", [] { return std::string("skillgrp.mul"); }, [] { SaveSkillGroups(); }},
};

TEST(FailedSave, LeavesThePlayersOldFileWhole)
{
    for (const PlayerFile& file : kFiles) {
        SCOPED_TRACE(file.pName);
        const Sandbox sandbox;
        const std::string old(4096, 'o');
        WriteFile(file.path(), old);
        InSeparateProcess([&file] {
            std::signal(SIGXFSZ, SIG_IGN); // the write fails, and says so
            const rlimit limit{.rlim_cur = kBytesTheDiskTakes, .rlim_max = kBytesTheDiskTakes};
            setrlimit(RLIMIT_FSIZE, &limit);
            file.save(); // the macros' save, that cannot write, ends the program
        });
        EXPECT_EQ(ReadFile(file.path()), old);
        EXPECT_FALSE(platform::FileExists(file.path() + ".new"));
    }
}

} // namespace
