// The status window and the health bars: the player's full window with the names of its numbers, the player's bar
// in peace and in war, another's bar, the gauges that fill them, a party member's thin gauges, and the small bar
// that floats under a target. Whatever a notoriety tints is grey.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kFull{264, 137};
constexpr Size kBar{150, 57}; // the gauges end at 143, inside the frame
constexpr Size kGauge{109, 11};
constexpr Size kPartyGauge{109, 7};
constexpr Size kTargetBar{34, 8};

// The client writes its numbers on this base line, below the lines that the offsets give.
constexpr int kBaseLine = 11;

constexpr TextStyle kLabel{.typeface = Typeface::SansBold, .size = 10, .colour = palette::kDarkWood};
constexpr TextStyle kSmallLabel{.typeface = Typeface::CondensedBold, .size = 9, .colour = palette::kInk};

struct Label {
    Point at; // right end, and the line's offset
    const char* pText;
};
constexpr Label kLabels[] = {
    {{82, 43}, "Name"},     {{82, 62}, "Strength"}, {{82, 74}, "Dexterity"}, {{82, 86}, "Intelligence"},
    {{82, 98}, "Sex"},      {{82, 110}, "Armour"},  {{169, 62}, "Hits"},     {{169, 74}, "Mana"},
    {{169, 86}, "Stamina"}, {{169, 98}, "Gold"},    {{169, 110}, "Weight"},
};

Canvas FullWindow()
{
    Canvas window = Panel(kFull);
    DrawText(window, {12, 22}, "Status", kHeading);
    for (const Label& label : kLabels) {
        const int width = TextWidth(label.pText, kLabel);
        DrawText(window, {label.at.x - width, kBaseLine + label.at.y}, label.pText, kLabel);
    }
    window.Draw(Button({24, 25}, "–", ButtonState::Normal, palette::kWood), {240, 112});
    return window;
}

// The gauges lie over the wells; the player's have their names at the left.
Canvas Bar(Colour frame, bool player)
{
    Canvas bar = Panel(kBar, Shade(frame, 1.15f), frame);
    if (player) {
        constexpr const char* kNames[] = {"Hits", "Mana", "Stam"};
        for (int row = 0; row < 3; ++row)
            DrawText(bar, {7, 21 + 13 * row}, kNames[row], kSmallLabel);
    }
    return bar;
}

Canvas Gauge(Size size, Colour colour)
{
    Canvas gauge(size);
    gauge.Fill(gauge.bounds(), colour);
    gauge.Fill({0, 0, size.width, 2}, Shade(colour, 1.25f));
    gauge.Fill({0, size.height - 2, size.width, size.height}, Shade(colour, 0.7f));
    return gauge;
}

Canvas GaugeWell(Size size)
{
    Canvas well(size);
    well.Fill(well.bounds(), Rgb(0x302824));
    well.Frame(well.bounds(), palette::kInk);
    return well;
}

void AddStatusArt(DataSet& set)
{
    set.AddGump(2050, FullWindow());
    set.AddGump(2051, Bar(palette::kWood, true));
    set.AddGump(2055, Bar(palette::kRed, true));
    set.AddGump(2052, Bar(palette::kGrey, false));
    set.AddGump(2053, GaugeWell(kGauge));
    set.AddGump(2054, Gauge(kGauge, palette::kBlue));
    set.AddGump(2056, Gauge(kGauge, palette::kGreen));
    set.AddGump(2057, Gauge(kGauge, palette::kGold));
    set.AddGump(40, GaugeWell(kPartyGauge));
    set.AddGump(41, Gauge(kPartyGauge, palette::kGrey));

    Canvas frame(kTargetBar);
    frame.Fill(frame.bounds(), Shade(palette::kGrey, 0.45f));
    frame.Frame(frame.bounds(), palette::kGrey);
    set.AddGump(4200, frame);
    set.AddGump(4201, Gauge(kTargetBar, palette::kGrey));
}

const Contribution kStatusArt("status_art", AddStatusArt);

} // namespace
} // namespace sample
