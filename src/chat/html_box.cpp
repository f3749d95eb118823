/*
 * Shows a parsed page in a gump and turns mouse input into scrolling, caret moves, followed links,
 * dragging and resizing. SetText replaces the document, SetRect derives the content area from the
 * frame art and the scroll bar, and both end in Redraw, which repaints frame 0 and measures how
 * far the page can scroll. A press chooses between resizing, moving and placing the caret; drags
 * act on that choice, and the release ends it before a link is followed. The press and release
 * handlers watch the box through a weak reference, because what they call may destroy it.
 */
#include "chat/html_box.h"

#include "app/core/strings.h"
#include "app/main_window.h"
#include "chat/gms_sock.h"
#include "chat/html_frame.h"
#include "chat/web_browser.h"
#include "platform/input.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "ui/button_gump.h"

#include <algorithm>

std::u16string gHTMLClipboard;
Weak<HTMLBox> gHelpQueueBox;

namespace {

constexpr GumpArt kLargeFrame = 3500;
constexpr GumpArt kSmallFrame = 3000;
constexpr GumpArt kScrollArrowArt = 252;
constexpr int kTopEdge = 1;
constexpr int kLeftEdge = 3;
constexpr int kMinimumSide = 30;
constexpr int kPlaceholderSide = 1;
constexpr std::u16string_view kPageCommand = u"/g ";

} // namespace

HTMLBox::HTMLBox(CGump* pParent, int boxId, int flags, bool tab, bool addToParent)
    : id(boxId), tabToParent(tab), flags_(flags),
      frameArt_(flags & (HTMLBoxFlag::ShortField | HTMLBoxFlag::SmallFrame) ? kSmallFrame : kLargeFrame)
{
    typeLabel = "HTMLBox";
    size = {kPlaceholderSide, kPlaceholderSide};
    CreateFrame(0, size, "HTMLBox frame0");
    if (!(flags & HTMLBoxFlag::NoScrollBar))
        pScrollBar_ = &AddChild<ChatScrollBar>();
    if (addToParent)
        AddToParent(pParent);
}

HTMLBox::~HTMLBox()
{
    // The next help-queue entry makes a box of its own once this one is gone.
    if (gHelpQueueBox.get() == this)
        gHelpQueueBox = nullptr;
}

std::u16string_view HTMLBox::text() const
{
    if (!pDocument_ || pDocument_->runs().empty())
        return {};
    return pDocument_->runs().front().text;
}

void HTMLBox::SetRect(const Rect& area)
{
    position = area.corner();
    // A side of zero or less becomes 1, so the frame is never created empty.
    size = {std::max(area.width(), 1), std::max(area.height(), 1)};
    CreateFrame(0, size, "HTMLBox frame0");
    if (flags_ & HTMLBoxFlag::NoFrame) {
        content_ = bounds();
    } else {
        // The left and top edge pieces also set the inset on the right and at the bottom. With a
        // left piece 8 wide, a box of width 300 has content from 8 to 292, before the scroll bar
        // takes its share of the right side.
        const int left = GetGumpArtSize(frameArt_ + kLeftEdge).width;
        const int top = GetGumpArtSize(frameArt_ + kTopEdge).height;
        content_ = {left, top, size.width - left, size.height - top};
    }
    if (pScrollBar_) {
        const int arrow = GetGumpArtSize(kScrollArrowArt).width;
        content_.right -= arrow;
        if (content_.height() >= 1)
            pScrollBar_->Layout({size.width - arrow, 0}, size.height);
    }
    Redraw();
}

void HTMLBox::SetText(std::u16string_view newText, int textColour)
{
    pDocument_ = std::make_unique<CHTMLDocument>(newText, flags_, textColour);
    // A provisional range that matches the thumb's; Redraw replaces it with the measured one as
    // soon as there is a frame to draw into.
    contentHeight_ = 100;
    scroll_ = 0;
    if (pScrollBar_)
        pScrollBar_->SetThumbPos(0, 100);
    Redraw();
}

void HTMLBox::SetCaret(int caret, int selectionEnd)
{
    caret_ = caret;
    selectionEnd_ = selectionEnd;
    Redraw();
}

void HTMLBox::SetDocumentFlag(int flag, bool on)
{
    if (pDocument_)
        pDocument_->SetFlags(on ? pDocument_->flags() | flag : pDocument_->flags() & ~flag);
    Redraw();
}

void HTMLBox::TakeFocus()
{
    // Must come before the caret is set: the caret goes to the end of the text, which is 0 once a
    // prompt has been emptied.
    EmptyPlaceholder();
    caret_ = selectionEnd_ = static_cast<int>(text().size());
    Redraw();
    CGumpManager::KillFocus();
    CGumpManager::SetFocus(this);
}

void HTMLBox::Redraw()
{
    if (frames.empty())
        return;
    frames[0].Clear();
    if (!(flags_ & HTMLBoxFlag::NoFrame))
        PaintFrame();
    int laidOut = 0;
    if (pDocument_) {
        // A negative selection end means no selection, so the draw gets the caret for both ends.
        const int end = selectionEnd_ >= 0 ? selectionEnd_ : caret_;
        laidOut = pDocument_->Draw(frames[0], content_, scroll_, caret_, end, (flags_ & HTMLBoxFlag::NoFrame) != 0);
    }
    // Despite its name this is the distance the page can scroll, not its height. If Draw returns
    // 400 and the content runs from 10 to 160, it is 250. A page that fits gives 1, so the range
    // is never zero.
    contentHeight_ = std::max(laidOut + content_.top - content_.bottom, 1);
    if (pScrollBar_)
        pScrollBar_->SetThumbPos(scroll_, contentHeight_);
    if (inverted)
        InvertContent();
}

void HTMLBox::PaintFrame()
{
    const int scrollBarWidth = pScrollBar_ ? GetGumpArtSize(kScrollArrowArt).width : 0;
    // The column of the scroll bar stays outside the frame.
    PaintNinePieces(frames[0], frameArt_, {size.width - scrollBarWidth, size.height});
}

void HTMLBox::InvertContent()
{
    const PixelView pixels = frames[0];
    const Rect area = content_.clipped(pixels.bounds());
    // Pixels have 16 colour bits in 565 mode and 15 otherwise; the mask keeps the unused top bit
    // clear in the second case.
    const Pixel mask = gUse565 ? 0xFFFF : 0x7FFF;
    for (int y = area.top; y < area.bottom; ++y) {
        for (Pixel* pPixel = pixels.row(y) + area.left; pPixel < pixels.row(y) + area.right; ++pPixel)
            *pPixel = *pPixel ? static_cast<Pixel>(~*pPixel & mask) : 1;
    }
}

void HTMLBox::EmptyPlaceholder()
{
    // The exchange runs first, so the flag is spent even when there is no text to empty. Later
    // calls therefore leave what the player typed alone.
    if (!std::exchange(placeholder, false) || !pDocument_ || pDocument_->runs().empty())
        return;
    pDocument_->runs().front().text.clear();
}

void HTMLBox::HandleLButtonDown(Point at)
{
    grab = at;
    const bool shift = platform::HeldModifiers().shift;
    // The order sets the priority: Shift on a resizable box resizes, any other press on a movable
    // box moves it, and only a box that does neither gets a caret from the press.
    if (shiftResizable && shift) {
        resizing_ = true;
    } else if (movable) {
        moving_ = true;
    } else if (!ReadOnly() && content_.contains(at)) {
        EmptyPlaceholder();
        if (pDocument_) {
            // A press that hits no character gives -1 and leaves the caret where it was.
            if (const int index = pDocument_->CharIndexAt(at, content_, scroll_); index >= 0)
                caret_ = selectionEnd_ = index;
        }
        Redraw();
        CGumpManager::KillFocus();
        CGumpManager::SetFocus(this);
    }
    // The parent's button handler may destroy this box, so no member may be read after it until
    // the weak reference has been checked.
    const Weak<HTMLBox> self = this;
    if ((flags_ & HTMLBoxFlag::ReportsPress) && content_.contains(at) && parent()) {
        parent()->lastButtonId = id;
        ForwardButtonPress(*parent());
        if (!self)
            return;
    }
    if (parent() && parent()->IsChatFamily())
        parent()->HandleLButtonDown(parent()->ScreenToGumpCoords(GumpToScreenCoords(at)));
}

void HTMLBox::HandleMouseDrag(Point at)
{
    // Pressing or releasing Shift in the middle of a drag changes between resizing and moving. One
    // of the two flags is set and the other clear, so a swap is enough.
    const bool shift = platform::HeldModifiers().shift;
    if (resizing_ && !shift)
        std::swap(resizing_, moving_);
    else if (moving_ && shift && shiftResizable)
        std::swap(resizing_, moving_);

    if (moving_) {
        // The point is relative to the box, which follows the pointer, so grab stays unchanged
        // here. Resizing leaves the corner in place and has to advance grab with each step.
        Move(at - grab);
    } else if (resizing_) {
        // A 300 by 170 box grabbed at (290, 160) and dragged to (310, 165) becomes 320 by 175.
        // Below the minimum side the step is dropped and grab is kept, so growth is still measured
        // from the last accepted point.
        const Size grown{size.width + at.x - grab.x, size.height + at.y - grab.y};
        if (grown.width < kMinimumSide || grown.height < kMinimumSide)
            return;
        SetRect(Rect::At(position, grown));
        grab = at;
        gHelpQueueBoxSize = size;
    } else if (!ReadOnly() && pDocument_ && content_.contains(at)) {
        if (const int index = pDocument_->CharIndexAt(at, content_, scroll_); index >= 0 && caret_ >= 0) {
            selectionEnd_ = index;
            Redraw();
        }
    }
}

void HTMLBox::HandleLButtonUp(Point at)
{
    MouseManager::ReleaseCapture(this);
    if (moving_)
        gHelpQueueBoxPlace = position;
    moving_ = resizing_ = false;
    const Weak<HTMLBox> self = this;
    if (!(flags_ & (HTMLBoxFlag::NoLinksA | HTMLBoxFlag::NoLinksB)) && pDocument_) {
        FollowLink(at);
        if (!self)
            return;
    }
    if (parent() && parent()->IsChatFamily())
        parent()->HandleLButtonUp(parent()->ScreenToGumpCoords(GumpToScreenCoords(at)));
}

void HTMLBox::FollowLink(Point at)
{
    std::u16string address;
    const HTMLLinkHit hit = pDocument_->GetLinkAt(at, address);
    switch (hit.kind) {
    case HTMLLinkHit::Internal:
        caret_ = selectionEnd_ = -1;
        SendGMSCommand(GMSCommand::GetPage, std::u16string(kPageCommand) + address);
        break;
    case HTMLLinkHit::Outside:
        caret_ = selectionEnd_ = -1;
        LeaveFullScreen();
        LaunchWebBrowser(Narrow(address));
        break;
    case HTMLLinkHit::Anchor:
        // An anchor near the end of the page scrolls no further than the page allows.
        scroll_ = std::clamp(hit.anchorY, 0, contentHeight_);
        break;
    case HTMLLinkHit::None:
        return;
    }
    Redraw();
}

void HTMLBox::HandleMouseTick()
{
    if (parent())
        parent()->HandleMouseTick();
}

void HTMLBox::HandleRButtonDown(Point at)
{
    if (gmMenu)
        ShowGMMenu();
    else
        ForwardRButtonDown(at);
}

void HTMLBox::HandleScrollBarMoved(int offset, int range, CGump&)
{
    // Scales the thumb's offset to the page: offset 50 of range 100 with a scroll distance of 250
    // gives 125. A range of 0 means the top and avoids a division by zero.
    scroll_ = range > 0 ? std::clamp(offset * contentHeight_ / range, 0, contentHeight_) : 0;
    Redraw();
}

void HTMLBox::HandleScrollStep(bool down, CGump&)
{
    const int moved = std::clamp(scroll_ + (down ? kHTMLLineHeight : -kHTMLLineHeight), 0, contentHeight_);
    // At either end of the page the step changes nothing, and the redraw is saved.
    if (moved == scroll_)
        return;
    scroll_ = moved;
    Redraw();
}
