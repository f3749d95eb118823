// The bars that float below the current target and the attack target, showing their hit points.
#pragma once

#include "app/core/live_object.h"
#include "app/core/types.h"
#include "shared/base/gumps.h"

#include <vector>

class CMobile;

// The mobile of the current-target bar.
inline Serial gLastTargetSerial = 0;

// Kind 1 is the current target, 2 the attack target and 3 the last attacked.
void CloseTargetGump(int kind);

// Shows the mobile in the current-target bar, which makes it the current target.
void OpenTargetGump(CMobile& mobile);

// Whether the current-target bar shows that mobile.
bool IsCurrentTargetBar(Serial serial);

// The same for the attack-target bar, which leaves the current target alone.
void OpenAttackTargetGump(CMobile& mobile);

// Every bar of that mobile takes the numbers.
void SetTargetGumpHits(Serial serial, int hits, int maxHits);

class CTargetGump : public CGump {
public:
    static constexpr GumpArt kFrameArt = 4200;
    static constexpr GumpArt kBarArt = 4201;

    explicit CTargetGump(CMobile& shown);
    ~CTargetGump() override;

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return HitTestFramePixels(at); }
    void HandleLButtonUp(Point at) override { CGump::HandleLButtonUp(at); }
    void HandleRButtonUp(Point at) override { CGump::HandleRButtonUp(at); }
    void Update() override;

    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }
    bool IsTargetGump() const override { return true; }

    void Redraw();
    void MoveTo(Point onScreen);

    int kind = 0;
    int maxHits = 1;
    int hits = 1;
    Serial serial = 0;
    Weak<CMobile> mobile;
};

// Every target bar, oldest first.
extern std::vector<Weak<CTargetGump>> gTargetGumps;
extern Weak<CTargetGump> gTargetGump;       // kind 1
extern Weak<CTargetGump> gAttackTargetGump; // kind 2
