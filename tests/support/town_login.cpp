#include "support/town_login.h"

#include "app/game_state.h"
#include "net/login_lists.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "support/scenario.h"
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
