// A picture and nothing more: it is never hit, and the close-all passes leave it.
#pragma once

#include "shared/base/gumps.h"

#include <optional>

// What it shows. The gump art is drawn over the pixels; an item is shown in place of both.
struct DumbPicture {
    PixelView pixels{}; // copied
    GumpArt art = kOwnFrames;
    std::optional<int> itemGraphic{};
};

class CDumbGump : public CGump {
public:
    CDumbGump(Point at, Size extent, const DumbPicture& picture = {});

    void Draw(const Rect& clip) override;
    bool HitTest(Point) const override { return false; }
    bool IsClosable() const override { return false; }

    bool translucent = false;

private:
    std::optional<int> itemGraphic_;
};
