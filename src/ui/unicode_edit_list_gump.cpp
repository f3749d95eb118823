#include "ui/unicode_edit_list_gump.h"

#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kNewLineText = u"(new)";
constexpr int kMaxAsciiLine = 1023;
constexpr int kButtonFromRight = 14;
constexpr int kUpButtonY = 8;
constexpr int kDownButtonFromBottom = 20;
constexpr ButtonArt kUpArt{.normal = 2435, .hover = 2436};
constexpr ButtonArt kDownArt{.normal = 2437, .hover = 2438};
constexpr int kHighlightBelowLines = 13; // how far the used part reaches past the last line

} // namespace

CUnicodeEditListGump::CUnicodeEditListGump(Point at, GumpArt backgroundArt, int maximumLines, int maximumLineLength)
    : CGump("unicode edit list gump", at, GetGumpArtSize(backgroundArt)), backgroundArt_(backgroundArt),
      maximumLines_(maximumLines), maximumLineLength_(maximumLineLength)
{
    CreateFrame(0, size, "editlist frame0 pBMP");
    pUpButton_ = &AddButton(*this, {.at = {size.width - kButtonFromRight, kUpButtonY},
                                    .art = kUpArt,
                                    .action = Call<&CUnicodeEditListGump::ScrollUp>,
                                    .mode = ButtonMode::Repeat});
    pDownButton_ = &AddButton(*this, {.at = {size.width - kButtonFromRight, size.height - kDownButtonFromBottom},
                                      .art = kDownArt,
                                      .action = Call<&CUnicodeEditListGump::ScrollDown>,
                                      .mode = ButtonMode::Repeat});
    ShowButtons();
    DrawBackground();
}

// The lines are children, and go with the list.
CUnicodeEditListGump::~CUnicodeEditListGump() = default;

std::vector<CUnicodeInputControlGump*> CUnicodeEditListGump::lines() const
{
    std::vector<CUnicodeInputControlGump*> live;
    for (const Weak<CUnicodeInputControlGump>& line : lines_) {
        if (line)
            live.push_back(line);
    }
    return live;
}

void CUnicodeEditListGump::DropDeletedLines()
{
    std::erase_if(lines_, [](const Weak<CUnicodeInputControlGump>& line) { return !line; });
    firstShown_ = std::clamp(firstShown_, 0, std::max(lineCount() - 1, 0));
}

int CUnicodeEditListGump::IndexOf(const CGump* pLine) const
{
    const auto found = std::ranges::find_if(lines_, [&](const auto& line) { return line.get() == pLine; });
    return found == lines_.end() ? -1 : static_cast<int>(found - lines_.begin());
}

void CUnicodeEditListGump::PlaceLines()
{
    for (int i = 0; i < lineCount(); ++i) {
        CUnicodeInputControlGump& line = *lines_[i];
        line.position = {kLineX, kFirstLineY + kLineSpacing * (i - firstShown_)};
        line.visible = line.position.y >= kFirstLineY && line.position.y + kLineSpacing <= size.height;
    }
}

void CUnicodeEditListGump::ShowButtons()
{
    const int fitting = (size.height - kFirstLineY) / kLineSpacing;
    pUpButton_->visible = firstShown_ > 0;
    pDownButton_->visible = lineCount() - firstShown_ > fitting;
}

void CUnicodeEditListGump::DrawBackground()
{
    const PixelView bitmap = frame();
    FillPixels(bitmap, bitmap.bounds(), 0);
    DrawGumpArt(PixelCopyTransparent, backgroundArt_, {}, bitmap);
    if (lineCount() == 0)
        return;
    const Rect used{0, 0, size.width, kLineSpacing * (lineCount() - firstShown_) + kHighlightBelowLines};
    DrawGumpArtClipped(PixelCopyTransparent, backgroundArt_ - 1, used.clipped(bitmap.bounds()), {}, bitmap);
}

CUnicodeInputControlGump* CUnicodeEditListGump::AddLine(std::u16string_view text, uint32_t value)
{
    DropDeletedLines();
    if (lineCount() >= maximumLines_)
        return nullptr;
    const Point at{kLineX, kFirstLineY + kLineSpacing * (lineCount() - firstShown_)};
    auto& line = AddChild<CUnicodeInputControlGump>(at, kLineSize, InputMode::Text, maximumLineLength_, kLineStyle,
                                                    !newLineMode, false, false);
    line.SetText(text);
    line.value = value;
    line.Redraw();
    lines_.emplace_back(&line);
    PlaceLines();
    ShowButtons();
    DrawBackground();
    return &line;
}

CUnicodeInputControlGump* CUnicodeEditListGump::AddAsciiLine(std::string_view text, uint32_t value)
{
    return AddLine(WidenBytes(text.substr(0, kMaxAsciiLine)), value);
}

void CUnicodeEditListGump::RemoveLine(CUnicodeInputControlGump& line)
{
    const int index = IndexOf(&line);
    if (index < 0)
        return;
    if (selected_ == &line)
        selected_ = nullptr;
    if (index < firstShown_)
        --firstShown_;
    delete &line;
    DropDeletedLines();
    PlaceLines();
    ShowButtons();
    DrawBackground();
    if (parent())
        parent()->HandleChildChanged(*this);
}

void CUnicodeEditListGump::HandleChildChanged(CGump& child)
{
    DropDeletedLines();
    const int index = IndexOf(&child);
    if (index < 0)
        return;
    auto& line = static_cast<CUnicodeInputControlGump&>(child);
    const bool last = index == lineCount() - 1;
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

// A line other than the last one was emptied: it goes, and the line before it (the one after it, for the first)
// takes the caret.
void CUnicodeEditListGump::NeighbourTakesOver(CUnicodeInputControlGump& emptied)
{
    const int index = IndexOf(&emptied);
    CUnicodeInputControlGump& neighbour = *lines_[index > 0 ? index - 1 : index + 1];
    FocusLine(neighbour);
    neighbour.SetCaret(static_cast<int>(neighbour.text().size()));
    neighbour.Redraw();
    if (neighbour.position.y <= kFirstLineY)
        ScrollUp();
    RemoveLine(emptied);
}

void CUnicodeEditListGump::FocusLine(CUnicodeInputControlGump& line)
{
    CGumpManager::SetFocus(&line);
}

void CUnicodeEditListGump::Select(CUnicodeInputControlGump* pLine)
{
    if (CUnicodeInputControlGump* pFormer = selected_) {
        pFormer->style.hue = selectedHue_;
        pFormer->Redraw();
    }
    selected_ = pLine;
    if (!pLine)
        return;
    selectedHue_ = pLine->style.hue;
    pLine->style.hue = kSelectedHue;
    pLine->Redraw();
}

void CUnicodeEditListGump::HandleChildClick(CGump& child)
{
    DropDeletedLines();
    if (IndexOf(&child) < 0)
        return;
    Select(static_cast<CUnicodeInputControlGump*>(&child));
    CGumpManager::SetFocus(this);
}

void CUnicodeEditListGump::EndSelection()
{
    Select(nullptr);
}

void CUnicodeEditListGump::HandleKeyPress(int code)
{
    DropDeletedLines();
    CUnicodeInputControlGump* pSelected = selected_;
    if (newLineMode && code == GumpKey::Delete && pSelected && IndexOf(pSelected) < lineCount() - 1)
        RemoveLine(*pSelected);
}

void CUnicodeEditListGump::HandleTab()
{
    DropDeletedLines();
    const int index = IndexOf(gFocusGump);
    if (index < 0 || index + 1 >= lineCount())
        return;
    CUnicodeInputControlGump& next = *lines_[index + 1];
    FocusLine(next);
    if (next.position.y + kLineSpacing > size.height)
        ScrollDown();
}

void CUnicodeEditListGump::ScrollUp()
{
    DropDeletedLines();
    if (firstShown_ <= 0)
        return;
    --firstShown_;
    PlaceLines();
    ShowButtons();
    DrawBackground();
}

void CUnicodeEditListGump::ScrollDown()
{
    DropDeletedLines();
    if (firstShown_ + 1 >= lineCount())
        return;
    ++firstShown_;
    PlaceLines();
    ShowButtons();
    DrawBackground();
}

void CUnicodeEditListGump::HandleLButtonDown(Point at)
{
    if (RaiseParent())
        click.Press(at);
}

void CUnicodeEditListGump::HandleLButtonUp(Point at)
{
    click.Release();
    CGump::HandleLButtonUp(at);
}

// Dragging the list moves its window.
void CUnicodeEditListGump::HandleMouseDrag(Point at)
{
    if (!click.pressed)
        return;
    click.Drag(at);
    if (click.held && parent())
        parent()->Move(at - click.point);
}
