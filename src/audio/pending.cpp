// Declared for their callers, and not built yet.

#include "audio/intro_movie.h"

void PlayIntroMovie() {}
