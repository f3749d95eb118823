/*
 * Builds small multi records in memory and checks how a placed multi and the placement preview
 * turn them into objects. The fixture stores three multis, goes to kHome and creates the multi
 * target that the preview test uses. Components of placed multis are found in gMultiCompList and
 * preview pieces in gPreviewList, and the tests compare both with places worked out from the
 * records.
 */
#include "world/world_fixture.h"

#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "world/dynamic_obj.h"
#include "world/multis.h"
#include "world/tile_data.h"

namespace {

constexpr Graphic kFloor = 1100;
constexpr Graphic kWallPiece = 1101;
constexpr Graphic kTable = 1102;

struct Part {
    int graphic, x, y, z;
    uint32_t flags;
};

std::vector<uint8_t> MultiOf(const std::vector<Part>& parts)
{
    std::vector<int> words;
    std::vector<uint8_t> bytes;
    for (const Part& part : parts) {
        // A record is four 16-bit words followed by 32-bit flags. The mask turns a negative offset
        // into its 16-bit pattern, so -3 is written as 0xFFFD.
        const std::vector<uint8_t> fields = Words16({part.graphic, part.x & 0xFFFF, part.y & 0xFFFF, part.z & 0xFFFF});
        bytes.insert(bytes.end(), fields.begin(), fields.end());
        const std::vector<uint8_t> flags = Words32({part.flags});
        bytes.insert(bytes.end(), flags.begin(), flags.end());
    }
    return bytes;
}

class Multis : public WorldFixture {
protected:
    Multis()
    {
        // The last record of multi 1 has flags 0 and lies at x = 4, farther out than the others,
        // so the expected radius of 3 shows that hidden records are not measured.
        files.Put(
            FILEID_MULTI, 1,
            MultiOf({{kFloor, 0, 0, 0, 0}, {kWallPiece, 2, -3, 0, 1}, {kWallPiece, 1, 1, 5, 1}, {kFloor, 4, 0, 0, 0}}));
        files.Put(FILEID_MULTI, 2, MultiOf({{kTable, 0, 0, 0, 0}, {kFloor, 0, 0, 0, 0}}));
        files.Put(FILEID_MULTI, 3, MultiOf({{kWallPiece, 0, 0, 0, 0}, {kFloor, -1, 0, 0, 1}}));
        gItemTileData.Edit(kTable).height = 10;
        GoTo(kHome);
        CreateMultiTarget();
    }

    static std::vector<Location> ComponentPlaces()
    {
        std::vector<Location> places;
        for (const CObj* pComponent : gMultiCompList)
            places.push_back(pComponent->position);
        return places;
    }
};

TEST_F(Multis, AMultiMovesWithItsComponents)
{
    const CDynamicObj& house = *Drop(Item(1), kFirstMultiGraphic + 1, kHome.moved({2, 2}));
    EXPECT_EQ(house.graphic(), kFloor) << "the first record is the multi's own";
    ASSERT_TRUE(house.multi);
    EXPECT_EQ(house.multi->size(), 2U) << "only the shown records after the first";
    EXPECT_EQ(house.multi->radius(), 3);
    // The multi stands at (102, 102), so the offset (2, -3) gives (104, 99). The z offset of 5 is
    // added in the same way.
    EXPECT_EQ(ComponentPlaces(), (std::vector<Location>{{104, 99, 0}, {103, 103, 5}}));
    for (const CObj* pComponent : gMultiCompList)
        EXPECT_TRUE(pComponent->IsMultiComponent() && pComponent->inDrawList);

    const CObj* pFirst = house.multi->component(0);
    Drop(Item(1), kFirstMultiGraphic + 1, kHome.moved({2, 2}));
    EXPECT_EQ(house.multi->component(0), pFirst) << "the same place changes nothing";

    Drop(Item(1), kFirstMultiGraphic + 1, kHome.moved({-1, 0}));
    EXPECT_EQ(house.position, kHome.moved({-1, 0}));
    EXPECT_EQ(ComponentPlaces(), (std::vector<Location>{{101, 97, 0}, {100, 101, 5}}));

    // The same serial with another multi keeps the object, so the reference house stays good, but
    // its components are rebuilt and pFirst must not be used from here on.
    Drop(Item(1), kFirstMultiGraphic + 3, kHome);
    EXPECT_EQ(house.graphic(), kWallPiece);
    EXPECT_EQ(ComponentPlaces(), (std::vector<Location>{{99, 100, 0}})) << "the old components went";
}

TEST_F(Multis, AMultiWithOnlyItsFirstRecordShownHasNoComponents)
{
    const CDynamicObj& table = *Drop(Item(2), kFirstMultiGraphic + 2, kHome.moved({1, 0}));
    ASSERT_TRUE(table.multi);
    EXPECT_EQ(table.multi->size(), 0U);
    EXPECT_EQ(table.multi->radius(), 0);
    EXPECT_EQ(table.graphic(), kTable);
    const CDynamicObj& plain = *Drop(Item(3), kFirstMultiGraphic + 9, kHome.moved({2, 0}));
    EXPECT_FALSE(plain.multi) << "a multi the file does not have is a plain item";
    EXPECT_TRUE(plain.inDrawList);
}

TEST_F(Multis, APreviewOnATableStandsOnItsTopForOneFrameAndLeavesNoTrace)
{
    Drop(Item(4), kTable, kHome.moved({3, 0}).moved({0, 0}));
    // The table's top is at 5 + 10 = 15, which is where a preview piece with z 0 has to stand.
    CObjectManager::FindObject(Item(4))->PlaceInWorld({103, 100, 5});
    // The origin 10, 10, 0 is taken off the piece's own place, which leaves it exactly on the cell
    // given to PlacePreviewAt.
    gMultiTarget->LoadObjectList({{.graphic = kWallPiece, .x = 10, .y = 10, .z = 0}}, 10, 10, 0);
    ASSERT_TRUE(IsPlacementPreviewActive());
    EXPECT_EQ(gMultiTarget->list()->name, "objlist");

    PlacePreviewAt({103, 100});
    ASSERT_EQ(gPreviewList.size(), 1U);
    const CMultiPreviewObj* pPreview = *gPreviewList.begin();
    EXPECT_EQ(pPreview->position, (Location{103, 100, 15}));
    EXPECT_TRUE(IsInCell(pPreview, {103, 100}));
    EXPECT_EQ(gMultiTarget->lastCell(), (Location{103, 100, 15}));

    // Clearing has to take the pieces out of the map cell as well as out of gPreviewList.
    ClearPreviewItems();
    EXPECT_TRUE(gPreviewList.empty());
    for (const CDrawItem* pItem : Cell({103, 100}))
        EXPECT_FALSE(dynamic_cast<const CMultiPreviewObj*>(pItem));

    EXPECT_EQ(gMultiTarget->LoadMulti(1, 0, 0, 0), 1);
    EXPECT_EQ(gMultiTarget->list()->name, "multi");
    EXPECT_EQ(gMultiTarget->list()->components.size(), 4U) << "every record, shown or not";
    EXPECT_EQ(gMultiTarget->LoadMulti(9, 0, 0, 0), 0);
    gMultiTarget->Clear();
    EXPECT_FALSE(IsPlacementPreviewActive());
}

} // namespace
