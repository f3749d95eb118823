// The game area: the window through which the world is seen, steered and clicked. It draws nothing itself; it turns
// presses, releases, drags and hovering over the world into the player's actions, and keeps the objects under the
// pointer that the world drawing highlights (gMobileUnderMouse, gItemUnderMouse).
#pragma once

#include "app/core/types.h"
#include "shared/base/gumps.h"

class CDrawItem;
class CMobile;

class CMapGump : public CGump {
public:
    // Puts itself in front of the top-level windows, with the edges round it when the window may be resized.
    CMapGump();
    ~CMapGump() override;

    bool HitTest(Point at) const override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonDown(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseMove(Point at) override;
    void HandleMouseMoveAway() override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;
    void HandleHelpRequest(Point at) override;

    bool IsDropTarget() const override { return true; }
    bool IsGameAreaRelative() const override { return true; }
    bool IsMapGump() const override { return true; }
    bool IsClosable() const override { return false; }

    void ClickObject(Point at);
    void DragObject(Point at);
    void PathfindToClick(Point at);

    // The left button. The press point is `grab`.
    Serial clickSerial = 0; // the server object under the first press of a click
    bool dragStarted = false;
    bool leftDown = false;
    bool dragTried = false;
    uint32_t clickTime = 0;
    int clickState = 0; // 0 idle, 1 a first press waits for a second, 2 the second came

    // The right button.
    bool rightDown = false;
    bool walkPending = false; // a press has not made a step yet
    uint32_t rightClickTime = 0;
    int rightClickState = 0;
    Point rightClick;
};

// Use or attack; also from the status bars and the macros. Null is ignored.
void DoubleClickObject(CDrawItem* pObject);

// The questions asked before an action that may flag the player. The serial waits for the answer.
inline Serial gConfirmTargetSerial = 0;
inline Serial gConfirmAttackSerial = 0;
void ConfirmCriminalAction(Serial serial);
// When the pending target would flag the player, the cursor goes and the question is asked instead; true then.
bool AskBeforeTargeting(CMobile& mobile);
void ConfirmNotorietyAction(Serial serial);
void ConfirmAttackYes(CGump& question);
void ConfirmCriminalYes(CGump& question);
void ConfirmCriminalNo(CGump& question);

// Takes the highlight off whatever has it.
void ClearHighlightedObject();

// The four frame pieces round the game area. Dragging one moves the game area inside the main window.
class GameAreaEdgeGump : public CGump {
public:
    enum Which { Top, Bottom, Left, Right, Count };

    explicit GameAreaEdgeGump(int which);

    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;

    bool IsTransparent() const override { return false; }
    bool IsClosable() const override { return false; }
    bool IsGameAreaRelative() const override { return true; }
    bool IsGameAreaEdgeGump() const override { return true; }

    static void CreateAll();
    static void RecreateAll();

    bool dragging = false;
    Point grabFromCorner; // the press point less the game area's corner, kept in step with each move
};

inline Weak<GameAreaEdgeGump> gTopEdgeGump;
inline Weak<GameAreaEdgeGump> gBottomEdgeGump;
inline Weak<GameAreaEdgeGump> gLeftEdgeGump;
inline Weak<GameAreaEdgeGump> gRightEdgeGump;

// Makes the frame pieces round the game area again, after it has moved or changed its size.
void RecreateGameAreaEdges();
