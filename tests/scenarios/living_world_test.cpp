// The sample town by night and under a spell, as the stand-in shows it to a player who has logged in the real way.
#include "app/game_state.h"
#include "net/login_lists.h"
#include "render/back_buffer.h"
#include "render/bitmap.h"
#include "render/colour.h"
#include "render/draw_manager.h"
#include "render/effects.h"
#include "render/lights.h"
#include "render/seated.h"
#include "sampledata/content/town_plan.h"
#include "sampledata/content/town_population.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "standin/sky.h"
#include "support/gallery.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"
#include "support/town_scenario.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/shard_map_gump.h"
#include "world/dynamic_obj.h"
#include "world/map_manager.h"
#include "world/multis.h"
#include "world/player.h"
#include "world/seasons.h"
#include "world/weather.h"

#include <set>

#include <gtest/gtest.h>

namespace {

namespace town = sample::town;

constexpr Serial kCaster = 0x105; // Brother Anselm
constexpr Serial kMark = 0x102;   // Guard Osric

class LivingWorld : public TownScenario {
protected:
    // The sum of the channels of what the player sees at a tile's middle.
    static int BrightnessAt(Location at)
    {
        // A tile's top corner plus half a tile down is its middle in world pixels. Taking off the
        // view's corner makes that relative to the game area, and the next line adds the area's
        // own place on the screen.
        const Point inGameArea = at.topCorner() + Point{0, kHalfTile} - ViewCorner();
        const Pixel pixel = ScreenPixels().at(inGameArea + Point{gGameAreaX, gGameAreaY});
        return RedOf(pixel) + GreenOf(pixel) + BlueOf(pixel);
    }

    // Collects the effects among the top-level gumps, in the order of that list. The pointers are
    // plain and effects end while the client runs, so the tests below ask again in every wait
    // instead of keeping an old result.
    static std::vector<CMissileGump*> Running()
    {
        std::vector<CMissileGump*> effects;
        for (CGump* pGump : TopLevelGumps()) {
            if (pGump->IsMissileGump())
                effects.push_back(static_cast<CMissileGump*>(pGump));
        }
        return effects;
    }
};

// Turns a place on the town's plan into a world location at height 0, so that the tests can use
// small coordinates counted from the town's origin.
Location InTown(int x, int y)
{
    return {town::kOrigin.x + x, town::kOrigin.y + y, 0};
}

} // namespace

TEST_F(LivingWorld, AtNightTheLampsLightTheMarket)
{
    LogIn();
    const Location brazier = InTown(19, 20);
    const Location dark = InTown(22, 14); // far from every light
    // Both places are measured by day first, because the night checks compare each place with
    // itself and not with a fixed brightness.
    const int brazierByDay = BrightnessAt(brazier);
    const int darkByDay = BrightnessAt(dark);

    server->Send(standin::GlobalLight(19));
    ASSERT_TRUE(client->RunUntil([] { return gGlobalLightLevel == 19; }));
    // The light level changes when the packet is handled; one more frame is needed before the
    // screen shows it.
    client->RunFrame();
    SaveScreenToGallery("world_night_lamps");
    // The two limits pull apart: a spot without a lamp must lose more than half of its daylight,
    // while the brazier's tile must keep more than two thirds.
    EXPECT_LT(BrightnessAt(dark), darkByDay / 2) << "night falls";
    EXPECT_GT(BrightnessAt(brazier), brazierByDay * 2 / 3) << "the brazier lights its surroundings";

    // The brazier's light is orange: red stays, blue goes.
    const Point beside = brazier.topCorner() + Point{30, kHalfTile} - ViewCorner() + Point{gGameAreaX, gGameAreaY};
    // This samples a point 30 pixels to the side of the tile's top corner line, so that the light
    // is judged on the surroundings and not on the middle of the brazier's tile.
    const Pixel lit = ScreenPixels().at(beside);
    EXPECT_GT(RedOf(lit), BlueOf(lit));
}

TEST_F(LivingWorld, AMonkCastsAFireballThatFliesAtTheGuardAndBursts)
{
    LogIn();
    const town::Spot3 at = town::kResidents[5].at;
    // With both a source and a target serial, kind 0 yields an effect that moves towards a mobile,
    // as the check on its form shows. The explodes flag is what the second wait relies on.
    server->Send(standin::GraphicEffect({.kind = 0,
                                         .source = kCaster,
                                         .target = kMark,
                                         .graphic = town::effect::Fireball,
                                         .sourceX = at.x,
                                         .sourceY = at.y,
                                         .sourceZ = at.z,
                                         .speed = 2,
                                         .explodes = true}));
    ASSERT_TRUE(client->RunUntil([] { return !Running().empty(); }));
    const CMissileGump* pBall = Running()[0];
    EXPECT_EQ(pBall->form(), CMissileGump::Form::MovingToMobile);
    client->Run(200);
    SaveScreenToGallery("world_spell_fireball");
    // The burst is a new effect of the standing form. Waiting for exactly one effect also makes
    // sure that the ball itself has gone.
    ASSERT_TRUE(client->RunUntil([] {
        const std::vector<CMissileGump*> running = Running();
        return running.size() == 1 && running[0]->form() == CMissileGump::Form::Standing;
    }));
    client->Run(150);
    SaveScreenToGallery("world_spell_burst");

    // The two markers enclose the glitter and the lightning, which arrive together but are to play
    // one after the other. The waits below follow that order: first a clinging effect at the front
    // of the list, then the lightning.
    server->Send(standin::SequenceMarker(0));
    server->Send(standin::GraphicEffect(
        {.kind = 3, .source = kCaster, .graphic = town::effect::Glitter, .speed = 8, .duration = 20, .renderMode = 2}));
    server->Send(standin::GraphicEffect({.kind = 1, .source = kCaster}));
    server->Send(standin::SequenceMarker(1));
    ASSERT_TRUE(client->RunUntil([] {
        const std::vector<CMissileGump*> running = Running();
        return !running.empty() && running[0]->form() == CMissileGump::Form::Clinging;
    }));
    client->Run(100);
    SaveScreenToGallery("world_spell_glitter");
    ASSERT_TRUE(client->RunUntil([] {
        const std::vector<CMissileGump*> running = Running();
        return !running.empty() && running[0]->isLightning();
    })) << "the flash comes after the glitter";
    client->RunFrame();
    SaveScreenToGallery("world_spell_lightning");
}

TEST_F(LivingWorld, ItRainsAndSnowsOverTheTown)
{
    LogIn();
    server->Send(standin::Weather(WeatherManager::kRain, 40, 12));
    ASSERT_TRUE(client->RunUntil([] { return WeatherManager::State() == WeatherManager::kRain; }));
    ASSERT_TRUE(client->RunUntil([] { return WeatherManager::ParticleCount() == 40; }))
        << "23 at first, then one a tick up to the count";
    SaveScreenToGallery("world_rain");

    // The rain is cleared and its particles are awaited down to zero first, so that the fifty
    // counted at the end can only be snow.
    server->Send(standin::Weather(WeatherManager::kNone, 0, 0));
    ASSERT_TRUE(client->RunUntil([] { return WeatherManager::ParticleCount() == 0; }));
    server->Send(standin::Weather(WeatherManager::kSnow, 50, -5));
    ASSERT_TRUE(client->RunUntil([] { return WeatherManager::State() == WeatherManager::kSnow; }));
    client->Run(500);
    SaveScreenToGallery("world_snow");
    EXPECT_EQ(WeatherManager::ParticleCount(), 50);
    EXPECT_EQ(WeatherManager::Level(), 50);
}

TEST_F(LivingWorld, WinterCoversTheClearingInSnowAndTheFountainRuns)
{
    LogIn();
    const CObj* pFountain = nullptr;
    for (const CObj* pObj : gWorldObjects)
        pFountain = pObj->graphic() == town::item::Fountain ? pObj : pFountain;
    ASSERT_TRUE(pFountain);
    // A set drops repeated offsets, so the twenty samples, 50 ms apart, reduce to the distinct
    // pictures seen. The check fails on a missing picture as well as on an unexpected one.
    std::set<int> frames;
    for (int pass = 0; pass < 20; ++pass) {
        client->Run(50);
        frames.insert(pFountain->frameOffset);
    }
    EXPECT_EQ(frames, (std::set<int>{0, 1, 2, 3})) << "the fountain runs through its four pictures";

    const Location clearing = InTown(30, 18);
    // The land is checked before the season changes, so that finding snow there later proves a
    // replacement and not just what the map held from the start.
    EXPECT_EQ(MapManager::GetLandTile(clearing.tile()), town::land::WildGrass);
    server->Send(standin::SeasonChange(Season::Winter));
    ASSERT_TRUE(client->RunUntil([] { return gSeason == Season::Winter; }));
    client->RunFrame();
    SaveScreenToGallery("world_winter");
    EXPECT_EQ(MapManager::GetLandTile(clearing.tile()), town::land::Snow);

    server->Send(standin::SeasonChange(Season::Autumn));
    ASSERT_TRUE(client->RunUntil([] { return gSeason == Season::Autumn; }));
    client->RunFrame();
    SaveScreenToGallery("world_autumn");
    // Autumn is judged by the objects and not by the land: at least one object in the world must
    // now carry the graphic of the autumn oak.
    bool autumnOak = false;
    for (const CObj* pObj : gWorldObjects)
        autumnOak = autumnOak || pObj->graphic() == town::item::AutumnOak;
    EXPECT_TRUE(autumnOak);
}

TEST_F(LivingWorld, AHutStandsByTheMarketAsOneItemOfTheServers)
{
    LogIn();
    const CDynamicObj* pHut = nullptr;
    // Only an object that has a multi and stands on the hut's tile matches, so an ordinary item on
    // that tile is passed over.
    for (CDynamicObj* pObj : gDynamicObjects)
        pHut = pObj->multi && pObj->position.tile() == InTown(24, 13).tile() ? pObj : pHut;
    ASSERT_TRUE(pHut);
    EXPECT_EQ(pHut->multi->size(), 19U) << "eight more floors, a corner, a window, a door and eight walls";
    // The components have to be in the draw list one by one; a multi of the right size whose parts
    // were left out would not be seen.
    for (size_t i = 0; i < pHut->multi->size(); ++i)
        EXPECT_TRUE(pHut->multi->component(i)->inDrawList);
    SaveScreenToGallery("world_house");
}

TEST_F(LivingWorld, TheGuardSitsOnHisChair)
{
    LogIn();
    const CMobile* pGuard = FindMobile(kMark);
    ASSERT_TRUE(pGuard);
    EXPECT_TRUE(IsMobileSeated(*pGuard));
    SaveScreenToGallery("world_seated");

    // A close look, four times as large.
    constexpr int kSide = 120;
    constexpr int kZoom = 4;
    // The centre of the guard's bounds, moved from world pixels to screen pixels in the same way
    // as in BrightnessAt.
    const Point centre = pGuard->bounds.centre() - ViewCorner() + Point{gGameAreaX, gGameAreaY};
    Bitmap close({kSide * kZoom, kSide * kZoom}, "seated close-up");
    const PixelView screen = ScreenPixels();
    for (int y = 0; y < kSide * kZoom; ++y) {
        // Integer division repeats each screen pixel four times in both directions. With x from 0
        // to 479, x / 4 - 60 runs from -60 to 59, which puts the guard in the middle of the
        // picture.
        for (int x = 0; x < kSide * kZoom; ++x)
            close.view().row(y)[x] = screen.at(centre + Point{x / kZoom - kSide / 2, y / kZoom - kSide / 2});
    }
    // The pixels were copied unchanged from the screen, so they have to be saved in the screen's
    // own format.
    SaveToGallery("world_seated_close", close.view(), platform::GetScreen().format);
}
