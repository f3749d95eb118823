// The town's maps and tips: a map item opens its course map, on which the player may plot once the stand-in has
// granted editing; a tip of the day answers each tip request; and a few words to the town show the radar ("radar"),
// put up or take down a quest arrow to the well ("quest"), and bring a tip ("tip") or the town's news ("news").
#pragma once

#include "standin/server.h"

#include <functional>
#include <optional>

namespace standin {

struct MapsAndTips {
    // The graphic of an item that the player can reach, or nothing.
    std::function<std::optional<uint16_t>(uint32_t serial)> graphicOf;
};

void ServeMapsAndTips(Server& server, MapsAndTips town);

// The course map that a map item of the town opens: the town and its meadows, in a picture this large.
constexpr uint16_t kCourseMapArt = 5021;
constexpr uint16_t kCourseMapWidth = 150;
constexpr uint16_t kCourseMapHeight = 150;

} // namespace standin
