// Laying out and drawing a parsed page: runs continue each other's lines, lines are kUnicodeLineHeight apart, words
// wrap at blanks and where CJK text allows, aligned lines are measured before they are drawn, and every draw renews
// the links' hit rectangles.

#include "app/core/strings.h"
#include "chat/browser_history.h"
#include "chat/html_document.h"
#include "render/colour.h"
#include "shared/base/settings.h"
#include "text/unicode_font.h"
#include "text/unicode_string.h"

#include <algorithm>

namespace {

constexpr char16_t kLineBreak = u'\n';
// A line break has no glyph, so a selected one shows as a cell of this width at the end of its
// line.
constexpr int kLineBreakCellWidth = 8;
constexpr int kEllipsisCharacters = 3;
constexpr std::u16string_view kEllipsis = u"...";

// What a character moves the pen by; one that the font cannot draw takes no room.
int Advance(char16_t c)
{
    // The blank is tested first, so it keeps its width even in a font without a glyph for it.
    return c == u' ' || UnicodeHasGlyph(c) ? UnicodeCharWidth(c) : 0;
}

Pixel InvertMask()
{
    // 565 pixels use all 16 bits; in the 15-bit format the top bit has to stay clear.
    return gUse565 ? 0xFFFF : 0x7FFF;
}

// Puts the caller's style back after a measure that selected the styles of other runs.
class StyleKeeper {
public:
    StyleKeeper() = default;
    StyleKeeper(const StyleKeeper&) = delete;
    StyleKeeper& operator=(const StyleKeeper&) = delete;
    ~StyleKeeper() { UnicodeSetStyle(style_); }

private:
    // Read when the object is made, so a keeper must be declared before the first UnicodeSetStyle
    // of its function.
    int style_ = UnicodeGetStyle();
};

// A place in the document: a run and a character of it.
struct Place {
    int run = 0;
    size_t at = 0;
};

} // namespace

bool CHTMLDocument::WrapAllowed() const
{
    // Ellipsis and NoWrap only stop the wrapping; a line break in the text still starts a new line
    // unless NoLineBreaks is set.
    return !(flags_ & (HTMLFlag::NoLineBreaks | HTMLFlag::NoWrap | HTMLFlag::Ellipsis));
}

// Width from a place to the next blank, line break or CJK break point. It goes on into the
// following runs, so a word whose second half has another style wraps as a whole. At a blank it is
// 0.
int CHTMLDocument::WordWidth(int run, int position) const
{
    const StyleKeeper keep;
    int width = 0;
    for (size_t r = static_cast<size_t>(std::max(run, 0)); r < runs_.size(); ++r) {
        const std::u16string& text = runs_[r].text;
        UnicodeSetStyle(runs_[r].style);
        for (size_t i = r == static_cast<size_t>(run) ? static_cast<size_t>(std::max(position, 0)) : 0; i < text.size();
             ++i) {
            if (text[i] == u' ' || text[i] == kLineBreak)
                return width;
            width += Advance(text[i]);
            // Tested after the character is added, so the piece holds at least one character. The
            // pair must lie within one run; no break is looked for across the seam of two runs.
            if (i + 1 < text.size() && UnicodeCanBreakBetween(text[i], text[i + 1]))
                return width;
        }
    }
    return width;
}

// Width of the next three characters, blanks included, or of fewer when the line or the text ends
// first. The end of a text that just fits is therefore drawn and not replaced by dots.
int CHTMLDocument::EllipsisWidth(int run, int position) const
{
    const StyleKeeper keep;
    int width = 0;
    int counted = 0;
    for (size_t r = static_cast<size_t>(std::max(run, 0)); r < runs_.size(); ++r) {
        const std::u16string& text = runs_[r].text;
        UnicodeSetStyle(runs_[r].style);
        for (size_t i = r == static_cast<size_t>(run) ? static_cast<size_t>(std::max(position, 0)) : 0; i < text.size();
             ++i) {
            if (text[i] == kLineBreak || counted == kEllipsisCharacters)
                return width;
            width += Advance(text[i]);
            ++counted;
        }
    }
    return width;
}

// Measures the whole run with its indent as one line in the given style. A total equal to the
// width does not fit, and a run number outside the document counts as fitting.
bool CHTMLDocument::RunFits(int run, int style, int width) const
{
    if (run < 0 || static_cast<size_t>(run) >= runs_.size())
        return true;
    const StyleKeeper keep;
    UnicodeSetStyle(style);
    int total = runs_[static_cast<size_t>(run)].indent;
    for (const char16_t c : runs_[static_cast<size_t>(run)].text)
        total += Advance(c);
    return total < width;
}

// Where a line beginning at this character starts, counted from the left margin. It walks the line
// with the same wrapping tests as PaintCharacter; change one and the other has to follow, or
// aligned lines are placed by a width they do not have.
int CHTMLDocument::LineStart(int run, int position, int available) const
{
    Place place{run, static_cast<size_t>(std::max(position, 0))};
    // A place at the end of a run means the line really begins in the next run that has text. The
    // last run is never left, so a line after the last character still takes that run's indent and
    // alignment.
    while (static_cast<size_t>(place.run) + 1 < runs_.size() &&
           place.at >= runs_[static_cast<size_t>(place.run)].text.size())
        place = {place.run + 1, 0};
    if (place.run < 0 || static_cast<size_t>(place.run) >= runs_.size())
        return 0;
    const HTMLRun& first = runs_[static_cast<size_t>(place.run)];
    const int aligned = first.style & (HTMLStyle::Centred | HTMLStyle::AlignRight);
    if (!aligned)
        return first.indent;

    const StyleKeeper keep;
    int width = 0;
    char16_t previous = 0;
    bool done = false;
    for (size_t r = static_cast<size_t>(place.run); r < runs_.size() && !done; ++r) {
        const HTMLRun& each = runs_[r];
        // One run without alignment, reached before the line ends, sends the whole line back to
        // the indent.
        if (!(each.style & (HTMLStyle::Centred | HTMLStyle::AlignRight)))
            return first.indent;
        UnicodeSetStyle(each.style);
        for (size_t i = r == static_cast<size_t>(place.run) ? place.at : 0; i < each.text.size() && !done; ++i) {
            const char16_t c = each.text[i];
            const int x = first.indent + width;
            if (c == kLineBreak) {
                done = true;
            } else if (c == u' ') {
                const int blank = Advance(c);
                // The blank at which a line wraps belongs to neither line, so its width is not
                // counted.
                if (WrapAllowed() && x + blank + WordWidth(static_cast<int>(r), static_cast<int>(i) + 1) >= available)
                    done = true;
                else
                    width += blank;
            } else {
                if (i > 0 && WrapAllowed() && UnicodeCanBreakBetween(previous, c) &&
                    x + WordWidth(static_cast<int>(r), static_cast<int>(i)) >= available)
                    done = true;
                else
                    width += Advance(c);
            }
            previous = c;
        }
    }
    // One pixel stays free at the right. With 300 available, an indent of 10 and a width of 89,
    // extra is 200: a centred line starts at 110, a right-aligned one at 210 and ends at 299.
    const int extra = available - first.indent - width - 1;
    // A line too wide to align starts at its indent and runs over on the right only.
    if (extra < 0)
        return first.indent;
    return first.indent + (first.style & HTMLStyle::Centred ? extra / 2 : extra);
}

// One draw of a document.
class HTMLPainter {
public:
    // The caret stands at selectionStart, while low_ and high_ are sorted, so a selection dragged
    // backwards works too. top_ is set from firstTop_ and relies on being declared after it.
    HTMLPainter(CHTMLDocument& document, PixelView pixels, const Rect& clip, int scroll, int selectionStart,
                int selectionEnd)
        : document_(document), pixels_(pixels), clip_(clip), scroll_(scroll), caret_(selectionStart),
          low_(std::min(selectionStart, selectionEnd)), high_(std::max(selectionStart, selectionEnd)),
          x0_(clip.left + document.margins.left), right_(clip.right - document.margins.right),
          firstTop_(clip.top + document.margins.top - scroll), top_(firstTop_)
    {}

    // Walks the whole text, also the lines outside the clip rectangle, and returns the height of
    // the page. Scrolling cancels out: three lines between margins of 5 give 5 + 3 line heights +
    // 5 at any scroll position.
    int Paint()
    {
        const std::vector<HTMLRun>& runs = document_.runs_;
        x_ = x0_ + document_.LineStart(0, 0, right_ - x0_);
        const size_t count = document_.flags_ & HTMLFlag::FirstRunOnly ? 1 : runs.size();
        for (size_t r = 0; r < count; ++r)
            PaintRun(static_cast<int>(r));
        const HTMLMargins& margins = document_.margins;
        return margins.top + (top_ - firstTop_) + kHTMLLineHeight + margins.bottom;
    }

private:
    Pixel RunColour(const HTMLRun& run) const
    {
        if (run.style & HTMLStyle::Link) {
            const HTMLLink& link = document_.links_[static_cast<size_t>(run.link)];
            // The shared history counts as well, so an address followed in another document shows
            // as visited here.
            const bool visited = link.visited || gBrowserHistory.Contains(link.address);
            return static_cast<Pixel>(visited ? document_.visitedColour : document_.linkColour);
        }
        return static_cast<Pixel>(run.colour == kDefaultTextColour ? document_.textColour : run.colour);
    }

    // With Shrink set, a run too wide for one line first loses Big, and becomes Small if that is
    // not enough. Small is not measured again, so a very long run can still be too wide.
    int DrawnStyle(int r) const
    {
        const HTMLRun& run = document_.runs_[static_cast<size_t>(r)];
        int style = run.style;
        if (!(document_.flags_ & HTMLFlag::Shrink) || document_.RunFits(r, style, right_ - x0_))
            return style;
        if (style & HTMLStyle::Big) {
            style &= ~HTMLStyle::Big;
            if (!document_.RunFits(r, style, right_ - x0_))
                style |= HTMLStyle::Small;
            return style;
        }
        return style | HTMLStyle::Small;
    }

    void PaintRun(int r)
    {
        HTMLRun& run = document_.runs_[static_cast<size_t>(r)];
        style_ = DrawnStyle(r);
        UnicodeSetStyle(style_);
        colour_ = RunColour(run);
        // Runs with the same link number share one link; only the first of them drawn sets its
        // firstY.
        pLink_ = run.link >= 0 ? &document_.links_[static_cast<size_t>(run.link)] : nullptr;
        // In document pixels, from the top of the clip rectangle, so that scrolling there brings the line to the top.
        if (pLink_ && pLink_->firstY == -1)
            pLink_->firstY = top_ + scroll_ - clip_.top;
        segmentStart_ = x_;
        // The index advances for characters that draw nothing too, so it stays in step with the
        // positions the selection is given in.
        for (size_t i = 0; i < run.text.size(); ++i) {
            PaintCharacter(r, i);
            ++index_;
        }
        CloseSegment(true);
        // A caret behind the last character of a run is drawn here, at the end of that line. The
        // next run's first character has the same index, and DrawCaret ignores the second call.
        if (caret_ == index_)
            DrawCaret();
    }

    void PaintCharacter(int r, size_t i)
    {
        const std::u16string& text = document_.runs_[static_cast<size_t>(r)].text;
        const char16_t c = text[i];
        const bool wraps = document_.WrapAllowed();
        if (c == kLineBreak) {
            skipping_ = false;
            if (document_.flags_ & HTMLFlag::NoLineBreaks)
                return;
            BeforeCharacter();
            if (Selected())
                Invert({x_, top_, x_ + kLineBreakCellWidth, top_ + kHTMLLineHeight}, true);
            // A break that is the very first character of the document does not lower the line, so
            // "\nHi" puts "Hi" on the top line.
            NewLine(r, i + 1, index_ != 0);
            return;
        }
        if (skipping_)
            return;
        // With right_ at 200, x_ at 185 and three characters of 5 pixels to come, 200 >= 200 holds
        // and the dots are drawn in their place. The rest is skipped until a line break.
        if ((document_.flags_ & HTMLFlag::Ellipsis) && x_ + document_.EllipsisWidth(r, static_cast<int>(i)) >= right_) {
            UnicodeDrawString(pixels_, kEllipsis, {x_, top_}, colour_, clip_);
            x_ += UnicodeStringWidth(kEllipsis);
            skipping_ = true;
            return;
        }
        if (c == u' ') {
            const int blank = Advance(c);
            // The blank is used up by the wrap and the next line begins behind it. At x_ 250 with
            // right_ 300, a blank of 4 and a word of 46 wrap, since reaching the edge is already
            // too far.
            if (wraps && x_ + blank + document_.WordWidth(r, static_cast<int>(i) + 1) >= right_) {
                BeforeCharacter();
                NewLine(r, i + 1, true);
                return;
            }
        } else if (!UnicodeHasGlyph(c)) {
            BeforeCharacter();
            return;
        } else if (i > 0 && wraps && UnicodeCanBreakBetween(text[i - 1], c) &&
                   x_ + document_.WordWidth(r, static_cast<int>(i)) >= right_) {
            // Unlike a blank, this character moves down itself and is then drawn below, at the
            // start of the new line. BeforeCharacter comes after this, so the caret moves down
            // with it.
            NewLine(r, i, true);
        }
        BeforeCharacter();
        UnicodeDrawString(pixels_, std::u16string_view(&text[i], 1), {x_, top_}, colour_, clip_);
        const int advance = Advance(c);
        if (Selected())
            Invert({x_, top_, x_ + advance, top_ + kHTMLLineHeight}, true);
        x_ += advance;
    }

    // The caret stands before its character unless that character is selected.
    void BeforeCharacter()
    {
        if (index_ == caret_ && !Selected())
            DrawCaret();
    }

    // high_ is the first index no longer selected; equal ends select nothing and leave just the
    // caret.
    bool Selected() const { return index_ >= low_ && index_ < high_; }

    // next is the character of run r that the new line begins with. LineStart needs it to measure
    // an aligned line before anything of it is drawn.
    void NewLine(int r, size_t next, bool lower)
    {
        // Has to come before top_ and x_ move, because the rectangle belongs to the line being
        // left.
        CloseSegment(false);
        if (lower)
            top_ += kHTMLLineHeight;
        x_ = x0_ + document_.LineStart(r, static_cast<int>(next), right_ - x0_);
        UnicodeSetStyle(style_);
        segmentStart_ = x_;
    }

    // Adds the link's rectangle for the part just drawn on this line, so a link wrapped over two
    // lines gets two. Empty parts are left out, and parts beyond kMaxHTMLLinkRects cannot be
    // clicked.
    void CloseSegment(bool endOfRun)
    {
        if (!pLink_)
            return;
        const int right = endOfRun ? std::min(x_, clip_.right) : x_;
        if (right > segmentStart_ && static_cast<int>(pLink_->rects.size()) < kMaxHTMLLinkRects)
            pLink_->rects.push_back({segmentStart_, top_, right, top_ + kHTMLLineHeight});
        segmentStart_ = x_;
    }

    void DrawCaret()
    {
        if (std::exchange(caretDrawn_, true))
            return;
        Invert({x_, top_, x_ + 1, top_ + kHTMLLineHeight}, false);
    }

    // A selected cell keeps no transparent pixel; the caret inverts them all alike.
    void Invert(const Rect& cell, bool selection)
    {
        // The loops write straight into the pixel rows, so the cell is cut to the clip rectangle
        // first.
        const Rect area = cell.clipped(clip_);
        const Pixel mask = InvertMask();
        for (int y = area.top; y < area.bottom; ++y) {
            Pixel* pRow = pixels_.row(y);
            for (int x = area.left; x < area.right; ++x)
                pRow[x] = selection && pRow[x] == 0 ? 1 : static_cast<Pixel>(~pRow[x] & mask);
        }
    }

    CHTMLDocument& document_;
    PixelView pixels_;
    Rect clip_;
    int scroll_;
    int caret_;
    int low_;
    int high_;
    int x0_;
    int right_;
    int firstTop_;
    int top_;
    int x_ = 0;
    // Counts characters through all runs of the document, not from the start of the current run.
    int index_ = 0;
    int style_ = 0;
    Pixel colour_ = 0;
    HTMLLink* pLink_ = nullptr;
    int segmentStart_ = 0;
    bool skipping_ = false;
    bool caretDrawn_ = false;
};

// Returns the height of the laid-out page, or 0 when nothing was laid out. Without a target it
// returns at once, and the links keep the rectangles of the draw before.
int CHTMLDocument::Draw(PixelView pixels, std::optional<Rect> clip, int scroll, int selectionStart, int selectionEnd,
                        bool fill)
{
    if (!pixels.pPixels || pixels.width <= 0 || pixels.height <= 0)
        return 0;
    for (HTMLLink& link : links_) {
        link.rects.clear();
        link.firstY = -1;
    }
    const Rect area = clip.value_or(pixels.bounds()).clipped(pixels.bounds());
    scroll = std::max(scroll, 0);
    if (fill) {
        const Pixel background = ToScreenFormat(static_cast<Pixel>(backgroundColour));
        // A clip rectangle wholly outside the target can come out with right below left; the max
        // turns that into an empty fill.
        for (int y = area.top; y < area.bottom; ++y)
            std::fill(pixels.row(y) + area.left, pixels.row(y) + std::max(area.left, area.right), background);
    }
    const UnicodeFontScope scope(UnicodeGetFont());
    // Tested after the fill, so a page without runs still gets its background.
    if (!UnicodeFontsLoaded() || runs_.empty())
        return 0;
    return HTMLPainter(*this, pixels, area, scroll, selectionStart, selectionEnd).Paint();
}

// Works on the rectangles of the last draw, so the point must be in the pixels of that draw's
// target. address is filled for pages only; for an anchor the result carries the place to scroll
// to.
HTMLLinkHit CHTMLDocument::GetLinkAt(Point at, std::u16string& address)
{
    address.clear();
    for (HTMLLink& link : links_) {
        if (std::none_of(link.rects.begin(), link.rects.end(), [&](const Rect& rect) { return rect.contains(at); }))
            continue;
        if (link.address.empty())
            return {};
        // Set before the kind is known, so an anchor is marked as visited too, but only addresses
        // of pages enter the shared history.
        link.visited = true;
        if (!link.address.starts_with(u'#')) {
            address = link.address;
            gBrowserHistory.Add(address);
            return {link.internal ? HTMLLinkHit::Internal : HTMLLinkHit::Outside};
        }
        // Without its '#' the name is compared regardless of ASCII case: "#Top" finds "top". The
        // first link with that name decides, and if the last draw did not reach it there is no
        // hit.
        const std::u16string_view name = std::u16string_view(link.address).substr(1);
        for (const HTMLLink& target : links_) {
            const bool same = std::equal(target.name.begin(), target.name.end(), name.begin(), name.end(),
                                         [](char16_t a, char16_t b) { return ToAsciiLower(a) == ToAsciiLower(b); });
            if (same)
                return target.firstY < 0 ? HTMLLinkHit{} : HTMLLinkHit{HTMLLinkHit::Anchor, target.firstY};
        }
        return {};
    }
    return {};
}
