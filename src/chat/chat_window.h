// What the conference chat window and the GM chat window share: no picture of their own while open, only their
// children; minimised, an icon in their second frame whose clear pixels do not count; a press brings them to the
// front and a held button drags them; a double click on the icon restores them.
#pragma once

#include "chat/chat_kit.h"

#include <cstdint>

class ChatWindowGump : public ChatGumpBase {
public:
    ChatWindowGump();

    bool HitTest(Point at) const override;
    CGump* GetGumpAt(Point at, const CGump* pExcluded = nullptr) override;
    void Draw(const Rect& clip) override;
    void HandleLButtonDown(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;
    // Keys go to the input line, which also gives up the caret with the focus.
    void HandleKeyPress(int code) override;
    void HandleKillFocus() override;

    virtual ChatTextBox& input() const = 0;
    virtual ChatTextBox& conversation() const = 0;

protected:
    // The start of every release: ends the press, and while minimised restores the window on a double click.
    // True when the window was minimised, so that the release has nothing more to do.
    bool ReleaseIcon();
    // The end of a release in the open window: the focus and the caret go to the input line, and with click
    // translation on, the conversation line under the pointer is translated.
    void FocusInput();
    // Paints the icon into its frame.
    virtual void DrawIcon();
    // The window has just been restored from its icon.
    virtual void HandleRestored() {}

    static constexpr int kIconFrame = 1;

private:
    bool buttonDown_ = false;
    int clickCount_ = 0;
    uint32_t firstClickTime_ = 0;
    bool longPress_ = false;
};

// A window that the saved desktop reopens minimised. A minimised window is saved at its icon's place, so the icon goes
// back there, not onto the icon grid, and the window opens at `restoreAt` when it is restored.
void MinimiseAtSavedPlace(CGump& window, Point restoreAt);
