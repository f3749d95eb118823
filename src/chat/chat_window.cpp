/*
 * Carries the behaviour of a chat window that can shrink to an icon: hit testing, drawing,
 * dragging, focus and added text. Hit testing and drawing split on the minimised state: open, the
 * window consists of its children; minimised, it is its own icon frame. A press records the grab
 * point and counts clicks, the mouse tick marks a long press, and ReleaseIcon then decides whether
 * to restore the window. Keys and the loss of focus go to the input box, new lines to the
 * conversation.
 */
#include "chat/chat_window.h"

#include "chat/chat_gump.h"
#include "chat/chat_menu.h"
#include "platform/clock.h"
#include "render/back_buffer.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "text/translation.h"
#include "ui/button_gump.h"
#include "ui/icon_grid.h"

#include <algorithm>

namespace {

constexpr GumpArt kIconArt = 2642;
constexpr int kSmallestPaneHeight = 90;

} // namespace

ChatWindowGump::ChatWindowGump()
{
    CreateFrameFromArt(kIconFrame, kIconArt, "ChatGump frame1");
    minimisedSize = GetGumpArtSize(kIconArt);
}

bool ChatWindowGump::HitTest(Point at) const
{
    if (!minimised) {
        const Point onScreen = GumpToScreenCoords(at);
        for (const CGump* pChild = firstChild(); pChild; pChild = pChild->next()) {
            // Each child is asked in its own coordinates, reached by way of the screen's. A gap
            // between the children is not part of the window.
            if (pChild->visible && pChild->HitTest(pChild->ScreenToGumpCoords(onScreen)))
                return true;
        }
        return false;
    }
    // Pixels of value 0 do not count, so the icon is hit only where its picture is.
    return frame(kIconFrame).at(at) != 0;
}

CGump* ChatWindowGump::GetGumpAt(Point at, const CGump* pExcluded)
{
    if (!HitTest(at))
        return nullptr;
    if (minimised)
        return this;
    const Point onScreen = GumpToScreenCoords(at);
    for (CGump* pChild : children()) {
        // If the excluded child is the only one under the point, the window itself is the answer.
        if (pChild == pExcluded || !pChild->visible)
            continue;
        if (const Point inChild = pChild->ScreenToGumpCoords(onScreen); pChild->HitTest(inChild))
            return pChild->GetGumpAt(inChild);
    }
    return this;
}

void ChatWindowGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    if (!minimised) {
        for (CGump* pChild : childrenBackToFront())
            pChild->Draw(clip);
        return;
    }
    const Rect screen{0, 0, gScreenWidth, gScreenHeight};
    BlitBitmapClipped(PixelCopyTransparent, frame(kIconFrame), clip.clipped(screen), screenPosition(), gBackBuffer);
}

void ChatWindowGump::DrawIcon()
{
    if (std::ssize(frames) <= kIconFrame)
        return;
    frames[kIconFrame].Clear();
    DrawGumpArt(PixelCopy, kIconArt, {}, frames[kIconFrame]);
}

void ChatWindowGump::HandleLButtonDown(Point at)
{
    BringToFront();
    grab = at;
    buttonDown_ = true;
    if (!minimised)
        return;
    const uint32_t now = platform::TickCount();
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32. A
    // press that comes too late, or a third one, starts again at 1.
    if (clickCount_ == 1 && now - firstClickTime_ <= platform::kDoubleClickTime) {
        clickCount_ = 2;
        return;
    }
    clickCount_ = 1;
    firstClickTime_ = now;
    longPress_ = false;
}

void ChatWindowGump::HandleMouseTick()
{
    // Held beyond the double-click time counted from the first press, the icon no longer restores
    // on release.
    if (buttonDown_ && minimised && platform::TickCount() - firstClickTime_ > platform::kDoubleClickTime)
        longPress_ = true;
}

void ChatWindowGump::HandleMouseDrag(Point at)
{
    // Moves by the distance from the grab point: grabbed at (10, 5) and dragged to (13, 5) gives
    // (3, 0).
    if (buttonDown_)
        Move(at - grab);
}

bool ChatWindowGump::ReleaseIcon()
{
    buttonDown_ = false;
    MouseManager::ReleaseCapture(this);
    // Returns whether the release belonged to the icon; this is true as well when it has just
    // restored the window.
    if (!minimised)
        return false;
    if (clickCount_ == 2 && !longPress_) {
        clickCount_ = 0;
        RestoreGump(*this);
        HandleRestored();
        DrawIcon();
    }
    return true;
}

void ChatWindowGump::FocusInput()
{
    CGumpManager::SetFocus(this);
    input().PlaceCaretAtEnd();
    // With click translation on, the conversation line under the mouse is sent off without a
    // speaker, and the result is added as a new line.
    if (!gClickTranslate)
        return;
    ChatTextBox& lines = conversation();
    const ChatLine* pLine = lines.GetLineAtMouse();
    if (pLine && LanguageTranslationServer::setTargetLanguageCode(pLine->language))
        LanguageTranslationServer::requestTranslation(u"", pLine->text, ChatTranslationDone, &lines, 0);
}

void ChatWindowGump::HandleKeyPress(int code)
{
    input().HandleKeyPress(code);
}

void ChatWindowGump::HandleKillFocus()
{
    input().HandleKillFocus();
}

void ChatWindowGump::AddText(std::u16string_view text, int kind, int nameFirst, int nameLast, const char* pLanguage)
{
    const ChatColours colours = ChatSenderColours(kind);
    conversation().AddLine(text, colours.text, colours.name, nameFirst, nameLast, pLanguage);
}

int ChatWindowGump::GetPaneHeight() const
{
    // With a bottom margin of 60, a height of 400 gives 340, while 120 would give 60 and is raised
    // to 90.
    return std::max(size.height - bottomMargin_, kSmallestPaneHeight);
}

void ChatWindowGump::LayBorderStrips(std::span<const ChatBorderPiece> pieces, std::span<const ChatBorderPlace> places)
{
    // Pieces, places and border strips are matched by index, so there must be at least as many
    // places and strips as pieces.
    for (size_t i = 0; i < pieces.size(); ++i)
        borders_[i]->Layout(pieces[i].axis, pieces[i].art, places[i].at, places[i].length);
}

void ChatWindowGump::PlaceFrameButtons(CButtonGump& resizeHandle)
{
    const ChatFrameMetrics f = GetChatFrameMetrics();
    resizeHandle.position = {size.width - resizeHandle.size.width - f.side,
                             size.height - resizeHandle.size.height - f.edge};
    // The close button is placed first because the minimise button stands directly to its left.
    pClose_->position = {size.width - pClose_->size.width - f.side, f.edge};
    pMinimise_->position = {pClose_->position.x - pMinimise_->size.width, f.edge};
}

void MinimiseAtSavedPlace(CGump& window, Point restoreAt)
{
    const Point icon = window.position;
    // On entry the window stands at the icon's place. It is at restoreAt while MinimizeGump runs,
    // and the icon's place is put back afterwards so that it has the last word.
    window.position = restoreAt;
    MinimizeGump(window);
    window.position = window.minimisedPosition = icon;
}
