// The actions that mobiles play, their deaths among them, and the sound of their steps.

#include "world/mobile.h"

#include "audio/sound_manager.h"
#include "platform/clock.h"
#include "render/draw_manager.h"
#include "render/effects.h"
#include "shared/base/settings.h"
#include "world/corpse.h"

#include <utility>

namespace {

// A row serves bodies from firstBody up to the next higher row. The table has to run from the
// highest to the lowest, since the search takes the first match: body 250 gets the animal row. The
// last row starts at 0 and catches the rest, which StartDeath relies on when it uses the result
// without a check.
struct DeathActions {
    int firstBody;
    uint16_t falling;
    uint16_t other;
    uint16_t frameCount;
};

// The first that a body reaches.
constexpr DeathActions kDeathActions[] = {
    {Body::FirstHuman, 21, 22, 5},
    {Body::FirstAnimal, 8, 12, 5},
    {Body::FirstSeaCreature, 8, 8, 15},
    {Body::FirstMonster, 2, 3, 5},
};

namespace Action {
enum : int { Walk = 0, WalkWithLight = 2, Run = 4, RunWithLight = 6, LastOnFoot = 7, Ride = 23, Gallop = 24 };
} // namespace Action

constexpr int kFramesOnFoot = 10;
constexpr int kFramesMounted = 5;

struct Footfall {
    int frame;
    int sound;
};

constexpr Footfall kSteps[] = {{1, 299}, {6, 300}};
constexpr Footfall kHoofbeats[] = {{1, 297}, {3, 298}};

constexpr int kOwnStepsVolume = -1000;
constexpr SoundOptions kStepOptions = {.pitchVariation = 14, .allowDuplicates = true};

struct Pose {
    int action;
    int frame;
};

// An action that is being played hides the gait, and riding comes before a carried light. The
// light changes the pose of the player only.
Pose MovementPose(const CMobile& mobile)
{
    if (mobile.action.active)
        return {mobile.action.shownAction(), mobile.action.frame};
    if (mobile.IsMounted())
        return {mobile.IsRunning() ? Action::Gallop : Action::Ride, mobile.GetFrameCounter() % (kFramesMounted - 1)};

    // The cycle is one shorter than the frame count: the counter runs through 0 to 8, and 10 gives
    // frame 1 again.
    const int frame = mobile.GetFrameCounter() % (kFramesOnFoot - 1);
    if (mobile.IsPlayer() && mobile.HoldsLight(Layer::MainHand))
        return {mobile.IsRunning() ? Action::RunWithLight : Action::WalkWithLight, frame};
    return {mobile.IsRunning() ? Action::Run : Action::Walk, frame};
}

std::span<const Footfall> FootfallsOf(int action)
{
    if (action == Action::Gallop)
        return kHoofbeats;
    if (action <= Action::LastOnFoot || action == Action::Ride)
        return kSteps;
    // Other actions, such as the human deaths 21 and 22, make no sound of steps.
    return {};
}

// One frame on, in the way the action runs. False when it is over.
bool Advance(ActionState& action)
{
    const int lastFrame = action.frameCount - 1;
    if (action.backward) {
        // A backward request with a frameCount of 0 starts at 65535, because the field has 16
        // bits. The upper bound keeps it from counting down from there.
        if (action.frame != 0 && action.frame <= action.frameCount) {
            --action.frame;
        } else if (action.repeatIndex != 0) {
            --action.repeatIndex;
            action.frame = lastFrame;
        } else if (action.bounce) {
            // Both flags are cleared, so it turns only once. With 5 frames it shows 4 3 2 1 0 1 2
            // 3 4, without showing frame 0 twice.
            action.backward = action.bounce = false;
            ++action.frame;
        } else {
            return false;
        }
    } else if (action.frame < lastFrame) {
        ++action.frame;
    } else if (action.repeatIndex != action.repeatCount - 1) {
        // With a repeatCount of 0 the comparison is against -1, which repeatIndex never equals, so
        // a forward action goes on until it is stopped or replaced.
        ++action.repeatIndex;
        action.frame = 0;
    } else if (action.bounce) {
        action.backward = true;
        action.bounce = false;
        --action.frame;
    } else {
        return false;
    }
    action.delayCounter = 0;
    return true;
}

} // namespace

void CMobile::SetAnimation(const ActionRequest& request)
{
    // While a sequence is being recorded, the request is only noted and the mobile keeps its
    // present action.
    if (gSequencing) {
        RecordActionEvent(*this, request);
        return;
    }

    lastMoveTime = platform::TickCount();
    const RedrawScope posed(*this);
    // The whole state is replaced, so frame, repeat and delay counter start at 0. A waiting
    // pSequence is not part of it and goes on when the new action ends.
    action = {request};
    action.active = true;
    if (request.backward) {
        action.frame = request.frameCount - 1;
        action.repeatIndex = request.repeatCount - 1;
    }
    DrawManager::AddAnimatedMobile(*this);
}

void CMobile::StopAnimation()
{
    if (action.active)
        DrawManager::EndMobileAnimation(*this, false);
}

void CMobile::StartDeath(Serial corpse, bool fall)
{
    // The bit comes first, since the corpse link and the search below both use the changed serial.
    serial |= kDyingSerialBit;
    if (corpse != 0) {
        AddCorpseLink({.corpse = corpse, .dying = serial, .facing = facing, .fall = fall});

        // One that has arrived before is unseen from now on.
        if (const CCorpse* pCorpse = FindCorpseOwner(serial))
            pCorpse->Invalidate();
    }

    const DeathActions& death = *std::find_if(std::begin(kDeathActions), std::end(kDeathActions),
                                              [&](const DeathActions& any) { return graphic() >= any.firstBody; });
    // For a falling human this is 0x80 | 21 = 149; shownAction() masks the bit off and gives 21
    // again.
    SetAnimation({.action = static_cast<uint16_t>(kDeathActionBit | (fall ? death.falling : death.other)),
                  .frameCount = death.frameCount});
}

void CMobile::PlayFootstep() const
{
    const bool silent = IsGhost() || standing || (statusFlags & StatusFlag::Hidden);
    if (!gFootsteps || !IsHuman() || graphic() >= Body::Count || silent)
        return;

    const Pose pose = MovementPose(*this);
    for (const Footfall& footfall : FootfallsOf(pose.action)) {
        if (footfall.frame != pose.frame)
            continue;
        if (IsPlayer())
            SoundManager::PlaySound(footfall.sound, 0, kOwnStepsVolume, kStepOptions);
        else
            SoundManager::PlaySoundAt(footfall.sound, position, 1.0f, kStepOptions);
    }
}

void DrawManager::AddAnimatedMobile(CMobile& mobile)
{
    gAnimatedMobiles.PushBack(mobile);
}

void DrawManager::UpdateAnimations()
{
    for (CMobile* pMobile : gAnimatedMobiles) {
        // With a delay of 0 the counter is tested as 0, then as 1, so the frame changes on the
        // second call. The mobile may be released by that, and must not be used after it.
        if (pMobile->action.delayCounter++ > pMobile->action.delay)
            StepMobileFrame(*pMobile);
    }
}

void DrawManager::StepMobileFrame(CMobile& mobile)
{
    // Advance works on a copy, so that the mobile's own state changes only once the redraw scope
    // is open.
    if (ActionState next = mobile.action; Advance(next)) {
        const RedrawScope posed(mobile);
        mobile.action = next;
    } else {
        EndMobileAnimation(mobile, false);
    }
}

bool DrawManager::EndMobileAnimation(CMobile& mobile, bool keepMobile)
{
    // Both are needed: the death bit in a request does not end a mobile that StartDeath has not
    // marked. It is worked out before anything below changes the serial.
    const bool died = (mobile.action.action & kDeathActionBit) && mobile.IsDying();
    CSequence* pSequence = nullptr;
    if (gAnimatedMobiles.Remove(mobile)) {
        const RedrawScope posed(mobile);
        mobile.action.active = false;
        // Taken off the mobile before the release below, whose destructor would otherwise advance
        // the same sequence too.
        pSequence = std::exchange(mobile.pSequence, nullptr);
    }

    const bool gone = died && !mobile.IsPlayer();
    if (died)
        RemoveCorpseLink(0, mobile.serial, true);
    if (died && mobile.IsPlayer())
        mobile.serial &= ~kDyingSerialBit; // the player lives on as a ghost
    else if (gone && !keepMobile)
        mobile.Release();

    // Last, since the next event may be another action of this mobile.
    if (pSequence)
        AdvanceSequence(*pSequence);
    // Also true with keepMobile, when the mobile has not been released here. Without it, true
    // means that the caller must not touch the mobile again.
    return gone;
}
