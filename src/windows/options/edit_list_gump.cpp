#include "windows/options/edit_list_gump.h"

#include "render/pixel_ops.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"

#include <algorithm>

namespace {

constexpr int kFirstRowY = 3;
constexpr int kRowStep = 17;
// Rows 2 to 4 lie a little lower than the step would put them, and the rows after them follow on from row 4.
constexpr int kOddRows[] = {38, 55, 73};
constexpr int kFirstOddRow = 2;
constexpr int kButtonFromRight = 14;
constexpr int kUpButtonY = 8;
constexpr int kDownButtonFromBottom = 20;
constexpr ButtonArt kUpArt{.normal = 2435, .hover = 2436};
constexpr ButtonArt kDownArt{.normal = 2437, .hover = 2438};
constexpr int kHighlightBelowRows = 9;
constexpr TextStyle kLineStyle{.font = 1, .hue = CEditListGump::kLineHue};

} // namespace

CEditListGump::CEditListGump(Point at, GumpArt backgroundArt, int maximumLines, int lineX, int buttonShift)
    : CGump("edit list gump", at, GetGumpArtSize(backgroundArt)), backgroundArt_(backgroundArt),
      maximumLines_(maximumLines), lineX_(lineX)
{
    CreateFrame(0, size, "cfg frame0");
    const int buttonX = size.width - kButtonFromRight - buttonShift;
    pUpButton_ = &AddButton(*this, {.at = {buttonX, kUpButtonY},
                                    .art = kUpArt,
                                    .action = Call<&CEditListGump::ScrollUp>,
                                    .mode = ButtonMode::Repeat});
    pDownButton_ = &AddButton(*this, {.at = {buttonX, size.height - kDownButtonFromBottom},
                                      .art = kDownArt,
                                      .action = Call<&CEditListGump::ScrollDown>,
                                      .mode = ButtonMode::Repeat});
    ShowButtons();
    DrawLineBackground();
}

// The lines are children, and go with the list.
CEditListGump::~CEditListGump() = default;

std::vector<CInputControlGump*> CEditListGump::lines() const
{
    std::vector<CInputControlGump*> live;
    for (const Weak<CInputControlGump>& line : lines_) {
        if (line)
            live.push_back(line);
    }
    return live;
}

void CEditListGump::DropDeletedLines()
{
    std::erase_if(lines_, [](const Weak<CInputControlGump>& line) { return !line; });
    firstVisible_ = std::clamp(firstVisible_, 0, std::max(lineCount() - 1, 0));
}

int CEditListGump::IndexOf(const CGump* pLine) const
{
    const auto found = std::ranges::find_if(lines_, [&](const auto& line) { return line.get() == pLine; });
    return found == lines_.end() ? -1 : static_cast<int>(found - lines_.begin());
}

int CEditListGump::RowY(int row)
{
    if (row < kFirstOddRow)
        return kFirstRowY + kRowStep * row;
    const int odd = std::min(row - kFirstOddRow, static_cast<int>(std::size(kOddRows)) - 1);
    return kOddRows[odd] + kRowStep * (row - kFirstOddRow - odd);
}

void CEditListGump::PlaceLines()
{
    for (int i = 0; i < lineCount(); ++i) {
        CInputControlGump& line = *lines_[i];
        const int row = i - firstVisible_;
        line.position = {lineX_, row < 0 ? kFirstRowY - kRowStep * -row : RowY(row)};
        line.visible = line.position.y >= kFirstRowY && line.position.y + kRowStep <= size.height;
    }
}

void CEditListGump::ShowButtons()
{
    pUpButton_->visible = firstVisible_ > 0;
    pDownButton_->visible = lineCount() - firstVisible_ > 1;
}

void CEditListGump::DrawLineBackground()
{
    const PixelView bitmap = frame();
    FillPixels(bitmap, bitmap.bounds(), 0);
    DrawGumpArt(PixelCopyTransparent, backgroundArt_, {}, bitmap);
    const Rect used{0, 0, size.width, (lineCount() - firstVisible_) * kRowStep + kHighlightBelowRows};
    DrawGumpArtClipped(PixelCopyTransparent, backgroundArt_ + 1, used.clipped(bitmap.bounds()), {}, bitmap);
}

CInputControlGump* CEditListGump::AddLine(std::string_view text, int value)
{
    DropDeletedLines();
    if (lineCount() >= maximumLines_)
        return nullptr;
    auto& line = AddChild<CInputControlGump>(Point{lineX_, 0}, kLineSize, InputMode::Text, kLineLength, kLineStyle,
                                             false, false, false);
    line.selectPlayer = true;
    line.SetText(text.substr(0, kLineLength));
    line.value = value;
    line.Redraw();
    lines_.emplace_back(&line);
    PlaceLines();
    ShowButtons();
    DrawLineBackground();
    return &line;
}

void CEditListGump::RemoveLine(CInputControlGump& line)
{
    const int index = IndexOf(&line);
    if (index < 0)
        return;
    if (selected_ == &line)
        selected_ = nullptr;
    if (index < firstVisible_)
        --firstVisible_;
    delete &line;
    DropDeletedLines();
    PlaceLines();
    ShowButtons();
    DrawLineBackground();
    if (parent())
        parent()->HandleChildChanged(*this);
}

void CEditListGump::HandleChildChanged(CGump& child)
{
    DropDeletedLines();
    const int index = IndexOf(&child);
    if (index < 0)
        return;
    auto& line = static_cast<CInputControlGump&>(child);
    const bool last = index == lineCount() - 1;
    const Weak<CGump> self = this;
    if (last && !line.text().empty() && line.text() != kNewLineText)
        AddLine(kNewLineText, 0);
    if (!last && line.text().empty()) {
        // An emptied entry goes; the line above it (below, for the first) takes the caret.
        CInputControlGump& neighbour = *lines_[index > 0 ? index - 1 : index + 1];
        CGumpManager::SetFocus(&neighbour);
        neighbour.HandleKeyPress(GumpKey::End);
        if (neighbour.position.y < 8)
            ScrollUp();
        RemoveLine(line);
        return;
    }
    line.style.hue = kLineHue;
    line.Redraw();
    if (self && parent())
        parent()->HandleChildChanged(*this);
}

void CEditListGump::Select(CInputControlGump* pLine)
{
    if (CInputControlGump* pFormer = selected_) {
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

void CEditListGump::HandleChildClick(CGump& child)
{
    DropDeletedLines();
    if (IndexOf(&child) < 0)
        return;
    Select(static_cast<CInputControlGump*>(&child));
    CGumpManager::SetFocus(this);
}

void CEditListGump::CommitEdit()
{
    Select(nullptr);
}

void CEditListGump::HandleKeyPress(int code)
{
    DropDeletedLines();
    CInputControlGump* pSelected = selected_;
    if (code == GumpKey::Delete && pSelected && IndexOf(pSelected) < lineCount() - 1)
        RemoveLine(*pSelected);
}

void CEditListGump::HandleTab()
{
    DropDeletedLines();
    const int index = IndexOf(gFocusGump);
    if (index < 0 || index + 1 >= lineCount())
        return;
    CInputControlGump& next = *lines_[index + 1];
    CGumpManager::SetFocus(&next);
    if (next.position.y + kRowStep > size.height)
        ScrollDown();
}

void CEditListGump::ScrollUp()
{
    DropDeletedLines();
    if (firstVisible_ <= 0)
        return;
    --firstVisible_;
    PlaceLines();
    ShowButtons();
    DrawLineBackground();
}

void CEditListGump::ScrollDown()
{
    DropDeletedLines();
    if (firstVisible_ + 1 >= lineCount())
        return;
    ++firstVisible_;
    PlaceLines();
    ShowButtons();
    DrawLineBackground();
}

void CEditListGump::HandleLButtonDown(Point at)
{
    if (RaiseParent())
        click.Press(at);
}

void CEditListGump::HandleLButtonUp(Point at)
{
    click.Release();
    CGump::HandleLButtonUp(at);
}

// Dragging the list moves its window.
void CEditListGump::HandleMouseDrag(Point at)
{
    if (!click.pressed)
        return;
    click.Drag(at);
    if (click.held && parent())
        parent()->Move(at - click.point);
}
