// The art of the hue picker and of the hue control: a window of swatches with a preview and a shade slider, and the
// backgrounds behind them.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kPickerSize{280, 170};
constexpr Rect kSwatchWell{32, 32, 196, 116};
constexpr Rect kPreviewWell{198, 48, 256, 102};
constexpr Rect kShadeTrack{26, 142, 198, 159};
constexpr Size kThumbSize{12, 17};

// Grey, so that a hue takes all of it; darker toward its edges, so that the ramp of the hue shows.
Canvas PreviewRobe()
{
    Canvas picture({110, 140});
    const Rect robe{52, 88, 98, 136};
    const Point middle = robe.centre();
    picture.Polygon(
        {{middle.x - 8, robe.top}, {middle.x + 8, robe.top}, {robe.right, robe.bottom}, {robe.left, robe.bottom}},
        palette::kGrey);
    picture.Ellipse({middle.x - 9, robe.top - 6, middle.x + 9, robe.top + 10}, palette::kGrey);
    const Canvas flat = picture;
    picture.Fill(picture.bounds(), [&](Point at) {
        if (!flat.at(at).opaque)
            return Colour{};
        const float light = 1.1f - 0.6f * std::abs(at.x - middle.x) / (robe.width() / 2.0f);
        return Shade(palette::kGrey, std::clamp(light, 0.35f, 1.2f));
    });
    return picture;
}

Canvas PickerBackground()
{
    Canvas picker = Panel(kPickerSize);
    DrawLabel(picker, {kSwatchWell.left, 10, kSwatchWell.right, 30}, "Choose a colour", kHeading);
    Well(picker, kSwatchWell, palette::kSlate);
    Well(picker, kPreviewWell);
    DrawLabel(picker, {kPreviewWell.left - 4, 26, kPreviewWell.right + 4, 46}, "Preview", kHeading);

    Well(picker, kShadeTrack, palette::kSlate);
    TextStyle arrows = kLightLettering;
    arrows.size = 12;
    DrawLabel(picker, {26, 142, 40, 159}, "◀", arrows);
    DrawLabel(picker, {184, 142, 198, 159}, "▶", arrows);
    TextStyle caption = kHeading;
    caption.size = 12;
    DrawLabel(picker, {kShadeTrack.left, 120, kShadeTrack.right, 140}, "darker    Shade    lighter", caption);
    return picker;
}

Canvas Thumb(bool hover)
{
    Canvas thumb = Button(kThumbSize, "", ButtonState::Normal, hover ? Shade(palette::kGold, 1.1f) : palette::kWood);
    thumb.Line({kThumbSize.width / 2, 4}, {kThumbSize.width / 2, kThumbSize.height - 5}, palette::kDarkWood);
    return thumb;
}

Canvas SwatchBackground()
{
    Canvas tile({32, 32});
    Grain(tile, tile.bounds(), palette::kStone);
    return tile;
}

void AddHueArt(DataSet& set)
{
    set.AddGump(2310, PickerBackground());
    set.AddButton({.normal = 2311, .pressed = 2312, .hover = 2313}, {60, 24}, "Okay");
    set.AddGump(2117, Thumb(false));
    set.AddGump(2118, Thumb(true));
    set.AddGump(120, PreviewRobe());
    set.AddGump(3604, SwatchBackground());
}

const Contribution kHueArt("window_hues", AddHueArt);

} // namespace
} // namespace sample
