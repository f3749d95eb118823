// How an effect is made and how it moves and changes its picture on each update of the windows.
#include "render/effects.h"

#include "platform/clock.h"
#include "render/draw_manager.h"
#include "render/rotated_art.h"
#include "shared/base/animedit.h"
#include "world/mobile.h"
#include "world/tile_data.h"

#include <cmath>

namespace {

// A missile that comes this close to a mobile it follows has arrived.
constexpr int kArrivalDistance = 25;
// A standing or clinging effect shows each picture for this number less its speed, in updates:
// speed 10 gives 1, speed 4 gives 7.
constexpr int kSlowestFrames = 11;
constexpr uint8_t kLightningLife = 6;
constexpr uint8_t kExplosionSpeed = 10;
constexpr uint8_t kExplosionLife = 13;
constexpr uint8_t kHitLife = 9;

// The art is turned so that its picture, which points west, points along the flight.
constexpr int kHalfTurn = 128;

Point LocationScreenPoint(Location at)
{
    return {at.column() * kHalfTile - gViewLeft, at.row() * kHalfTile - kPixelsPerZ * at.z - gViewTop + 43};
}

Point MobileScreenPoint(const CMobile& mobile)
{
    // Taken from the stored bounds, so the point is only as fresh as the last measuring of the
    // mobile.
    return mobile.bounds.centre() - ViewCorner();
}

Point TopCornerScreenPoint(Location at)
{
    return at.topCorner() - ViewCorner();
}

bool IsMoving(CMissileGump::Form form)
{
    return form == CMissileGump::Form::MovingToLocation || form == CMissileGump::Form::MovingToMobile;
}

} // namespace

CMissileGump::CMissileGump(Form form, const EffectRequest& request)
    : CGump("missile gump"), form_(form), target_(request.target), hue_(request.hue), renderMode_(request.renderMode)
{
    // Must run before the switch: the standing, clinging and lightning forms overwrite the frame
    // interval set here, and lightning its range of pictures too.
    SetUpArt(request.graphic, request.fixedDirection != 0);
    const Location from = request.pSource ? request.pSource->position : request.source;
    switch (form) {
    case Form::MovingToLocation:
    case Form::MovingToMobile:
        position = request.pSource ? MobileScreenPoint(*request.pSource) : LocationScreenPoint(request.source);
        // The flight is summed up in these fractional coordinates; position holds only the whole
        // pixels cut from them.
        screenX_ = position.x;
        screenY_ = position.y;
        turns_ = request.fixedDirection == 0;
        explodes_ = request.explode != 0;
        speed_ = request.speed;
        // The draw item must exist before AimAt, which reads its world place and stores the world
        // steps in it.
        pDrawItem_ = new CMissileDrawItem(*this, from);
        if (form == Form::MovingToMobile) {
            pTargetMobile_ = request.pTarget;
            target_ = targetMobileAt_ = pTargetMobile_->position;
            // The length of one step in pixels, as AimAt divides it by the distance: speed 7 gives
            // 20 pixels per update.
            speedFactor_ = (request.speed + 3) * 2;
            AimAt(MobileScreenPoint(*pTargetMobile_), target_);
        } else {
            AimAt(LocationScreenPoint(target_), target_);
        }
        break;
    case Form::Standing:
    case Form::Clinging:
        remaining_ = request.duration;
        // For art with animation data this interval holds only for the first picture; StepPicture
        // then takes the interval of the data.
        frameInterval_ = static_cast<uint8_t>(kSlowestFrames - request.speed);
        backwards_ = request.reverse != 0;
        bounces_ = request.bounce != 0;
        if (form == Form::Standing) {
            // At the point that the server names, even when it names a mobile too.
            position = LocationScreenPoint(request.source);
            pDrawItem_ = new CMissileDrawItem(*this, request.source);
        } else {
            pTargetMobile_ = request.pSource;
            // The scope lasts until the end of this branch, so it spans the linking that changes
            // how the mobile looks.
            const RedrawScope grown(*pTargetMobile_);
            // Walking the links themselves, not the effects, lets an empty list and a long one be
            // appended to in the same way.
            CMissileGump** ppLink = &pTargetMobile_->pEffects;
            while (*ppLink)
                ppLink = &(*ppLink)->pNextClinging;
            *ppLink = this;
        }
        break;
    case Form::Lightning:
        position = TopCornerScreenPoint(from);
        remaining_ = kLightningLife;
        frameInterval_ = 1;
        first_ = kFirstLightningGump;
        last_ = kFirstLightningGump + kLightningGumps - 1;
        current_ = static_cast<Graphic>(first_ + platform::RandomNumber() % kLightningGumps);
        pDrawItem_ = new CMissileDrawItem(*this, from);
        break;
    }
    // A clinging effect has no draw item, because it is painted as part of its mobile.
    if (pDrawItem_)
        pDrawItem_->AddToDrawList();
}

CMissileGump::~CMissileGump()
{
    // Both pointers are cleared before the delete, so the item's destructor finds no effect to
    // call back.
    if (CMissileDrawItem* pItem = std::exchange(pDrawItem_, nullptr)) {
        pItem->pEffect = nullptr;
        delete pItem;
    }
    if (form_ == Form::Clinging && pTargetMobile_) {
        const RedrawScope shrunk(*pTargetMobile_);
        for (CMissileGump** ppLink = &pTargetMobile_->pEffects; *ppLink; ppLink = &(*ppLink)->pNextClinging) {
            if (*ppLink == this) {
                *ppLink = pNextClinging;
                break;
            }
        }
    }
    // The sequence is told last, when the draw item and the link to the mobile are already gone.
    if (CSequence* pOwner = std::exchange(pSequence, nullptr))
        pOwner->Next();
}

void CMissileGump::SetUpArt(Graphic graphic, bool fixedDirection)
{
    first_ = graphic;
    const AnimDataEntry& entry = gAnimData[graphic];
    animated_ = entry.frameCount > 0;
    if (animated_) {
        frameIndex_ = 0;
        current_ = static_cast<Graphic>(graphic + entry.frameOffsets[0]);
        // The first picture waits for the start delay; the later ones wait for the entry's
        // interval.
        frameInterval_ = entry.start;
        return;
    }
    current_ = graphic;
    // Without animation data the pictures are consecutive graphics: quality 4 on graphic 100 gives
    // 100 to 103, and quality 0 or 1 gives only 100. A missile of fixed direction keeps to the
    // first.
    const int pictures = gItemTileData[graphic].quality;
    last_ = IsMoving(form_) && fixedDirection ? graphic : static_cast<Graphic>(graphic + std::max(pictures - 1, 0));
    frameInterval_ = 1;
}

void CMissileGump::AimAt(Point targetScreen, Location to)
{
    targetScreen_ = targetScreen;
    const double dx = targetScreen.x - screenX_;
    const double dy = targetScreen.y - screenY_;
    const double distance = std::sqrt(dx * dx + dy * dy);
    CMissileDrawItem& item = *pDrawItem_;
    const double worldX = to.x - item.worldX;
    const double worldY = to.y - item.worldY;
    const double worldZ = to.z - item.worldZ;
    double share = 0; // of the whole way, per update
    if (form_ == Form::MovingToMobile) {
        // A missile already on its target gets no step, which avoids a division by zero;
        // StepHoming then finds it near.
        share = distance > 0 ? speedFactor_ / distance : 0;
    } else {
        // A distance of 300 at speed 5 takes 300 / 20 = 15 steps. The count is one more, so the
        // missile reaches the target on update 15 and ends on update 16.
        const int steps = std::max(static_cast<int>(distance) / (2 * speed_ + 10), 1);
        remaining_ = static_cast<uint8_t>(steps + 1);
        share = 1.0 / steps;
    }
    // Screen and world steps use the same share of the way, so the picture and its place among the
    // world's objects advance together.
    stepX_ = dx * share;
    stepY_ = dy * share;
    item.stepX = worldX * share;
    item.stepY = worldY * share;
    item.stepZ = worldZ * share;
    if (turns_)
        TurnToFlight();
}

void CMissileGump::TurnToFlight()
{
    const auto radians = static_cast<float>(std::atan2(stepY_, stepX_));
    // The cast to a byte wraps a negative angle round: a flight due east has angle 0, and 0 - 128
    // becomes 128, a half turn of the west-pointing picture.
    angle_ = static_cast<uint8_t>(RadiansToAngle256(radians) - kHalfTurn);
}

void CMissileGump::Shift(Point by)
{
    // Place and target move by the same amount, so the distance left and the steps computed from
    // it remain valid.
    position += by;
    screenX_ += by.x;
    screenY_ += by.y;
    targetScreen_ += by;
}

// Answers whether the picture changed.
bool CMissileGump::StepPicture()
{
    if (++tick_ != frameInterval_)
        return false;
    tick_ = 0;
    if (animated_) {
        const AnimDataEntry& entry = gAnimData[first_];
        // Keeps the divisor below above zero and the index within the frame offsets, whatever
        // count the data holds.
        const int count = std::clamp<int>(entry.frameCount, 1, kMaxAnimDataFrames);
        frameIndex_ = (frameIndex_ + 1) % count;
        frameInterval_ = entry.interval;
        current_ = static_cast<Graphic>(first_ + entry.frameOffsets[frameIndex_]);
    } else if (form_ == Form::Lightning) {
        current_ = static_cast<Graphic>(first_ + platform::RandomNumber() % (last_ - first_ + 1));
    } else if (backwards_) {
        // Bouncing over 100 to 102 shows 100, 101, 102, 101, 100, 101, so the end pictures are not
        // repeated. The min and max hold a single picture in place.
        if (current_ > first_)
            --current_;
        else if (bounces_)
            backwards_ = false, current_ = std::min<Graphic>(first_ + 1, last_);
        else
            current_ = last_;
    } else {
        if (current_ < last_)
            ++current_;
        else if (bounces_)
            backwards_ = true, current_ = std::max<Graphic>(last_ - 1, first_);
        else
            current_ = first_;
    }
    return true;
}

// Makes what an arriving missile leaves: an explosion, or the flash of a hit.
void CMissileGump::Leave(Location at, Graphic art, uint8_t duration)
{
    // Speed 10 makes the picture change on each update. The hue and render mode are those of the
    // missile, so this must be made before the missile is deleted.
    const EffectRequest request{.kind = EffectKind::Standing,
                                .graphic = art,
                                .source = at,
                                .target = at,
                                .speed = kExplosionSpeed,
                                .duration = duration,
                                .hue = hue_,
                                .renderMode = renderMode_};
    (new CMissileGump(Form::Standing, request))->AddToParent(nullptr);
}

void CMissileGump::MoveDrawItem()
{
    CMissileDrawItem& item = *pDrawItem_;
    // The item is off the list while its place changes and joins again afterwards, so the list
    // does not hold it under a stale position.
    item.RemoveFromDrawList();
    item.worldX += item.stepX;
    item.worldY += item.stepY;
    item.worldZ += item.stepZ;
    // The fractions stay in worldX, worldY and worldZ. With a step of 0.3 from 10, the cell
    // changes on the fourth update, at 11.2.
    item.position = {static_cast<int>(item.worldX), static_cast<int>(item.worldY), static_cast<int>(item.worldZ)};
    item.AddToDrawList();
}

// Answers whether the missile has arrived, and is gone.
bool CMissileGump::StepFlight()
{
    screenX_ += stepX_;
    screenY_ += stepY_;
    position = {static_cast<int>(screenX_), static_cast<int>(screenY_)};
    if (--remaining_ != 0)
        return false;
    if (explodes_)
        Leave(target_, kExplosionArt, kExplosionLife);
    delete this;
    return true;
}

bool CMissileGump::StepHoming()
{
    CMobile& target = *pTargetMobile_;
    // The aim is renewed only when the target has entered another tile; between tiles the missile
    // keeps its old course.
    if (target.position.tile() != targetMobileAt_.tile()) {
        target_ = targetMobileAt_ = target.position;
        AimAt(MobileScreenPoint(target), target_);
    }
    const double dx = targetScreen_.x - screenX_;
    const double dy = targetScreen_.y - screenY_;
    const bool near = std::abs(targetScreen_.x - position.x) <= kArrivalDistance &&
                      std::abs(targetScreen_.y - position.y) <= kArrivalDistance;
    // A fast missile would otherwise jump to and fro over its target for ever.
    const bool reaches = stepX_ * stepX_ + stepY_ * stepY_ >= dx * dx + dy * dy;
    // Tested before the step is taken. A step of 40 pixels with 35 left counts as arrival, since
    // 1600 is at least 1225, though 35 is outside the near range.
    if (near || reaches) {
        if (explodes_)
            Leave({target_.x, target_.y, target_.z + 1}, kHitArt, kHitLife);
        delete this;
        return true;
    }
    screenX_ += stepX_;
    screenY_ += stepY_;
    position = {static_cast<int>(screenX_), static_cast<int>(screenY_)};
    return false;
}

void CMissileGump::Update()
{
    // A clinging effect has no item by design; for the other forms a missing item means that it
    // was destroyed, and the effect ends too.
    if (!pDrawItem_ && form_ != Form::Clinging) {
        delete this;
        return;
    }
    // True from either step means that this object is deleted, so no member may be touched after
    // it.
    if (form_ == Form::MovingToLocation && StepFlight())
        return;
    if (form_ == Form::MovingToMobile && StepHoming())
        return;
    const bool changed = StepPicture();
    // Missiles leave before the countdown below: StepFlight has already counted this update, and a
    // homing missile ends by arrival.
    if (IsMoving(form_)) {
        MoveDrawItem();
        return;
    }
    if (--remaining_ == 0) {
        delete this;
        return;
    }
    if (!changed)
        return;
    if (form_ == Form::Clinging) {
        // The empty block is the whole redraw: making and ending the scope is what asks for it.
        const RedrawScope redrawn(*pTargetMobile_);
    } else {
        const RedrawScope redrawn(*pDrawItem_);
    }
}
