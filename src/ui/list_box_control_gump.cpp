#include "ui/list_box_control_gump.h"

#include "render/skip_draw.h"
#include "shared/base/mouse.h"
#include "ui/frame_art.h"
#include "ui/gump_tiles.h"
#include "ui/input_control_gump.h"

#include <algorithm>

namespace {

// The list stays on the 640 x 480 screen, and a scrolling one leaves room below it to scroll by.
constexpr int kScreenBottom = 480;
constexpr int kScrollingBottom = 460;
constexpr int kTextMargin = 6;
constexpr GumpArt kHoverBarArt = 5109;
constexpr GumpArt kUpMarkArt = 2435;
constexpr GumpArt kDownMarkArt = 2437;
constexpr Hue kFramedHoverHue = 33;
constexpr std::string_view kMeasureText = "Aq";
// The nine-piece frame's left and right edges follow its top-left corner's art at these offsets.
constexpr GumpArt kFrameLeftPiece = 3;
constexpr GumpArt kFrameRightPiece = 5;
constexpr int kFramedTextGap = 2;

int BaseLine(int font)
{
    return FontManager::CalcInfo(font, kMeasureText).baseLine;
}

// How much wider than its art a list has grown for its texts.
int Widening(GumpArt stripArt, int width)
{
    return std::max(width - GetGumpArtSize(stripArt).width, 0);
}

// A list that grew wider than its strip keeps the strip's edges and repeats its middle column between them, so that
// its texts stay on the background.
void DrawStrip(GumpArt art, int middleCount, PixelView canvas)
{
    const int extra = Widening(art, canvas.width);
    if (extra == 0) {
        DrawVerticalGumpTiles(art, middleCount, canvas, 0, 0);
        return;
    }
    Bitmap strip({canvas.width - extra, canvas.height}, "ListBoxControl strip");
    DrawVerticalGumpTiles(art, middleCount, strip.view(), 0, 0);
    const int middle = strip.size().width / 2;
    for (int y = 0; y < canvas.height; ++y) {
        const Pixel* pFrom = strip.view().row(y);
        Pixel* pTo = canvas.row(y);
        for (int x = 0; x < canvas.width; ++x)
            pTo[x] = pFrom[x < middle ? x : std::max(x - extra, middle)];
    }
}

} // namespace

CListBoxControlGump::CListBoxControlGump(Point at, GumpArt baseArt, TextStyle style, int rowLimit)
    : CGump("ListBoxControl gump", at), scrolling_(rowLimit > 0), rowLimit_(rowLimit), style_(style)
{
    gumpArt = baseArt;
    const Size top = GetGumpArtSize(baseArt);
    size = {top.width, top.height + GetGumpArtSize(baseArt + kStripMiddles + 1).height};
    visible = false;
}

std::string_view CListBoxControlGump::itemText(int index) const
{
    if (index < 0 || index >= count_)
        return {};
    return texts_[index].data();
}

void CListBoxControlGump::AddItem(int id, std::string_view text)
{
    if (count_ >= kMaxItems)
        return;
    text = text.substr(0, std::min(text.find('\0'), kMaxItemText));
    ids_[count_] = id;
    std::copy(text.begin(), text.end(), texts_[count_].begin());
    texts_[count_][text.size()] = '\0';
    ++count_;

    if (!scrolling_ || count_ <= rowLimit_)
        size.height += kRowHeight;
    const int bottom = scrolling_ ? kScrollingBottom : kScreenBottom;
    if (position.y + size.height > bottom)
        position.y = bottom - size.height;
    position.y = std::max(position.y, 0);

    // It widens about its centre.
    const int textWidth = FontManager::CalcInfo(style_.font, text).width;
    if (textWidth > size.width - 2 * kTextMargin) {
        position.x -= (textWidth - size.width + 2 * kTextMargin) / 2;
        size.width = textWidth + 2 * kTextMargin;
    }
}

void CListBoxControlGump::Open(CGump& field)
{
    target = &field;
    visible = true;
    AddToParent(nullptr);
    MouseManager::SetCapture(this);
}

Bitmap& CListBoxControlGump::Canvas()
{
    if (frames.empty() || frames[0].size() != size)
        CreateFrame(0, size, "ListBoxControl frame0 pBMP");
    return frames[0];
}

void CListBoxControlGump::Draw(const Rect& clip)
{
    if (!visible || !screenRect().overlaps(clip))
        return;
    if (frames.empty() || frames[0].size() != size)
        Redraw(-1);
    DrawPixels(frame(), clip);
}

CListBoxControlGump::Geometry CListBoxControlGump::Layout() const
{
    const int middleWidth = GetGumpArtSize(gumpArt + 1).width + Widening(gumpArt, size.width);
    const int x0 = middleWidth < size.width ? (size.width - middleWidth) / 2 : 0;
    const int top = GetGumpArtSize(gumpArt).height;
    const int bottom = size.height - GetGumpArtSize(gumpArt + kStripMiddles + 1).height;
    return {.textX = x0 + kTextMargin, .textArea = {x0 + kTextMargin, top, size.width - kTextMargin, bottom}};
}

int CListBoxControlGump::LastShown() const
{
    return scrolling_ ? std::min(first_ + rowLimit_, count_) - 1 : count_ - 1;
}

// Each row is drawn whole, so a single row is the same picture as all of them.
void CListBoxControlGump::Redraw(int /*row*/)
{
    Bitmap& canvas = Canvas();
    canvas.Clear();
    const Geometry layout = Layout();
    DrawStrip(gumpArt, kStripMiddles, canvas.view());
    const auto rowTop = [&](int row) { return layout.textArea.top + (row - first_) * kRowHeight; };
    if (hovered_ >= first_ && hovered_ <= LastShown())
        DrawBarAt({layout.textX, rowTop(hovered_)}, size.width - 2 * layout.textX, kHoverBarArt, canvas.view());

    // Only the rows shown are drawn, so a descender of the last one may reach onto the bottom piece uncut.
    const Rect textClip{layout.textArea.left, 0, layout.textArea.right, size.height};
    const int baseLine = BaseLine(style_.font);
    for (int item = first_; item <= LastShown(); ++item)
        FontManager::DrawStringBufEllips({layout.textX, rowTop(item) + baseLine + 1}, style_, texts_[item].data(),
                                         canvas.view(), textClip);
    if (scrolling_)
        DrawMarks(canvas.view(), layout.textArea);
}

void CListBoxControlGump::DrawMarks(PixelView canvas, const Rect& textArea) const
{
    const Size up = GetGumpArtSize(kUpMarkArt);
    const Size down = GetGumpArtSize(kDownMarkArt);
    if (first_ > 0)
        DrawGumpArt(PixelCopyTransparent, kUpMarkArt, {size.width - kTextMargin - up.width - 6, textArea.top}, canvas);
    if (LastShown() < count_ - 1)
        DrawGumpArt(PixelCopyTransparent, kDownMarkArt,
                    {size.width - kTextMargin - down.width - 6, textArea.bottom - down.height}, canvas);
}

void CListBoxControlGump::SetHovered(int row)
{
    if (row == hovered_)
        return;
    const int old = hovered_;
    hovered_ = row;
    if (old >= 0)
        Redraw(old);
    if (row >= 0)
        Redraw(row);
}

void CListBoxControlGump::HandleMouseDrag(Point at)
{
    const Rect area = Layout().textArea;
    const bool inside = at.x >= 0 && at.x < size.width && at.y >= area.top && at.y < area.bottom;
    const int row = inside ? first_ + (at.y - area.top) / kRowHeight : -1;
    SetHovered(row < count_ ? row : -1);
}

// One row a tick while the pointer is held above or below the list.
void CListBoxControlGump::HandleMouseTick()
{
    if (!scrolling_)
        return;
    const Point at = ScreenToGumpCoords(MouseManager::GetPosition());
    if (at.y < 0 && first_ > 0)
        --first_;
    else if (at.y > size.height && LastShown() < count_ - 1)
        ++first_;
    Redraw(-1);
}

bool CListBoxControlGump::Choose(int index, bool onlyWhenChanged)
{
    if (index < 0 || index >= count_ || !target)
        return true;
    CGump& field = *target;
    if (onlyWhenChanged && InputControlValue(field) == ids_[index])
        return true;
    SetInputControlChoice(field, ids_[index], texts_[index].data());
    RedrawInputControl(field);
    const Weak<CGump> self = this;
    if (CGump* pWindow = field.parent())
        pWindow->HandleChildChanged(field);
    return static_cast<bool>(self);
}

// A release with no row under the pointer closes the list without a choice.
void CListBoxControlGump::HandleLButtonUp(Point /*at*/)
{
    MouseManager::ReleaseCapture(this);
    if (Choose(hovered_, false))
        delete this;
}

CFramedListBoxControlGump::CFramedListBoxControlGump(Point at, GumpArt frameArt, Size extent, TextStyle style,
                                                     int rowLimit)
    : CListBoxControlGump(at, frameArt, style, rowLimit)
{
    size = extent;
}

// The texts stand inside the frame's left and right edges, the pieces that follow its top-left corner's art.
void CFramedListBoxControlGump::Redraw(int /*row*/)
{
    Bitmap& canvas = Canvas();
    canvas.Clear();
    DrawResizePic(gumpArt, canvas.view(), false);
    const int baseLine = BaseLine(style_.font);
    const int left = GetGumpArtSize(gumpArt + kFrameLeftPiece).width + kFramedTextGap;
    const Rect textClip{left, 0, size.width - GetGumpArtSize(gumpArt + kFrameRightPiece).width, size.height};
    for (int item = first_; item < count_; ++item) {
        const TextStyle style{.font = style_.font, .hue = item == hovered_ ? kFramedHoverHue : style_.hue};
        FontManager::DrawStringBufEllips({left, (item - first_) * kRowHeight + baseLine + 1}, style,
                                         texts_[item].data(), canvas.view(), textClip);
    }
}

void CFramedListBoxControlGump::HandleMouseDrag(Point at)
{
    if (!bounds().contains(at)) {
        SetHovered(-1);
        return;
    }
    SetHovered(std::min(first_ + at.y / kRowHeight, count_ - 1));
}

// The second click picks the row under the pointer, or none, and closes the list.
void CFramedListBoxControlGump::HandleLButtonDown(Point /*at*/)
{
    MouseManager::ReleaseCapture(this);
    if (Choose(hovered_, true))
        delete this;
}

void CFramedListBoxControlGump::HandleLButtonUp(Point /*at*/) {}
