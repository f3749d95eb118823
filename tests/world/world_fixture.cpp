/*
 * Gives tests a small world by editing a few item kinds, creating the player and centring the map
 * on it. The helpers then add or move things through CObjectManager and look the serial up again,
 * so a test sees what is really registered. Cell() and IsInCell() read back the draw list of a
 * tile.
 */
#include "world/world_fixture.h"

#include "app/game_state.h"
#include "render/draw_manager.h"
#include "world/map_manager.h"
#include "world/tile_data.h"

WorldFixture::WorldFixture()
{
    gItemTileData.Edit(kBag).flags = TileFlag::Container;
    gItemTileData.Edit(kWall).flags = TileFlag::Impassable;
    gItemTileData.Edit(kWall).height = 20;
    gItemTileData.Edit(kTorch).flags = TileFlag::LightSource | TileFlag::Animated;
    gItemTileData.Edit(kCoins).flags = TileFlag::Stackable;

    gPlayerSerial = kPlayer;
    pPlayerObject = new CPlayerMobile(kPlayer, Body::Man);
    GoTo(kHome);
}

void WorldFixture::GoTo(Location at)
{
    // Old objects and the old map go before the files are installed again, and the player is
    // placed before the view is centred on the same spot. The constructor calls this last, because
    // pPlayerObject must exist.
    CObjectManager::ReleaseAll();
    MapManager::Reset();
    files.Install();
    pPlayerObject->PlaceInWorld(at);
    pPlayerObject->UpdateDrawOffset();
    MapManager::SetCenter(at, 0);
}

CDynamicObj* WorldFixture::Drop(Serial serial, Graphic graphic, Location at, int amount)
{
    // The cast keeps 16 bits, so an amount of 65536 would arrive as 0.
    CObjectManager::HandleMove({.serial = serial, .graphic = graphic, .amount = uint16_t(amount), .at = at});
    return CObjectManager::FindObject(serial);
}

CDynamicObj* WorldFixture::Pack(Serial serial, Graphic graphic, Serial container, Point at, int amount)
{
    CObjectManager::AddContainerItem(
        {.serial = serial, .graphic = graphic, .amount = uint16_t(amount), .at = at, .container = container});
    return CObjectManager::FindObject(serial);
}

CDynamicObj* WorldFixture::Wear(Serial serial, Graphic graphic, CMobile& wearer, int layer)
{
    CObjectManager::CreateItem(serial, graphic, 0)->Equip(wearer, layer);
    return CObjectManager::FindObject(serial);
}

CMobile* WorldFixture::Move(Serial serial, Location to, int direction, Graphic body)
{
    CObjectManager::HandleMove({.serial = serial, .graphic = body, .at = to, .direction = uint8_t(direction)});
    return FindMobile(serial);
}

std::vector<CDrawItem*> WorldFixture::Cell(Point tile)
{
    std::vector<CDrawItem*> items;
    for (CDrawItem* pItem = DrawMapThingie::CellOf(tile); pItem; pItem = pItem->nextDraw)
        items.push_back(pItem);
    return items;
}

bool WorldFixture::IsInCell(const CDrawItem* pItem, Point tile)
{
    const std::vector<CDrawItem*> items = Cell(tile);
    // An item linked into the cell twice fails here just as a missing one does.
    return std::count(items.begin(), items.end(), pItem) == 1;
}
