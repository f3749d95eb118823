#include "support/town_scenario.h"

TownScenario::TownScenario(const TownSetup& setup)
{
    sandbox.UseSampleData();
    if (setup.firstLaunchOver || !setup.config.empty())
        WriteFile("zo.cfg",
                  ReadFile("zo.cfg") + (setup.firstLaunchOver ? "ClientFirstLaunch=no\n" : "") + setup.config);
    server.emplace(sandbox.installFolder());
    if (setup.hosted)
        host.emplace(*server);
    if (setup.startClient)
        StartClient();
}

void TownScenario::StartClient()
{
    client.emplace();
    client->OnEveryPass([this] { server->Poll(); });
}
