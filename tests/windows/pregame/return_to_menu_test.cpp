#include "app/character_folder.h"
#include "app/game_state.h"
#include "net/client_sock.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "standin/server.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "ui/waiting_gump.h"
#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/main_menu_gump.h"
#include "windows/pregame/pregame_flow.h"

#include <gtest/gtest.h>

using headless::gDevices;

namespace {

constexpr uint8_t kDisconnectNotice = 0x01;

struct SampleSandbox : Sandbox {
    SampleSandbox()
    {
        UseSampleData();
        WriteFile("zo.cfg", "ClientFirstLaunch=no\r\n");
    }
};

class ReturnToMenu : public testing::Test {
protected:
    ReturnToMenu()
    {
        client.OnEveryPass([this] { server.Poll(); });
    }

    void LogIn()
    {
        client.Type(u"pw\tzed\r");
        ASSERT_TRUE(gClientSock->isOpen());
    }

    static size_t Count(bool (*is)(const CGump&))
    {
        size_t count = 0;
        for (CGump* pGump : TopLevelGumps())
            count += is(*pGump);
        return count;
    }

    SampleSandbox sandbox;
    standin::Server server{sandbox.installFolder()};
    Scenario client;
};

bool IsMainMenu(const CGump& gump)
{
    return dynamic_cast<const CMainMenuGump*>(&gump) != nullptr;
}

bool IsOtherPregameWindow(const CGump& gump)
{
    return !IsMainMenu(gump) && !gump.IsMapGump() && !gump.IsGameAreaEdgeGump() && !gump.IsInputGump();
}

} // namespace

// As though the world had been entered: a second record names the same connection, as a relay back to the same host
// leaves it, and the box that ends a login sends the player back.
TEST_F(ReturnToMenu, FromTheWorldTwiceEachConnectionSaysGoodbyeOnceAndANewLoginWorks)
{
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        LogIn();
        EXPECT_EQ(server.connectionCount(), round);
        gConnStateList.push_back(SessionRecord{.connection = gClientSock});
        const std::weak_ptr<CClientSock> old = gClientSock;
        gInGame = true;
        Servername = "Lakeside";
        CApp::name = "Zed the Bold";
        server.Forget();

        auto& box = OpenTopLevel<CWaitingGump>("Goodbye", WaitingBoxOptions{.returnToMenu = true});
        client.Click(box.screenPosition() + Point{box.size.width / 2, box.size.height - 30});
        client.Pass();

        EXPECT_EQ(server.Count(kDisconnectNotice), 1u);
        EXPECT_TRUE(old.expired());
        EXPECT_TRUE(gConnStateList.empty());
        EXPECT_FALSE(gClientSock->isOpen());
        EXPECT_FALSE(gInGame);
        EXPECT_FALSE(gConnectionActive);
        EXPECT_EQ(Servername, "");
        EXPECT_EQ(CApp::name, "");
        EXPECT_EQ(gDevices.windowTitle, "Zorlan Online - ");
        EXPECT_EQ(Count(IsMainMenu), 1u);
        EXPECT_EQ(Count(IsOtherPregameWindow), 0u);
        const CGump* pGameArea = GraphicManager::pMapGump;
        EXPECT_TRUE(!pGameArea || !pGameArea->visible);
        ASSERT_TRUE(gAcctLoginGump);
        EXPECT_TRUE(gAcctLoginGump->visible);
    }
}
