/*
 * Stacks input controls at fixed steps and keeps the list open at its end: when the last line
 * holds text after a change, another is added below it, up to the maximum. An emptied line further
 * up gives way to a neighbour. Each handled change ends with the parent being told, if the list
 * still exists.
 */
#include "ui/unicode_edit_list_gump.h"

#include "render/skip_draw.h"

namespace {

constexpr std::u16string_view kNewLineText = u"(new)";
constexpr int kMaxAsciiLine = 1023;
constexpr int kHighlightBelowLines = 13; // how far the used part reaches past the last line

} // namespace

CUnicodeEditListGump::CUnicodeEditListGump(Point at, GumpArt backgroundArt, int maximumLines, int maximumLineLength)
    : CEditListBase("unicode edit list gump", at, backgroundArt, maximumLines,
                    {.lineX = kLineX, .firstY = kFirstLineY, .step = kLineSpacing}, "editlist frame0 pBMP"),
      maximumLineLength_(maximumLineLength)
{
    DrawLineBackground();
}

// The lines are children, and go with the list.
CUnicodeEditListGump::~CUnicodeEditListGump() = default;

bool CUnicodeEditListGump::WantsDownButton(int linesFromFirstShown) const
{
    // In a list 200 high, (200 - 7) / 29 gives 6, so the seventh line calls for the button.
    return linesFromFirstShown > (size.height - kFirstLineY) / kLineSpacing;
}

void CUnicodeEditListGump::DrawLineBackground()
{
    const PixelView bitmap = frame();
    FillPixels(bitmap, bitmap.bounds(), 0);
    DrawGumpArt(PixelCopyTransparent, backgroundArt_, {}, bitmap);
    if (lineCount() == 0)
        return;
    // Two lines from the first shown give 2 * 29 + 13 = 71 pixels of the other art, clipped to the
    // frame.
    const Rect used{0, 0, size.width, kLineSpacing * LinesFromFirstShown() + kHighlightBelowLines};
    DrawGumpArtClipped(PixelCopyTransparent, backgroundArt_ - 1, used.clipped(bitmap.bounds()), {}, bitmap);
}

CUnicodeInputControlGump* CUnicodeEditListGump::AddLine(std::u16string_view text, uint32_t value)
{
    if (Full())
        return nullptr;
    // Worked out before the line is appended, so the count is the new line's slot: with three
    // lines before it, y is 7 + 87 = 94.
    const Point at{kLineX, kFirstLineY + kLineSpacing * LinesFromFirstShown()};
    // newLineMode is read here, once for each line, so set it before lines are added.
    auto& line = AddChild<CUnicodeInputControlGump>(at, kLineSize, InputMode::Text, maximumLineLength_, kLineStyle,
                                                    !newLineMode, false, false);
    line.SetText(text);
    line.value = value;
    line.Redraw();
    Append(line);
    return &line;
}

CUnicodeInputControlGump* CUnicodeEditListGump::AddAsciiLine(std::string_view text, uint32_t value)
{
    return AddLine(WidenBytes(text.substr(0, kMaxAsciiLine)), value);
}

void CUnicodeEditListGump::HandleChildChanged(CGump& child)
{
    DropDeletedLines();
    const int index = IndexOf(&child);
    if (index < 0)
        return;
    auto& line = static_cast<CUnicodeInputControlGump&>(child);
    // Noted before AddLine, which would make this line the last but one.
    const bool last = index == lineCount() - 1;
    // The calls below may end in the list's deletion, so it is checked before the parent is
    // reached.
    const Weak<CGump> self = this;
    if (last && !line.text().empty())
        AddLine(newLineMode ? kNewLineText : u"", 0);
    if (last || !line.text().empty()) {
        line.style.hue = kLineStyle.hue;
        line.Redraw();
    } else {
        NeighbourTakesOver(line);
    }
    if (self && parent())
        parent()->HandleChildChanged(*this);
}
