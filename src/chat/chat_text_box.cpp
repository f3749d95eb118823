// The text box's lines, its scrolling and its drawing. The newest line's bottom lies at extent + height - scroll
// position, and each older line ends where the one after it begins.

#include "chat/chat_kit.h"
#include "chat/chat_text_scope.h"

#include "render/colour.h"
#include "render/skip_draw.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "text/language_manager.h"
#include "text/unicode_font.h"
#include "ui/gump_tiles.h"

#include <algorithm>

namespace {

constexpr int kTextLeft = 2;
constexpr int kWrapMargin = 4;
constexpr char16_t kCaretText[] = u"_";
constexpr Pixel kCaretColour = 0x7FFF;
constexpr size_t kLanguageLength = 3;
constexpr int kFixedSpaceWidth = 6;

// Keeps at most three characters, so "abcd" is stored as "abc"; a null pointer gives an empty
// language.
std::string LanguageOf(const char* pLanguage)
{
    return pLanguage ? std::string(pLanguage).substr(0, kLanguageLength) : std::string();
}

} // namespace

ChatTextScope::ChatTextScope(bool fixedStyle)
{
    // The members have saved the earlier settings before this body runs. The popup help branch
    // changes the font alone, yet the destructor can put back all three, as the other two are
    // unchanged.
    if (gPopupHelpDrawing) {
        UnicodeSetFont(gPopupHelpTextFont);
        return;
    }
    UnicodeSetFont(gChatFontNumber);
    UnicodeSetSpaceWidth(fixedStyle ? kFixedSpaceWidth : gChatSpaceWidth);
    UnicodeSetAntiAlias(fixedStyle ? false : gChatAntiAlias);
}

ChatTextScope::~ChatTextScope()
{
    UnicodeSetFont(font_);
    UnicodeSetSpaceWidth(spaceWidth_);
    UnicodeSetAntiAlias(antiAlias_);
}

// The limit is at least 1, so a box that has reached it has a line to drop. Frame 0 exists from
// the start because redrawing paints into it.
ChatTextBox::ChatTextBox(bool wraps, bool isList, int lineLimit, int boxId, ChatBackground background)
    : wraps_(wraps), isList_(isList), lineLimit_(std::max(lineLimit, 1)), boxId_(boxId), background_(background)
{
    typeLabel = "ChatTextBox";
    size = {1, 1};
    CreateFrame(0, size, "ChatTextBox frame0");
}

int ChatTextBox::Measure(std::u16string_view text) const
{
    const ChatTextScope chatText(fixedStyle_);
    const int height =
        wraps_ ? UnicodeCalcInfoWrap(text, std::max(size.width - kWrapMargin, 1)).height : UnicodeCalcInfo(text).height;
    // An empty line still takes a full line's height, so a fresh input line has room for the
    // caret.
    return std::max(height, kChatLineHeight);
}

void ChatTextBox::Report()
{
    if (ChatGumpBase* pParent = ChatParent(*this))
        pParent->HandleScrollExtent(scrollPosition_, extent_, boxId_);
}

void ChatTextBox::SetRect(const Rect& area)
{
    position = area.corner();
    size = {std::max(area.width(), 1), std::max(area.height(), 1)};
    CreateFrame(0, size, "ChatTextBox frame0");
    // Wrapping depends on the width, so each line is measured again once the new size is set. This
    // also moves the view to the newest line.
    Rewrap();
}

void ChatTextBox::AddLine(std::u16string_view text, Pixel textColour, Pixel nameColour, int nameFirst, int nameLast,
                          const char* pLanguage)
{
    // Position and extent fall by the same height, so the visible text stays put: dropping a line
    // of 18 turns position 100 of 300 into 82 of 282. From position 10 it stops at 0 instead of
    // -8.
    if (lineCount() >= lineLimit_) {
        const int dropped = lines_.front().height;
        lines_.pop_front();
        extent_ -= dropped;
        // Never below 0, unless short content has already put it there.
        scrollPosition_ = std::max(scrollPosition_ - dropped, std::min(scrollPosition_, 0));
    }
    ChatLine line{.text = std::u16string(text),
                  .textColour = textColour,
                  .nameColour = nameColour,
                  .nameFirst = nameFirst,
                  .nameLast = nameLast,
                  .height = Measure(text),
                  .language = LanguageOf(pLanguage)};
    // Tested before either value changes. A view at the end moves along with the new line, while a
    // reader who has scrolled up keeps the same position.
    const bool following = scrollPosition_ == extent_;
    if (following)
        scrollPosition_ += line.height;
    extent_ += line.height;
    lines_.push_back(std::move(line));
    Report();
    Redraw();
}

void ChatTextBox::SetLine(std::u16string_view text, Pixel textColour, Pixel nameColour, int nameFirst, int nameLast,
                          const char* pLanguage)
{
    // The text is the key, and the first match is taken. As the text stays the same, a found line
    // keeps its height and needs no new measuring.
    const auto found = std::ranges::find(lines_, text, &ChatLine::text);
    if (found == lines_.end()) {
        AddLine(text, textColour, nameColour, nameFirst, nameLast);
        return;
    }
    found->textColour = textColour;
    found->nameColour = nameColour;
    found->nameFirst = nameFirst;
    found->nameLast = nameLast;
    found->language = LanguageOf(pLanguage);
    Redraw();
}

void ChatTextBox::RemoveLine(std::u16string_view text)
{
    const auto found = std::ranges::find(lines_, text, &ChatLine::text);
    if (found == lines_.end())
        return;
    const int height = found->height;
    lines_.erase(found);
    // Compared before the extent shrinks, so a view that stood at the end still stands there
    // afterwards.
    if (scrollPosition_ == extent_)
        scrollPosition_ -= height;
    extent_ -= height;
    Report();
    Redraw();
}

void ChatTextBox::Clear()
{
    lines_.clear();
    // Position 0 with a negative extent fills the box from the top. In a box 100 high, a first
    // line of 20 gives extent -80, and its bottom lies at -80 + 100 - 0 = 20.
    scrollPosition_ = 0;
    extent_ = -size.height;
    Report();
    Redraw();
}

void ChatTextBox::SetScrollPos(int scroll)
{
    scrollPosition_ = scroll;
    Report();
    Redraw();
}

void ChatTextBox::ScrollTo(int thumbPosition, int range)
{
    // Scales the thumb's share of its range to the extent: 30 of 120 with extent 400 gives 100.
    // The product is taken in 64 bits so that it cannot overflow. If the content fits, the
    // position stays as it is.
    if (extent_ > 0 && range > 0)
        scrollPosition_ = static_cast<int>(int64_t{thumbPosition} * extent_ / range);
    Redraw();
}

void ChatTextBox::ScrollLine(bool down)
{
    // The last step may be shorter than a line, since the result is held between 0 and the extent.
    // A step that changes nothing is neither reported nor drawn.
    const int wanted = std::min(std::max(scrollPosition_ + (down ? kChatLineHeight : -kChatLineHeight), 0), extent_);
    if (wanted == scrollPosition_)
        return;
    scrollPosition_ = wanted;
    Report();
    Redraw();
}

void ChatTextBox::Rewrap()
{
    int total = 0;
    for (ChatLine& line : lines_)
        total += line.height = Measure(line.text);
    // The extent is what the lines need beyond the box: 240 in a box 100 high gives 140, and 60
    // gives -40. With the position equal to it, short content sits at the bottom.
    extent_ = total - size.height;
    scrollPosition_ = extent_;
    Report();
    Redraw();
}

void ChatTextBox::RewrapLast()
{
    if (lines_.empty())
        return;
    // Only the newest line has changed, so the extent moves by the difference in its height alone.
    // The view jumps to the end to keep the typed text in sight; drawing is left to the callers.
    ChatLine& newest = lines_.back();
    const int before = newest.height;
    newest.height = Measure(newest.text);
    extent_ += newest.height - before;
    scrollPosition_ = extent_;
    Report();
}

void ChatTextBox::Redraw()
{
    if (frames.empty())
        return;
    const PixelView target = frames[0].view();
    DrawBackground(target);
    // The font must be the one used for measuring, or the lines would not fit their heights. The
    // highlight comes last because it inverts pixels that are already drawn.
    const ChatTextScope chatText(fixedStyle_);
    DrawLines(target);
    DrawCaret(target);
    if (isList_)
        DrawHighlight(target);
}

void ChatTextBox::DrawBackground(PixelView target)
{
    // A negative background is an art number, so -500 tiles art 500; from 0 up it is a colour.
    if (background_ < 0) {
        const GumpArt art = -background_;
        const Size tile = GetGumpArtSize(art);
        if (tile.width > 0 && tile.height > 0) {
            TileGumpArtOver(art, target.bounds(), target, PixelCopy);
            return;
        }
        background_ = 0; // the picture is missing, for good
    }
    FillPixels(target, target.bounds(), ToScreenFormat(static_cast<Pixel>(background_)));
}

void ChatTextBox::DrawLines(PixelView target) const
{
    const Rect clip{kTextLeft, 0, size.width - kTextLeft, size.height};
    // Works upwards from the newest line. With height 100 and extent 140, position 140 puts its
    // bottom at 100 and position 0 at 240, out of sight. Lines wholly below the box are skipped,
    // and the first that crosses the top ends the loop, as older ones lie higher still.
    int bottom = extent_ + size.height - scrollPosition_;
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        const int top = bottom - line->height;
        if (top < size.height) {
            const Point at{kTextLeft, top};
            if (wraps_)
                UnicodeDrawStringWrapSelected(target, size.width - kWrapMargin, Shown(*line), at, line->textColour,
                                              clip, line->nameColour, line->nameFirst, line->nameLast);
            else
                UnicodeDrawStringSelected(target, Shown(*line), at, line->textColour, clip, line->nameColour,
                                          line->nameFirst, line->nameLast);
        }
        if (top < 0)
            break;
        bottom = top;
    }
}

void ChatTextBox::DrawCaret(PixelView target) const
{
    if (caret_ == kChatNoCaret || lines_.empty())
        return;
    const ChatLine& newest = lines_.back();
    const int top = extent_ + size.height - scrollPosition_ - newest.height;
    if (top >= size.height)
        return;
    // Measured on the text as shown, so in a masked box the caret follows the asterisks and not
    // the hidden letters.
    const Point offset = UnicodeGetCharWrapXY(caret_, Shown(newest), std::max(size.width - kWrapMargin, 1));
    const Rect clip{kTextLeft, 0, size.width - kTextLeft, size.height};
    UnicodeDrawString(target, kCaretText, {offset.x + kTextLeft, top + offset.y}, kCaretColour, clip);
}

std::u16string ChatTextBox::Shown(const ChatLine& line) const
{
    // One asterisk for each character keeps the caret's index valid for both texts.
    return masked_ ? std::u16string(line.text.size(), u'*') : line.text;
}

void ChatTextBox::DrawHighlight(PixelView target) const
{
    int top = 0;
    const ChatLine* pLine = GetLineAtMouse(&top);
    if (!pLine)
        return;
    // Inverts only the bits that carry colour: outside the 565 format 0 becomes 0x7FFF and the top
    // bit stays clear.
    const Pixel mask = gUse565 ? 0xFFFF : 0x7FFF;
    const int last = std::min(top + pLine->height, size.height);
    for (int y = std::max(top, 0); y < last; ++y) {
        Pixel* pRow = target.row(y);
        for (int x = kTextLeft; x < size.width - kTextLeft; ++x)
            pRow[x] = static_cast<Pixel>(~pRow[x] & mask);
    }
}

const ChatLine* ChatTextBox::GetLineAtMouse(int* pTop) const
{
    const Point at = ScreenToGumpCoords(MouseManager::GetPosition());
    if (!HitTest(at))
        return nullptr;
    int bottom = extent_ + size.height - scrollPosition_;
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        const int top = bottom - line->height;
        // A line cut off by the top edge cannot be picked, and those before it are higher still.
        // One cut off at the bottom can be.
        if (top < 0)
            return nullptr;
        if (top < size.height && at.y >= top && at.y < bottom) {
            if (pTop)
                *pTop = top;
            return &*line;
        }
        bottom = top;
    }
    return nullptr;
}

// The pointer must be the ChatTextBox that was given with the request, since it is cast back
// unchecked. Speaker "Mage" and text "hello" become "Mage: hello"; without a speaker the text
// stands alone.
void ChatTranslationDone(void* pTextBox, int32_t, std::u16string_view speaker, std::u16string_view text)
{
    if (speaker.empty() && text.empty())
        return;
    static std::u16string line;
    line.assign(speaker);
    if (!speaker.empty())
        line += u": ";
    line += text;
    const std::string language(LanguageManager::getUserLanguageCodeString());
    static_cast<ChatTextBox*>(pTextBox)->AddLine(line, static_cast<Pixel>(gChatColorText), 0, -1, -1, language.c_str());
}
