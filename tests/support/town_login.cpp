/*
 * Brings a started client from its login screens into the world. LogInToTown starts the connection
 * by direct calls and then confirms the shard and the character by key, waiting for each list to
 * arrive. FollowTheWayIn goes by what is on the screen instead: it asks WayOn for the next thing
 * to confirm, presses Enter and waits for that answer to change. A failed assertion leaves only
 * the function it stands in, so a caller goes on unless it checks.
 */
#include "support/town_login.h"

#include "app/game_state.h"
#include "net/login_lists.h"
#include "platform/keys.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "support/scenario.h"
#include "ui/waiting_gump.h"
#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/shard_map_gump.h"

#include <gtest/gtest.h>

void LogInToTown(Scenario& client)
{
    ASSERT_TRUE(ConnectToLoginServer());
    VerifyAccount("visitor", "", gNextLoginKey);
    ASSERT_TRUE(client.RunUntil([] { return !gGameServers.empty(); }));
    // The shard screen must be left by a choice: closed without one, it goes back to the main menu and hangs up.
    ASSERT_TRUE(gShardMapGump);
    client.Press(13);
    ASSERT_TRUE(client.RunUntil([] { return !gCharacterListNames[0].empty(); }));
    ASSERT_TRUE(gLoginGump && gLoginGump->visible);
    client.Press(13);
    ASSERT_TRUE(client.RunUntil([] { return gInGame; }));
    client.RunFrame();
}

namespace {

// Long enough for the stand-in to answer a step, and for a lost connection to be tried again.
constexpr uint32_t kSettleMilliseconds = 3000;
constexpr int kMostSteps = 12;

bool Shows(const Weak<CGump>& screen)
{
    return screen && screen->visible;
}

} // namespace

std::string WayOn()
{
    std::string buttonless;
    for (CGump* pGump : TopLevelGumps()) {
        if (!pGump->IsWaitingGump() || !pGump->visible)
            continue;
        // IsWaitingGump has vouched for the type. A box with a button wins at once, even if one
        // without was met before it.
        const auto& box = static_cast<const CWaitingGump&>(*pGump);
        if (box.buttonShown())
            return "the button of \"" + box.text + "\"";
        buttonless = box.text;
    }
    // A box without a button holds up the screens too, so none of them is offered while it shows.
    if (!buttonless.empty())
        return {};
    if (Shows(gLoginGump))
        return "the character list";
    if (Shows(gShardMapGump))
        return "the shard list";
    if (Shows(gAcctLoginGump))
        return "the account form";
    return {};
}

void FollowTheWayIn(Scenario& client)
{
    for (int step = 0; step < kMostSteps && !gInGame; ++step) {
        const std::string way = WayOn();
        ASSERT_FALSE(way.empty()) << "no way on after " << step << " steps";
        SCOPED_TRACE(way);
        client.Press(platform::Key::Enter);
        (void)client.RunUntil(
            [&way] {
                // An empty answer is waited out, as it may be a box that is about to go. Running
                // out of time is no failure here: the next step looks again, and presses Enter
                // once more if the way is still the same.
                const std::string now = WayOn();
                return gInGame || (!now.empty() && now != way);
            },
            kSettleMilliseconds);
    }
    ASSERT_TRUE(gInGame);
    client.RunFrame();
}
