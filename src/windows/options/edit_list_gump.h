// The list of single-byte lines with a number each that the options window keeps its ignore list in: the last line
// reads "(new)", and a double click on a line picks the player it names, which adds a new "(new)" line below.
#pragma once

#include "ui/button_gump.h"
#include "ui/click_tracker.h"
#include "ui/input_control_gump.h"

#include <string_view>
#include <vector>

class CEditListGump : public CGump {
public:
    static constexpr Size kLineSize{136, 17};
    static constexpr int kLineLength = 29;
    static constexpr Hue kLineHue = 902;
    static constexpr Hue kSelectedHue = 88;
    static constexpr std::string_view kNewLineText = "(new)";

    // As large as the background art.
    CEditListGump(Point at, GumpArt backgroundArt, int maximumLines, int lineX = 10, int buttonShift = 0);
    ~CEditListGump() override;

    // Null at the most lines.
    CInputControlGump* AddLine(std::string_view text, int value);
    void RemoveLine(CInputControlGump& line);
    void CommitEdit();
    void DrawLineBackground();
    void ScrollUp();
    void ScrollDown();

    // Top first.
    std::vector<CInputControlGump*> lines() const;
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int firstVisible() const { return firstVisible_; }
    CInputControlGump* selected() const { return selected_; }

    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleChildChanged(CGump& child) override;
    void HandleChildClick(CGump& child) override;
    void HandleKeyPress(int code) override;
    void HandleTab() override;
    void HandleKillFocus() override { CommitEdit(); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override { click.Tick(); }
    void HandleRButtonUp(Point at) override { ForwardRButtonUp(at); }

    bool IsEditListGump() const override { return true; }

private:
    void DropDeletedLines();
    int IndexOf(const CGump* pLine) const;
    static int RowY(int row);
    void PlaceLines();
    void ShowButtons();
    void Select(CInputControlGump* pLine);

    GumpArt backgroundArt_;
    int maximumLines_;
    int lineX_;
    std::vector<Weak<CInputControlGump>> lines_;
    int firstVisible_ = 0;
    Weak<CInputControlGump> selected_;
    Hue selectedHue_ = kLineHue;
    CButtonGump* pUpButton_ = nullptr;
    CButtonGump* pDownButton_ = nullptr;
    ClickTracker click;
};
