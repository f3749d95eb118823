// Small hand-made records, and ways to look at what was drawn from them.
#pragma once

#include "render/bitmap.h"
#include "support/data_files.h"

#include <vector>

using Record = std::vector<uint8_t>;
using Pixels = std::vector<int>;

// Item art that is one colour all over.
Record SolidItemArt(Size size, Pixel colour);

// Land art whose stored pixels count up from `first`.
Record CountingLandArt(int first);

struct AnimRun {
    Point offset;
    std::vector<uint8_t> indices;
};

// Every frame has these runs. The palette starts with the colours given.
Record AnimationOf(const Pixels& palette, Point centre, Size size, const std::vector<AnimRun>& runs, int frames = 1);

// Every frame fills a box around the anchor with one colour.
Record SolidAnimation(Rect box, Pixel colour, int frames = 1);

// Gives the hue the colours first, first + 1 and so on.
void SetHueRamp(int hue, Pixel first);

void MakeScreen(Size size);

Pixels RowOf(PixelView picture, Point from, int count);
Pixels AllOf(PixelView picture);
int CountOf(PixelView picture, Pixel colour);

// What the player would see now.
Pixels Presented();
