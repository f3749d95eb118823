// The window that shows what lies in a container.
#pragma once

#include "app/core/geometry.h"

class CGump;
class CObj;

// As large as the gump art, and not yet linked to a parent.
CGump* NewContainerGump(Point at, CObj& container, int art);
