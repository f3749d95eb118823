// Settings changed in the options window by mouse, applied in the world, and found again after a restart.
#include "app/core/strings.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "standin/server.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "windows/options/option_item.h"
#include "windows/options/options_gump.h"

#include <gtest/gtest.h>

namespace {

// The window fills the 640 x 480 screen, so its points are the screen's.
constexpr Point kApply{290, 415};
constexpr Point kOkay{490, 415};

// Of the sample section's first tab: the check box of "Sound" and the track of "SoundVol".
int TopOf(const OptionsGump& window, std::u16string_view key)
{
    int top = OptionsGump::kItemsTop;
    for (const auto& pItem : window.items()) {
        if (pItem->key.view() == key)
            return top;
        if (pItem->tab == window.currentTab())
            top += pItem->GetHeight();
    }
    return -1;
}

TEST(OptionsInTheWorld, AppliedSettingsSurviveARestart)
{
    const Sandbox sandbox;
    sandbox.UseSampleData();
    WriteFile("zo.cfg", ReadFile("zo.cfg") + "ClientFirstLaunch=no\n");
    const bool sound = gSound;
    const ProcessEnd firstRun = InSeparateProcess([&] {
        standin::Server server(sandbox.installFolder());
        standin::Host host(server);
        Scenario client;
        client.OnEveryPass([&] { server.Poll(); });
        LogInToTown(client);
        auto* pWindow = static_cast<OptionsGump*>(CGumpManager::OpenGump(nullptr, GumpType::Options));
        ASSERT_NE(pWindow, nullptr);
        client.Click({80, TopOf(*pWindow, u"Sound") + 5});
        client.Click({120, TopOf(*pWindow, u"SoundVol") + 18});
        client.Click(kApply);
        client.Click(kOkay);
        EXPECT_EQ(gOptionsGump.get(), nullptr);
        EXPECT_EQ(gSoundVol, 126);
    });
    ASSERT_EQ(firstRun.exitCode, 0) << firstRun.errorOutput;

    std::cerr << firstRun.errorOutput;
    const Scenario client;
    EXPECT_EQ(gSound, !sound);
    EXPECT_EQ(gSoundVol, 126);
}

} // namespace
