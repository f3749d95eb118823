// The art of the in-game browser and the messenger's windows: the small buttons of their bottom bars. Their close
// button is the chat windows' own.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kBarButton{36, 22};

constexpr int kSymbolSize = 16; // a lone symbol needs more than the lettering's size to be made out

struct BarButton {
    int first; // normal, then pressed, then hover
    std::string_view label;
    bool symbol = false;
};

// What each picture says; the windows give each picture the action that it says: the messenger's delete card,
// forward, address book, new, back or reply, delete, cancel, confirm, edit and send. The party manifest shares four
// of them, so those show what fits both windows: a person for the address book and a new member (its hover picture
// is also the ticked loot box), a barred circle for a discarded card and a refused loot, a minus for a deleted
// message and a kicked member, a pen for writing to someone and telling them.
constexpr BarButton kBarButtons[] = {
    {4002, "⊘", true}, {4005, "Fwd"},     {4008, "☺", true}, {4011, "New"},  {4014, "↩", true},
    {4017, "−", true}, {4020, "✕", true}, {4023, "✓", true}, {4026, "Edit"}, {4029, "✎", true},
};

Canvas BarPicture(const BarButton& button, ButtonState state)
{
    if (!button.symbol)
        return Button(kBarButton, button.label, state);
    Canvas picture = Button(kBarButton, "", state);
    TextStyle style = kLightLettering;
    style.size = kSymbolSize;
    DrawLabel(picture, Inset(picture.bounds(), 2).moved({0, state == ButtonState::Pressed}), button.label, style);
    return picture;
}

void AddHTMLWindowArt(DataSet& set)
{
    for (const BarButton& button : kBarButtons) {
        set.AddGump(button.first, BarPicture(button, ButtonState::Normal));
        set.AddGump(button.first + 1, BarPicture(button, ButtonState::Hover));
        set.AddGump(button.first + 2, BarPicture(button, ButtonState::Pressed));
    }
    // A minimised window shows the mailbag of the paperdoll's art, 4001, or 4000 while unread mail waits.
}

const Contribution kHTMLWindowArt("html_windows", AddHTMLWindowArt);

} // namespace
} // namespace sample
