// A connection cut at each step of the way into the world, with the stand-in back at once or only after a while: the
// client always shows a way on, and following it leads into the town.
#include "app/game_state.h"
#include "platform/keys.h"
#include "sampledata/content/town_population.h"
#include "shared/base/gumps_manager.h"
#include "standin/host.h"
#include "standin/login.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/shard_map_gump.h"

#include <gtest/gtest.h>

using headless::gDevices;

namespace {

namespace town = sample::town;

constexpr uint8_t kAccountLogin = 0x80;
constexpr uint8_t kSelectServer = 0xA0;
constexpr uint8_t kGameServerLogin = 0x91;
constexpr uint8_t kPlayCharacter = 0x5D;
constexpr uint8_t kNoPacket = 0;

constexpr uint32_t kAwayMilliseconds = 5000;
constexpr uint32_t kSettleMilliseconds = 3000;
// An upper bound on the presses of Enter before the cut, so that a login which never reaches its
// cut fails instead of looping.
constexpr int kMostSteps = 8;

// One place at which the connection is cut. Each entry of kSteps sets one of two triggers, a
// packet or a screen, and Cuts fills in staysAway.
struct Cut {
    const char* pName;
    uint8_t insteadOf = kNoPacket;    // the stand-in hangs up when this comes, and does not answer it
    Weak<CGump>* pOnScreen = nullptr; // or as soon as this screen shows
    bool afterTheEntry = false;       // the player is put into the world first, and the rest never comes
    bool staysAway = false;           // every connection is refused for a while after the cut
};

void PrintTo(const Cut& cut, std::ostream* pOut)
{
    *pOut << cut.pName << (cut.staysAway ? ", away for a while" : ", back at once");
}

class LoginCut : public testing::TestWithParam<Cut> {
protected:
    // The order matters. The host must exist before HandlerOf is asked for its answer, because the
    // wrapper installed here passes packets on to that answer. The client comes last, when there
    // is a server to meet it.
    LoginCut()
    {
        sandbox.UseSampleData();
        WriteFile("zo.cfg", "ClientFirstLaunch=no\n");
        server.emplace(sandbox.installFolder());
        host.emplace(*server);
        client.emplace();
        const Cut& cut = GetParam();
        if (cut.insteadOf != kNoPacket) {
            server->On(cut.insteadOf, [this, &cut, answer = server->HandlerOf(cut.insteadOf)](const auto& packet) {
                // Once the cut has happened, or when the test is disarmed, the packet gets its
                // usual answer, so the same step succeeds on the second way in.
                if (cutAt_ || !armed_)
                    return answer(packet);
                if (cut.afterTheEntry)
                    server->Send(standin::EnterWorld({.x = static_cast<uint16_t>(town::kPlayerStart.x),
                                                      .y = static_cast<uint16_t>(town::kPlayerStart.y)}));
                CutNow();
            });
        }
        client->OnEveryPass([this, &cut] {
            server->Poll();
            if (armed_ && !cutAt_ && cut.pOnScreen && *cut.pOnScreen && (*cut.pOnScreen)->visible)
                CutNow();
            if (cutAt_ && GetParam().staysAway && gDevices.tickCount - *cutAt_ < kAwayMilliseconds)
                server->HangUp();
        });
    }

    void CutNow()
    {
        server->HangUp();
        cutAt_ = gDevices.tickCount;
    }

    bool cut() const { return cutAt_.has_value(); }

    // Counts the bark gumps at the top level; each true adds one.
    static size_t SpeechLines()
    {
        size_t count = 0;
        for (CGump* pGump : TopLevelGumps())
            count += pGump->IsBarkGump();
        return count;
    }

    // Members are destroyed in reverse order: the client goes first, then the host, then the
    // server that the host refers to, and the sandbox last.
    Sandbox sandbox;
    std::optional<standin::Server> server;
    std::optional<standin::Host> host;
    std::optional<Scenario> client;
    bool armed_ = true;
    std::optional<uint32_t> cutAt_;
};

TEST_P(LoginCut, LeavesAWayOnThatLeadsIntoTheTown)
{
    // Enter is pressed on each screen until the cut comes. After a press the client runs until the
    // cut or until a different way on shows, for at most three seconds; an unchanged screen just
    // gets another press.
    for (int step = 0; step < kMostSteps && !cut(); ++step) {
        const std::string way = WayOn();
        ASSERT_FALSE(way.empty()) << "before the cut";
        client->Press(platform::Key::Enter);
        (void)client->RunUntil(
            [this, &way] {
                const std::string now = WayOn();
                return cut() || (!now.empty() && now != way);
            },
            kSettleMilliseconds);
    }
    ASSERT_TRUE(cut());
    ASSERT_FALSE(gInGame);

    client->Run(kSettleMilliseconds + (GetParam().staysAway ? kAwayMilliseconds : 0));
    EXPECT_FALSE(WayOn().empty());
    EXPECT_EQ(SpeechLines(), 0u) << "nothing said in the world stands over the login screens";

    armed_ = false;
    FollowTheWayIn(*client);
    EXPECT_TRUE(host->walker().has_value());
}

constexpr Cut kSteps[] = {
    {.pName = "the login server", .insteadOf = kAccountLogin},
    {.pName = "the shard list", .pOnScreen = &gShardMapGump},
    {.pName = "the relay", .insteadOf = kSelectServer},
    {.pName = "the game server", .insteadOf = kGameServerLogin},
    {.pName = "the character list", .pOnScreen = &gLoginGump},
    {.pName = "the entry", .insteadOf = kPlayCharacter},
    {.pName = "the world before it is whole", .insteadOf = kPlayCharacter, .afterTheEntry = true},
};

std::vector<Cut> Cuts()
{
    std::vector<Cut> cuts;
    for (const bool away : {false, true}) {
        for (Cut cut : kSteps) {
            cut.staysAway = away;
            cuts.push_back(cut);
        }
    }
    return cuts;
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, LoginCut, testing::ValuesIn(Cuts()), [](const auto& param) {
    // GoogleTest accepts only letters, digits and underscores here, so "the login server" becomes
    // "BackAtOnce_the_login_server".
    std::string name = std::string(param.param.staysAway ? "AwayAWhile_" : "BackAtOnce_") + param.param.pName;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
});

} // namespace
