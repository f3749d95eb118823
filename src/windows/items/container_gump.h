// The window that shows what lies in a container.
#pragma once

#include "app/core/geometry.h"

class CDynamicObj;
class CGump;
class CObj;

// As large as the gump art, and not yet linked to a parent.
CGump* NewContainerGump(Point at, CObj& container, int art);

void RedrawContainerItem(CGump& window, const CDynamicObj& item);

// The area is in the window's coordinates.
void RedrawContainerItems(CGump& window, const Rect& area);
