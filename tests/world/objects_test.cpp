/*
 * Checks the life of world objects: how they are made, named, placed, contained, worn, picked up
 * and released. Most tests create items with Drop, Pack or Wear and then read both the object and
 * the global lists it should have joined or left. The player counts in gMobiles, gDynamicObjects
 * and, while placed, gWorldObjects, so a size of 1 there means that nothing else is left. Serials
 * are reused on purpose, since a second Drop of a known serial updates or moves the existing
 * object.
 */
#include "world/world_fixture.h"

#include "render/lights.h"
#include "shared/base/obj_mem.h"
#include "shared/base/settings.h"
#include "world/corpse.h"
#include "world/map_manager.h"
#include "world/map_obj.h"
#include "world/seasons.h"
#include "world/tile_data.h"

namespace {

using Objects = WorldFixture;

// Strips the item bit so that expected lists can be written as 1, 2, 3. The cast is unchecked, so
// the caller must pass a container.
std::vector<Serial> ContentsOf(const CDynamicObj* pContainer)
{
    std::vector<Serial> serials;
    for (const CDynamicObj* pItem : static_cast<const CContainerObj*>(pContainer)->contents)
        serials.push_back(pItem->serial & ~kItemSerialBit);
    return serials;
}

class StatusBar : public CGump {
public:
    bool IsStatusGump() const override { return true; }
};

} // namespace

TEST(NormalizeHue, KeepsOnlyWhatTheTableHas)
{
    // Numbers from 3000 up become 1 while the two top bits are kept: 0xC000 | 3500 turns into
    // 0xC001. With a number of 0, the 0x4000 bit is dropped but 0x8000 stays.
    const std::pair<Hue, Hue> kCases[] = {{0x8000, 0x8000}, {0x4000, 0}, {0xC000 | 3500, 0xC001},
                                          {2999, 2999},     {3000, 1},   {0x4021, 0x4021}};
    for (const auto& [sent, stored] : kCases)
        EXPECT_EQ(NormalizeHue(sent), stored) << sent;
}

// Between percent signs stands the plural ending, then a slash and the singular one: loa%ves/f%
// gives loaves and loaf. A slash outside them is plain text, and the plural takes no article. The
// last name has 20 characters and no closing sign, and its ending still counts as plural.
TEST(TileNames, TakeAnArticleOrThePlural)
{
    const struct {
        std::string_view written;
        uint32_t flags;
        const char* pSingular;
        const char* pPlural;
    } kCases[] = {
        {"loa%ves/f% of bread", TileFlag::ArticleA, "a loaf of bread", "loaves of bread"},
        {"apple%s%", TileFlag::ArticleAn, "an apple", "apples"},
        {"moon", TileFlag::ArticleThe, "the moon", "moon"},
        {"and/or", 0, "and/or", "and/or"},
        {"twenty letters lon%g", 0, "twenty letters lon", "twenty letters long"},
    };
    for (const auto& test : kCases) {
        // The tile is emptied first because copy writes no terminator; a shorter name would
        // otherwise keep the tail of the one before.
        ItemTileData& tile = gItemTileData.Edit(7) = {};
        tile.flags = test.flags;
        test.written.copy(tile.nameField.data(), tile.nameField.size());
        EXPECT_EQ(GetTileName(7, false), test.pSingular);
        EXPECT_EQ(GetTileName(7, true), test.pPlural);
    }
}

TEST(LiveObjects, AreStillFoundAfterThousandsOfOthersHaveGone)
{
    struct Thing : LiveObject {};
    std::vector<std::unique_ptr<Thing>> things(5000);
    std::vector<Weak<Thing>> watched;
    for (auto& thing : things)
        watched.emplace_back((thing = std::make_unique<Thing>()).get());
    // The stride runs 0, 1, 3, 4, 6, 7, so two of every three things go: 3334 of the 5000. The
    // handles of those must read null, and the others must still find their own object.
    for (size_t i = 0; i < things.size(); i += 1 + i % 3)
        things[i].reset();
    for (size_t i = 0; i < things.size(); ++i)
        ASSERT_EQ(watched[i].get(), things[i].get()) << i;
}

TEST_F(Objects, APoolGrowsByArraysAndHandsOutFreshObjects)
{
    // The 0x10000 in the value does not reach the amount, which becomes 7.
    gItemTileData.Edit(kCoins).value = 0x10007;
    gItemTileData.Edit(kCoins).hue = 33;
    for (int i = 0; i < 512; ++i)
        NewStaticObj(kCoins)->PlaceInWorld(kHome);
    EXPECT_EQ(CountPool(Pool::Statics).total, 512);
    EXPECT_EQ(gWorldObjects.last()->amount, 7);
    EXPECT_EQ(gWorldObjects.last()->hue, 33);
    // The 513th static makes the pool grow from 512 places to 1024. It is released at once, so the
    // live count stays at 512.
    NewStaticObj(kCoins)->Release();
    (new CObj(kCoins))->Release();
    EXPECT_EQ(CountPool(Pool::Statics).total, 1024);
    EXPECT_EQ(CountPool(Pool::Statics).live, 512);

    CDynamicObj* pFirst = Drop(Item(1), kCoins, kHome, 9);
    const Weak<CDynamicObj> watched = pFirst;
    pFirst->Release();
    const CDynamicObj* pSecond = NewDynamicObj(Item(2), 0x4000 | kPebble, 0);
    // The new item gets the memory of the released one, so the two addresses are equal. The weak
    // handle must still read null, and nothing of the old amount of 9 may remain.
    EXPECT_EQ(pSecond, pFirst);
    EXPECT_FALSE(watched);
    EXPECT_EQ(pSecond->graphic(), kPebble);
    EXPECT_EQ(pSecond->amount, 0);
    EXPECT_FALSE(pSecond->inWorld);
}

TEST_F(Objects, TheGraphicChoosesTheClassAndThePile)
{
    // With both flags set, the map class wins over the container.
    gItemTileData.Edit(2000).flags = TileFlag::Map | TileFlag::Container;
    EXPECT_TRUE(Drop(Item(1), kCorpseGraphic, kHome)->IsCorpse());
    EXPECT_TRUE(Drop(Item(2), 2000, kHome)->IsMap());
    EXPECT_TRUE(Drop(Item(3), kBag, kHome)->IsContainer());
    EXPECT_FALSE(Drop(Item(4), kPebble, kHome)->IsContainer());
    EXPECT_EQ(Pack(5, 204, Item(3))->GetArtNumber(), 24868) << "an animal for sale";

    gItemTileData.Edit(3821).flags = TileFlag::Stackable;
    // This graphic has pictures for its piles: one piece, two to five, and six or more. It is
    // therefore not drawn doubled, unlike the coins, which are doubled from an amount of 2.
    for (const auto& [amount, art] : {std::pair{1, 0x4000}, {2, 0x4001}, {5, 0x4001}, {6, 0x4002}}) {
        const CDynamicObj* pPile = Drop(Item(6), 3821, kHome, amount);
        EXPECT_EQ(pPile->GetArtNumber(), 3821 + art);
        EXPECT_FALSE(pPile->IsDrawnDoubled());
        EXPECT_EQ(Drop(Item(7), kCoins, kHome, amount)->IsDrawnDoubled(), amount > 1);
    }
}

TEST_F(Objects, DeletingAnEquippedMobileWithNestedBagsLeavesEveryListEmpty)
{
    const int liveBefore = gLiveObjects.Count();
    CMobile& mobile = *Move(2, {102, 100, 0});
    Wear(Item(1), kBag, mobile, Layer::Backpack);
    Wear(Item(2), kPebble, mobile, Layer::OffHand);
    // The torch takes the layer from the pebble, which is then no longer equipped. The second
    // torch, packed in a nested bag, adds no light, so the light list holds one entry.
    Wear(Item(3), kTorch, mobile, Layer::OffHand);
    Wear(Item(6), kPebble, mobile, Layer::Mount);
    Pack(Item(4), kBag, Item(1));
    Pack(Item(5), kTorch, Item(4));
    Pack(Item(7), kBag, Item(4));
    Pack(Item(8), kCoins, Item(7), {}, 20);
    mobile.SetAnimation({.action = 5, .frameCount = 5});
    mobile.gump = &OpenTopLevel<StatusBar>();
    FindContainer(Item(4))->containerGump = &OpenTopLevel<CGump>();
    EXPECT_FALSE(CObjectManager::FindObject(Item(2))->IsEquipped());
    EXPECT_EQ(&CObjectManager::FindObject(Item(5))->Outermost(), &mobile);
    EXPECT_EQ(gLightList.size(), 1);
    EXPECT_TRUE(mobile.IsMounted() && mobile.HasBusyHands());
    EXPECT_EQ(&CObjectManager::FindObject(Item(8))->Outermost(), &mobile);

    // A strip of a tall picture, in a cell further down.
    (new CBigMobComponent({103, 101}, 0, kTileSide, mobile))->AddToDrawList();
    EXPECT_EQ(Cell({103, 101}).size(), 2u);

    mobile.Release();
    EXPECT_EQ(gLiveObjects.Count(), liveBefore);
    EXPECT_EQ(gDynamicObjects.size(), 1);
    EXPECT_EQ(gWorldObjects.size(), 1);
    EXPECT_EQ(gMobiles.size(), 1);
    EXPECT_TRUE(gLightList.empty() && gAnimatedList.empty() && gAnimatedMobiles.empty());
    EXPECT_TRUE(gFoliageList.empty() && gMultiCompList.empty() && gPreviewList.empty());
    for (int serial = 1; serial <= 8; ++serial)
        EXPECT_FALSE(CObjectManager::FindObject(Item(serial))) << serial;
    EXPECT_EQ(Cell({102, 100}).size(), 1u) << "only the land";
    EXPECT_EQ(Cell({103, 101}).size(), 1u);
    EXPECT_EQ(CountPool(Pool::DynamicItems).live, 0);
}

TEST_F(Objects, EachClassAnswersForItself)
{
    gItemTileData.Edit(kTorch).lightIndex = 5;
    gItemTileData.Edit(kTorch).height = 30;
    CObj* pStatic = NewStaticObj(kTorch);
    CLandObj* pLand = NewLandObj(kPebble, kHome);
    CMobile& mobile = *Move(2, kHome);
    Wear(Item(1), kTorch, mobile, Layer::MainHand);
    const CDynamicObj& corpse = *Drop(Item(2), kCorpseGraphic, kHome);
    const CDynamicObj& torch = *Drop(Item(3), kTorch, kHome);

    EXPECT_FALSE(pStatic->IsDynamic());
    // Land answers yes to IsDynamic and still is no CDynamicObj, so the answer alone does not
    // permit a cast; AsDynamic has to be asked.
    EXPECT_TRUE(pLand->IsDynamic() && !AsDynamic(pLand));
    EXPECT_TRUE(torch.IsDynamic() && mobile.IsDynamic());
    EXPECT_EQ(pStatic->GetLightId(), 5);
    EXPECT_EQ(mobile.GetLightId(), 1) << "whatever it holds";
    EXPECT_EQ(torch.GetHeight(), 30);
    // Corpses and mobiles have fixed heights, while the torch takes the 30 from its tile.
    EXPECT_EQ(corpse.GetHeight(), 6);
    EXPECT_EQ(mobile.GetHeight(), 15);
    EXPECT_EQ(corpse.GetTileFlags(), 0u);
    EXPECT_EQ(mobile.GetTileFlags(), 0u);
    pStatic->Release();
    pLand->Release();
}

TEST_F(Objects, WhatLeavesTheRangeGoesWithItsContents)
{
    EXPECT_FALSE(Drop(Item(1), kPebble, {119, 100, 0}));

    // The older item follows its container in the list that is being walked.
    CDynamicObj* pOlder = Drop(Item(2), kPebble, kHome);
    // The bag at x = 82 is 18 tiles from the centre and stays, whereas 119 is 19 tiles away and
    // was refused. Moving the centre east by one puts the bag at 19, and the next update removes
    // it with the pebble inside.
    pOlder->PlaceInContainer(*AsContainer(Drop(Item(3), kBag, {82, 100, 0})), {});
    CObjectManager::UpdateMovement();
    EXPECT_EQ(gDynamicObjects.size(), 3);

    MapManager::MoveCenter({1, 0}, 0);
    CObjectManager::UpdateMovement();
    EXPECT_EQ(gDynamicObjects.size(), 1);
}

TEST_F(Objects, AnItemAcrossTheSeamIsStoredNextToTheCentre)
{
    // The wrapping area is 5120 by 4096 tiles, and the copy nearest the centre is stored: 5110 -
    // 5120 = -10 seen from x = 5, and 2 + 4096 = 4098 seen from y = 4090. Height is a signed byte,
    // so 200 becomes -56. From x = 5125, in the outer area, 5110 stays as sent.
    const struct {
        Location centre, sent, stored;
    } kCases[] = {
        {{5, 100, 0}, {5110, 100, 0}, {-10, 100, 0}},   {{5115, 100, 0}, {3, 100, 200}, {5123, 100, -56}},
        {{100, 2, 0}, {100, 4090, 0}, {100, -6, 0}},    {{100, 4090, 0}, {100, 2, 0}, {100, 4098, 0}},
        {{5125, 100, 0}, {5110, 99, 0}, {5110, 99, 0}},
    };
    for (const auto& test : kCases) {
        GoTo(test.centre);
        const CDynamicObj* pItem = Drop(Item(1), kPebble, test.sent);
        ASSERT_TRUE(pItem);
        EXPECT_EQ(pItem->position, test.stored);
    }
    GoTo({5200, 2, 0});
    EXPECT_FALSE(Drop(Item(1), kPebble, {5200, 4090, 0})) << "the outer area does not wrap";
}

TEST_F(Objects, EachKindOfContainerKeepsItsOwnOrder)
{
    // A bag lists the newest item first. Graphic 4006 goes by falling y: 30, 20, 10. For the other
    // two, x and amount run in opposite directions: 3834 has amounts 2, 5, 9 and the vendor
    // container has x 10, 20, 30.
    const std::pair<Graphic, std::vector<Serial>> kCases[] = {
        {kBag, {3, 2, 1}}, {3834, {2, 1, 3}}, {kVendorContainerGraphic, {3, 1, 2}}, {4006, {1, 3, 2}}};
    for (const auto& [graphic, order] : kCases) {
        gItemTileData.Edit(graphic).flags = TileFlag::Container;
        CDynamicObj* pContainer = Drop(Item(9), graphic, kHome);
        Pack(Item(1), kPebble, Item(9), {20, 30}, 5);
        Pack(Item(2), kPebble, Item(9), {30, 10}, 2);
        Pack(Item(3), kPebble, Item(9), {10, 20}, 9);
        EXPECT_EQ(ContentsOf(pContainer), order) << graphic;
        pContainer->Release();
    }
}

TEST_F(Objects, NothingIsPutInsideItselfOrOnALayerThatDoesNotExist)
{
    CDynamicObj* pOuter = Drop(Item(1), kBag, kHome);
    CDynamicObj* pInner = Pack(Item(2), kBag, Item(1));
    // A player's serial, the bag around the target and the target itself must be refused without
    // replacing the object that already has the serial.
    for (const Serial serial : {kPlayer, Item(1), Item(2)})
        Pack(serial, kPebble, Item(2));
    EXPECT_EQ(CObjectManager::FindObject(kPlayer), pPlayerObject);
    EXPECT_EQ(CObjectManager::FindObject(Item(1)), pOuter);
    EXPECT_EQ(CObjectManager::FindObject(Item(2)), pInner);
    // The same loop is tried directly on the objects. Neither call may change anything, as a bag
    // inside its own content would leave Outermost without an end.
    pOuter->PlaceInContainer(*AsContainer(pInner), {});
    pInner->Equip(*pPlayerObject, Layer::Count);
    EXPECT_FALSE(Pack(Item(3), kPebble, Item(99)));

    EXPECT_EQ(ContentsOf(pOuter), std::vector<Serial>{2});
    EXPECT_EQ(ContentsOf(pInner), std::vector<Serial>{});
    EXPECT_EQ(gWorldObjects.size(), 2);

    EXPECT_EQ(Drop(Item(2), kBag, kHome), pInner);
    EXPECT_EQ(ContentsOf(pOuter), std::vector<Serial>{});
}

TEST_F(Objects, ACorpseShowsOnlyTheClothesThatItHolds)
{
    CCorpse& corpse = *AsCorpse(Drop(Item(1), kCorpseGraphic, kHome, Body::Man));
    const CDynamicObj* pRobe = Pack(Item(2), kPebble, Item(1));
    // Robe is the one layer here that is stored. VendorStock is not kept, and -1 and 255 lie
    // outside the layers and have to be ignored.
    for (const int layer : {int{Layer::Robe}, int{Layer::VendorStock}, -1, 255})
        corpse.RememberWorn(layer, Item(2));
    corpse.RememberWorn(Layer::Mount, Item(3));
    EXPECT_EQ(corpse.worn(Layer::Robe), pRobe);
    EXPECT_FALSE(corpse.worn(Layer::Mount)) << "not among its contents";
    EXPECT_FALSE(corpse.worn(Layer::VendorStock));
    EXPECT_FALSE(corpse.worn(255));
}

TEST_F(Objects, PinsAreEditedOnlyWhereTheListHasThem)
{
    CMapObj map(Item(1), kPebble, 0);
    map.EditPin(PinEdit::Append, 0, {1, 1});
    map.EditPin(PinEdit::Insert, 0, {2, 2});
    map.EditPin(PinEdit::Insert, 2, {3, 3});
    // The pins are now {2, 2}, {4, 4}, {3, 3}. Inserting at index 2 was allowed because it
    // equalled the size, but 4 is past the end of three. A refused edit returns the unchanged
    // count.
    map.EditPin(PinEdit::Move, 1, {4, 4});
    EXPECT_EQ(map.EditPin(PinEdit::Insert, 4, {}), 3);
    EXPECT_EQ(map.EditPin(PinEdit::Move, 3, {}), 3);
    EXPECT_EQ(map.EditPin(PinEdit::Delete, 3, {}), 3);
    EXPECT_EQ(map.EditPin(PinEdit::Delete, 0, {}), 2);
    EXPECT_EQ(map.pins, (std::vector<Point>{{4, 4}, {3, 3}}));
    EXPECT_EQ(map.EditPin(PinEdit::Clear, 0, {}), 0);
}

TEST_F(Objects, OnlyWhatIsWithinReachIsPickedUpAndItsPlaceIsRemembered)
{
    CObjectManager::GetObject(*Drop(Item(1), kPebble, {104, 100, 0}));
    Drop(Item(2), kWall, {101, 100, 0});
    CObjectManager::GetObject(*Drop(Item(3), kPebble, {102, 100, 0}));
    CObjectManager::GetObject(*Drop(Item(4), kCoins, kHome, 10));
    EXPECT_FALSE(gDragInProgress) << "too far, behind a wall, and a stack without an amount";

    Drop(Item(5), kBag, {100, 103, 0});
    // Three of the ten coins are taken, yet the item leaves the world as a whole; the drag globals
    // keep the amount, the container and the place inside it.
    CObjectManager::GetObject(*Pack(Item(6), kCoins, Item(5), {44, 65}, 10), 3);
    EXPECT_TRUE(gDragInProgress);
    EXPECT_FALSE(CObjectManager::FindObject(Item(6)));
    EXPECT_EQ(gDragItemAmount, 3);
    EXPECT_EQ(gDragItemContainer, Item(5));
    EXPECT_EQ(gDragItemPosition, (Location{44, 65, 0}));

    // A worn item is remembered by wearer and layer. The container must go back to 0, or the bag
    // from the pick-up before would still be named.
    CObjectManager::GetObject(*Wear(Item(7), kTorch, *pPlayerObject, Layer::OffHand));
    EXPECT_EQ(gDragItemSerial, Item(7));
    EXPECT_EQ(gDragItemWearer, pPlayerObject->serial);
    EXPECT_EQ(gDragItemLayer, Layer::OffHand);
    EXPECT_EQ(gDragItemContainer, 0u);
    EXPECT_FALSE(pPlayerObject->worn(Layer::OffHand));
}

TEST_F(Objects, FoliageIsLeftOutInWinterUnlessCanopiesAreWanted)
{
    gItemTileData.Edit(3000).flags = gItemTileData.Edit(16000).flags = TileFlag::Foliage;
    gSeason = Season::Winter;
    EXPECT_FALSE(Drop(Item(1), 3000, kHome)->inDrawList);
    EXPECT_TRUE(Drop(Item(2), 16000, kHome)->inDrawList);
    gTreeCanopies = true;
    // The item is dropped again because the choice whether to draw it is made when it is placed.
    EXPECT_TRUE(Drop(Item(1), 3000, kHome)->inDrawList);
    EXPECT_EQ(gFoliageList.size(), 2);
}

TEST_F(Objects, AResetLeavesThePlayerWithStatusBarAndBankButNoLight)
{
    pPlayerObject->SetPersonalLight(5);
    pPlayerObject->gump = &OpenTopLevel<StatusBar>();
    Wear(Item(1), kTorch, *pPlayerObject, Layer::OffHand);
    Wear(Item(2), kBag, *pPlayerObject, Layer::Bank);
    Move(2, kHome);
    EXPECT_EQ(gPersonalLightLevel, 5);

    CObjectManager::ReleaseAll();
    EXPECT_EQ(gPersonalLightLevel, 0);
    EXPECT_TRUE(gWorldObjects.empty() && gLightList.empty());
    // The player and the bank bag remain; the torch and the other mobile are gone.
    EXPECT_EQ(gDynamicObjects.size(), 2);
    EXPECT_TRUE(pPlayerObject->gump);

    // The reset darkens the global light level but leaves the player's own value of 5, which takes
    // effect again on placement.
    pPlayerObject->PlaceInWorld(kHome);
    EXPECT_EQ(gPersonalLightLevel, 5);
}
