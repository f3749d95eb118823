/*
 * These tests darken a plain grey back buffer with the two light passes and check the result pixel
 * by pixel: how the night's level is worked out, how the mask of a light takes darkness off, and
 * in which colour. The fixture writes the light files before thelightthingie::startup and sets
 * levels that give darkness 15. The passes change what is already in the buffer, so it is filled
 * again before a pass. At darkness 15 a channel of 16 ends as 8, at 5 as 13 and at 0 as 16.
 */
#include "platform/files.h"
#include "render/back_buffer.h"
#include "render/colour.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/light_colours.h"
#include "render/lights.h"
#include "render/skip_draw.h"
#include "render/stage.h"
#include "shared/base/settings.h"
#include "support/data_files.h"
#include "support/headless/devices.h"
#include "world/tile_data.h"

#include <gmock/gmock.h>

namespace {

constexpr Pixel kMidGrey = PackPixel(16, 16, 16);
constexpr Size kMask{8, 8};
constexpr int kMaskValue = 20;

// Light 0 is an 8 x 8 mask of 20s, light 1 is one row too tall for the mask file, light 2 has a value of 40 at every
// point.
void WriteLightFiles()
{
    std::string masks(kMask.width * kMask.height, static_cast<char>(kMaskValue));
    masks += std::string(kMask.width * kMask.height, static_cast<char>(40));
    // An index entry is offset, length and size, with the rows in the upper half. Entry 1 needs
    // bytes 64 to 136, but the file has 128; entry 2 reads the second mask.
    const std::vector<uint8_t> index = Words32({0, 64, 0x00080008, 64, 72, 0x00090008, 64, 64, 0x00080008});
    WriteFile("lightidx.mul", {reinterpret_cast<const char*>(index.data()), index.size()});
    WriteFile("light.mul", masks);
}

class Lights : public Stage {
protected:
    static constexpr Graphic kFlame = 3948; // lightens blue wholly, red and green by half
    static constexpr Graphic kWall = 1002;

    Lights()
    {
        WriteLightFiles();
        PutItem(kFlame, {10, 10}, kWhite, TileFlag::LightSource);
        PutItem(kWall, {44, 80}, 0x7C00);
        Open();
        thelightthingie::startup();
        gGlobalLightLevel = 20;
        gPersonalLightLevel = 5;
    }

    // The levels and the pixel format are globals, so they are put back for the tests that follow.
    ~Lights() override
    {
        thelightthingie::shutdown();
        gGlobalLightLevel = gPersonalLightLevel = 0;
        gUse565 = gDarkNights = false;
    }

    static void FillGameArea(Pixel colour) { FillPixels(gBackBuffer, gBackBuffer.bounds(), colour); }

    // Where the mask of a light standing on the tile is centred, in game-area pixels.
    static Point LightCentreOn(Location at) { return at.topCorner() + Point{0, 43 - kHalfTile} - ViewCorner(); }

    static Rect GameArea() { return {0, 0, 640, 480}; }
};

struct DarknessCase {
    int global;
    int personal;
    bool darkNights;
    int expected;
};

// The level is global less personal, held within 0 to 31, so 40 ends as 31. DarkNights turns 14
// into 24 but leaves 12, and 13 less 10, as they are.
TEST_F(Lights, TheDarknessFollowsTheLevelsAndDarkNights)
{
    const DarknessCase kCases[] = {
        {20, 5, false, 15}, {14, 0, true, 24}, {13, 10, true, 3}, {40, 0, false, 31},
        {5, 5, false, 0},   {10, 16, true, 0}, // the personal light outshines the night, even under DarkNights
        {12, 0, true, 12},
    };
    for (const DarknessCase& c : kCases) {
        gGlobalLightLevel = c.global;
        gPersonalLightLevel = c.personal;
        gDarkNights = c.darkNights;
        EXPECT_EQ(DarknessLevel(), c.expected) << c.global << " - " << c.personal;
    }
    gGlobalLightLevel = 20;
    pPlayerObject->SetGraphic(Body::MaleGhost);
    EXPECT_EQ(DarknessLevel(), 0) << "a ghost sees no darkness";
}

TEST_F(Lights, BothPassesHalveAMidGreyAtDarkness15InEitherPixelFormat)
{
    for (const bool use565 : {false, true}) {
        for (const bool coloured : {false, true}) {
            // The format is set before the fill, which writes the grey in the format in force.
            gUse565 = use565;
            FillGameArea(kMidGrey);
            coloured ? DrawLightsColored(GameArea()) : DrawLights(GameArea());
            // Green has six bits in 565, so its 8 is shifted by 6 to leave the lowest of them 0.
            const Pixel expected = use565 ? Pixel{8 << 11 | 8 << 6 | 8} : PackPixel(8, 8, 8);
            EXPECT_EQ(gBackBuffer.at({0, 0}), expected) << use565 << coloured;
            EXPECT_EQ(gBackBuffer.at({639, 479}), expected) << use565 << coloured;
        }
    }
}

TEST_F(Lights, ALampLightsItsSurroundingsInItsColour)
{
    const Location at = kHome.moved({2, 0});
    Place(kFlame, at).facing = 0;
    const Point centre = LightCentreOn(at);

    FillGameArea(kMidGrey);
    DrawLightsColored(GameArea());
    // Darkness 15 less half of 20 for red and green, less all of it for blue.
    EXPECT_EQ(gBackBuffer.at(centre), PackPixel(13, 13, 16));
    // An 8 x 8 mask covers -4 to 3 around its centre, so its first point is lit and the one at +4
    // is not.
    EXPECT_EQ(gBackBuffer.at(centre + Point{-kMask.width / 2, -kMask.height / 2}), PackPixel(13, 13, 16));
    EXPECT_EQ(gBackBuffer.at(centre + Point{kMask.width / 2, 0}), PackPixel(8, 8, 8)) << "outside the mask";
    EXPECT_EQ(gBackBuffer.at(centre - Point{0, kMask.height / 2 + 1}), PackPixel(8, 8, 8));

    gUse565 = true;
    FillGameArea(kMidGrey);
    DrawLightsColored(GameArea());
    EXPECT_EQ(gBackBuffer.at(centre), Pixel{13 << 11 | 13 << 6 | 16});

    gUse565 = false;
    FillGameArea(kMidGrey);
    DrawLights(GameArea());
    EXPECT_EQ(gBackBuffer.at(centre), kMidGrey) << "without colours, 20 takes off all of 15";
}

TEST_F(Lights, ALightThatCrossesBlocksIsCutAtTheirEdges)
{
    // Blocks are 64 x 48 from the rectangle's corner; the mask is shifted so that the seams cross it.
    const Location at = kHome.moved({2, 0});
    Place(kFlame, at).facing = 0;
    const Point centre = LightCentreOn(at);
    // The first block is 64 x 48, so the corner of four blocks falls on the light's centre and
    // each holds a 4 x 4 piece of the mask.
    const Rect area{centre.x - 64, centre.y - 48, centre.x + 64, centre.y + 48};
    FillGameArea(kMidGrey);
    DrawLightsColored(area);
    for (int y = centre.y - 4; y < centre.y + 4; ++y) {
        for (int x = centre.x - 4; x < centre.x + 4; ++x)
            ASSERT_EQ(gBackBuffer.at({x, y}), PackPixel(13, 13, 16)) << x << ", " << y;
    }
    EXPECT_EQ(gBackBuffer.at({centre.x - 5, centre.y}), PackPixel(8, 8, 8));
    EXPECT_EQ(gBackBuffer.at(area.corner() - Point{1, 1}), kMidGrey) << "outside the rectangle";
}

TEST_F(Lights, AWallInFrontHidesALightAndABadIdIsNoLight)
{
    const Location at = kHome.moved({2, 0});
    CDynamicObj& lamp = Place(kFlame, at);
    const Point centre = LightCentreOn(at);
    struct Case {
        int lightId;
        bool wall;
        Pixel expected;
    };
    // Light 2 takes 40 / 2 = 20 off red and green, more than the darkness of 15, so the grey comes
    // back whole.
    const Case kCases[] = {
        {0, false, PackPixel(13, 13, 16)}, {0, true, PackPixel(8, 8, 8)},
        {1, false, PackPixel(8, 8, 8)},   // its mask would run past the file
        {100, false, PackPixel(8, 8, 8)}, // no light
        {2, false, PackPixel(16, 16, 16)},
    };
    for (const Case& c : kCases) {
        lamp.facing = static_cast<uint8_t>(c.lightId);
        CDynamicObj* pWall = c.wall ? &Place(kWall, {at.x + 1, at.y + 1, 10}) : nullptr;
        FillGameArea(kMidGrey);
        DrawLightsColored(GameArea());
        EXPECT_EQ(gBackBuffer.at(centre), c.expected) << c.lightId << " " << c.wall;
        // Left standing, the wall would hide the light in the cases that follow.
        if (pWall)
            pWall->Release();
    }
}

TEST_F(Lights, AWornTorchTakesItsLightFromItsTileDataAndMovesWithTheWalk)
{
    constexpr Graphic kTorch = 1003;
    PutItem(kTorch, {4, 4}, kWhite, TileFlag::LightSource);
    gItemTileData.Edit(kTorch).lightIndex = 0;
    CMobile& bearer = PlaceMobile(Body::Man, kHome.moved({-2, 0}));
    Dress(bearer, Layer::OffHand, kTorch, 0).facing = 100; // its own facing does not count while it is worn
    bearer.walkOffset = {-10, 0};
    // The walk offset is taken away, so -10 moves the light 10 pixels to the right.
    const Point centre = bearer.position.topCorner() + Point{1 + 10, 20 - kHalfTile} - ViewCorner();
    FillGameArea(kMidGrey);
    DrawLightsColored(GameArea());
    EXPECT_EQ(gBackBuffer.at(centre), kMidGrey) << "white light: 20 takes off all of 15";
    EXPECT_EQ(gBackBuffer.at(centre + Point{kMask.width / 2, 0}), PackPixel(8, 8, 8));

    // Its area is marked as the torch is placed and moved.
    RedrawDirtyRects();
    // The marks left by placing the bearer were drawn away above, so the single one here is the
    // torch's.
    InvalidateObjectLight(*bearer.worn(Layer::OffHand));
    ASSERT_EQ(DirtyRects().size(), 1U);
    EXPECT_EQ(DirtyRects()[0], Rect::At(centre - Point{4, 4}, kMask));
}

TEST_F(Lights, AFixedMaskIsMarkedWhereItIsDrawnAndMissingFilesAreToldOf)
{
    // This magic light names no light of its own, but in colour it takes light 2 all the same.
    constexpr Graphic kMagicLight = 14620;
    const Location at = kHome.moved({2, 0});
    CDynamicObj& light = Place(kMagicLight, at);
    // Facing holds a light id, and 100 names no light. Without colour that is final and nothing is
    // marked; in colour the graphic's fixed id is used instead.
    light.facing = 100;
    const Point centre = LightCentreOn(at);
    for (const bool coloured : {true, false}) {
        gColoredLighting = coloured;
        RedrawDirtyRects();
        InvalidateObjectLight(light);
        const std::vector<Rect> marked(DirtyRects().begin(), DirtyRects().end());
        EXPECT_EQ(marked, coloured ? std::vector<Rect>{Rect::At(centre - Point{4, 4}, kMask)} : std::vector<Rect>{})
            << coloured;
    }
    gColoredLighting = true;

    // The lights are shut down before their files are removed, and started again so that the
    // fixture's own shutdown has a start to match.
    thelightthingie::shutdown();
    platform::RemoveFile("lightidx.mul");
    platform::RemoveFile("light.mul");
    thelightthingie::startup();
    // Two files cannot be opened and two boxes are shown; the second is for light.mul.
    ASSERT_EQ(headless::gDevices.boxes.size(), 2U);
    EXPECT_THAT(headless::gDevices.boxes[1].text, testing::StartsWith("Failed to open mmf "));
    EXPECT_THAT(headless::gDevices.boxes[1].text, testing::HasSubstr("light.mul: Error "));
    EXPECT_EQ(headless::gDevices.boxes[1].caption, "MMF Error");
    headless::gDevices.boxes.clear();
    FillGameArea(kMidGrey);
    DrawLightsColored(GameArea());
    EXPECT_EQ(gBackBuffer.at(centre), PackPixel(8, 8, 8)) << "the night without lights";
}

// The expected amounts are in the order red, green, blue.
struct ColourCase {
    Graphic graphic;
    int mask;
    std::array<int, 3> lightened;
};

// A mask value is looked up per channel: for 3948, 20 gives 10, 10 and 20, and for 8148, 7 gives
// 3, 3 and 7, the halves rounding down. A value below 0 counts as 0, so -3 takes off nothing.
TEST(LightColours, EachGraphicLightensTheChannelsByItsCurves)
{
    const ColourCase kCases[] = {
        {1, 20, {20, 20, 20}}, {3948, 20, {10, 10, 20}}, {8148, 7, {3, 3, 7}},
        {7885, 20, {0, 6, 0}}, {14700, 31, {8, 0, 28}},  {2560, 12, {29, 14, 0}},
        {4900, 20, {6, 3, 0}}, {6587, 9, {9, 0, 0}},     {6530, 17, {2, 2, 0}},
        {5703, 10, {2, 2, 0}}, {3630, 31, {27, 27, 27}}, {2560, 40, {31, 15, 0}}, // a curve ends at 31
        {2560, -3, {0, 0, 0}}, {14612, 24, {0, 14, 0}},
    };
    for (const ColourCase& c : kCases) {
        const LightColour colour = LightColourOf(c.graphic);
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_EQ(LightenBy(colour, channel, c.mask), c.lightened[channel]) << c.graphic << " " << channel;
    }
    EXPECT_TRUE(HasFixedLightId(14620));
    EXPECT_FALSE(HasFixedLightId(3948));
}

} // namespace
