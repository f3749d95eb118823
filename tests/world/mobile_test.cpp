/*
 * Drives mobiles through steps, actions, deaths and status changes and checks the world after each
 * stage. A mobile is placed with Move, and time is then pushed by hand: UpdateMovement advances
 * steps and idle behaviour, UpdateAnimations or StepMobileFrame advances actions, and
 * gDevices.Advance moves the headless clock. Results are read from the mobile and from shared
 * lists such as gMobiles and gAnimatedMobiles. The end of a death deletes its mobile, so the death
 * tests hold it weakly or look at the lists afterwards.
 */
#include "world/world_fixture.h"

#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "support/headless/devices.h"
#include "world/corpse.h"
#include "world/direction.h"
#include "world/tile_data.h"
#include "world/walking.h"

namespace {

using Mobiles = WorldFixture;
using headless::gDevices;

// The action and frame, as 100 * action + frame, after each step until the action ends.
std::vector<int> Play(CMobile& mobile, const ActionRequest& request)
{
    std::vector<int> shown;
    // The frame is recorded before the step, so the first entry is what SetAnimation set up, and
    // the state after the last step is left out.
    for (mobile.SetAnimation(request); mobile.action.active; DrawManager::StepMobileFrame(mobile))
        shown.push_back(100 * mobile.action.shownAction() + mobile.GetActionFrame());
    return shown;
}

void FinishActions()
{
    while (!gAnimatedMobiles.empty())
        DrawManager::UpdateAnimations();
}

} // namespace

TEST_F(Mobiles, AStepTakesItsFramesAndStaysInTheCellInFront)
{
    CMobile& mobile = *Move(2, {105, 100, 0});
    Move(2, {105, 99, 0}, Direction::North);
    // The offset still to go shrinks by thirds of 16, rounded: 16, 11, 5, then 0 on the fourth
    // update. Until then the mobile stays in the cell it is leaving.
    for (const Point toGo : {Point{16, -16}, Point{11, -11}, Point{5, -5}}) {
        CObjectManager::UpdateMovement();
        EXPECT_EQ(mobile.walkOffset, toGo);
        EXPECT_TRUE(IsInCell(&mobile, {105, 100}));
    }
    CObjectManager::UpdateMovement();
    EXPECT_EQ(mobile.walkOffset, Point{});
    EXPECT_TRUE(IsInCell(&mobile, {105, 99}));

    // The limit is exclusive: at 2000 the mobile still counts as walking, at 2001 it stands.
    gDevices.Advance(2000);
    CObjectManager::UpdateMovement();
    EXPECT_FALSE(mobile.standing);
    gDevices.Advance(1);
    CObjectManager::UpdateMovement();
    EXPECT_TRUE(mobile.standing);
}

TEST_F(Mobiles, EveryDirectionHasItsCellDuringAStep)
{
    // Both tables name the same cell from different ends of the step. Another mobile's position is
    // already the tile it steps to, the player's is still the tile it leaves. Going north-east
    // (1), the other came from (-1, 1); adding the player's {1, 0} gives {0, 1}, the entry in
    // kOther.
    constexpr Point kOther[] = {{0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}};
    constexpr Point kOwn[] = {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0}};
    CMobile& mobile = *Move(2, kHome);
    mobile.stepFramesLeft = gWalk.queued = 1;
    for (int direction = 0; direction < Direction::Count; ++direction) {
        mobile.facing = pPlayerObject->facing = direction;
        mobile.AddToDrawList();
        pPlayerObject->AddToDrawList();
        EXPECT_TRUE(IsInCell(&mobile, kHome.tile() + kOther[direction])) << direction;
        EXPECT_TRUE(IsInCell(pPlayerObject, kHome.tile() + kOwn[direction])) << direction;
    }
}

TEST_F(Mobiles, RepeatsAreNotQueuedAndTheFifthStepIsAJump)
{
    CMobile& mobile = *Move(2, kHome);
    for (int step = 1; step <= 4; ++step) {
        // The first Move of a round repeats the place and facing where the last one ended and must
        // add nothing; the second is a real step. Position stays at kHome because no update runs.
        Move(2, {100 + step - 1, 100, 0}, step == 1 ? Direction::North : Direction::East);
        Move(2, {100 + step, 100, 0}, Direction::East);
        EXPECT_EQ(mobile.queuedSteps, step);
    }
    EXPECT_EQ(mobile.position, kHome);
    // With four steps waiting, a fifth empties the queue and puts the mobile straight at its
    // destination.
    Move(2, {105, 100, 7}, Direction::East);
    EXPECT_EQ(mobile.position, (Location{105, 100, 7}));
    EXPECT_EQ(mobile.queuedSteps, 0);
    EXPECT_TRUE(IsInCell(&mobile, {105, 100}));
    EXPECT_FALSE(Move(2, {119, 100, 0})) << "measured where it is going";
}

TEST_F(Mobiles, AFallTakesLongerAndStairsAreClimbedByDegrees)
{
    const auto heightsOnTheWay = [](CMobile& mobile, Location to) {
        std::vector<int> heights;
        Move(mobile.serial, to, Direction::North);
        do {
            CObjectManager::UpdateMovement();
            heights.push_back(mobile.drawnZ);
        } while (mobile.stepFramesLeft > 0);
        return heights;
    };
    // A drop of 24 takes eight updates where a level step takes four: the height holds for two,
    // then falls by 4 at a time.
    EXPECT_EQ(heightsOnTheWay(*Move(2, {105, 100, 24}), {105, 99, 0}), (std::vector{24, 24, 20, 16, 12, 8, 4, 0}));

    gItemTileData.Edit(2000).flags = TileFlag::Bridge;
    gItemTileData.Edit(2000).height = 8;
    Drop(Item(1), 2000, {107, 99, 0});
    EXPECT_EQ(heightsOnTheWay(*Move(3, {107, 100, 0}), {107, 99, 4}), (std::vector{0, 0, 2, 4}));
}

TEST_F(Mobiles, ABodyWithoutFramesStillArrivesAndIsReportedOnce)
{
    gAnimInfo[Body::Fallback] = {0, 0};
    CMobile& mobile = *Move(2, kHome, 0, 1000);
    for (const int x : {101, 102}) {
        // Body 1000 is asked for three times, counting the first Move, yet one message box
        // appears. The fallback has no frames either, so a step must be able to end without them.
        Move(2, {x, 100, 0}, Direction::East, 1000);
        CObjectManager::UpdateMovement();
    }
    EXPECT_EQ(mobile.graphic(), Body::Fallback);
    EXPECT_EQ(mobile.position.x, 102);
    EXPECT_EQ(gDevices.boxes.size(), 1u);
}

TEST_F(Mobiles, OneThatWasOnlyKnownIsPlacedAgainWhenItComesBack)
{
    CMobile& mobile = *Move(2, kHome);
    mobile.RemoveFromWorld();
    mobile.inSight = false;
    // While inSight is false, AddToDrawList leaves the mobile out. The later Move finds the same
    // object by its serial and appends it to gWorldObjects.
    mobile.AddToDrawList();
    EXPECT_FALSE(mobile.inDrawList);

    EXPECT_EQ(Move(2, {110, 90, 3}), &mobile);
    EXPECT_TRUE(IsInCell(&mobile, {110, 90}));
    EXPECT_EQ(gWorldObjects.last(), &mobile);
}

TEST_F(Mobiles, ActionsRepeatRunBackwardsAndBounce)
{
    CMobile& mobile = *Move(2, kHome);
    // A repeat moves on to the next action number, so two repeats of 5 play 5 and then 6, and
    // backwards starts from the last frame of 6.
    EXPECT_EQ(Play(mobile, {.action = 5, .frameCount = 2, .repeatCount = 2}), (std::vector{500, 501, 600, 601}));
    EXPECT_EQ(Play(mobile, {.action = 5, .frameCount = 2, .repeatCount = 2, .backward = true}),
              (std::vector{601, 600, 501, 500}));
    EXPECT_EQ(Play(mobile, {.action = 5, .frameCount = 3, .bounce = true}), (std::vector{500, 501, 502, 501, 500}));
    EXPECT_EQ(Play(mobile, {.action = 5, .frameCount = 2, .backward = true, .bounce = true}),
              (std::vector{501, 500, 501}));

    mobile.SetAnimation({.action = 5, .frameCount = 2, .delay = 3});
    // A delay of 3 keeps frame 0 for five updates: the check comes before the update, and the
    // fifth update moves on to frame 1.
    for (int call = 1; call <= 5; ++call) {
        EXPECT_EQ(mobile.GetActionFrame(), 0) << call;
        DrawManager::UpdateAnimations();
    }
    EXPECT_EQ(mobile.GetActionFrame(), 1);
}

TEST_F(Mobiles, TheIdleFidgetOnlyAfterAWhileAndNotOnHorseback)
{
    CMobile& animal = *Move(2, kHome, 0, 201);
    CMobile& rider = *Move(3, kHome);
    Wear(Item(1), kPebble, rider, Layer::Mount);
    const auto tickOften = [] {
        for (int tick = 0; tick < 2000; ++tick)
            CObjectManager::UpdateMovement();
    };

    gDevices.Advance(15000);
    tickOften();
    EXPECT_TRUE(gAnimatedMobiles.empty());
    gDevices.Advance(1);
    tickOften();
    EXPECT_TRUE(pPlayerObject->action.active);
    EXPECT_TRUE(animal.action.action == 9 || animal.action.action == 10);
    EXPECT_FALSE(rider.action.active);

    // Nobody fidgets in a crowd of more than twenty.
    std::vector<CMobile*> crowd;
    // The player, the animal and the rider count too, so 18 more bring gMobiles to 21.
    for (Serial serial = 10; gMobiles.size() <= 20; ++serial)
        crowd.push_back(Move(serial, kHome.moved({1, 0})));
    gDevices.Advance(15001);
    tickOften();
    EXPECT_TRUE(
        std::none_of(crowd.begin(), crowd.end(), [](const CMobile* pMobile) { return pMobile->action.active; }));
}

TEST_F(Mobiles, TheDeadGiveWayToTheirCorpses)
{
    // Without a fall the corpse's facing carries 0x80 on top of the direction: south-east is 3,
    // giving 0x83.
    const struct {
        Graphic body;
        bool fall;
        int action, frameCount, corpseFacing;
    } kCases[] = {{400, false, 150, 5, 0x83},
                  {401, true, 149, 5, 3},
                  {5, true, 130, 5, 3},
                  {150, true, 136, 15, 3},
                  {200, false, 140, 5, 0x83}};
    for (const auto& test : kCases) {
        const Weak<CMobile> mobile = Move(2, kHome, Direction::SouthEast, test.body);
        const CDynamicObj* pCorpse = Drop(Item(1), kCorpseGraphic, kHome);
        mobile->StartDeath(Item(1), test.fall);
        EXPECT_EQ(mobile->action.action, test.action);
        EXPECT_EQ(mobile->action.frameCount, test.frameCount);
        EXPECT_EQ(FindCorpseOwner(mobile->serial), pCorpse);
        // A dying mobile goes on under a serial with kDyingSerialBit, so 2 is free again while the
        // action plays.
        EXPECT_FALSE(FindMobile(2));

        FinishActions();
        EXPECT_FALSE(mobile);
        EXPECT_FALSE(HasCorpseLink(Item(1), 0));
        EXPECT_EQ(pCorpse->facing, test.corpseFacing);
    }
}

TEST_F(Mobiles, NoDeathLeavesAMobileOrALinkBehind)
{
    Move(2, kHome)->StartDeath(0, false);
    Move(3, kHome)->StartDeath(Item(1), false); // the corpse never comes
    Move(4, kHome)->StartDeath(Item(1), false);
    EXPECT_FALSE(HasCorpseLink(0, 4 | kDyingSerialBit)) << "a corpse has one link";

    CMobile& walker = *Move(5, kHome);
    Move(5, {101, 100, 0}, Direction::East);
    // This one dies with a step still queued, and the update that follows must not bring it back.
    walker.StartDeath(Item(2), false);
    CObjectManager::UpdateMovement();

    CMobile& deleted = *Move(6, kHome);
    deleted.StartDeath(Item(3), false);
    deleted.Release();

    pPlayerObject->StartDeath(Item(4), false);
    FinishActions();
    EXPECT_EQ(gMobiles.size(), 1);
    EXPECT_EQ(pPlayerObject->serial, kPlayer);
    for (int corpse = 1; corpse <= 4; ++corpse)
        EXPECT_FALSE(HasCorpseLink(Item(corpse), 0)) << corpse;
}

TEST_F(Mobiles, NotorietyIgnoresItsHundredsButTheyChangeTheWording)
{
    CMobile& mobile = *Move(2, kHome);
    mobile.SetNotoriety(Notoriety::Enemy);
    EXPECT_TRUE(mobile.CanHarmFreely() && !mobile.CanHelpFreely() && gUseCriminalWording);
    mobile.SetNotoriety(101);
    EXPECT_TRUE(!mobile.CanHarmFreely() && mobile.CanHelpFreely() && !gUseCriminalWording);
}

TEST_F(Mobiles, HidingClosesTheWindowsAndAGhostIsNeverAtWar)
{
    CMobile& ghost = *Move(2, kHome, 0, Body::FemaleGhost);
    ghost.secondGump = &OpenTopLevel<CGump>();
    ghost.SetStatusFlags(StatusFlag::WarMode);
    EXPECT_FALSE(ghost.warMode);
    EXPECT_TRUE(ghost.secondGump);
    ghost.SetStatusFlags(StatusFlag::Hidden);
    EXPECT_FALSE(ghost.secondGump);
}

TEST_F(Mobiles, WalkKeysAreTakenFromTheFirstFilledSlot)
{
    // 11 goes into slot 1, and 99 is dropped because there is no slot 5. The added keys fill the
    // empty slots in order, 22 in slot 0 and 33 in slot 2; a final 0 means that no key is left.
    pPlayerObject->SetWalkKey(11, 1);
    pPlayerObject->SetWalkKey(99, 5);
    pPlayerObject->AddWalkKey(22);
    pPlayerObject->AddWalkKey(33);
    for (const uint32_t key : {22, 11, 33, 0})
        EXPECT_EQ(pPlayerObject->TakeWalkKey(), key);
}
