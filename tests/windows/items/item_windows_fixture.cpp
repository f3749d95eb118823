#include "windows/items/item_windows_fixture.h"

#include "app/game_state.h"
#include "render/pictures.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "ui/gump_fixture.h"
#include "world/tile_data.h"

void ItemWindows::SetUp()
{
    for (const Graphic graphic : {kPebble, kBackpack, kPouch, kHair, kHat})
        files.Put(FILEID_ART, kFirstItemArt + graphic, SolidItemArt({20, 20}, kItemColour));
    files.Put(FILEID_ART, kFirstItemArt + kCoins, SolidItemArt({20, 20}, kCoinColour));
    PutSolidGumpArt(files, 60, {206, 192}, 0x1111);
    PutSolidGumpArt(files, 61, {150, 140}, 0x2222);
    PutSolidGumpArt(files, 80, {40, 40}, 0x3333);
    GoTo(kHome);
    for (const Graphic container : {kBackpack, kPouch})
        gItemTileData.Edit(container).flags = TileFlag::Container;
    // Clears the whole entry first, so hair has no other flag or value than the two set here.
    gItemTileData.Edit(kHair) = {};
    gItemTileData.Edit(kHair).flags = TileFlag::Wearable;
    gItemTileData.Edit(kHair).quality = Layer::Hair;
    gItemTileData.Edit(kHat).flags = TileFlag::Wearable;
    gItemTileData.Edit(kHat).quality = 6;
    Wear(kBackpackSerial, kBackpack, *pPlayerObject, Layer::Backpack);

    gInGame = true;
    WriteFile("cipher.cfg", TestCipherFile(100));
    server.emplace(sandbox.installFolder());
    ASSERT_EQ(server->failure(), "");
    gClientSock = std::make_shared<CClientSock>();
    ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
}

void ItemWindows::TearDown()
{
    // Deleting a null pointer does nothing, so this also suits tests that hold no item.
    delete gDragGump.get();
    while (gFrontGump)
        delete gFrontGump;
    gClientSock.reset();
    gInGame = false;
}

void ItemWindows::Hold(Serial serial, Graphic graphic, int amount, Hue hue)
{
    gDragItemSerial = serial;
    gDragItemGraphic = graphic;
    gDragItemGraphicInc = 0;
    gDragItemAmount = static_cast<uint16_t>(amount);
    gDragItemHue = hue;
    // A copy, so changes to the tile data must be made before Hold.
    gDragItemTileFlags = gItemTileData[graphic].flags;
}

std::vector<uint8_t> ItemWindows::SteadySound(int16_t level)
{
    std::vector<uint8_t> record(40, 0); // the header, which holds the sound's name
    for (int i = 0; i < 20000; ++i) {
        // Samples are 16 bits, low byte first: 1000 is 0x03E8 and is stored as E8 03.
        record.push_back(static_cast<uint8_t>(level));
        record.push_back(static_cast<uint8_t>(level >> 8));
    }
    return record;
}
