#include "world/world_fixture.h"

#include "app/core/byte_writer.h"
#include "net/handlers/effects.h"
#include "net/wire.h"
#include "render/draw_manager.h"
#include "shared/base/animedit.h"
#include "world/land.h"
#include "world/seasons.h"

namespace {

struct SeasonCase {
    int season;
    int id;
    int land;
    int statics;
};

TEST(Seasons, EachSeasonSubstitutesByItsOwnTable)
{
    const SeasonCase kCases[] = {
        {Season::Winter, 196, 282, 196},        {Season::Winter, 1539, 284, 1539},
        {Season::Winter, 809, 918, 809},        {Season::Winter, 3239, 3239, 3239},
        {Season::Spring, 196, 196, 196},        {Season::Spring, 3239, 3239, 3204},
        {Season::Spring, 3348, 3348, 3371},     {Season::Summer, 3239, 3239, 3239},
        {Season::Autumn, 3213, 3213, 3270},     {Season::Autumn, 3481, 3481, 3483},
        {Season::Desolation, 196, 196, 196},    {Season::Desolation, 3233, 3233, 7086},
        {Season::Desolation, 7038, 7038, 7732}, {Season::Winter, 0x4000, 0x4000, 0x4000},
        {Season::Winter, -1, -1, -1},
    };
    for (const SeasonCase& c : kCases) {
        gSeason = c.season;
        EXPECT_EQ(SeasonMapLand(c.id), c.land) << c.season << ": " << c.id;
        if (c.id >= 0) {
            EXPECT_EQ(SeasonMapStatic(static_cast<Graphic>(c.id)), c.statics) << c.season << ": " << c.id;
        }
    }
    gSeason = Season::Summer;
}

class AnimatedItems : public WorldFixture {
protected:
    ~AnimatedItems() override
    {
        gAnimData.Clear();
        gSeason = Season::Summer;
    }

    // Steps until the object's frame offset changes; the number of steps it took.
    static int StepsUntilChange(const CObj& object, int limit = 50)
    {
        const int8_t before = object.frameOffset;
        for (int step = 1; step <= limit; ++step) {
            animCrap::Update();
            if (object.frameOffset != before)
                return step;
        }
        return 0;
    }
};

TEST_F(AnimatedItems, ObjectsThatShareAGraphicStepTogetherOnceATick)
{
    AnimDataEntry& entry = gAnimData.Edit(kTorch);
    entry = {.frameOffsets = {0, 1, 2}, .frameCount = 3, .interval = 1};
    const CObj& first = *Drop(Item(1), kTorch, kHome.moved({1, 0}));
    const CObj& second = *Drop(Item(2), kTorch, kHome.moved({2, 0}));
    animCrap::Update();
    EXPECT_EQ(first.frameOffset, 1);
    EXPECT_EQ(second.frameOffset, 1);
    animCrap::Update();
    animCrap::Update();
    EXPECT_EQ(first.frameOffset, 0) << "past the last frame, the first";
    EXPECT_EQ(second.frameOffset, 0);
}

TEST_F(AnimatedItems, AnIntervalOf8StepsEvery8thTick)
{
    gAnimData.Edit(kTorch) = {.frameOffsets = {0, 5}, .frameCount = 2, .interval = 8, .start = 3};
    const CObj& torch = *Drop(Item(1), kTorch, kHome.moved({1, 0}));
    StepsUntilChange(torch); // to a tick where (tick + 3) is a multiple of 8
    EXPECT_EQ(StepsUntilChange(torch), 8);
    EXPECT_EQ(StepsUntilChange(torch), 8);
}

TEST_F(AnimatedItems, TheFileIsReadInGroupsAndItsCountsAreKeptInBounds)
{
    ByteWriter file;
    for (int group = 0; group < 2; ++group) {
        file.u32le(0);
        for (int entry = 0; entry < 8; ++entry) {
            for (int frame = 0; frame < kMaxAnimDataFrames; ++frame)
                file.u8(static_cast<uint8_t>(group * 8 + entry == 9 ? frame : 0));
            const bool odd = group * 8 + entry == 9;
            file.u8(odd ? 80 : 0); // the current frame, beyond the count
            file.u8(odd ? 70 : 0); // more frames than an entry holds
            file.u8(odd ? 4 : 0);
            file.u8(odd ? 2 : 0);
        }
    }
    const Bytes written = file.written();
    WriteFile("animdata.mul", {reinterpret_cast<const char*>(written.data()), written.size()});
    LoadAnimData();
    const AnimDataEntry& entry = gAnimData[9];
    EXPECT_EQ(entry.frameCount, kMaxAnimDataFrames);
    EXPECT_EQ(entry.currentFrame, 0);
    EXPECT_EQ(entry.interval, 4);
    EXPECT_EQ(entry.start, 2);
    EXPECT_EQ(entry.frameOffsets[63], 63);
    EXPECT_EQ(gAnimData[100].interval, 8) << "past the file, the cleared table";
}

TEST_F(AnimatedItems, WithoutTheFileNothingAnimates)
{
    gAnimData.Edit(9).frameCount = 5;
    LoadAnimData();
    EXPECT_EQ(gAnimData[9].frameCount, 0);
    EXPECT_EQ(gAnimData[9].interval, 8);
    EXPECT_EQ(gAnimData[9].frameOffsets[0], 0);
}

// All the land around home is grass of id 196.
class SeasonalWorld : public WorldFixture {
protected:
    SeasonalWorld()
    {
        for (int bx = 10; bx <= 14; ++bx) {
            for (int by = 10; by <= 14; ++by) {
                ByteWriter block;
                block.u32le(0);
                for (int cell = 0; cell < 64; ++cell) {
                    block.u16le(196);
                    block.u8(0);
                }
                files.PutRecord(FILEID_MAP0, bx * 512 + by, block.written());
            }
        }
        // A chair east of home and a tree east of that.
        gItemTileData.Edit(kChair).height = 3;
        const std::vector<uint8_t> statics = {0x4E, 0x0B, 5, 4, 0, 0, 0, /**/ 0xA7, 0x0C, 6, 4, 0, 0, 0};
        files.Put(FILEID_STATICS0, 12 * 512 + 12, statics);
        GoTo(kHome);
    }

    ~SeasonalWorld() override { gSeason = Season::Summer; }

    static constexpr Graphic kChair = 2894;
    static constexpr Graphic kTree = 3239;

    // Where in its cell's order of painting the first object of the graphic stands.
    static std::ptrdiff_t PlaceInCell(Point tile, Graphic graphic)
    {
        const std::vector<CDrawItem*> cell = Cell(tile);
        for (size_t i = 0; i < cell.size(); ++i) {
            const CObj* pObj = AsObj(cell[i]);
            if (pObj && pObj->graphic() == graphic)
                return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }

    static int LandAt(Point tile)
    {
        for (const CDrawItem* pItem = DrawMapThingie::CellOf(tile); pItem; pItem = pItem->nextDraw) {
            if (pItem->IsLand() && pItem->position.tile() == tile)
                return static_cast<const CLandObj*>(pItem)->graphic;
        }
        return -1;
    }
};

TEST_F(SeasonalWorld, WinterTurnsTheGrassToSnowAndKeepsWhatTheServerSent)
{
    Drop(Item(5), kPebble, kHome.moved({1, 1}));
    ASSERT_EQ(LandAt(kHome.tile()), 196);
    const std::vector<uint8_t> winter = FromHex("BC 03 01");
    HandleSeasonChange(Packet(winter));
    EXPECT_EQ(gSeason, Season::Winter);
    EXPECT_EQ(LandAt(kHome.tile()), 282);
    EXPECT_EQ(LandAt(kHome.tile() + Point{5, -3}), 282);
    EXPECT_TRUE(IsInCell(CObjectManager::FindObject(Item(5)), kHome.tile() + Point{1, 1}));
    EXPECT_TRUE(IsInCell(pPlayerObject, kHome.tile()));
}

TEST_F(SeasonalWorld, SpringRemakesTheTreesAndWhoSitsOnAChairIsStillPaintedOverIt)
{
    const Point chair = kHome.tile() + Point{1, 0};
    Move(0x50, {chair.x, chair.y, 0}, 2);
    ASSERT_LT(PlaceInCell(chair, kChair), PlaceInCell(chair, Body::Man));
    ASSERT_EQ(PlaceInCell(kHome.tile() + Point{2, 0}, kTree), 1);

    const std::vector<uint8_t> spring = FromHex("BC 00 01");
    HandleSeasonChange(Packet(spring));
    EXPECT_EQ(gSeason, Season::Spring);
    EXPECT_EQ(PlaceInCell(kHome.tile() + Point{2, 0}, kTree), -1);
    EXPECT_EQ(PlaceInCell(kHome.tile() + Point{2, 0}, 3204), 1) << "the spring tree, over its land";
    EXPECT_NE(PlaceInCell(chair, kChair), -1);
    EXPECT_LT(PlaceInCell(chair, kChair), PlaceInCell(chair, Body::Man));
}

} // namespace
