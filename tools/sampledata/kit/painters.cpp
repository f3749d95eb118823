/*
 * Builds window art in layers: a fill comes first, then a bevel that relights the pixels already
 * there, then the outlines. Buttons and icons share one tile painter and leave the fitting of
 * their lettering to DrawLabel. Panels are made of two grained fills, the frame and the face
 * within it, and NinePieces cuts such a picture into parts. The order of the layers matters,
 * because Bevel reads the canvas and later fills cover earlier ones.
 */
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

// How far the point lies inside the nearest edge.
int DepthIn(Rect area, Point point)
{
    // Right and bottom are exclusive, hence the 1: in an area from 0 to 10, x = 9 has depth 0.
    return std::min({point.x - area.left, point.y - area.top, area.right - 1 - point.x, area.bottom - 1 - point.y});
}

// A rounded, outlined tile, lit from above.
Canvas Tile(Size size, Colour face, Relief relief)
{
    Canvas tile(size);
    // Fades from 1.15 at the top toward 0.8 at the bottom; in a tile 20 high, row 10 gets 0.975.
    tile.Fill(tile.bounds(), [&](Point point) { return Shade(face, 1.15f - 0.35f * point.y / size.height); });
    Bevel(tile, Inset(tile.bounds(), 1), relief);
    tile.Frame(tile.bounds(), palette::kInk);
    // Clearing the corner pixels rounds the tile, and has to follow the frame, which paints them.
    for (const int x : {0, size.width - 1}) {
        for (const int y : {0, size.height - 1})
            tile.Set({x, y}, palette::kClear);
    }
    return tile;
}

} // namespace

// The noise depends on the place on the canvas and not on the area, and is shared by two
// neighbouring columns, so the grain lies in short flat flecks.
void Grain(Canvas& canvas, Rect area, Colour colour)
{
    canvas.Fill(area, [&](Point point) { return Shade(colour, 0.985f + 0.03f * Noise(point.x / 2, point.y)); });
}

void Bevel(Canvas& canvas, Rect area, Relief relief, int width)
{
    canvas.Fill(area, [&](Point point) {
        const Colour colour = canvas.at(point);
        const int depth = DepthIn(area, point);
        // The inside and clear pixels stay as they are, so a bevel never fills a transparent
        // corner.
        if (depth >= width || !colour.opaque)
            return colour;
        // True if the left or top edge is the nearest, ties included: the bottom left corner pixel
        // goes with the left edge.
        const bool topOrLeft = point.x - area.left == depth || point.y - area.top == depth;
        return topOrLeft == (relief == Relief::Raised) ? Mix(colour, palette::kWhite, 0.35f) : Shade(colour, 0.6f);
    });
}

void Well(Canvas& canvas, Rect area, Colour colour)
{
    canvas.Fill(area, colour);
    Bevel(canvas, area, Relief::Sunken);
}

Canvas Panel(Size size, Colour face, Colour frame)
{
    Canvas panel(size);
    const Rect whole = panel.bounds();
    // Small panels get a thinner frame: at 40 by 20 it is min(6, 8, 4) = 4 pixels.
    const int border = std::min({kPanelBorder, size.width / 5, size.height / 5});
    Grain(panel, whole, frame);
    Bevel(panel, Inset(whole, 1), Relief::Raised);
    panel.Frame(whole, palette::kInk);
    Grain(panel, Inset(whole, border), face);
    // A dark line on the frame's innermost pixel and a softer one on the face's outermost make the
    // face look set in.
    panel.Frame(Inset(whole, border - 1), Shade(frame, 0.5f));
    panel.Frame(Inset(whole, border), Shade(face, 0.85f));
    return panel;
}

std::array<Canvas, 9> NinePieces(const Canvas& whole, Size corner)
{
    // Four cuts bound three columns: 0, 10, 90 and 100 for a width of 100 and corners 10 wide. The
    // corners must fit twice into the picture, or the middle has a negative size.
    const int columns[] = {0, corner.width, whole.width() - corner.width, whole.width()};
    const int rows[] = {0, corner.height, whole.height() - corner.height, whole.height()};
    std::array<Canvas, 9> pieces;
    for (int i = 0; i < 9; ++i)
        pieces[i] = whole.Cropped({columns[i % 3], rows[i / 3], columns[i % 3 + 1], rows[i / 3 + 1]});
    return pieces;
}

Canvas Button(Size size, std::string_view label, ButtonState state, Colour face)
{
    const bool pressed = state == ButtonState::Pressed;
    const float light = pressed ? 0.75f : state == ButtonState::Hover ? 1.3f : 1.0f;
    Canvas button = Tile(size, Shade(face, light), pressed ? Relief::Sunken : Relief::Raised);
    TextStyle style = kLightLettering;
    // Only a starting size, which DrawLabel lowers if the label does not fit: a button 20 high
    // starts at 11, one 40 high at 15.
    style.size = std::clamp(size.height / 2, 11, 15);
    // `pressed` counts as 1 here, so the label sinks by a pixel along with the button.
    DrawLabel(button, Inset(button.bounds(), 2).moved({0, pressed}), label, style);
    return button;
}

Canvas Icon(Size size, std::string_view symbol, Colour tint)
{
    Canvas icon = Tile(size, tint, Relief::Raised);
    TextStyle style = kLightLettering;
    style.size = size.height * 2 / 3;
    DrawLabel(icon, Inset(icon.bounds(), 3), symbol, style);
    return icon;
}

} // namespace sample
