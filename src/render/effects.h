// Graphical effects: missiles, lightning, and pictures that stay on a place or cling to a mobile. Each is an
// invisible top-level window whose update moves and animates it, with a draw item that the draw list paints among
// the world's objects. The server can also record effects, sounds and actions to be played one after the other.
#pragma once

#include "app/core/geometry.h"
#include "app/core/types.h"
#include "shared/base/gumps.h"
#include "world/draw_item.h"

#include <functional>
#include <memory>

class CMobile;
class CMissileDrawItem;
class CSequence;
struct ActionRequest;

namespace EffectKind {
enum : int { Moving, Lightning, Standing, Clinging };
} // namespace EffectKind

// The pictures of what effects leave behind.
constexpr Graphic kExplosionArt = 14001;
constexpr Graphic kHitArt = 14027;
constexpr int kFirstLightningGump = 20000;
constexpr int kLightningGumps = 10;

// What an effect packet asks for. Sources and targets are mobiles, or none.
struct EffectRequest {
    int kind = EffectKind::Moving;
    CMobile* pSource = nullptr;
    CMobile* pTarget = nullptr;
    Graphic graphic = 0;
    Location source;
    Location target;
    uint8_t speed = 0;
    uint8_t duration = 0;
    uint8_t reverse = 0;
    uint8_t bounce = 0;
    uint8_t fixedDirection = 0;
    uint8_t explode = 0;
    uint32_t hue = 0; // a hue-table entry, used as it is
    uint32_t renderMode = 0;
};

void StartGraphicEffect(const EffectRequest& request);
void StartHuedGraphicEffect(const EffectRequest& request);

// For the drag effect; never recorded. The graphic, ends, speed, fixedDirection and explode of the request count.
CGump* StartMovingItemEffectLocToLoc(const EffectRequest& request);
CGump* StartMovingItemEffectLocToObj(const EffectRequest& request);
CGump* StartMovingItemEffectObjToLoc(const EffectRequest& request);
CGump* StartMovingItemEffectObjToObj(const EffectRequest& request);

void StartLightningAtPoint(Location at);

class CMissileGump : public CGump {
public:
    enum class Form { MovingToLocation, MovingToMobile, Standing, Clinging, Lightning };

    CMissileGump(Form form, const EffectRequest& request);
    ~CMissileGump() override;

    void SaveBackground(const Rect&) override {}
    void Draw(const Rect&) override {}
    bool HitTest(Point) const override { return false; }
    void Update() override;
    bool IsClosable() const override { return false; }
    bool IsMissileGump() const override { return true; }

    // The view has moved by so many pixels.
    void Shift(Point by);

    Form form() const { return form_; }
    Graphic currentGraphic() const { return current_; }
    int angle() const { return angle_; }
    uint32_t hue() const { return hue_; }
    uint32_t renderMode() const { return renderMode_; }
    bool isLightning() const { return form_ == Form::Lightning; }
    CMobile* targetMobile() const { return pTargetMobile_; }
    CMissileDrawItem* drawItem() const { return pDrawItem_; }
    void ForgetDrawItem() { pDrawItem_ = nullptr; }
    Point anchor() const { return position; }

    CMissileGump* pNextClinging = nullptr;
    CSequence* pSequence = nullptr; // goes on when the effect ends

private:
    void SetUpArt(Graphic graphic, bool fixedDirection);
    void AimAt(Point targetScreen, Location to);
    void TurnToFlight();
    bool StepPicture();
    bool StepFlight();
    bool StepHoming();
    void Leave(Location at, Graphic art, uint8_t duration);
    void MoveDrawItem();

    Form form_;
    Location target_;
    CMobile* pTargetMobile_ = nullptr;
    Location targetMobileAt_;
    CMissileDrawItem* pDrawItem_ = nullptr;
    Point targetScreen_;
    double stepX_ = 0, stepY_ = 0;
    double screenX_ = 0, screenY_ = 0;
    uint8_t angle_ = 0;
    uint8_t remaining_ = 0;
    uint8_t frameInterval_ = 1;
    uint8_t tick_ = 0;
    int speed_ = 0;
    int speedFactor_ = 0; // pixels per update, for one that follows a mobile
    Graphic first_ = 0;
    Graphic last_ = 0;
    int frameIndex_ = 0;
    Graphic current_ = 0;
    bool turns_ = false;
    bool explodes_ = false;
    bool backwards_ = false;
    bool bounces_ = false;
    bool animated_ = false;
    uint32_t hue_ = 0;
    uint32_t renderMode_ = 0;
};

// The world's part of an effect: where it is painted among the objects.
class CMissileDrawItem : public CDrawItem {
public:
    CMissileDrawItem(CMissileGump& effect, Location at);
    ~CMissileDrawItem() override;

    void DrawClip(const Rect& clip) override;
    void CalcScreenRect() override;
    bool IsEffect() const override { return true; }
    uint32_t GetTileFlags() const override;

    CMissileGump* pEffect;
    double worldX = 0, worldY = 0, worldZ = 0;
    double stepX = 0, stepY = 0, stepZ = 0;
};

// What a clinging effect shows at the moment.
struct AttachedEffect {
    Graphic graphic = 0;
    int angle = 0;
    int hue = 0;
    int renderMode = 0;
};

void ForEachAttachedEffect(const CMobile& mobile, const std::function<void(const AttachedEffect&)>& visit);

// The box is in world-screen pixels, the clip rectangle in game-area pixels.
void DrawAttachedEffect(const AttachedEffect& effect, const Rect& box, const Rect& clip);

// Those that cling to the mobile, and those that fly at it.
void DeleteEffectsOf(CMobile& mobile);

namespace CGumpManager {

void DeleteMissileGumps();

// The view has scrolled by so many pixels; missiles in flight keep their place in the world.
void ShiftMissileGumps(Point by);

} // namespace CGumpManager

// While it is set, effects, sounds and actions are recorded, to be played one after the other.
inline bool gSequencing = false;

// Sequence events, by what they replay.
namespace SequenceEvent {
enum : int {
    Standing,
    Clinging,
    Lightning,
    LocToLoc,
    LocToMobile,
    MobileToLoc,
    MobileToMobile,
    Action,
    Sound,
    FirstHued,
    ActionToo = 16,
};
} // namespace SequenceEvent

class CSequence {
public:
    CSequence();
    ~CSequence();

    // The data is copied.
    void AddEvent(int type, const void* pData, size_t size);

    // Makes the first event current and plays it, or deletes the sequence when it has none.
    void Start(int repeatCount);

    // The current event is over: plays the next one, or deletes the sequence after its last repetition.
    void Next();

    bool empty() const { return !pFirst_; }

private:
    struct Event {
        int type = 0;
        std::vector<uint8_t> data;
        std::unique_ptr<Event> pNext;
    };

    // Whether the event is still going on, so that it advances the sequence when it ends.
    bool PlayEvent(const Event& event);

    std::unique_ptr<Event> pFirst_;
    Event* pLast_ = nullptr;
    Event* pCurrent_ = nullptr;
    uint8_t repeatCount_ = 0;
};

// The sequence being recorded, or the last one started.
inline CSequence* gCurrentSequence = nullptr;

void RecordActionEvent(CMobile& mobile, const ActionRequest& request);
void RecordSoundEvent(int soundId, Location at);

// Plays the next event. A sequence that is over deletes itself.
void AdvanceSequence(CSequence& sequence);
