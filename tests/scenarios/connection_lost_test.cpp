#include "app/core/exit_list.h"
#include "app/game_state.h"
#include "net/client_sock.h"
#include "shared/base/gumps.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "standin/server.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "ui/waiting_gump.h"
#include "windows/pregame/acct_login_gump.h"

#include <gtest/gtest.h>

using headless::gDevices;

namespace {

constexpr uint32_t kLostPassMilliseconds = 76;

class ConnectionLost : public testing::Test {
protected:
    ConnectionLost()
    {
        sandbox.UseSampleData();
        WriteFile("zo.cfg", "ClientFirstLaunch=no\n");
        server.emplace(sandbox.installFolder()); // names itself in "login.cfg"
        client.emplace();
        client->OnEveryPass([this] {
            if (server)
                server->Poll();
        });
    }

    // Logged in, as far as the connection is concerned.
    void Connect()
    {
        ASSERT_TRUE(ConnectToLoginServer());
        client->Pass();
        ASSERT_EQ(server->connectionCount(), 1);
    }

    static size_t Boxes()
    {
        size_t count = 0;
        for (CGump* pGump : TopLevelGumps())
            count += pGump->IsWaitingGump();
        return count;
    }

    Sandbox sandbox;
    std::optional<standin::Server> server;
    std::optional<Scenario> client;
};

} // namespace

TEST_F(ConnectionLost, OutsideTheWorldItReconnectsAtOnceAndThenOnEvery13thFailingPass)
{
    Connect();
    const std::weak_ptr<CClientSock> first = gClientSock;
    SessionRecord* pSession = gSession;

    server->SendRaw(std::vector<uint8_t>{0xC5}); // no packet has this id
    client->Pass();
    EXPECT_TRUE(first.expired()) << "replaced inside its own poll, and freed after it";
    EXPECT_TRUE(gClientSock->isOpen());
    EXPECT_EQ(gSession, pSession);
    EXPECT_EQ(gSession->connection.lock(), gClientSock) << "the record moves to the new connection";
    EXPECT_EQ(server->connectionCount(), 2);
    EXPECT_EQ(server->seed(), gRelayKey);
    EXPECT_EQ(Boxes(), 1u);

    server.reset(); // from now on nobody answers
    std::shared_ptr<CClientSock> seen = gClientSock;
    std::vector<int> reconnects;
    for (int pass = 1; pass <= 30; ++pass) {
        const uint32_t before = gDevices.tickCount;
        client->Pass();
        EXPECT_EQ(gDevices.tickCount - before, kLostPassMilliseconds) << "pass " << pass;
        if (gClientSock != seen) {
            reconnects.push_back(pass);
            seen = gClientSock;
        }
    }
    EXPECT_EQ(reconnects, (std::vector{13, 26}));
    EXPECT_FALSE(gClientSock->isOpen());
    EXPECT_EQ(Boxes(), 1u) << "one box, however often it is lost";
}

TEST_F(ConnectionLost, InsideTheWorldTheBoxStaysAndNoReconnectIsMade)
{
    Connect();
    gInGame = true;
    const std::shared_ptr<CClientSock> connection = gClientSock;
    server->HangUp();
    client->Run(2000);
    EXPECT_EQ(gClientSock, connection);
    EXPECT_FALSE(gClientSock->isOpen());
    EXPECT_EQ(server->connectionCount(), 1);
    EXPECT_EQ(Boxes(), 1u);
}

// The box after a shard is chosen has no button, and waits for a relay that will not come now.
TEST_F(ConnectionLost, UnderABoxWithoutAButtonTheLossBoxTakesItsPlaceAndLeadsToTheForm)
{
    Connect();
    auto& connecting = OpenTopLevel<CWaitingGump>("Connecting... ", WaitingBoxOptions{.busy = true, .large = true});
    connecting.HideButton();
    gWaitingGump = &connecting;
    server.reset();
    client->Pass();
    ASSERT_EQ(Boxes(), 1u);
    ASSERT_TRUE(gWaitingGump);
    EXPECT_EQ(gWaitingGump->text, "Connection lost");
    EXPECT_TRUE(gWaitingGump->buttonShown());
    client->Press(13);
    EXPECT_EQ(Boxes(), 0u);
    ASSERT_TRUE(gAcctLoginGump);
    EXPECT_TRUE(gAcctLoginGump->visible);
}

// No reconnect is made in the world, so the box's button is the way out: a box that only closed would open again at
// the next pass.
TEST_F(ConnectionLost, InsideTheWorldTheBoxLeadsBackToTheMenu)
{
    Connect();
    gInGame = true;
    server->HangUp();
    client->Run(1000);
    ASSERT_EQ(Boxes(), 1u);
    client->Press(13);
    client->Run(1000);
    EXPECT_FALSE(gInGame);
    EXPECT_EQ(Boxes(), 0u);
    ASSERT_TRUE(gAcctLoginGump);
    EXPECT_TRUE(gAcctLoginGump->visible);
}

TEST_F(ConnectionLost, ARefusedLoginIsNotRetried)
{
    Connect();
    const std::shared_ptr<CClientSock> connection = gClientSock;
    server->Send(standin::Make(0x82).u8(3));
    server->HangUp();
    client->Run(2000);
    EXPECT_EQ(gClientSock, connection);
    EXPECT_FALSE(gConnectionActive);
    EXPECT_EQ(server->connectionCount(), 1);
    EXPECT_EQ(Boxes(), 1u) << "the refusal's own, and none for the lost connection";
}

// With backup servers alone there is no login server to reconnect to. The client stops trying, and stays able to log
// in again from the form, to the backups.
TEST(ConnectionLostOnABackup, TheClientStopsTryingAndANewLoginGoesToTheBackupAgain)
{
    Sandbox sandbox;
    sandbox.UseSampleData();
    WriteFile("zo.cfg", "ClientFirstLaunch=no\n");
    standin::Server server(sandbox.installFolder());
    WriteFile("login.cfg", "BackupLoginServer=127.0.0.1," + std::to_string(server.endpoint().port) + "\n");
    Scenario client;
    client.OnEveryPass([&server] { server.Poll(); });

    client.Type(u"pw\tzed\r");
    client.Pass();
    ASSERT_EQ(server.Count(0x80), 1u);
    server.HangUp();
    client.Run(2000);
    EXPECT_FALSE(gTearingDown);
    EXPECT_FALSE(gConnectionActive) << "nothing more is tried";
    EXPECT_EQ(server.connectionCount(), 1);
    const uint32_t before = gDevices.tickCount;
    client.Pass();
    EXPECT_LT(gDevices.tickCount - before, kLostPassMilliseconds) << "a pass no longer waits for a connection";

    server.Forget();
    client.Type(u"\r"); // closes the box, which shows the form again
    client.Type(u"\r");
    client.Pass();
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_EQ(server.Count(0x80), 1u);
}
