// A sign or scroll from the server: a picture with a text written into it.
#pragma once

#include "ui/window_gump.h"

class CSignGump : public CWindowGump {
public:
    CSignGump(Point at, GumpArt art, std::string_view text, CDrawItem* pSign);

    bool IsSignGump() const override { return true; }
};
