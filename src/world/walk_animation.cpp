// The player's queued steps shown on the spot, tick by tick, before the server has confirmed them.

#include "audio/sound_manager.h"
#include "platform/clock.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/effects.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "world/direction.h"
#include "world/player.h"
#include "world/walking.h"
#include "world/weather.h"

#include <cstdlib>

namespace {

constexpr int kStandingFrame = 3;
constexpr int kFallStage = 11;   // each stage of a fall adds two frames
constexpr int kHurtingFall = 21; // a fall of more than this hurts

// Chosen as twice a number up to 4, plus one for a female body.
constexpr int kHurtSounds[] = {340, 331, 341, 332, 342, 333, 343, 334, 344, 335};
constexpr int kHurtSoundChoices = 5;

// A mount halves the count and rules out the extra frames of a fall. On foot, a fall from 30 to 8
// adds 22 / 11 * 2 = 4 frames to the walking count, even for a running step. The result is at
// least 1, since halving 1 would give 0.
int FramesPerTile(const CPlayerMobile& player, bool run)
{
    const StepFrames frames = StepFramesOf(player.graphic());
    int count = run ? frames.running : frames.walking;
    if (player.IsMounted())
        count /= 2;
    else if (gWalk.falling)
        count = frames.walking + (gWalk.fallStartZ - gWalk.fallTargetZ) / kFallStage * 2;
    return std::max(count, 1);
}

void UpdateStanding(CPlayerMobile& player)
{
    // Steps already shown but not yet acknowledged still count as queued, so the player takes the
    // standing pose only when those are gone too.
    const bool shouldStand = gWalk.queued == 0;
    if (player.standing == shouldStand)
        return;
    const RedrawScope posed(player);
    player.standing = shouldStand;
    if (shouldStand)
        gWalk.frameCounter = kStandingFrame;
}

void Land(CPlayerMobile& player)
{
    // A fall of 21 does no harm, one of 22 does.
    if (gWalk.fallStartZ - gWalk.fallTargetZ > kHurtingFall && !player.IsGhost()) {
        player.AddBark("ouch!", gSpeechHue, gSpeechFont);
        // A choice of 3 with an odd graphic gives index 7, sound 334.
        SoundManager::PlaySoundIfEnabled(kHurtSounds[Random(kHurtSoundChoices) * 2 + (player.graphic() & 1)], 0, 0);
    }
    gWalk.falling = false;
}

// The step ends: the player takes it, and the entry waits only for its acknowledgement, if for anything.
void FinishStep(CPlayerMobile& player, const WalkQueueEntry& entry)
{
    if (gWalk.falling)
        Land(player);
    gWalk.framesIntoStep = 0;
    gWalk.running = entry.run;
    if (entry.IsMove()) {
        player.position = player.position.moved(StepOf(entry.direction));
        player.position.z = entry.z;
    } else {
        player.facing = entry.direction;
    }
    if (entry.acknowledged) {
        // Closing the gap brings the next step to animatedIndex, which therefore stays. With three
        // queued and index 1, entry 2 moves to slot 1 and two remain. Without an acknowledgement
        // the entry stays and the index moves past it.
        std::shift_left(gWalk.queue.begin() + gWalk.animatedIndex, gWalk.queue.begin() + gWalk.queued, 1);
        --gWalk.queued;
    } else {
        ++gWalk.animatedIndex;
    }
}

void ScrollView(Point before)
{
    // Old origin less new one: the picture moves against the view.
    const Point by = before - Point{gViewLeft, gViewTop};
    if (by == Point{})
        return;
    WeatherManager::ScrollParticles(by);
    CGumpManager::ShiftMissileGumps(by);
    if (std::abs(by.x) < GraphicManager::getGameplayWindowPixelWidth() &&
        std::abs(by.y) < GraphicManager::getGameplayWindowPixelHeight() / 2)
        ScrollAndInvalidate(by);
    else
        DirtyWholeScreen();
    CGumpManager::RepositionBarks();
}

void AnimateStep(CPlayerMobile& player)
{
    // A copy, because FinishStep may shift the queue over this slot while the entry is still in
    // use.
    const WalkQueueEntry entry = gWalk.queue[gWalk.animatedIndex];
    player.StopAnimation();
    player.InvalidateCarriedLights();
    player.RemoveFromDrawList();
    player.lastMoveTime = platform::TickCount();
    ++gWalk.frameCounter;
    ++gWalk.framesIntoStep;
    gWalk.framesPerTile = FramesPerTile(player, gWalk.running);

    const Location before = player.position;
    // A turn ends in its first tick. A move ends when its frames are used up; the position then
    // jumps a tile and the scroll returns to zero in the same tick.
    if (gWalk.framesIntoStep >= gWalk.framesPerTile || !entry.IsMove())
        FinishStep(player, entry);

    // Must be taken before the scroll and the draw offset change, as ScrollView works from the
    // difference.
    const Point viewBefore{gViewLeft, gViewTop};
    SetStepScroll(entry.direction, gWalk.framesIntoStep);
    player.UpdateDrawOffset();
    ScrollView(viewBefore);
    if (player.inWorld)
        player.AddToDrawList();
    if (player.position != before)
        DrawManager::UpdateRoofCut();
}

} // namespace

void SetStepScroll(int direction, int frames)
{
    const int f = std::max(gWalk.framesPerTile, 1);
    // Multiplying first keeps the rounding small: frame 3 of 4 gives 66 / 4 = 16 and 132 / 4 = 33.
    const int half = 22 * frames / f;
    const int whole = 44 * frames / f;
    const Point kScrolls[Direction::Count] = {{half, -half}, {whole, 0},  {half, half},   {0, whole},
                                              {-half, half}, {-whole, 0}, {-half, -half}, {0, -whole}};
    gWalk.stepScroll = kScrolls[DirectionOf(direction)];
}

void UpdateLocalWalk()
{
    CPlayerMobile* pPlayer = pPlayerObject;
    if (!pPlayer || gDeathFadeStep != 0)
        return;
    if (gWalk.IsStepPending()) {
        const WalkQueueEntry& entry = gWalk.queue[gWalk.animatedIndex];
        // The falling flag lets the heights be taken once per fall; FramesPerTile and Land both
        // use them.
        if (entry.bigDrop && !gWalk.falling) {
            gWalk.falling = true;
            gWalk.fallStartZ = pPlayer->position.z;
            gWalk.fallTargetZ = entry.z;
        }
    }
    // Comes before the animation, so that the first frame of a step already has the walking pose.
    UpdateStanding(*pPlayer);
    if (gWalk.IsStepPending())
        AnimateStep(*pPlayer);
}
