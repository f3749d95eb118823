/*
 * Checks the picture shown while a multi is being placed: it appears on the cell under the
 * pointer, on top of what stands there, and is gone after the click. The fixture lays ground,
 * places a table and makes the target and map gump that the test drives. Whole presented screens
 * from before, during and after are compared.
 */
#include "render/stage.h"

#include "platform/screen.h"
#include "render/back_buffer.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/mouse.h"
#include "world/multis.h"
#include "world/tile_data.h"

namespace {

constexpr Graphic kTable = 1102;
constexpr Graphic kGhost = 1103;
constexpr Location kTableAt{103, 100, 5};

class PlacementPreview : public Stage {
protected:
    PlacementPreview()
    {
        files.Put(FILEID_ART, 0, CountingLandArt(0x3000));
        PutItem(kTable, {40, 30}, 0x7C00);
        gItemTileData.Edit(kTable).height = 10;
        PutItem(kGhost, {20, 50}, 0x03E0);
        Open();
        LayLand(0);
        Place(kTable, kTableAt);
        CreateMultiTarget();
        GraphicManager::pMapGump = new CMapGump;
        GraphicManager::pMapGump->visible = true;
    }

    ~PlacementPreview() override { delete GraphicManager::pMapGump.get(); }
};

TEST_F(PlacementPreview, OnATableItStandsOnTheTopForOneFrameAndAClickLeavesNoTraceOfIt)
{
    Seen({});
    // This is taken before the pointer moves, as both later screens are measured against it.
    const Pixels before = Presented();

    // The pointer over the middle of the table's tile.
    const Point pointer = Location{103, 100, 0}.topCorner() + Point{0, kHalfTile} - ViewCorner();
    // Mouse moves take screen points, while HandleLButtonDown below takes the point within the
    // game area.
    MouseManager::OnMouseMove(pointer + Point{gGameAreaX, gGameAreaY});
    gMultiTarget->LoadObjectList({{.graphic = kGhost, .x = 4, .y = 4, .z = 0}}, 4, 4, 0);
    RedrawDirtyRects();
    // The table stands at 5 and is 10 high, so its top is at 15.
    EXPECT_EQ(gMultiTarget->lastCell(), (Location{103, 100, 15}));
    EXPECT_TRUE(gPreviewList.empty()) << "its items last while one frame is drawn";
    const Pixels previewed = Presented();
    EXPECT_NE(previewed, before);

    // The ghost's lowest row is that of an item at z 15; the row below it is as it was.
    const Point foot = Location{103, 100, 15}.topCorner() + Point{0, kTileSide - 2} - ViewCorner();
    const Point underFoot = foot + Point{0, 1};
    // Points are in the game area but the picture is the whole screen, row after row, hence the
    // shift and the screen's width.
    const auto at = [](const Pixels& picture, Point point) {
        const Point onScreen = point + Point{gGameAreaX, gGameAreaY};
        return picture[onScreen.y * platform::GetScreen().size.width + onScreen.x];
    };
    EXPECT_NE(at(previewed, foot), at(before, foot));
    EXPECT_EQ(at(previewed, underFoot), at(before, underFoot));

    GraphicManager::pMapGump->HandleLButtonDown(pointer);
    EXPECT_FALSE(IsPlacementPreviewActive()) << "the click ends the placement";
    RedrawDirtyRects();
    EXPECT_EQ(Presented(), before);
}

} // namespace
