/*
 * Renders a tiny radar over a made-up map and reads single pixels back to see which land, static
 * or house colour won. The fixture writes the radar art, map blocks, statics and colour table
 * before it starts the client, then fills two hues and sets the map's centre. Tests change the
 * centre, light or player before Open(), since opening renders the radar. Shown() turns a map
 * column and row into the pixel to read. Rendered map colours are expected with their lowest bit
 * set, so black reads as 1, while 0 means outside the frame art.
 */
#include "ui/gump_fixture.h"

#include "app/core/byte_writer.h"
#include "net/handlers/effects.h"
#include "net/wire.h"
#include "render/back_buffer.h"
#include "render/lights.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "support/gallery.h"
#include "support/headless/devices.h"
#include "windows/maps/radar_gump.h"
#include "world/map_manager.h"
#include "world/mobile.h"
#include "world/obj.h"
#include "world/player.h"

#include <memory>
#include <utility>

namespace {

// The colour that fills the radar's art. A pixel that still has it after a render was not covered
// by the map.
constexpr Pixel kKey = 1057;
constexpr int kFarLand = 3;  // at x 5119
constexpr int kNearLand = 4; // everywhere else
constexpr Graphic kRock = 7;
constexpr Pixel kFarColour = 0x7C00;  // red
constexpr Pixel kNearColour = 0x03E0; // green
constexpr Pixel kRockColour = 0x001F; // blue
constexpr Hue kDarkHue = 5;
constexpr Pixel kDarkHueColour = 0x0842;
constexpr Hue kIgnoredHue = 1025;

// A radar of 20 x 20 pixels shows 10 x 10 tiles: with the centre at (0, 100), columns 0..9 are x 5115..5119, 0..4
// and rows 0..9 are y 95..104. Map column m, row b lies at x = 9 + m - b, rows m + b and m + b + 1.
constexpr Point Shown(int column, int row)
{
    return {9 + column - row, column + row};
}

class Radar : public GumpFixture {
protected:
    void SetUp() override
    {
        PutArt(GumpType::LargeRadar, {20, 20}, kKey);
        PutMapColumns();
        WriteColours();
        Start();
        gHueTable[kDarkHue - 1].colours[0] = kDarkHueColour; // which the rock's red channel, 0, selects
        // The table starts at hue 1, hence the less one. The ignored hue gets the dark colour too,
        // so the rock at (3, 102) would show dark if its hue were applied.
        gHueTable[kIgnoredHue - 1].colours[0] = kDarkHueColour;
        gMapCenterX = 0;
        gMapCenterY = 100;
    }

    void TearDown() override
    {
        delete gRadarGump.get();
        // The light levels are globals, and a value left over from one test would darken the radar
        // of the next.
        gGlobalLightLevel = gPersonalLightLevel = 0;
        delete std::exchange(pPlayerObject, nullptr);
        GumpFixture::TearDown();
    }

    // The blocks of columns 5112..5119, 0..7 and 5120..5127 around row 100, with a rock on each side of the seam.
    void PutMapColumns()
    {
        for (const int blockX : {639, 0, 640}) {
            // Blocks are 8 tiles square, so 11 to 13 cover rows 88 to 111 and with them the shown
            // rows 95 to 104.
            for (int blockY = 11; blockY <= 13; ++blockY) {
                ByteWriter record;
                record.u32le(0);
                for (int cell = 0; cell < 64; ++cell) {
                    // Column 7 of block 639 is x 639 * 8 + 7 = 5119, the last before the seam. Its
                    // own colour shows on which side of x 0 it is drawn.
                    record.u16le(blockX == 639 && cell % 8 == 7 ? kFarLand : kNearLand);
                    record.u8(0);
                }
                // Blocks are numbered down each column of 512, so block x 639, y 12 is record 639
                // * 512 + 12. A record has a four-byte head and 64 cells of three bytes.
                files.PutRecord(FILEID_MAP0, blockX * 512 + blockY, record.written());
            }
        }
        // A static rock at (5118, 100) and at (1, 100), a dark one at (2, 101), at (3, 100) an id past the colours,
        // and at (3, 102) a rock whose hue, 1025, lies past those a static may take.
        const std::vector<uint8_t> far = {kRock, 0, 6, 4, 0, 0, 0};
        // Each static is seven bytes: id, x and y within the block, height, hue. Row 4 of block 12
        // is y 100. The id C001 plus the statics' offset 4000 is 10001 in hex, beyond the table's
        // 10000 entries. The last hue, bytes 01 04, is 1025.
        const std::vector<uint8_t> near = {kRock, 0,    1, 4, 0, 0, 0, /**/ kRock, 0, 2, 5, 0, kDarkHue, 0,
                                           0x01,  0xC0, 3, 4, 0, 0, 0, /**/ kRock, 0, 3, 6, 0, 0x01,     0x04};
        files.Put(FILEID_STATICS0, 639 * 512 + 12, far);
        files.Put(FILEID_STATICS0, 0 * 512 + 12, near);
    }

    static void WriteColours()
    {
        ByteWriter colours;
        for (int id = 0; id < 0x10000; ++id) {
            const Pixel colour = id == kFarLand ? kFarColour : id == kNearLand ? kNearColour : 0;
            // Statics follow the land colours, so a static's colour lies at its id plus 0x4000.
            // Land tile 7 has the rock's number and stays black.
            colours.u16le(id == 0x4000 + kRock ? kRockColour : colour);
        }
        const Bytes bytes = colours.written();
        WriteFile("radarcol.mul", {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }

    static CGump& Open() { return *CGumpManager::OpenGump(nullptr, GumpType::LargeRadar); }

    static Pixel At(Point point) { return gRadarGump->frame().at(point); }
};

TEST_F(Radar, TheMapWrapsAtTheSeamForLandButNotForStatics)
{
    // A piece of a house at (3, 99), and one below the ground at (4, 99).
    const auto piece = [](Location at) {
        // The caller must hold the returned pointer while the radar renders, because the list is
        // given a reference to an object which that pointer owns.
        auto pPiece = std::make_unique<CObj>(kRock);
        pPiece->SetMultiComponent();
        pPiece->position = at;
        gMultiCompList.PushBack(*pPiece);
        return pPiece;
    };
    const auto house = piece({3, 99, 0});
    const auto cellar = piece({4, 99, -10});
    Open();
    // Column 8 is x 3 and row 4 is y 99. The piece at height 0 covers the land, while its
    // neighbour at -10 stays hidden beneath it.
    EXPECT_EQ(At(Shown(8, 4)), kRockColour | 1) << "a house's piece";
    EXPECT_EQ(At(Shown(9, 4)), kNearColour | 1) << "under the ground";
    EXPECT_EQ(At(Shown(8, 5)), kNearColour | 1) << "an id past the colours is skipped";
    for (const int row : {0, 5, 9}) {
        EXPECT_EQ(At(Shown(4, row)), kFarColour | 1) << "x 5119 beside x 0, row " << row;
        EXPECT_EQ(At(Shown(5, row)), kNearColour | 1) << "x 0";
    }
    // Column 3 is x 5118. Its land is drawn beside x 0, but the rock standing there is not.
    EXPECT_EQ(At(Shown(3, 5)), kNearColour | 1) << "the static at 5118 stays on its side";
    EXPECT_EQ(At(Shown(6, 5)), kRockColour | 1) << "the static at x 1";
    EXPECT_EQ(At(Shown(7, 6)), kDarkHueColour | 1) << "in its hue";
    EXPECT_EQ(At(Shown(8, 7)), kRockColour | 1) << "a hue past 1024 counts as none";
    EXPECT_EQ(At({0, 0}), 0) << "outside the frame art";
    SaveToGallery("radar_seam", gRadarGump->frame());
}

TEST_F(Radar, BeyondTheSeamTheMapEndsAtX5120)
{
    // A column shows the centre less 5 plus its number. Columns 0 to 2 are therefore 5117 to 5119,
    // which stay blank from this side, though they are drawn when the centre is at 0.
    gMapCenterX = 5122; // columns 0..9 are x 5117..5126
    Open();
    for (const int row : {0, 5, 9}) {
        for (const int column : {0, 1, 2})
            EXPECT_EQ(At(Shown(column, row)), kKey) << "x " << 5117 + column << " lies outside, row " << row;
        EXPECT_EQ(At(Shown(3, row)), kNearColour | 1) << "x 5120";
    }
}

TEST_F(Radar, TheWorldsDarknessShadesItUpToFullNightAndAGhostSeesItByDay)
{
    struct Case {
        int global;
        int personal;
        bool ghost;
        Pixel expected;
    };
    // The darkness is the global level less the personal one, held between 0 and 31. Both 16 and
    // 20 less 4 take green from 31 to 15, which is 01E0, while 4 less 20 darkens nothing.
    const Case cases[] = {
        {0, 0, false, kNearColour | 1},
        {16, 0, false, 0x01E0 | 1},
        {20, 4, false, 0x01E0 | 1},
        {31, 0, false, 1},
        {40, 0, false, 1}, // no darker than 31
        {4, 20, false, kNearColour | 1},
        {31, 0, true, kNearColour | 1},
    };
    pPlayerObject = new CPlayerMobile(1, Body::Man);
    for (const Case& test : cases) {
        gGlobalLightLevel = test.global;
        gPersonalLightLevel = test.personal;
        pPlayerObject->SetGraphic(test.ghost ? Body::MaleGhost : Body::Man);
        Open();
        EXPECT_EQ(At(Shown(5, 5)), test.expected) << test.global << " " << test.personal << " " << test.ghost;
        // The next case needs a new window, because the levels are read as the radar is rendered.
        delete gRadarGump.get();
    }
}

TEST_F(Radar, ANewLightLevelRendersItAtOnce)
{
    Open();
    const std::vector<uint8_t> night = FromHex("4F 1F");
    HandleGlobalLight(Packet(night));
    // 1F is level 31, full night. No refresh is called between the packet and this check, so the
    // handler itself must render.
    EXPECT_EQ(At(Shown(5, 5)), 1);
}

TEST_F(Radar, ADragLeavesAtLeast160PixelsOfItOnTheScreen)
{
    CGump& radar = Open();
    Drag({10, 10}, {2000, 1500});
    // The limit is on the left and top edges here, and on the right and bottom edges in the other
    // direction, where a 20-pixel radar stops at 160 - 20 = 140.
    EXPECT_EQ(radar.position, (Point{gScreenWidth - 160, gScreenHeight - 160}));
    Drag(radar.position + Point{10, 10}, {-1000, -1000});
    EXPECT_EQ(radar.position, (Point{160 - 20, 160 - 20})) << "the radar is 20 pixels square";
}

TEST_F(Radar, TheCentreTurnsWhiteAfterARenderAndChangesEveryFifthUpdate)
{
    Open();
    const Point centre{10, 10};
    // Read before the first update, while the centre still shows the plain map.
    const Pixel map = At(centre);
    std::vector<Pixel> seen;
    for (int update = 0; update < 11; ++update) {
        RefreshAndBlinkRadar(*gRadarGump);
        seen.push_back(At(centre));
    }
    const Pixel white = 0x7FFF;
    // Five updates white, five with the map's colour, then white again. The device clock is not
    // advanced inside the loop, so the count of updates alone drives the change.
    EXPECT_EQ(seen, (std::vector<Pixel>{white, white, white, white, white, map, map, map, map, map, white}));
    headless::gDevices.Advance(500);
    RefreshAndBlinkRadar(*gRadarGump);
    EXPECT_EQ(At(centre), white) << "rendered anew";
}

} // namespace
