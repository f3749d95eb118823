#include "windows/maps/map_windows_fixture.h"

#include "app/game_state.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"

void MapWindows::SetUp()
{
    StartOnSampleData();
    HueManager::startup();
    gInGame = true;
    server.emplace(sandbox.installFolder());
    ASSERT_EQ(server->failure(), "");
    gClientSock = std::make_shared<CClientSock>();
    ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
}

void MapWindows::TearDown()
{
    CGumpManager::CloseAllGumps();
    // Some windows outlive the close-all, and deleting a window can still send, so the socket must
    // outlast them.
    while (gFrontGump)
        delete gFrontGump;
    gClientSock.reset();
    gInGame = false;
    GumpFixture::TearDown();
}

PixelView MapWindows::OnScreen(const CGump& window)
{
    const PixelView screen = DrawFrame();
    const Rect area = window.screenRect().clipped(screen.bounds());
    return {screen.row(area.top) + area.left, area.width(), area.height(), screen.pitch};
}
