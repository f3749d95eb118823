// The people and horses of the sample data, shared by the contributions that paint bodies, clothes and mounts: one
// skeleton whose poses make up every action, and the shapes that are laid over it, so that each garment fits either
// body in every frame.
#pragma once

#include "sampledata/kit/figure.h"

#include <array>
#include <span>

namespace sample::figures {

enum Hand { kOffHand, kMainHand }; // the left holds a shield, a torch or the axe; the right a sword

struct Pose {
    struct Leg {
        float swing = 0; // forward
        float knee = 0;
        float spread = 0;
    };
    struct Arm {
        float swing = 0; // forward, and on up over the head
        float elbow = 0;
        float raise = 0; // away from the side
    };

    std::array<Leg, 2> legs;
    std::array<Arm, 2> arms;
    float lean = 0;  // of the trunk, forward
    float turn = 0;  // of the head, to the left
    float fall = 0;  // of the whole body about its feet: backward when positive
    float seat = 0;  // above 0: sits astride at this height, with its feet off the ground
    float lift = 0;  // above where its feet would stand
    int flicker = 0; // for a flame
};

struct Skeleton {
    Vec3 pelvis, waist, chest, neck, head;
    Vec3 ahead, up, left, face; // of the trunk, and where the head looks
    std::array<Vec3, 2> hip, knee, ankle, toe, shoulder, elbow, hand;
    std::array<Vec3, 2> grip; // which way a held thing points from each hand
    int flicker = 0;
};

Skeleton SkeletonOf(const Pose& pose, float scale = 1);

// The body that is always there: skin, a face that shows which way it looks, and plain underclothes.
Shape PersonBody(const Skeleton& bones, bool woman, Colour skin = palette::kSkin);

// What a person does, frame by frame. A mounted action sits astride a horse.
struct Action {
    int number;
    int frames;
    Pose (*pose)(int frame);
    bool mounted = false;
};

std::span<const Action> PersonActions();
const Action& PersonAction(int number);

// How the horse under a rider moves during one of the rider's actions.
enum class Gait { Stand, Walk, Run };
Gait HorseGaitOf(int personAction);

struct HorsePose {
    Gait gait = Gait::Stand;
    int frame = 0;
    int cycle = 1;  // frames
    float rear = 0; // up on its hind legs
    float fall = 0; // over on its side
    float graze = 0;
    float fold = 0; // of its legs, as it lies down
};

// Saddled for a rider, or not.
Shape HorseShape(const HorsePose& pose, bool saddled, Colour coat = Rgb(0x9C6434));

// The horse under a rider in one frame of one of the rider's actions.
HorsePose MountPoseOf(const Action& action, int frame);

// How high a rider sits, so that man and horse line up.
constexpr float kSaddleHeight = 50;

// Turns a whole shape over about the ground beneath it, onto its left side (or its right, for a negative angle), and
// lifts it by so much.
Shape Tipped(Shape shape, float angle, float lift = 0);

// Where in a cycle of so many frames a frame lies, as an angle.
float PhaseOf(int frame, int cycle);

// From 0 up to 1 and back down over an action.
float Swell(int frame, int frames = 5);

// The number of the record of an animation body's action as seen from one side.
int RecordOf(int animBody, int action, int side);

// Encodes the frames of actions; records with the same bytes are stored once.
class Recorder {
public:
    explicit Recorder(DataSet& set) : set_(set) {}

    void Add(int animBody, int action, int side, const std::vector<Sprite>& frames);

private:
    DataSet& set_;
    std::map<Blob, DataSet::Record> known_;
};

// Frames in rows, each standing on its anchor, for the contact sheet.
Canvas Montage(const std::vector<std::vector<Sprite>>& rows);

} // namespace sample::figures
