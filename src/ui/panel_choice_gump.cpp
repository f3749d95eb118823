#include "shared/base/mouse.h"
#include "text/font_manager.h"
#include "ui/choice_list_gump.h"

namespace {

constexpr int kPanelFont = 9;
constexpr Hue kLitHue = 33;
constexpr TextStyle kDescriptionStyle{.font = 6, .hue = 0};
constexpr Point kDescriptionAt{28, 88}; // y from the bottom
constexpr int kDescriptionMargin = 40;
constexpr std::string_view kMeasureText = "Aq";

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
    if (description[0] != '\0') {
        const Point at{kDescriptionAt.x, size.height - kDescriptionAt.y};
        FontManager::DrawstringBuf(at, kDescriptionStyle, description.data(),
                                   {.width = size.width - kDescriptionMargin}, canvas.view(), bounds());
    }
    const TextMetrics line = FontManager::CalcInfo(font_, kMeasureText);
    int rowTop = listArea_.top;
    for (int entry = first_; entry < count && rowTop <= listArea_.bottom; ++entry, rowTop += line.height) {
        const Choice& choice = choices[entry];
        const bool lit = entry == highlighted_ || mouseOver_;
        const Hue hue = lit ? kLitHue : choice.value != 0 ? choice.value : kDefaultHue;
        const Point at{listArea_.left, rowTop + line.baseLine};
        if (unicode)
            FontManager::DrawWideStringBufEllips(at, {.font = font_, .hue = hue}, choice.wideText.data(), canvas.view(),
                                                 listArea_);
        else
            FontManager::DrawStringBufEllips(at, {.font = font_, .hue = hue}, choice.text.data(), canvas.view(),
                                             listArea_);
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
