// The message window: frame 1 holds the scroll with its labels and header texts, frame 0 that with the body over it.
#include "windows/commerce/bulletin_message_gump.h"

#include "app/core/strings.h"
#include "net/builders_windows.h"
#include "net/client_sock.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "ui/button_actions.h"
#include "ui/gump_tiles.h"
#include "ui/input_control_gump.h"
#include "ui/thumb_gump.h"
#include "windows/commerce/bulletin_board_gump.h"
#include "world/container.h"

#include <algorithm>

namespace {

// Draws and runs one window in two modes: a view of a message, with reply and sometimes remove
// buttons, or a form with a subject field and an editable body. The owner is the message item in a
// view and the board in a form, and the button actions rely on that. The constructor builds the
// children and then the picture; later changes to the body or the first shown line need a redraw,
// and a change of height needs the background rebuilt before it. Posting, replying and removing
// end in a packet to the server or a new form opened through the board's window.
constexpr GumpArt kBackgroundArt = 2080; // then 2081 and 2082 down the middle, and 2083 at the bottom
constexpr int kBackgroundMiddles = 2;
constexpr GumpArt kFormHeaderArt = 2179;
constexpr GumpArt kRuleArt = 2091;
constexpr GumpArt kHeaderRuleArt = 2101;
constexpr GumpArt kThumbArt = 2088;
constexpr GumpArt kResizeArt = 2094;
constexpr GumpArt kResizeHoverArt = 2095;
constexpr GumpArt kLineUpArt = 2084;
constexpr GumpArt kLineDownArt = 2085;
constexpr GumpArt kPostArt = 2182;
constexpr GumpArt kReplyArt = 2180;
constexpr GumpArt kRemoveArt = 2181;
constexpr Point kFormHeaderAt{97, 12};
constexpr Point kUpperRuleAt{30, 34};
constexpr int kLowerRuleRise = 48; // above the resize handle
constexpr Point kHeaderRuleAt{30, 110};
constexpr int kLabelX = 30;
constexpr int kLabelGap = 4;
constexpr int kAuthorTop = 40;
constexpr int kTimeTop = 56;
constexpr int kSubjectTop = 72;
constexpr int kTextDrop = 6; // of a header text below its label
constexpr int kLabelFont = 6;
constexpr Hue kLabelHue = 0;
constexpr Hue kEditHue = 8;
constexpr int kSubjectFieldTop = 76;
constexpr int kSubjectFieldHeight = 16;
constexpr int kSubjectFieldLength = 60;
constexpr int kCaretDrop = 4;
constexpr Point kThumbStart{254, 120};
// Like the other rises, this is taken from the window height less the height of the resize
// handle's art, so the item keeps its distance from the bottom edge.
constexpr int kThumbRise = 50;
constexpr int kHandleX = 139;
constexpr int kHandleRise = 3;
constexpr Point kLineUpAt{246, 106};
constexpr int kLineDownRise = 52;
constexpr int kButtonRise = 24;
constexpr int kActionX = 37;
constexpr int kRemoveX = 235;
constexpr int kBodyBottomGap = 50; // above the resize handle
constexpr const char* kReplyFormat = "RE: %s";

std::string Cut(std::string_view text, size_t length)
{
    return std::string(text.substr(0, length));
}

} // namespace

// Tells where a line must be split: keep counts the characters that stay, tailStart is where the
// rest begins. A keep of npos means the line fits both the width and the 80 characters. One blank
// at the break is dropped, so tailStart is then one more than keep.
LineBreak BreakOf(const std::string& line, int width)
{
    int last = FontManager::FindWrapBreak(CBBMsgGump::kTextFont, line, width).last;
    const auto most = static_cast<int>(CBBMsgGump::kLineLength);
    if (last < 0 && line.size() <= CBBMsgGump::kLineLength)
        return {};
    // Narrow enough but longer than a line holds: it breaks at its last blank within the line, else at the end.
    if (last < 0 || last >= most) {
        // The search takes in one character past the limit, since a blank right after a full line
        // is a good break. With the last blank at 75, last is 74, keep 75 and tailStart 76; with
        // no blank, 80 characters are kept. A blank at 0 is passed over because it would keep
        // nothing.
        const size_t blank = std::string_view(line).substr(0, CBBMsgGump::kLineLength + 1).rfind(' ');
        last = blank != std::string::npos && blank > 0 ? static_cast<int>(blank) - 1 : most - 1;
    }
    const auto keep = static_cast<size_t>(last) + 1;
    return {.keep = keep, .tailStart = keep < line.size() && line[keep] == ' ' ? keep + 1 : keep};
}

namespace {

// The cast holds because the actions below are given only to buttons that the CBBMsgGump
// constructor makes.
CBBMsgGump& MessageOf(CGump& window)
{
    return static_cast<CBBMsgGump&>(window);
}

// Post deletes the window, so nothing may touch it after this call.
void BBMsgPost(CGump& window)
{
    MessageOf(window).Post();
}

void BBMsgReply(CGump& window)
{
    MessageOf(window).Reply();
}

void BBMsgRemove(CGump& window)
{
    MessageOf(window).Remove();
}

void BBMsgScrollUp(CGump& window)
{
    MessageOf(window).ScrollBody(-1);
}

void BBMsgScrollDown(CGump& window)
{
    MessageOf(window).ScrollBody(1);
}

int HandleHeight()
{
    return GetGumpArtSize(kResizeArt).height;
}

// Null when the message is null, lies in no container, or its container has no board window open.
// The IsBBGump test is what makes the cast valid.
CBBGump* BoardWindowOf(const CDynamicObj* pMessage)
{
    CContainerObj* pBoard = pMessage ? pMessage->pContainer : nullptr;
    CGump* pWindow = pBoard ? pBoard->containerGump.get() : nullptr;
    return pWindow && pWindow->IsBBGump() ? static_cast<CBBGump*>(pWindow) : nullptr;
}

} // namespace

CBBMsgGump::CBBMsgGump(const BBMessage& message)
    : CWindowGump("bbmsg gump"), form_(message.form), replyTo_(message.replyTo),
      poster_(Cut(message.poster, kPosterLength)), subject_(Cut(message.subject, kSubjectLength)),
      time_(Cut(message.time, kTimeLength))
{
    owner = message.pOwner;
    // The owner also points back at this window, besides the window's own link to its owner.
    if (message.pOwner)
        message.pOwner->secondGump = this;
    gumpArt = kBackgroundArt;
    size = {GetGumpArtSize(kBackgroundArt).width, kOpenHeight};
    // Kept at 1 or more because the caret and scrolling code divide by it.
    lineHeight_ = std::max(FontManager::CalcInfo(CBBMsgGump::kTextFont, "Aq").height, 1);
    const int h = size.height - HandleHeight();
    bodyBottom_ = h - kBodyBottomGap;
    thumb_ = &AddChild<CThumbGump>(ThumbLayout{.at = kThumbStart, .trackEnd = h - kThumbRise, .art = kThumbArt});
    thumb_->SetPos(0, 1);
    std::vector<ButtonLayout> buttons = {
        {.at = {kHandleX, h - kHandleRise},
         .art = {.normal = kResizeArt, .hover = kResizeHoverArt},
         .action = StartBBMsgGumpResize},
        {.at = kLineUpAt, .art = {.normal = kLineUpArt}, .action = BBMsgScrollUp, .mode = ButtonMode::Repeat},
        {.at = {kLineUpAt.x, h - kLineDownRise},
         .art = {.normal = kLineDownArt},
         .action = BBMsgScrollDown,
         .mode = ButtonMode::Repeat},
        {.at = {kActionX, h - kButtonRise},
         .art = {.normal = form_ ? kPostArt : kReplyArt},
         .action = form_ ? BBMsgPost : BBMsgReply},
    };
    AddButtons(*this, buttons);

    // The owner's gump is the message's header line when the board shows one. Removal is offered
    // only in a view, to a reader whose name equals the poster's, and only while that header shows
    // no replies. With no header the message counts as having none.
    const CBBLineGump* pHeader = nullptr;
    if (const CDynamicObj* pMessage = message.pOwner; pMessage && pMessage->gump && pMessage->gump->IsBBLineGump())
        pHeader = static_cast<const CBBLineGump*>(pMessage->gump.get());
    const bool repliedTo = pHeader && pHeader->replyState != CBBLineGump::kNoReplies;
    if (!form_ && poster_ == CApp::name && !repliedTo) {
        removeButton_ = &AddButton(
            *this, {.at = {kRemoveX, h - kButtonRise}, .art = {.normal = kRemoveArt}, .action = BBMsgRemove});
    }
    if (form_) {
        const int label = FontManager::CalcInfo(kLabelFont, "Subject:").width;
        CInputControlGump& field = AddChild<CInputControlGump>(
            Point{kLabelX + kLabelGap + label, kSubjectFieldTop},
            Size{kBodyRight - kLabelX - label - kLabelGap, std::max(kSubjectFieldHeight, lineHeight_)}, InputMode::Text,
            kSubjectFieldLength, TextStyle{.font = CBBMsgGump::kTextFont, .hue = kEditHue}, true, false, false);
        // A font taller than the field would lose the bottom of its letters.
        field.topMargin = 0;
        field.fit = true;
        field.SetText(subject_.substr(0, kSubjectFieldLength));
        // A new form starts with the caret after the subject's text, so the body shows no caret
        // until it is clicked.
        CGumpManager::SetFocus(&field);
        field.HandleKeyPress(GumpKey::End);
        field.Redraw();
        subjectField_ = &field;
    }
    // Frame 0 is made first, then the background in frame 1, and last the body drawing, which
    // copies frame 1 over frame 0 and does nothing while frame 1 is missing.
    CreateFrame(kFullFrame, size, "bbmsg frame0");
    DrawBackground();
    RedrawBody();
}

CBBMsgGump::~CBBMsgGump() = default;

// Focus in the subject field, a child, does not count, so keys typed there never edit the body.
bool CBBMsgGump::HasFocus() const
{
    return gFocusGump == this;
}

// Makes frame 1 anew at the current size. Frame 0 still shows the old picture until RedrawBody
// copies this one over it.
void CBBMsgGump::DrawBackground()
{
    const PixelView picture = CreateFrame(kIconFrame, size, "bbmsg frame1").view();
    const int h = size.height - HandleHeight();
    DrawVerticalGumpTiles(kBackgroundArt, kBackgroundMiddles, picture, 0, 0);
    if (form_)
        DrawGumpArt(PixelCopyTransparent, kFormHeaderArt, kFormHeaderAt, picture);
    DrawGumpArt(PixelCopyTransparent, kRuleArt, kUpperRuleAt, picture);
    // The rule over the body may be a sheet that the body is written on; it ends at the rule below the body.
    const Rect sheet{0, 0, kBodyRight, h - kLowerRuleRise};
    // At least 1, or art without a width would keep the loop from ending.
    const int step = std::max(GetGumpArtSize(kHeaderRuleArt).width, 1);
    for (int x = kHeaderRuleAt.x; x < kBodyRight; x += step)
        DrawGumpArtClipped(PixelCopyTransparent, kHeaderRuleArt, sheet, {x, kHeaderRuleAt.y}, picture);
    DrawGumpArt(PixelCopyTransparent, kRuleArt, {kUpperRuleAt.x, h - kLowerRuleRise}, picture);

    struct Header {
        const char* pLabel;
        int top;
        const std::string* pText;
    };
    // A form has no subject text here, since the input field stands in its place.
    const Header headers[] = {
        {"Author:", kAuthorTop, &poster_},
        {"Time:", kTimeTop, &time_},
        {"Subject:", kSubjectTop, form_ ? nullptr : &subject_},
    };
    const Rect clip{0, 0, kBodyRight, size.height};
    for (const Header& header : headers) {
        const TextMetrics label = FontManager::CalcInfo(kLabelFont, header.pLabel);
        FontManager::DrawStringBufLine({kLabelX, header.top + label.baseLine}, {.font = kLabelFont, .hue = kLabelHue},
                                       header.pLabel, picture, clip);
        if (!header.pText)
            continue;
        const TextMetrics text = FontManager::CalcInfo(CBBMsgGump::kTextFont, "Aq");
        FontManager::DrawStringBufEllips({kLabelX + kLabelGap + label.width, header.top + kTextDrop + text.baseLine},
                                         {.font = CBBMsgGump::kTextFont, .hue = kInkHue}, *header.pText, picture, clip);
    }
}

// Cuts the line to 80 characters without wrapping it and drops lines past the view's limit. It
// neither redraws nor moves the thumb.
void CBBMsgGump::AddBodyLine(std::string_view line)
{
    if (static_cast<int>(body_.size()) < kMostViewLines)
        body_.push_back(Cut(line, kLineLength));
}

void CBBMsgGump::RedrawBody()
{
    if (frames.size() <= kIconFrame)
        return;
    const PixelView picture = frame(kFullFrame);
    // The copy wipes the old text and caret, so the lines are drawn on a clean background.
    BlitBitmap(PixelCopy, frame(kIconFrame), {}, picture);
    const TextMetrics metrics = FontManager::CalcInfo(CBBMsgGump::kTextFont, "Aq");
    const Rect clip{kBodyLeft, kBodyTop, kBodyRight, bodyBottom_};
    const int count = static_cast<int>(body_.size());
    // Only lines that fit whole are drawn: with 100 pixels of body and lines of 18, five are shown
    // and the last 10 pixels stay empty.
    for (int i = firstLine_, y = kBodyTop; i < count && y + lineHeight_ <= bodyBottom_; ++i, y += lineHeight_) {
        FontManager::DrawStringBufEllips({kBodyLeft, y + metrics.baseLine},
                                         {.font = CBBMsgGump::kTextFont, .hue = kInkHue}, body_[static_cast<size_t>(i)],
                                         picture, clip);
    }
    if (!form_ || !HasFocus() || caretLine_ < firstLine_)
        return;
    const int y = kBodyTop + (caretLine_ - firstLine_) * lineHeight_;
    // On the line after the last there is no text to measure, so the caret stands at the left
    // edge.
    const std::string_view line = caretLine_ < count ? std::string_view(body_[static_cast<size_t>(caretLine_)]) : "";
    const int x = kBodyLeft + FontManager::CalcWidthN(CBBMsgGump::kTextFont, caretColumn_, line);
    // The clip is wider and 4 pixels deeper than the body's, or the lowered underscore would be
    // cut at the end of a full line or on the bottom one.
    FontManager::DrawStringBufLine({x, y + metrics.baseLine + kCaretDrop},
                                   {.font = CBBMsgGump::kTextFont, .hue = kEditHue}, "_", picture,
                                   {kBodyLeft, kBodyTop, size.width, bodyBottom_ + kCaretDrop});
}

void CBBMsgGump::SetThumb()
{
    if (thumb_)
        thumb_->SetPos(firstLine_, static_cast<int>(body_.size()));
}

void CBBMsgGump::ScrollBody(int by)
{
    const int count = static_cast<int>(body_.size());
    // The last line may come up to the top of the body, and an empty body stays at 0. The caret
    // does not move, so it can leave the view until the next key that is handled brings it back.
    firstLine_ = std::clamp(firstLine_ + by, 0, std::max(count - 1, 0));
    RedrawBody();
    SetThumb();
}

void CBBMsgGump::HandleScroll(int offset, int range, CThumbGump&)
{
    const int count = static_cast<int>(body_.size());
    if (count == 0)
        return;
    firstLine_ = static_cast<int>(std::min<int64_t>(int64_t{offset} * count / std::max(range, 1), count - 1));
    RedrawBody();
}

// Only the height changes; the width asked for is ignored. Children below the middle of the old
// height move with the bottom edge and the others stay: from 400 to 450, a button at 300 goes to
// 350 and one at 106 keeps its place. The thumb gets a new track end instead.
void CBBMsgGump::Resize(Size extent, int)
{
    const int oldHeight = size.height;
    const int by = extent.height - oldHeight;
    for (CGump* pChild : children()) {
        if (pChild->IsThumbGump()) {
            auto* pThumb = static_cast<CThumbGump*>(pChild);
            pThumb->SetTrackEnd(extent.height - HandleHeight() - kThumbRise);
        } else if (pChild->position.y > oldHeight / 2) {
            pChild->position.y += by;
        }
    }
    size.height = extent.height;
    bodyBottom_ = size.height - HandleHeight() - kBodyBottomGap;
    CreateFrame(kFullFrame, size, "bbmsg frame0");
    DrawBackground();
    RedrawBody();
}

void CBBMsgGump::Post()
{
    // The field's text is what the player last typed; subject_ is only what the form opened with.
    const CInputControlGump* pField = subjectField_;
    const std::string subject = pField ? std::string(pField->text()) : subject_;
    const CDynamicObj* pBoard = AsDynamic(owner.get());
    SendPacket(BuildBulletinPost(pBoard ? pBoard->serial : 0, replyTo_, subject, body_));
    // Comes last because the packet is built from the window's own members.
    delete this;
}

// A reply to a reply answers the message that began the thread.
void CBBMsgGump::Reply()
{
    // A null message gives no board window, so pMessage is not null where its serial is read. Each
    // reply puts another prefix before the subject: "RE: Sale" becomes "RE: RE: Sale".
    const CDynamicObj* pMessage = AsDynamic(owner.get());
    if (CBBGump* pBoard = BoardWindowOf(pMessage))
        pBoard->OpenPostForm(replyTo_ != 0 ? replyTo_ : pMessage->serial, Format(kReplyFormat, subject_.c_str()));
}

// Only asks the server; the window and the message's header are left as they are.
void CBBMsgGump::Remove()
{
    const CDynamicObj* pMessage = AsDynamic(owner.get());
    if (pMessage && pMessage->pContainer)
        SendPacket(BuildBulletinRequest(BulletinAction::Remove, pMessage->pContainer->serial, pMessage->serial));
}

// Can be called again, or on a window that never had the button, since deleting null does nothing.
void CBBMsgGump::DropRemoveButton()
{
    delete removeButton_.get();
    removeButton_ = nullptr;
}

// Takes the remove button off each open view of this message. Only a child is deleted, not a
// window from the list being walked.
void ForgetRemoveButtons(const CDynamicObj& message)
{
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsBBMsgGump() && pGump->owner.get() == &message)
            static_cast<CBBMsgGump*>(pGump)->DropRemoveButton();
    }
}
