// An editable list of 16-bit lines, one input control a line, with up and down buttons. In "(new)" mode the last line
// reads "(new)" and grows the list when it is typed in, a press selects a line, and Delete removes it. Each change
// reaches the list's parent as HandleChildChanged with the list.
#pragma once

#include "ui/button_gump.h"
#include "ui/click_tracker.h"
#include "ui/unicode_input_control_gump.h"

#include <string_view>
#include <vector>

class CUnicodeEditListGump : public CGump {
public:
    static constexpr int kLineX = 10;
    static constexpr int kFirstLineY = 7;
    static constexpr int kLineSpacing = 29;
    static constexpr Size kLineSize{136, 29};
    static constexpr TextStyle kLineStyle{.font = 1, .hue = kInkHue};
    static constexpr Hue kSelectedHue = 88;

    // As large as the background art; the art before it covers the part that lines take.
    CUnicodeEditListGump(Point at, GumpArt backgroundArt, int maximumLines, int maximumLineLength);
    ~CUnicodeEditListGump() override;

    // Null at the most lines.
    CUnicodeInputControlGump* AddLine(std::u16string_view text, uint32_t value);
    // Each byte is one character.
    CUnicodeInputControlGump* AddAsciiLine(std::string_view text, uint32_t value);
    void RemoveLine(CUnicodeInputControlGump& line);
    void EndSelection();
    void ScrollUp();
    void ScrollDown();

    // Oldest first.
    std::vector<CUnicodeInputControlGump*> lines() const;
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int firstShown() const { return firstShown_; }
    CUnicodeInputControlGump* selected() const { return selected_; }

    void HandleChildChanged(CGump& child) override;
    void HandleChildClick(CGump& child) override;
    void HandleKeyPress(int code) override;
    void HandleTab() override;
    // Losing the keyboard focus ends the selection.
    void HandleKillFocus() override { EndSelection(); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override { click.Tick(); }
    void HandleRButtonUp(Point at) override { ForwardRButtonUp(at); }

    bool IsUnicodeEditListGump() const override { return true; }

    bool newLineMode = false; // the "(new)" mode

private:
    void DropDeletedLines();
    int IndexOf(const CGump* pLine) const;
    void PlaceLines();
    void ShowButtons();
    void DrawBackground();
    void Select(CUnicodeInputControlGump* pLine);
    void FocusLine(CUnicodeInputControlGump& line);
    void NeighbourTakesOver(CUnicodeInputControlGump& emptied);

    GumpArt backgroundArt_;
    int maximumLines_;
    int maximumLineLength_;
    std::vector<Weak<CUnicodeInputControlGump>> lines_;
    int firstShown_ = 0;
    Weak<CUnicodeInputControlGump> selected_;
    Hue selectedHue_ = 0;
    CButtonGump* pUpButton_ = nullptr;
    CButtonGump* pDownButton_ = nullptr;
    ClickTracker click;
};
