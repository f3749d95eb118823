// The intro movie: the film in the "music" folder, shown once at start-up and again when the player goes back from
// the account login to the main menu. A key or a mouse press skips it.
#pragma once

#include "codec/movie_player.h"

#include <optional>

// Returns when it is over.
void PlayIntroMovie();

// The player's poll after every frame: 1 stops the movie.
int IntroMoviePollMessages();

// The control block of the movie that plays, or played last, and how often it has polled.
extern std::optional<MovraPlayInfo> gIntroPlayInfo;
extern int gIntroPollCount;
