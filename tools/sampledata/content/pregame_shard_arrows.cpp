// The two arrows in the bottom right corner of the pre-game screens: back, and on.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kBackArrow{24, 30};
constexpr Size kOnArrow{30, 35};

void AddArrows(DataSet& set)
{
    set.AddButton({.normal = 5537, .pressed = 5539, .hover = 5538}, kBackArrow, "◀");
    set.AddButton({.normal = 5540, .pressed = 5542, .hover = 5541}, kOnArrow, "▶");
}

const Contribution kArrows("pregame_shard_arrows", AddArrows);

} // namespace
} // namespace sample
