/*
 * Draws and drives two scrolling lists, rebuilding the visible row gumps from the shared stores on
 * each redraw. A list is placed first, which sizes it and lays out its content rectangle and
 * scroll bar; its redraw then paints the frame, builds the rows that fit and hands the scroll
 * range to the bar. Scroll positions are kept at whole rows. A press on a row travels through the
 * list to the window, and only afterwards does the list change its selection and redraw, deleting
 * the pressed row. The message list also depends on the global messenger state, which decides
 * between rows and a status line.
 */
#include "chat/messenger_lists.h"

#include "chat/gms_sock.h"
#include "chat/html_box.h"
#include "chat/html_frame.h"
#include "chat/messenger_store.h"
#include "platform/input.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "text/unicode_font.h"
#include "text/unicode_string.h"

#include <algorithm>

namespace {

constexpr GumpArt kFrameArt = 3500;
constexpr GumpArt kTopEdgeArt = 3501;
constexpr GumpArt kLeftEdgeArt = 3503;
constexpr GumpArt kScrollArrowArt = 252;
// The flags of read and unread cells differ only in the bit 0x1000.
constexpr int kCellFlags = 0x01B7;
constexpr int kUnreadCellFlags = 0x11B7;
constexpr int kStateStyle = 4;
constexpr int kLabelStyle = 0x24;
constexpr Pixel kGreyText = 0x3DEF;
constexpr Pixel kWarningText = 0x3C00;
constexpr Pixel kPlainText = 1;
constexpr int kLabelWidth = 66;
constexpr int kTitleIndent = 15;
constexpr int kTitleRightGap = 2;
// Message rows start deeper than their group's title, 30 against 15, so an open group reads as
// nested.
constexpr int kLineIndent = 30;
constexpr int kCellGap = 2;
constexpr int kAddressIndent = 2;
// Measured to find the date column's width; the trailing spaces count towards it.
constexpr std::u16string_view kDateSample = u"12/30/99    ";

using Lock = std::lock_guard<std::recursive_mutex>;

int RoundUp(int height)
{
    // Rounds up to whole rows, so 19 gives 36 and 18 stays 18. Zero or less gives 1, so a scroll
    // range made with this is at least 1.
    return height > 0 ? (height + kMessengerRowHeight - 1) / kMessengerRowHeight * kMessengerRowHeight : 1;
}

int RoundDown(int position)
{
    return position / kMessengerRowHeight * kMessengerRowHeight;
}

std::u16string Padded(std::u16string_view label)
{
    std::u16string text(label);
    // Fills up with spaces, or cuts, to exactly 66 characters.
    text.resize(kLabelWidth, u' ');
    return text;
}

// The content rectangle inside the frame, less the scroll bar; the bar along the right side.
Rect LayOutList(CGump& list, ChatScrollBar& scrollBar)
{
    const int th = GetGumpArtSize(kTopEdgeArt).height;
    const int lw = GetGumpArtSize(kLeftEdgeArt).width;
    const int sw = GetGumpArtSize(kScrollArrowArt).width;
    // The top and left edge pieces also serve as the measure for the bottom and right edges. The
    // list's size must be set before this runs.
    const Rect content{lw, th, list.size.width - sw - lw, list.size.height - th};
    // A list no taller than its two edges leaves the bar's layout as it was.
    if (content.top < content.bottom)
        scrollBar.Layout({list.size.width - sw, 0}, list.size.height);
    return content;
}

void PaintListFrame(CGump& list)
{
    Bitmap& picture = list.CreateFrame(0, list.size, "HTMLBox frame0");
    // The frame stops short of the right side by the width of the scroll arrow, leaving that strip
    // to the bar.
    PaintNinePieces(picture, kFrameArt, {list.size.width - GetGumpArtSize(kScrollArrowArt).width, list.size.height});
}

void DeleteChildRows(CGump& list)
{
    for (CGump* pChild = list.firstChild(); pChild;) {
        // The next sibling is read before the deletion, as the deleted row can't be asked for it.
        // The scroll bar is a child too and must survive, because the list keeps a plain pointer
        // to it.
        CGump* pNext = pChild->next();
        if (!dynamic_cast<ChatScrollBar*>(pChild))
            delete pChild;
        pChild = pNext;
    }
}

int ScrollTo(int thumbPosition, int range, int contentHeight)
{
    // The product is taken in 64 bits so that it can't overflow, and an empty range divides by 1.
    // A thumb at 25 of 100 over a height of 180 gives 45, which rounds down to row position 36.
    return RoundDown(static_cast<int>(int64_t{thumbPosition} * contentHeight / std::max(range, 1)));
}

int Step(int position, bool down, int contentHeight)
{
    // Clamping comes before rounding: with the minimum height of 1, a step down from 0 goes to 18,
    // is clamped to 1 and rounds to 0, so a list that fits doesn't move.
    const int moved = position + (down ? kMessengerRowHeight : -kMessengerRowHeight);
    return RoundDown(std::clamp(moved, 0, std::max(contentHeight, 0)));
}

HTMLBox& AddCell(CGump& row, std::u16string_view text, bool unread, bool inverted)
{
    HTMLBox& cell = row.AddChild<HTMLBox>(&row, 0, unread ? kUnreadCellFlags : kCellFlags, false, false);
    cell.inverted = inverted;
    cell.placeholder = false;
    cell.SetText(text);
    return cell;
}

bool GroupsWith(const MailRecord& first, const MailRecord& next)
{
    // Messages with the same recipient group together whoever sent them; the sender is compared
    // only when both recipients are empty.
    return first.toName == next.toName && (!first.toName.empty() || first.fromName == next.fromName);
}

std::u16string GroupTitle(int count, const MailRecord& last)
{
    // Three messages to NAME give "3 Messages for NAME"; a single one without a recipient gives "1
    // Message from NAME". Any record of the group would serve, as the name used is the one they
    // share.
    const bool many = count >= 2;
    const bool to = !last.toName.empty();
    const std::u16string_view kind =
        to ? (many ? u" Messages for " : u" Message for ") : (many ? u" Messages from " : u" Message from ");
    return UnicodeItoa(count) + std::u16string(kind) + (to ? last.toName : last.fromName);
}

} // namespace

MessengerListPart::MessengerListPart()
{
    typeLabel = "HTMLBox";
    size = {1, 1};
    // Gives the part a frame 0 of one pixel until its rectangle is set.
    CreateFrame(0, size, "HTMLBox frame0");
}

void MessengerListPart::HandleLButtonUp(Point at)
{
    // The capture is released before the parent hears of the button, so this part no longer holds
    // it while the parent acts.
    MouseManager::ReleaseCapture(this);
    PassToParent(at, &CGump::HandleLButtonUp);
}

void MessengerListPart::HandleRButtonUp(Point at)
{
    PassToParent(at, &CGump::HandleRButtonUp);
}

void MessengerListPart::HandleMouseDrag(Point at)
{
    PassToParent(at, &CGump::HandleMouseDrag);
}

// Both lists

MessengerScrollList::MessengerScrollList() : pScrollBar_(&AddChild<ChatScrollBar>()) {}

void MessengerScrollList::Resize(Size extent, int)
{
    // Keeps the corner and goes through the virtual SetRect, so a resized message list computes
    // its three columns anew, even those given explicitly before.
    SetRect(Rect::At(position, extent));
}

void MessengerScrollList::PlaceList(const Rect& area)
{
    position = area.corner();
    // At least one pixel each way, even for an empty or inverted area. The size must precede the
    // layout, which reads it. Nothing is drawn here; the caller redraws.
    size = {std::max(area.width(), 1), std::max(area.height(), 1)};
    content = LayOutList(*this, *pScrollBar_);
}

void MessengerScrollList::HandleLButtonDown(Point at)
{
    PassToParent(at, &CGump::HandleLButtonDown);
}

void MessengerScrollList::HandleKeyPress(int code)
{
    // Escape gives up the keyboard focus; other keys are swallowed here.
    if (code == GumpKey::Escape)
        CGumpManager::KillFocus();
}

void MessengerScrollList::HandleScrollBarMoved(int thumbPosition, int range, CGump&)
{
    // The redraw puts the thumb back at the rounded position, so it follows the rows rather than
    // the exact pixel dragged to.
    scrollPosition = ScrollTo(thumbPosition, range, contentHeight);
    Redraw();
}

void MessengerScrollList::HandleScrollStep(bool down, CGump&)
{
    const int moved = Step(scrollPosition, down, contentHeight);
    // At either end the step changes nothing, and the rebuilding of all rows is spared.
    if (moved == scrollPosition)
        return;
    scrollPosition = moved;
    Redraw();
}

// The message list

CMessageListBox::CMessageListBox()
{
    typeLabel = "CMessageListBox";
}

void CMessageListBox::SetRect(const Rect& area, int from, int subject, int date)
{
    PlaceList(area);
    const UnicodeFontScope font(UnicodeGetFont());
    // The style must be set before the sample is measured, since the width is taken in the current
    // font and style.
    UnicodeSetStyle(2);
    const int w = UnicodeStringWidth(kDateSample);
    fromX = from >= 0 ? from : content.left;
    // The subject starts midway between the content's left and the date column. With content from
    // 10 to 310 and a sample 60 wide, the columns are 10, 130 and 250. Zero counts as a given
    // column; only negative values are computed.
    subjectX = subject >= 0 ? subject : (content.left + content.right - w) / 2;
    dateX = date >= 0 ? date : content.right - w;
    Redraw();
}

void CMessageListBox::Redraw()
{
    // What the store holds is stale once the link has gone.
    if (!IsGMSLinkConnected())
        gMessengerState = MessengerState::NotAvailable;
    // The order matters: the frame is painted before the header drawn onto it, and the rows are
    // built before the thumb is set, because building them computes contentHeight. In the other
    // states the rows go and contentHeight keeps its last value.
    PaintListFrame(*this);
    DrawHeader();
    if (gMessengerState == MessengerState::Ready)
        BuildRows();
    else
        DeleteChildRows(*this);
    pScrollBar_->SetThumbPos(scrollPosition, contentHeight);
}

void CMessageListBox::DrawHeader()
{
    PixelView picture = frames[0];
    // The header takes one row's height at the top of the content; clipping to the picture keeps
    // the drawing inside the frame of a very small list.
    const Rect strip =
        Rect{content.left, content.top, content.right, content.top + kMessengerRowHeight}.clipped(picture.bounds());
    const Point at{fromX + 2, GetGumpArtSize(kTopEdgeArt).height};
    const UnicodeFontScope font(UnicodeGetFont());
    UnicodeSetStyle(kStateStyle);
    switch (gMessengerState) {
    case MessengerState::Ready:
        // The column labels appear only above actual messages; an empty store gets a sentence
        // instead.
        if (MessageCount() == 0) {
            UnicodeDrawString(picture, u"You have no messages.", at, kPlainText, strip);
            return;
        }
        UnicodeSetStyle(kLabelStyle);
        UnicodeDrawString(picture, Padded(u"From"), at, kGreyText, strip);
        UnicodeDrawString(picture, Padded(u"Subject"), {subjectX + 2, at.y}, kGreyText, strip);
        UnicodeDrawString(picture, Padded(u"Date"), {dateX + 2, at.y}, kGreyText, strip);
        return;
    case MessengerState::Waiting:
        UnicodeDrawString(picture, u"Waiting for messages...", at, kGreyText, strip);
        return;
    case MessengerState::Processing:
        UnicodeDrawString(picture, u"Processing...", at, kGreyText, strip);
        return;
    default:
        UnicodeDrawString(picture, u"Zorlan Messenger not available", at, kWarningText, strip);
        return;
    }
}

void CMessageListBox::BuildRows()
{
    // Held to the end, because the indices, counts and records used below must all belong to one
    // state of the store.
    const Lock lock(gMessengerLock);
    DeleteChildRows(*this);
    const int rowWidth = content.width();
    // The first row lies one row below the content's top, under the header, and moves up by the
    // scroll position.
    int top = content.top - scrollPosition + kMessengerRowHeight;
    // Rows of each table: the titles above the open group, its messages, and the titles below it.
    enum Table { Above, Open, Below };
    std::array<int, 3> made{};
    int rows = 0;
    bool pastOpen = false;
    const auto inView = [&] {
        // Only rows that fit wholly between the header and the bottom are made; a partly visible
        // row is left out.
        return top >= content.top + kMessengerRowHeight && top + kMessengerRowHeight <= content.bottom;
    };
    // Columns are relative to the row, not the list. With the content's left at 10, columns 10,
    // 130 and 250 become 30, 120 and 240, the sender being indented by 30.
    const std::array<int, 3> columns{fromX - content.left + kLineIndent, subjectX - content.left, dateX - content.left};
    for (int first = 0; first < MessageCount();) {
        int end = first + 1;
        bool unread = !MessageAt(first)->read;
        // A group is a run of neighbours matching its first message, so the same name further
        // down, after another, starts a second group. One unread message marks the whole title
        // unread.
        while (end < MessageCount() && GroupsWith(*MessageAt(first), *MessageAt(end))) {
            unread = unread || !MessageAt(end)->read;
            ++end;
        }
        // The group holding firstSelected is the open one; at -1 none is. A selection may run on
        // into later groups, but those stay closed.
        const bool open = firstSelected >= first && firstSelected < end;
        // Chosen before pastOpen changes, so the open group's own title still counts among those
        // above.
        const Table titles = pastOpen ? Below : Above;
        pastOpen = pastOpen || open;
        if (inView() && made[titles] < kMaxMessengerRows) {
            AddChild<CMessageTitleBox>(*this, first, GroupTitle(end - first, *MessageAt(end - 1)), unread, open)
                .SetRect({content.left, top, content.right, top + kMessengerRowHeight});
            ++made[titles];
        }
        // Counted whether or not a gump was made, so positions and scroll range cover the hidden
        // rows too.
        top += kMessengerRowHeight;
        ++rows;
        for (int index = first; open && index < end; ++index) {
            const MailRecord& record = *MessageAt(index);
            if (inView() && made[Open] < kMaxMessengerRows) {
                const bool selected =
                    index >= std::min(firstSelected, lastSelected) && index <= std::max(firstSelected, lastSelected);
                AddChild<CMessageLineBox>(
                    *this, index, std::array<std::u16string_view, 3>{record.fromName, record.subject, record.date},
                    !record.read, selected)
                    .SetRect({content.left, top, content.left + rowWidth, top + kMessengerRowHeight}, columns);
                ++made[Open];
            }
            top += kMessengerRowHeight;
            ++rows;
        }
        first = end;
    }
    // The distance by which header and rows exceed the content. Twelve rows in a content 180 high
    // give 216 - 180 + 18 = 54; scrolled that far, the last nine rows fill the space under the
    // header.
    contentHeight = RoundUp(rows * kMessengerRowHeight + content.top - content.bottom + kMessengerRowHeight);
}

void CMessageListBox::AskToRead()
{
    // Without a parent, or with one outside the chat family, nothing is asked.
    if (CGump* pWindow = parent(); pWindow && pWindow->IsChatFamily())
        pWindow->HandleButtonPress(kReadMessageButton);
}

void CMessageListBox::SelectMessage(int index)
{
    const platform::Modifiers held = platform::HeldModifiers();
    // Shift alone extends the selection and needs one to start from. From 4, shift on 7 selects 4
    // to 7; shift on 2 then selects 2 to 4, dropping the rest. The first end thus stays the lower
    // one, and moving it can change which group is open.
    if (held.shift && !held.ctrl && !held.alt) {
        if (firstSelected < 0)
            return;
        if (index < firstSelected) {
            lastSelected = firstSelected;
            firstSelected = index;
        } else {
            lastSelected = index;
        }
    } else if (firstSelected == index && lastSelected == index) {
        // The window's handler may delete this list, so its survival is checked before any member
        // is touched again.
        const Weak<CMessageListBox> self = this;
        AskToRead();
        if (!self)
            return;
    } else {
        firstSelected = lastSelected = index;
    }
    Redraw();
}

void CMessageListBox::PressTitle(int firstIndex, bool open)
{
    if (open) {
        // Clearing the selection is what closes a group, and selecting its first message is what
        // opens it; no separate open state is kept in the list.
        firstSelected = lastSelected = -1;
    } else if (firstSelected == firstIndex && lastSelected == firstIndex) {
        const Weak<CMessageListBox> self = this;
        AskToRead();
        if (!self)
            return;
    } else {
        firstSelected = lastSelected = firstIndex;
    }
    Redraw();
}

// The address list

CAddressListBox::CAddressListBox()
{
    typeLabel = "CAddressListBox";
}

void CAddressListBox::SetRect(const Rect& area)
{
    PlaceList(area);
    Redraw();
}

void CAddressListBox::Redraw()
{
    // Here too the rows come before the thumb, which needs the contentHeight they compute.
    PaintListFrame(*this);
    BuildRows();
    pScrollBar_->SetThumbPos(scrollPosition, contentHeight);
}

void CAddressListBox::BuildRows()
{
    const Lock lock(gMessengerLock);
    DeleteChildRows(*this);
    int rows = 0;
    for (int index = 0; index < AddressCount(); ++index) {
        // There is no header, so entry 0 starts at the content's top.
        const int top = content.top - scrollPosition + kMessengerRowHeight * index;
        if (top >= content.top && top + kMessengerRowHeight <= content.bottom && rows < kMaxMessengerRows) {
            AddChild<CAddressLineBox>(*this, index, AddressListText(index), index == selected)
                .SetRect({content.left, top, content.right, top + kMessengerRowHeight});
            ++rows;
        }
    }
    // Counts every entry, not just the rows made: twelve entries in a content 180 high scroll by
    // 36.
    contentHeight = RoundUp(AddressCount() * kMessengerRowHeight + content.top - content.bottom);
}

std::u16string AddressListText(int index)
{
    const AddressRecord* pEntry = AddressAt(index);
    // An index without an entry gives an empty text.
    if (!pEntry)
        return {};
    if (pEntry->description.empty() || pEntry->fixed)
        return pEntry->name;
    return pEntry->name + u" (" + pEntry->description + u")";
}

// The rows

CMessageTitleBox::CMessageTitleBox(CMessageListBox&, int first, std::u16string_view text, bool unread, bool isOpen)
    : firstIndex(first), open(isOpen), pCell_(&AddCell(*this, text, unread, false))
{
    typeLabel = "CMessageTitleBox";
}

void CMessageTitleBox::SetRect(const Rect& area)
{
    position = area.corner();
    size = area.size();
    CreateFrame(0, size, "HTMLBox frame0");
    pCell_->SetRect({kTitleIndent, 0, size.width - kTitleRightGap, size.height});
}

void CMessageTitleBox::HandleLButtonDown(Point at)
{
    // Copied before the press is passed on, since that may already rebuild the rows and delete
    // this title. A null list means it went too, and the press ends there.
    const int first = firstIndex;
    const bool wasOpen = open;
    if (CMessageListBox* pList = PressThroughList<CMessageListBox>(at))
        pList->PressTitle(first, wasOpen);
}

CMessageLineBox::CMessageLineBox(CMessageListBox&, int row, const std::array<std::u16string_view, 3>& texts,
                                 bool unread, bool isSelected)
    : index(row), selected(isSelected)
{
    typeLabel = "CMessageLineBox";
    for (size_t i = 0; i < cells_.size(); ++i) {
        cells_[i] = &AddCell(*this, texts[i], unread, selected);
        // The cells are numbered 0 to 2 in the order sender, subject, date.
        cells_[i]->id = static_cast<int>(i);
    }
}

void CMessageLineBox::SetRect(const Rect& area, const std::array<int, 3>& columns)
{
    position = area.corner();
    size = area.size();
    Bitmap& picture = CreateFrame(0, size, "HTMLBox frame0");
    // A selected row is inverted from its sender on: dark under the cells' light lettering.
    const PixelView pixels = picture;
    // The clamp keeps the fill inside the picture when the sender column lies outside the row.
    for (int y = 0; selected && y < pixels.height; ++y)
        std::fill(pixels.row(y) + std::clamp(columns[0], 0, pixels.width), pixels.row(y) + pixels.width, kPlainText);
    for (size_t i = 0; i < cells_.size(); ++i) {
        // Each cell ends 2 before the next column, the last 2 before the row's end: columns 30,
        // 120 and 240 in a width of 300 give 30 to 118, 120 to 238 and 240 to 298. Columns that
        // touch or cross still leave a cell one pixel wide.
        const int right = i + 1 < cells_.size() ? columns[i + 1] - kCellGap : size.width - kCellGap;
        cells_[i]->SetRect({columns[i], 0, std::max(right, columns[i] + 1), size.height});
    }
}

void CMessageLineBox::HandleLButtonDown(Point at)
{
    const int pressed = index;
    if (CMessageListBox* pList = PressThroughList<CMessageListBox>(at))
        pList->SelectMessage(pressed);
}

CAddressLineBox::CAddressLineBox(CAddressListBox&, int row, std::u16string_view text, bool isSelected)
    : index(row), selected(isSelected), pCell_(&AddCell(*this, text, false, isSelected))
{
    typeLabel = "CAddressLineBox";
}

void CAddressLineBox::SetRect(const Rect& area)
{
    position = area.corner();
    size = area.size();
    CreateFrame(0, size, "HTMLBox frame0");
    pCell_->SetRect({kAddressIndent, 0, size.width, size.height});
}

void CAddressLineBox::HandleLButtonDown(Point at)
{
    const int pressed = index;
    if (CAddressListBox* pList = PressThroughList<CAddressListBox>(at)) {
        pList->selected = pressed;
        // This deletes the pressed row itself, so nothing of it may be used afterwards.
        pList->Redraw();
    }
}
