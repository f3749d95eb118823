/*
 * Shows a help text in a small framed window with a text box and a scroll bar that keep each other
 * in step through the window's scroll handlers. ShowPopupHelp is the way in: it settles the
 * defaults, checks the settings and replaces the window that was open before. The font depends on
 * the global gPopupHelpDrawing, so calls that add or scroll text are made inside a HelpFontScope.
 */
#include "ui/popup_help_gump.h"

#include "app/core/strings.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "text/language_manager.h"

bool gPopupHelpDrawing = false;
Point gPopupHelpPlace;

namespace {

constexpr GumpArt kHorizontalBorderArt = 2700;
constexpr GumpArt kVerticalBorderArt = 2701;
constexpr GumpArt kArrowArt = 252;
constexpr Size kWindowSize{160, 100};

// Sets the flag for the length of a block and then puts back the value it found, so scopes can
// nest: an inner one finds true and leaves true. Copying is barred because a copy would restore
// the flag a second time.
class HelpFontScope {
public:
    HelpFontScope() = default;
    HelpFontScope(const HelpFontScope&) = delete;
    HelpFontScope& operator=(const HelpFontScope&) = delete;
    ~HelpFontScope() { gPopupHelpDrawing = before_; }

private:
    bool before_ = std::exchange(gPopupHelpDrawing, true);
};

} // namespace

CPopupHelpGump::CPopupHelpGump(Point at, Size extent, std::u16string_view text)
    : pTextBox_(&AddChild<ChatTextBox>(true, false, 1, 0, 0)), pScrollBar_(&AddChild<ChatScrollBar>())
{
    position = gPopupHelpSticky ? gPopupHelpPlace : at;
    size = extent;

    const int side = GetGumpArtSize(kVerticalBorderArt).width;
    const int edge = GetGumpArtSize(kHorizontalBorderArt).height;
    AddBorders(side, edge);
    pScrollBar_->Layout({side, edge}, size.height - 2 * edge);

    const HelpFontScope helpFont;
    pTextBox_->AddLine(text, static_cast<Pixel>(gPopupHelpTextColor));
    // The scroll bar takes the left side, so the text starts beyond the border and an arrow's
    // width. With a border of 4 and an arrow of 16, the text in a 160 by 100 window runs from 20
    // to 156 across and from 4 to 96 down.
    pTextBox_->SetRect({side + GetGumpArtSize(kArrowArt).width, edge, size.width - side, size.height - edge});
    pTextBox_->ScrollTo(0, 1);
}

void CPopupHelpGump::AddBorders(int side, int edge)
{
    for (const int y : {0, size.height - edge})
        AddChild<ChatBorder>().Layout(Axis::Horizontal, kHorizontalBorderArt, {0, y}, size.width);
    // The upright borders fit between the level ones, which own the corners: with an edge of 4 and
    // a height of 100 they start at 4 and are 92 long.
    for (const int x : {0, size.width - side})
        AddChild<ChatBorder>().Layout(Axis::Vertical, kVerticalBorderArt, {x, edge}, size.height - 2 * edge);
}

void CPopupHelpGump::Draw(const Rect& clip)
{
    if (visible)
        DrawChildren(clip);
}

void CPopupHelpGump::HandleLButtonDown(Point at)
{
    dragging_ = true;
    grab = at;
}

void CPopupHelpGump::HandleLButtonUp(Point at)
{
    dragging_ = false;
    CGump::HandleLButtonUp(at);
}

void CPopupHelpGump::HandleMouseDrag(Point at)
{
    // Move takes an offset. A window gripped at x 10 with the pointer now at 14 shifts by 4, which
    // brings the grip back under the pointer.
    if (dragging_)
        Move(at - grab);
    gPopupHelpPlace = position;
}

void CPopupHelpGump::HandleScrollExtent(int scrollPosition, int extent, int)
{
    pScrollBar_->SetThumbPos(scrollPosition, extent);
}

void CPopupHelpGump::HandleScrollBarMoved(int offset, int range, CGump&)
{
    const HelpFontScope helpFont;
    pTextBox_->ScrollTo(offset, range);
}

void CPopupHelpGump::HandleScrollStep(bool down, CGump&)
{
    const HelpFontScope helpFont;
    pTextBox_->ScrollLine(down);
}

void InitPopupHelp()
{
    static bool done = false;
    // The work is done on the first call only, so gPopupHelpConfigured must have its value by
    // then, and a later change of language has no effect here.
    if (std::exchange(done, true))
        return;
    LanguageManager::startup();
    if (!gPopupHelpConfigured)
        gPopupHelpEnabled = !EqualsNoCase(LanguageManager::getLanguageName(), "english");
}

void ShowPopupHelp(std::u16string_view text)
{
    using CGumpManager::helpTextGump;
    InitPopupHelp();
    // This test comes after InitPopupHelp because that call may still set gPopupHelpEnabled. With
    // the persistent setting, an open window keeps its text and the new one is dropped.
    if (!gPopupHelpEnabled || (helpTextGump && gPopupHelpPersistant))
        return;
    delete helpTextGump.get();
    helpTextGump = &OpenTopLevel<CPopupHelpGump>(MouseManager::GetPosition(), kWindowSize, text);
    // Centres the window on the pointer: at 300, 200 its corner moves to 220, 150. A sticky window
    // has taken its saved place in the constructor and must not be shifted.
    if (!gPopupHelpSticky)
        helpTextGump->Move({-kWindowSize.width / 2, -kWindowSize.height / 2});
}
