// The colours of lights: a flame lightens red more than green and blue, a magic light only green, and so on. Each
// colour says how a light's mask value takes darkness off each of the three channels.
#pragma once

#include "app/core/types.h"

#include <array>

// Some lights always use this mask in the coloured pass, whatever they say.
constexpr int kFixedLightId = 2;

bool HasFixedLightId(int graphic);

enum class LightCurve : uint8_t { None, Whole, Half, Steep, SteepHalf, Soft, Late, LateHalf, Last };

struct LightColour {
    int code = 0;
    LightCurve red = LightCurve::Whole;
    LightCurve green = LightCurve::Whole;
    LightCurve blue = LightCurve::Whole;
};

LightColour LightColourOf(int graphic);

// How much darkness a mask value takes off the channel: 0 red, 1 green, 2 blue.
int LightenBy(const LightColour& colour, int channel, int maskValue);

// The same for every mask byte, indexed [channel][byte], for the graphic's colour.
using LightenTable = std::array<std::array<int8_t, 256>, 3>;
const LightenTable& LightenTableOf(int graphic);
