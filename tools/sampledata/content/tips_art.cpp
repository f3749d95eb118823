// The tips window: its headings for a tip and for news, the buttons to the tip before and after, the box that stops
// the tips, and the pictures that stand for it while it is minimised. Its scroll is the journal's.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

// Narrow, so that the label ends before the next button, and as high as the label, which the box's height cuts.
constexpr Size kBox{11, 18};
constexpr Rect kSquare{0, 4, 11, 15};

Canvas Heading(Size size, std::string_view text)
{
    Canvas heading(size);
    TextStyle style = kHeading;
    style.colour = palette::kGold; // on the journal's slate
    DrawLabel(heading, heading.bounds(), text, style);
    return heading;
}

Canvas Box(bool ticked)
{
    Canvas box(kBox);
    Well(box, kSquare, palette::kPlaster);
    box.Frame(kSquare, palette::kInk);
    if (ticked) {
        box.Line({2, 9}, {4, 12}, palette::kGreen, 2);
        box.Line({4, 12}, {8, 6}, palette::kGreen, 2);
    }
    return box;
}

void AddTipsArt(DataSet& set)
{
    set.AddGump(2506, Heading({112, 20}, "Tip of the Day"));
    set.AddGump(2514, Heading({120, 20}, "News"));
    set.AddGump(2507, Icon({72, 28}, "Tip", palette::kWood));
    set.AddGump(2515, Icon({72, 28}, "News", palette::kWood));
    set.AddGump(2508, Button({18, 18}, "◀"));
    set.AddGump(2509, Button({18, 18}, "▶"));
    set.AddGump(2510, Box(false));
    set.AddGump(2511, Box(true));
}

const Contribution kTipsArt("tips_art", AddTipsArt);

} // namespace
} // namespace sample
