// Laying out and drawing 16-bit text in the Unicode fonts: one line pixel by pixel, and wrapped lines, which break at
// spaces, at line ends and where CJK text allows.

#include "render/colour.h"
#include "text/unicode_font.h"
#include "text/unicode_string.h"

namespace {

// Breaks are first weighed at index 2, so a line cut at a candidate keeps at least two characters,
// and text[j - 1] is in range by then.
constexpr int kFirstBreakCandidate = 2;
// Clears the bits that a shift right by one pushes out of one five-bit channel into the next:
// 0x7FFF becomes 0x3FFF and then 0x3DEF, which leaves 15 of 31 in each channel.
constexpr Pixel kHalfColourMask = 0x3DEF;

bool IsLineEnd(char16_t c)
{
    return c == u'\n' || c == u'\r';
}

// Without a terminator, find answers npos and substr keeps the whole view.
std::u16string_view Terminated(std::u16string_view text)
{
    return text.substr(0, text.find(u'\0'));
}

// Hands out the lines of wrapped text one by one. Lines are views into the text, so a line has no limit of length.
class UnicodeWrapWalk {
public:
    UnicodeWrapWalk(std::u16string_view text, int wrapWidth) : rest_(Terminated(text)), wrapWidth_(wrapWidth) {}

    // The length of the line before is added to start_ only here, so start() goes on describing
    // the line just handed out. With characters one unit wide and a width of 4, "ab cd" gives "ab"
    // at 0, takes 3 characters with the dropped space, then gives "cd" at 3. Empty text, or an
    // empty rest after a dropped character, still gives one empty line.
    bool Next(std::u16string_view& line)
    {
        if (done_)
            return false;
        start_ += taken_;
        const int last = UnicodeFindLineBreak(rest_, wrapWidth_);
        if (last == kUnicodeWholeLine) {
            line = rest_;
            taken_ = static_cast<int>(rest_.size());
            dropped_ = false;
            done_ = true;
            return true;
        }
        const size_t next = static_cast<size_t>(last) + 1;
        line = rest_.substr(0, next);
        // At most one space or line end is dropped per line. taken_ counts it too, so that start_
        // stays an index into the full text.
        dropped_ = next < rest_.size() && (rest_[next] == u' ' || IsLineEnd(rest_[next]));
        taken_ = static_cast<int>(next) + (dropped_ ? 1 : 0);
        rest_.remove_prefix(static_cast<size_t>(taken_));
        return true;
    }

    // Of the line handed out last: the index in the text of its first character, whether the character after it was
    // dropped, and whether it is the last line.
    int start() const { return start_; }
    bool dropped() const { return dropped_; }
    bool last() const { return done_; }

private:
    std::u16string_view rest_;
    int wrapWidth_;
    int start_ = 0;
    int taken_ = 0;
    bool dropped_ = false;
    bool done_ = false;
};

// One line; character i takes the selection colour when first <= i <= last.
class LinePainter {
public:
    // Cutting the clip to the target once lets Put write after a single test.
    LinePainter(PixelView target, const Rect& clip) : target_(target), clip_(clip.clipped(target.bounds())) {}

    void Draw(std::u16string_view text, Point at, Pixel colour, Pixel selected, int first, int last)
    {
        const bool underline = UnicodeIsUnderline();
        int pen = at.x;
        for (int i = 0; i < static_cast<int>(text.size()); ++i) {
            const Pixel ink = ToScreenFormat(i >= first && i <= last ? selected : colour);
            // Halved before the conversion, because the mask fits the layout of the colour as it
            // is passed in.
            const Pixel half = ToScreenFormat(((i >= first && i <= last ? selected : colour) >> 1) & kHalfColourMask);
            const UnicodeGlyph glyph = UnicodeGetGlyph(text[i]);
            int advance = 0;
            if (text[i] == u' ') {
                advance = glyph.size.width;
            } else if (glyph.pRows) {
                DrawGlyph(glyph, {pen, at.y}, ink, half);
                advance = UnicodeCharWidth(text[i]);
            }
            // Runs over the full advance, spaces included, so the underline does not break between
            // words.
            if (underline) {
                for (int x = pen; x < pen + advance; ++x)
                    Put({x, at.y + kUnicodeUnderlineRow}, ink);
            }
            pen += advance;
        }
    }

private:
    // Row bits run from the highest down and each row is padded to full bytes, so a width of 9
    // takes 2. Italic moves a row right by half its distance from the bottom: of 10 rows the top
    // one moves 4 and the lowest two stay.
    void DrawGlyph(const UnicodeGlyph& glyph, Point pen, Pixel ink, Pixel half)
    {
        const bool italic = UnicodeIsItalic();
        const bool bold = UnicodeIsBold();
        const bool smooth = UnicodeGetAntiAlias();
        const int rowBytes = (glyph.size.width + 7) / 8;
        for (int r = 0; r < glyph.size.height; ++r) {
            const uint8_t* pRow = glyph.pRows + r * rowBytes;
            const int lean = italic ? (glyph.size.height - 1 - r) / 2 : 0;
            bool first = true;
            for (int c = 0; c < glyph.size.width; ++c) {
                if (!(pRow[c / 8] & (0x80 >> c % 8)))
                    continue;
                const Point at{pen.x + glyph.offset.x + c + lean, pen.y + glyph.offset.y + r};
                // Smoothing dims only the first set pixel of each row, its left edge.
                const Pixel colour = smooth && first ? half : ink;
                first = false;
                Put(at, colour);
                // Columns go from left to right, so where the next one is set too, its own colour
                // replaces this copy.
                if (bold)
                    Put({at.x + 1, at.y}, colour);
            }
        }
    }

    void Put(Point at, Pixel colour)
    {
        if (clip_.contains(at))
            target_.row(at.y)[at.x] = colour;
    }

    PixelView target_;
    Rect clip_;
};

void DrawWrapped(PixelView target, int wrapWidth, std::u16string_view text, Point at, Pixel colour, const Rect& clip,
                 bool centred, Pixel selected, int first, int last)
{
    LinePainter painter(target, clip);
    UnicodeWrapWalk walk(text, wrapWidth);
    std::u16string_view line;
    for (int y = at.y; walk.Next(line); y += kUnicodeLineHeight) {
        const int x = centred ? at.x + (wrapWidth - UnicodeCalcInfo(line).width) / 2 : at.x;
        // The selection counts from the start of the whole text: 10 to 12 becomes 2 to 4 in a line
        // that starts at 8. The empty range 0 to -1 stays empty after the shift.
        painter.Draw(line, {x, y}, colour, selected, first - walk.start(), last - walk.start());
    }
}

} // namespace

// Answers the index of the line's last character, or kUnicodeWholeLine when nothing forces a
// break. Once the width is passed the latest candidate wins; without one the line is cut inside a
// word.
int UnicodeFindLineBreak(std::u16string_view text, int width)
{
    text = Terminated(text);
    int candidate = -1;
    int reached = 0;
    for (int j = 0; j < static_cast<int>(text.size()); ++j) {
        // Weighed before the width test, so that a space which itself overflows can still end the
        // line in front of it.
        if (j >= kFirstBreakCandidate && (text[j] == u' ' || UnicodeCanBreakBetween(text[j - 1], text[j])))
            candidate = j - 1;
        // A line end beats any candidate, since everything before it has already fitted.
        if (IsLineEnd(text[j]))
            return j - 1;
        reached += UnicodeCharWidth(text[j]);
        if (reached > width) {
            if (candidate >= 0)
                return candidate;
            // A first character wider than the line takes the whole rest with it; an index before
            // it would leave the walk nothing to take.
            return j == 0 ? kUnicodeWholeLine : j - 1;
        }
    }
    return kUnicodeWholeLine;
}

// The width is that of the widest line, without dropped characters. Empty text is still one line
// high.
Size UnicodeCalcInfoWrap(std::u16string_view text, int wrapWidth)
{
    Size all{};
    UnicodeWrapWalk walk(text, wrapWidth);
    std::u16string_view line;
    while (walk.Next(line)) {
        all.width = std::max(all.width, UnicodeCalcInfo(line).width);
        all.height += kUnicodeLineHeight;
    }
    return all;
}

// Where a line breaks without dropping a character, the index at the break belongs to the head of
// the next line. An index outside the text gives 0, 0.
Point UnicodeGetCharWrapXY(int index, std::u16string_view text, int wrapWidth)
{
    UnicodeWrapWalk walk(text, wrapWidth);
    std::u16string_view line;
    for (int y = 0; walk.Next(line); y += kUnicodeLineHeight) {
        const int end = walk.start() + static_cast<int>(line.size());
        // The caret on a dropped character, or past the text's end, stands at the end of its line.
        const bool atEnd = index == end && (walk.dropped() || walk.last());
        if ((index >= walk.start() && index < end) || atEnd)
            return {UnicodeStringWidthN(index - walk.start(), line), y};
    }
    return {};
}

// Tries the carets from the end backwards and takes the first that is neither right of the point
// nor below it. Each try walks the text anew, so the cost grows with the square of its length.
int UnicodeGetCharAtWrapXY(std::u16string_view text, int wrapWidth, Point at)
{
    for (int index = static_cast<int>(Terminated(text).size()); index > 0; --index) {
        const Point caret = UnicodeGetCharWrapXY(index, text, wrapWidth);
        if (caret.x <= at.x && caret.y <= at.y)
            return index;
    }
    return 0;
}

// The range 0 to -1 holds no index, so no character takes the selection colour.
void UnicodeDrawString(PixelView target, std::u16string_view text, Point at, Pixel colour, const Rect& clip)
{
    LinePainter(target, clip).Draw(Terminated(text), at, colour, colour, 0, -1);
}

void UnicodeDrawStringSelected(PixelView target, std::u16string_view text, Point at, Pixel colour, const Rect& clip,
                               Pixel selected, int first, int last)
{
    LinePainter(target, clip).Draw(Terminated(text), at, colour, selected, first, last);
}

void UnicodeDrawStringWrap(PixelView target, int wrapWidth, std::u16string_view text, Point at, Pixel colour,
                           const Rect& clip, bool centred)
{
    DrawWrapped(target, wrapWidth, text, at, colour, clip, centred, colour, 0, -1);
}

void UnicodeDrawStringWrapSelected(PixelView target, int wrapWidth, std::u16string_view text, Point at, Pixel colour,
                                   const Rect& clip, Pixel selected, int first, int last)
{
    DrawWrapped(target, wrapWidth, text, at, colour, clip, false, selected, first, last);
}
