/*
 * Callbacks that buttons run on their window, and the helpers that place the buttons of text
 * windows. Both journal arrows take one path: the view is marked as held, a position made of a
 * first line and a pixel offset into it is moved by the line heights, and the journal is shown
 * from there. The quantity step depends on the window's hold count, which CButtonGump sets back to
 * 0 at each press it accepts and at each release.
 */
#include "ui/button_actions.h"

#include "net/handlers/login.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "text/text_gump.h"
#include "ui/text_scroll.h"
#include "windows/hues/hue_picker_gump.h"

namespace {

// The step grows with the number of calls since the button went down.
struct QuantityStep {
    int fromCount;
    int step;
};
// Highest count first, because the first row that is reached wins: calls 1 to 9 give 1, 10 to 19
// give 2, 20 to 49 give 5, and from 50 on 10.
constexpr QuantityStep kQuantitySteps[] = {{50, 10}, {20, 5}, {10, 2}, {0, 1}};
// Must not fall below the highest fromCount, or that row would never be reached.
constexpr int kMostHeldCount = 100;

constexpr int kTextScrollPixels = 6;

// Both tests guard the cast; for any other window the callers do nothing.
CHuePickerGump* AsHuePicker(CGump& window)
{
    return window.IsHueGump() && window.typeLabel == "hue gump" ? static_cast<CHuePickerGump*>(&window) : nullptr;
}

void ScrollJournal(CGump& journal, void (*scroll)(TextScrollPosition&, std::span<const int>, int))
{
    // Held even when there turns out to be no position to scroll.
    SetJournalHeld(journal, true);
    TextScrollPosition* pPosition = JournalScrollPosition(journal);
    if (!pPosition)
        return;
    const std::vector<int> heights = JournalLineHeights(journal);
    scroll(*pPosition, heights, kTextScrollPixels);
    ShowJournalPosition(journal);
}

} // namespace

int NextQuantityStep(CGump& window)
{
    window.holdCount = std::min(window.holdCount + 1, kMostHeldCount);
    for (const QuantityStep& row : kQuantitySteps) {
        if (window.holdCount >= row.fromCount)
            return row.step;
    }
    return 1;
}

void OpenJournalGump(CGump&)
{
    CGumpManager::OpenGump(nullptr, GumpType::Journal);
}

void OpenOptionsGump(CGump&)
{
    CGumpManager::OpenGump(nullptr, GumpType::Options);
}

void TextGumpScrollUp(CGump& journal)
{
    ScrollJournal(journal, ScrollTextUp);
}

void TextGumpScrollDown(CGump& journal)
{
    ScrollJournal(journal, ScrollTextDown);
}

// Runs after the click has flipped the toggle: letting go of the view sends it to the newest line.
void TextGumpScrollToEnd(CGump& journal)
{
    if (IsJournalHeld(journal))
        return;
    ScrollJournalToEnd(journal);
    ShowJournalPosition(journal);
}

void HuePickerPrevPage(CGump& picker)
{
    if (CHuePickerGump* pPicker = AsHuePicker(picker))
        pPicker->StepShade(-1);
}

void HuePickerNextPage(CGump& picker)
{
    if (CHuePickerGump* pPicker = AsHuePicker(picker))
        pPicker->StepShade(1);
}

void FinishLoginCallback(CGump&)
{
    FinishLogin();
}

void ScrollTextDown(TextScrollPosition& position, std::span<const int> lineHeights, int pixels)
{
    if (position.firstLine < 0 || position.firstLine >= std::ssize(lineHeights))
        return;
    position.offset += pixels;
    const int height = lineHeights[position.firstLine];
    if (position.offset < height)
        return;
    if (position.firstLine + 1 < std::ssize(lineHeights)) {
        ++position.firstLine;
        position.offset -= height;
    } else {
        // The last line stops with one pixel row still in view.
        position.offset = height - 1;
    }
}

void ScrollTextUp(TextScrollPosition& position, std::span<const int> lineHeights, int pixels)
{
    if (position.firstLine < 0 || position.firstLine >= std::ssize(lineHeights))
        return;
    position.offset -= pixels;
    if (position.offset >= 0)
        return;
    if (position.firstLine > 0) {
        --position.firstLine;
        position.offset += lineHeights[position.firstLine];
    } else {
        position.offset = 0;
    }
}

namespace {

constexpr GumpArt kResizeHandleArt = 2094;

// Measured from the bottom, above the resize handle.
int AboveHandle(const CGump& window, int gap)
{
    return window.size.height - GetGumpArtSize(kResizeHandleArt).height - gap;
}

} // namespace

void AddTextWindowHandles(CGump& window)
{
    const ButtonLayout buttons[] = {
        {.at = {137, AboveHandle(window, 3)},
         .art = {.normal = kResizeHandleArt, .hover = 2095},
         .action = StartTextWindowResize},
        {.at = {137, 0}, .art = {.normal = 2093}, .action = MinimizeGump},
    };
    AddButtons(window, buttons);
}

// The arrows repeat while they are held, each call moving the text by kTextScrollPixels; the
// toggle acts once per click, at the release.
void AddJournalButtons(CGump& journal)
{
    const ButtonLayout buttons[] = {
        {.at = {249, 56}, .art = {.normal = 2084}, .action = TextGumpScrollUp, .mode = ButtonMode::Repeat},
        {.at = {249, AboveHandle(journal, 52)},
         .art = {.normal = 2085},
         .action = TextGumpScrollDown,
         .mode = ButtonMode::Repeat},
        {.at = {233, AboveHandle(journal, 52)},
         .art = {.pressed = 2092},
         .action = TextGumpScrollToEnd,
         .mode = ButtonMode::Toggle},
    };
    AddButtons(journal, buttons);
    AddTextWindowHandles(journal);
}
