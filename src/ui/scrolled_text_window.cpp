/*
 * Supplies the geometry, press handling and paper drawing on which a scrolling text window is
 * built. The constructor sets only the size; the derived window must call AddThumb and
 * ComputeTextArea before it uses the thumb or tests the column. A press arms a repeat that the
 * mouse ticks drive through ScrollByClick until the release.
 */
#include "ui/scrolled_text_window.h"

#include "render/skip_draw.h"
#include "ui/gump_tiles.h"
#include "ui/thumb_gump.h"

#include <algorithm>

namespace {

constexpr GumpArt kBackgroundArt = 2080;
constexpr int kBackgroundMiddles = 2;
constexpr GumpArt kMinimiseArt = 2093;
constexpr GumpArt kResizeArt = 2094;
constexpr GumpArt kColumnArt = 2091;
constexpr GumpArt kThumbArt = 31;
constexpr int kDefaultHeight = 300;
constexpr int kWidthStep = 8;
constexpr Point kThumbStart{256, 72};
constexpr int kThumbTrackGap = 56;
constexpr int kTextLeft = 38;
constexpr int kTextTop = 68;
constexpr int kTextRightGap = 49;
constexpr int kTextBottomGap = 78;
constexpr int kColumnLeftGap = 48; // the scroll column, from the right edge
constexpr int kColumnRightGap = 25;

int HandleHeight()
{
    return GetGumpArtSize(kResizeArt).height;
}

} // namespace

CScrolledTextWindow::CScrolledTextWindow(std::string_view label, Point at) : CWindowGump(label, at)
{
    size = {RoundUp(GetGumpArtSize(kBackgroundArt).width, kWidthStep), kDefaultHeight};
}

void CScrolledTextWindow::HandleLButtonDown(Point at)
{
    CWindowGump::HandleLButtonDown(at);
    scrollPressed_ = true;
    // Starting at 1 makes the first tick count to 2 and scroll at once; the next scrolls come at
    // 4, 6 and so on.
    repeat_ = 1;
}

void CScrolledTextWindow::HandleMouseTick()
{
    // A press anywhere in the window arms this, so ScrollByClick must itself decide whether the
    // point concerns it.
    if (scrollPressed_ && ++repeat_ % 2 == 0)
        ScrollByClick(click.point);
    CWindowGump::HandleMouseTick();
}

void CScrolledTextWindow::HandleLButtonUp(Point at)
{
    scrollPressed_ = false;
    CWindowGump::HandleLButtonUp(at);
}

void CScrolledTextWindow::AddThumb()
{
    thumb_ = &AddChild<CThumbGump>(ThumbLayout{.at = kThumbStart, .trackEnd = ThumbTrackEnd(), .art = kThumbArt});
}

int CScrolledTextWindow::ThumbTrackEnd() const
{
    return size.height - HandleHeight() - kThumbTrackGap;
}

void CScrolledTextWindow::ComputeTextArea()
{
    int right = size.width - kTextRightGap;
    // The right edge is included, so an odd one gives an even width: at window width 288 it is
    // 239, and 38 to 239 makes 202 columns.
    if (right % 2 == 0)
        --right;
    textArea_ = {kTextLeft, kTextTop, right, size.height - kTextBottomGap};
}

bool CScrolledTextWindow::InScrollColumn(Point at) const
{
    return at.x >= size.width - kColumnLeftGap && at.x <= size.width - kColumnRightGap && at.y >= textArea_.top &&
           at.y <= textArea_.bottom;
}

void CScrolledTextWindow::MoveThumbTo(int wanted)
{
    // Where the thumb stands at offset 0: at y 92 with offset 20 the track starts at 72, so a
    // wanted y of 100 becomes offset 28.
    const int trackStart = thumb_->position.y - thumb_->offset();
    thumb_->SetPos(std::max(wanted - trackStart, 0), thumb_->range() + 1);
    // Reads the offset back from the thumb, so the text follows where it really went.
    HandleScroll(thumb_->offset(), thumb_->range(), *thumb_);
}

void CScrolledTextWindow::FollowResize(Size extent, const CGump* pCorner)
{
    // The half tests below need the old size, because the children still stand where it put them.
    const Size old = size;
    size = {RoundUp(extent.width, kWidthStep), extent.height};
    const Point by{size.width - old.width, size.height - old.height};
    for (CGump* pChild : children()) {
        if (pChild == thumb_.get()) {
            pChild->position.x += by.x;
            // Reads the new height, so size must already be set.
            thumb_->SetTrackEnd(ThumbTrackEnd());
        } else if (pCorner && pChild == pCorner) {
            pChild->position += by;
        } else {
            // Each axis is decided alone. Widening from 288 to 304 moves a child at x 200 by 16
            // and leaves one at 100.
            pChild->position.x += pChild->position.x > old.width / 2 ? by.x : 0;
            pChild->position.y += pChild->position.y > old.height / 2 ? by.y : 0;
        }
    }
    ComputeTextArea();
}

void CScrolledTextWindow::DrawPaper(PixelView target, int top, int bottom) const
{
    for (int y = 0; y < target.height; ++y)
        std::fill_n(target.row(y), target.width, Pixel{0});
    DrawVerticalGumpTiles(kBackgroundArt, kBackgroundMiddles, target, top, bottom);
}

void CScrolledTextWindow::DrawColumnArt(PixelView target) const
{
    const int minimiseHeight = GetGumpArtSize(kMinimiseArt).height;
    DrawGumpArt(PixelCopyTransparent, kColumnArt, {30, minimiseHeight + 34}, target);
    DrawGumpArt(PixelCopyTransparent, kColumnArt, {31, size.height - HandleHeight() - 48}, target);
}
