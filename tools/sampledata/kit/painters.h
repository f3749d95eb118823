// The painters that all window art shares, so that the windows look like one family: parchment or slate in a wooden
// frame, with blue buttons lettered in cream.
#pragma once

#include "sampledata/kit/text.h"

#include <array>

namespace sample {

enum class Relief { Raised, Sunken };
enum class ButtonState { Normal, Pressed, Hover };

constexpr int kPanelBorder = 6;

constexpr TextStyle kLightLettering{.colour = Rgb(0xFFF4D8), .shadow = palette::kInk};
constexpr TextStyle kHeading{.typeface = Typeface::SerifBold, .size = 15, .colour = palette::kDarkWood};

// A faintly mottled fill that can be tiled.
void Grain(Canvas& canvas, Rect area, Colour colour);

// Lightens two edges of what is there and darkens the other two.
void Bevel(Canvas& canvas, Rect area, Relief relief, int width = 1);

// A sunken field, for text or a list.
void Well(Canvas& canvas, Rect area, Colour colour = Shade(palette::kParchment, 1.08f));

// A window's background.
Canvas Panel(Size size, Colour face = palette::kParchment, Colour frame = palette::kWood);

// Cuts a picture into corners of the given size, edges and a middle: row by row from the top left.
std::array<Canvas, 9> NinePieces(const Canvas& whole, Size corner);

// The label may have several lines, and may be a symbol such as "▲", "✓" or "✕".
Canvas Button(Size size, std::string_view label, ButtonState state = ButtonState::Normal, Colour face = Rgb(0x486490));

// A symbol or a few letters on a coloured tile.
Canvas Icon(Size size, std::string_view symbol, Colour tint);

} // namespace sample
