/*
 * Builds the world of a town test in order: sandbox and configuration, server, host if wanted,
 * then the client. Each client pass polls the server, so the helpers need only act on the client
 * and let passes run for both sides to exchange data. The client is declared last and so destroyed
 * first, while the server and the install folder still exist.
 */
#include "support/town_scenario.h"

#include "app/game_state.h"
#include "net/client_sock.h"
#include "shared/base/gumps_manager.h"
#include "standin/login.h"
#include "support/screen_points.h"
#include "windows/items/container_gump.h"
#include "world/container.h"
#include "world/player.h"

TownScenario::TownScenario(const TownSetup& setup)
{
    sandbox.UseSampleData();
    // The lines are added after the sample zo.cfg, which must be in place by now, and before the
    // client starts.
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
    // The constructor already runs the client up to its first read of input, so the server is
    // first polled in the pass after that.
    client.emplace();
    client->OnEveryPass([this] { server->Poll(); });
}

void TownScenario::EnterWorldAt(uint32_t serial, standin::Place place, uint8_t direction)
{
    constexpr uint8_t kLoginDone = 0x55;
    ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
    // This pass polls the server, which gives it the chance to take up the connection before
    // anything is sent.
    client->Pass();
    server->Send(standin::EnterWorld({.serial = serial,
                                      .x = static_cast<uint16_t>(place.x),
                                      .y = static_cast<uint16_t>(place.y),
                                      .direction = direction}));
    server->Send(standin::Make(kLoginDone));
    ASSERT_TRUE(client->RunUntil([] { return gInGame; }));
}

void TownScenario::OpenPaperdoll()
{
    const std::optional<Point> onPlayer = ScreenPointOn(*pPlayerObject);
    ASSERT_TRUE(onPlayer);
    client->MoveMouse(*onPlayer);
    client->DoubleClick(*onPlayer);
    ASSERT_TRUE(client->RunUntil([] { return FindTopLevelGump(&CGump::IsPaperdollGump, pPlayerObject) != nullptr; }));
    client->RunFrame();
}

CContainerGump* TownScenario::BackpackWindow()
{
    // Null at each stage means no window: no backpack worn, no gump for it, or a gump of another
    // kind.
    const CContainerObj* pBackpack = AsContainer(pPlayerObject->worn(Layer::Backpack));
    CGump* pWindow = pBackpack ? pBackpack->containerGump.get() : nullptr;
    return pWindow && pWindow->IsContainerGump() ? static_cast<CContainerGump*>(pWindow) : nullptr;
}

CDynamicObj* TownScenario::ItemInWindow(const CGump* pWindow, Graphic graphic)
{
    const CContainerObj* pContainer = pWindow ? AsContainer(pWindow->owner.get()) : nullptr;
    if (!pContainer)
        return nullptr;
    for (CDynamicObj* pItem : pContainer->contents) {
        if (pItem->graphic() == graphic)
            return pItem;
    }
    return nullptr;
}

Point TownScenario::OnItem(const CContainerGump& window, const CDynamicObj& item)
{
    // Tries each pixel from the top left, row by row, since an item may be hit only at some of
    // them. The first hit is turned into a screen point; without one the test fails and the answer
    // is the point 0, 0.
    for (int y = 0; y < window.size.height; ++y) {
        for (int x = 0; x < window.size.width; ++x) {
            if (window.GetItemAt({x, y}) == &item)
                return window.GumpToScreenCoords({x, y});
        }
    }
    ADD_FAILURE() << "the item cannot be pointed at";
    return {};
}

void TownScenario::PickUp(Point from)
{
    client->MoveMouse(from);
    client->LeftDown(from);
    // The button is still down here, so this move of 8 pixels each way is what turns the press
    // into a drag.
    client->MoveMouse(from + Point{8, 8});
    client->Pass();
}

void TownScenario::DropAt(Point to)
{
    client->MoveMouse(to);
    // A pass at the target with the item still held, before the button is let go.
    client->Pass();
    client->LeftUp(to);
    client->Pass();
}
