// The status window of the player, and the health bars of others.
//
// The full form lists the player's numbers; the bar form (the window minimised) shows gauges: three for the player,
// one under the name for anyone else, three thin ones with two spell buttons for a party member. Bars snap edge to
// edge into groups, which move and close together.
#pragma once

#include "app/core/geometry.h"
#include "net/handlers/status.h"
#include "shared/base/gumps.h"
#include "ui/click_tracker.h"

#include <optional>
#include <vector>

class CInputControlGump;
class CObj;

class CStatusGump : public CGump {
public:
    // Sides of another bar that this one lies against.
    enum Side : int { None = 0, Right = 1, Left = 2, Below = 4, Above = 8 };

    static constexpr int kFullFrame = 0;
    static constexpr int kBarFrame = 1;
    static constexpr int kOverlayFrame = 2;

    CStatusGump(CObj& mobile, bool smallForm);
    ~CStatusGump() override;

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseMove(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;
    void HandleEnter() override;
    void HandleButtonPress(int buttonId) override;

    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }
    bool IsStatusGump() const override { return true; }

    void Redraw();
    void BeginRename();
    Side CheckSnap(const CStatusGump& other) const;
    void Unsnap();

    StatusInfo info;
    bool startedMinimised = false;
    bool needsRedraw = false;
    ClickTracker click;
    bool leftDown = false;
    bool answerTarget = false;

    // The snap group: its head holds the outermost members.
    Weak<CStatusGump> groupHead;
    Weak<CStatusGump> groupNext;
    Weak<CStatusGump> snapCandidate;
    Side snapSide = None;
    Weak<CStatusGump> leftBar, rightBar, topBar, bottomBar;
    Weak<CStatusGump> groupLeftmost, groupRightmost, groupTopmost, groupBottommost;

    Weak<CInputControlGump> renameEntry;

    void AddPartyButtons();

private:
    void DrawBars(bool partyMember);
    void DrawBar(Point at, int current, int maximum, GumpArt art, Hue hue, bool partyMember);
    void DrawFullText(int baseLine);
    void DrawBarText(int baseLine, bool partyMember);
    void HandleDoubleClick();
    void AnswerTarget();
    void BringGroupToFront();
    void DragAlone(Point by);
    void JoinCandidate();
    std::vector<CStatusGump*> GroupMembers() const;
    void SetGroupExtremes();
    bool IsPartyBar() const;
};

// Not yet linked to a parent.
CGump* NewStatusGump(CObj& mobile, bool smallForm);

void RedrawStatusGump(CGump& status);

// A party member's window gets the two spell buttons of its bar, unless it has them.
void AddStatusPartyButtons(CGump& status);

// The copy of the status record that the window shows.
StatusInfo& StatusInfoOf(CGump& status);

// Lets the window rename its mobile, a pet of the player.
void BeginStatusRename(CGump& status);

// The bar that is being dragged out of the world, which the next status packet fills.
void RememberDraggedStatus(CObj& mobile, CGump& status);

// The span of the top-left corners of the bars that this one is snapped together with; none when it stands alone.
std::optional<Rect> SnapGroupCorners(const CGump& status);

// The bars of mobiles other than the player, oldest first; a ninth closes the first.
constexpr size_t kMostStatusBars = 8;
extern std::vector<Weak<CStatusGump>> gStatusBars;
