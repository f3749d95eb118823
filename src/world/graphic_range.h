// Runs of graphic numbers, for the rules that hold for some graphics only.
#pragma once

#include <algorithm>
#include <span>

// Both ends are included.
struct GraphicRange {
    int first = 0;
    int last = 0;

    constexpr bool contains(int graphic) const { return graphic >= first && graphic <= last; }
};

constexpr bool IsInRanges(int graphic, std::span<const GraphicRange> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), [=](GraphicRange range) { return range.contains(graphic); });
}
