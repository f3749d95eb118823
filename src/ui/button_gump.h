// The push button, and the tables from which a window makes its buttons.
#pragma once

#include "shared/base/gumps.h"

#include <optional>
#include <span>

enum class ButtonMode {
    Click,  // acts at the release, wherever the pointer is by then
    Toggle, // flips at the release, acts, and reports HandleChildChanged
    Repeat, // acts at the press and, after a short delay, on every mouse tick
};

// 0 stands for no picture.
struct ButtonArt {
    GumpArt normal = 0;
    GumpArt pressed = 0;
    GumpArt hover = 0;
};

struct ButtonLayout {
    Point at{};
    ButtonArt art{};
    Size area{}; // in place of art: an invisible button of this size (see ButtonArea)
    GumpAction action = nullptr;
    ButtonMode mode = ButtonMode::Click;
    std::optional<int> id{}; // stored in the window's lastButtonId before the action runs
    int helpTextId = kHelpTextOfArt;
    uint8_t page = 0;
};

// The area of an invisible button that is given by its edges, right and bottom included.
constexpr Size ButtonArea(int left, int top, int right, int bottom)
{
    return {right - left + 1, bottom - top + 1};
}

class CButtonGump : public CGump {
public:
    explicit CButtonGump(const ButtonLayout& layout);

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonDown(Point at) override { ForwardRButtonDown(at); }
    void HandleRButtonUp(Point at) override { ForwardRButtonUp(at); }
    void HandleMouseMove(Point at) override;
    void HandleMouseMoveAway() override { hovered_ = false; }
    void HandleMouseTick() override;

    // Advances the flashing; a window with a flashing button calls it from its own Update.
    void Update() override;

    bool IsButtonGump() const override { return true; }

    // The size stays as it is.
    void SetArt(const ButtonArt& art);

    // Pressed in or, in toggle mode, switched on.
    bool isDown() const { return currentFrame != 0; }
    void SetDown(bool down) { currentFrame = down ? 1 : 0; }

    ButtonMode mode;
    GumpAction action;
    std::optional<int> id;
    GumpArt pressedArt = 0; // the normal art is gumpArt
    GumpArt hoverArt = 0;
    GumpArt flashArt = 0;
    int flashPeriod = 10; // in updates
    int flashLength = 1;
    bool disabled = false;
    bool ownFrames = false; // shows its frames 0 and 1 in place of art
    bool pixelExact = true; // hit only on the opaque pixels of the normal art

private:
    GumpArt ShownArt() const;
    void ResetHoldCount();
    void Act();

    bool held_ = false;
    bool hovered_ = false;
    bool flashOn_ = false;
    int flashCounter_ = 0;
    int repeatDelay_ = 0;
};

CButtonGump& AddButton(CGump& window, const ButtonLayout& layout);

// Later rows lie in front of earlier ones.
void AddButtons(CGump& window, std::span<const ButtonLayout> layouts);

// The window's button with that id, or null.
CButtonGump* FindButton(const CGump& window, int id);

// The action of buttons with an id whose window answers them all in its HandleButtonPress.
void ForwardButtonPress(CGump& window);
