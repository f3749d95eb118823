// The intro movie.
#pragma once

// Returns when it is over.
void PlayIntroMovie();
