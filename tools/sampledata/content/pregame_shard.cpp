// The art of the shard screen: the frame of the server list, and the button that plays the server played last in
// its well.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kListFrame{240, 240};
constexpr Size kListCorner{16, 16};
constexpr Size kPlayWell{86, 46};
constexpr Size kPlayButton{66, 26};

Canvas PlayWell()
{
    Canvas well(kPlayWell);
    Grain(well, well.bounds(), palette::kDarkWood);
    Bevel(well, well.bounds(), Relief::Raised, 2);
    Well(well, Inset(well.bounds(), 6), palette::kSlate);
    return well;
}

void AddShardArt(DataSet& set)
{
    int art = 3500;
    for (const Canvas& piece : NinePieces(Panel(kListFrame, Shade(palette::kParchment, 1.04f)), kListCorner))
        set.AddGump(art++, piece);
    set.AddGump(1417, PlayWell());
    set.AddButton({.normal = 5608, .pressed = 5610, .hover = 5609}, kPlayButton, "Play");
}

const Contribution kShardArt("pregame_shard", AddShardArt);

} // namespace
} // namespace sample
