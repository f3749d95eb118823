// People and creatures: what they wear, the steps they still have to take and the action they play.
#pragma once

#include "world/container.h"
#include "world/layer.h"

#include <array>
#include <optional>

class CMissileGump;
class CSequence;

namespace Body {
enum : int {
    FirstMonster = 0,
    Fallback = 50,
    FirstSeaCreature = 150,
    FirstAnimal = 200,
    FirstHuman = 400,
    Man = 400,
    Woman = 401,
    MaleGhost = 402,
    FemaleGhost = 403,
    Count = 1000,
};
} // namespace Body

namespace Notoriety {
enum : int { Innocent = 1, Friend, CanAttack, Criminal, Enemy, Murderer };
} // namespace Notoriety

// Cleared for good when a notoriety of 100 or more is met; it words the question before a doubtful attack.
extern bool gUseCriminalWording;

// In an action number: the mobile dies with it.
constexpr int kDeathActionBit = 0x80;

struct ActionRequest {
    uint16_t action = 0;
    uint16_t frameCount = 0;
    uint16_t delay = 0; // a frame lasts delay + 2 steps
    uint16_t repeatCount = 1;
    bool backward = false;
    bool bounce = false; // at its end, it is played back to its start
};

struct ActionState : ActionRequest {
    bool active = false;
    uint16_t frame = 0;
    uint16_t repeatIndex = 0; // each repeat shows the next action number
    int delayCounter = 0;

    int shownAction() const { return (action + repeatIndex) & (kDeathActionBit - 1); }
};

struct QueuedStep {
    Location to;
    Graphic body = 0;
    uint8_t direction = 0; // with kRunningBit
    uint8_t statusFlags = 0;

    bool operator==(const QueuedStep&) const = default;
};

class CMobile : public CContainerObj {
public:
    static constexpr int kMaxQueuedSteps = 4;

    CMobile(Serial objectSerial, Graphic body, int8_t bodyFrameOffset = 0);
    ~CMobile() override;

    void DrawClip(const Rect& clip) override;
    void CalcScreenRect() override;
    bool IsHidden() const override;
    bool HitTest(Point at) const override;
    Point GetScreenAnchor() const override;

    // The picture's box without the shadow, if it has one. Stores the feet row and the extra cell span.
    std::optional<Rect> CalcDrawExtent();
    void InvalidateCarriedLights() const;

    void AddToDrawList() override;
    void ShiftAcrossSeam(Point tiles) override;
    bool IsMobile() const override { return true; }
    uint32_t GetTileFlags() const override { return 0; }
    bool IsMovable() const override { return false; }
    bool IsWithinRange(int tiles) const override;
    int GetHeight() const override;
    int GetLightId() const override { return 1; }
    int GetArtNumber() const override;
    void SetStatusFlags(uint8_t flags) override;

    bool IsGhost() const { return graphic() == Body::MaleGhost || graphic() == Body::FemaleGhost; }
    bool IsHuman() const { return graphic() >= Body::FirstHuman; }
    bool IsDying() const;

    // Null for an empty layer, and for a number that is no layer.
    CDynamicObj* worn(int wornLayer) const
    {
        return wornLayer >= 0 && wornLayer < Layer::Count ? layers_[wornLayer] : nullptr;
    }

    bool IsMounted() const { return worn(Layer::Mount); }
    bool HasBusyHands() const { return worn(Layer::MainHand) || worn(Layer::OffHand); }
    bool HoldsLight(int handLayer) const;

    // The gait. The player's comes from the walking state, everyone else's from the fields below.
    virtual int GetFrameCounter() const { return frameCounter; }
    virtual bool IsRunning() const { return running; }

    // How far from its tile the mobile is drawn in the middle of a step, in pixels.
    virtual Point GetStepOffset() const { return -walkOffset; }

    // Sets `drawnZ`, and for the player the view corner.
    virtual void UpdateDrawOffset();
    int GetFramesPerTile();
    void PlayFootstep() const;

    // Where the mobile will stand when it has taken its queued steps.
    Location destination() const { return queuedSteps > 0 ? steps[queuedSteps - 1].to : position; }

    // -1 while no action is played.
    int GetActionFrame() const { return action.active ? action.frame : -1; }
    void SetAnimation(const ActionRequest& request);

    // These two may release the mobile: one whose death action ends is gone.
    void StopAnimation();
    void StartDeath(Serial corpse, bool fall);

    virtual void SetNotoriety(int value);
    int GetNotoriety() const;
    virtual bool CanHarmFreely() const;
    virtual bool CanHelpFreely() const;

    int stepFramesLeft = 0;
    int frameCounter = 0;
    bool running = false;
    bool standing = false;
    bool warMode = false;
    uint32_t lastMoveTime = 0; // or the start of the last action

    std::array<QueuedStep, kMaxQueuedSteps> steps;
    int queuedSteps = 0;
    Location previousPosition;
    Point walkOffset; // the pixels of the current step that are still to go
    int drawnZ = 0;
    bool falling = false;
    int fallHeight = 0;

    ActionState action;
    CSequence* pSequence = nullptr; // goes on when the action ends

    CMissileGump* pEffects = nullptr; // the first of the effects that cling to the mobile
    Size effectMargin;                // what they add to each side of the bounds

    bool marked = false;
    int notoriety = 0;
    Weak<CGump> tradeGump;

    ListLinks<CMobile> mobileLinks;
    ListLinks<CMobile> actionLinks;

protected:
    Point DrawTile() const override;
    void ReportWrongCell() const override;

    // From its tile to the cell in front of both ends of the step it is taking.
    virtual Point StepCorrection() const;

private:
    friend CDynamicObj;

    void Wear(CDynamicObj& item);
    bool TakeOff(CDynamicObj& item);

    std::array<CDynamicObj*, Layer::Count> layers_{};
};

// Every mobile, the player among them.
extern ObjectList<CMobile, &CMobile::mobileLinks> gMobiles;

// Those that are playing an action.
extern ObjectList<CMobile, &CMobile::actionLinks> gAnimatedMobiles;

inline CMobile* AsMobile(CDrawItem* pItem)
{
    return pItem && pItem->IsMobile() ? static_cast<CMobile*>(pItem) : nullptr;
}

inline const CMobile* AsMobile(const CDrawItem* pItem)
{
    return pItem && pItem->IsMobile() ? static_cast<const CMobile*>(pItem) : nullptr;
}
