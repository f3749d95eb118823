// The client drawing the sample town: the player and the town's population are put into the world as the object
// handlers will put them, and real frames go through the frame routine, the dirty rectangles and the ring.
#include "app/game_state.h"
#include "app/main_window.h"
#include "net/client_sock.h"
#include "render/back_buffer.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/pictures.h"
#include "sampledata/content/town_population.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/objects.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "world/corpse.h"
#include "world/map_manager.h"
#include "world/tile_data.h"

#include <gtest/gtest.h>

namespace {

namespace town = sample::town;

constexpr Serial kFirstMobile = 100;
constexpr Serial kFirstItem = kItemSerialBit + 1000;

Location At(town::Spot3 spot)
{
    return {static_cast<int16_t>(spot.x), static_cast<int16_t>(spot.y), static_cast<int8_t>(spot.z)};
}

// The settings are added to the sample's own.
struct SampleSandbox : Sandbox {
    explicit SampleSandbox(std::string_view settings)
    {
        UseSampleData();
        WriteFile("zo.cfg", ReadFile("zo.cfg") + std::string(settings));
    }
};

class Town : public testing::Test {
protected:
    explicit Town(std::string_view settings = "") : sandbox(settings)
    {
        // Only what a frame needs of a connection: there is no server to log in to here.
        gClientSock = std::make_shared<CClientSock>();
        // As the end of a login does: the pre-game screens go, and the game area is shown.
        CGumpManager::ResetGumps();
        if (GraphicManager::pMapGump)
            GraphicManager::pMapGump->visible = true;
    }

    ~Town() override
    {
        CObjectManager::ReleaseAll();
        gClientSock.reset();
    }

    // As the login's confirmation does: the player's body and place, then the centre on it.
    void Arrive(town::Spot3 spot, int direction = town::kPlayerDirection)
    {
        pPlayerObject->SetGraphic(town::body::Man);
        pPlayerObject->hue = town::hue::Fair;
        pPlayerObject->facing = direction;
        pPlayerObject->standing = true;
        pPlayerObject->PlaceInWorld(At(spot));
        MapManager::SetCenter(At(spot), 0);
        pPlayerObject->UpdateDrawOffset();
        DrawManager::UpdateRoofCut();
    }

    void Dress(CMobile& wearer, const std::array<town::Worn, town::kMostWorn>& clothes)
    {
        for (const town::Worn& worn : clothes) {
            if (worn.graphic == 0)
                break;
            CDynamicObj& item = *CObjectManager::CreateItem(nextItem_++, static_cast<Graphic>(worn.graphic), 0);
            item.hue = NormalizeHue(worn.hue);
            item.Equip(wearer, worn.layer);
        }
    }

    void Populate()
    {
        Dress(*pPlayerObject, town::kPlayerClothes);
        Serial mobile = kFirstMobile;
        for (const town::Resident& resident : town::kResidents) {
            CObjectManager::HandleMove({.serial = mobile,
                                        .graphic = static_cast<Graphic>(resident.body),
                                        .at = At(resident.at),
                                        .direction = static_cast<uint8_t>(resident.direction),
                                        .hue = resident.hue});
            if (CMobile* pMobile = FindMobile(mobile++))
                Dress(*pMobile, resident.worn);
        }
        for (const town::LooseItem& loose : town::kLooseItems) {
            const Serial serial = nextItem_++;
            CObjectManager::HandleMove({.serial = serial,
                                        .graphic = static_cast<Graphic>(loose.graphic),
                                        .amount = static_cast<uint16_t>(loose.amount),
                                        .at = At(loose.at),
                                        .direction = static_cast<uint8_t>(loose.direction),
                                        .hue = loose.hue});
            for (const town::Worn& worn : loose.worn) {
                if (worn.graphic == 0)
                    break;
                const Serial piece = nextItem_++;
                CObjectManager::AddContainerItem({.serial = piece,
                                                  .graphic = static_cast<Graphic>(worn.graphic),
                                                  .container = serial,
                                                  .hue = worn.hue});
                if (CCorpse* pCorpse = AsCorpse(CObjectManager::FindObject(serial)))
                    pCorpse->RememberWorn(worn.layer, piece);
            }
        }
    }

    // A step of the player's, as the walking code takes it: the player goes on, the picture scrolls with the view,
    // and the centre follows.
    void Step(Point by, std::optional<int> z = {})
    {
        const Point before{gViewLeft, gViewTop};
        Location to = pPlayerObject->position.moved(by);
        to.z = static_cast<int8_t>(z.value_or(to.z));
        pPlayerObject->PlaceInWorld(to);
        pPlayerObject->UpdateDrawOffset();
        ScrollAndInvalidate(before - Point{gViewLeft, gViewTop});
        MapManager::MoveCenter(by, to.z);
        {
            // As a step of the walk does: the height it is drawn at changes while it is out of the draw list.
            const RedrawScope stepped(*pPlayerObject);
            pPlayerObject->UpdateDrawOffset();
        }
        DrawManager::UpdateRoofCut();
        client.RunFrame();
    }

    // Takes the picture before the walk.
    void WalkThroughTheMarket(const std::string& picture)
    {
        Arrive(town::kPlayerStart);
        Populate();
        client.RunFrame();
        SaveScreenToGallery(picture);
        for (const Point step : {Point{1, 0}, Point{1, 1}, Point{0, 1}, Point{-1, 1}, Point{-1, 0}, Point{0, -1}}) {
            Step(step);
            ASSERT_NE(gBackBufferStart, 0) << "the step must have taken the ring's seam into the picture";
            ASSERT_EQ(PixelsUnlikeAFullRedraw(), 0)
                << "after the step to " << pPlayerObject->position.x << ", " << pPlayerObject->position.y;
        }
    }

    // How many pixels of what the player sees now a full redraw shows otherwise.
    static int PixelsUnlikeAFullRedraw()
    {
        const Pixels presented = Presented();
        ClearScreenBackground();
        RedrawDirtyRects();
        const Pixels redrawn = Presented();
        int unlike = 0;
        for (size_t i = 0; i < presented.size(); ++i)
            unlike += presented[i] != redrawn[i];
        return unlike;
    }

    // How many pixels of the picture nothing was drawn on: land covers it all, and nothing else is black.
    static int UndrawnPixels()
    {
        const Pixels presented = Presented();
        return static_cast<int>(std::count(presented.begin(), presented.end(), 0));
    }

    SampleSandbox sandbox;
    Scenario client;

private:
    Serial nextItem_ = kFirstItem;
};

// The roof pieces over the tile, as they are in the draw list.
std::vector<const CObj*> RoofOver(Point tile)
{
    std::vector<const CObj*> pieces;
    for (const CDrawItem* pItem = DrawMapThingie::CellOf(tile); pItem; pItem = pItem->nextDraw) {
        const CObj* pObj = AsObj(pItem);
        if (pObj && pObj->GetTileFlags() & TileFlag::Roof)
            pieces.push_back(pObj);
    }
    return pieces;
}

// A number mistyped in the town's layout would leave a gap in the picture.
TEST_F(Town, EverythingAboutTheMarketHasAPicture)
{
    Arrive(town::kPlayerStart);
    Populate();
    int items = 0;
    for (const CObj* pObj : gWorldObjects) {
        if (pObj->IsMobile() || pObj->GetTileFlags() & TileFlag::NeverDrawn)
            continue;
        ++items;
        EXPECT_FALSE(pObj->GetArtImage().empty()) << pObj->graphic() << " at " << pObj->position.x - town::kOrigin.x
                                                  << ", " << pObj->position.y - town::kOrigin.y;
    }
    EXPECT_GT(items, 300);
}

// A worn item goes on the layer that its tile data gives, and is drawn by the animation named there.
TEST_F(Town, WhatThePeopleWearFitsTheLayersItIsWornOn)
{
    std::vector<town::Worn> clothes(town::kPlayerClothes.begin(), town::kPlayerClothes.end());
    for (const town::Resident& resident : town::kResidents)
        clothes.insert(clothes.end(), resident.worn.begin(), resident.worn.end());
    for (const town::Worn& worn : clothes) {
        if (worn.graphic == 0)
            continue;
        const auto& tile = gItemTileData[worn.graphic];
        EXPECT_TRUE(tile.flags & TileFlag::Wearable) << worn.graphic;
        EXPECT_EQ(tile.quality, worn.layer) << worn.graphic;
        if (worn.layer != town::slot::Backpack) { // which is not seen on the body
            EXPECT_NE(tile.animationId, 0) << worn.graphic;
        }
    }
    EXPECT_EQ(gItemTileData[town::item::Horse].animationId, town::worn::Horse);
}

TEST_F(Town, WalkingThroughTheMarketShowsWhatAFullRedrawShows)
{
    WalkThroughTheMarket("town_market");
}

class TownInFullScreen : public Town {
protected:
    TownInFullScreen() : Town("GamePlayWindowSize=800x600\nFullScreenRes=800x600\n") {}
};

TEST_F(TownInFullScreen, WalkingThroughTheMarketShowsWhatAFullRedrawShows)
{
    gInGame = true; // as the login leaves it
    SwitchToFullScreen();
    ASSERT_EQ(ScreenPixels().size(), (Size{800, 600}));
    WalkThroughTheMarket("town_market_full_screen");
}

TEST_F(Town, TheInnsRoofIsCutWhileThePlayerIsInside)
{
    const Point inside{town::kOrigin.x + 12, town::kOrigin.y + 10};
    Arrive({inside.x, inside.y + 4, 0}, 0);
    Populate();
    client.RunFrame();
    SaveScreenToGallery("town_inn_outside");
    const std::vector<const CObj*> roof = RoofOver(inside);
    ASSERT_FALSE(roof.empty());
    for (const CObj* pPiece : roof)
        EXPECT_FALSE(pPiece->IsHidden());

    for (int step = 0; step < 4; ++step)
        Step({0, -1});
    SaveScreenToGallery("town_inn_inside");
    EXPECT_EQ(gRoofCutZ, 20);
    for (const CObj* pPiece : RoofOver(inside))
        EXPECT_TRUE(pPiece->IsHidden());
    EXPECT_EQ(PixelsUnlikeAFullRedraw(), 0);
}

TEST_F(Town, ClimbingTheHillShowsWhatAFullRedrawShows)
{
    const Point foot{town::kOrigin.x + 14, town::kOrigin.y + 41};
    Arrive({foot.x, foot.y, 0}, 6);
    Populate();
    client.RunFrame();
    for (int step = 1; step <= 4; ++step) {
        Step({-1, 0}, MapManager::GetCornerHeights(foot - Point{step, 0})[0]);
        ASSERT_EQ(PixelsUnlikeAFullRedraw(), 0) << "step " << step;
    }
    EXPECT_GT(pPlayerObject->position.z, 0);
    SaveScreenToGallery("town_hill");
    EXPECT_EQ(UndrawnPixels(), 0);
}

TEST_F(Town, TheCoastRunsOnOverTheSeam)
{
    Arrive({town::kWrapWidth - 3, town::kSeamStart.y + 5, 0}, 2);
    client.RunFrame();
    for (int step = 0; step < 5; ++step)
        Step({1, 0});
    SaveScreenToGallery("town_seam");
    EXPECT_EQ(UndrawnPixels(), 0);
    // Land built before the centre crossed the seam reads its heights from the outer area's first columns.
    for (int y = town::kSeamStart.y; y < town::kSeamStart.y + town::kSeamSize.height; ++y) {
        for (int x = 0; x < town::kSeamStart.x + town::kSeamSize.width - town::kWrapWidth; ++x)
            EXPECT_EQ(MapManager::GetCornerHeights({x + town::kWrapWidth, y}), MapManager::GetCornerHeights({x, y}))
                << x << ", " << y;
    }
    EXPECT_EQ(pPlayerObject->position.x, 2);
    EXPECT_EQ(MapManager::GetLandTile({1, town::kSeamStart.y + 14}), town::land::Water);
    EXPECT_EQ(PixelsUnlikeAFullRedraw(), 0);
}

} // namespace
