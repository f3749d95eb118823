// The background of the window that asks how many of a pile to take: a groove for the slider and a field for the
// number typed.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kWindow{144, 64};

void AddStackArt(DataSet& set)
{
    Canvas window = Panel(kWindow);
    Well(window, {24, 18, 140, 28}, Shade(palette::kWood, 0.7f)); // the slider runs from 28 to 136
    Well(window, {24, 38, 96, 56});                               // the number, written at 29
    DrawText(window, {8, 52}, "#", {.typeface = Typeface::SansBold, .size = 11, .colour = palette::kDarkWood});
    set.AddGump(2140, window);
}

const Contribution kStackArt("stack_art", AddStackArt);

} // namespace
} // namespace sample
