// The art of the drop-down lists, the server list's sort row and the yes/no question.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"
#include "sampledata/kit/text.h"

namespace sample {
namespace {

constexpr int kStripWidth = 160;
constexpr int kRowHeight = 14;
constexpr int kEndHeight = 8;

// A roll of parchment: wooden ends, and a sheet between them that repeats downward. The sheet is as wide as the ends,
// so that a list that widens for a long text fits it exactly.
void AddListStrip(DataSet& set)
{
    const Colour sheet = Shade(palette::kParchment, 1.05f);
    for (const int art : {2485, 2489}) {
        Canvas end({kStripWidth, kEndHeight});
        Grain(end, end.bounds(), palette::kWood);
        Bevel(end, end.bounds(), Relief::Raised);
        end.Frame(end.bounds(), palette::kInk);
        set.AddGump(art, end);
    }
    for (int piece = 0; piece < 3; ++piece) {
        Canvas middle({kStripWidth, kRowHeight});
        Grain(middle, middle.bounds(), Shade(sheet, 1.0f - 0.02f * piece));
        for (const int x : {0, middle.size().width - 1})
            middle.Fill({x, 0, x + 1, kRowHeight}, palette::kDarkWood);
        set.AddGump(2486 + piece, middle);
    }
}

// The hover bar lightens where its two end pieces are opaque, so they are rounded caps as high as a row.
void AddHoverBar(DataSet& set)
{
    for (const int art : {5109, 5110}) {
        Canvas cap({4, kRowHeight}, palette::kWhite);
        const int outer = art == 5109 ? 0 : 3;
        for (const int y : {0, kRowHeight - 1})
            cap.Set({outer, y}, palette::kClear);
        set.AddGump(art, cap);
    }
}

Canvas Mark(bool up)
{
    Canvas mark({11, 7});
    const std::vector<Point> corners =
        up ? std::vector<Point>{{0, 6}, {10, 6}, {5, 0}} : std::vector<Point>{{0, 0}, {10, 0}, {5, 6}};
    mark.Polygon(corners, palette::kDarkWood);
    return mark;
}

void AddSortRow(DataSet& set)
{
    set.AddGump(2435, Mark(true));
    set.AddGump(2437, Mark(false));

    constexpr const char* kSymbols[] = {"◷", "▤", "⇄"};
    constexpr Colour kTints[] = {palette::kBlue, palette::kGreen, palette::kPurple};
    for (int order = 0; order < 3; ++order)
        set.AddGump(2360 + order, Icon({12, 12}, kSymbols[order], kTints[order]));

    constexpr const char* kLabels[] = {"Time zone", "Load", "Ping"};
    for (int order = 0; order < 3; ++order) {
        const int art = 2363 + 3 * order;
        set.AddButton({.normal = art, .pressed = art + 1, .hover = art + 2}, {100, 24}, kLabels[order]);
    }
}

void AddQuestion(DataSet& set)
{
    set.AddGump(2070, Panel({180, 108}));
    set.AddButton({.normal = 2071, .pressed = 2072, .hover = 2073}, {56, 22}, "No");
    set.AddButton({.normal = 2074, .pressed = 2075, .hover = 2076}, {56, 22}, "Yes");
}

void AddListControls(DataSet& set)
{
    AddListStrip(set);
    AddHoverBar(set);
    AddSortRow(set);
    AddQuestion(set);
}

const Contribution kListControls("list_controls", AddListControls);

} // namespace
} // namespace sample
