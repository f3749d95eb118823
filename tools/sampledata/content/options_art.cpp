// The art of the options window: its ten tabs, the buttons along its foot, the round choice buttons, the frame of a
// colour swatch, the two pictures that give the window its width, and the controls of the macro and filter tabs.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kTab{57, 66};
constexpr Size kFootButton{84, 24};
constexpr Size kChoice{16, 16};
constexpr Size kSwatch{22, 16};
constexpr Size kIcon{40, 40};
constexpr Size kWordList{160, 96};
constexpr Size kIgnoreList{160, 96};

// The shown and the other picture of each tab, with its name.
constexpr struct {
    int shown;
    int other;
    std::string_view name;
} kTabs[] = {
    {217, 218, "Sound"},  {219, 220, "Display"}, {221, 222, "Windows"}, {223, 224, "Play"}, {236, 237, "Macros"},
    {225, 226, "Speech"}, {227, 228, "Chat"},    {229, 230, "Names"},   {231, 232, "Text"}, {234, 235, "Filter"},
};

// Normal, pressed and hover, with the label.
constexpr struct {
    ButtonArt art;
    std::string_view label;
} kFootButtons[] = {
    {{243, 241, 242}, "Cancel"},
    {{239, 240, 238}, "Apply"},
    {{246, 244, 245}, "Default"},
    {{249, 248, 247}, "OK"},
};

// The shown tab is of the window's parchment, so that it joins the page; the others lie back in wood.
Canvas Tab(std::string_view name, bool shown)
{
    Canvas tab(kTab);
    const Colour face = shown ? palette::kParchment : Shade(palette::kWood, 1.1f);
    tab.Fill(tab.bounds(), face);
    Bevel(tab, tab.bounds(), Relief::Raised, 2);
    tab.Frame(tab.bounds(), palette::kDarkWood);
    TextStyle style{.typeface = Typeface::SansBold, .size = 10, .colour = shown ? palette::kInk : Rgb(0xFFF4D8)};
    DrawLabel(tab, Rect::At({3, 3}, {kTab.width - 6, kTab.height - 6}), name, style);
    return tab;
}

Canvas Choice(bool chosen)
{
    Canvas circle(kChoice);
    circle.Ellipse(circle.bounds(), palette::kInk);
    circle.Ellipse(Rect::At({2, 2}, {12, 12}), palette::kPlaster);
    if (chosen)
        circle.Ellipse(Rect::At({5, 5}, {6, 6}), palette::kGreen);
    return circle;
}

// A frame whose inside stays transparent: the window fills it with the colour.
Canvas Swatch()
{
    Canvas frame(kSwatch);
    frame.Frame(frame.bounds(), palette::kInk);
    frame.Frame(Rect::At({1, 1}, {kSwatch.width - 2, kSwatch.height - 2}), palette::kPlaster);
    return frame;
}

// The window's own wood, cut in two slips of together 85 pixels.
Canvas Slip(int width)
{
    Canvas slip({width, 4}, palette::kWood);
    return slip;
}

// A list's background, and its lighter twin for the rows in use.
Canvas ListBackground(Size size, bool inUse)
{
    Canvas list(size);
    Well(list, list.bounds(), inUse ? Shade(palette::kPlaster, 1.04f) : Shade(palette::kParchment, 0.96f));
    return list;
}

void AddFilterArt(DataSet& set)
{
    // The check boxes (2151 to 2154) are the trade window's.
    Canvas field({120, 24});
    Well(field, field.bounds(), palette::kPlaster);
    set.AddGump(2440, field);
    set.AddButton({2450, 2451, 2452}, {40, 22}, "OK");
    set.AddButton({2455, 2454, 2453}, {60, 22}, "Cancel");
    set.AddButton({2472, 2473, 2474}, {26, 22}, "✎");
    set.AddGump(2430, ListBackground(kWordList, true));
    set.AddGump(2431, ListBackground(kWordList, false));
    set.AddGump(2433, ListBackground(kIgnoreList, false));
    set.AddGump(2434, ListBackground(kIgnoreList, true));
}

void AddMacroArt(DataSet& set)
{
    set.AddButton({2460, 2461, 2462}, {48, 18}, "New");
    set.AddButton({2463, 2464, 2465}, {60, 18}, "Delete");
    set.AddButton({2466, 2467, 2468}, {78, 18}, "◀ Previous");
    set.AddButton({2469, 2470, 2471}, {60, 18}, "Next ▶");
}

void AddOptionsArt(DataSet& set)
{
    AddMacroArt(set);
    AddFilterArt(set);
    for (const auto& tab : kTabs) {
        set.AddGump(tab.shown, Tab(tab.name, true));
        set.AddGump(tab.other, Tab(tab.name, false));
    }
    for (const auto& button : kFootButtons)
        set.AddButton(button.art, kFootButton, button.label);
    set.AddGump(208, Choice(false));
    set.AddGump(209, Choice(true));
    set.AddGump(212, Swatch());
    set.AddGump(202, Slip(42));
    set.AddGump(203, Slip(43));
    set.AddGump(5000, Icon(kIcon, "⚙", palette::kWood));
    set.AddGump(5001, Icon(kIcon, "⚙", palette::kDarkWood));
}

const Contribution kOptionsArt("options_art", AddOptionsArt);

} // namespace
} // namespace sample
