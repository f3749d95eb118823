// The party manifest: the members in the server's order, a Tell button for each, and the party's actions: a message
// to all, leaving or disbanding, and, for the leader, kicking members and adding new ones. A check box grants the
// party the right to loot the player's corpse, sent when the window is closed with Okay.
#pragma once

#include "app/core/live_object.h"
#include "shared/base/gumps.h"
#include "ui/click_tracker.h"
#include "windows/character/party.h"

#include <array>

class CButtonGump;
class CToggleControlGump;

class PartyGump : public CGump {
public:
    static constexpr int kFixedFrame = 0;    // background, rows and names
    static constexpr int kChangingFrame = 1; // the labels that change

    PartyGump();
    ~PartyGump() override;

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleButtonPress(int buttonId) override;

    bool IsPartyGump() const override { return true; }
    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }

    // The leader's buttons, made only while gParty.isLeader is set and only where they are absent.
    void CreateKickButtons();
    void DestroyKickButtons();
    void CreateAddMemberButton();
    void DestroyAddMemberButton();

    // Empties the frame of the changing labels, which the next draw fills.
    void ClearLabels();

    std::array<Weak<CButtonGump>, kPartySize> kickButtons;
    Weak<CButtonGump> addMemberButton;
    Weak<CToggleControlGump> lootToggle;
    bool lootFlagSent = true; // the loot permission last sent
    bool dragging = false;
    ClickTracker click;

private:
    void CreateButtons();
    void CreateKickButton(int row);
    void PaintBackground();
    void DrawRows();
    void DrawMemberLine(int row);
    void DrawLabels();
    void Tell(int row);
    void Kick(int row);
    void TalkToParty();
    void Leave();
    void Accept();
};

// The open party window; null when it is closed.
extern Weak<CGump> gPartyGump;

// Brings the party window to the front, or opens it.
CGump* OpenPartyGump();
