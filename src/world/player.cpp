/*
 * Ties the player's mobile to the personal light level and to the walk state. The player's light
 * share is added on placing and taken away on removal, and a change in between passes on the
 * difference. Frame counter, pace and step offset are read from gWalk, so walking code changes
 * them there. Walk keys wait in a few slots, where 0 means empty.
 */
#include "world/player.h"

#include "render/dirty_rects.h"
#include "render/lights.h"
#include "windows/maps/radar_gump.h"
#include "world/direction.h"
#include "world/walking.h"

#include <utility>

CPlayerMobile* pPlayerObject = nullptr;

namespace {

void ChangePersonalLightLevel(int by)
{
    // Without a difference there is nothing to redraw.
    if (by == 0)
        return;
    gPersonalLightLevel += by;
    RenderRadar();
    DirtyWholeScreen();
}

} // namespace

CPlayerMobile::CPlayerMobile(Serial objectSerial, Graphic body, int8_t bodyFrameOffset)
    : CMobile(objectSerial, body, bodyFrameOffset)
{}

CPlayerMobile::~CPlayerMobile()
{
    // This must run here, while personalLight_ still exists; once the base destructor runs, this
    // override is no longer reached.
    CPlayerMobile::RemoveFromWorld();
    if (pPlayerObject == this)
        pPlayerObject = nullptr;
}

void CPlayerMobile::HandlePlaced()
{
    ChangePersonalLightLevel(personalLight_);
}

void CPlayerMobile::RemoveFromWorld()
{
    // Read before the base call can change it, so that a second removal does not subtract the
    // share again.
    const bool wasPlaced = inWorld;
    CMobile::RemoveFromWorld();
    if (wasPlaced)
        ChangePersonalLightLevel(-personalLight_);
}

void CPlayerMobile::SetPersonalLight(int value)
{
    // In the world, going from 5 to 8 adds 3, and the later removal takes off 8.
    const int before = std::exchange(personalLight_, value);
    if (inWorld)
        ChangePersonalLightLevel(value - before);
}

int CPlayerMobile::GetFrameCounter() const
{
    return gWalk.frameCounter;
}

bool CPlayerMobile::IsRunning() const
{
    return gWalk.running;
}

Point CPlayerMobile::GetStepOffset() const
{
    return gWalk.stepScroll;
}

// The position is still the start of the step.
Point CPlayerMobile::StepCorrection() const
{
    return gWalk.IsStepPending() ? FrontOfStep(facing) : Point{};
}

// How the others are highlighted may depend on it.
void CPlayerMobile::SetNotoriety(int value)
{
    notoriety = value;
    for (const CMobile* pMobile : gMobiles)
        pMobile->Invalidate();
}

void CPlayerMobile::AddWalkKey(uint32_t key)
{
    // With all slots full the key is dropped.
    if (const auto slot = std::find(walkKeys_.begin(), walkKeys_.end(), 0); slot != walkKeys_.end())
        *slot = key;
}

void CPlayerMobile::SetWalkKey(uint32_t key, int index)
{
    if (index >= 0 && index < kWalkKeySlots)
        walkKeys_[index] = key;
}

uint32_t CPlayerMobile::TakeWalkKey()
{
    for (uint32_t& key : walkKeys_) {
        if (key != 0)
            return std::exchange(key, 0);
    }
    // 0 tells the caller that no key was left.
    return 0;
}
