// The window that asks how many of a stack to pick up.
#pragma once

#include "app/core/geometry.h"

class CGump;
class CObj;

// Not yet linked to a parent.
CGump* NewStackGump(Point at, CObj& item);
