// The caret of an editable view: the places of the characters of a document's one run, laid out as a draw lays them
// out, without alignment.

#include "chat/html_document.h"
#include "text/unicode_font.h"
#include "text/unicode_string.h"

namespace {

constexpr char16_t kLineBreak = u'\n';

int Advance(char16_t c)
{
    // A character without a glyph takes no room but still has a place in the text. A space has its
    // width even if the font holds no glyph for it.
    return c == u' ' || UnicodeHasGlyph(c) ? UnicodeCharWidth(c) : 0;
}

struct CaretPlace {
    Point at;
    int width = 0;
};

// One place for each character and one for the end of the text.
std::vector<CaretPlace> LayOutFirstRun(const CHTMLDocument& document, const Rect& clip, int scroll, bool wraps,
                                       bool breaks)
{
    // The callers make sure that there is a first run.
    const HTMLRun& run = document.runs().front();
    const UnicodeFontScope scope(UnicodeGetFont());
    UnicodeSetStyle(run.style);
    const int x0 = clip.left + document.margins.left + run.indent;
    const int right = clip.right - document.margins.right;
    // Scrolling moves the places up, so characters above the view lie over the clip's top. A
    // negative scroll counts as 0.
    Point pen{x0, clip.top + document.margins.top - std::max(scroll, 0)};
    std::vector<CaretPlace> places;
    places.reserve(run.text.size() + 1);
    for (size_t i = 0; i < run.text.size(); ++i) {
        const char16_t c = run.text[i];
        const int advance = Advance(c);
        if (c == kLineBreak) {
            // The break itself sits at the end of the line it closes, where the caret can stand
            // before it.
            places.push_back({pen, advance});
            if (breaks) {
                // A break at the very start opens no new line: in "\nab" the letter a stays on the
                // first line, while in "a\nb" the letter b goes to the second.
                if (i != 0)
                    pen.y += kHTMLLineHeight;
                pen.x = x0;
            }
            continue;
        }
        // The space looks ahead to the word after it. With the pen at 80, a space of 5, a word of
        // 40 and the right edge at 120, 125 is too far: the space keeps its place on the old line
        // and the word starts the next.
        if (c == u' ' && wraps && pen.x + advance + document.WordWidth(0, static_cast<int>(i) + 1) >= right) {
            places.push_back({pen, advance});
            pen = {x0, pen.y + kHTMLLineHeight};
            continue;
        }
        // Scripts that break without spaces wrap here, before the character is placed, so it gets
        // its place on the new line.
        if (c != u' ' && i > 0 && wraps && UnicodeCanBreakBetween(run.text[i - 1], c) &&
            pen.x + document.WordWidth(0, static_cast<int>(i)) >= right)
            pen = {x0, pen.y + kHTMLLineHeight};
        places.push_back({pen, advance});
        pen.x += advance;
    }
    places.push_back({pen, 0});
    return places;
}

} // namespace

int CHTMLDocument::CharIndexAt(Point at, const Rect& clip, int scroll) const
{
    if ((flags_ & HTMLFlag::NoCaret) || runs_.empty())
        return -1;
    const bool breaks = !(flags_ & HTMLFlag::NoLineBreaks);
    const std::vector<CaretPlace> places = LayOutFirstRun(*this, clip, scroll, WrapAllowed(), breaks);
    if (at.y < places.front().at.y)
        return -1;
    int lastOnLine = -1;
    // Stops short of the last place, which belongs to the end of the text and not to a character.
    for (size_t i = 0; i + 1 < places.size(); ++i) {
        const CaretPlace& place = places[i];
        if (at.y < place.at.y || at.y >= place.at.y + kHTMLLineHeight)
            continue;
        // Only the right side is tested, so a point left of the line picks its first character.
        // With characters at 10 and 16, each 6 wide, x 3 gives the first and x 18 the second.
        if (at.x < place.at.x + place.width)
            return static_cast<int>(i);
        lastOnLine = static_cast<int>(i);
    }
    // Past the end of a line: the character that ends it, or the end of the text.
    const CaretPlace& end = places.back();
    if (lastOnLine >= 0 && !(at.y >= end.at.y && at.y < end.at.y + kHTMLLineHeight))
        return lastOnLine;
    // Reached on the text's last line and also for any point below it.
    return static_cast<int>(places.size()) - 1;
}

std::optional<Point> CHTMLDocument::CharPosition(int index, const Rect& clip, int scroll) const
{
    // An index equal to the length is valid and gives the place after the last character.
    if ((flags_ & HTMLFlag::NoCaret) || runs_.empty() || index < 0 ||
        static_cast<size_t>(index) > runs_.front().text.size())
        return std::nullopt;
    const bool breaks = !(flags_ & HTMLFlag::NoLineBreaks);
    return LayOutFirstRun(*this, clip, scroll, WrapAllowed(), breaks)[static_cast<size_t>(index)].at;
}
