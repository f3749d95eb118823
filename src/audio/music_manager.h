// The music: one MIDI song at a time, chosen by the server, by the player's war mode, or by chance.
#pragma once

namespace MusicManager {

constexpr int kLoginSong = 8;

void CMusicManager();
void shutdown();

// Once every slow step of the tick.
void Update();

// `replace` closes a song that is open; `forced` ignores how recently the last one started.
bool PlaySong(int song, bool replace, bool forced);
void PlayNextSong();

void Enable(bool on);
bool IsEnabled();
void SetVolume(int volume);

} // namespace MusicManager
