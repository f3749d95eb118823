// The paperdoll: a mobile with what it wears.
#pragma once

#include "app/core/geometry.h"

#include <cstdint>
#include <string_view>

class CGump;
class CObj;

// With an empty title, and not yet linked to a parent.
CGump* NewPaperdollGump(Point at, CObj& mobile, Size size);

// Changes the art of the war button.
void ShowWarModeOnPaperdoll(CGump& paperdoll, bool war);

// Has it composed anew before it is drawn next.
void InvalidatePaperdoll(CGump& paperdoll);

// The title line and the flags byte that the server sends with it.
void SetPaperdollTitle(CGump& paperdoll, std::string_view title, uint8_t flags);

// Marks the layer that the held item would be worn on, -1 for none; either way the second highlight is cleared.
void SetPaperdollDropHighlight(CGump& paperdoll, int layer);

// The worn layer under a point of the paperdoll, or -1. The alternate order is the one that drops are tested in.
int GetPaperdollLayerAt(const CGump& paperdoll, Point at, bool alternateOrder);
