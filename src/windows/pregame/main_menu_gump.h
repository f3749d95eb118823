// The first screen, from which the player goes on to log in: a full-screen picture with the pre-game buttons and the
// account form in front of it. Every return from the later screens makes a new one.
#pragma once

#include "shared/base/gumps.h"

extern Weak<CGump> gMainMenuGump;

class CMainMenuGump : public CGump {
public:
    static constexpr Size kScreenSize{640, 480};

    CMainMenuGump();
    ~CMainMenuGump() override;

    // It takes every click that no window in front of it takes.
    bool HitTest(Point at) const override { return visible && bounds().contains(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseMove(Point at) override;
    void HandleKeyPress(int code) override;
    void HandleEnter() override;
    void Update() override;

    bool IsGameAreaRelative() const override { return true; }
    bool IsClosable() const override { return false; }

private:
    void LeaveGame();
    void PaintBackground();
    void AddAccountForm();
};

// Makes the menu, keeps it in gMainMenuGump and puts it in front.
void OpenMainMenu();

// Deletes the menu there is, and opens a new one.
void ReplaceMainMenu();
