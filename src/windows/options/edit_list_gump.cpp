/*
 * Builds, draws and grows a list of one-line fields on top of CEditListBase. A changed field
 * reports to HandleChildChanged, which drops deleted lines, lets a neighbour take over an emptied
 * one or adds a "(new)" line under the last, and then tells the parent.
 */
#include "windows/options/edit_list_gump.h"

#include "render/pixel_ops.h"
#include "render/skip_draw.h"

namespace {

constexpr int kFirstRowY = 3;
constexpr int kRowStep = 17;
// Rows 2 to 4 lie a little lower than the step would put them, and the rows after them follow on from row 4.
constexpr int kOddRows[] = {38, 55, 73};
constexpr int kFirstOddRow = 2;
constexpr int kHighlightBelowRows = 9;
constexpr TextStyle kLineStyle{.font = 1, .hue = CEditListGump::kLineHue};

} // namespace

CEditListGump::CEditListGump(Point at, GumpArt backgroundArt, int maximumLines, int lineX, int buttonShift)
    : CEditListBase("edit list gump", at, backgroundArt, maximumLines,
                    {.lineX = lineX, .firstY = kFirstRowY, .step = kRowStep, .buttonShift = buttonShift}, "cfg frame0")
{
    DrawLineBackground();
}

// The lines are children, and go with the list.
CEditListGump::~CEditListGump() = default;

// Rows 0 and 1 lie at 3 and 20. From row 5 on, odd stays at 2 and the step counts from row 4, so
// row 6 lies at 73 + 17 * 2 = 107.
int CEditListGump::RowY(int row) const
{
    if (row < kFirstOddRow)
        return kFirstRowY + kRowStep * row;
    const int odd = std::min(row - kFirstOddRow, static_cast<int>(std::size(kOddRows)) - 1);
    return kOddRows[odd] + kRowStep * (row - kFirstOddRow - odd);
}

// The art one higher than the background marks the rows in use.
void CEditListGump::DrawLineBackground()
{
    const PixelView bitmap = frame();
    FillPixels(bitmap, bitmap.bounds(), 0);
    DrawGumpArt(PixelCopyTransparent, backgroundArt_, {}, bitmap);
    // Three lines from the first shown mark 3 * 17 + 9 = 60 pixels.
    const Rect used{0, 0, size.width, LinesFromFirstShown() * kRowStep + kHighlightBelowRows};
    DrawGumpArtClipped(PixelCopyTransparent, backgroundArt_ + 1, used.clipped(bitmap.bounds()), {}, bitmap);
}

CInputControlGump* CEditListGump::AddLine(std::string_view text, int value)
{
    if (Full())
        return nullptr;
    auto& line = AddChild<CInputControlGump>(Point{layout_.lineX, 0}, kLineSize, InputMode::Text, kLineLength,
                                             kLineStyle, false, false, false);
    line.selectPlayer = true;
    line.SetText(text.substr(0, kLineLength));
    line.value = value;
    line.Redraw();
    Append(line);
    return &line;
}

void CEditListGump::HandleChildChanged(CGump& child)
{
    // Deleted lines go first, so that the index and the test for the last line count just the
    // remaining ones.
    DropDeletedLines();
    const int index = IndexOf(&child);
    if (index < 0)
        return;
    auto& line = static_cast<CInputControlGump&>(child);
    const bool last = index == lineCount() - 1;
    if (!last && line.text().empty()) {
        NeighbourTakesOver(line);
        return;
    }
    // The weak handle is tested before the parent is told, in case the list has gone by then.
    const Weak<CGump> self = this;
    if (last && !line.text().empty() && line.text() != kNewLineText)
        AddLine(kNewLineText, 0);
    line.style.hue = kLineHue;
    line.Redraw();
    if (self && parent())
        parent()->HandleChildChanged(*this);
}
