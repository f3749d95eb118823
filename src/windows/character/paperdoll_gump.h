// The paperdoll: a mobile with what it wears.
#pragma once

#include "app/core/geometry.h"

class CGump;
class CObj;

// With an empty title, and not yet linked to a parent.
CGump* NewPaperdollGump(Point at, CObj& mobile, Size size);

// Changes the art of the war button.
void ShowWarModeOnPaperdoll(CGump& paperdoll, bool war);

// Has it composed anew before it is drawn next.
void InvalidatePaperdoll(CGump& paperdoll);
