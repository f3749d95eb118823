// An editable list of 16-bit lines, one input control a line, with up and down buttons. In "(new)" mode the last line
// reads "(new)" and grows the list when it is typed in, a press selects a line, and Delete removes it. Each change
// reaches the list's parent as HandleChildChanged with the list.
#pragma once

#include "ui/edit_list_base.h"
#include "ui/unicode_input_control_gump.h"

#include <string_view>

class CUnicodeEditListGump : public CEditListBase<CUnicodeInputControlGump> {
public:
    static constexpr int kLineX = 10;
    static constexpr int kFirstLineY = 7;
    static constexpr int kLineSpacing = 29;
    static constexpr Size kLineSize{136, 29};
    static constexpr TextStyle kLineStyle{.font = 1, .hue = kInkHue};

    // As large as the background art; the art before it covers the part that lines take.
    CUnicodeEditListGump(Point at, GumpArt backgroundArt, int maximumLines, int maximumLineLength);
    ~CUnicodeEditListGump() override;

    // Null at the most lines.
    CUnicodeInputControlGump* AddLine(std::u16string_view text, uint32_t value);
    // Each byte is one character.
    CUnicodeInputControlGump* AddAsciiLine(std::string_view text, uint32_t value);
    void DrawLineBackground() override;

    void HandleChildChanged(CGump& child) override;

    bool IsUnicodeEditListGump() const override { return true; }

    bool newLineMode = false; // the "(new)" mode

private:
    bool WantsDownButton(int linesFromFirstShown) const override;
    bool LinesCanBeDeleted() const override { return newLineMode; }

    int maximumLineLength_;
};
