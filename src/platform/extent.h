// Places and sizes on the desktop and in the window, in pixels.
#pragma once

namespace platform {

struct Position {
    int x = 0;
    int y = 0;

    bool operator==(const Position&) const = default;
};

struct Extent {
    int width = 0;
    int height = 0;

    bool operator==(const Extent&) const = default;
};

} // namespace platform
