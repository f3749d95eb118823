#include "app/character_folder.h"
#include "app/game_state.h"
#include "chat/messenger_store.h"
#include "net/client_sock.h"
#include "net/login_lists.h"
#include "platform/keys.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "standin/packets.h"
#include "standin/server.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "ui/waiting_gump.h"
#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/main_menu_gump.h"
#include "windows/pregame/pregame_flow.h"
#include "world/player.h"
#include "world/weather.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

// The character selection's two ways back, with a stand-in window in its place.
TEST_F(ReturnToMenu, EscapeFromALaterScreenSaysGoodbyeAndLeavesANewMenu)
{
    LogIn();
    const Weak<CGump> menu = gMainMenuGump;
    CGump& later = OpenTopLevel<CGump>("later screen", Point{}, Size{640, 480});
    const Weak<CGump> screen = &later;
    server.Forget();
    LoginFailedToMainMenu(later);
    client.Pass();
    EXPECT_FALSE(screen);
    EXPECT_FALSE(menu);
    EXPECT_TRUE(gMainMenuGump);
    EXPECT_EQ(server.Count(kDisconnectNotice), 1u);
    EXPECT_FALSE(gClientSock->isOpen());
    EXPECT_FALSE(gConnectionActive);
    EXPECT_EQ(gDevices.windowTitle, "Zorlan Online - ");
}

TEST_F(ReturnToMenu, ALaterScreenLogsInAgainWithTheAccountGivenBefore)
{
    LogIn();
    CGump& later = OpenTopLevel<CGump>("later screen", Point{}, Size{640, 480});
    const std::weak_ptr<CClientSock> old = gClientSock;
    server.Forget();
    ReconnectToLoginServer(later);
    client.Pass();
    EXPECT_TRUE(old.expired()) << "a fresh connection";
    EXPECT_TRUE(gClientSock->isOpen());
    EXPECT_EQ(server.connectionCount(), 2);
    ASSERT_EQ(server.Count(0x80), 1u);
    const standin::Received login = server.Last(0x80);
    EXPECT_EQ(login.u8(1), 'z');
    EXPECT_EQ(login.u8(31), 'p');
    EXPECT_FALSE(later.visible);
}

// After a refused login the connection may still be open: the form sends at once, with no box for the connect.
TEST_F(ReturnToMenu, AcceptOnAnOpenConnectionSendsTheLoginAtOnce)
{
    LogIn();
    client.Type(u"\r"); // closes the box of the step, which shows the form again
    ASSERT_TRUE(gAcctLoginGump->visible);
    server.Forget();
    client.Type(u"\r");
    client.Pass();
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_EQ(server.Count(0x80), 1u);
}

// What the next login must not take over from the last one: the player's stats and the messenger's account.
TEST_F(ReturnToMenu, FromTheWorldTheStatsAndTheMessengerAccountAreForgotten)
{
    LogIn();
    ASSERT_TRUE(pPlayerObject);
    pPlayerObject->strength = 50;
    pPlayerObject->dexterity = 40;
    pPlayerObject->intelligence = 30;
    gMessengerAccountNumber = 12;
    gInGame = true;
    gOnGameServer = true;
    ReturnToMainMenu();
    client.Pass();
    EXPECT_EQ(pPlayerObject->strength, -1);
    EXPECT_EQ(pPlayerObject->dexterity, -1);
    EXPECT_EQ(pPlayerObject->intelligence, -1);
    EXPECT_EQ(gMessengerAccountNumber, -1);
    EXPECT_FALSE(gOnGameServer);
    EXPECT_EQ(gDevices.windowSize, (platform::Extent{640, 480}));
}

// Rain that fell in the world would go on over the menu, each new drop in front of the form, where it took the Enter
// that was meant for the form.
TEST_F(ReturnToMenu, FromTheWorldTheWeatherEndsWithIt)
{
    LogIn();
    gInGame = true;
    WeatherManager::SetWeather(WeatherManager::kRain, 20, 15);
    client.Run(500);
    ASSERT_GT(WeatherManager::ParticleCount(), 0);
    ReturnToMainMenu();
    client.Run(500);
    EXPECT_EQ(WeatherManager::State(), WeatherManager::kNone);
    EXPECT_EQ(WeatherManager::ParticleCount(), 0);
    ASSERT_TRUE(gAcctLoginGump && gAcctLoginGump->visible);
    server.Forget();
    client.Type(u"\r");
    client.Pass();
    EXPECT_EQ(server.Count(0x80), 1u) << "the form had the Enter";
}

// The account pages are opened in the browser, which cannot be seen over a full screen; the menu stays as it was.
TEST_F(ReturnToMenu, EachWebButtonLeavesFullScreenAndTheMenuStays)
{
    const Point buttons[] = {{20, 150}, {20, 210}, {20, 440}}; // account site, registration, support
    for (const Point at : buttons) {
        SCOPED_TRACE(at.y);
        client.Press(platform::Key::Enter, {.alt = true});
        ASSERT_TRUE(gDevices.fullScreen);
        const Weak<CGump> menu = gMainMenuGump;
        client.Click(at);
        EXPECT_FALSE(gDevices.fullScreen);
        EXPECT_TRUE(menu);
        ASSERT_TRUE(gAcctLoginGump);
        EXPECT_TRUE(gAcctLoginGump->visible);
        EXPECT_EQ(Count([](const CGump& gump) { return dynamic_cast<const CWaitingGump*>(&gump) != nullptr; }), 0u);
    }
}

// The exit button ends the client there and then, with nothing written to its settings.
TEST(ExitButton, EndsTheProcessWithCodeZeroAndWritesNothing)
{
    const SampleSandbox sandbox;
    const ProcessEnd end = InSeparateProcess([] {
        Scenario client; // made in the new process: a scenario's thread does not come along through the split
        client.Type(u"typed");
        WriteFile("before.cfg", ReadFile("zo.cfg"));
        client.Click({560, 10});
        std::_Exit(3); // still running
    });
    EXPECT_EQ(end.exitCode, 0) << end.errorOutput;
    EXPECT_EQ(ReadFile("zo.cfg"), ReadFile("before.cfg"));
}
