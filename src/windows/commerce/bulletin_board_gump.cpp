// The board window and its header lines. Every change of the list lays all lines out anew from the first shown one,
// so the shown headers always stand one line apart whatever was added, removed or folded.
#include "windows/commerce/bulletin_board_gump.h"

#include "app/core/exit_list.h"
#include "net/builders_windows.h"
#include "net/client_sock.h"
#include "render/back_buffer.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "ui/thumb_gump.h"
#include "windows/commerce/bulletin_message_gump.h"
#include "world/container.h"

#include <algorithm>

namespace {

constexpr GumpArt kBoardArt = 2170;
constexpr GumpArt kThumbArt = 2088;
constexpr GumpArt kLineArt = 5411;
// This art is not drawn; its size alone gives the area of a line where a click can fold it.
constexpr GumpArt kFoldArea = 5401;
constexpr GumpArt kFoldedArt = 55;
constexpr GumpArt kUnfoldedArt = 56;
constexpr int kTitleFont = 2;
constexpr Point kTitleCentre{240, 47};
constexpr int kThreadX = 109;
constexpr int kThreadWidth = 246;
// Replies are indented by 20 and are 20 narrower, so both kinds of line end at 355.
constexpr int kReplyX = 129;
constexpr int kReplyWidth = 226;
constexpr Point kLineArtAt{18, 0};
constexpr int kLineTextGap = 24; // after the line art's width
constexpr int kLineFont = 9;
constexpr int kFoldReleaseRight = 22; // a release left of this folds at once
constexpr Point kThumbStart{356, 162};
constexpr int kThumbTrackEnd = 316;
constexpr Rect kPostArea{21, 171, 92, 250};
constexpr Rect kScrollUpArea{356, 144, 374, 156};
constexpr Rect kScrollDownArea{356, 320, 374, 334};

CBBGump& BoardOf(CGump& window)
{
    return static_cast<CBBGump&>(window);
}

// A parent serial of 0 marks a new thread, not a reply.
void BBNewMessage(CGump& board)
{
    BoardOf(board).OpenPostForm(0, "");
}

void BBScrollUp(CGump& board)
{
    BoardOf(board).ScrollUp();
}

void BBScrollDown(CGump& board)
{
    BoardOf(board).ScrollDown();
}

ButtonLayout AreaButton(const Rect& area, GumpAction action, ButtonMode mode)
{
    return {.at = area.corner(),
            .area = ButtonArea(area.left, area.top, area.right, area.bottom),
            .action = action,
            .mode = mode};
}

// Accepts null, so that a message or board that has gone gives serial 0.
Serial SerialOf(const CDynamicObj* pItem)
{
    return pItem ? pItem->serial : 0;
}

} // namespace

CBBGump::CBBGump(CDynamicObj& board, std::string_view title) : CWindowGump("bulletinboard gump")
{
    owner = &board;
    // A request left unanswered by an earlier board would otherwise block opening messages on this
    // one.
    gBBBodyPending = false;
    if (CContainerObj* pContainer = AsContainer(&board))
        pContainer->containerGump = this;
    else
        board.gump = this;
    const PixelView picture = SetBackground(kBoardArt, "bulletinboard frame0").view();
    position = {(gScreenWidth - size.width) / 2, (gScreenHeight - size.height) / 2};
    const TextMetrics metrics = FontManager::CalcInfo(kTitleFont, title);
    // The title goes straight into the background picture, so it needs no drawing later. A title
    // 100 wide starts at 240 - 50 = 190.
    FontManager::DrawStringBufLine(
        {kTitleCentre.x - metrics.width / 2, metrics.baseLine - metrics.height / 2 + kTitleCentre.y},
        {.font = kTitleFont, .hue = kInkHue}, title, picture, bounds());
    thumb_ = &AddChild<CThumbGump>(ThumbLayout{.at = kThumbStart, .trackEnd = kThumbTrackEnd, .art = kThumbArt});
    thumb_->SetPos(0, 1);
    const ButtonLayout buttons[] = {
        AreaButton(kPostArea, BBNewMessage, ButtonMode::Click),
        AreaButton(kScrollUpArea, BBScrollUp, ButtonMode::Repeat),
        AreaButton(kScrollDownArea, BBScrollDown, ButtonMode::Repeat),
    };
    AddButtons(*this, buttons);
}

// The messages go with the board; their headers, going with them, leave the list alone while it closes.
CBBGump::~CBBGump()
{
    // Must be set before anything is deleted, because RemoveMessageLine checks it and then does
    // nothing.
    closing_ = true;
    gBBBodyPending = false;
    // Each header's destructor calls Forget, which erases it from lines_, so the loop needs a
    // copy. They are deleted here, while lines_ still exists for Forget to use.
    for (CBBLineGump* pLine : std::vector<CBBLineGump*>(lines_))
        delete pLine;
    CContainerObj* pContainer = AsContainer(owner.get());
    // If another window has since taken over the container, its contents are left alone. The link
    // is cleared before the contents go, so they no longer find this window through it.
    if (pContainer && pContainer->containerGump.get() == this) {
        pContainer->containerGump = nullptr;
        const TearDownScope quiet;
        pContainer->DeleteContents();
    }
}

Serial CBBGump::boardSerial() const
{
    return SerialOf(AsDynamic(owner.get()));
}

// A null message has no line, so callers may pass a parent that is missing or already gone.
CBBLineGump* CBBGump::LineOf(const CDynamicObj* pMessage) const
{
    for (CBBLineGump* pLine : lines_) {
        if (pMessage && pLine->owner.get() == pMessage)
            return pLine;
    }
    return nullptr;
}

// Keeps the order of lines_, in which replies follow their thread, and leaves out those that are
// folded away.
std::vector<CBBLineGump*> CBBGump::ShownLines() const
{
    std::vector<CBBLineGump*> shown;
    std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(shown),
                 [](const CBBLineGump* pLine) { return pLine->IsShown(); });
    return shown;
}

// The heights are counted so that firstShown_ lands on the top of the list area: if two shown
// lines come before it, the first starts two line heights higher. A folded reply takes up no
// height and is made invisible. Lines that do not fit wholly inside the area are hidden too. If
// the first line has gone or been folded away, the list returns to its start.
void CBBGump::Layout()
{
    const std::vector<CBBLineGump*> shown = ShownLines();
    if (!firstShown_ || !firstShown_->IsShown())
        firstShown_ = shown.empty() ? nullptr : shown.front();
    const auto first = std::find(shown.begin(), shown.end(), firstShown_.get());
    int top = kListArea.top - kLineHeight * static_cast<int>(first - shown.begin());
    for (CBBLineGump* pLine : lines_) {
        pLine->position.y = top;
        const bool inside = top >= kListArea.top && top + kLineHeight <= kListArea.bottom;
        pLine->visible = pLine->IsShown() && inside;
        top += pLine->IsShown() ? kLineHeight : 0;
    }
}

void CBBGump::SetThumb(int leastCount)
{
    const std::vector<CBBLineGump*> shown = ShownLines();
    const auto first = std::find(shown.begin(), shown.end(), firstShown_.get());
    const int index = first == shown.end() ? 0 : static_cast<int>(first - shown.begin());
    // With five shown lines and the third on top the thumb is at 2 of 4. A leastCount of 2 keeps
    // the range at 1 when a single line is shown.
    if (thumb_)
        thumb_->SetPos(index, std::max(static_cast<int>(shown.size()), leastCount) - 1);
}

// A thread goes to the end of the list and a reply after the replies its parent already has. A
// reply whose parent has no line also goes to the end, but stays hidden because IsShown finds no
// unfolded parent.
void CBBGump::AddMessageLine(CDynamicObj& message, CDynamicObj* pParent, std::string_view poster,
                             std::string_view subject, std::string_view time)
{
    std::string text = std::string(poster) + " - " + std::string(subject) + " [" + std::string(time) + "]";
    auto where = lines_.end();
    if (CBBLineGump* pParentLine = LineOf(pParent)) {
        // The first reply turns a plain line into a folded thread, so its header must be drawn
        // again to gain the icon.
        if (pParentLine->replyState == CBBLineGump::kNoReplies) {
            pParentLine->replyState = CBBLineGump::kFolded;
            pParentLine->Render();
            ForgetRemoveButtons(*pParent);
        }
        where = std::find(lines_.begin(), lines_.end(), pParentLine) + 1;
        // Replies stand directly behind their thread, so the first line without a parent message
        // begins the next thread.
        while (where != lines_.end() && (*where)->parentMessage)
            ++where;
    }
    CBBLineGump& line = AddChild<CBBLineGump>(message, pParent, std::move(text), pParent ? kReplyX : kThreadX,
                                              pParent ? kReplyWidth : kThreadWidth);
    lines_.insert(where, &line);
    Layout();
}

void CBBGump::RemoveMessageLine(CBBLineGump& line)
{
    if (closing_)
        return;
    CBBLineGump* pParentLine = LineOf(line.parentMessage.get());
    if (pParentLine) {
        // When the last reply goes, the parent has nothing left to fold and loses its icon.
        const bool otherReply = std::any_of(lines_.begin(), lines_.end(), [&](const CBBLineGump* pOther) {
            return pOther != &line && pOther->parentMessage.get() == line.parentMessage.get();
        });
        if (!otherReply) {
            pParentLine->replyState = CBBLineGump::kNoReplies;
            pParentLine->Render();
        }
    }
    if (firstShown_.get() == &line) {
        const std::vector<CBBLineGump*> shown = ShownLines();
        const auto at = std::find(shown.begin(), shown.end(), &line);
        firstShown_ = at + 1 != shown.end() ? *(at + 1) : at != shown.begin() ? *(at - 1) : nullptr;
    }
    // The header's destructor takes it out of lines_ through Forget, so the layout that follows
    // closes the gap.
    delete &line;
    Layout();
}

void CBBGump::Forget(const CBBLineGump& line)
{
    lines_.erase(std::remove(lines_.begin(), lines_.end(), &line), lines_.end());
}

void CBBGump::ScrollUp()
{
    const std::vector<CBBLineGump*> shown = ShownLines();
    const auto at = std::find(shown.begin(), shown.end(), firstShown_.get());
    // Not found also covers an empty list, where there is nothing to step to.
    if (at == shown.end() || at == shown.begin())
        return;
    firstShown_ = *(at - 1);
    Layout();
    SetThumb();
}

void CBBGump::ScrollDown()
{
    const std::vector<CBBLineGump*> shown = ShownLines();
    const auto at = std::find(shown.begin(), shown.end(), firstShown_.get());
    // Scrolling ends with the last shown line at the top of the area, not at the bottom.
    if (at == shown.end() || at + 1 == shown.end())
        return;
    firstShown_ = *(at + 1);
    Layout();
    SetThumb();
}

void CBBGump::HandleScroll(int offset, int range, CThumbGump&)
{
    const std::vector<CBBLineGump*> shown = ShownLines();
    if (shown.empty())
        return;
    const auto count = static_cast<int64_t>(shown.size());
    const int64_t index = std::min(int64_t{offset} * count / std::max(range, 1), count - 1);
    firstShown_ = shown[static_cast<size_t>(index)];
    Layout();
}

// Opens the message window as an empty form to be filled in: the poster is the player's own name
// and the time is just a fixed label.
void CBBGump::OpenPostForm(Serial replyTo, std::string_view subject)
{
    CDynamicObj* pBoard = AsDynamic(owner.get());
    OpenTopLevel<CBBMsgGump>(BBMessage{.pOwner = pBoard,
                                       .replyTo = replyTo,
                                       .poster = CApp::name,
                                       .subject = std::string(subject),
                                       .time = "Date/Time",
                                       .form = true});
}

// Whether this is a reply is kept apart from the weak link to the parent message. If the parent
// goes, the link becomes null, but the line still counts as a reply and stays hidden instead of
// turning up as a thread. The height on the board is provisional until Layout sets it.
CBBLineGump::CBBLineGump(CDynamicObj& message, CDynamicObj* pParent, std::string text, int x, int width)
    : CGump("bbline gump", {x, CBBGump::kListArea.top}, {width, CBBGump::kLineHeight}), parentMessage(pParent),
      text_(std::move(text)), isReply_(pParent != nullptr)
{
    owner = &message;
    message.gump = this;
    Render();
}

// Keeps the board's list free of dangling pointers, however the header comes to be deleted.
CBBLineGump::~CBBLineGump()
{
    if (CBBGump* pBoard = board())
        pBoard->Forget(*this);
}

// Null when the header has no parent or the parent is not a board; callers have to check.
CBBGump* CBBLineGump::board() const
{
    CGump* pParent = parent();
    return pParent && pParent->IsBBGump() ? static_cast<CBBGump*>(pParent) : nullptr;
}

Serial CBBLineGump::messageSerial() const
{
    return SerialOf(AsDynamic(owner.get()));
}

Serial CBBLineGump::parentSerial() const
{
    return SerialOf(parentMessage.get());
}

// Threads are always shown. A reply depends on its parent's line, which is looked up each time, so
// folding a thread needs no change to its replies.
bool CBBLineGump::IsShown() const
{
    if (!isReply_)
        return true;
    const CBBGump* pBoard = board();
    const CBBLineGump* pParentLine = pBoard ? pBoard->LineOf(parentMessage.get()) : nullptr;
    return pParentLine && pParentLine->replyState == kUnfolded;
}

void CBBLineGump::Render()
{
    // A new frame is made each time, so the old fold icon does not remain under the new one.
    const PixelView picture = CreateFrame(0, size, "bbline frame0").view();
    DrawGumpArt(PixelCopyTransparent, kLineArt, kLineArtAt, picture);
    if (replyState != kNoReplies)
        DrawGumpArt(PixelCopyTransparent, replyState == kFolded ? kFoldedArt : kUnfoldedArt, {}, picture);
    const TextMetrics metrics = FontManager::CalcInfo(kLineFont, "Aq");
    const int x = GetGumpArtSize(kLineArt).width + kLineTextGap;
    FontManager::DrawStringBufEllips({x, (size.height - metrics.height) / 2 + metrics.baseLine},
                                     {.font = kLineFont, .hue = kInkHue}, text_, picture, bounds());
}

void CBBLineGump::Draw(const Rect& clip)
{
    if (visible)
        DrawPixels(frame(), clip.clipped(screenRect()), PixelCopyTransparent);
}

void CBBLineGump::TryFold(Point at)
{
    CBBGump* pBoard = board();
    // The point is relative to the line. Lines without replies and clicks outside the icon's area
    // are ignored, so callers need not test for either.
    if (replyState == kNoReplies || !pBoard || !Rect::At({}, GetGumpArtSize(kFoldArea)).contains(at))
        return;
    replyState = replyState == kFolded ? kUnfolded : kFolded;
    Render();
    // The layout comes first, because it may choose another first line, from which the thumb's
    // place is then worked out.
    pBoard->Layout();
    pBoard->SetThumb(2);
}

void CBBLineGump::HandleLButtonDown(Point at)
{
    // The board is raised, since a header is just a part of it.
    if (CBBGump* pBoard = board())
        pBoard->BringToFront();
    click_.Press(at);
    grab = at;
    dragging_ = true;
}

void CBBLineGump::HandleMouseDrag(Point at)
{
    click_.Drag(at);
    // Dragging a header moves the whole board. The header moves along with it, so the grabbed
    // point stays under the pointer.
    if (CBBGump* pBoard = board(); pBoard && dragging_)
        pBoard->Move(at - grab);
}

// A release on the fold icon folds at once, and the click is then done with, so that its time running out does not
// fold the thread back.
void CBBLineGump::HandleLButtonUp(Point at)
{
    dragging_ = false;
    // Read before Release, which ends the press and may reset it.
    const bool wasHeld = click_.held;
    const bool doubleClick = click_.Release();
    MouseManager::SetCapture(nullptr);
    if (wasHeld)
        return;
    if (doubleClick) {
        const CBBGump* pBoard = board();
        // One message body is asked for at a time; further double clicks do nothing while the
        // shared flag is set.
        if (gBBBodyPending || !pBoard)
            return;
        gBBBodyPending = true;
        // Noted before the request goes out, for use when the body arrives; it is 0 for the head
        // of a thread.
        gBBReplyParent = parentSerial();
        SendPacket(BuildBulletinRequest(BulletinAction::Body, pBoard->boardSerial(), messageSerial()));
    } else if (at.x < kFoldReleaseRight && click_.state == ClickState::First) {
        click_.state = ClickState::None;
        TryFold(at);
    }
}

void CBBLineGump::HandleMouseTick()
{
    // A single click is known as such once the time for a second one has run out. Clicks in the
    // fold area but right of the quick release strip fold the thread here, judged by the point of
    // the press.
    if (click_.Tick() == ClickTimeout::Click)
        TryFold(click_.point);
}

// The window passed in must be a header line, as the cast is not checked. Going through the board
// also updates the parent's icon and the layout; a header without a board is just deleted.
void RemoveBulletinLine(CGump& line)
{
    auto& header = static_cast<CBBLineGump&>(line);
    if (CBBGump* pBoard = header.board())
        pBoard->RemoveMessageLine(header);
    else
        delete &header;
}
