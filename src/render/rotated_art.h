// Item art turned about its centre, for what flies: arrows, bolts, fireballs. Angles are bytes, 256 to a turn, and a
// growing angle turns the picture clockwise on the screen.
#pragma once

#include "render/skip_draw.h"

#include <array>

constexpr int kAngleSteps = 256;

// 16.16 fixed point.
struct SinCosTable {
    std::array<int, kAngleSteps> cos{};
    std::array<int, kAngleSteps> sin{};
};

const SinCosTable& SinCos();

// The pixel's brightness, 0..31, as a hue's colour number.
uint8_t BrightnessOf(Pixel pixel);

int RadiansToAngle256(float radians);

// The box of the rectangle's four corners turned about its centre.
void CalcRotatedArtRect(int angle, Rect& rect);

// `at` is where the unturned picture's top-left corner would lie, in game-area pixels; `dest` is the turned box
// relative to it. Only what lies inside the clip rectangle is visited.
void DrawRotatedArt(const ItemArt& art, const Rect& dest, Point at, int angle, const Rect& clip);
void DrawRotatedArtBlended(const ItemArt& art, const Rect& dest, Point at, int angle, const Rect& clip);
void DrawRotatedArtHued(const ItemArt& art, const Rect& dest, Point at, int angle, const Rect& clip, int hueIndex);
void DrawRotatedArtGrey(const ItemArt& art, const Rect& dest, Point at, int angle, const Rect& clip, int hueIndex);

// What the Grey blit writes: the hue's colour for the pixel's brightness.
PixelSpanFunction PixelHueByBrightness;
