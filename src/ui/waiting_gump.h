// The message box with one button. It holds the keyboard focus while it is open, and can hold the busy cursor.
#pragma once

#include "ui/window_gump.h"

#include <string>
#include <string_view>

struct WaitingBoxOptions {
    CGump* pHidden = nullptr;  // a window that is made visible again when the box is closed
    bool busy = false;         // the button cancels; a large box also shows the busy cursor
    bool large = false;        // it cannot be moved and takes every click
    bool returnToMenu = false; // closing it goes back to the main menu
};

// It centres itself on the game area, or on the pre-game screen.
class CWaitingGump : public CWindowGump {
public:
    CWaitingGump(std::string_view text, const WaitingBoxOptions& options);
    CWaitingGump(std::u16string_view text, const WaitingBoxOptions& options);
    ~CWaitingGump() override;

    bool HitTest(Point at) const override;
    void HandleLButtonDown(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleKeyPress(int code) override;

    bool IsWaitingGump() const override { return true; }
    bool IsGameAreaRelative() const override { return true; }
    bool IsClosable() const override { return false; }

    // Replaces what the button does.
    void SetButtonAction(GumpAction action);
    // For a step that the player cannot cancel.
    void HideButton();
    bool buttonShown() const;

    Weak<CGump> hiddenGump;
    std::string text; // what a box of single-byte text says
    bool returnToMenu = false;

private:
    static constexpr int kEmptyFrame = 1;

    explicit CWaitingGump(const WaitingBoxOptions& options);

    void AddCloseButton(bool busy);
    Rect TextArea() const;

    Weak<CGump> savedFocus_;
    CButtonGump* pButton_ = nullptr;
    bool large_ = false;
    bool holdsBusyCursor_ = false;
};

// The box of the step that the login is waiting for, and the box that tells of a failure.
extern Weak<CWaitingGump> gWaitingGump;
extern Weak<CGump> gMessageBoxGump;

// The action of a waiting box's button and of Enter.
void CloseWaitingGump(CGump& box);
