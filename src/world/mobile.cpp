/*
 * Registers a mobile when it is made, undoes its ties to lists, windows, effects and corpse links
 * when it goes, and answers questions about its range, pace and notoriety in between. Worn items
 * sit in the layers, one to each, and are released with the mobile. Steps that are still queued
 * count in the range test and move along when the world is shifted. The dying bit in the serial
 * ties these methods to the death actions.
 */
#include "world/mobile.h"

#include "app/core/exit_list.h"
#include "app/core/report.h"
#include "platform/clock.h"
#include "render/effects.h"
#include "render/graphic_manager.h"
#include "shared/base/objects.h"
#include "windows/commerce/trade_gump.h"
#include "world/corpse.h"
#include "world/direction.h"
#include "world/map_manager.h"
#include "world/object_windows.h"
#include "world/tile_data.h"

#include <utility>

bool gUseCriminalWording = true;

ObjectList<CMobile, &CMobile::mobileLinks> gMobiles;
ObjectList<CMobile, &CMobile::actionLinks> gAnimatedMobiles;

namespace {

constexpr int kMobileHeight = 15;

// A server may add hundreds to a notoriety, which the tests ignore.
constexpr int kNotorietyModulus = 100;

// A fall takes two more frames for each of these.
constexpr int kFallStage = 11;

// The small pictures by which animals are shown in a vendor's list.
constexpr struct {
    Graphic body;
    int art;
} kFigures[] = {
    {5, 24861},   {6, 24858},   {200, 24863}, {201, 24859}, {204, 24868}, {205, 24869}, {211, 24856}, {212, 24862},
    {214, 24857}, {217, 24860}, {225, 24866}, {226, 24864}, {228, 24865}, {238, 24867}, {291, 24870}, {292, 24871},
};

} // namespace

CMobile::CMobile(Serial objectSerial, Graphic body, int8_t bodyFrameOffset)
    : CContainerObj(objectSerial, body, bodyFrameOffset), lastMoveTime(platform::TickCount())
{
    gMobiles.PushFront(*this);
}

CMobile::~CMobile()
{
    // StartDeath made the link under the serial with the dying bit in it, so it is looked up by
    // that same serial.
    if (IsDying())
        RemoveCorpseLink(0, serial, true);
    gDynamicObjects.Remove(*this);
    gMobiles.Remove(*this);
    gAnimatedMobiles.Remove(*this);

    InvalidateCarriedLights();
    RemoveFromDrawList();
    DeleteEffectsOf(*this);
    if (CGump* pTrade = tradeGump)
        CancelTrade(*pTrade);
    UnmarkObject(*this);
    // The followed serial is compared without the dying bit, so that a mobile that was followed
    // before its death still matches.
    if (pPlayerObject && pPlayerObject->following && pPlayerObject->followedSerial == (serial & ~kDyingSerialBit)) {
        pPlayerObject->following = false;
        pPlayerObject->followedSerial = 0;
    }

    CDynamicObj::RemoveFromWorld();
    RemoveFromDrawList();
    // An item that Wear has displaced is in the contents and no longer in a layer, so this loop
    // does not reach it.
    for (CDynamicObj* pItem : layers_) {
        if (pItem)
            pItem->Release();
    }

    // A sequence that waits for this mobile's action would otherwise wait for ever.
    if (pSequence && !gTearingDown)
        AdvanceSequence(*pSequence);
}

bool CMobile::IsDying() const
{
    return serial & kDyingSerialBit;
}

int CMobile::GetHeight() const
{
    return kMobileHeight;
}

int CMobile::GetArtNumber() const
{
    for (const auto& figure : kFigures) {
        if (figure.body == graphic())
            return figure.art;
    }
    return 0;
}

bool CMobile::IsWithinRange(int tiles) const
{
    // Outside a container the end of the queued steps counts, not the present tile: with a last
    // step to (10, 5), the distance is taken from there.
    return pContainer ? CContainerObj::IsWithinRange(tiles) : MapManager::IsNearCenter(destination().tile(), tiles);
}

void CMobile::SetStatusFlags(uint8_t flags)
{
    // True only when Hidden is newly set, which needs the old flags; statusFlags is therefore
    // assigned last.
    if (!IsPlayer() && (flags & ~statusFlags & StatusFlag::Hidden))
        CloseBoundGumps(*this);
    warMode = (flags & StatusFlag::WarMode) && !IsGhost();
    statusFlags = flags;
}

void CMobile::Wear(CDynamicObj& item)
{
    const RedrawScope dressed(*this);

    // What it displaces stays with the mobile, unseen, until the server says where that goes.
    if (CDynamicObj* pDisplaced = std::exchange(layers_[item.layer], &item))
        contents.PushFront(*pDisplaced);
}

bool CMobile::TakeOff(CDynamicObj& item)
{
    // An item that another has displaced is no longer in its layer. It gets false, and the one now
    // worn there stays.
    if (worn(item.layer) != &item)
        return false;
    const RedrawScope undressed(*this);
    layers_[item.layer] = nullptr;
    return true;
}

bool CMobile::HoldsLight(int handLayer) const
{
    const CDynamicObj* pHeld = worn(handLayer);
    return pHeld && (pHeld->GetTileFlags() & TileFlag::LightSource);
}

void CMobile::AddToDrawList()
{
    CContainerObj::AddToDrawList();
    if (!IsHuman())
        AddBigMobComponents();
    if (inDrawList)
        PlayFootstep();
}

Point CMobile::DrawTile() const
{
    return CContainerObj::DrawTile() + StepCorrection();
}

// The position is the end of the step already.
Point CMobile::StepCorrection() const
{
    return stepFramesLeft != 0 ? FrontOfStep(OppositeOf(facing)) : Point{};
}

void CMobile::ReportWrongCell() const
{
    ZOReport::warning("CMobile::RemoveFromDrawList(): code would have asserted because "
                      "'DrawMapThingie::table[locY][locX] == this' evaluates to 0\n");
}

void CMobile::ShiftAcrossSeam(Point tiles)
{
    CContainerObj::ShiftAcrossSeam(tiles);
    previousPosition = previousPosition.moved(tiles);
    // Only the first queuedSteps entries are in use. Left unshifted, they would make destination()
    // answer a tile on the other side of the seam.
    for (QueuedStep& step : std::span(steps).first(queuedSteps))
        step.to = step.to.moved(tiles);
}

int CMobile::GetFramesPerTile()
{
    // This changes the mobile for good, not just the answer: body 1200 becomes 50 before its
    // frames are looked up.
    if (graphic() >= Body::Count)
        SetGraphic(Body::Fallback);
    const StepFrames frames = StepFramesOf(graphic());
    // Falling takes precedence over running. The division comes first, so a height of 25 adds 25 /
    // 11 * 2 = 4 frames, and one of 10 adds none.
    if (falling)
        return frames.walking + fallHeight / kFallStage * 2;
    return running ? frames.running : frames.walking;
}

void CMobile::SetNotoriety(int value)
{
    notoriety = value;
    Invalidate();
}

int CMobile::GetNotoriety() const
{
    // The switch happens on reading, not in SetNotoriety. A value of 103 clears the wording and is
    // answered as 3, CanAttack.
    if (notoriety >= kNotorietyModulus)
        gUseCriminalWording = false;
    return notoriety % kNotorietyModulus;
}

bool CMobile::CanHarmFreely() const
{
    return GetNotoriety() != Notoriety::Innocent;
}

bool CMobile::CanHelpFreely() const
{
    // A value that has no name here, such as 0, passes both this test and the one for harm.
    const int value = GetNotoriety();
    return value != Notoriety::Criminal && value != Notoriety::Enemy && value != Notoriety::Murderer;
}
