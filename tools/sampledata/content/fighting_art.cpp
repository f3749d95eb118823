// The fighting-style window: a panel with two style toggles, two sliders with their arrows, and a row of four buttons;
// and the small tile that stands for it while it is minimised.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kPanel{292, 212}; // room inside the frame for the minimise box and the buttons
constexpr Size kToggle{60, 22};
constexpr Size kButton{56, 22};
constexpr Rect kMinimiseBox{254, 20, 278, 45};
constexpr TextStyle kLabel{.colour = palette::kDarkWood};

// A slider's track, with its arrows at the ends: left arrow 81-91, track to 197 and the thumb's width, right 198-206.
void Track(Canvas& panel, int top, std::string_view label)
{
    DrawLabel(panel, {81, top - 20, 207, top - 3}, label, kLabel);
    Well(panel, {92, top + 3, 198, top + 11}, palette::kStone);
    DrawLabel(panel, {81, top, 92, top + 14}, "◀", kLabel);
    DrawLabel(panel, {198, top, 207, top + 14}, "▶", kLabel);
}

Canvas Picture()
{
    Canvas panel = Panel(kPanel);
    DrawLabel(panel, {20, 16, 250, 40}, "Fighting Style", kHeading);
    panel.Frame(kMinimiseBox, palette::kDarkWood);
    panel.Line({259, 38}, {272, 38}, palette::kDarkWood, 2);
    Track(panel, 108, "Attack");
    Track(panel, 150, "Guard");
    return panel;
}

Canvas Toggle(std::string_view label, ButtonState state)
{
    return Button(kToggle, label, state, state == ButtonState::Pressed ? palette::kGreen : Rgb(0x486490));
}

void AddFightingArt(DataSet& set)
{
    set.AddGump(2110, Picture());
    constexpr ButtonState kStates[] = {ButtonState::Normal, ButtonState::Pressed, ButtonState::Hover};
    for (int state = 0; state < 3; ++state) {
        set.AddGump(2111 + state, Toggle("Measured", kStates[state]));
        set.AddGump(2114 + state, Toggle("Plain", kStates[state]));
        set.AddGump(2119 + state, Button(kButton, "Close", kStates[state]));
        set.AddGump(2122 + state, Button(kButton, "Apply", kStates[state]));
        set.AddGump(2125 + state, Button(kButton, "Default", kStates[state]));
        set.AddGump(2128 + state, Button(kButton, "OK", kStates[state]));
    }
    set.AddGump(2131, Icon({60, 28}, "Style", palette::kWood));
}

const Contribution kFightingArt("fighting_art", AddFightingArt);

} // namespace
} // namespace sample
