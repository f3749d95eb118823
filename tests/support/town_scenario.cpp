#include "support/town_scenario.h"

#include "app/game_state.h"
#include "net/client_sock.h"
#include "standin/login.h"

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

void TownScenario::EnterWorldAt(uint32_t serial, standin::Place place, uint8_t direction)
{
    constexpr uint8_t kLoginDone = 0x55;
    ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
    client->Pass();
    server->Send(standin::EnterWorld({.serial = serial,
                                      .x = static_cast<uint16_t>(place.x),
                                      .y = static_cast<uint16_t>(place.y),
                                      .direction = direction}));
    server->Send(standin::Make(kLoginDone));
    ASSERT_TRUE(client->RunUntil([] { return gInGame; }));
}
