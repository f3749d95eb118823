// The tips window: a tip of the day, with buttons that ask the server for the tip before or after it and a box that
// stops the tips at login, or a notice of news, which has neither. Both scroll, minimise and resize as the journal.
#include "ui/tips_gump.h"

#include "net/builders_windows.h"
#include "render/skip_draw.h"
#include "shared/base/config.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "ui/button_actions.h"
#include "ui/scrolled_text_window.h"
#include "ui/thumb_gump.h"
#include "ui/toggle_control_gump.h"

#include <algorithm>

namespace {

constexpr size_t kMostLines = 100;
constexpr size_t kLongestLine = 79;
constexpr Point kTipPlace{320, 180};
constexpr Point kNoticePlace{20, 20};
constexpr GumpArt kBackgroundArt = 2080;
constexpr GumpArt kTipIconArt = 2507;
constexpr GumpArt kNoticeIconArt = 2515;
constexpr GumpArt kMinimiseArt = 2093;
constexpr GumpArt kResizeArt = 2094;
constexpr int kLineStep = 14;
constexpr int kTextFont = 6;
constexpr int kContinuationIndent = 2;

struct Heading {
    GumpArt art;
    Point at; // y below the minimise handle
};
constexpr Heading kTipHeading{2506, {127, 9}};
constexpr Heading kNoticeHeading{2514, {112, 11}};

constexpr ToggleLayout kDontShowLayout{.art = {.off = 2510, .on = 2511}, .style = {.font = 9, .hue = 648}};
constexpr int kDontShowAboveHandle = 27;

void AskForTip(CGump& window, bool next)
{
    // The request is built from gLastTip before the window goes. Deleting the window runs its
    // destructor, which saves the state of the box, so nothing may touch the window after this;
    // both callers return at once.
    SendPacket(BuildTipRequest(static_cast<uint16_t>(gLastTip), next));
    delete &window;
}

void TipsNext(CGump& window)
{
    AskForTip(window, true);
}

void TipsPrevious(CGump& window)
{
    AskForTip(window, false);
}

int HandleHeight()
{
    return GetGumpArtSize(kResizeArt).height;
}

// The scroll state is firstLine_, a whole line index. The thumb follows it through PlaceThumb, and
// a drag of the thumb sets it through HandleScroll; whoever changes it must call RedrawText, as
// the lines are painted into the frame and not laid out again by themselves.
class CTipsGump : public CScrolledTextWindow {
public:
    CTipsGump(const std::vector<std::string>& lines, bool isTip)
        : CScrolledTextWindow("tips gump", isTip ? kTipPlace : kNoticePlace), isTip_(isTip)
    {
        // Lines past the hundredth are dropped and longer lines are cut to 79 characters, whatever
        // the server sent.
        for (size_t i = 0; i < lines.size() && i < kMostLines; ++i)
            lines_.push_back(lines[i].substr(0, kLongestLine));
        gumpArt = kBackgroundArt;
        restorePosition = minimisedPosition = position;
        // The order matters: RedrawText paints into this frame and reads textArea_, so both must
        // be ready before it runs.
        CreateFrame(kFullFrame, size, "tips frame0 pBMP");
        SetIcon(isTip ? kTipIconArt : kNoticeIconArt, "tips frame1 pBMP");
        ComputeTextArea();
        RedrawText();
        AddControls();
    }

    ~CTipsGump() override
    {
        // The box is still alive here, because the children belong to the base class, whose
        // destructor runs after this one. A notice has no box and leaves the setting alone.
        if (!isTip_ || !dontShow_)
            return;
        gShowTips = !dontShow_->state;
        saveConfigDirective(ConfigKey::ShowTips, gShowTips ? "yes" : "no");
    }

    void HandleScroll(int offset, int range, CThumbGump&) override
    {
        const int count = static_cast<int>(lines_.size());
        if (offset <= 1)
            firstLine_ = 0;
        else if (offset == range)
            firstLine_ = std::max(count - 1, 0);
        else
            firstLine_ = std::clamp(offset * count / std::max(range, 1), 0, std::max(count - 1, 0));
        RedrawText();
    }

    void Resize(Size extent, int) override
    {
        FollowResize(extent);
        // The frame is made anew at the new size, so the text has to be painted again even when
        // the first line stays the same.
        CreateFrame(kFullFrame, size, "tips frame0 pBMP");
        PlaceThumb();
        RedrawText();
    }

    int firstLine() const { return firstLine_; }

private:
    void AddControls()
    {
        AddThumb();
        AddTextWindowHandles(*this);
        // The lower controls are placed upward from the top of the resize handle, so they keep
        // their distance from the bottom edge.
        const int bottom = size.height - HandleHeight();
        const ButtonLayout arrows[] = {
            {.at = {249, 56}, .art = {.normal = 2084}, .mode = ButtonMode::Repeat},
            {.at = {249, bottom - 52}, .art = {.normal = 2085}, .mode = ButtonMode::Repeat},
        };
        AddButtons(*this, arrows);
        if (!isTip_)
            return;
        const ButtonLayout tipButtons[] = {
            {.at = {35, bottom - 24}, .art = {.normal = 2508}, .action = TipsPrevious, .mode = ButtonMode::Repeat},
            {.at = {251, bottom - 24}, .art = {.normal = 2509}, .action = TipsNext, .mode = ButtonMode::Repeat},
        };
        AddButtons(*this, tipButtons);
        ToggleLayout box = kDontShowLayout;
        box.at = {96, bottom - kDontShowAboveHandle};
        // The box shows the opposite of the setting, and the destructor turns it back: a set box
        // is saved as "no".
        dontShow_ = &AddChild<CToggleControlGump>(box, "Don't show again", !gShowTips);
    }

    void PlaceThumb()
    {
        if (thumb_)
            thumb_->SetPos(firstLine_, static_cast<int>(lines_.size()));
    }

    // A click beside the thumb moves the text ten lines toward it, and the thumb to the click once it would pass it.
    void ScrollByClick(Point at) override
    {
        if (minimised || !thumb_ || lines_.empty() || !InScrollColumn(at))
            return;
        dragging = false;
        // The thumb's top is to lie kThumbGrip above the click, so that the click falls on the
        // thumb.
        const int wanted = at.y - kThumbGrip;
        const int trackStart = thumb_->position.y - thumb_->offset();
        const int last = static_cast<int>(lines_.size()) - 1;
        bool reached = false;
        if (wanted < thumb_->position.y) {
            firstLine_ = std::max(firstLine_ - kClickLines, 0);
            PlaceThumb();
            // Going up, the click is passed when the thumb now lies above the wanted place. With
            // the thumb at 200 and 120 wanted, a step to 150 only redraws the text, while a step
            // to 110 goes on to MoveThumbTo(120).
            reached = !(thumb_->position.y >= wanted && thumb_->position.y >= trackStart);
        } else {
            // Stops at the last line, so a further click there leaves the first line as it is and
            // merely redraws.
            firstLine_ = std::min(firstLine_ + kClickLines, last);
            PlaceThumb();
            reached = wanted < thumb_->position.y;
        }
        if (!reached) {
            RedrawText();
            return;
        }
        MoveThumbTo(wanted);
    }

    void RedrawText()
    {
        const PixelView target = frame(kFullFrame);
        const int minimiseHeight = GetGumpArtSize(kMinimiseArt).height;
        DrawPaper(target, minimiseHeight - 1, HandleHeight());
        const Heading& heading = isTip_ ? kTipHeading : kNoticeHeading;
        DrawGumpArt(PixelCopyTransparent, heading.art, heading.at + Point{0, minimiseHeight}, target);
        DrawColumnArt(target);
        // The right and bottom of textArea_ are its last pixels, while a clip ends one past them.
        // A left of 30 and a right of 229 make a width of 200.
        const Rect clip{textArea_.left, textArea_.top, textArea_.right + 1, textArea_.bottom + 1};
        const TextWrap wrap{.width = textArea_.right - textArea_.left + 1, .indent = kContinuationIndent};
        // A line that wraps in a narrow window pushes the next one down, where it would otherwise be written over.
        const int rowHeight = FontManager::CalcInfo(kTextFont, "A").height;
        int y = textArea_.top;
        for (size_t line = firstLine_; line < lines_.size(); ++line) {
            const int height = FontManager::DrawstringBuf({textArea_.left, y}, {.font = kTextFont, .hue = 0},
                                                          lines_[line], wrap, target, clip);
            // Rounded to the nearest whole row, and at least one, so an empty line still takes its
            // step. With a row height of 12, a drawn height of 25 gives (25 + 6) / 12 = 2 rows and
            // a step of 28.
            const int rows = std::max((height + rowHeight / 2) / std::max(rowHeight, 1), 1);
            const int step = kLineStep * rows;
            // Tested after drawing, so the last line may be cut by the clip. With a bottom of 200,
            // a line at 190 is drawn and ends the loop.
            if (y + kLineStep > textArea_.bottom)
                break;
            y += step;
        }
    }

    std::vector<std::string> lines_;
    // Stays from 0 to the last index, and 0 when there are no lines; RedrawText converts it to an
    // unsigned index, so it must not turn negative.
    int firstLine_ = 0;
    bool isTip_;
    Weak<CToggleControlGump> dontShow_;
};

} // namespace

void OpenTipsWindow(const std::vector<std::string>& lines, TipKind kind)
{
    OpenTopLevel<CTipsGump>(lines, kind == TipKind::Tip);
}

int TipsFirstLine(const CGump& window)
{
    const auto* pTips = dynamic_cast<const CTipsGump*>(&window);
    return pTips ? pTips->firstLine() : -1;
}
