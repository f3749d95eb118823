#include "shared/base/mouse.h"
#include "text/font_manager.h"
#include "ui/choice_list_gump.h"

#include <algorithm>

namespace {

constexpr int kPanelFont = 9;
constexpr Hue kLitHue = 33;
constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

CPanelChoiceGump::CPanelChoiceGump(Rect area, CGump& ownerWindow, CGump* pTarget, GumpArt backgroundArt,
                                   bool unicodeTexts)
    : CChoiceListGump(&ownerWindow, area.corner(), area.size(), pTarget, unicodeTexts)
{
    gumpArt = backgroundArt;
    font_ = kPanelFont;
    listArea_ = bounds();
    Redraw();
}

void CPanelChoiceGump::Draw(const Rect& clip)
{
    if (!visible || !screenRect().overlaps(clip))
        return;
    DrawPixels(frame(), clip);
    DrawChildren(clip);
}

// The rows only: the screen behind the panel is its background. They all light up while the pointer is on it.
void CPanelChoiceGump::Redraw()
{
    Bitmap& canvas = frames[0];
    canvas.Clear();
    DrawDescription(canvas.view());
    const TextMetrics line = LineMetrics();
    // A font keeps room above its capitals for accents; the first row's capitals start at the panel's top, so that a
    // caption stays clear of what lies under it.
    const int lift = line.baseLine + 1 - FontManager::CalcInkAscent(font_, kCapitals);
    int rowTop = listArea_.top - std::max(lift, 0);
    for (int entry = first_; entry < count && rowTop <= listArea_.bottom; ++entry, rowTop += line.height) {
        DrawSortMarks(canvas.view(), entry, rowTop);
        const bool lit = entry == highlighted_ || mouseOver_;
        const Hue value = choices[entry].value;
        DrawChoiceText(canvas.view(), entry, {listArea_.left, rowTop + line.baseLine},
                       lit          ? kLitHue
                       : value != 0 ? value
                                    : kDefaultHue);
        if (line.height <= 0)
            break;
    }
}

void CPanelChoiceGump::HandleLButtonDown(Point at)
{
    StartPress(at);
    if (ownerGump)
        ownerGump->HandleChildChanged(*this);
}

// The panel stays; its owner hears of every pick, even one that hit no row.
void CPanelChoiceGump::Pick(Point at)
{
    const Weak<CGump> self = this;
    if (!GiveToTarget(EntryAt(at)) || !self)
        return;
    if (ownerGump)
        ownerGump->HandleChildChanged(*this);
}

void CPanelChoiceGump::HandleRButtonUp(Point /*at*/)
{
    MouseManager::ReleaseCapture(this);
    closedWithoutChoice = true;
}

void CPanelChoiceGump::HandleMouseMove(Point at)
{
    if (!mouseOver_) {
        mouseOver_ = true;
        Redraw();
    }
    MouseManager::SetCursor(CursorType::Pointer);
    SetHighlighted(EntryAt(at));
}

void CPanelChoiceGump::HandleMouseMoveAway()
{
    mouseOver_ = false;
    highlighted_ = -1;
    Redraw();
}
