#include "audio/intro_mpeg.h"

void PlayMpegMovie(const std::string&) {}
