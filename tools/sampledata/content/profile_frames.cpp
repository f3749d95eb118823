// The profile window: the bars above the owner's text and above the server's, and its minimised picture. Its scroll
// is the journal's.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr int kEndWidth = 12;
constexpr int kMiddleWidth = 16;

struct BarShape {
    int height;  // of each piece; above and below the marks they are transparent
    int endTop;  // the ends' marks, from the top of the piece
    int endRows; // and how high they are
    int lineTop; // the middle's line, from the top of its own piece
};

// The window draws the upper bar 44 pixels above the owner's text and the lower bar's middle 9 pixels down.
constexpr BarShape kUpperBar{.height = 40, .endTop = 29, .endRows = 9, .lineTop = 32};
constexpr BarShape kLowerBar{.height = 12, .endTop = 6, .endRows = 9, .lineTop = 1};

void AddBar(DataSet& set, int firstArt, const BarShape& shape, Colour colour)
{
    Canvas end({kEndWidth, shape.height});
    end.Fill({0, shape.endTop, kEndWidth, shape.endTop + shape.endRows}, colour);
    set.AddGump(firstArt, end);
    set.AddGump(firstArt + 2, end);
    Canvas middle({kMiddleWidth, shape.height});
    middle.Fill({0, shape.lineTop, kMiddleWidth, shape.lineTop + 3}, colour);
    set.AddGump(firstArt + 1, middle);
}

void AddProfileFrames(DataSet& set)
{
    AddBar(set, 92, kUpperBar, palette::kGold);
    AddBar(set, 95, kLowerBar, palette::kWood);
    set.AddGump(2516, Icon({72, 28}, "Profile", palette::kWood));
}

const Contribution kProfileFrames("profile_frames", AddProfileFrames);

} // namespace
} // namespace sample
