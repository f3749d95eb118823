/*
 * Builds a framed, scrollable list sized to its items and to the window, and relays between its
 * parts. The list and the scroll bar do not call each other: the list reports its position and
 * extent here and the thumb is moved to match, while thumb moves and arrow steps arrive here and
 * are handed to the list. The size has to be settled before the layout, which reads only the size
 * and the art measurements. Left clicks and drags that reach the menu itself are passed on to its
 * parent.
 */
#include "chat/chat_menu.h"

#include "chat/chat_gump.h"
#include "chat/chat_text_scope.h"
#include "render/skip_draw.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"

#include <algorithm>

namespace {

constexpr GumpArt kEdgeArt = 2700;
constexpr GumpArt kSideArt = 2701;
constexpr GumpArt kArrowArt = 252;
constexpr GumpArt kThumbArt = 254;
constexpr int kMenuLineLimit = 2048;
constexpr int kMostRowsShown = 11;
constexpr int kTextMargin = 4;

} // namespace

ChatFrameMetrics GetChatFrameMetrics()
{
    return {.edge = GetGumpArtSize(kEdgeArt).height,
            .side = GetGumpArtSize(kSideArt).width,
            .arrow = GetGumpArtSize(kArrowArt),
            .thumb = GetGumpArtSize(kThumbArt).height};
}

ChatMenu::ChatMenu(Size window, std::span<const ChatMenuItem> items, ChatBackground background)
    : pTop_(&AddChild<ChatBorder>()), pBottom_(&AddChild<ChatBorder>()), pLeft_(&AddChild<ChatBorder>()),
      pRight_(&AddChild<ChatBorder>()), pList_(&AddChild<ChatTextBox>(false, true, kMenuLineLimit, 0, background)),
      pScrollBar_(&AddChild<ChatScrollBar>())
{
    typeLabel = "ChatMenu";
    // The lines go in while the list is still one pixel square; SetRect in Layout measures them
    // again and rebuilds the extent, so Layout comes last.
    ComputeSize(window, items);
    for (const ChatMenuItem& item : items)
        pList_->AddLine(item.display, static_cast<Pixel>(gChatColorMenuOption));
    Layout();
}

ChatMenu::~ChatMenu()
{
    if (ChatGump* pChat = dynamic_cast<ChatGump*>(parent()))
        pChat->ForgetMenu(*this);
}

void ChatMenu::ComputeSize(Size window, std::span<const ChatMenuItem> items)
{
    const ChatFrameMetrics frame = GetChatFrameMetrics();
    const int rows = std::min(static_cast<int>(items.size()), kMostRowsShown);
    // Even a menu with one item has room for both borders, both arrows and the thumb. At the other
    // end, 30 items still give 11 rows and the rest is scrolled to.
    const int smallest = frame.thumb + 2 * frame.edge + 2 * frame.arrow.height;
    size.height = std::max(2 * frame.edge + kChatLineHeight * rows, smallest);
    int widest = 0;
    {
        const ChatTextScope chatText;
        for (const ChatMenuItem& item : items)
            widest = std::max(widest, UnicodeCalcInfo(item.display).width);
    }
    // After Layout takes off the borders and the bar, the list keeps widest + 4: the text box
    // leaves 2 pixels free on either side.
    size.width = widest + 2 * frame.side + frame.arrow.width + kTextMargin;
    // The window's limit is applied after the minimum, so in a small window it wins.
    size.height = std::min(size.height, window.height - frame.edge - frame.arrow.height);
    size.width = std::min(size.width, window.width);
}

void ChatMenu::Layout()
{
    const ChatFrameMetrics frame = GetChatFrameMetrics();
    const int inner = size.height - 2 * frame.edge;
    pTop_->Layout(Axis::Horizontal, kEdgeArt, {0, 0}, size.width);
    pBottom_->Layout(Axis::Horizontal, kEdgeArt, {0, size.height - frame.edge}, size.width);
    pLeft_->Layout(Axis::Vertical, kSideArt, {0, frame.edge}, inner);
    pRight_->Layout(Axis::Vertical, kSideArt, {size.width - frame.side, frame.edge}, inner);
    pScrollBar_->Layout({frame.side, frame.edge}, inner);
    pList_->SetRect(Rect::At({frame.side + frame.arrow.width, frame.edge},
                             {size.width - 2 * frame.side - frame.arrow.width, inner}));
    // SetRect leaves the list at its last line; position 0 puts the first choice at the top.
    pList_->SetScrollPos(0);
}

void ChatMenu::FitToParent()
{
    const CGump* pWindow = parent();
    if (!pWindow)
        return;
    const ChatFrameMetrics frame = GetChatFrameMetrics();
    const Size before = size;
    // This only shrinks: a window that grows again does not give the menu its old size back.
    size.height = std::min(size.height, pWindow->size.height - frame.edge - frame.arrow.height);
    size.width = std::min(size.width, pWindow->size.width);
    if (size != before)
        Layout();
}

void ChatMenu::Draw(const Rect& clip)
{
    if (visible)
        DrawChildren(clip);
}

void ChatMenu::HandleLButtonDown(Point at)
{
    PassToParent(at, &CGump::HandleLButtonDown);
}

void ChatMenu::HandleLButtonUp(Point at)
{
    MouseManager::ReleaseCapture(this);
    PassToParent(at, &CGump::HandleLButtonUp);
}

void ChatMenu::HandleRButtonUp(Point)
{
    // Nothing may touch the menu after this; the destructor tells the chat window to forget it.
    delete this;
}

void ChatMenu::HandleMouseDrag(Point at)
{
    PassToParent(at, &CGump::HandleMouseDrag);
}

void ChatMenu::HandleScrollExtent(int scrollPosition, int extent, int)
{
    pScrollBar_->SetThumbPos(scrollPosition, extent);
}

void ChatMenu::HandleScrollBarMoved(int thumbPosition, int range, CGump&)
{
    // ScrollTo sends no report back, so the thumb stays where the drag put it; ScrollLine does
    // report, and the thumb follows.
    pList_->ScrollTo(thumbPosition, range);
}

void ChatMenu::HandleScrollStep(bool down, CGump&)
{
    pList_->ScrollLine(down);
}
