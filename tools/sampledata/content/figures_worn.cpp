// What people wear, hold and ride, drawn over the man's body in every action of a person so that it lies on either
// body frame by frame: only what the body leaves to be seen is painted. Whatever should take the item's hue is grey.

#include "sampledata/content/figures_model.h"
#include "sampledata/content/town_plan.h"
#include "sampledata/kit/contribution.h"

namespace sample {
namespace {

using namespace figures;

// Builds each garment, weapon and head of hair as solid shapes placed from the joints and axes of
// a Skeleton, then draws them for every action, stored side and frame. A row of kWorn ties a shape
// function to its animation body and to the choice of pose; kWornContributions turns each row into
// a contribution that runs AddWorn. There one skeleton per frame yields both the item and the body
// that hides it, so the two must come from the same bones. The sprites go to a Recorder and a
// selection to the contact sheet. The horse takes a shorter path through AddMount, since nothing
// hides it.
constexpr Colour kCloth = palette::kGrey;
constexpr Colour kDarkCloth = Shade(palette::kGrey, 0.72f);
constexpr Colour kShoeLeather = Shade(palette::kGrey, 0.5f);
constexpr Colour kHair = Shade(palette::kGrey, 0.9f);
// Metal, gold, wood and the hilt are not taken from the grey, so they keep colours of their own
// beside the parts that take the item's hue.
constexpr Colour kSteel = Mix(palette::kSteel, palette::kIron, 0.35f);
constexpr Colour kEdge = palette::kSteel;
constexpr Colour kGold = palette::kGold;
constexpr Colour kWood = palette::kWood;
constexpr Colour kHilt = palette::kLeather;

// Garments lie this far outside the limbs they cover.
constexpr float kFit = 0.9f;

// The trunk of the body, grown by so much.
Shape Trunk(const Skeleton& b, float grow, Colour colour)
{
    // Every radius grows by the same amount, so a caller picks how far out its layer lies: the
    // shirt uses 0.9, the robe 1.4 and the breastplate 1.6.
    return {
        Bar(b.waist - b.up * 3, b.chest, 5.0f + grow, 5.4f + grow, colour),
        Bar(b.pelvis + b.left * 3.2f + b.up * 3, b.chest + b.left * 4.6f, 3.3f + grow, 4.0f + grow, colour),
        Bar(b.pelvis - b.left * 3.2f + b.up * 3, b.chest - b.left * 4.6f, 3.3f + grow, 4.0f + grow, colour),
        Bar(b.shoulder[0] - b.up, b.shoulder[1] - b.up, 2.6f + grow, 2.6f + grow, colour),
        Ball(b.shoulder[0], 3.1f + grow, colour),
        Ball(b.shoulder[1], 3.1f + grow, colour),
    };
}

// Sleeves from the shoulder, a share of the way down to the hand.
void AddSleeves(Shape& shape, const Skeleton& b, float reach, Colour colour)
{
    for (int i = 0; i < 2; ++i) {
        shape.push_back(Bar(b.shoulder[i], b.elbow[i], 2.4f + kFit, 2.1f + kFit, colour));
        // The upper arm is covered in full whatever the reach; only the part above 0.5 is spread
        // over the forearm. The shirt's 0.5 stops at the elbow, while the robe's 0.9 gives (0.9 -
        // 0.5) * 2 = 0.8 of the way from elbow to hand.
        if (reach > 0.5f)
            shape.push_back(Bar(b.elbow[i], b.elbow[i] + (b.hand[i] - b.elbow[i]) * ((reach - 0.5f) * 2), 2.1f + kFit,
                                1.9f + kFit, colour));
    }
}

// A skirt from the waist that follows the legs down to the height given: 0.5 is the knees, 1 the ankles.
void AddSkirt(Shape& shape, const Skeleton& b, float length, float flare, Colour colour)
{
    Vec3 hem{};
    for (int i = 0; i < 2; ++i) {
        // Maps the length onto the shin: 0.5 gives 0 and stays at the knee, 1 ends 2 above the
        // ankle, and 0.72 goes 0.44 of the way between. Lengths below 0.5 do not shorten the skirt
        // up the thigh, because the thigh piece is added whole.
        const Vec3 below = b.knee[i] + (b.ankle[i] + b.up * 2 - b.knee[i]) * (2 * length - 1);
        shape.push_back(Bar(b.hip[i], b.knee[i], 4.8f, 4.8f + 0.5f * flare, colour));
        shape.push_back(Bar(b.knee[i], below, 4.8f + 0.5f * flare, 4.4f + flare, colour));
        // Half of each leg's end adds up to the midpoint between the legs, where the middle piece
        // will finish.
        hem = hem + below * 0.5f;
    }
    // Fills the gap between the two leg tubes, so that the skirt reads as one cloth when the legs
    // part in a stride. It widens with the flare: 4.0 + 2.2 * 1.6 = 7.52 at the hem of the plain
    // skirt.
    shape.push_back(Bar(b.waist - b.up * 2, hem, 5.8f, 4.0f + 2.2f * flare, colour));
}

Shape Shirt(const Skeleton& b)
{
    Shape shirt = Trunk(b, kFit, kCloth);
    AddSleeves(shirt, b, 0.5f, kCloth);
    shirt.push_back(Bar(b.neck - b.up * 2.5f, b.neck - b.up * 2, 3.2f, 3.2f, kCloth));
    return shirt;
}

Shape Trousers(const Skeleton& b)
{
    // The bar from hip to hip closes the seat, which the two separate legs would leave open.
    Shape trousers = {Bar(b.hip[0], b.hip[1], 4.6f + kFit, 4.6f + kFit, kDarkCloth)};
    for (int i = 0; i < 2; ++i) {
        trousers.push_back(Bar(b.hip[i], b.knee[i], 3.5f + kFit, 2.8f + kFit, kDarkCloth));
        // Ends 1 above the ankle, below the top of the shoe at 2.5, so no skin shows between them.
        // At 2.1 + 0.9 = 3.0 the trouser leg is also wider than the shoe's 2.7.
        trousers.push_back(Bar(b.knee[i], b.ankle[i] + b.up, 2.7f + kFit, 2.1f + kFit, kDarkCloth));
    }
    return trousers;
}

Shape Shoes(const Skeleton& b)
{
    Shape shoes;
    for (int i = 0; i < 2; ++i) {
        shoes.push_back(Bar(b.ankle[i], b.toe[i], 2.0f + 0.7f, 1.6f + 0.8f, kShoeLeather));
        shoes.push_back(Bar(b.ankle[i], b.ankle[i] + b.up * 2.5f, 2.6f, 2.7f, kShoeLeather));
    }
    return shoes;
}

Shape Hat(const Skeleton& b)
{
    // The second bar is the hat band. It is about 0.3 wider than the crown at the same height,
    // which is what lets it show as a dark ring.
    Shape hat = {
        Bar(b.head + b.up * 3.5f, b.head + b.up * 8.5f, 4.9f, 4.1f, kCloth),
        Bar(b.head + b.up * 4.2f, b.head + b.up * 5.2f, 5.1f, 4.9f, Shade(kCloth, 0.55f)),
    };
    // Its brim turns up in front, and leaves the face to be seen.
    AddDisc(hat, b.head + b.up * 4.0f, b.up - b.face * 0.4f, 7.0f, kCloth);
    return hat;
}

Shape ShortHair(const Skeleton& b)
{
    return {
        Ball(b.head - b.face * 0.9f + b.up * 0.9f, 5.9f, kHair),
        Ball(b.head + b.face * 2.5f + b.up * 4.0f, 2.8f, kHair),
    };
}

Shape LongHair(const Skeleton& b)
{
    Shape hair = ShortHair(b);
    // Taken from the face and not from the trunk's left, so the roots of the hair go round with
    // the head when it turns.
    const Vec3 headLeft = Cross(b.face, b.up);
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        const Vec3 top = b.head - b.face * 2.5f + headLeft * (side * 3.2f);
        // The loose ends hang by the trunk's axes instead, 15 down and a little behind, so they
        // stay along the back while the head turns.
        hair.push_back(Bar(top, top - b.ahead * 1.5f - b.up * 15 + b.left * (side * 0.8f), 3.0f, 2.2f, kHair));
    }
    return hair;
}

Shape Beard(const Skeleton& b)
{
    const Vec3 headLeft = Cross(b.face, b.up);
    Shape beard = {Ball(b.head + b.face * 3.9f - b.up * 3.8f, 2.9f, kHair)};
    // Cheeks and moustache are drawn for both signs, so it makes no difference which way the cross
    // product points.
    for (const float side : {1.0f, -1.0f}) {
        beard.push_back(Ball(b.head + b.face * 2.6f + headLeft * (side * 3.0f) - b.up * 2.6f, 2.4f, kHair));
        beard.push_back(Bar(b.head + b.face * 5.3f - b.up * 2.0f,
                            b.head + b.face * 4.6f + headLeft * (side * 2.6f) - b.up * 2.6f, 1.0f, 0.9f, kHair));
    }
    return beard;
}

Shape HoodedRobe(const Skeleton& b)
{
    Shape robe = Trunk(b, kFit + 0.5f, kCloth);
    AddSleeves(robe, b, 0.9f, kCloth);
    AddSkirt(robe, b, 1, 2.0f, kCloth);
    // The hood's ball sits 2 behind the centre of the head, so its radius of 7 reaches only about
    // 5 in front but 9 behind, and the face stays clear of the cloth.
    robe.push_back(Ball(b.head - b.face * 2.0f + b.up * 0.7f, 7.0f, kCloth));
    robe.push_back(Bar(b.neck - b.face * 1.5f, b.head - b.face * 2.5f - b.up * 2, 5.5f, 6.0f, kCloth));
    // A belt of radius 6.6, just outside the robe's trunk, which starts at 5.0 + 1.4 = 6.4 near
    // the waist.
    robe.push_back(Bar(b.waist - b.up * 1.5f, b.waist - b.up * 0.5f, 6.6f, 6.6f, Shade(kCloth, 0.55f)));
    return robe;
}

Shape Cloak(const Skeleton& b)
{
    Shape cloak;
    // Five strips side by side make the cloth. They are 3.2 apart at the neck and 3.2 + 1.4 = 4.6
    // at the hem, always less than twice their radius, so no gap opens between them; keep that in
    // mind when changing either the spacing or the radii.
    for (int k = -2; k <= 2; ++k) {
        const Vec3 top = b.neck - b.ahead * 4.0f + b.left * (k * 3.2f) - b.up * 1.5f;
        // The square of k makes the outer strips trail further back than the middle one: 3.5 for k
        // = 0, 3.9 for 1 and 5.1 for 2. The cloak follows the trunk alone, so swinging legs do not
        // move it.
        const Vec3 hem = top - b.up * 46 - b.ahead * (3.5f + 0.4f * k * k) + b.left * (k * 1.4f);
        cloak.push_back(Bar(top, hem, 2.8f, 3.4f, kCloth));
    }
    cloak.push_back(Ball(b.neck + b.ahead * 3.0f - b.up * 1.0f, 1.3f, kGold));
    cloak.push_back(
        Bar(b.neck - b.left * 3.5f - b.up * 1.5f, b.neck + b.left * 3.5f - b.up * 1.5f, 3.6f, 3.6f, kCloth));
    return cloak;
}

Shape Skirt(const Skeleton& b)
{
    Shape skirt;
    AddSkirt(skirt, b, 0.72f, 1.6f, kCloth);
    return skirt;
}

Shape Breastplate(const Skeleton& b, bool woman)
{
    Shape plate = Trunk(b, kFit + 0.7f, kSteel);
    for (int i = 0; i < 2; ++i) {
        plate.push_back(Ball(b.shoulder[i] + b.up * 0.5f, 4.3f, kSteel));
        // The extra plates must lie outside the chest of the woman's body, which is why this item
        // is also marked womans in kWorn and is hidden by that body.
        if (woman)
            plate.push_back(Ball(b.chest + b.ahead * 3.0f + b.left * ((i == 0 ? 1 : -1) * 2.6f) - b.up * 2.0f,
                                 3.0f + kFit + 0.7f, kSteel));
    }
    plate.push_back(Bar(b.waist - b.up * 3.2f, b.waist - b.up * 2.8f, 6.9f, 6.9f, kGold));
    return plate;
}

Shape ManBreastplate(const Skeleton& b)
{
    return Breastplate(b, false);
}
Shape WomansBreastplate(const Skeleton& b)
{
    return Breastplate(b, true);
}

Shape Sword(const Skeleton& b)
{
    const Vec3 hand = b.hand[kMainHand];
    const Vec3 grip = b.grip[kMainHand];
    // Sets the guard at right angles to the blade. It needs a grip that is not parallel to the
    // trunk's up, or the cross product has no direction to give.
    const Vec3 across = Cross(grip, b.up).unit();
    return {
        Bar(hand + grip * 2.0f, hand + grip * 21, 1.25f, 0.8f, kEdge),
        Bar(hand + grip * 1.6f + across * 3.2f, hand + grip * 1.6f - across * 3.2f, 0.9f, 0.9f, kGold),
        Bar(hand - grip * 1.8f, hand + grip * 1.2f, 0.8f, 0.8f, kHilt),
        Ball(hand - grip * 2.2f, 1.2f, kGold),
    };
}

Shape Shield(const Skeleton& b)
{
    // Centred on the middle of the forearm and pushed outward to clear it. The facing comes from
    // the trunk, so the shield moves with the arm but does not twist with it.
    const Vec3 centre = (b.elbow[kOffHand] + b.hand[kOffHand]) * 0.5f + b.left * 2.8f;
    const Vec3 facing = (b.left + b.ahead * 0.45f).unit();
    Shape shield;
    AddDisc(shield, centre, facing, 7.0f, kCloth);
    // Two axes in the plane of the disc, the first of them level, so the rim can be laid out by
    // angle. World up serves here because the shield must not face straight up or down.
    const Vec3 across = Cross(facing, Vec3{0, 0, 1}).unit();
    const Vec3 up = Cross(across, facing);
    constexpr int kRimPieces = 14;
    // Each piece starts where the last one ended, and the fourteenth ends at a full turn, which
    // closes the ring. The radius of 7 has to match the disc above.
    for (int i = 0; i < kRimPieces; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * i / kRimPieces;
        const float a1 = 2 * std::numbers::pi_v<float> * (i + 1) / kRimPieces;
        shield.push_back(Bar(centre + across * (7 * std::cos(a0)) + up * (7 * std::sin(a0)),
                             centre + across * (7 * std::cos(a1)) + up * (7 * std::sin(a1)), 0.9f, 0.9f,
                             palette::kIron));
    }
    shield.push_back(Ball(centre + facing * 1.0f, 2.0f, kGold));
    return shield;
}

// The flame leaps from frame to frame.
constexpr float kFlicker[] = {0, 0.9f, 0.4f, 1.2f, 0.6f, 1.0f, 0.2f, 0.8f, 0.5f, 0.1f};

// A torch or a long axe is held upright, whatever the hand does.
Vec3 Upright(const Skeleton& b, Hand hand)
{
    // For a grip of unit length the trunk's up outweighs it: even a grip pointing straight down
    // leaves 1.5 - 1 = 0.5 upward, so the sum is never zero and the head never drops below the
    // hand.
    return (b.grip[hand] + b.up * 1.5f).unit();
}

Shape Torch(const Skeleton& b)
{
    const Vec3 hand = b.hand[kOffHand];
    const Vec3 grip = Upright(b, kOffHand);
    const Vec3 tip = hand + grip * 9.5f;
    // The frame number set by the pose choice picks the leap, and the remainder starts the ten
    // values again for longer actions. Frame 3 gives 1.2, which puts the bright ball 4.4 above the
    // tip and the end of the tongue at 8.8.
    const float leap = kFlicker[b.flicker % std::size(kFlicker)];
    const Vec3 sway{0.6f * (leap - 0.5f), 0, 0};
    // The flame is offset along world up and not along the grip, so it rises straight even from a
    // tilted torch.
    return {
        Bar(hand - grip * 3, tip, 1.2f, 1.5f, kWood),
        Ball(tip + Vec3{0, 0, 1.8f}, 3.0f, Rgb(0xF08030)),
        Ball(tip + Vec3{0, 0, 3.2f + leap} + sway, 2.2f, palette::kFlame),
        Bar(tip + Vec3{0, 0, 4.0f + leap}, tip + Vec3{0, 0, 7.0f + 1.5f * leap} + sway * 2, 1.4f, 0.6f, Rgb(0xFFF0B0)),
    };
}

Shape GreatAxe(const Skeleton& b)
{
    const Vec3 hand = b.hand[kOffHand];
    const Vec3 grip = Upright(b, kOffHand);
    const Vec3 out = Cross(grip, b.left).unit();
    Shape axe = {Bar(hand - grip * 10, hand + grip * 24, 1.3f, 1.3f, palette::kDarkWood)};
    for (int k = 0; k <= 4; ++k) {
        // Rounds the blade: k from 0 to 4 gives 0, 0.5, 1, 0.5, 0, so the balls stand 2.5, 4.5,
        // 6.5, 4.5 and 2.5 out from the haft. The divisor must stay a float, or the halves would
        // be lost.
        const float bulge = 1 - std::abs(k - 2) / 2.0f;
        axe.push_back(Ball(hand + grip * (16 + 2.2f * k) + out * (2.5f + 4.0f * bulge), 2.4f + 0.6f * bulge, kSteel));
    }
    axe.push_back(Bar(hand + grip * 15 + out * 6.5f, hand + grip * 27 + out * 6.5f, 1.3f, 1.3f, kEdge));
    axe.push_back(Bar(hand + grip * 20, hand + grip * 20 - out * 4.5f, 1.6f, 0.5f, kSteel));
    return axe;
}

// Which pose an item is drawn in for each action. A torch burns on in the pose that its bearer stands in: the client
// shows its walk while the bearer stands, and its run while the bearer stands on guard.
using PoseChoice = Pose (*)(const Action& action, int frame);

Pose AsActed(const Action& action, int frame)
{
    // Copies the action's own pose and changes only the flicker, so the item meets the limbs of
    // the body drawn for the same frame.
    Pose pose = action.pose(frame);
    pose.flicker = frame;
    return pose;
}

Pose AsBurning(const Action& action, int frame)
{
    constexpr int kStand = 4, kOnGuard = 7;
    const int shown = action.number == 0 ? kStand : action.number == 2 ? kOnGuard : action.number;
    // A replaced action holds frame 0 of the pose it borrows, so the torch keeps still and no
    // frame is asked for beyond the borrowed action's count. Only the flicker runs on with the
    // real frame, and the result is still recorded under the original action number.
    Pose pose = PersonAction(shown).pose(shown == action.number ? frame : 0);
    pose.flicker = frame;
    return pose;
}

struct Worn {
    const char* name;
    int animBody;
    Shape (*shape)(const Skeleton&);
    // Which body hides the item and is shown beneath it on the contact sheet.
    bool womans = false;
    PoseChoice pose = AsActed;
};

const Worn kWorn[] = {
    {"shirt", town::worn::Shirt, Shirt},
    {"trousers", town::worn::Trousers, Trousers},
    {"shoes", town::worn::Shoes, Shoes},
    {"hat", town::worn::Hat, Hat},
    {"short-hair", town::worn::ShortHair, ShortHair},
    {"long-hair", town::worn::LongHair, LongHair},
    {"beard", town::worn::Beard, Beard},
    {"hooded-robe", town::worn::HoodedRobe, HoodedRobe},
    {"cloak", town::worn::Cloak, Cloak},
    {"sword", town::worn::Sword, Sword},
    {"shield", town::worn::Shield, Shield},
    {"torch", town::worn::Torch, Torch, false, AsBurning},
    {"skirt", town::worn::Skirt, Skirt},
    {"breastplate", town::worn::Breastplate, ManBreastplate},
    {"womans-breastplate", town::worn::WomansBreastplate, WomansBreastplate, true},
    {"great-axe", town::worn::GreatAxe, GreatAxe},
};

// For the contact sheet: the item on its own from every side, standing and walking, and over the body.
void AddWorn(DataSet& set, const Worn& worn)
{
    Recorder records(set);
    std::vector<std::vector<Sprite>> sheet(2);
    for (const Action& action : PersonActions()) {
        for (int side = 0; side < kStoredSides; ++side) {
            std::vector<Sprite> frames;
            for (int frame = 0; frame < action.frames; ++frame) {
                const Skeleton bones = SkeletonOf(worn.pose(action, frame));
                // Built from the item's chosen pose and not from the action's, so a torch that
                // borrows a standing pose is also cut out by a standing body.
                Shape hidden = PersonBody(bones, worn.womans);
                // On horseback the mount hides parts of the item as well, such as what lies on the
                // far side of its back.
                if (action.mounted)
                    Add(hidden, HorseShape(MountPoseOf(action, frame), true));
                frames.push_back(DrawFigure(worn.shape(bones), hidden, side));
                // Each chosen frame adds two sprites, the item alone and then the item with its
                // body. The first row takes action 4 from every side, the second the first five
                // frames of action 1 from side 1.
                if (action.number == 4 || (action.number == 1 && side == 1 && frame < 5)) {
                    Shape whole = PersonBody(bones, worn.womans);
                    Add(whole, worn.shape(bones));
                    sheet[action.number == 4 ? 0 : 1].push_back(frames.back());
                    sheet[action.number == 4 ? 0 : 1].push_back(DrawFigure(whole, {}, side));
                }
            }
            records.Add(worn.animBody, action.number, side, frames);
        }
    }
    set.Show(worn.animBody, Montage(sheet));
}

// The horse that a rider sits on: it stands, walks or gallops as the rider's action has it.
void AddMount(DataSet& set)
{
    Recorder records(set);
    std::vector<std::vector<Sprite>> sheet(2);
    for (const Action& action : PersonActions()) {
        for (int side = 0; side < kStoredSides; ++side) {
            std::vector<Sprite> frames;
            // Drawn whole, with nothing to hide it, because the rider's body and clothes already
            // leave out what the horse covers. Every action gets its horse, mounted or not.
            for (int frame = 0; frame < action.frames; ++frame)
                frames.push_back(DrawFigure(HorseShape(MountPoseOf(action, frame), true), {}, side));
            records.Add(town::worn::Horse, action.number, side, frames);
            if (action.number == 25)
                sheet[0].push_back(frames[0]);
            if (action.number == 24 && side == 1)
                sheet[1] = frames;
        }
    }
    set.Show(town::worn::Horse, Montage(sheet));
}

const std::vector<Contribution> kWornContributions = [] {
    std::vector<Contribution> all;
    // The lambda keeps a reference to the row itself, which is sound because kWorn lives as long
    // as the program. It must stay an array of static lifetime, defined above this list.
    for (const Worn& worn : kWorn)
        all.emplace_back(std::string("figures-") + worn.name, [&worn](DataSet& set) { AddWorn(set, worn); });
    all.emplace_back("figures-mount", AddMount);
    return all;
}();

} // namespace
} // namespace sample
