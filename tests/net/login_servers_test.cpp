/*
 * Checks how a login server is found from its text, chosen from the list and connected to.
 * AddLoginServer fills the list, ChooseServer and ConnectToLoginServer pick from it, and setting
 * the random state fixes which entry is tried first. Listening sockets on the loopback address
 * show which server was reached.
 */
#include "app/core/exit_list.h"
#include "net/client_sock.h"
#include "shared/base/multcli_login.h"
#include "standin/login.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

TEST(LoginServers, AHostNameIsResolvedAtEachCallAndItsPortTakenFromTheText)
{
    const platform::Endpoint first = ResolveHostAddress("localhost,2593");
    const platform::Endpoint again = ResolveHostAddress("localhost,2593");
    EXPECT_EQ(first, (platform::Endpoint{platform::kLoopbackAddress, 2593}));
    EXPECT_EQ(again, first) << "a rotor past the host's one address starts again at it";
    EXPECT_EQ(ResolveHostAddress("localhost"), (platform::Endpoint{platform::kLoopbackAddress, 0}));

    AddLoginServer("127.0.0.1,80"); // a port of two digits is no numeric entry, and is resolved
    EXPECT_EQ(ChooseServer(ServerList::Login), (platform::Endpoint{platform::kLoopbackAddress, 80}));
}

TEST(LoginServers, WithBothListsEmptyNothingIsTriedAndTheConnectionIsNotWanted)
{
    Sandbox sandbox;
    gClientSock = std::make_shared<CClientSock>();
    EXPECT_FALSE(ConnectToLoginServer());
    EXPECT_FALSE(gConnectionActive);
    EXPECT_EQ(gSession, nullptr);
    EXPECT_EQ(ChooseServer(ServerList::Login), platform::Endpoint{});
    EXPECT_FALSE(gTearingDown) << "the client is not shutting down";
}

// Listens, so that a connect to it succeeds, and says whether one came.
struct LiveLoginServer {
    // No port is given to Bind, so the system picks a free one and entry() reads it back.
    // Listening is enough for a connect to succeed before Accept is called, and without blocking
    // reached() can answer at once that nobody came.
    LiveLoginServer()
    {
        socket.Open(platform::Socket::Kind::Tcp);
        socket.Bind({.address = platform::kLoopbackAddress});
        socket.Listen();
        socket.SetBlocking(false);
    }
    std::string entry() const { return "127.0.0.1," + std::to_string(socket.localEndpoint().port); }
    // Takes the waiting connection off the queue, so each one is reported once; the last check of
    // the first server relies on it.
    bool reached() { return socket.Accept().isOpen(); }

    platform::Socket socket;
};

TEST(LoginServers, TheFirstTryIsAtARandomEntryAndAFailureGoesOnToTheNextWrappingToTheFirst)
{
    Sandbox sandbox;
    sandbox.UseSampleData(); // for the keys of the login stream
    gClientSock = std::make_shared<CClientSock>();
    LiveLoginServer first;
    LiveLoginServer second;
    // The remainders worked out below hold for three entries in this order, so the list must be
    // empty here.
    AddLoginServer(first.entry());
    AddLoginServer(second.entry());
    AddLoginServer(standin::DeadLoginServer());

    // From state 0 the next random number is 1013904223 >> 16 & 0x7FFF = 15470, and 15470 mod 3 = 2: the dead entry.
    headless::gDevices.randomState = 0;
    // Entry 2 refuses and the search wraps to entry 0, which answers, so entry 1 is not tried.
    ASSERT_TRUE(ConnectToLoginServer());
    EXPECT_TRUE(first.reached()) << "after the last, the first";
    EXPECT_FALSE(second.reached());
    ASSERT_NE(gSession, nullptr);
    EXPECT_EQ(gSession->connection.lock(), gClientSock);
    gClientSock->Close();

    // From state 1: (1664525 + 1013904223) >> 16 & 0x7FFF = 15496, mod 3 = 1.
    headless::gDevices.randomState = 1;
    ASSERT_TRUE(ConnectToLoginServer());
    EXPECT_TRUE(second.reached());
    EXPECT_FALSE(first.reached());
    gClientSock->Close();
}
