// Pixel operations: what a blitter does with one span of source pixels. Every blitter takes one, so the caller
// chooses the effect for each draw. Those named Transparent leave the destination alone where the source is 0.
#pragma once

#include "render/colour.h"

using PixelSpanFunction = void(Pixel* pDest, const Pixel* pSource, int count);
using PixelOp = PixelSpanFunction*;

// The entry of the hue table, which is a hue number less one, that the hue operations use. With an entry outside the
// table they draw unhued.
extern int gDrawHue;

// Sets gDrawHue from a hue word.
void SetDrawHue(Hue hue);

// Indexed [destination channel][source channel].
using BlendTable = std::array<std::array<uint16_t, kChannelLevels>, kChannelLevels>;

// What the BlendTable operations mix through. Never null.
extern const BlendTable* gBlendTable;

// The table for the render mode of an effect.
const BlendTable& BlendTableFor(int renderMode);

PixelSpanFunction PixelCopy, PixelCopyTransparent;

// A pixel becomes the hue's colour that its red channel selects; the Grey forms leave coloured pixels as they are.
PixelSpanFunction PixelHue, PixelHueTransparent, PixelHueGrey, PixelHueGreyTransparent;

// For effects, whose green channel selects the colour.
PixelSpanFunction PixelHueFromGreen, PixelHueFromGreenBlendTable, PixelBlendTable;

// The number is the source's share, except that the Dest form gives the three quarters to the destination.
PixelSpanFunction PixelBlend75, PixelBlend75Dest, PixelBlend75Transparent, PixelBlend50Transparent;
PixelSpanFunction PixelHueBlend75, PixelHueBlend75Transparent, PixelHueGreyBlend75, PixelHueGreyBlend75Transparent;

// Red pixels take the colour of the CensoredBloodColor setting.
PixelSpanFunction PixelCensorBlood;

// The world as a ghost sees it.
PixelSpanFunction PixelGrey;

// A copy from 5:5:5 into 5:6:5.
PixelSpanFunction PixelTo565;
