/*
 * Turns an animation body and the state of a mobile or corpse into a record number, a frame and a
 * mirror flag. For a mobile, a played action comes first; without one, GaitOf picks a looping gait
 * from the body's range and the mobile's movement. Both ways end in AnimFrameOf, which does the
 * record arithmetic. Worn items take the same path with their own animation id as the body, so
 * they keep in step with the wearer. The remaining functions settle the order, hiding and hue of
 * clothes.
 */
#include "render/figure_frames.h"

#include "shared/base/hue.h"
#include "world/corpse.h"
#include "world/direction.h"
#include "world/mobile.h"
#include "world/tile_data.h"

namespace {

constexpr int kStoredDirections = 5;
// Directions 0, 1 and 2 reuse the stored frames of 6, 5 and 4, and AnimFrameOf marks them as
// mirrored.
constexpr int kStoredDirection[Direction::Count] = {3, 2, 1, 0, 1, 2, 3, 4};
constexpr int kLastAction = 34;

// A run of bodies with the same number of actions, stored one after another. A monster takes 22
// actions times 5 directions, 110 records, so the 22000 records before the animals hold 200
// monsters.
struct BodyGroup {
    int firstBody;
    int firstRecord;
    int actions;
};

constexpr BodyGroup kMonsters{Body::FirstMonster, 0, 22};
constexpr BodyGroup kAnimals{Body::FirstAnimal, 22000, 13};
constexpr BodyGroup kPeople{Body::FirstHuman, 35000, 35};

constexpr int kHoveringBodies[] = {13, 15, 16};
constexpr int kFlyingBodies[] = {4, 5, 6, 9, 10, 12, 30, 39, 59, 60, 61};
// These two lists hold animation ids from the tile data, not item graphics.
constexpr int kTwoHandedStance[] = {611, 612, 613, 614, 615, 616, 617, 621, 624, 626,
                                    628, 634, 636, 639, 641, 646, 648, 649, 651};
constexpr int kCarriedAsUnarmed[] = {576, 577, 578, 579, 580, 581, 582, 992, 993};
constexpr int kNeverStillBody = 574;

constexpr int kBreastplate = 538;
constexpr int kWomansBreastplate = 986;
constexpr Graphic kHoodedRobe = 8270;

// Only the cloak, the off hand and the backpack change their places with the direction.
using LayerList = std::array<uint8_t, 25>;
constexpr LayerList kCloakLast = {25, 5,  4,  3,  24, 13, 8,  9, 14, 15, 19, 7, 23,
                                  17, 22, 12, 10, 11, 16, 18, 6, 1,  2,  21, 20};
constexpr LayerList kOffHandLast = {25, 5,  4,  3,  24, 13, 8,  9, 14, 15, 19, 7, 23,
                                    17, 22, 12, 10, 11, 16, 18, 6, 1,  21, 20, 2};
constexpr LayerList kCloakFirst = {25, 20, 5,  4,  3,  24, 13, 8,  9, 14, 15, 19, 7,
                                   23, 17, 22, 12, 10, 11, 16, 18, 6, 1,  2,  21};
// Directions that share stored frames share an order too: 0 with 6, 1 with 5, 2 with 4. In
// direction 3 alone the cloak goes right after the mount, so that all other clothes cover it.
constexpr const LayerList* kLayerOrders[Direction::Count] = {&kCloakLast,   &kOffHandLast, &kOffHandLast, &kCloakFirst,
                                                             &kOffHandLast, &kOffHandLast, &kCloakLast,   &kCloakLast};

// An action that is shown over and over while none is played. Its last frame is never reached.
struct Gait {
    int action;
    // 1 stands for a still pose. With 10, frames 0 to 8 are shown.
    int frames;
};

namespace Monster {
constexpr Gait kWalk{0, 10}, kStand{1, 1}, kHover{8, 6}, kFly{19, 10};
constexpr int kDie = 2, kLastDeathFrame = 3;
} // namespace Monster

namespace Animal {
constexpr Gait kWalk{0, 5}, kRun{1, 5}, kStand{2, 1}, kSwim{0, 10}, kSwimFast{1, 10};
constexpr int kDie = 8, kDieOtherwise = 12;
} // namespace Animal

namespace Person {
constexpr Gait kWalk{0, 10}, kWalkArmed{1, 10}, kRun{2, 10}, kRunArmed{3, 10}, kAdvance{15, 10};
constexpr Gait kStand{4, 1}, kOnGuard{7, 1}, kOnGuardTwoHanded{8, 1};
constexpr Gait kRide{23, 5}, kGallop{24, 5}, kSitMounted{25, 1}, kFlameMounted{28, 7};
constexpr int kDie = 21;
} // namespace Person

constexpr int kLastDeathFrame = 5;

bool IsOneOf(int value, std::span<const int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

int AnimationIdOf(const CObj& item)
{
    return gItemTileData[item.shownGraphic()].animationId;
}

bool HoldsOneOf(const CMobile& mobile, int layer, std::span<const int> animationIds)
{
    const CObj* pHeld = mobile.worn(layer);
    return pHeld && IsOneOf(AnimationIdOf(*pHeld), animationIds);
}

bool IsRiding(const CMobile& mobile)
{
    return mobile.IsHuman() && mobile.IsMounted();
}

bool IsFighting(const CMobile& mobile)
{
    return mobile.warMode && !mobile.IsGhost();
}

// The body may be the mobile or one thing it wears, and the two can get different gaits at the
// same moment.
Gait StandingGait(int animBody, const CMobile& mobile)
{
    if (animBody == kNeverStillBody)
        return Person::kWalk;

    // A torch goes on flickering while its bearer stands still.
    const CObj* pHeld = mobile.worn(Layer::OffHand);
    // Comparing the ids makes this true for the torch's own frames but not for its bearer's, who
    // keeps the still pose.
    const bool flame = pHeld && AnimationIdOf(*pHeld) == animBody && pHeld->GetTileFlags() & TileFlag::LightSource;
    if (IsRiding(mobile))
        return flame ? Person::kFlameMounted : Person::kSitMounted;
    if (!IsFighting(mobile))
        return flame ? Person::kWalk : Person::kStand;
    if (flame)
        return Person::kRun;
    const bool twoHanded =
        HoldsOneOf(mobile, Layer::MainHand, kTwoHandedStance) || HoldsOneOf(mobile, Layer::OffHand, kTwoHandedStance);
    return twoHanded ? Person::kOnGuardTwoHanded : Person::kOnGuard;
}

// The order of the tests matters: riding prevails over running, and running over the fighting
// advance. What is in the main hand plays no part in the choice.
Gait MovingGait(const CMobile& mobile)
{
    if (IsRiding(mobile))
        return mobile.IsRunning() ? Person::kGallop : Person::kRide;
    const bool armed = mobile.worn(Layer::OffHand) && !HoldsOneOf(mobile, Layer::OffHand, kCarriedAsUnarmed);
    if (mobile.IsRunning())
        return armed ? Person::kRunArmed : Person::kRun;
    if (IsFighting(mobile))
        return Person::kAdvance;
    return armed ? Person::kWalkArmed : Person::kWalk;
}

// The ranges are tested from the highest body down, so a new range has to be put in at its place
// in that order.
Gait GaitOf(int animBody, const CMobile& mobile)
{
    if (animBody >= Body::FirstHuman)
        return mobile.standing ? StandingGait(animBody, mobile) : MovingGait(mobile);
    if (animBody >= Body::FirstAnimal)
        return mobile.standing ? Animal::kStand : mobile.IsRunning() ? Animal::kRun : Animal::kWalk;
    // Sea creatures move by the animals' action numbers, although AnimFrameOf finds their records
    // among the monsters, with 22 actions to a body.
    if (animBody >= Body::FirstSeaCreature)
        return mobile.standing ? Animal::kStand : mobile.IsRunning() ? Animal::kSwimFast : Animal::kSwim;
    if (mobile.standing)
        return IsOneOf(animBody, kHoveringBodies) ? Monster::kHover : Monster::kStand;
    return mobile.IsRunning() && IsOneOf(animBody, kFlyingBodies) ? Monster::kFly : Monster::kWalk;
}

} // namespace

FrameChoice AnimFrameOf(int animBody, int direction, int action, int frame)
{
    // The default choice has record -1, which stands for no picture.
    if (animBody < 0 || animBody >= Body::Count)
        return {};
    const BodyGroup& group = animBody >= kPeople.firstBody    ? kPeople
                             : animBody >= kAnimals.firstBody ? kAnimals
                                                              : kMonsters;
    // The third animal, action 1, direction 0: 2 * 13 + 1 = 27, times 5 is 135, plus 22000 and
    // stored direction 3 gives record 22138, mirrored.
    const int actionNumber = (animBody - group.firstBody) * group.actions + action;
    // A corpse's facing also carries kSecondDeathBit, so the raw value must not index the table;
    // DirectionOf comes first.
    return {.record = group.firstRecord + actionNumber * kStoredDirections + kStoredDirection[DirectionOf(direction)],
            .frame = frame,
            .mirrored = DirectionOf(direction) < Direction::SouthEast};
}

FrameChoice GetMobileAnimFrame(int animBody, const CMobile& mobile)
{
    // -1 means that no action is being played, and the gait decides.
    if (const int frame = mobile.GetActionFrame(); frame != -1) {
        const int action = mobile.action.shownAction();
        // Action 35 of a person would already be action 0 of the next body, so anything above 34
        // falls back to the first frame of action 0.
        return action > kLastAction ? AnimFrameOf(animBody, mobile.facing, 0, 0)
                                    : AnimFrameOf(animBody, mobile.facing, action, frame);
    }
    const Gait gait = GaitOf(animBody, mobile);
    // A single frame is handled apart because the remainder by gait.frames - 1 would divide by
    // zero. With 5 frames, counter 4 is back at frame 0.
    const int frame = gait.frames == 1 ? 0 : mobile.GetFrameCounter() % (gait.frames - 1);
    return AnimFrameOf(animBody, mobile.facing, gait.action, frame);
}

// Shows the last frame of one of two deaths. People use action 21 or 22, monsters 2 or 3, animals
// 8 or 12; sea creatures have 8 for both.
FrameChoice GetCorpseAnimFrame(int animBody, uint8_t facing)
{
    const int second = facing & kSecondDeathBit ? 1 : 0;
    if (animBody >= Body::FirstHuman)
        return AnimFrameOf(animBody, facing, Person::kDie + second, kLastDeathFrame);
    if (animBody < Body::FirstSeaCreature)
        return AnimFrameOf(animBody, facing, Monster::kDie + second, Monster::kLastDeathFrame);
    const bool otherwise = second && animBody >= Body::FirstAnimal;
    return AnimFrameOf(animBody, facing, otherwise ? Animal::kDieOtherwise : Animal::kDie, kLastDeathFrame);
}

int AnimBodyOf(const CMobile& mobile)
{
    // Moves ghost bodies by a fixed distance, so MaleGhost becomes Man and the body after
    // MaleGhost the one after Man.
    return mobile.IsGhost() ? mobile.graphic() - Body::MaleGhost + Body::Man : mobile.graphic();
}

std::optional<int> WornAnimBody(const CObj& item, int wearerBody)
{
    const int animBody = AnimationIdOf(item);
    if (animBody < Body::FirstHuman || animBody >= Body::Count)
        return std::nullopt;
    // The default wearerBody of 0 leaves the id as it is; on a woman 538 becomes 986.
    return wearerBody == Body::Woman && animBody == kBreastplate ? kWomansBreastplate : animBody;
}

std::span<const uint8_t> LayerOrder(int direction)
{
    // The span refers to a constant table, so callers may keep it.
    return *kLayerOrders[DirectionOf(direction)];
}

bool IsLayerCovered(int layer, const CMobile& mobile)
{
    switch (layer) {
    case Layer::Shoes:
    case Layer::Trousers:
        return mobile.worn(Layer::LegArmour);
    case Layer::Hair:
        return IsHairHidden(mobile);
    case Layer::ChestArmour:
    case Layer::ArmArmour:
        return mobile.worn(Layer::Robe);
    default:
        return false;
    }
}

bool IsHairHidden(const CMobile& mobile)
{
    const CObj* pRobe = mobile.worn(Layer::Robe);
    return pRobe && pRobe->graphic() == kHoodedRobe;
}

bool IsHairItem(const CObj* pItem)
{
    // The tile data's quality is read as the layer here. No item counts as Layer::None, so the
    // answer is false.
    const int layer = pItem ? gItemTileData[pItem->shownGraphic()].quality : int{Layer::None};
    return layer == Layer::Hair || layer == Layer::FacialHair;
}

Hue WornHue(const CObj& item, Hue hue)
{
    return item.GetTileFlags() & TileFlag::PartialHue ? hue | kHueGreyOnlyFlag : hue;
}
