// The list of single-byte lines with a number each that the options window keeps its ignore list in: the last line
// reads "(new)", and a double click on a line picks the player it names, which adds a new "(new)" line below.
#pragma once

#include "ui/edit_list_base.h"
#include "ui/input_control_gump.h"

#include <string_view>

class CEditListGump : public CEditListBase<CInputControlGump> {
public:
    static constexpr Size kLineSize{136, 17};
    static constexpr int kLineLength = 29;
    static constexpr Hue kLineHue = 902;
    static constexpr std::string_view kNewLineText = "(new)";

    // As large as the background art.
    CEditListGump(Point at, GumpArt backgroundArt, int maximumLines, int lineX = 10, int buttonShift = 0);
    ~CEditListGump() override;

    // Null at the most lines.
    CInputControlGump* AddLine(std::string_view text, int value);
    void CommitEdit() { EndSelection(); }
    void DrawLineBackground() override;

    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleChildChanged(CGump& child) override;

    bool IsEditListGump() const override { return true; }

private:
    int RowY(int row) const override;
    bool WantsDownButton(int linesFromFirstShown) const override { return linesFromFirstShown > 1; }
};
