// The art of the in-game browser and the messenger's windows: their close button and the small buttons of their
// bottom bars.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kBarButton{30, 22};

struct BarButton {
    int first; // normal, then pressed, then hover
    std::string_view label;
};

// What each picture says; the windows give each picture the action that it says.
constexpr BarButton kBarButtons[] = {
    {4002, "New"}, {4005, "Del"}, {4008, "Fwd"}, {4011, "Re"}, {4014, "◀"},
    {4017, "✉"},   {4020, "✕"},   {4023, "✓"},   {4026, "@"},  {4029, "+"},
};

void AddHTMLWindowArt(DataSet& set)
{
    // The close button, 2708, is the one that the conference chat draws.
    for (const BarButton& button : kBarButtons)
        set.AddButton({.normal = button.first, .pressed = button.first + 2, .hover = button.first + 1}, kBarButton,
                      button.label);
    // A minimised window shows the mailbag of the paperdoll's art, 4001, or 4000 while unread mail waits.
}

const Contribution kHTMLWindowArt("html_windows", AddHTMLWindowArt);

} // namespace
} // namespace sample
