// The backgrounds of text fields: the plain well, the well that holds the caret, and the two drop-down fields.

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

void AddInputFrames(DataSet& set)
{
    const Colour plain = Shade(palette::kParchment, 1.08f);
    set.AddGump(2443, Field(180, plain));
    set.AddGump(2444, Field(180, Mix(plain, palette::kWhite, 0.5f)));
    // The drop-down arrow is drawn over their right end.
    set.AddGump(2445, Field(120, plain));
    set.AddGump(2446, Field(160, plain));
}

const Contribution kInputFrames("input_frames", AddInputFrames);

} // namespace
} // namespace sample
