// The 16-bit text field: one line or several, with a caret, scrolling sideways, masking, a digits-only number mode and
// a drop-down style. It reports to its parent like the single-byte field: every press, a press in drop-down mode, a
// double click, each edit (HandleChildChanged), and Tab, Enter and Escape.
#pragma once

#include "shared/base/gumps.h"
#include "shared/base/gumps_manager.h"
#include "text/font_manager.h"
#include "ui/click_tracker.h"
#include "ui/input_control_gump.h"

#include <string>
#include <string_view>

class CUnicodeInputControlGump : public CGump {
public:
    // Left and right, top and bottom.
    static constexpr Point kMargin{3, 2};

    // The style's font and hue serve the cut-off text of the drop-down style; the hue gives the text colour too.
    CUnicodeInputControlGump(Point at, Size extent, InputMode mode, int maximum, TextStyle style, bool clickTakesFocus,
                             bool dropDown, bool threePiece);

    // Paints the control anew; to be called after a change of the fields below.
    void Redraw();

    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override { ForwardRButtonUp(at); }
    void HandleMouseMove(Point at) override;
    void HandleMouseMoveAway() override { SetHovered(false); }
    void HandleMouseTick() override { click.Tick(); }
    void HandleKeyPress(int code) override;
    void HandleKillFocus() override;

    bool IsUnicodeInputControlGump() const override { return true; }

    std::u16string_view text() const { return text_; }
    // Cut to the maximum length; the caret and the view go to the start.
    void SetText(std::u16string_view text);
    int caret() const { return caret_; }
    int firstShown() const { return firstShown_; }
    // Puts the caret there and the view after it.
    void SetCaret(int index);

    // The colour that the text and its caret are drawn in.
    Pixel TextColour() const;

    InputMode mode;
    uint32_t value = 0; // the number in number mode, else the owner's
    int maximum;        // characters, or the largest number
    TextStyle style;
    bool clickTakesFocus;
    bool readOnly = false;
    bool masked = false;
    bool multiLine = false;
    bool fixed = false; // refuses what would not fit; never scrolls
    bool alphanumericOnly = false;
    bool dropDown;
    bool threePiece;
    bool plainBackground; // cleared in place of art
    GumpArt focusArt = 0;
    GumpArt hoverArt = 0;
    GumpArt emptyArt = 0;
    GumpArt readOnlyArt = 0; // the normal art is gumpArt
    bool hovered = false;

private:
    bool HasFocus() const { return gFocusGump == this; }
    std::u16string ShownText() const;
    GumpArt BackgroundArt() const;
    void DrawBackground();
    void DrawLine(const std::u16string& shown, Pixel colour, const Rect& clip);
    void DrawDropDownText(const std::u16string& shown, Pixel colour, const Rect& clip);
    void SetHovered(bool hover);
    void TakeFocusAt(Point at);
    void Erase(int code);
    void Insert(char16_t character);
    void InsertDigit(int digit);
    bool Overflows() const;
    void Changed();
    void ScrollToCaret();
    void ScrollBackToCaret();

    ClickTracker click;
    std::u16string text_;
    int caret_ = 0;
    int firstShown_ = 0;
};

// Each byte one character, zero-extended, so that 0xE9 stays U+00E9.
std::u16string WidenBytes(std::string_view text);
