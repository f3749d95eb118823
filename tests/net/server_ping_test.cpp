/*
 * Runs PingGameServers against an echo server on the loopback and checks the total it leaves for
 * each entry of gGameServers. The test and the client share one thread: when the client waits,
 * gDevices.onSleep is called, and there a test lets the echo answer, holds it back or sends
 * datagrams of its own. Delays are measured on the devices' tick count.
 */
#include "net/server_ping.h"

#include "net/login_lists.h"
#include "shared/base/gumps_manager.h"
#include "standin/login.h"
#include "support/headless/devices.h"
#include "ui/waiting_gump.h"

#include <gtest/gtest.h>

using headless::gDevices;

namespace {

constexpr uint32_t kSilentHost = 0x7F000002; // on the loopback, where nobody listens
constexpr uint32_t kStrangerHost = 0x7F000003;
// The total of a server that answers none of the 20 passes, each counted as 200: 4000.
constexpr uint16_t kAllMissing = 20 * 200;

class Ping : public testing::Test {
protected:
    Ping()
    {
        gPingServerPort = echo.port();
        gPingLocalPort = FreePort();
        gGameServers = {{.name = "Answers", .address = platform::kLoopbackAddress},
                        {.name = "Silent", .address = kSilentHost}};
    }
    // The hooks capture the fixture or locals of a test, so none may outlive them.
    ~Ping() override { gDevices.onSleep = nullptr; }

    // Binding without naming a port lets the system pick a free one. The socket goes at the end of
    // the function, which leaves the port for the client to bind.
    static uint16_t FreePort()
    {
        platform::Socket socket;
        socket.Open(platform::Socket::Kind::Udp);
        socket.Bind({.address = platform::kLoopbackAddress});
        return socket.localEndpoint().port;
    }

    standin::PingEcho echo;
};

} // namespace

// The loopback delivers a datagram within its send, and the clock moves a millisecond each time the client waits.
TEST_F(Ping, AnAnswerInAMillisecondCountsOneAndASilentServerCounts200APass)
{
    gDevices.onSleep = [this] { echo.Poll(); };
    PingGameServers();
    EXPECT_EQ(echo.echoed(), 20);
    EXPECT_EQ(gGameServers[0].pingTotal, 20);
    EXPECT_EQ(gGameServers[1].pingTotal, kAllMissing);
}

TEST_F(Ping, ADatagramFromAnAddressOutsideTheListIsIgnored)
{
    platform::Socket stranger;
    stranger.Open(platform::Socket::Kind::Udp);
    // Bind returns an error, so false means success. The stranger uses the server's port and
    // differs from it only in its address.
    ASSERT_FALSE(stranger.Bind({.address = kStrangerHost, .port = gPingServerPort}));
    gDevices.onSleep = [&] {
        for (uint8_t pass = 0; pass < 20; ++pass) {
            std::array<uint8_t, 40> forged{};
            forged[2] = 1; // the silent server's
            forged[3] = pass;
            stranger.SendTo({platform::kLoopbackAddress, gPingLocalPort}, forged);
        }
    };
    PingGameServers();
    EXPECT_EQ(gGameServers[1].pingTotal, kAllMissing);
}

TEST_F(Ping, ATotalTooLargeToKeepStaysAtTheLargest)
{
    const uint32_t start = gDevices.tickCount;
    gDevices.onSleep = [&] {
        if (gDevices.tickCount - start >= 4000) // each answer 4 s late: 80 s in all
            echo.Poll();
    };
    gGameServers.resize(1);
    PingGameServers();
    // Twenty times 4000 is 80000, which 16 bits cannot hold; wrapping would leave 80000 - 65536 =
    // 14464.
    EXPECT_EQ(gGameServers[0].pingTotal, 0xFFFF);
}

TEST_F(Ping, AReplyNamingNoPassIsBogusAndNotStoredButStillCounts)
{
    // Passes are numbered 0 to 19, so 20 is the first number that names none.
    echo.alter = [](std::span<uint8_t> datagram) { datagram[3] = 20; };
    gDevices.onSleep = [this] { echo.Poll(); };
    gGameServers.resize(1);
    const uint32_t start = gDevices.tickCount;
    PingGameServers();
    EXPECT_EQ(gGameServers[0].pingTotal, kAllMissing) << "nothing is stored";
    EXPECT_LT(gDevices.tickCount - start, 8000u) << "twenty replies came, so it did not wait for more";
}

TEST_F(Ping, OnlyTheFirst32AreMeasuredAndTheRestCountAsSilent)
{
    gGameServers.resize(33, {.name = "Silent", .address = kSilentHost});
    // The 33rd entry could answer and starts at 7, so ending at 4000 shows that it was not
    // measured and that its old total was replaced.
    gGameServers[32] = {.name = "Would answer", .address = platform::kLoopbackAddress, .pingTotal = 7};
    gDevices.onSleep = [this] { echo.Poll(); };
    PingGameServers();
    EXPECT_EQ(echo.echoed(), 20) << "the first server's alone";
    EXPECT_EQ(gGameServers[0].pingTotal, 20);
    EXPECT_EQ(gGameServers[31].pingTotal, kAllMissing);
    EXPECT_EQ(gGameServers[32].pingTotal, kAllMissing);
}

TEST_F(Ping, WhenThePortIsTakenTheBoxSaysSoAndEveryServerCountsAsSilent)
{
    platform::Socket taken;
    taken.Open(platform::Socket::Kind::Udp);
    ASSERT_FALSE(taken.Bind({.port = gPingLocalPort}));
    // An old total that has to be overwritten although no ping can be sent.
    gGameServers[0].pingTotal = 7;
    gDevices.onSleep = [this] { echo.Poll(); };
    PingGameServers();
    EXPECT_EQ(echo.echoed(), 0);
    EXPECT_EQ(gGameServers[0].pingTotal, kAllMissing);
    EXPECT_EQ(gGameServers[1].pingTotal, kAllMissing);
    std::vector<std::string> texts;
    for (CGump* pGump : TopLevelGumps()) {
        // The cast holds only for a waiting gump, so the kind is asked first. Comparing the whole
        // list below also demands that there is exactly one such box.
        if (pGump->IsWaitingGump())
            texts.push_back(static_cast<CWaitingGump*>(pGump)->text);
    }
    EXPECT_EQ(texts, std::vector<std::string>{"Bind Failed"});
}
