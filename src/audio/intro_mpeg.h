// The MPEG form of the intro, shown through the platform's MPEG decoder until its end or a skip.
#pragma once

#include "platform/mpeg_movie.h"

#include <optional>
#include <string>

// Writes a line to the standard output when it fails, and answers why.
platform::MpegResult OpenMpegStream(const std::string& path, platform::MpegMovie& stream);
// False when a key, a mouse press or a quit ended it before its end; a quit's code is kept in `quit`.
bool PlayMpegStream(platform::MpegMovie& stream, std::optional<int>& quit);

void PlayMpegMovie(const std::string& path, std::optional<int>& quit);
