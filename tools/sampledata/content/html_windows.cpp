// The art of the in-game browser and the messenger's windows: the small buttons of their bottom bars. Their close
// button is the chat windows' own.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kBarButton{44, 22};

struct BarButton {
    int first; // normal, then pressed, then hover
    std::string_view label;
};

// What each picture says; the windows give each picture the action that it says: the messenger's delete card,
// forward, address book, new, back or reply, delete, cancel, confirm, edit and send.
constexpr BarButton kBarButtons[] = {
    {4002, "-Card"}, {4005, "Fwd"}, {4008, "@"}, {4011, "New"},  {4014, "↩"},
    {4017, "Del"},   {4020, "✕"},   {4023, "✓"}, {4026, "Edit"}, {4029, "Send"},
};

void AddHTMLWindowArt(DataSet& set)
{
    for (const BarButton& button : kBarButtons)
        set.AddButton({.normal = button.first, .pressed = button.first + 2, .hover = button.first + 1}, kBarButton,
                      button.label);
    // A minimised window shows the mailbag of the paperdoll's art, 4001, or 4000 while unread mail waits.
}

const Contribution kHTMLWindowArt("html_windows", AddHTMLWindowArt);

} // namespace
} // namespace sample
