// The journal window.
#pragma once

#include "app/core/geometry.h"

class CGump;

// Not yet linked to a parent.
CGump* NewTextGump(Point at);
