// The two questions over the character selection: the character's password before playing it, and the confirmation
// before deleting it. Each hides the selection while it is up and shows it again when it goes.
#pragma once

#include "ui/window_gump.h"

#include <string_view>

class CInputControlGump;

class CPlayCharGump : public CWindowGump {
public:
    explicit CPlayCharGump(std::string_view name);
    ~CPlayCharGump() override;

    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleKeyPress(int code) override;
    void HandleEnter() override;
    void HandleEscape() override { HandleRButtonUp({}); }

    Weak<CGump> pPassword;
};

class CDeleteCharGump : public CWindowGump {
public:
    explicit CDeleteCharGump(std::string_view name);
    ~CDeleteCharGump() override;

    // It takes every click on the screen.
    bool HitTest(Point /*at*/) const override { return true; }
    void HandleKeyPress(int code) override;
    void HandleEnter() override;
    void HandleEscape() override { HandleRButtonUp({}); }
};

// The OK buttons; each gets its box.
void PlayCharWithPassword(CGump& box);
void ConfirmDeleteCharacter(CGump& box);
