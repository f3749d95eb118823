// The game master's command menu of the help-queue box. Only its "&Close" has an action in the client; the menu
// answers the other commands' ids for the tools that act on them.

#include "chat/html_box.h"

#include "app/core/strings.h"
#include "net/handlers/chat.h"
#include "platform/popup_menu.h"
#include "platform/screen.h"
#include "shared/base/mouse.h"
#include "text/unicode_font.h"

namespace {

using platform::MenuItem;

constexpr int kCloseCommand = 1;
constexpr int kCounselorCommand = 35;
constexpr int kMenuFont = 1;

// An item with neither label nor id stands for a dividing line.
const MenuItem kSeparator{};

// The number beside each label is what ShowPopupMenu returns for it. The chosen id comes back
// without the submenu it was in, so ids must differ across the whole menu.
std::vector<MenuItem> PlayerCommands()
{
    return {
        {"&Find Player", 19},
        {"Goto Scene", 20},
        {"&Info", 13},
        {"T&ell", 16},
        {"&Skills", 12},
        {"&Freeze", 6},
        {"T&haw", 7},
        {"&Resurrect", 14},
        {"Toggle Visibility", 21},
        kSeparator,
        {"&Transfer", 5},
        {"&Jail", 3},
        {"UnJ&ail", 4},
        {"&Kick", 17},
        {"S&MITE!", 18},
        kSeparator,
        {"Invisi&ble", 8},
        {"&Visible", 9},
        {"Invul&nerable", 10},
        {"V&ulnerable", 11},
    };
}

// Built anew at each opening, because the third value of the Counselor item depends on
// gHelpQueueEntry at that moment; that of Escalate is fixed.
std::vector<MenuItem> DoneCommands()
{
    return {
        {"&Valid GM Call", 22},
        {"&Harassment", 23},
        {"&Stuck In Map", 24},
        {"&Improper GM Call", 25},
        {"&Lag", 26},
        {"&Repeat Caller", 27},
        {"&Done without Response", 28},
        {"&Macroer - Done", 29},
        {"Macroer - &Not Macroing", 30},
        {"Macroer - &Busted", 31},
        {"Improper H&ousing", 32},
        {"&Treasure Chest", 33},
        {"&Unreachable Corpse", 34},
        kSeparator,
        {"&Counselor", kCounselorCommand, gHelpQueueEntry.online == HelpQueueEntry::kOffline},
        {"&Escalate", 36, true},
    };
}

// Labels in the Unicode font, drawn straight on the screen surface.
platform::MenuLettering ClientLettering()
{
    return {
        .width =
            [](std::string_view label) {
                // Measuring and drawing must use the same font and the same label text from
                // MenuLabelText, or the widths would not fit what is drawn.
                const UnicodeFontScope font(kMenuFont);
                return UnicodeStringWidth(Widen(platform::MenuLabelText(label)));
            },
        .draw =
            [](std::string_view label, platform::Position at, uint16_t colour) {
                // The screen is fetched for every label, so no pixel pointer is kept between
                // draws.
                const platform::Screen& screen = platform::GetScreen();
                const PixelView pixels{screen.pixels.data(), screen.size.width, screen.size.height, screen.size.width};
                const UnicodeFontScope font(kMenuFont);
                UnicodeDrawString(pixels, Widen(platform::MenuLabelText(label)), {at.x, at.y}, colour, pixels.bounds());
            },
        .lineHeight = kUnicodeLineHeight,
    };
}

std::vector<MenuItem> GMCommandMenu()
{
    return {
        {.label = "&Player", .items = PlayerCommands()},
        kSeparator,
        {.label = "&Done", .items = DoneCommands()},
        kSeparator,
        {"&Close", kCloseCommand},
    };
}

} // namespace

// Runs the menu to its end before returning. On Close the box is deleted, so the caller must not
// use it afterwards; the destructor clears gHelpQueueBox, and the next help-queue text opens a new
// box.
void HTMLBox::ShowGMMenu()
{
    // The box gives up the mouse before the menu needs it.
    MouseManager::ReleaseCapture(this);
    // The menu takes the pointer's own position, not a point relative to the box.
    const Point pointer = MouseManager::GetPosition();
    const std::vector<MenuItem> menu = GMCommandMenu();
    const int chosen = platform::ShowPopupMenu(menu, {pointer.x, pointer.y}, ClientLettering());
    // Ids of other commands, and whatever comes back when nothing is chosen, leave the box open.
    if (chosen == kCloseCommand)
        delete this;
}
