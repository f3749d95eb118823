/*
 * Checks what a paperdoll draws, which layer is found under a point, and how it answers clicks and
 * drags. Pictures of plain colours stand for the worn items, so one pixel of the window's frame
 * tells which item lies on top. Most tests dress pMobile with Wear, open the doll with Open and
 * read pixels with At. Those that need the player's own doll build a CPlayerMobile of their own
 * and make it pPlayerObject for the time being.
 */
#include "ui/gump_fixture.h"

#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "text/text_manager.h"
#include "ui/drag_gump.h"
#include "ui/icon_grid.h"
#include "windows/character/paperdoll_gump.h"
#include "world/player.h"
#include "world/tile_data.h"

namespace {

constexpr Pixel kBackground = 0x0BAC;
constexpr Point kDoll{8, 19};
constexpr Point kInner = kDoll + Point{20, 20}; // on every item's picture
constexpr Point kOuter = kDoll + Point{50, 50}; // only on the large ones
constexpr Graphic kHoodedRobe = 8270;

// Each layer's item has the animation 100 + layer, and its picture the colour 0x100 + layer.
constexpr int Animation(int layer)
{
    return 100 + layer;
}
constexpr Pixel Colour(int layer)
{
    return static_cast<Pixel>(0x100 + layer);
}

class Paperdoll : public GumpFixture {
protected:
    void SetUp() override
    {
        // Differs by one from the background of 2001, so a test that expects kBackground also
        // proves which of the two was painted.
        PutArt(2000, {248, 312}, kBackground + 1); // its size is the window's
        PutArt(2001, {248, 312}, kBackground);
        PutArt(12, {30, 30}, 0x0012); // the man's body, small so that it hides nothing
        PutArt(13, {30, 30}, 0x0013);
        // These reach kOuter, while the 40-pixel ones below reach only kInner. A small item can
        // thus hide a large one by rule without covering it, and kOuter then shows the background.
        for (const int layer : {Layer::ChestArmour, Layer::ArmArmour, Layer::Shoes, Layer::Trousers})
            PutArt(50000 + Animation(layer), {70, 70}, Colour(layer));
        for (const int layer : {Layer::Robe, Layer::Hair, Layer::LegArmour, Layer::Backpack})
            PutArt(50000 + Animation(layer), {40, 40}, Colour(layer));
        PutArt(50000 + 538, {70, 70}, 0x0538);
        // The woman's own picture of the trousers, in a colour unlike the common one at 50000.
        PutArt(60000 + Animation(Layer::Trousers), {70, 70}, 0x6004);
        PutArt(2030, {60, 20}, 0x2030); // minimised
        PutArt(2002, {16, 20}, 0x2002); // the profile and party scrolls
        PutArt(2027, {58, 24}, 0x2027); // the status button
        PutArt(4001, {20, 16}, 0x4001); // the mailbag
        Start();
        pMobile = new CMobile(0x100, Body::Man);
    }

    // The windows go first because they show pMobile. The tile data is global, so the entries that
    // the tests edit are emptied again for the tests that follow.
    void TearDown() override
    {
        CGumpManager::CloseAllGumps();
        delete pMobile;
        for (const int layer : {Layer::ChestArmour, Layer::ArmArmour, Layer::Shoes, Layer::Trousers, Layer::Robe,
                                Layer::Hair, Layer::LegArmour, Layer::Backpack})
            gItemTileData.Edit(1000 + layer) = {};
        gItemTileData.Edit(kHoodedRobe) = {};
        gItemTileData.Edit(2000) = {};
        GumpFixture::TearDown();
    }

    // Puts a new item on pMobile. A graphic or animation of 0 means the default for the layer:
    // layer 5 would get graphic 1005 and animation 105, hence picture 50105 in colour 0x105. The
    // serial comes from the layer alone, so two items on one layer would share a serial.
    CDynamicObj& Wear(int layer, Graphic graphic = 0, int animation = 0)
    {
        if (graphic == 0)
            graphic = static_cast<Graphic>(1000 + layer);
        gItemTileData.Edit(graphic).animationId = static_cast<uint16_t>(animation ? animation : Animation(layer));
        auto* pItem = new CDynamicObj(kItemSerialBit + static_cast<Serial>(layer), graphic, 0);
        pItem->Equip(*pMobile, layer);
        return *pItem;
    }

    // Makes the doll a top-level window at (0, 0) and draws it at once, since At reads the frame.
    // The reference is good only until the window is closed.
    CPaperdollGump& Open()
    {
        auto* pDoll = static_cast<CPaperdollGump*>(NewPaperdollGump({0, 0}, *pMobile, {}));
        pDoll->AddToParent(nullptr);
        pDoll->Redraw();
        return *pDoll;
    }

    static Pixel At(const CPaperdollGump& doll, Point at) { return doll.frame(0).at(at); }

    CMobile* pMobile = nullptr;
};

} // namespace

TEST_F(Paperdoll, ARobeHidesTheChestAndArmsAndAHoodedOneTheHairToo)
{
    Wear(Layer::ChestArmour);
    Wear(Layer::ArmArmour);
    Wear(Layer::Hair);
    EXPECT_EQ(At(Open(), kOuter), Colour(Layer::ChestArmour)) << "the chest is drawn over the arms";
    CGumpManager::CloseAllGumps();

    CDynamicObj& robe = Wear(Layer::Robe);
    const CPaperdollGump& robed = Open();
    EXPECT_EQ(At(robed, kOuter), kBackground) << "neither chest nor arms is drawn";
    EXPECT_EQ(At(robed, kInner), Colour(Layer::Hair)) << "the hair lies over the robe";
    CGumpManager::CloseAllGumps();

    // Only the graphic changes: it gets the same animation, so the robe's picture stays the same
    // and the hidden hair must come from the graphic itself.
    robe.SetGraphic(kHoodedRobe);
    gItemTileData.Edit(kHoodedRobe).animationId = Animation(Layer::Robe);
    EXPECT_EQ(At(Open(), kInner), Colour(Layer::Robe)) << "a hood hides the hair";
}

TEST_F(Paperdoll, LegArmourHidesShoesAndTrousersAndAChestOfAnimation538PutsTheArmsOverIt)
{
    Wear(Layer::Shoes);
    Wear(Layer::Trousers);
    Wear(Layer::LegArmour);
    EXPECT_EQ(At(Open(), kOuter), kBackground);
    CGumpManager::CloseAllGumps();
    // Taken off so that only the arms and the chest can colour kOuter below.
    delete pMobile->worn(Layer::LegArmour);
    delete pMobile->worn(Layer::Shoes);
    delete pMobile->worn(Layer::Trousers);

    Wear(Layer::ArmArmour);
    // The graphic stays the layer's default; animation 538 selects the picture 50538, as large as
    // that of the arms.
    Wear(Layer::ChestArmour, 0, 538);
    EXPECT_EQ(At(Open(), kOuter), Colour(Layer::ArmArmour));
}

TEST_F(Paperdoll, ItemsAreFoundFrontToBackInTheArmsOverChestOrderWithoutHairOrUnaskedBackpack)
{
    Wear(Layer::ChestArmour);
    Wear(Layer::ArmArmour);
    Wear(Layer::Hair);
    Wear(Layer::Backpack);
    const CPaperdollGump& doll = Open();
    EXPECT_EQ(doll.GetLayerAt(kOuter, false), Layer::ArmArmour) << "drawn under the chest, found over it";
    EXPECT_EQ(doll.GetLayerAt(kInner, false), Layer::ArmArmour) << "never the hair, nor the backpack";
    EXPECT_EQ(doll.GetLayerAt(kInner, true), Layer::Backpack);
    // One pixel left of the doll's area; the next point is inside it but beyond the 70-pixel
    // pictures.
    EXPECT_EQ(doll.GetLayerAt(kDoll - Point{1, 0}, true), CPaperdollGump::kNoLayer);
    EXPECT_EQ(doll.GetLayerAt(kDoll + Point{100, 100}, true), CPaperdollGump::kNoLayer);
}

TEST_F(Paperdoll, AWomanWearsHerOwnPictureWhereThereIsOneAndACreatureOnlyItsBackpack)
{
    Wear(Layer::Trousers);
    pMobile->SetGraphic(Body::Woman);
    CPaperdollGump& woman = Open();
    EXPECT_EQ(At(woman, kOuter), 0x6004) << "in the woman's picture";
    EXPECT_EQ(woman.GetLayerAt(kOuter, false), Layer::Trousers) << "found by the common picture";
    CGumpManager::CloseAllGumps();

    Wear(Layer::Backpack);
    pMobile->SetGraphic(Body::FirstAnimal);
    const CPaperdollGump& creature = Open();
    EXPECT_EQ(At(creature, kOuter), kBackground);
    EXPECT_EQ(At(creature, kInner), Colour(Layer::Backpack));
}

TEST_F(Paperdoll, AHueWordOfOnlyFlagsDrawsTheItemUnhued)
{
    // With the flag bit 0x8000 taken away the hue is 0, so the picture keeps its own colour.
    Wear(Layer::Shoes).hue = 0x8000;
    EXPECT_EQ(At(Open(), kOuter), Colour(Layer::Shoes));
}

TEST_F(Paperdoll, AHeldItemShowsHalfSeenWhereItWouldGoOnlyOnAFreeOrCoveredLayer)
{
    Wear(Layer::Robe);
    // The held item borrows the chest's animation, whose picture reaches kOuter, where the smaller
    // robe cannot hide it.
    gItemTileData.Edit(2000).animationId = Animation(Layer::ChestArmour);
    gDragItemGraphic = 2000;
    gDragItemHue = 0;
    CPaperdollGump& doll = Open();
    SetPaperdollDropLayer(doll, Layer::ChestArmour);
    // The drop layer shows in the frame only after a redraw.
    doll.Redraw();
    const Pixel preview = At(doll, kOuter);
    EXPECT_NE(preview, kBackground) << "the chest is covered by the robe, so the held item shows";
    EXPECT_NE(preview, Colour(Layer::ChestArmour)) << "blended with what lies under it";

    SetPaperdollDropLayer(doll, Layer::Robe);
    doll.Redraw();
    EXPECT_EQ(At(doll, kOuter), kBackground) << "the robe's place is taken";
    gDragItemGraphic = 0;
}

TEST_F(Paperdoll, DraggingTheEmptyDollMovesTheWindowButNotWhenItStartsOnSomeoneElsesItem)
{
    Wear(Layer::ChestArmour);
    CPaperdollGump& doll = Open();
    doll.position = {100, 100};
    // Starts beyond the worn picture and moves by (30, 10), as the window then must. The second
    // drag starts on the chest armour.
    Drag(Point{100, 100} + kDoll + Point{100, 100}, Point{100, 100} + kDoll + Point{130, 110});
    EXPECT_EQ(doll.position, (Point{130, 110}));

    Drag(Point{130, 110} + kOuter, Point{130, 110} + kOuter + Point{40, 40});
    EXPECT_EQ(doll.position, (Point{130, 110}));
    EXPECT_EQ(pMobile->worn(Layer::ChestArmour)->pContainer, pMobile) << "another's items stay on them";
}

TEST_F(Paperdoll, ADoubleClickRestoresAMinimisedPaperdoll)
{
    CPaperdollGump& doll = Open();
    doll.position = {100, 100};
    MinimizeGump(doll);
    ASSERT_TRUE(doll.minimised);
    // Read after minimising, so that the point lies on the 60 x 20 icon wherever it now stands.
    const Point icon = doll.screenPosition() + Point{10, 10};
    Click(icon);
    Click(icon);
    EXPECT_FALSE(doll.minimised);
}

// The two scrolls overlap by three pixels; a click there names both.
TEST_F(Paperdoll, AClickOnThePlayersScrollsNamesWhatEachOpens)
{
    // A local object, so the doll must be deleted and pPlayerObject put back before the test
    // returns; TearDown would close the window too late.
    CPlayerMobile player(0x200, Body::Man);
    CPlayerMobile* const pWas = pPlayerObject;
    pPlayerObject = &player;
    auto* pDoll = static_cast<CPaperdollGump*>(NewPaperdollGump({0, 0}, player, {}));
    pDoll->AddToParent(nullptr);
    pDoll->Redraw();
    ASSERT_TRUE(pDoll->isOwn);
    const struct {
        Point at;
        std::vector<std::string> labels;
    } kCases[] = {
        {{38, 200}, {"Character Profile", "Party Manifest"}},
        {{23, 196}, {"Character Profile"}},
        {{22, 200}, {}},
        {{53, 216}, {"Party Manifest"}},
    };
    for (const auto& c : kCases) {
        // The journal keeps earlier lines, so only those added after this count belong to the
        // click.
        const size_t before = TextManager::JournalLines().size();
        Click(c.at);
        // A single click is acted on once the double-click time has passed, and the wait also
        // keeps the next click from pairing with this one.
        Wait(600);
        std::vector<std::string> shown;
        for (size_t i = before; i < TextManager::JournalLines().size(); ++i)
            shown.push_back(TextManager::JournalLines()[i].text);
        EXPECT_EQ(shown, c.labels) << c.at.x << ", " << c.at.y;
    }
    delete pDoll;
    pPlayerObject = pWas;
}

// Text over the mobile is a window of that mobile too, and must not pass for its status.
TEST_F(Paperdoll, TheStatusButtonOpensTheBarOfTheMobileEvenWithTextOverIt)
{
    pMobile->AddBark("Grr", 0, 3);
    CPaperdollGump& doll = Open();
    const CGump* pFirst = CGumpManager::FindGumpForObject(pMobile);
    ASSERT_TRUE(pFirst && pFirst->IsBarkGump()) << "the first window of the mobile is its text";
    // The button's corner plus half of its 58 x 24 picture, so the click lands in the middle.
    Click(doll.GumpToScreenCoords({185 + 29, 233 + 12}));
    const CGump* pStatus = FindTopLevelGump(&CGump::IsStatusGump, pMobile);
    ASSERT_NE(pStatus, nullptr);
    EXPECT_TRUE(pStatus->minimised) << "another's status opens as its bar";
}

// On the player's own paperdoll, with the messenger on, the mailbag is pulled off as the greeting card; a ghost may
// not use what it wears.
TEST_F(Paperdoll, TheMailbagIsDraggedAsTheGreetingCardAndAGhostCannotUseItsClothes)
{
    const bool messengerWas = std::exchange(gEnableMessenger, true);
    CPlayerMobile player(0x200, Body::MaleGhost);
    CPlayerMobile* const pWas = pPlayerObject;
    pPlayerObject = &player;
    // Wear dresses only pMobile, so the player's shoes are set up by hand.
    gItemTileData.Edit(1000 + Layer::Shoes).animationId = Animation(Layer::Shoes);
    auto* pShoes = new CDynamicObj(kItemSerialBit + 1, 1000 + Layer::Shoes, 0);
    pShoes->Equip(player, Layer::Shoes);
    auto* pDoll = static_cast<CPaperdollGump*>(NewPaperdollGump({0, 0}, player, {}));
    pDoll->AddToParent(nullptr);
    pDoll->Redraw();
    EXPECT_EQ(At(*pDoll, {85, 8}), 0x4001) << "the mailbag is drawn";

    Press({85, 8});
    MoveTo({120, 60});
    ASSERT_TRUE(pDoll->mailbagDragGump);
    EXPECT_TRUE(static_cast<CDragGump*>(pDoll->mailbagDragGump.get())->greetingCard);
    Release({120, 60});
    EXPECT_FALSE(pDoll->mailbagDragGump) << "let go over no player, the card is put away";

    // The press ended with the card: the next two clicks are a double click.
    Wait(600);
    // The shoes' picture covers kOuter, so the double click asks to use them. The ghost gets the
    // refusal in the journal and the shoes stay on.
    Click(kOuter);
    Click(kOuter);
    ASSERT_FALSE(TextManager::JournalLines().empty());
    EXPECT_EQ(TextManager::JournalLines().back().text, "I am dead and cannot do that.");
    EXPECT_EQ(pShoes->pContainer, &player);

    delete pDoll;
    pPlayerObject = pWas;
    gEnableMessenger = messengerWas;
}
