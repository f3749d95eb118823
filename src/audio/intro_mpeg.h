// The MPEG form of the intro, shown through the platform's MPEG decoder until its end or a skip.
#pragma once

#include <string>

void PlayMpegMovie(const std::string& path);
