/*
 * Builds the small world that the render tests look at. Pictures and bodies are put into the data
 * files first, then Open installs those files, makes the screen and stands the player in the
 * middle of the view, and after that land, items and mobiles are placed. Seen redraws and reads
 * one pixel back.
 */
#include "render/stage.h"

#include "render/back_buffer.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/figure_frames.h"
#include "render/graphic_manager.h"
#include "render/skip_draw.h"
#include "shared/base/obj_mem.h"
#include "world/map_manager.h"
#include "world/tile_data.h"

void Stage::Open(Size screen)
{
    files.Install();
    GraphicManager::startup();
    MakeScreen(screen);
    gMapCenterX = kHome.x;
    gMapCenterY = kHome.y;
    DrawManager::Recentre();

    pPlayerObject = new CPlayerMobile(1, Body::Man);
    pPlayerObject->standing = true;
    pPlayerObject->PlaceInWorld(kHome);
    // The view begins half a game area up and left of the player's tile, which puts that tile's
    // top corner in the middle.
    gViewLeft = kHome.topCorner().x - GraphicManager::getGameplayWindowCenterX();
    gViewTop = kHome.topCorner().y - GraphicManager::getGameplayWindowCenterY();
}

void Stage::PutItem(Graphic graphic, Size size, Pixel colour, uint32_t flags)
{
    files.Put(FILEID_ART, kFirstItemArt + graphic, SolidItemArt(size, colour));
    gItemTileData.Edit(graphic).flags = flags;
}

void Stage::PutBody(int animBody, Rect box, Pixel colour)
{
    const Record record = SolidAnimation(box, colour, 10);
    // Fills the records from this body's first up to, but not including, the next body's first.
    for (int index = AnimFrameOf(animBody, 3, 0, 0).record; index < AnimFrameOf(animBody + 1, 3, 0, 0).record; ++index)
        files.Put(FILEID_ANIM, index, record);
}

void Stage::LayLand(Graphic land)
{
    for (int y = -kViewRange; y <= kViewRange; ++y) {
        for (int x = -kViewRange; x <= kViewRange; ++x)
            NewLandObj(land, kHome.moved({x, y}))->AddToDrawList();
    }
}

CDynamicObj& Stage::Place(Graphic graphic, Location at)
{
    // Items and mobiles draw on one counter, which starts at 2 because Open gives the player
    // serial 1.
    CDynamicObj& item = *NewDynamicObj(kItemSerialBit | nextSerial_++, graphic, 0);
    item.PlaceInWorld(at);
    return item;
}

CMobile& Stage::PlaceMobile(Graphic body, Location at)
{
    CMobile& mobile = *new CMobile(nextSerial_++, body);
    mobile.standing = true;
    mobile.facing = 3;
    mobile.drawnZ = at.z;
    mobile.PlaceInWorld(at);
    return mobile;
}

CDynamicObj& Stage::Dress(CMobile& mobile, int layer, Graphic graphic, int animBody)
{
    // Tile data belongs to the graphic, so this changes every item that shares it.
    gItemTileData.Edit(graphic).animationId = animBody;
    gItemTileData.Edit(graphic).quality = layer;
    CDynamicObj& item = *NewDynamicObj(kItemSerialBit | nextSerial_++, graphic, 0);
    item.Equip(mobile, layer);
    return item;
}

Point Stage::FeetOf(Location at)
{
    return at.topCorner() + Point{1, 20} - ViewCorner();
}

Pixel Stage::Seen(Point at)
{
    ClearScreenBackground();
    RedrawDirtyRects();
    return gBackBuffer.at(at);
}
