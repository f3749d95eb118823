// The creatures of the sample data: a hawk, a troll (whom whatever has a body that is not drawn also becomes), a sea
// serpent, a horse and a dog, each in the actions that its kind plays, from each stored side.

#include "sampledata/content/figures_model.h"
#include "sampledata/content/town_plan.h"
#include "sampledata/kit/contribution.h"

#include <numbers>

namespace sample {
namespace {

using namespace figures;

constexpr float kPi = std::numbers::pi_v<float>;

struct Act {
    int number;
    int frames;
};

// Their numbers are those of the creature's kind; the gaits repeat every frame count less one.
namespace monster {
// The values are action numbers in the records, so the gaps matter: Flinch is 10, Preen 17, Shake
// 18 and Fly 19. Fly is left out of the list below, which the troll uses too and has no match for.
enum : int { Walk, Stand, Die, DieOtherwise, Claw, Bite, Strike, Flinch = 10, Preen = 17, Shake, Fly };
constexpr Act kActions[] = {{Walk, 10}, {Stand, 1},  {Die, 4},    {DieOtherwise, 4}, {Claw, 5},
                            {Bite, 5},  {Strike, 5}, {Flinch, 5}, {Preen, 5},        {Shake, 5}};
} // namespace monster

namespace sea {
enum : int { Swim, SwimFast, Float, Sway, Rise, Lunge, Snap, Flinch, Die };
constexpr Act kActions[] = {{Swim, 10}, {SwimFast, 10}, {Float, 1},  {Sway, 15}, {Rise, 20},
                            {Lunge, 5}, {Snap, 5},      {Flinch, 5}, {Die, 6}};
} // namespace sea

namespace animal {
enum : int { Walk, Run, Stand, Rear = 5, Butt, Flinch, Die, Graze, Look, DieOtherwise = 12 };
constexpr Act kActions[] = {{Walk, 5},   {Run, 5}, {Stand, 1}, {Rear, 5}, {Butt, 5},
                            {Flinch, 5}, {Die, 6}, {Graze, 5}, {Look, 3}, {DieOtherwise, 6}};
} // namespace animal

// Share of the action that has passed, from 0 in the first frame to 1 in the last: 0, 1/3, 2/3 and
// 1 for four frames. It needs at least two frames, as one would divide nought by nought; the
// deaths that call it have four or six.
float Done(int frame, int frames)
{
    return static_cast<float>(frame) / (frames - 1);
}

// Scales about the origin, so what stands on the ground stays there. The limb is built anew by
// position: a field added to Limb has to be added here too, or it falls back to its default.
Shape Scaled(Shape shape, float factor)
{
    for (Limb& limb : shape)
        limb = {limb.from * factor,     limb.to * factor, limb.fromRadius * factor,
                limb.toRadius * factor, limb.colour,      limb.flat};
    return shape;
}

// Turns the points of a shape about a centre, forward.
Shape Tilted(Shape shape, Vec3 centre, float radians)
{
    for (Limb& limb : shape) {
        limb.from = centre + TiltForward(limb.from - centre, radians);
        limb.to = centre + TiltForward(limb.to - centre, radians);
    }
    return shape;
}

Shape Lifted(Shape shape, Vec3 by)
{
    for (Limb& limb : shape) {
        limb.from = limb.from + by;
        limb.to = limb.to + by;
    }
    return shape;
}

// ---- The hawk -------------------------------------------------------------------------------------------------------

constexpr Colour kFeathers = Rgb(0x8C5C34);
constexpr Colour kDarkFeathers = Rgb(0x5C3C24);
constexpr Colour kBreast = Rgb(0xE8D8B0);
constexpr Colour kBeak = Rgb(0xE8B840);
constexpr Colour kEye = Rgb(0x201818);
constexpr float kHawkSize = 1.5f;
constexpr float kFlightHeight = 24;

// Folded wings are one bar along each flank and take no notice of beat. Spread ones pivot at a
// fixed shoulder: the elbow moves 5 units and the tip 9, so over a beat from -1 to 1 the tip goes
// from height 2.5 to 20.5.
Shape HawkWings(float beat, bool spread)
{
    Shape wings;
    for (const float side : {1.0f, -1.0f}) {
        if (!spread) {
            wings.push_back(Bar({side * 3.0f, 2.5f, 11.5f}, {side * 3.2f, -6, 8}, 1.9f, 1.2f, kDarkFeathers));
            continue;
        }
        const Vec3 shoulder{side * 2.8f, 1, 11.5f};
        const Vec3 elbow{side * 9, 0, 11.5f + 5 * beat};
        const Vec3 tip{side * 17, -2, 11.5f + 9 * beat};
        wings.push_back(Bar(shoulder, elbow, 2.4f, 2.0f, kFeathers));
        wings.push_back(Bar(elbow, tip, 2.0f, 0.8f, kDarkFeathers));
        wings.push_back(Bar(elbow - Vec3{0, 2, 0}, tip - Vec3{side * 2, 3, 1}, 1.5f, 0.7f, kDarkFeathers));
    }
    return wings;
}

Shape HawkBody(float hop, float headTurn)
{
    const Vec3 neck{0, 2.5f, 12};
    const auto head = [&](Vec3 point) { return neck + TurnLeft(point - neck, headTurn); };
    Shape hawk = {
        Bar({0, -3, 9}, {0, 3, 12}, 3.2f, 3.0f, kFeathers),
        Ball({0, 1.8f, 9.5f}, 2.4f, kBreast),
        Ball(head({0, 4, 14}), 2.5f, kFeathers),
        Bar(head({0, 6.2f, 13.9f}), head({0, 7.2f, 12.8f}), 0.9f, 0.5f, kBeak),
        Bar({0, -3, 9}, {0, -9, 7.5f}, 1.8f, 1.4f, kDarkFeathers),
    };
    for (const float side : {1.0f, -1.0f}) {
        hawk.push_back(Ball(head({side * 1.6f, 5.3f, 14.6f}), 0.7f, kEye));
        // The foot gets hop here and again from Lifted below, while the top of the leg gets it
        // once, so the legs draw up in the air: at a hop of 2.5 the leg shrinks from 5.9 to 3.4 in
        // height.
        hawk.push_back(Bar({side * 1.2f, 0.5f, 6.5f}, {side * 1.2f, 0.8f, 0.6f + hop}, 0.6f, 0.6f, kBeak));
    }
    return Lifted(hawk, {0, 0, hop});
}

Shape Hawk(int action, int frame, int frames)
{
    using namespace monster;
    const bool aloft = action == Fly;
    const bool spread = aloft || action == Claw || action == Bite || action == Strike || action == Preen;
    // Flight has a cycle of 9 for its ten frames; the five-frame actions use 4, giving 0, 1, 0,
    // -1, 0. Either way the last frame matches the first.
    const float beat = std::sin(PhaseOf(frame, aloft ? 9 : 4));
    const float hop = action == Walk ? 2.5f * std::abs(std::sin(PhaseOf(frame, 9))) : 0;
    // Swell is asked for only in actions with several frames, since Stand has a single one and
    // would divide by zero.
    Shape hawk = HawkBody(hop, action == Shake ? 1.2f * Swell(frame, frames) : 0);
    // HawkBody has already lifted itself by hop, so the wings need the same lift to stay on the
    // shoulders.
    Add(hawk, Lifted(HawkWings(beat, spread), {0, 0, hop}));
    if (action == Claw || action == Bite || action == Strike)
        hawk = Tilted(hawk, {0, 0, 8}, 0.5f * Swell(frame, frames));
    if (action == Flinch)
        hawk = Tilted(hawk, {0, 0, 4}, -0.5f * Swell(frame, frames));
    if (action == Die || action == DieOtherwise)
        hawk = Tipped(hawk, (action == Die ? 1.4f : -1.4f) * Done(frame, frames), 2 * Done(frame, frames));
    // Comes before the scaling, so the hawk flies 24 * 1.5 = 36 units up.
    if (aloft)
        hawk = Lifted(hawk, {0, 0, kFlightHeight});
    return Scaled(hawk, kHawkSize);
}

// ---- The troll ------------------------------------------------------------------------------------------------------

constexpr Colour kTrollSkin = Rgb(0x7C9A5C);
constexpr Colour kTusk = Rgb(0xF0E8D0);
constexpr float kTrollSize = 1.35f;

// It moves as a person does, hunched, with a club in its fist.
Shape Troll(int action, int frame, int frames)
{
    using namespace monster;
    struct AsPerson {
        int action;
        int person;
    };
    // Maps each monster action to the person action that is borrowed for it. The search below
    // reads its result directly, so each action in the troll's list needs an entry here.
    constexpr AsPerson kAsPerson[] = {{Walk, 0},  {Stand, 4},   {Die, 21},    {DieOtherwise, 22}, {Claw, 9},
                                      {Bite, 11}, {Strike, 10}, {Flinch, 20}, {Preen, 5},         {Shake, 6}};
    const AsPerson& match = *std::find_if(std::begin(kAsPerson), std::end(kAsPerson),
                                          [&](const AsPerson& entry) { return entry.action == action; });
    const Action& acted = PersonAction(match.person);
    // Spreads the troll's frames over the person's: the four of a death pick 0, 1, 3 and 5 out of
    // six, so it still ends lying down. A single frame is handled apart to avoid dividing by zero.
    const int personFrame = frames == 1 ? 0 : frame * (acted.frames - 1) / (frames - 1);
    Pose pose = acted.pose(action == Walk ? frame : personFrame);
    // Added, not set, so that the lean of the borrowed pose still shows.
    pose.lean += 0.3f;
    const Skeleton b = SkeletonOf(pose);
    Shape troll = PersonBody(b, false, kTrollSkin);
    for (int i = 0; i < 2; ++i) {
        // Thicker bars over the arms that PersonBody has already made, 3.2 against 2.4 at the
        // shoulder, hide the human ones.
        troll.push_back(Bar(b.shoulder[i], b.elbow[i], 3.2f, 2.8f, kTrollSkin));
        troll.push_back(Bar(b.elbow[i], b.hand[i], 3.0f, 2.6f, kTrollSkin));
        troll.push_back(Ball(b.hand[i], 2.8f, kTrollSkin));
        troll.push_back(Bar(b.head + b.face * 4.5f + b.left * ((i == 0 ? 1 : -1) * 2.2f) - b.up * 3,
                            b.head + b.face * 5.5f + b.left * ((i == 0 ? 1 : -1) * 2.4f) - b.up * 1.2f, 0.8f, 0.5f,
                            kTusk));
    }
    troll.push_back(Ball(b.waist + b.ahead * 2.5f, 6.2f, kTrollSkin));
    const Vec3 fist = b.hand[kMainHand];
    troll.push_back(Bar(fist - b.grip[kMainHand] * 2, fist + b.grip[kMainHand] * 17, 1.4f, 3.0f, palette::kDarkWood));
    return Scaled(troll, kTrollSize);
}

// ---- The sea serpent ------------------------------------------------------------------------------------------------

constexpr Colour kScales = Rgb(0x3C8C78);
constexpr Colour kFin = Rgb(0x24584C);
constexpr Colour kSerpentEye = Rgb(0xF0D040);
constexpr int kCoils = 14;

Shape SeaSerpent(int action, int frame, int frames)
{
    using namespace sea;
    const bool swimming = action == Swim || action == SwimFast;
    // A fast swim runs the wave twice in the same nine frames. The factor has to be whole, or the
    // tenth frame would no longer match the first. Other actions keep the coils still at phase 0.
    const float phase = swimming ? PhaseOf(frame, 9) * (action == SwimFast ? 2 : 1) : 0;
    const float swell = frames > 1 ? Swell(frame, frames) : 0;
    Shape serpent;
    Vec3 last{};
    for (int i = 0; i < kCoils; ++i) {
        const float share = static_cast<float>(i) / (kCoils - 1);
        // Built from the tail at y -28 to the neck at 8.4. The sideways sway fades to none at the
        // neck, which keeps the joint with the head steady, and the cut-off sine leaves humps that
        // rise from 2.5 without dipping under it.
        const Vec3 at{2 * std::sin(phase - i * 0.5f) * (1 - share), -28 + 2.8f * i,
                      2.5f + 3.5f * std::max(0.0f, std::sin(phase - i * 0.75f))};
        if (i > 0)
            serpent.push_back(Bar(last, at, 1.4f + 2.6f * share, 1.6f + 2.6f * share, kScales));
        last = at;
    }
    Vec3 head{0, 15, 20};
    // Divides by the full frame count, unlike the gaits, so the last of the 15 frames is one step
    // short of the first and not a copy of it.
    if (action == Sway)
        head.x = 5 * std::sin(PhaseOf(frame, frames));
    if (action == Rise)
        head.z += 9 * swell;
    if (action == Lunge || action == Snap)
        head = head + Vec3{0, 7 * swell, -5 * swell};
    if (action == Flinch)
        head = head + Vec3{0, -4 * swell, 2 * swell};
    // Opens the jaws by lifting the tip of the upper one from -1 to 0 and dropping that of the
    // lower from -3 to -5 when swell is at 1.
    const float gape = action == Snap || action == Lunge ? swell : 0;
    serpent.push_back(Bar(last, head, 4.2f, 3.4f, kScales));
    serpent.push_back(Bar(last + Vec3{0, -1.5f, 3}, head + Vec3{0, -2.5f, 2.5f}, 1.3f, 1.0f, kFin));
    serpent.push_back(Bar(head, head + Vec3{0, 6.5f, -1 + gape}, 3.6f, 2.2f, kScales));
    serpent.push_back(Bar(head + Vec3{0, 1, -2.5f}, head + Vec3{0, 6, -3 - 2 * gape}, 2.4f, 1.6f, kFin));
    for (const float side : {1.0f, -1.0f}) {
        serpent.push_back(Ball(head + Vec3{side * 2.6f, 2.2f, 1.4f}, 0.9f, kSerpentEye));
        serpent.push_back(Bar(head + Vec3{side * 2.5f, -1, 2}, head + Vec3{side * 5, -4, 4}, 1.0f, 0.4f, kFin));
    }
    if (action == Die)
        serpent = Tipped(Lifted(serpent, {0, 0, -10 * Done(frame, frames)}), 1.3f * Done(frame, frames));
    return serpent;
}

// ---- The horse and the dog ------------------------------------------------------------------------------------------

constexpr int kAnimalCycle = 4;

Shape Horse(int action, int frame, int frames)
{
    using namespace animal;
    HorsePose pose{.frame = frame, .cycle = kAnimalCycle};
    const float swell = frames > 1 ? Swell(frame, frames) : 0;
    pose.gait = action == Walk ? Gait::Walk : action == Run ? Gait::Run : Gait::Stand;
    if (action == Rear)
        pose.rear = 0.55f * swell;
    if (action == Butt || action == Flinch)
        pose.rear = 0.2f * swell;
    if (action == Graze)
        pose.graze = swell;
    if (action == Look)
        pose.graze = 0.3f * swell;
    // Falling, folding the legs and lowering the head all run on the same share, so they finish
    // together in the last frame; the two deaths differ in the side the horse falls to.
    if (action == Die || action == DieOtherwise) {
        pose.fall = (action == Die ? 1.45f : -1.45f) * Done(frame, frames);
        pose.fold = Done(frame, frames);
        pose.graze = Done(frame, frames);
    }
    return HorseShape(pose, false);
}

constexpr Colour kDogCoat = Rgb(0xB08850);
constexpr Colour kDogDark = Rgb(0x5C4028);

Shape Dog(int action, int frame, int frames)
{
    using namespace animal;
    const float phase = PhaseOf(frame, kAnimalCycle);
    const float reach = action == Run ? 0.8f : action == Walk ? 0.45f : 0;
    const float swell = frames > 1 ? Swell(frame, frames) : 0;
    const float lunge = action == Rear || action == Butt ? swell : 0;
    const float wag = std::sin(PhaseOf(frame, action == Look ? 2 : kAnimalCycle)) * (action == Stand ? 0 : 2);
    const Vec3 head = Vec3{0, 10 + 3 * lunge, 19 - 4 * lunge - (action == Graze ? 7 * swell : 0)};
    Shape dog = {
        Bar({0, -6, 12}, {0, 6, 13}, 4.2f, 4.4f, kDogCoat),
        Bar({0, 6, 13}, head - Vec3{0, 1, 1}, 3.0f, 2.8f, kDogCoat),
        Ball(head, 3.3f, kDogCoat),
        Bar(head + Vec3{0, 1, -0.5f}, head + Vec3{0, 5.5f, -1.5f + lunge}, 1.9f, 1.5f, kDogCoat),
        Ball(head + Vec3{0, 5.8f, -1.2f + lunge}, 0.9f, kEye),
        Bar({0, -6, 14}, {wag, -10, 19}, 1.3f, 0.9f, kDogCoat),
    };
    for (const float side : {1.0f, -1.0f}) {
        dog.push_back(Bar(head + Vec3{side * 2, -1, 2.5f}, head + Vec3{side * 2.6f, -1.5f, 5}, 1.2f, 0.8f, kDogDark));
        dog.push_back(Ball(head + Vec3{side * 1.6f, 2.6f, 1.2f}, 0.65f, kEye));
    }
    // Legs at opposite corners share an offset and the other two are half a cycle behind, so the
    // dog trots on diagonal pairs. With reach 0 both swings vanish and the legs hang straight.
    for (const auto& [x, y, offset] :
         {std::tuple{2.6f, 5.5f, 0.0f}, {-2.6f, 5.5f, kPi}, {2.6f, -5.5f, kPi}, {-2.6f, -5.5f, 0.0f}}) {
        const float swing = reach * std::sin(phase + offset);
        const Vec3 top{x, y, 11};
        const Vec3 knee = top + TiltForward({0, 0, -1}, swing) * 6;
        const Vec3 paw = knee + TiltForward({0, 0, -1}, swing - (y < 0 ? -0.5f : 0.5f) * reach) * 5.2f;
        dog.push_back(Bar(top, knee, 1.9f, 1.5f, kDogCoat));
        dog.push_back(Bar(knee, paw, 1.4f, 1.3f, kDogCoat));
    }
    if (action == Flinch)
        dog = Tilted(dog, {0, -6, 0}, -0.3f * swell);
    if (action == Die || action == DieOtherwise)
        dog = Tipped(dog, (action == Die ? 1.5f : -1.5f) * Done(frame, frames), 3 * Done(frame, frames));
    return dog;
}

// ---- Their records --------------------------------------------------------------------------------------------------

struct Creature {
    const char* name;
    int body;
    std::span<const Act> actions;
    // Draws one frame; it is handed the number and frame count of an act from actions, so a
    // function has to deal with each act in its own creature's list.
    Shape (*shape)(int action, int frame, int frames);
    // The last three pick rows for the contact sheet and do not affect the records; walk need not
    // be a walk, as the hawk shows Fly and the horse Run.
    int stand;
    int walk;
    int death;
};

constexpr Act kHawkActions[] = {{monster::Walk, 10},        {monster::Stand, 1},  {monster::Die, 4},
                                {monster::DieOtherwise, 4}, {monster::Claw, 5},   {monster::Bite, 5},
                                {monster::Strike, 5},       {monster::Flinch, 5}, {monster::Preen, 5},
                                {monster::Shake, 5},        {monster::Fly, 10}};

const Creature kCreatures[] = {
    {"hawk", town::body::Hawk, kHawkActions, Hawk, monster::Stand, monster::Fly, monster::Die},
    {"troll", town::body::Troll, monster::kActions, Troll, monster::Stand, monster::Walk, monster::Die},
    {"sea-serpent", town::body::SeaSerpent, sea::kActions, SeaSerpent, sea::Float, sea::Swim, sea::Die},
    {"horse", town::body::Horse, animal::kActions, Horse, animal::Stand, animal::Run, animal::Die},
    {"dog", town::body::Dog, animal::kActions, Dog, animal::Stand, animal::Walk, animal::Die},
};

// For the contact sheet: standing from every side, and its walk and its death from the side that faces down left.
void AddCreature(DataSet& set, const Creature& creature)
{
    // One per creature, so equal frame sets are shared within a creature but not between
    // creatures.
    Recorder records(set);
    std::vector<std::vector<Sprite>> sheet(3);
    for (const Act& act : creature.actions) {
        for (int side = 0; side < kStoredSides; ++side) {
            std::vector<Sprite> frames;
            for (int frame = 0; frame < act.frames; ++frame)
                frames.push_back(DrawFigure(creature.shape(act.number, frame, act.frames), {}, side));
            records.Add(creature.body, act.number, side, frames);
            // Runs once for each stored side, filling the first row; the other rows are set once,
            // from side 1.
            if (act.number == creature.stand)
                sheet[0].push_back(frames[0]);
            if (side == 1 && (act.number == creature.walk || act.number == creature.death))
                sheet[act.number == creature.walk ? 1 : 2] = frames;
        }
    }
    set.Show(creature.body, Montage(sheet));
}

// Each function keeps a reference to its entry in kCreatures, which has to live as long as the
// contributions do. It does, being static; a loop over copies would leave the references dangling.
const std::vector<Contribution> kCreatureContributions = [] {
    std::vector<Contribution> all;
    for (const Creature& creature : kCreatures)
        all.emplace_back(std::string("figures-") + creature.name,
                         [&creature](DataSet& set) { AddCreature(set, creature); });
    return all;
}();

} // namespace
} // namespace sample
