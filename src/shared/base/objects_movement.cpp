// The tick of the world: mobiles take their queued steps, stand and idle, and what has left the range is dropped.

#include "shared/base/objects.h"

#include "app/main_window.h"
#include "net/handlers/status.h"
#include "platform/clock.h"
#include "render/draw_manager.h"
#include "shared/base/animedit.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_tick.h"
#include "text/bark_gump.h"
#include "world/direction.h"
#include "world/graphic_range.h"
#include "world/walking.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr uint32_t kTimeToStand = 2000; // milliseconds
constexpr uint32_t kTimeToIdle = 15000;
// In seconds, unlike the two times above, because it is compared with gWallClock and not with the
// tick count.
constexpr int kSecondsToFace = 3;

constexpr int kStandingFrame = 3;
constexpr int kLongestStepDown = 21; // any more is a fall

constexpr GraphicRange kNeverStill[] = {{13, 13}, {15, 16}, {574, 574}};
constexpr GraphicRange kStandAtOnce = {80, 81};

// Nobody idles in a crowd, and the more there are, the more rarely each does.
constexpr int kCrowd = 20;
// With 10 mobiles Random is given 120 + 4 * 10 = 160, and only the results 0 and 1 start an
// action.
constexpr int kIdleOdds = 120;
constexpr int kIdleOddsPerMobile = 4;

// The ranges in the table overlap, so its order matters: single bodies come first, then ranges
// that all start at 0 and reach further each time. Body 5 would also fit the later rows, but gets
// action 17 from the first.
struct IdleActions {
    GraphicRange bodies;
    std::array<ActionRequest, 2> choices;
};

// The first that holds the body.
constexpr IdleActions kIdleActions[] = {
    {{5, 5}, {{{.action = 17, .frameCount = 5}, {.action = 17, .frameCount = 5}}}},
    {{21, 21}, {{{.action = 18, .frameCount = 5, .bounce = true}, {.action = 17, .frameCount = 5, .bounce = true}}}},
    {{0, Body::FirstSeaCreature - 1}, {{{.action = 18, .frameCount = 5}, {.action = 17, .frameCount = 5}}}},
    {{0, Body::FirstAnimal - 1}, {{{.action = 4, .frameCount = 20}, {.action = 3, .frameCount = 15}}}},
    {{0, Body::FirstHuman - 1}, {{{.action = 10, .frameCount = 3}, {.action = 9, .frameCount = 5}}}},
    {{0, kGraphicMask}, {{{.action = 6, .frameCount = 5}, {.action = 5, .frameCount = 5, .bounce = true}}}},
};

uint32_t TimeSinceLastMove(const CMobile& mobile)
{
    // The unsigned difference stays right when the tick count wraps: a last move at 0xFFFFFF00 and
    // a present count of 0x100 give 512 milliseconds.
    return platform::TickCount() - mobile.lastMoveTime;
}

// The counter is passed in because the player's frames are counted in gWalk and those of other
// mobiles in the mobile itself.
void AnimateIfNeverStill(CMobile& mobile, int& frameCounter)
{
    if (IsInRanges(mobile.graphic(), kNeverStill) || (mobile.IsHuman() && mobile.HoldsLight(Layer::OffHand))) {
        const RedrawScope posed(mobile);
        ++frameCounter;
    }
}

// Takes no queued steps, unlike UpdateMobile. In war mode the player turns to the opponent and
// does not idle.
void UpdatePlayer(CMobile& player)
{
    if (player.standing)
        AnimateIfNeverStill(player, gWalk.frameCounter);
    if (player.warMode)
        CObjectManager::FaceOpponent();
    else if (!player.action.active)
        CObjectManager::IdleAnimation(player);
}

int FramesPerTileAtLeastOne(CMobile& mobile)
{
    // The message box comes up once per run, not on every frame. The floor of 1 keeps
    // StartNextStep from setting a count of -1.
    static bool reported = false;
    const int frames = mobile.GetFramesPerTile();
    if (frames == 0 && !std::exchange(reported, true))
        ShowMessageBox("MovesPerTile()==0", "UpdateMovement:");
    return std::max(frames, 1);
}

// Needs at least one queued step. The front is copied first, because the shift overwrites it.
void StartNextStep(CMobile& mobile)
{
    const QueuedStep step = mobile.steps.front();
    std::shift_left(mobile.steps.begin(), mobile.steps.end(), 1);
    --mobile.queuedSteps;

    mobile.facing = step.direction & ~kRunningBit;
    mobile.running = step.direction & kRunningBit;
    // Worked out before the position changes. From z 30 to 5 the height is 25, a fall; 21 is still
    // a step, and a climb gives a negative height.
    mobile.fallHeight = mobile.position.z - step.to.z;
    mobile.falling = mobile.fallHeight > kLongestStepDown;
    mobile.SetGraphic(step.body);
    mobile.previousPosition = std::exchange(mobile.position, step.to);
    mobile.SetStatusFlags(step.statusFlags);

    // Anything but a step to a neighbouring tile is over at once.
    const Point by = step.to.tile() - mobile.previousPosition.tile();
    // A diagonal step counts as one tile. The current frame is already part of the step, so 4
    // frames per tile leave 3. A mere turn or a leap of two tiles leaves the count at 0, and the
    // next queued step can start on the next tick.
    if (std::max(std::abs(by.x), std::abs(by.y)) == 1)
        mobile.stepFramesLeft = FramesPerTileAtLeastOne(mobile) - 1;
}

void WalkOneFrame(CMobile& mobile)
{
    mobile.lastMoveTime = platform::TickCount();
    // Has to be read before the removal below clears it; a mobile that was not listed must not be
    // added at the end.
    const bool wasListed = mobile.inDrawList;
    mobile.InvalidateCarriedLights();
    mobile.RemoveFromDrawList();
    // When this returns true the mobile is not touched again in this call.
    if (mobile.action.active && DrawManager::EndMobileAnimation(mobile, false))
        return;

    ++mobile.frameCounter;
    if (mobile.stepFramesLeft > 0)
        --mobile.stepFramesLeft;
    // The next step starts in the same frame in which the last one runs out, so a steady walk has
    // no pause between tiles.
    if (mobile.stepFramesLeft == 0 && mobile.queuedSteps > 0)
        StartNextStep(mobile);
    mobile.walkOffset = mobile.stepFramesLeft > 0
                            ? StepPixels(mobile.facing, mobile.stepFramesLeft, FramesPerTileAtLeastOne(mobile))
                            : Point{};

    if (wasListed) {
        mobile.UpdateDrawOffset();
        mobile.AddToDrawList();
        // Called a second time for the new place; the call above covered the old one.
        mobile.InvalidateCarriedLights();
        RepositionBarksOf(mobile);
    }
}

void UpdateMobile(CMobile& mobile)
{
    // Steps go before standing and idling, so a mobile with something queued is never posed. One
    // that has just run out of steps keeps its walking pose until kTimeToStand has passed.
    if (mobile.stepFramesLeft > 0 || mobile.queuedSteps > 0) {
        WalkOneFrame(mobile);
    } else if (mobile.standing) {
        if (!mobile.warMode && !mobile.action.active)
            CObjectManager::IdleAnimation(mobile);
        AnimateIfNeverStill(mobile, mobile.frameCounter);
    } else if (TimeSinceLastMove(mobile) > kTimeToStand || kStandAtOnce.contains(mobile.graphic())) {
        const RedrawScope posed(mobile);
        mobile.standing = true;
        mobile.frameCounter = kStandingFrame;
        mobile.UpdateDrawOffset();
    }
}

// Components are taken out of the world and put back as the range changes, but not released, as
// they keep the position they return to.
void UpdateMultiComponents()
{
    for (CObj* pMyObj : gMultiCompList) {
        if (!CheckPointer(pMyObj, "CObjectManager::UpdateMovement", "pMyObj", "breaking out of loop."))
            break;
        const bool inRange = pMyObj->IsWithinRange(kViewRange);
        if (inRange && !pMyObj->inWorld)
            pMyObj->PlaceInWorld(pMyObj->position);
        else if (!inRange && pMyObj->inWorld)
            pMyObj->RemoveFromWorld();
    }
}

} // namespace

void CObjectManager::UpdateMovement()
{
    UpdateMultiComponents();

    for (CDynamicObj* pObj : gDynamicObjects) {
        if (!CheckPointer(pObj, "CObjectManager::UpdateMovement", "pObj", "breaking out of loop."))
            break;
        // Skips party members that DropOutOfRange has hidden, and contained items, whose position
        // is a place in the container and not on the map.
        if (!pObj->inSight || pObj->pContainer)
            continue;

        CMobile* pMobile = AsMobile(pObj);
        // The range comes first and excludes the other branches, because the object may be gone
        // after DropOutOfRange.
        if (!pObj->IsWithinRange(kViewRange))
            DropOutOfRange(*pObj);
        else if (pMobile && !pMobile->IsPlayer())
            UpdateMobile(*pMobile);
        else if (pMobile && pMobile->inWorld)
            UpdatePlayer(*pMobile);
    }

    animCrap::Update();
}

void CObjectManager::IdleAnimation(CMobile& mobile)
{
    if (mobile.IsMounted() || gMobiles.size() > kCrowd || TimeSinceLastMove(mobile) <= kTimeToIdle)
        return;

    const size_t choice = Random(kIdleOdds + kIdleOddsPerMobile * gMobiles.size());
    // The result is used without a test for the end, which relies on the last row holding every
    // graphic from 0 to kGraphicMask.
    const IdleActions& idle = *std::find_if(std::begin(kIdleActions), std::end(kIdleActions),
                                            [&](const auto& any) { return any.bodies.contains(mobile.graphic()); });
    if (choice < idle.choices.size())
        mobile.SetAnimation(idle.choices[choice]);
}

void CObjectManager::FaceOpponent()
{
    // Waits for the answer to earlier walk requests and for a pause of three seconds, so that a
    // turn is not asked for on every tick.
    if (!pPlayerObject || gWalk.outstandingRequests > 0 || gWallClock - gWalk.lastRequestTime < kSecondsToFace)
        return;
    const CMobile* pOpponent = FindMobile(gCombatOpponentSerial);
    if (!pOpponent || pOpponent->IsPlayer())
        return;

    const int direction = DirectionTowards(pPlayerObject->position.tile(), pOpponent->position.tile());
    // Directions are compared from 0 but RequestWalk takes them from 1, so direction 0 is sent as
    // 1.
    if (direction != DirectionOf(pPlayerObject->facing))
        RequestWalk(direction + 1, Pace::Walk, false);
}
