// The 16-bit text field: one line or several, with a caret, scrolling sideways, masking, a digits-only number mode and
// a drop-down style. It reports to its parent like the single-byte field: every press, a press in drop-down mode, a
// double click, each edit (HandleChildChanged), and Tab, Enter and Escape.
#pragma once

#include "shared/base/gumps_manager.h"
#include "ui/input_control_gump.h"
#include "ui/text_field_gump.h"

#include <string>
#include <string_view>

class CUnicodeInputControlGump : public CTextFieldGump {
public:
    // Left and right, top and bottom.
    static constexpr Point kMargin{3, 2};

    // The style's font and hue serve the cut-off text of the drop-down style; the hue gives the text colour too.
    CUnicodeInputControlGump(Point at, Size extent, InputMode mode, int maximum, TextStyle style, bool clickTakesFocus,
                             bool dropDown, bool threePiece);

    void Redraw() override;

    void HandleLButtonUp(Point at) override;
    void HandleKeyPress(int code) override;

    bool IsUnicodeInputControlGump() const override { return true; }

    std::u16string_view text() const { return text_; }
    // Cut to the maximum length; the caret and the view go to the start.
    void SetText(std::u16string_view text);
    // Puts the caret there and the view after it.
    void SetCaret(int index);

    // The colour that the text and its caret are drawn in.
    Pixel TextColour() const;

    uint32_t value = 0; // the number in number mode, else the owner's
    bool clickTakesFocus;
    bool multiLine = false;
    bool fixed = false; // refuses what would not fit; never scrolls
    bool alphanumericOnly = false;
    bool dropDown;
    bool threePiece;
    bool plainBackground; // cleared in place of art
    GumpArt focusArt = 0;

protected:
    bool TakesFocusOnPress() const override { return clickTakesFocus; }
    void TakeFocusAt(Point at) override;
    void ScrollToCaret() override;

private:
    std::u16string ShownText() const;
    GumpArt BackgroundArt() const;
    void DrawBackground();
    void DrawLine(const std::u16string& shown, Pixel colour, const Rect& clip);
    void DrawDropDownText(const std::u16string& shown, Pixel colour, const Rect& clip);
    void Erase(int code);
    void Insert(char16_t character);
    bool Overflows() const;

    std::u16string text_;
};

// Each byte one character, zero-extended, so that 0xE9 stays U+00E9.
std::u16string WidenBytes(std::string_view text);
