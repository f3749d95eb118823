// The single-byte text field of the screens and windows: names, passwords, numbers, the fields that open a drop-down
// list, and the field that is filled by picking a mobile. The framed field draws itself inside a nine-piece frame.
// A field reports to its parent: every press (HandleChildClick), a press on a drop-down field (HandleChildDropDown),
// a double click, each change of its text or value (HandleChildChanged), and Tab, Enter and Escape.
#pragma once

#include "ui/text_field_gump.h"

#include <string>
#include <string_view>

class CDrawItem;

class CInputControlGump : public CTextFieldGump {
public:
    // Room for the text, its terminator not counted.
    static constexpr int kTextCapacity = 183;

    // As large as the art, one pixel taller; a width replaces the art's and draws the art as a three-piece bar.
    CInputControlGump(Point at, GumpArt art, GumpArt readOnlyArt, InputMode mode, int maximum, TextStyle style,
                      bool editable, bool centred, int width = 0);
    // On a transparent background of that size.
    CInputControlGump(Point at, Size extent, InputMode mode, int maximum, TextStyle style, bool editable, bool centred,
                      bool threePiece);

    void Redraw() override;

    void HandleLButtonUp(Point at) override;
    void HandleKeyPress(int code) override;

    bool IsInputControlGump() const override { return true; }

    std::string_view text() const { return text_; }
    // Cut to the capacity; the caret and the view go to the start.
    void SetText(std::string_view text);

    bool editable = false;
    bool centred = false;
    bool lettersAndDigitsOnly = false;
    bool nameCharactersOnly = false;
    bool threePiece = false;
    bool plainBackground = false;
    bool wordWrap = false;
    bool fit = false; // typing stops when the text no longer fits; it never scrolls
    bool selectPlayer = false;
    bool pressed = false;
    GumpArt pressedArt = 0;
    int leftMargin = 3;
    int topMargin = 2;
    int value = 0; // the number; the chosen entry of a drop-down field; the serial that a player field holds

protected:
    bool TakesFocusOnPress() const override { return editable; }
    void TakeFocusAt(Point at) override;
    void ScrollToCaret() override;
    // The text as it is shown: the number, or a star for each character.
    std::string ShownText() const;
    void DrawBackground();
    void DrawText(Hue hue);

private:
    void Erase(int code);
    void Insert(int character);
    bool Accepts(int character) const;
    bool Overflows() const;
    void DrawFocused(const std::string& shown, Hue hue, const Rect& area, int baseLine);
    void DrawUnfocused(const std::string& shown, Hue hue, const Rect& area, int baseLine);

    std::string text_;
};

class CFramedInputControlGump : public CInputControlGump {
public:
    CFramedInputControlGump(Point at, Size extent, InputMode mode, int maximum, TextStyle style, bool editable,
                            bool centred, bool threePiece);

    void Redraw() override;

    GumpArt rightIconArt = -1;
    Hue hoverHue = 0;
    Hue pressedHue = 0;

protected:
    bool RedrawsOnHover() const override { return hoverArt != 0 || hoverHue != 0; }
};

// The field that waits for the player to pick a mobile.
inline Weak<CInputControlGump> gSelectPlayerControl;

// The target cursor's answer for that field.
void SelectPlayerTargetDone(CDrawItem* pTarget);

// The arrow of a drop-down field, at the right of a control's bitmap, chosen by the control's background art.
void DrawDropDownArrow(GumpArt background, Point margin, PixelView target);
int DropDownArrowLeft(GumpArt background, Point margin, int width);

// The part of a text area that the arrow leaves to the text, and whether a text of some width, centred in the
// control, stays inside it.
Rect DropDownTextArea(const Rect& area, GumpArt background, Point margin, int width);
bool FitsCentred(int textWidth, int width, const Rect& area);

// For a gump that is an input control or a Unicode input control.
void RedrawInputControl(CGump& control);

// A drop-down field holds the value of the entry that was picked for it, beside its text.
void SetInputControlChoice(CGump& control, int value, std::string_view text);
int InputControlValue(const CGump& control);

// A field that only shows its text, such as a label beside a row of buttons.
CGump* AddReadOnlyInputControl(CGump& parent, const Rect& area, int maxLength, int font, Hue hue,
                               std::string_view text);
