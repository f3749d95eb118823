// The body editor of a message form. The caret may stand on the line after the last, which becomes a line once
// something is typed there. Typing wraps the line and pushes what no longer fits on to the lines below; no line ever
// passes the body's width or its 80 characters, and the body never passes 79 lines.
#include "shared/base/gumps_manager.h"
#include "text/font_manager.h"
#include "windows/commerce/bulletin_message_gump.h"

#include <algorithm>

namespace {

bool IsOnBody(Point at, int bodyBottom)
{
    return at.x >= CBBMsgGump::kBodyLeft && at.x < CBBMsgGump::kBodyRight && at.y >= CBBMsgGump::kBodyTop &&
           at.y < bodyBottom;
}

} // namespace

void CBBMsgGump::HandleLButtonDown(Point at)
{
    CWindowGump::HandleLButtonDown(at);
    if (!form_ || !IsOnBody(at, bodyBottom_))
        return;
    const Weak<CGump> self = this;
    CGumpManager::SetFocus(this);
    if (!self)
        return;
    dragging = false;
    PlaceCaret(at);
    RedrawBody();
}

// A click's line counts from the first shown one.
void CBBMsgGump::PlaceCaret(Point at)
{
    const int count = static_cast<int>(body_.size());
    caretLine_ = std::min(firstLine_ + (at.y - kBodyTop) / lineHeight_, count);
    caretColumn_ = caretLine_ < count ? FontManager::GetCharIndexAtX(kTextFont, body_[static_cast<size_t>(caretLine_)],
                                                                     at.x - kBodyLeft)
                                      : 0;
}

// How many body lines the window shows at once.
int CBBMsgGump::LastFittingLine() const
{
    return std::max((bodyBottom_ - kBodyTop) / lineHeight_, 1);
}

// Brings the caret's line into view.
void CBBMsgGump::Scroll()
{
    if (caretLine_ < firstLine_)
        firstLine_ = caretLine_;
    else if (caretLine_ - firstLine_ >= LastFittingLine())
        firstLine_ = caretLine_ - LastFittingLine() + 1;
    SetThumb();
}

void CBBMsgGump::HandleKeyPress(int code)
{
    if (!form_ || !HasFocus())
        return;
    const int count = static_cast<int>(body_.size());
    const auto length = [this](int line) {
        return line < static_cast<int>(body_.size()) ? static_cast<int>(body_[static_cast<size_t>(line)].size()) : 0;
    };
    switch (code) {
    case GumpKey::PageUp:
        caretLine_ = 0;
        break;
    case GumpKey::PageDown:
        caretLine_ = std::max(count - 1, 0);
        break;
    case GumpKey::End:
        caretColumn_ = length(caretLine_);
        break;
    case GumpKey::Home:
        caretColumn_ = 0;
        break;
    case GumpKey::Left:
        if (caretColumn_ > 0) {
            --caretColumn_;
        } else if (caretLine_ > 0) {
            --caretLine_;
            caretColumn_ = length(caretLine_);
        }
        break;
    case GumpKey::Right:
        if (caretColumn_ < length(caretLine_)) {
            ++caretColumn_;
        } else if (caretLine_ < count && caretLine_ + 1 - firstLine_ < LastFittingLine()) {
            ++caretLine_;
            caretColumn_ = 0;
        }
        break;
    case GumpKey::Up:
        caretLine_ -= caretLine_ > 0 ? 1 : 0;
        break;
    case GumpKey::Down:
        caretLine_ += caretLine_ < count ? 1 : 0;
        break;
    case GumpKey::Enter:
        Enter();
        break;
    case GumpKey::Backspace:
        Backspace();
        break;
    default:
        if (code <= 0 || code >= GumpKey::Special || !FontManager::HasChar(kTextFont, code))
            return;
        Insert(static_cast<char>(code));
        break;
    }
    caretColumn_ = std::min(caretColumn_, length(caretLine_));
    if (caretLine_ >= static_cast<int>(body_.size()))
        caretColumn_ = 0;
    Scroll();
    RedrawBody();
}

void CBBMsgGump::Enter()
{
    if (static_cast<int>(body_.size()) >= kMostFormLines)
        return;
    const auto line = static_cast<size_t>(caretLine_);
    if (line >= body_.size()) {
        body_.emplace_back();
    } else {
        std::string tail = body_[line].substr(static_cast<size_t>(caretColumn_));
        body_[line].erase(static_cast<size_t>(caretColumn_));
        body_.insert(body_.begin() + static_cast<std::ptrdiff_t>(line) + 1, std::move(tail));
    }
    ++caretLine_;
    caretColumn_ = 0;
}

// At the start of a line the line joins the one above; what then does not fit stays on the line below, which wraps on.
void CBBMsgGump::Backspace()
{
    const auto line = static_cast<size_t>(caretLine_);
    if (caretColumn_ > 0 && line < body_.size()) {
        body_[line].erase(static_cast<size_t>(--caretColumn_), 1);
    } else if (caretColumn_ == 0 && caretLine_ > 0) {
        std::string& above = body_[line - 1];
        const size_t join = above.size();
        if (line < body_.size()) {
            std::string joined = above + body_[line];
            const LineBreak split = BreakOf(joined, kJoinWidth);
            if (split.keep == std::string::npos) {
                above = std::move(joined);
                body_.erase(body_.begin() + static_cast<std::ptrdiff_t>(line));
            } else {
                above = joined.substr(0, split.keep);
                body_[line] = joined.substr(split.tailStart);
                if (join >= split.keep) {
                    caretColumn_ = static_cast<int>(join - split.tailStart);
                } else {
                    --caretLine_;
                    caretColumn_ = static_cast<int>(join);
                }
                Wrap(static_cast<int>(line)); // the rest may no longer fit its own line
                return;
            }
        }
        --caretLine_;
        caretColumn_ = static_cast<int>(join);
    }
    if (body_.size() == 1 && body_.front().empty()) {
        body_.clear();
        caretLine_ = caretColumn_ = 0;
    }
}

void CBBMsgGump::Insert(char character)
{
    auto line = static_cast<size_t>(caretLine_);
    if (line >= body_.size()) {
        if (static_cast<int>(body_.size()) >= kMostFormLines)
            return;
        body_.emplace_back();
        line = body_.size() - 1;
        caretLine_ = static_cast<int>(line);
    }
    if (body_[line].size() >= kLineLength)
        return;
    body_[line].insert(static_cast<size_t>(caretColumn_++), 1, character);
    Wrap(caretLine_);
}

// What passes the width goes in front of the next line, and so on down until a line fits. At the last line a new one
// is added, unless the body would pass its lines: then the rest is lost.
void CBBMsgGump::Wrap(int first)
{
    for (auto line = static_cast<size_t>(first); line < body_.size(); ++line) {
        const LineBreak split = BreakOf(body_[line], kWrapWidth);
        if (split.keep == std::string::npos)
            return;
        std::string tail = body_[line].substr(split.tailStart);
        if (tail.empty())
            return;
        body_[line].erase(split.keep);
        const bool caretMoves =
            caretLine_ == static_cast<int>(line) && caretColumn_ >= static_cast<int>(split.tailStart);
        if (line + 1 == body_.size()) {
            if (static_cast<int>(body_.size()) >= kMostFormLines) {
                if (caretLine_ == static_cast<int>(line))
                    caretColumn_ = std::min(caretColumn_, static_cast<int>(body_[line].size()));
                return;
            }
            body_.emplace_back();
        }
        std::string& next = body_[line + 1];
        // Words that a blank kept apart stay apart on the line below.
        const std::string joint = split.tailStart > split.keep && !next.empty() ? " " : "";
        if (caretLine_ == static_cast<int>(line) + 1)
            caretColumn_ += static_cast<int>(tail.size() + joint.size());
        next = tail + joint + next;
        if (caretMoves) {
            caretLine_ = static_cast<int>(line) + 1;
            caretColumn_ -= static_cast<int>(split.tailStart);
        }
    }
}
