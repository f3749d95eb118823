/*
 * Checks which animation frame a person, creature or corpse gets, and what the drawing then puts
 * on the screen. Frame choice is tested directly, through its record, frame and mirror flag.
 * Painting is tested with flat boxes of one colour each, so the colour that Seen reads back names
 * the topmost picture at a point. Seen redraws before it reads, so a test changes a mobile, some
 * tile data or a global and simply asks again. Later steps build on the state that earlier ones
 * left, so their order matters.
 */
#include "net/handlers/chat.h"
#include "net/handlers/status.h"
#include "net/handlers/targets.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/figure_frames.h"
#include "render/highlights.h"
#include "render/stage.h"
#include "shared/base/multcli_login.h"
#include "world/corpse.h"
#include "world/tile_data.h"

namespace {

using Figures = Stage;

constexpr Location kSpot{95, 100, 0};
constexpr Point kChest{0, -20};
constexpr Rect kTorso{-5, -40, 5, 0};

TEST_F(Figures, TheGaitChoosesRecordAndFrame)
{
    Open();
    enum Doing { Stands = 1, Runs = 2, Fights = 4, Rides = 8 };
    // A record is the body's first one, plus five per action, plus a direction. Bodies take 110
    // records each below 200, 65 from 200 and 175 from 400, so 574 starts at 35000 + 174 * 175.
    // Facings 3 to 7 are directions 0 to 4, and facings 0 to 2 reuse directions 3 to 1 mirrored:
    // body 400 standing at facing 1 is 35000 + 20 + 2. Body 402 borrows the records of 400, and
    // 1000 has none, hence -1.
    const struct {
        Graphic body;
        int facing, doing, held, record, frame;
    } kCases[] = {
        {400, 1, Stands, 0, 35022, 0},
        {402, 3, Stands | Fights, 0, 35020, 0},
        {401, 3, Stands | Fights, 0, 35175 + 35, 0},
        {400, 3, Stands | Fights, 614, 35040, 0},
        {400, 3, Runs, 614, 35015, 3},
        {400, 3, Runs, 576, 35010, 3},
        {400, 3, 0, 614, 35005, 3},
        {400, 3, Fights, 0, 35075, 3},
        {400, 3, Rides, 0, 35115, 0},
        {400, 3, Rides | Runs, 0, 35120, 0},
        {400, 3, Rides | Stands, 0, 35125, 0},
        {574, 3, Stands, 0, 35000 + 174 * 175, 3},
        {200, 7, 0, 0, 22004, 0},
        {201, 0x80 | 5, Runs, 0, 22065 + 7, 0},
        {150, 3, Runs, 0, 16505, 3},
        {5, 0, Runs, 0, 550 + 95 + 3, 3},
        {7, 3, Runs, 0, 770, 3},
        {13, 3, Stands, 0, 1430 + 40, 2},
        {1000, 3, Stands, 0, -1, 0},
    };
    for (const auto& [body, facing, doing, held, record, frame] : kCases) {
        CMobile& mobile = PlaceMobile(body, kSpot);
        mobile.facing = facing;
        mobile.frameCounter = 12;
        mobile.standing = doing & Stands;
        mobile.running = doing & Runs;
        mobile.warMode = doing & Fights;
        if (doing & Rides)
            Dress(mobile, Layer::Mount, 901, 820);
        if (held)
            Dress(mobile, Layer::OffHand, 900, held);
        const FrameChoice choice = GetMobileAnimFrame(AnimBodyOf(mobile), mobile);
        EXPECT_EQ(choice.record, record);
        EXPECT_EQ(choice.frame, frame) << record;
        EXPECT_EQ(choice.mirrored, facing < 3) << record;
    }
}

TEST_F(Figures, ActionsTorchesAndDeathsHaveTheirOwnFrames)
{
    Open();
    CMobile& mobile = PlaceMobile(400, kSpot);
    Dress(mobile, Layer::OffHand, 900, 500);
    // As a light, the item leaves the body at its standing record 35020, while its own animation
    // 500 goes to 35000 + 100 * 175, the first record of its block.
    gItemTileData.Edit(900).flags = TileFlag::LightSource;
    EXPECT_EQ(GetMobileAnimFrame(400, mobile).record, 35020);
    EXPECT_EQ(GetMobileAnimFrame(500, mobile).record, 52500);

    mobile.action = {{.action = 30}, true, 4, 2};
    EXPECT_EQ(GetMobileAnimFrame(400, mobile).record, 35160);
    EXPECT_EQ(GetMobileAnimFrame(400, mobile).frame, 4);
    // Once repeatIndex is 5 the answer leaves the action's record for 35000, the body's first, and
    // not for the standing 35020 seen above.
    mobile.action.repeatIndex = 5;
    EXPECT_EQ(GetMobileAnimFrame(400, mobile).record, 35000);
    EXPECT_EQ(GetMobileAnimFrame(400, mobile).frame, 0);

    // The low bits of 0x83 are facing 3, direction 0, so the offsets 110, 60, 40 and 15 from each
    // body's first record are whole multiples of five.
    const int kDeaths[][3] = {{401, 35175 + 110, 5}, {200, 22060, 5}, {150, 16540, 5}, {5, 565, 3}};
    for (const auto& [body, record, frame] : kDeaths) {
        EXPECT_EQ(GetCorpseAnimFrame(body, 0x83).record, record);
        EXPECT_EQ(GetCorpseAnimFrame(body, 0x83).frame, frame);
    }
}

TEST_F(Figures, ClothesArePaintedInOrderUnlessCovered)
{
    for (const int animBody : {401, 501, 502, 538, 986})
        PutBody(animBody, kTorso, animBody);
    PutBody(503, {-5, -10, 5, 0}, 503);
    PutBody(820, {-30, -25, 30, 5}, 820);
    Open();
    CMobile& woman = PlaceMobile(401, kSpot);
    const Point chest = FeetOf(kSpot) + kChest;
    EXPECT_EQ(woman.bounds, (Rect{-5, -40, 25, 0}).moved(FeetOf(kSpot) + ViewCorner()));

    Dress(woman, Layer::Mount, 905, 820);
    // The backpack's picture would cover the chest, yet 401 stays visible, so this layer is not
    // painted. The mount shows only where the body leaves it bare.
    Dress(woman, Layer::Backpack, 900, 501);
    EXPECT_EQ(Seen(chest), 401);
    EXPECT_EQ(Seen(chest + Point{-20, 0}), 820);
    EXPECT_EQ(woman.bounds, (Rect{-30, -40, 60, 5}).moved(FeetOf(kSpot) + ViewCorner()));

    // On body 401 the armour's animation 538 is swapped for 986. From the front the cloak lies
    // beneath it.
    Dress(woman, Layer::ChestArmour, 901, 538);
    Dress(woman, 20, 902, 502);
    EXPECT_EQ(Seen(chest), 986);
    woman.facing = 7; // from behind, the cloak lies on top
    EXPECT_EQ(Seen(chest), 502);
    woman.facing = 3;

    Dress(woman, Layer::FacialHair, 903, 501);
    EXPECT_EQ(Seen(chest), 501);
    // The robe's own picture is 10 pixels high and misses the chest, so the colour there tells
    // what the robe hides: armour and beard are gone, and the cloak is left.
    Dress(woman, Layer::Robe, 8270, 503);
    EXPECT_EQ(Seen(chest), 502);
}

TEST_F(Figures, AMountIsPickedWhenItsAnimationIsOneThatPeopleWear)
{
    PutBody(400, kTorso, 1);
    PutBody(820, {-30, -25, 30, 5}, 2);
    PutBody(300, {-30, -25, 30, 5}, 3);
    Open();
    CMobile& rider = PlaceMobile(400, kSpot);
    Dress(rider, Layer::Mount, 901, 820);
    const Point flank = FeetOf(kSpot) + Point{-20, 0};
    EXPECT_EQ(Seen(flank), 2);
    EXPECT_EQ(DrawManager::GetItemAtScreenLoc(flank, true), &rider);

    // The tile data is read at drawing time, so this swaps the mount already worn. Animation 300
    // lies below the people's bodies, which start at 400: it is painted but cannot be picked,
    // while the rider's own body still can.
    gItemTileData.Edit(901).animationId = 300;
    EXPECT_EQ(Seen(flank), 3);
    EXPECT_EQ(DrawManager::GetItemAtScreenLoc(flank, true), nullptr);
    EXPECT_EQ(DrawManager::GetItemAtScreenLoc(FeetOf(kSpot) + kChest, true), &rider);
}

TEST_F(Figures, HighlightsPrevailOverEachOtherInTurn)
{
    PutBody(400, kTorso, 0x0001);
    Open();
    for (const int hue : {7, 8, 34, 53, 368, 995})
        SetHueRamp(hue, hue);
    CMobile& mobile = PlaceMobile(400, kSpot);
    const Point chest = FeetOf(kSpot) + kChest;
    mobile.hue = 7;
    mobile.notoriety = 106;
    gMobileUnderMouse = &mobile;
    EXPECT_EQ(Seen(chest), 7);
    gTargeting = true;
    EXPECT_EQ(Seen(chest), 34);
    gTargeting = false;
    gAttackTargetSerial = mobile.serial;
    EXPECT_EQ(Seen(chest), 34);
    mobile.notoriety = 7;
    EXPECT_EQ(Seen(chest), 7);
    // The earlier states stay in force, so each result shows one rule beating another: hidden
    // beats the attack target, the help queue beats hidden, and a mark together with the help
    // queue gives 368.
    mobile.statusFlags = StatusFlag::Hidden;
    EXPECT_EQ(Seen(chest), 995);
    gHelpQueueSerial = mobile.serial;
    EXPECT_EQ(Seen(chest), 53);
    SessionRecord session;
    gSession = &session;
    gSession->markedSerials.insert(mobile.serial);
    EXPECT_EQ(Seen(chest), 368);
    gHelpQueueSerial = 0;
    EXPECT_EQ(Seen(chest), 8);
    pPlayerObject->SetGraphic(Body::MaleGhost);
    EXPECT_EQ(Seen(chest), 995);
    EXPECT_EQ(Seen(FeetOf(kHome) + kChest), 1);
}

// A ghost sees others, their clothes and the dead in its own hue, but itself as it was; one who hides is all ghostly.
TEST_F(Figures, TheGhostHueFallsOnWhatAGhostSeesAndOnWhatHides)
{
    PutBody(400, kTorso, 1);
    PutBody(501, {-5, -10, 5, 0}, 2);
    PutBody(820, {-30, -25, 30, 5}, 3);
    Open();
    SetHueRamp(kGhostHue, 0x3000);
    CMobile& other = PlaceMobile(400, kSpot);
    Dress(other, Layer::Trousers, 900, 501);
    Dress(*pPlayerObject, Layer::Trousers, 900, 501);
    Dress(*pPlayerObject, Layer::Mount, 901, 820);
    auto& corpse = *new CCorpse(0x40001000, kCorpseGraphic);
    corpse.amount = 400;
    corpse.facing = 3;
    CDynamicObj& trousers = Place(900, kHome);
    trousers.PlaceInContainer(corpse, {});
    corpse.RememberWorn(Layer::Trousers, trousers.serial);
    corpse.PlaceInWorld({105, 100, 0});

    enum State { Plain, PlayerGhost, PlayerHidden, CorpseHidden };
    constexpr Pixel kGhost = 0x3000;
    const Point kLegs{0, -5}, kFlank{-20, 0};
    const struct {
        Location figure;
        Point part;
        // One colour for each State, in the enum's order: {1, kGhost, 1, 1} is hued only while the
        // player is a ghost.
        std::array<Pixel, 4> seen;
    } kCases[] = {
        {kSpot, kChest, {1, kGhost, 1, 1}},          {kSpot, kLegs, {2, kGhost, 2, 2}},
        {kHome, kChest, {1, 1, kGhost, 1}},          {kHome, kLegs, {2, 2, kGhost, 2}},
        {kHome, kFlank, {3, 3, kGhost, 3}},          {corpse.position, kChest, {1, kGhost, 1, kGhost}},
        {corpse.position, kLegs, {2, kGhost, 2, 2}},
    };
    for (const State state : {Plain, PlayerGhost, PlayerHidden, CorpseHidden}) {
        pPlayerObject->SetGraphic(state == PlayerGhost ? Body::MaleGhost : Body::Man);
        pPlayerObject->statusFlags = state == PlayerHidden ? StatusFlag::Hidden : 0;
        corpse.statusFlags = state == CorpseHidden ? StatusFlag::Hidden : 0;
        for (const auto& [figure, part, seen] : kCases)
            EXPECT_EQ(Seen(FeetOf(figure) + part), seen[state]) << state << " at " << part.x << ", " << part.y;
    }
}

TEST_F(Figures, ABigCreatureIsWholeOnTheGroundAndCastsOneShadow)
{
    // White land makes shadows countable: halving each channel of 0x7FFF, from 31 to 15, gives
    // 0x3DEF, and halving it twice, where two shadows overlap, gives 0x1CE7.
    files.Put(FILEID_ART, 0, Words16(Pixels(1012, 0x7FFF)));
    PutBody(5, {-60, -80, 60, 70}, 5);
    PutBody(21, kTorso, 21);
    PutBody(400, kTorso, 400);
    Open();
    LayLand(0);
    PlaceMobile(21, {104, 96, 0});
    const auto shadowPixels = [] {
        Seen({});
        return CountOf(gBackBuffer, 0x3DEF);
    };
    pPlayerObject->statusFlags = StatusFlag::Hidden;
    EXPECT_EQ(shadowPixels(), 0);
    pPlayerObject->statusFlags = 0;
    pPlayerObject->SetGraphic(Body::MaleGhost);
    EXPECT_EQ(shadowPixels(), 0);
    pPlayerObject->SetGraphic(Body::Man);
    EXPECT_GT(shadowPixels(), 0);

    PlaceMobile(5, kSpot);
    Seen({});
    // All 18000 pixels must be there, although the lowest 70 rows reach below the feet, where land
    // nearer the viewer could cover them.
    EXPECT_EQ(CountOf(gBackBuffer, 5), 120 * 150);
    EXPECT_GT(CountOf(gBackBuffer, 0x3DEF), 0);
    EXPECT_EQ(CountOf(gBackBuffer, 0x1CE7), 0);
}

TEST_F(Figures, ACorpseWearsWhatItHoldsAndWaitsForItsOwnerToFall)
{
    PutBody(400, {-20, -10, 20, 10}, 400);
    PutBody(501, {-30, -5, -10, 5}, 501);
    Open();
    auto& corpse = *new CCorpse(0x40001000, kCorpseGraphic);
    corpse.amount = 400;
    corpse.facing = 3;
    gItemTileData.Edit(900).animationId = 501;
    CDynamicObj& shirt = Place(900, kHome);
    shirt.PlaceInContainer(corpse, {});
    corpse.RememberWorn(5, shirt.serial);
    corpse.PlaceInWorld(kSpot);

    const Point feet = FeetOf(kSpot);
    // Each of these two points lies in one box only: y 9 is below the shirt, and x -30 is left of
    // the body.
    EXPECT_EQ(Seen(feet + Point{0, 9}), 400);
    EXPECT_EQ(Seen(feet + Point{-30, 0}), 501);
    EXPECT_EQ(DrawManager::GetItemAtScreenLoc(feet, true), &corpse);

    // Meanwhile the dying mobile wears the corpse's clothes.
    CMobile& dying = PlaceMobile(400, {90, 100, 0});
    // The link stores the serial as it stands, so the bit has to be set before.
    dying.serial |= kDyingSerialBit;
    AddCorpseLink({.corpse = corpse.serial, .dying = dying.serial});
    dying.AddToDrawList();
    EXPECT_EQ(Seen(feet), 0);
    EXPECT_EQ(Seen(FeetOf(dying.position) + Point{-30, 0}), 501);
}

} // namespace
