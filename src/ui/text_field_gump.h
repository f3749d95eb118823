// What the single-byte and the 16-bit text fields have in common: their mode and limits, the press that hands a
// drop-down field to its parent or takes the keyboard, hovering, the keys that go to the parent, and the measures
// that keep the caret in view.
#pragma once

#include "shared/base/gumps.h"
#include "text/font_manager.h"
#include "ui/click_tracker.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

enum class InputMode : uint8_t { Text, Number, DropDown, DisplayOnly };

class CTextFieldGump : public CGump {
public:
    // Paints the field anew; to be called after a change of the fields below.
    virtual void Redraw() = 0;

    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleLButtonDown(Point at) override;
    void HandleRButtonUp(Point at) override { ForwardRButtonUp(at); }
    void HandleMouseMove(Point at) override;
    void HandleMouseMoveAway() override { SetHovered(false); }
    void HandleMouseTick() override { click.Tick(); }
    void HandleKillFocus() override;

    int caret() const { return caret_; }
    int firstShown() const { return firstShown_; }

    InputMode mode;
    int maximum; // characters, or the largest number
    TextStyle style;
    bool readOnly = false;
    bool masked = false;
    bool hovered = false;
    GumpArt hoverArt = 0;
    GumpArt emptyArt = 0;
    GumpArt readOnlyArt = 0; // the normal art is gumpArt

protected:
    static constexpr int kCaretDrop = 2;
    static constexpr std::string_view kBaseLineSample = "Aq";
    static constexpr int kFitMargin = 6;      // typing stops this far from the right edge
    static constexpr int kScrollMargin = 12;  // the caret is kept this far from it
    static constexpr int kScrollBackStep = 8; // characters shown again when the caret passes the left edge
    static constexpr int kPressSlack = 1;

    CTextFieldGump(Point at, Size extent, InputMode inputMode, int most, TextStyle textStyle);

    // Whether a press on a field that is neither read-only nor a drop-down gives it the keyboard.
    virtual bool TakesFocusOnPress() const = 0;
    virtual void TakeFocusAt(Point at) = 0;
    virtual void ScrollToCaret() = 0;
    virtual bool RedrawsOnHover() const { return hoverArt != 0; }

    bool HasFocus() const;
    void SetHovered(bool hover);
    // Redrawn, and the parent told.
    void Changed();
    // Tab, Enter and Escape are the parent's; true when the key was one of them.
    bool ForwardToParent(int code);
    // Left and Right step the caret through plain text of that length; true when the key was one of them.
    bool StepCaret(int code, int length);
    void ScrollBackToCaret();
    // Cleared, then the art laid as one piece or as a three-piece bar, unless the field has a plain background.
    void DrawFieldBackground(GumpArt art, bool plain, bool threePiece);

    // A digit typed at the end of the number, unless the number would pass the maximum.
    template <class Number>
    void AppendDigit(Number& number, int digit)
    {
        const int64_t grown = int64_t{number} * 10 + digit;
        if (grown > maximum)
            return;
        number = static_cast<Number>(grown);
        ++caret_;
        Changed();
    }

    // The character before the caret taken out, or the one after it when forward; false when there is none after it.
    template <class String>
    bool EraseAtCaret(String& text, bool forward)
    {
        const int length = static_cast<int>(text.size());
        if (forward) {
            if (caret_ >= length)
                return false;
            text.erase(caret_, 1);
            return true;
        }
        caret_ = std::min(caret_, length);
        if (caret_ > 0) {
            text.erase(caret_ - 1, 1);
            --caret_;
        }
        return true;
    }

    template <class String, class Character>
    void InsertAtCaret(String& text, Character character)
    {
        caret_ = std::min<int>(caret_, static_cast<int>(text.size()));
        text.insert(text.begin() + caret_, character);
        ++caret_;
    }

    // Moves the view on until the caret is at least the scroll margin from the right edge. fits(text, x) counts the
    // characters that fit in x pixels; width(text) measures them.
    template <class View, class Fits, class Width>
    void ScrollToCaretIn(View all, Fits fits, Width width)
    {
        const int last = std::max(static_cast<int>(all.size()) - 1, 0);
        firstShown_ = std::clamp(firstShown_, 0, last);
        const int end = std::min<int>(caret_, static_cast<int>(all.size()));
        const int start = firstShown_ + fits(all.substr(firstShown_), size.width - kScrollMargin);
        if (end <= start)
            return;
        int excess = width(all.substr(start, end - start));
        while (excess > 0 && firstShown_ < last) {
            excess -= width(all.substr(firstShown_, 1));
            ++firstShown_;
        }
    }

    ClickTracker click;
    int caret_ = 0;
    int firstShown_ = 0;
};

// Keys below the special ones are characters.
inline bool IsCharacterKey(int code)
{
    return code > 0 && code < GumpKey::Special;
}

inline bool IsPlainLetterOrDigit(int character)
{
    return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z') ||
           (character >= 'a' && character <= 'z');
}
