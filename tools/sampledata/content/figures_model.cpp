/*
 * Turns numbered poses into jointed bodies made of Limb pieces, builds horses the same way, and
 * files finished frames as animation records. A pose function fills a Pose for one frame,
 * SkeletonOf works out the joints from its angles, and PersonBody hangs limbs on those joints;
 * HorseShape goes from a HorsePose to limbs in one step. PhaseOf drives the repeating motions and
 * Swell those that rise and return, so the frame counts in the action table and the cycles must
 * agree. Recorder shares equal encoded frames between records, while Montage lays sprites out on
 * one sheet.
 */
#include "sampledata/content/figures_model.h"

#include <numbers>

namespace sample::figures {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Lengths, in the figure's units, of a person of scale 1.
constexpr float kHipHeight = 38;
constexpr float kHipWidth = 4;
constexpr float kThigh = 17;
constexpr float kShin = 17;
constexpr float kAnkleHeight = 2.2f;
constexpr float kShoulderHeight = 20; // above the pelvis
constexpr float kShoulderWidth = 8.5f;
constexpr float kUpperArm = 12.5f;
constexpr float kForearm = 11.5f;
constexpr float kHeadHeight = 29.5f;
constexpr float kGripTurn = 1.9f; // a held thing points ahead of the hand when the arm hangs
constexpr float kLyingHeight = 5;
constexpr float kHeadRadius = 5.7f;
constexpr float kLying = 1.5f; // radians, from standing
constexpr float kSlideWhenLying = 24;

constexpr Vec3 kDown{0, 0, -1};

constexpr Colour kUnderclothes = Rgb(0x806850);
constexpr Colour kEyes = Rgb(0x302028);

// Sign of a hand's side: the off hand is on the left, where x is positive. Multiplying a sideways
// angle or offset by it mirrors one limb setting for the other side.
float Side(int hand)
{
    return hand == kOffHand ? 1.0f : -1.0f;
}

// Ground, Fall and the final scaling reach the joints only through this list, so a joint added to
// Skeleton has to be named here or it stays behind while the body moves.
template <class Each>
void ForEachPoint(Skeleton& bones, Each each)
{
    for (Vec3* pPoint : {&bones.pelvis, &bones.waist, &bones.chest, &bones.neck, &bones.head})
        each(*pPoint);
    for (auto* pPair : {&bones.hip, &bones.knee, &bones.ankle, &bones.toe, &bones.shoulder, &bones.elbow, &bones.hand})
        for (Vec3& point : *pPair)
            each(point);
}

// Directions are kept apart from points because they may only be turned: a shift or a scale would
// spoil their unit length.
template <class Each>
void ForEachDirection(Skeleton& bones, Each each)
{
    for (Vec3* pVector : {&bones.ahead, &bones.up, &bones.left, &bones.face, &bones.grip[0], &bones.grip[1]})
        each(*pVector);
}

void PlaceLegs(Skeleton& bones, const Pose& pose)
{
    for (int i = 0; i < 2; ++i) {
        const Pose::Leg& leg = pose.legs[i];
        const float side = Side(i);
        bones.hip[i] = bones.pelvis + Vec3{side * kHipWidth, 0, -1};
        bones.knee[i] = bones.hip[i] + TiltSideways(TiltForward(kDown, leg.swing), side * leg.spread) * kThigh;
        // A bent knee takes its angle off the swing, so the shin trails behind the thigh: with
        // swing 0.3 and knee 0.35, as in Brace, the shin hangs almost straight at -0.05.
        bones.ankle[i] =
            bones.knee[i] + TiltSideways(TiltForward(kDown, leg.swing - leg.knee), side * leg.spread) * kShin;
        bones.toe[i] = bones.ankle[i] + Vec3{0, 5, -1.2f};
    }
}

void PlaceArms(Skeleton& bones, const Pose& pose)
{
    // Arms hang from the trunk, so lean turns the shoulder and each part of the arm with it; an
    // arm's swing is measured from the trunk and not from the vertical.
    const auto trunk = [&](Vec3 v) { return TiltForward(v, -pose.lean); };
    for (int i = 0; i < 2; ++i) {
        const Pose::Arm& arm = pose.arms[i];
        const float side = Side(i);
        bones.shoulder[i] = bones.pelvis + trunk({side * kShoulderWidth, 0, kShoulderHeight});
        const Vec3 upper = TiltSideways(trunk(TiltForward(kDown, arm.swing)), side * arm.raise);
        const Vec3 fore = TiltSideways(trunk(TiltForward(kDown, arm.swing + arm.elbow)), side * arm.raise);
        bones.elbow[i] = bones.shoulder[i] + upper * kUpperArm;
        bones.hand[i] = bones.elbow[i] + fore * kForearm;
        bones.grip[i] = TiltSideways(trunk(TiltForward(kDown, arm.swing + arm.elbow + kGripTurn)), side * arm.raise);
    }
}

// Lays the lowest sole on the ground.
void Ground(Skeleton& bones)
{
    // With straight legs the hip is at 37, the ankle at 3 and the toe at 1.8; less the toe's 1.4
    // that leaves 0.4, and the whole figure drops by 0.4. Bent legs lower the body in the same
    // way, so the pelvis height in SkeletonOf is only a starting point.
    float lowest = std::numeric_limits<float>::max();
    for (int i = 0; i < 2; ++i)
        lowest = std::min({lowest, bones.ankle[i].z - kAnkleHeight, bones.toe[i].z - 1.4f});
    ForEachPoint(bones, [&](Vec3& point) { point.z -= lowest; });
}

// Tips the body over about its feet, and keeps its back above the ground.
void Fall(Skeleton& bones, float angle)
{
    // It slides the other way as it goes down, so that it comes to lie across its own tile.
    const Vec3 slide{0, kSlideWhenLying * angle / kLying, kLyingHeight * std::abs(std::sin(angle))};
    // The turn is about the origin at ground level, so Ground has to have run before. At the full
    // angle of 1.5 the slide is 24 along the ground and about 5 up.
    ForEachPoint(bones, [&](Vec3& point) { point = TiltForward(point, angle) + slide; });
    ForEachDirection(bones, [&](Vec3& vector) { vector = TiltForward(vector, angle); });
}

} // namespace

Skeleton SkeletonOf(const Pose& pose, float scale)
{
    Skeleton bones;
    const auto trunk = [&](Vec3 v) { return TiltForward(v, -pose.lean); };
    bones.pelvis = pose.seat > 0 ? Vec3{0, -3, pose.seat} : Vec3{0, 0, kHipHeight};
    bones.waist = bones.pelvis + trunk({0, 0, 6});
    bones.chest = bones.pelvis + trunk({0, 0, 15});
    bones.neck = bones.pelvis + trunk({0, 0, 22.5f});
    bones.head = bones.pelvis + trunk({0, 0.5f, kHeadHeight});
    bones.ahead = trunk({0, 1, 0});
    bones.up = trunk({0, 0, 1});
    bones.left = {1, 0, 0};
    bones.face = TurnLeft(bones.ahead, pose.turn);
    bones.flicker = pose.flicker;
    PlaceLegs(bones, pose);
    PlaceArms(bones, pose);
    // A rider's feet hang beside the horse and must not be brought to the ground, or the body
    // would leave the seat.
    if (pose.seat <= 0)
        Ground(bones);
    if (pose.fall != 0)
        Fall(bones, pose.fall);
    // The lift comes after Ground, which would otherwise take it away again. Scaling last, about
    // the origin, keeps grounded feet on the ground and enlarges the lift too. Directions are left
    // unscaled.
    ForEachPoint(bones, [&](Vec3& point) { point = (point + Vec3{0, 0, pose.lift}) * scale; });
    return bones;
}

Shape PersonBody(const Skeleton& b, bool woman, Colour skin)
{
    // Taken from the face and not from the trunk, so that ears and eyes turn with the head when
    // pose.turn is set; b.left stays with the chest.
    const Vec3 headLeft = Cross(b.face, b.up);
    Shape body = {
        {b.head, b.head, kHeadRadius, kHeadRadius, skin},
        {b.neck - b.up * 2, b.head - b.up * 3, 2.4f, 2.4f, skin},
        {b.waist, b.chest, woman ? 4.6f : 5.0f, 5.4f, skin},
        {b.pelvis + b.left * 3.2f + b.up * 3, b.chest + b.left * 4.6f, 3.3f, 4.0f, skin},
        {b.pelvis - b.left * 3.2f + b.up * 3, b.chest - b.left * 4.6f, 3.3f, 4.0f, skin},
        {b.shoulder[0] - b.up, b.shoulder[1] - b.up, 2.6f, 2.6f, skin},
        {b.shoulder[0], b.shoulder[0], 3.1f, 3.1f, skin},
        {b.shoulder[1], b.shoulder[1], 3.1f, 3.1f, skin},
        {b.hip[0], b.hip[1], woman ? 4.9f : 4.6f, woman ? 4.9f : 4.6f, kUnderclothes},
        {b.head + headLeft * 5.3f, b.head + headLeft * 5.3f, 1.3f, 1.3f, skin},
        {b.head - headLeft * 5.3f, b.head - headLeft * 5.3f, 1.3f, 1.3f, skin},
        {b.head + b.face * 5.5f - b.up * 0.9f, b.head + b.face * 5.8f - b.up * 1.2f, 1.1f, 1.0f, skin},
    };
    for (const float side : {1.0f, -1.0f}) {
        // Upright, the eye's centre is about 5.4 from that of the head and its radius is 0.95, so
        // it stands out past the head's 5.7 and stays visible.
        const Vec3 eye = b.head + b.face * 5.0f + headLeft * (side * 2.0f) + b.up * 0.6f;
        body.push_back({eye, eye, 0.95f, 0.95f, kEyes});
    }
    for (int i = 0; i < 2; ++i) {
        body.push_back({b.hip[i], b.knee[i], 3.5f, 2.8f, skin});
        body.push_back({b.knee[i], b.ankle[i], 2.7f, 2.0f, skin});
        body.push_back({b.ankle[i], b.toe[i], 2.0f, 1.6f, skin});
        body.push_back({b.shoulder[i], b.elbow[i], 2.4f, 2.1f, skin});
        body.push_back({b.elbow[i], b.hand[i], 2.0f, 1.7f, skin});
        body.push_back({b.hand[i], b.hand[i], 1.9f, 1.9f, skin});
        if (woman) {
            const Vec3 breast = b.chest + b.ahead * 3.0f + b.left * (Side(i) * 2.6f) - b.up * 2.0f;
            body.push_back({breast, breast, 2.8f, 2.8f, kUnderclothes});
        }
    }
    return body;
}

// ---- Poses ----------------------------------------------------------------------------------------------------------

namespace {

// The cycles of gaits repeat every frame count less one.
constexpr int kStepCycle = 9;
constexpr int kRideCycle = 4;

void Stride(Pose& pose, int frame, float reach, float bend)
{
    const float phase = PhaseOf(frame, kStepCycle);
    for (int i = 0; i < 2; ++i) {
        const float own = phase + i * kPi;
        pose.legs[i].swing = reach * std::sin(own);
        // The knee bends most while the leg swings forward, when the cosine is above 0, and keeps
        // only a fifth of the bend while it pushes back. In Walk's frame 0 that gives 0.66 for one
        // leg and 0.11 for the other.
        pose.legs[i].knee = bend * 0.2f + bend * std::max(0.0f, std::cos(own));
        pose.arms[i].swing = -reach * 0.75f * std::sin(own);
        pose.arms[i].elbow = 0.25f + bend * 0.6f;
    }
}

Pose Walk(int frame)
{
    Pose pose;
    Stride(pose, frame, 0.42f, 0.55f);
    return pose;
}

// Whatever is carried in the off hand is held before the body.
void Carry(Pose& pose)
{
    pose.arms[kOffHand] = {.swing = 0.35f, .elbow = 1.05f, .raise = 0.05f};
}

Pose WalkArmed(int frame)
{
    Pose pose = Walk(frame);
    Carry(pose);
    return pose;
}

Pose Run(int frame)
{
    Pose pose;
    Stride(pose, frame, 0.75f, 1.1f);
    pose.lean = 0.22f;
    for (Pose::Arm& arm : pose.arms)
        arm.elbow = 1.5f;
    // The absolute sine bounces twice in a cycle, once for each step.
    pose.lift = 1.5f * std::abs(std::sin(PhaseOf(frame, kStepCycle)));
    return pose;
}

Pose RunArmed(int frame)
{
    Pose pose = Run(frame);
    Carry(pose);
    // Carry replaces the whole off arm, so the wider swing has to be set after it.
    pose.arms[kOffHand].swing = 0.55f;
    return pose;
}

Pose Stand(int)
{
    Pose pose;
    for (int i = 0; i < 2; ++i) {
        pose.legs[i].spread = 0.06f;
        pose.arms[i] = {.swing = 0.05f, .elbow = 0.2f, .raise = 0.16f};
    }
    return pose;
}

Pose LookAbout(int frame)
{
    Pose pose = Stand(0);
    pose.turn = 0.9f * Swell(frame);
    return pose;
}

Pose Stretch(int frame)
{
    Pose pose = Stand(0);
    for (Pose::Arm& arm : pose.arms)
        arm = {.swing = 0.05f + 2.7f * Swell(frame), .elbow = 0.3f, .raise = 0.12f + 0.25f * Swell(frame)};
    return pose;
}

// Feet apart, one ahead.
void Brace(Pose& pose)
{
    pose.legs[kOffHand] = {.swing = 0.3f, .knee = 0.35f, .spread = 0.08f};
    pose.legs[kMainHand] = {.swing = -0.22f, .knee = 0.15f, .spread = 0.08f};
    pose.lean = 0.1f;
}

Pose OnGuard(int)
{
    Pose pose;
    Brace(pose);
    pose.arms[kMainHand] = {.swing = 0.55f, .elbow = 0.9f, .raise = 0.15f};
    pose.arms[kOffHand] = {.swing = 0.7f, .elbow = 1.2f, .raise = 0.2f};
    return pose;
}

Pose OnGuardTwoHanded(int)
{
    Pose pose;
    Brace(pose);
    for (Pose::Arm& arm : pose.arms)
        arm = {.swing = 0.75f, .elbow = 0.85f, .raise = -0.28f};
    return pose;
}

Pose Advance(int frame)
{
    Pose pose = Walk(frame);
    const Pose guard = OnGuard(0);
    // The legs keep the stride of Walk; only the arms and the lean are those of the guard.
    pose.arms = guard.arms;
    pose.lean = 0.1f;
    return pose;
}

// The striking arm, by frames: drawn back, coming through, and past.
struct Blow {
    // One entry for each of five frames, as swing, elbow and raise. Strike indexes it by frame, so
    // frame has to be 0 to 4 and the blow actions keep five frames.
    Pose::Arm arms[5];
};

constexpr Blow kSlash{
    {{1.9f, 0.9f, 0.6f}, {2.4f, 0.4f, 0.5f}, {1.4f, 0.1f, 0.25f}, {0.6f, 0.1f, 0.0f}, {0.2f, 0.3f, -0.3f}}};
constexpr Blow kThrust{
    {{0.4f, 1.9f, 0.2f}, {0.3f, 2.1f, 0.2f}, {0.9f, 1.0f, 0.1f}, {1.45f, 0.1f, 0.05f}, {1.0f, 0.7f, 0.1f}}};
constexpr Blow kChop{
    {{2.2f, 0.6f, 0.1f}, {2.9f, 0.3f, 0.05f}, {2.0f, 0.1f, 0.0f}, {1.0f, 0.1f, 0.0f}, {0.5f, 0.3f, 0.0f}}};

Pose Strike(const Blow& blow, int frame, bool twoHanded)
{
    Pose pose = OnGuard(0);
    pose.arms[kMainHand] = blow.arms[frame];
    pose.lean = 0.05f + 0.08f * frame;
    // Both arms take the same blow and a negative raise, which draws the hands in from shoulders
    // 8.5 off the middle: a straight arm of 24 at 0.3 comes in by about 7, so they meet near one
    // shaft.
    if (twoHanded) {
        pose.arms[kOffHand] = blow.arms[frame];
        for (Pose::Arm& arm : pose.arms)
            arm.raise = -0.3f;
    }
    return pose;
}

Pose Slash(int frame)
{
    return Strike(kSlash, frame, false);
}
Pose Thrust(int frame)
{
    return Strike(kThrust, frame, false);
}
Pose Chop(int frame)
{
    return Strike(kChop, frame, false);
}
Pose SlashTwoHanded(int frame)
{
    return Strike(kSlash, frame, true);
}
Pose ThrustTwoHanded(int frame)
{
    return Strike(kThrust, frame, true);
}
Pose ChopTwoHanded(int frame)
{
    return Strike(kChop, frame, true);
}

Pose CastAhead(int frame)
{
    Pose pose = Stand(0);
    pose.arms[kMainHand] = {.swing = 0.2f + 1.3f * Swell(frame), .elbow = 0.6f * (1 - Swell(frame)), .raise = 0.1f};
    pose.arms[kOffHand] = {.swing = 0.6f, .elbow = 1.4f, .raise = 0.1f};
    return pose;
}

Pose CastAbout(int frame)
{
    Pose pose = Stand(0);
    for (Pose::Arm& arm : pose.arms)
        arm = {.swing = 0.3f + 2.2f * Swell(frame), .elbow = 0.2f, .raise = 0.15f + 0.5f * Swell(frame)};
    return pose;
}

Pose Shoot(int frame)
{
    Pose pose;
    Brace(pose);
    pose.lean = 0;
    // Frames 0 to 3 draw the arm back from 0 to 1 in thirds and frame 4 lets go. The elbow goes
    // from 0.4 to 2.3 and then springs back to 0.78.
    const float drawn = frame < 4 ? frame / 3.0f : 0.2f;
    pose.arms[kOffHand] = {.swing = 1.5f, .elbow = 0.05f, .raise = 0.05f};
    pose.arms[kMainHand] = {.swing = 1.45f, .elbow = 0.4f + 1.9f * drawn, .raise = -0.05f};
    return pose;
}

Pose Flinch(int frame)
{
    Pose pose = Stand(0);
    const float hit = Swell(frame);
    pose.lean = -0.3f * hit;
    pose.turn = 0.3f * hit;
    for (Pose::Arm& arm : pose.arms)
        arm = {.swing = 0.3f * hit, .elbow = 0.3f + 1.2f * hit, .raise = 0.15f + 0.3f * hit};
    return pose;
}

constexpr int kDeathFrames = 6;

Pose Die(int frame, float way)
{
    const float done = static_cast<float>(frame) / (kDeathFrames - 1);
    Pose pose = Stand(0);
    // Squared, so the fall starts slowly and speeds up: over six frames 0, 0.06, 0.24, 0.54, 0.96
    // and 1.5. The callers pass 1 or -1 as way to pick the direction.
    pose.fall = way * kLying * done * done;
    for (Pose::Leg& leg : pose.legs)
        leg.knee = 0.6f * std::sin(kPi * done);
    // The arms are flung up as it goes, and come to lie on the ground above its head.
    for (Pose::Arm& arm : pose.arms)
        arm = {.swing = 2.7f * std::sqrt(done), .elbow = 0.3f, .raise = 0.2f + 0.25f * done};
    return pose;
}

Pose DieBackward(int frame)
{
    return Die(frame, 1);
}
Pose DieForward(int frame)
{
    return Die(frame, -1);
}

Pose Sit(int)
{
    Pose pose;
    pose.seat = kSaddleHeight;
    for (int i = 0; i < 2; ++i) {
        pose.legs[i] = {.swing = 0.75f, .knee = 1.15f, .spread = 0.42f};
        pose.arms[i] = {.swing = 0.55f, .elbow = 0.9f, .raise = 0.02f};
    }
    return pose;
}

Pose Ride(int frame)
{
    Pose pose = Sit(0);
    // Halving the phase gives one bounce in the four-frame cycle: 0, 0.85, 1.2, 0.85, 0. The plain
    // phase would give two.
    pose.lift = 1.2f * std::abs(std::sin(PhaseOf(frame, kRideCycle) / 2));
    return pose;
}

Pose Gallop(int frame)
{
    Pose pose = Ride(frame);
    pose.lift *= 2;
    pose.lean = 0.25f;
    return pose;
}

Pose SitWithFlame(int frame)
{
    Pose pose = Sit(0);
    pose.flicker = frame;
    return pose;
}

Pose MountedSlash(int frame)
{
    Pose pose = Sit(0);
    pose.arms[kMainHand] = kSlash.arms[frame];
    return pose;
}

Pose MountedShoot(int frame)
{
    Pose pose = Sit(0);
    // Only the arms are taken, since Shoot braces its legs for standing and the rider has to keep
    // the seat.
    const Pose shooting = Shoot(frame);
    pose.arms = shooting.arms;
    return pose;
}

Pose MountedFlinch(int frame)
{
    Pose pose = Sit(0);
    pose.lean = -0.3f * Swell(frame);
    return pose;
}

Pose Block(int frame)
{
    Pose pose = OnGuard(0);
    pose.arms[kOffHand] = {.swing = 0.7f + 0.6f * Swell(frame), .elbow = 1.3f, .raise = -0.1f};
    return pose;
}

Pose Punch(int frame)
{
    Pose pose = Strike(kThrust, frame, false);
    pose.arms[kOffHand] = {.swing = 0.5f, .elbow = 1.8f, .raise = 0.1f};
    return pose;
}

Pose Bow(int frame)
{
    Pose pose = Stand(0);
    pose.lean = 0.65f * Swell(frame);
    return pose;
}

Pose Salute(int frame)
{
    Pose pose = Stand(0);
    pose.arms[kMainHand] = {.swing = 1.5f * Swell(frame), .elbow = 2.3f * Swell(frame), .raise = 0.5f * Swell(frame)};
    return pose;
}

Pose Eat(int frame)
{
    Pose pose = Stand(0);
    pose.arms[kMainHand] = {.swing = 1.0f * Swell(frame), .elbow = 0.2f + 2.1f * Swell(frame), .raise = 0.1f};
    return pose;
}

// Every action the client may be told to play, and those it plays by itself. The walking and riding cycles have one
// frame more than they show, as the client counts them.
constexpr Action kPersonActions[] = {
    {0, kStepCycle + 1, Walk},
    {1, kStepCycle + 1, WalkArmed},
    {2, kStepCycle + 1, Run},
    {3, kStepCycle + 1, RunArmed},
    {4, 1, Stand},
    {5, 5, LookAbout},
    {6, 5, Stretch},
    {7, 1, OnGuard},
    {8, 1, OnGuardTwoHanded},
    {9, 5, Slash},
    {10, 5, Thrust},
    {11, 5, Chop},
    {12, 5, SlashTwoHanded},
    {13, 5, ThrustTwoHanded},
    {14, 5, ChopTwoHanded},
    {15, kStepCycle + 1, Advance},
    {16, 5, CastAhead},
    {17, 5, CastAbout},
    {18, 5, Shoot},
    {19, 5, Shoot},
    {20, 5, Flinch},
    {21, kDeathFrames, DieBackward},
    {22, kDeathFrames, DieForward},
    {23, kRideCycle + 1, Ride, true},
    {24, kRideCycle + 1, Gallop, true},
    {25, 1, Sit, true},
    {26, 5, MountedSlash, true},
    {27, 5, MountedShoot, true},
    {28, 7, SitWithFlame, true},
    {29, 5, MountedFlinch, true},
    {30, 5, Block},
    {31, 5, Punch},
    {32, 5, Bow},
    {33, 5, Salute},
    {34, 5, Eat},
};

} // namespace

std::span<const Action> PersonActions()
{
    return kPersonActions;
}

const Action& PersonAction(int number)
{
    // Indexes by position, so the table has to stay in number order without gaps, and number has
    // to be 0 to 34.
    return kPersonActions[number];
}

HorsePose MountPoseOf(const Action& action, int frame)
{
    // The horse gets the same frame and the same cycle as its rider, which keeps the two in step.
    return {.gait = HorseGaitOf(action.number), .frame = frame, .cycle = kRideCycle};
}

Gait HorseGaitOf(int personAction)
{
    // Only the two riding gaits move the horse; each other action, mounted or not, has it stand.
    return personAction == 23 ? Gait::Walk : personAction == 24 ? Gait::Run : Gait::Stand;
}

// ---- Horses ---------------------------------------------------------------------------------------------------------

namespace {

constexpr Colour kMane = Rgb(0x3C2818);
constexpr Colour kHoof = Rgb(0x302820);
constexpr Colour kSaddle = Rgb(0x6C3C20);
constexpr Colour kSaddleCloth = Rgb(0x3858A0);
constexpr Colour kHorseEyes = Rgb(0x181010);
constexpr float kHorseSize = 1.15f; // so that its back is as high as the saddle

struct HorseLeg {
    float x, y;
    float phase; // in the stride
};

constexpr HorseLeg kHorseLegs[] = {{4.5f, 12, 0}, {-4.5f, 12, kPi}, {4.5f, -12, kPi}, {-4.5f, -12, 0}};

} // namespace

Shape HorseShape(const HorsePose& pose, bool saddled, Colour coat)
{
    const float phase = PhaseOf(pose.frame, pose.cycle);
    const float reach = pose.gait == Gait::Run ? 0.7f : pose.gait == Gait::Walk ? 0.35f : 0;
    const float bob = pose.gait == Gait::Run ? 1.5f * std::abs(std::sin(phase)) : 0;
    // The parts below are given as for a standing horse, unscaled, and are put in place here; limb
    // scales their radii to match.
    const auto place = [&](Vec3 point) {
        // Rearing turns the horse up about its hind feet, falling lays it on its side.
        const Vec3 reared = Vec3{0, -12, 0} + TiltForward(point - Vec3{0, -12, 0}, -pose.rear);
        return (TiltSideways(reared + Vec3{0, 0, bob}, pose.fall) + Vec3{0, 0, 9 * std::sin(pose.fall)}) * kHorseSize;
    };
    const auto limb = [&](Vec3 from, Vec3 to, float r0, float r1, Colour colour) {
        return Limb{place(from), place(to), r0 * kHorseSize, r1 * kHorseSize, colour};
    };
    const float headDrop = 12 * pose.graze;
    Shape horse = {
        limb({0, -13, 34}, {0, 13, 36}, 8.5f, 9, coat),
        limb({0, 14, 39}, {0, 21, 52 - headDrop}, 5.5f, 4.2f, coat),
        limb({0, 22, 55 - headDrop}, {0, 30, 47 - headDrop}, 4, 2.8f, coat),
        limb({0, 11, 46 - headDrop}, {0, 19.5f, 58 - headDrop}, 2.3f, 2.0f, kMane),
        limb({0, -21, 39}, {0, -27, 22 + 8 * reach}, 2.6f, 1.4f, kMane),
    };
    for (const float side : {1.0f, -1.0f}) {
        horse.push_back(limb({side * 1.6f, 21, 59 - headDrop}, {side * 1.9f, 20, 62.5f - headDrop}, 1.0f, 0.6f, coat));
        horse.push_back(
            limb({side * 3.0f, 25, 53 - headDrop}, {side * 3.0f, 25, 53 - headDrop}, 0.9f, 0.9f, kHorseEyes));
    }
    for (const HorseLeg& leg : kHorseLegs) {
        const bool hind = leg.y < 0;
        const float swing = reach * std::sin(phase + leg.phase) + (hind ? -0.6f : 0.9f) * pose.fold;
        // As in Stride, the bend comes while the leg swings forward. Hind and fore legs fold
        // opposite ways, hence the change of sign below; fold adds up to 1.6 when the horse goes
        // down.
        const float bend = reach * 1.2f * std::max(0.0f, std::cos(phase + leg.phase)) + 1.6f * pose.fold;
        const float rearBend = hind ? 0 : 1.6f * pose.rear;
        const Vec3 top{leg.x, leg.y, 30};
        const Vec3 knee = top + TiltForward(kDown, swing) * 15;
        const Vec3 hoof = knee + TiltForward(kDown, swing + (hind ? bend : -bend) - rearBend) * 12;
        horse.push_back(limb(top, knee, 3.2f, 2.3f, coat));
        horse.push_back(limb(knee, hoof, 2.2f, 1.9f, coat));
        horse.push_back(limb(hoof, hoof, 2.2f, 2.2f, kHoof));
    }
    if (saddled) {
        horse.push_back(limb({0, -5, 41}, {0, 3, 41}, 6.5f, 6.5f, kSaddleCloth));
        horse.push_back(limb({0, -5, 43}, {0, 2, 43}, 5, 5, kSaddle));
        horse.push_back(limb({0, 3, 45}, {0, 3.5f, 47}, 1.4f, 1.4f, kSaddle));
    }
    return horse;
}

// One turn takes cycle frames, so frame 9 of a cycle of 9 falls on the same point as frame 0,
// which is why such an action has ten frames. The cycle must not be 0.
float PhaseOf(int frame, int cycle)
{
    return 2 * kPi * frame / cycle;
}

// Rises from 0 to 1 and back: 0, 0.71, 1, 0.71, 0 over five frames, so a gesture begins and ends
// in its resting pose. There have to be at least two frames.
float Swell(int frame, int frames)
{
    return std::sin(kPi * frame / (frames - 1));
}

// ---- Records --------------------------------------------------------------------------------------------------------

Shape Tipped(Shape shape, float angle, float lift)
{
    for (Limb& limb : shape) {
        limb.from = TiltSideways(limb.from, -angle) + Vec3{0, 0, lift};
        limb.to = TiltSideways(limb.to, -angle) + Vec3{0, 0, lift};
    }
    return shape;
}

int RecordOf(int animBody, int action, int side)
{
    struct Group {
        int firstBody, firstRecord, actions;
    };
    // The first match wins, so the highest firstBody has to come first: with 0 in front, each body
    // would fall into that group. A body must not be negative, as it would match none.
    constexpr Group kGroups[] = {{400, 35000, 35}, {200, 22000, 13}, {0, 0, 22}};
    const Group& group =
        *std::find_if(std::begin(kGroups), std::end(kGroups), [&](const Group& g) { return animBody >= g.firstBody; });
    // Bodies lie one after another, each with a run of actions, and each action with its sides.
    // Body 401, action 4 starts 1 * 35 + 4 = 39 action runs past 35000. An action beyond the
    // group's count would land in the next body's records.
    return group.firstRecord + kStoredSides * ((animBody - group.firstBody) * group.actions + action) + side;
}

void Recorder::Add(int animBody, int action, int side, const std::vector<Sprite>& frames)
{
    Blob bytes = EncodeAnimation(frames);
    // Keyed by the encoded bytes: frame sets that encode alike share one Blob between their
    // records, whatever action or side they belong to.
    auto found = known_.find(bytes);
    if (found == known_.end())
        found = known_.emplace(bytes, DataSet::Record{std::make_shared<const Blob>(bytes)}).first;
    set_.AddRecord(Archive::Animations, RecordOf(animBody, action, side), found->second);
}

Canvas Montage(const std::vector<std::vector<Sprite>>& rows)
{
    constexpr int kGap = 6;
    constexpr Colour kBackground = Rgb(0xC8D8B8);
    int width = 0, height = 0;
    std::vector<std::pair<int, int>> reaches; // above and below each row's anchors
    for (const std::vector<Sprite>& row : rows) {
        int above = 0, below = 0, across = kGap;
        for (const Sprite& sprite : row) {
            // Each row needs its highest reach above the anchor and its deepest below, which may
            // come from different sprites: pictures 45 and 38 tall with anchors at 40 and 30 need
            // 40 + 8.
            above = std::max(above, sprite.anchor.y);
            below = std::max(below, sprite.picture.height() - sprite.anchor.y);
            across += sprite.picture.width() + kGap;
        }
        reaches.emplace_back(above, below);
        width = std::max(width, across);
        height += above + below + kGap;
    }
    Canvas sheet({width, height + kGap}, kBackground);
    int top = kGap;
    for (size_t i = 0; i < rows.size(); ++i) {
        int left = kGap;
        for (const Sprite& sprite : rows[i]) {
            // Hangs the sprites of a row by their anchors, so that these share one line; in a row
            // with anchors at 40 and 30, the second sprite is drawn 10 lower than the first.
            sheet.Draw(sprite.picture, {left, top + reaches[i].first - sprite.anchor.y});
            left += sprite.picture.width() + kGap;
        }
        top += reaches[i].first + reaches[i].second + kGap;
    }
    return sheet;
}

} // namespace sample::figures
