#include "app/game_state.h"
#include "net/client_sock.h"
#include "shared/base/multcli_tick.h"
#include "standin/server.h"
#include "support/sandbox.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kKeepAlive = 0x73;

} // namespace

TEST(GameTick, SendsAKeepAliveWhenMoreThanAMinuteHasPassedInTheWorld)
{
    const Sandbox sandbox;
    sandbox.UseSampleData();
    standin::Server server(sandbox.installFolder());
    ASSERT_EQ(server.failure(), "");
    Scenario client;
    client.OnEveryPass([&] { server.Poll(); });
    ASSERT_TRUE(gClientSock->Connect(server.endpoint()));

    // Outside the world the minute starts again on every step of the world.
    client.Pass(90'000);
    gWorldEntered = true;
    const auto keepAlivesAfter = [&](uint32_t milliseconds) {
        client.Pass(milliseconds);
        client.Pass(); // which sends what the tick queued
        return server.Count(kKeepAlive);
    };
    EXPECT_EQ(keepAlivesAfter(60'000), 0u);
    // The limit has to be exceeded: 60,000 ms sends nothing and 61,000 ms sends one. The count
    // then starts afresh, so 59,000 ms more adds nothing and the next 2,000 ms brings the second.
    EXPECT_EQ(keepAlivesAfter(1'000), 1u);
    EXPECT_EQ(keepAlivesAfter(59'000), 1u);
    EXPECT_EQ(keepAlivesAfter(2'000), 2u);
    EXPECT_EQ(server.Last(kKeepAlive).size(), 2u);
    gWorldEntered = false;
}

TEST(GameTick, AdvancesTheGameClockOnceASecond)
{
    const Sandbox sandbox;
    sandbox.UseSampleData();
    Scenario client;
    client.Pass(1'000);
    gGameClock = {.hour = 6, .minute = 30};
    client.Run(950);
    EXPECT_EQ(gGameClock, (GameClock{.hour = 6, .minute = 30}));
    client.Run(50);
    EXPECT_EQ(gGameClock, (GameClock{.hour = 6, .minute = 30, .second = 1}));
    // The clock stands at 6:30:01, and nineteen more seconds take it to 6:31:00, so a game minute
    // is twenty steps long.
    client.Run(19'000);
    EXPECT_EQ(gGameClock, (GameClock{.hour = 6, .minute = 31}));
}
