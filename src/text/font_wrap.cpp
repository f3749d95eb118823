// Word wrap of single-byte text: drawing, measuring, and the caret queries of the text fields all lay the lines out
// with one walk.

#include "app/core/report.h"
#include "app/main_window.h"
#include "text/font_text.h"

namespace {

// A space is a place to break only from the third character on, so that a line never ends after a one-letter word
// at its start.
constexpr int kFirstBreakingSpace = 2;

// Hands out the lines of wrapped text one by one. Lines after the first begin with `indent` spaces.
class WrapWalk {
public:
    WrapWalk(int font, std::string_view text, int wrapWidth, int indent = 0)
        : font_(font), text_(text), wrapWidth_(wrapWidth), indent_(std::max(indent, 0)), rest_(text)
    {}

    // False when every line has been handed out.
    bool Next(FontText& line)
    {
        if (done_)
            return false;
        start_ = consumed_;
        const int end = LastKept();
        if (end < 0) {
            line = rest_;
            dropped_ = false;
            done_ = true;
            return true;
        }
        line = rest_.Sub(0, end + 1);
        int next = end + 1;
        dropped_ = next < rest_.size() && rest_[next] == ' ';
        next += dropped_ ? 1 : 0;
        consumed_ += next - rest_.spaces;
        rest_ = FontText(text_.substr(static_cast<size_t>(consumed_)), indent_);
        return true;
    }

    // Of the line handed out last: where its own characters begin in the text, and whether a space after it was
    // dropped.
    int start() const { return start_; }
    bool dropped() const { return dropped_; }
    bool last() const { return done_; }

private:
    // The index of the last character to keep on the line, or -1 when the rest is the last line.
    int LastKept() const
    {
        int width = 0;
        int breakPoint = -1;
        for (int i = 0; i < rest_.size(); ++i) {
            // A break inside the indent would leave the rest as it was, and the walk would never end.
            if (i >= kFirstBreakingSpace && rest_[i] == ' ' && i - 1 >= rest_.spaces)
                breakPoint = i - 1;
            width += FontManager::GetCharWidth(font_, CharacterCode(rest_[i]));
            if (width <= wrapWidth_)
                continue;
            if (i == 0)
                return -1;
            const int end = breakPoint >= 0 ? breakPoint : i - 1;
            return end >= rest_.spaces ? end : -1;
        }
        return -1;
    }

    int font_;
    std::string_view text_;
    int wrapWidth_;
    int indent_;
    FontText rest_;
    int consumed_ = 0; // characters of the text taken so far, dropped spaces included
    int start_ = 0;
    bool dropped_ = false;
    bool done_ = false;
};

} // namespace

namespace FontManager {

WrapBreak FindWrapBreak(int font, std::string_view text, int width)
{
    int reached = 0;
    int breakPoint = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i >= kFirstBreakingSpace && text[i] == ' ')
            breakPoint = static_cast<int>(i) - 1;
        reached += GetCharWidth(font, CharacterCode(text[i]));
        if (reached > width)
            return {.last = breakPoint >= 0 ? breakPoint : static_cast<int>(i) - 1, .width = reached};
    }
    return {.last = -1, .width = reached};
}

int DrawstringBuf(Point at, TextStyle style, std::string_view text, const TextWrap& wrap, PixelView target,
                  const Rect& clip)
{
    const CFont* pFont = GetFont(style.font);
    if (!pFont) {
        ShowMessageBox("Missing Font!", "Error");
        return 0;
    }
    WrapWalk walk(style.font, CutToWorkingLength(text, "FontManager::DrawstringBuf"), wrap.width, wrap.indent);
    int height = 0;
    FontText line;
    while (walk.Next(line)) {
        const TextMetrics measured = MeasureLine(style.font, line);
        const int x = wrap.centred ? at.x + (wrap.width - measured.width) / 2 : at.x;
        DrawLine(*pFont, {x, at.y + height + measured.baseLine}, style.hue, line, target, clip);
        height += wrap.lineStep != 0 ? wrap.lineStep : measured.height;
    }
    return height;
}

TextMetrics CalcInfoWrap(int font, std::string_view text, int wrapWidth, int indent)
{
    if (!IsFontLoaded(font))
        return {};
    WrapWalk walk(font, CutToWorkingLength(text, "FontManager::CalcInfoWrap"), wrapWidth, indent);
    TextMetrics all;
    FontText line;
    while (walk.Next(line)) {
        const TextMetrics measured = MeasureLine(font, line);
        all.width = std::max(all.width, measured.width);
        all.height += measured.height;
        if (all.baseLine == 0)
            all.baseLine = measured.baseLine;
    }
    return all;
}

Point GetStringWrapEndXY(int font, int index, std::string_view text, int wrapWidth)
{
    ZOReport::message("FontManager::GetStringWrapEndXY - msg is %d bytes\n", static_cast<int>(text.size() + 1));
    WrapWalk walk(font, CutToWorkingLength(text, "FontManager::GetStringWrapEndXY"), wrapWidth);
    int y = 0;
    FontText line;
    while (walk.Next(line)) {
        const int end = walk.start() + line.size();
        // The caret on a dropped space, or past the text's end, stands at the end of its line.
        const bool atEnd = index == end && (walk.dropped() || walk.last());
        if ((index >= walk.start() && index < end) || atEnd)
            return {MeasureLine(font, line.Sub(0, index - walk.start())).width, y};
        y += MeasureLine(font, line).height;
    }
    return {};
}

int GetCharIndexAtX(int font, std::string_view text, int offset)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const int width = GetCharWidth(font, CharacterCode(text[i]));
        if (width >= offset)
            return static_cast<int>(i);
        offset -= width;
    }
    return static_cast<int>(text.size());
}

int GetWrapCharIndexAtXY(int font, std::string_view text, int wrapWidth, Point at)
{
    for (int index = static_cast<int>(text.size()); index > 0; --index) {
        const Point caret = GetStringWrapEndXY(font, index, text, wrapWidth);
        if (caret.x <= at.x && caret.y <= at.y)
            return index;
    }
    return 0;
}

} // namespace FontManager
