// Editing in an HTML view: the caret and the selection end are character indexes of the document's first run, and
// every edit builds that run's text anew.

#include "chat/html_box.h"

#include "platform/input.h"
#include "shared/base/gumps_manager.h"
#include "text/unicode_font.h"

#include <algorithm>

namespace {

constexpr size_t kShortFieldLimit = 100;
constexpr size_t kTextLimit = 30000;
constexpr std::u16string_view kTabSpaces = u"    ";

} // namespace

void HTMLBox::HandleKeyPress(int code)
{
    const platform::Modifiers held = platform::HeldModifiers();
    // Shift counts only when held alone; together with Ctrl or Alt the key acts as if Shift were
    // up.
    const bool shift = held.shift && !held.ctrl && !held.alt;
    if (code == GumpKey::Escape) {
        if (gFocusGump.get() == this)
            CGumpManager::KillFocus();
        caret_ = selectionEnd_ = -1;
        Redraw();
        return;
    }
    if (!pDocument_ || pDocument_->runs().empty())
        return;
    // Movement keys are tried first. Either method returns true when the view has to follow the
    // caret and be redrawn, and false leaves both undone.
    if (MoveKey(code, shift) || EditKey(code, shift)) {
        ScrollToCaret();
        Redraw();
    }
}

bool HTMLBox::MoveKey(int code, bool shift)
{
    const int length = static_cast<int>(text().size());
    // With Shift the selection end moves and the caret stays as the anchor. From caret 3 and
    // selection end 3, Shift+Right gives 3 and 4, which selects character 3.
    int& moved = shift ? selectionEnd_ : caret_;
    int target = moved;
    switch (code) {
    case GumpKey::Left:
        target = moved - 1;
        break;
    case GumpKey::Right:
        target = moved + 1;
        break;
    case GumpKey::Home:
        target = 0;
        break;
    case GumpKey::End:
        target = length;
        break;
    case GumpKey::Up:
    case GumpKey::Down: {
        if (flags_ & (HTMLBoxFlag::ShortField | HTMLBoxFlag::ReadOnly))
            return false;
        const std::optional<Point> at = pDocument_->CharPosition(moved, content_, scroll_);
        if (!at)
            return false;
        const int step = code == GumpKey::Up ? -kHTMLLineHeight : kHTMLLineHeight;
        // Looks for the character one line away at the same x. Up from the first line finds
        // nothing and the key is refused; Down from the last line gives the end of the text.
        const int index = pDocument_->CharIndexAt({at->x, at->y + step}, content_, scroll_);
        if (index < 0)
            return false;
        target = index;
        break;
    }
    default:
        return false;
    }
    // Without a caret there is nothing to move, yet the key counts as handled and does not go on
    // to EditKey.
    if (moved < 0 && caret_ < 0)
        return true;
    moved = std::clamp(target, 0, length);
    // A move without Shift drops the selection by bringing its end to the caret.
    if (!shift)
        selectionEnd_ = caret_;
    return true;
}

bool HTMLBox::EditKey(int code, bool shift)
{
    if (ReadOnly())
        return false;
    switch (code) {
    case GumpKey::Backspace:
        if (HasSelection())
            DeleteSelection();
        else if (caret_ > 0)
            DeleteRange(caret_ - 1, caret_);
        return true;
    case GumpKey::Delete:
        if (HasSelection()) {
            // Shift+Delete is the cut: the selection is copied before it goes. Plain Delete leaves
            // the cut buffer as it was. The two ends may stand in either order, hence the minmax.
            if (shift) {
                const auto [low, high] = std::minmax(caret_, selectionEnd_);
                gHTMLClipboard = text().substr(static_cast<size_t>(low), static_cast<size_t>(high - low));
            }
            DeleteSelection();
        } else if (caret_ >= 0 && static_cast<size_t>(caret_) < text().size()) {
            DeleteRange(caret_, caret_ + 1);
        }
        return true;
    case GumpKey::Insert:
        if (!shift)
            return false;
        DeleteSelection();
        Insert(gHTMLClipboard);
        return true;
    case GumpKey::Tab:
        if (tabToParent) {
            if (parent())
                parent()->HandleTab();
            // False also keeps HandleKeyPress from touching the box after the parent's handler has
            // run.
            return false;
        }
        DeleteSelection();
        Insert(kTabSpaces);
        return true;
    case GumpKey::Enter:
        if (flags_ & HTMLBoxFlag::ShortField)
            return false;
        DeleteSelection();
        Insert(u"\n");
        return true;
    default:
        break;
    }
    // Tested before the selection is deleted, so a key that types nothing, or a character the font
    // lacks, does not cost the player the selected text.
    if (code >= GumpKey::Special || code < u' ' || !UnicodeHasGlyph(static_cast<char16_t>(code)))
        return false;
    DeleteSelection();
    const char16_t character = static_cast<char16_t>(code);
    Insert(std::u16string_view(&character, 1));
    return true;
}

void HTMLBox::Insert(std::u16string_view inserted)
{
    if (ReadOnly() || !pDocument_ || pDocument_->runs().empty() || caret_ < 0 || inserted.empty())
        return;
    std::u16string& run = pDocument_->runs().front().text;
    const size_t limit = flags_ & HTMLBoxFlag::ShortField ? kShortFieldLimit : kTextLimit;
    // The length is tested before the insertion, not after it: a short field with 100 characters
    // still takes one more insertion, and one with 101 takes none.
    if (run.size() > limit)
        return;
    // SetText leaves the caret alone, so after a shorter text it can lie past the end.
    const size_t at = std::min(static_cast<size_t>(caret_), run.size());
    run = run.substr(0, at) + std::u16string(inserted) + run.substr(at);
    caret_ = static_cast<int>(at + inserted.size());
    selectionEnd_ = caret_;
}

void HTMLBox::DeleteSelection()
{
    if (HasSelection())
        DeleteRange(std::min(caret_, selectionEnd_), std::max(caret_, selectionEnd_));
}

// Needs a document with a first run, which HandleKeyPress checks before any edit. Both ends are
// clamped, the second to no less than the first: 3 to 9 in a text of 5 characters erases 3 and 4
// and leaves the caret at 3.
void HTMLBox::DeleteRange(int from, int to)
{
    std::u16string& run = pDocument_->runs().front().text;
    from = std::clamp(from, 0, static_cast<int>(run.size()));
    to = std::clamp(to, from, static_cast<int>(run.size()));
    run.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    caret_ = selectionEnd_ = from;
}

void HTMLBox::ScrollToCaret()
{
    // The selection end is the one that Shift moves, so it is the one to keep in view.
    const int shown = selectionEnd_ >= 0 ? selectionEnd_ : caret_;
    // Asked with scroll 0, the place is that on the unscrolled page and can be compared with
    // scroll_. With a line at 180, a line height of 20 and 150 shown, 200 passes the lower edge
    // and the scroll becomes 50.
    const std::optional<Point> at = pDocument_->CharPosition(shown, content_, 0);
    if (!at)
        return;
    const int line = at->y - content_.top;
    const int shownHeight = content_.height();
    if (line < scroll_)
        scroll_ = line;
    else if (line + kHTMLLineHeight > scroll_ + shownHeight)
        scroll_ = line + kHTMLLineHeight - shownHeight;
    scroll_ = std::max(scroll_, 0);
}
