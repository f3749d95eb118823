// The backgrounds of text fields: the plain well, the well that holds the caret, and the two drop-down fields; the
// arrows of other drop-down fields and the lit arrows of the edit list's buttons.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr int kFieldHeight = 22;

Canvas Field(int width, Colour face)
{
    Canvas field({width, kFieldHeight});
    Well(field, field.bounds(), face);
    return field;
}

Canvas Mark(bool up, Colour colour)
{
    Canvas mark({11, 7});
    const std::vector<Point> corners =
        up ? std::vector<Point>{{0, 6}, {10, 6}, {5, 0}} : std::vector<Point>{{0, 0}, {10, 0}, {5, 6}};
    mark.Polygon(corners, colour);
    return mark;
}

// A gold mark with a dark rim, which reads on parchment and still differs from the plain dark mark it lights up.
Canvas LitMark(bool up)
{
    Canvas mark = Mark(up, palette::kDarkWood);
    const std::vector<Point> inside =
        up ? std::vector<Point>{{2, 5}, {8, 5}, {5, 2}} : std::vector<Point>{{2, 1}, {8, 1}, {5, 4}};
    mark.Polygon(inside, palette::kGold);
    return mark;
}

void AddInputFrames(DataSet& set)
{
    const Colour plain = Shade(palette::kParchment, 1.08f);
    set.AddGump(2443, Field(180, plain));
    set.AddGump(2444, Field(180, Mix(plain, palette::kWhite, 0.5f)));
    // The drop-down arrow is drawn over their right end. A macro command puts the two side by side, 4 pixels in and
    // 4 apart, within its 270-pixel line.
    set.AddGump(2445, Field(118, plain));
    set.AddGump(2446, Field(140, plain));

    // The hover forms of the list's marks 2435 and 2437, which the skills window also shows as its lock arrows, and
    // the arrow of other drop-down fields.
    set.AddGump(2436, LitMark(true));
    set.AddGump(2438, LitMark(false));
    set.AddGump(5009, Mark(false, palette::kDarkWood));
}

const Contribution kInputFrames("input_frames", AddInputFrames);

} // namespace
} // namespace sample
