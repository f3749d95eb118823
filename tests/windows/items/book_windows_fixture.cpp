#include "windows/items/book_windows_fixture.h"

#include "app/game_state.h"
#include "net/dispatch.h"
#include "net/wire.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/objects.h"
#include "world/tile_data.h"

void BookWindows::SetUp()
{
    StartOnSampleData();
    HueManager::startup(); // the pages' ink is hued
    gItemTileData.Edit(kSpellbookGraphic).flags = TileFlag::Container;
    CObjectManager::CreateItem(kBook, kBookGraphic, 0);
    CObjectManager::CreateItem(kSpellbook, kSpellbookGraphic, 0);

    gInGame = true;
    WriteFile("cipher.cfg", TestCipherFile(100));
    server.emplace(sandbox.installFolder());
    ASSERT_EQ(server->failure(), "");
    gClientSock = std::make_shared<CClientSock>();
    ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
}

void BookWindows::TearDown()
{
    CGumpManager::CloseAllGumps();
    while (gFrontGump)
        delete gFrontGump;
    CObjectManager::ReleaseAll();
    gClientSock.reset();
    server.reset();
    gInGame = false;
    GumpFixture::TearDown();
}

void BookWindows::Type(std::string_view keys)
{
    for (const char key : keys) {
        // The focus is looked up afresh for each key, since a key may close the gump or move the
        // focus.
        if (gFocusGump)
            gFocusGump->HandleKeyPress(static_cast<unsigned char>(key));
    }
}

void BookWindows::Key(int code)
{
    if (gFocusGump)
        gFocusGump->HandleKeyPress(code);
}

void BookWindows::SingleClick(Point at)
{
    Click(at);
    // Without the wait, a click made straight after this one would pair with it into a double
    // click.
    Wait(600);
}

void BookWindows::DoubleClick(Point at)
{
    Click(at);
    Click(at);
}

void BookWindows::Receive(const std::vector<uint8_t>& packet)
{
    const Packet received{Bytes(packet.data(), packet.size())};
    FindPacketHandler(received.id())(received);
}
