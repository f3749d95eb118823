// The journal window: the journal's lines, wrapped as they are drawn, scrolled by thumb, arrows and clicks, and held in
// place by its toggle while new lines arrive.
#include "text/text_gump.h"

#include "app/core/exit_list.h"
#include "app/core/report.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "text/font_manager.h"
#include "text/text_manager.h"
#include "text/unicode_font.h"
#include "ui/button_actions.h"
#include "ui/scrolled_text_window.h"
#include "ui/text_scroll.h"
#include "ui/thumb_gump.h"

#include <numeric>

namespace {

constexpr GumpArt kIconArt = 2096;
constexpr GumpArt kMinimiseArt = 2093;
constexpr GumpArt kHoldArt = 2092;
constexpr GumpArt kColumnTopArt = 2090;
constexpr int kEndRoom = 4; // pixels left below the newest line
constexpr int kContinuationIndent = 2;

// This is the live journal, not a copy: an index into it shifts by one when the oldest line goes.
const std::deque<JournalLine>& Lines()
{
    return TextManager::JournalLines();
}

class CTextGump : public CScrolledTextWindow {
public:
    // The buttons must exist before the search for the hold toggle, and the text area must be
    // computed before ScrollToEnd(), which measures and wraps the lines by it.
    explicit CTextGump(Point at) : CScrolledTextWindow("text gump", at)
    {
        CreateFrame(kFullFrame, size, "text frame0 pBMP");
        SetIcon(kIconArt, "text frame1 pBMP");
        AddThumb();
        AddJournalButtons(*this);
        for (CGump* pChild : children()) {
            // It has no picture until it is on, so it is hit on its whole rectangle.
            if (pChild->IsButtonGump() && static_cast<CButtonGump*>(pChild)->pressedArt == kHoldArt) {
                hold_ = static_cast<CButtonGump*>(pChild);
                hold_->pixelExact = false;
            }
        }
        ComputeTextArea();
        position_.firstLine = Lines().empty() ? TextScrollPosition::kNoLine : 0;
        ScrollToEnd();
        ShowPosition();
    }

    ~CTextGump() override { ZOReport::trace("CTextGump::~CTextGump()\n"); }

    bool IsTextGump() const override { return true; }

    // A click in the column moves the view kClickLines lines towards the pointer. If the thumb
    // still falls short of the pointer after that, it is moved the rest of the way.
    void ScrollByClick(Point at) override
    {
        if (minimised || !InScrollColumn(at) || !thumb_ || Lines().empty())
            return;
        dragging = false;
        // Without the hold, the next line to arrive would send the view back to the end through
        // RefreshJournal().
        SetHeld(true);
        const std::vector<int> heights = LineHeights();
        const int last = static_cast<int>(heights.size()) - 1;
        // The thumb's position is its top edge, so the grip distance is taken off the pointer's
        // height before the two are compared.
        const int wanted = at.y - kThumbGrip;
        const bool above = wanted < thumb_->position.y;
        if (above) {
            position_.firstLine = std::max(position_.firstLine - kClickLines, 0);
            // The new first line may be shorter than the old one, so the offset is limited to its
            // last pixel row.
            position_.offset =
                position_.firstLine == 0 ? 0 : std::min(position_.offset, heights[position_.firstLine] - 1);
        } else {
            position_.firstLine = std::min(position_.firstLine + kClickLines, last);
            position_.offset = position_.firstLine == last
                                   ? heights[last] - 1
                                   : std::min(position_.offset, heights[position_.firstLine] - 1);
        }
        ShowPosition();
        const bool short_ = above ? thumb_->position.y > wanted : thumb_->position.y < wanted;
        if (short_)
            MoveThumbTo(wanted);
    }

    void HandleScroll(int offset, int range, CThumbGump&) override
    {
        SetHeld(true);
        const std::vector<int> heights = LineHeights();
        if (heights.empty())
            return;
        // Both ends are set directly, so rounding can't keep the view from reaching the first row
        // or the last.
        if (offset <= 1) {
            position_ = {0, 0};
        } else if (offset >= range) {
            position_ = {static_cast<int>(heights.size()) - 1, heights.back() - 1};
        } else {
            // The thumb's share of its range becomes a pixel row of the whole text, then a line
            // and a row in it. With heights 20, 40 and 20, offset 50 of 100 gives row 40, which is
            // row 20 of the second line. The product is taken in 64 bits so that a long journal
            // doesn't overflow it.
            const int total = std::accumulate(heights.begin(), heights.end(), 0);
            int pixel = static_cast<int>(static_cast<int64_t>(offset) * total / std::max(range, 1));
            size_t line = 0;
            while (line + 1 < heights.size() && pixel >= heights[line])
                pixel -= heights[line++];
            position_ = {static_cast<int>(line), std::min(pixel, heights[line] - 1)};
        }
        // Only the text is drawn anew; ShowPosition() would also place the thumb, which is where
        // this position came from.
        RedrawText();
    }

    void Resize(Size extent, int) override
    {
        // The hold toggle sits in the corner and moves with it.
        FollowResize(extent, hold_.get());
        CreateFrame(kFullFrame, size, "text frame0 pBMP");
        // A new width can wrap the lines differently, so a window that isn't held looks for its
        // end again. A held one keeps its first line.
        if (!IsHeld())
            ScrollToEnd();
        ShowPosition();
    }

    std::vector<int> LineHeights() const
    {
        // Heights are measured at the present width on each call, so they follow a resize. The
        // height stored in a JournalLine is that of the unwrapped line and is not used here.
        std::vector<int> heights;
        heights.reserve(Lines().size());
        for (const JournalLine& line : Lines())
            heights.push_back(WrappedHeight(line));
        return heights;
    }

    // The newest lines that fit whole, and as much of the one above them as there is room for.
    void ScrollToEnd()
    {
        const std::vector<int> heights = LineHeights();
        if (heights.empty()) {
            position_ = {};
            return;
        }
        int room = textArea_.bottom - textArea_.top - kEndRoom;
        for (int line = static_cast<int>(heights.size()) - 1; line >= 0; --line) {
            if (room < heights[line]) {
                // With room for 50 pixels and three lines of 20, two fit whole and 10 remain, so
                // the first line starts at offset 20 - 1 - 10 = 9.
                position_ = {line, heights[line] - 1 - room};
                return;
            }
            room -= heights[line];
        }
        position_ = {0, 0};
    }

    void ShowPosition()
    {
        const std::vector<int> heights = LineHeights();
        const int total = std::accumulate(heights.begin(), heights.end(), 0);
        // Adds up the pixel rows above the first visible line, since the thumb is placed by pixels
        // and not by line count.
        int before = 0;
        for (int line = 0; line < position_.firstLine && line < std::ssize(heights); ++line)
            before += heights[line];
        if (thumb_)
            thumb_->SetPosForTextLines(before, position_.offset, total);
        RedrawText();
    }

    void RedrawText()
    {
        const PixelView target = frame(kFullFrame);
        // The paper covers the old text, so it has to be drawn before anything else.
        DrawPaper(target, 0, 0);
        const int minimiseHeight = GetGumpArtSize(kMinimiseArt).height;
        DrawGumpArt(PixelCopyTransparent, kColumnTopArt, {111, minimiseHeight + 10}, target);
        DrawColumnArt(target);
        if (position_.firstLine < 0)
            return;
        // The text area includes its right and bottom edges, as WrapWidth() also assumes, so the
        // clip goes one pixel further.
        const Rect clip{textArea_.left, textArea_.top, textArea_.right + 1, textArea_.bottom + 1};
        // Drawing starts above the area by the offset, and the clip cuts off the hidden rows of
        // the first line.
        int y = textArea_.top - position_.offset;
        for (size_t index = position_.firstLine; index < Lines().size() && y <= textArea_.bottom; ++index) {
            const JournalLine& line = Lines()[index];
            DrawLine(line, {textArea_.left, y}, target, clip);
            y += WrappedHeight(line);
        }
    }

    void DropOldest()
    {
        // Runs while the oldest line is still in the journal. Moving the index down by one keeps
        // the same line in view once the others shift.
        if (position_.firstLine > 0)
            --position_.firstLine;
        else
            position_.offset = 0;
    }

    bool IsHeld() const { return hold_ && hold_->isDown(); }
    void SetHeld(bool held)
    {
        if (hold_)
            hold_->SetDown(held);
    }

    // The first visible line and how many of its pixel rows are hidden above the area. A negative
    // line means there is no text to draw.
    TextScrollPosition position_;

private:
    int WrapWidth() const { return textArea_.right - textArea_.left + 1; }

    int WrappedHeight(const JournalLine& line) const
    {
        // Font, width and indent must match those in DrawLine(), or the measured heights drift
        // from what is drawn.
        if (line.unicode)
            return UnicodeCalcInfoWrap(line.wideText, WrapWidth()).height;
        return FontManager::CalcInfoWrap(kJournalFont, line.text, WrapWidth(), kContinuationIndent).height;
    }

    void DrawLine(const JournalLine& line, Point at, PixelView target, const Rect& clip) const
    {
        if (line.unicode) {
            UnicodeDrawStringWrap(target, WrapWidth(), line.wideText, at, UnicodeHueColor(line.hue), clip, false);
            return;
        }
        FontManager::DrawstringBuf(at, {.font = kJournalFont, .hue = line.hue}, line.text,
                                   {.width = WrapWidth(), .indent = kContinuationIndent}, target, clip);
    }

    Weak<CButtonGump> hold_;
};

CTextGump* AsTextGump(CGump& gump)
{
    // Null for other windows, which the functions below answer with null, false, an empty list or
    // no action.
    return gump.IsTextGump() ? dynamic_cast<CTextGump*>(&gump) : nullptr;
}

const CTextGump* AsTextGump(const CGump& gump)
{
    return AsTextGump(const_cast<CGump&>(gump));
}

} // namespace

CGump* NewTextGump(Point at)
{
    return new CTextGump(at);
}

TextScrollPosition* JournalScrollPosition(CGump& journal)
{
    CTextGump* pJournal = AsTextGump(journal);
    // Points into the window and is good only while the window lives. A change made through it
    // shows after ShowJournalPosition().
    return pJournal ? &pJournal->position_ : nullptr;
}

std::vector<int> JournalLineHeights(const CGump& journal)
{
    const CTextGump* pJournal = AsTextGump(journal);
    return pJournal ? pJournal->LineHeights() : std::vector<int>{};
}

bool IsJournalHeld(const CGump& journal)
{
    const CTextGump* pJournal = AsTextGump(journal);
    return pJournal && pJournal->IsHeld();
}

void SetJournalHeld(CGump& journal, bool held)
{
    if (CTextGump* pJournal = AsTextGump(journal))
        pJournal->SetHeld(held);
}

void ScrollJournalToEnd(CGump& journal)
{
    // Sets the position without drawing; ShowJournalPosition() makes it visible.
    if (CTextGump* pJournal = AsTextGump(journal))
        pJournal->ScrollToEnd();
}

void ShowJournalPosition(CGump& journal)
{
    if (CTextGump* pJournal = AsTextGump(journal))
        pJournal->ShowPosition();
}

void JournalDroppingOldest(CGump& journal)
{
    if (CTextGump* pJournal = AsTextGump(journal))
        pJournal->DropOldest();
}

void RefreshJournal(CGump& journal)
{
    CTextGump* pJournal = AsTextGump(journal);
    if (!pJournal || gTearingDown)
        return;
    if (!pJournal->IsHeld())
        pJournal->ScrollToEnd();
    // Held windows are shown anew too, because the new line changes the total height and with it
    // the thumb's place.
    pJournal->ShowPosition();
}
