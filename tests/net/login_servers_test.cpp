#include "net/client_sock.h"
#include "shared/base/multcli_login.h"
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
    EXPECT_EQ(ChooseServer(ServerList::Login), platform::Endpoint{});
    EXPECT_EQ(ChooseServer(ServerList::Backup), platform::Endpoint{});
    EXPECT_FALSE(ConnectToLoginServer());
    EXPECT_FALSE(gConnectionActive);
    EXPECT_EQ(gSession, nullptr);
}
