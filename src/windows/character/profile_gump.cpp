// The profile window: a title, the owner's text and the server's fixed text on a scroll. The owner of the character
// types into their own text; it goes back to the server once, when the window closes, and only when it changed.
#include "windows/character/profile_gump.h"

#include "net/builders_windows.h"
#include "net/client_sock.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "text/unicode_font.h"
#include "ui/button_actions.h"
#include "ui/gump_tiles.h"
#include "ui/icon_grid.h"
#include "ui/thumb_gump.h"
#include "world/player.h"

#include <algorithm>

namespace {

constexpr GumpArt kBackgroundArt = 2080;
constexpr int kBackgroundMiddles = 2;
constexpr GumpArt kIconArt = 2516;
constexpr GumpArt kThumbArt = 31;
constexpr GumpArt kMinimiseArt = 2093;
constexpr GumpArt kResizeArt = 2094;
constexpr GumpArt kUpperBarArt = 92;
constexpr GumpArt kLowerBarArt = 95;
constexpr int kLowerBarDrop = 9; // of the lower bar's middle pieces
constexpr int kDefaultHeight = 300;
constexpr Point kDefaultPosition{170, 90};
constexpr Point kThumbStart{256, 72};
constexpr int kThumbTrackGap = 56;
constexpr int kFont = 1;
constexpr Pixel kTitleColour = 0x0860;

// The layout of the picture, against the window's width w and height h.
constexpr int kTitleLeft = 90;
constexpr int kTitleTop = 56;
constexpr int kTitleClipTop = 60;
constexpr int kTitleRightGap = 70; // of the title's clip
constexpr int kClipBottomGap = 70; // of every clip
constexpr int kTitleWrapGap = 160; // w less the title's wrap width
constexpr int kTextLeft = 40;
constexpr int kBarWidthGap = 85;    // w less the bars' width
constexpr int kUpperBarDrop = 30;   // below the title
constexpr int kProfileDrop = 74;    // below the title
constexpr int kTextRightGap = 50;   // of the texts' clip
constexpr int kTextWrapGap = 90;    // w less the texts' wrap width
constexpr int kStaticTextDrop = 26; // below the lower bar
constexpr int kScrollRoom = 80;     // below the last text when it is scrolled to the end

} // namespace

// The size is set before the thumb is made because ThumbTrackEnd reads it. The closing Resize
// keeps the same size, so no control moves, but it creates the full frame and draws it for the
// first time.
CProfileGump::CProfileGump(std::u16string_view title, std::u16string_view staticText, std::u16string_view profileText,
                           bool editable, Serial serial)
    : CWindowGump("profile gump", kDefaultPosition), canEdit_(editable), serial_(serial), title_(title),
      staticText_(staticText), staticTextReceived_(staticText), profileText_(profileText),
      profileTextReceived_(profileText)
{
    gumpArt = kBackgroundArt;
    // The caret starts behind the last character of the text that editText picks.
    caret_ = editText().size();
    size = {GetGumpArtSize(kBackgroundArt).width, kDefaultHeight};
    SetIcon(kIconArt, "profile frame1");
    thumb_ = &AddChild<CThumbGump>(ThumbLayout{.at = kThumbStart, .trackEnd = ThumbTrackEnd(), .art = kThumbArt});
    AddTextWindowHandles(*this);
    Resize(size, 0);
}

// The update goes only over the game connection, and only for a text the owner changed.
CProfileGump::~CProfileGump()
{
    // The comparison is with the text as received, so an edit that was typed and then undone sends
    // nothing.
    if (IsGameConnectionOpen() && canEdit_ && profileText_ != profileTextReceived_)
        SendPacket(BuildProfileUpdate(serial_, 1, profileText_));
}

int CProfileGump::ThumbTrackEnd() const
{
    // With resize art 10 high, a window 300 high gives a track end of 300 - 10 - 56 = 234.
    return size.height - GetGumpArtSize(kResizeArt).height - kThumbTrackGap;
}

void CProfileGump::HandleLButtonUp(Point)
{
    dragging = false;
    const Weak<CGump> self = this;
    if (click.Release()) {
        if (minimised)
            RestoreGump(*this);
    } else if (!minimised && canEdit_ && !editing_) {
        // Taking the focus away runs the handler of whatever held it, which may close this window.
        // The weak reference shows whether it is still there; if not, no member may be used.
        CGumpManager::KillFocus();
        if (!self)
            return;
        CGumpManager::SetFocus(this);
        // Set after the focus calls, because HandleKillFocus ends an edit and would clear it
        // again.
        editing_ = true;
        Redraw();
    }
    MouseManager::SetCapture(nullptr);
}

void CProfileGump::HandleScroll(int offset, int range, CThumbGump&)
{
    // Scales the thumb's place to the picture's own scroll range: offset 50 of 200 with an extent
    // of 120 gives 30. The product is formed in 64 bits so it cannot overflow, and a range of 0
    // counts as 1 to avoid dividing by zero.
    const int wanted = static_cast<int>(static_cast<int64_t>(offset) * scrollExtent_ / std::max(range, 1));
    if (wanted == scrollOffset_)
        return;
    scrollOffset_ = wanted;
    Redraw();
}

void CProfileGump::EndEdit()
{
    if (!editing_)
        return;
    editing_ = false;
    Redraw();
}

void CProfileGump::Insert(char16_t character)
{
    std::u16string& text = editText();
    // A received text may be longer than what can be typed. One of 600 characters takes no new
    // ones until deletions bring it below 511.
    if (text.size() >= kMaxTypedLength)
        return;
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(caret_), character);
    ++caret_;
}

// Keeps caret_ between 0 and the length of the text, which Insert and the erasing rely on. Keys
// that are not handled return early and so save the redraw.
void CProfileGump::HandleKeyPress(int code)
{
    if (!editing_)
        return;
    std::u16string& text = editText();
    switch (code) {
    case GumpKey::Backspace:
        if (caret_ == 0)
            return;
        --caret_;
        text.erase(caret_, 1);
        break;
    case GumpKey::Tab:
        return;
    case GumpKey::Escape:
        CGumpManager::KillFocus(); // which ends the edit
        return;
    case GumpKey::End:
    case GumpKey::Down:
        caret_ = text.size();
        break;
    case GumpKey::Home:
    case GumpKey::Up:
        caret_ = 0;
        break;
    case GumpKey::Left:
        caret_ -= caret_ > 0 ? 1 : 0;
        break;
    case GumpKey::Right:
        caret_ += caret_ < text.size() ? 1 : 0;
        break;
    case GumpKey::Delete:
        if (caret_ < text.size())
            text.erase(caret_, 1);
        break;
    default:
        // Enter goes into the text as a character. Others must lie below the special key codes,
        // tested before the cast narrows them, and have a glyph; the space is let through without
        // that test.
        if (code == GumpKey::Enter ||
            (code > 0 && code < GumpKey::Special && (code == u' ' || UnicodeHasGlyph(static_cast<char16_t>(code))))) {
            Insert(static_cast<char16_t>(code));
            break;
        }
        return;
    }
    Redraw();
}

// The width stays; the thumb follows the right edge and its track the bottom, and the other controls keep to the
// edge they are nearer.
void CProfileGump::Resize(Size extent, int)
{
    const Size old = size;
    // Only the height of the new extent counts. As size still equals old here, by.x is 0.
    const Point by{size.width - old.width, extent.height - old.height};
    for (CGump* pChild : children()) {
        if (pChild->IsThumbGump()) {
            auto* pThumb = static_cast<CThumbGump*>(pChild);
            pThumb->position.x += by.x;
            // ThumbTrackEnd still works from the old height, since size changes only after the
            // loop, so the growth is added here. Moving the assignment up would count it twice.
            pThumb->SetTrackEnd(ThumbTrackEnd() + by.y);
            continue;
        }
        pChild->position.x += pChild->position.x > old.width / 2 ? by.x : 0;
        // Going from 300 to 340 high, a control at y 280 lies below the middle and moves to 320,
        // while one at y 100 stays.
        pChild->position.y += pChild->position.y > old.height / 2 ? by.y : 0;
    }
    size.height = extent.height;
    CreateFrame(kFullFrame, size, "profile frame0");
    Redraw();
}

// Repeats the drawing until a pass leaves the scroll offset alone, and only then tells the thumb,
// so it never gets a value that is about to change. DrawOnce switches the current font, which is
// put back for other users.
void CProfileGump::Redraw()
{
    const int font = UnicodeGetFont();
    while (!DrawOnce()) {
    }
    UnicodeSetFont(font);
    if (thumb_)
        thumb_->SetPos(scrollOffset_, scrollExtent_ + 1);
}

void CProfileGump::DrawCaret(PixelView target, std::u16string_view text, int wrapWidth, Point at, Pixel colour,
                             const Rect& clip)
{
    // The caret is an underscore at the place where the character at caret_ falls once the text is
    // wrapped. The wrap width must be the one the text was drawn with.
    caretAt_ = at + UnicodeGetCharWrapXY(static_cast<int>(caret_), text, wrapWidth);
    UnicodeDrawStringWrap(target, wrapWidth, u"_", caretAt_, colour, clip, false);
}

bool CProfileGump::DrawOnce()
{
    UnicodeSetFont(kFont);
    const PixelView target = frame(kFullFrame);
    for (int row = 0; row < target.height; ++row)
        std::fill_n(target.row(row), target.width, Pixel{0});
    DrawVerticalGumpTiles(kBackgroundArt, kBackgroundMiddles, target, GetGumpArtSize(kMinimiseArt).height - 1,
                          GetGumpArtSize(kResizeArt).height);

    const int w = size.width;
    const int h = size.height;
    // The offset is read once, so everything in a pass is shifted alike; a change to scrollOffset_
    // takes effect in the next pass.
    const int o = scrollOffset_;
    Rect clip{kTitleLeft, kTitleClipTop, w - kTitleRightGap, h - kClipBottomGap};
    const int titleWrap = w - kTitleWrapGap;
    UnicodeDrawStringWrap(target, titleWrap, title_, {kTitleLeft, kTitleTop - o}, kTitleColour, clip, false);
    // What follows hangs on the wrapped height of the title. With a title 20 high and an offset of
    // 10, the upper bar is at 20 - 10 + 30 = 40 and the owner's text at 84.
    const int t = UnicodeCalcInfoWrap(title_, titleWrap).height;

    clip.left = kTextLeft;
    // The clip is widened to the window's edge for the bar and narrowed again for the text.
    clip.right = w;
    DrawSeparatorBar(kUpperBarArt, clip, {kTextLeft, t - o + kUpperBarDrop}, w - kBarWidthGap, 0, target);

    clip.right = w - kTextRightGap;
    const int textWrap = w - kTextWrapGap;
    int y = t - o + kProfileDrop;
    const Pixel profileColour = static_cast<Pixel>(gProfileColor2);
    UnicodeDrawStringWrap(target, textWrap, profileText_, {kTextLeft, y}, profileColour, clip, false);
    const int p = UnicodeCalcInfoWrap(profileText_, textWrap).height;
    profileBottom_ = y + p;
    if (editing_ && canEdit_) {
        DrawCaret(target, profileText_, textWrap, {kTextLeft, y}, profileColour, clip);
        // During an edit the end of the text is brought into view. In a window 300 high the clip
        // ends at 230, so a text ending at 250 adds 20 to the offset. The check at the end does
        // not take this back, as kScrollRoom is larger than kClipBottomGap.
        if (y + p > clip.bottom) {
            scrollOffset_ += y + p - clip.bottom;
            return false;
        }
    }
    y += p;

    if (!staticText_.empty()) {
        clip.right = w;
        DrawSeparatorBar(kLowerBarArt, clip, {kTextLeft, y}, w - kBarWidthGap, kLowerBarDrop, target);
        clip.right = w - kTextRightGap;
        const Point at{kTextLeft, y + kStaticTextDrop};
        const Pixel staticColour = static_cast<Pixel>(gProfileColor1);
        UnicodeDrawStringWrap(target, textWrap, staticText_, at, staticColour, clip, false);
        if (editing_ && !canEdit_)
            DrawCaret(target, staticText_, textWrap, at, staticColour, clip);
        y += kStaticTextDrop + UnicodeCalcInfoWrap(staticText_, textWrap).height;
    }

    // Adding o back gives the bottom as if unscrolled, so the extent does not depend on the
    // offset. A bottom at 400 in a window 300 high gives 400 - 300 + 80 = 180.
    scrollExtent_ = std::max(y + o - h + kScrollRoom, 0);
    // Deleted text or a taller window can leave the offset beyond the end. It is pulled back and
    // the picture drawn again.
    if (scrollExtent_ < scrollOffset_) {
        scrollOffset_ = scrollExtent_;
        return false;
    }
    return true;
}

void ShowProfile(const ReceivedProfile& profile)
{
    for (CGump* pGump : TopLevelGumps()) {
        // A window already open for the character keeps its text, so a profile that arrives again
        // cannot overwrite an edit.
        if (pGump->IsProfileGump() && static_cast<CProfileGump*>(pGump)->serial() == profile.serial)
            return;
    }
    std::u16string title;
    for (const char byte : profile.title.substr(0, CProfileGump::kMaxTextLength))
        title += static_cast<char16_t>(static_cast<unsigned char>(byte));
    const bool own = pPlayerObject && pPlayerObject->serial == profile.serial;
    // Texts are cut before the window keeps its copy for comparison, so the cut alone does not
    // count as a change to send.
    OpenTopLevel<CProfileGump>(title, profile.staticText.substr(0, CProfileGump::kMaxTextLength),
                               profile.profileText.substr(0, CProfileGump::kMaxTextLength), own, profile.serial);
}
