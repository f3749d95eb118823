// The music: one MIDI song at a time, chosen by the server, by the player's war mode, or by chance. A song that is
// asked for while another plays waits until that one has faded out.
#pragma once

#include <string>

namespace MusicManager {

constexpr int kSongCount = 49;
constexpr int kLoginSong = 8;
constexpr int kDeathSong = 42;

void CMusicManager();
void shutdown();

// Once every slow step of the tick: the background choice and the fade.
void Update();

// `replace` closes a song that is open; `forced` ignores how recently the last one started. False when refused.
bool PlaySong(int song, bool replace, bool forced);

// Whenever a song has ended or was closed while it played.
void PlayNextSong();

void Stop();
void Enable(bool on);
bool IsEnabled();
void SetVolume(int volume);

// The song's full path: on the hard disk, else on the CD, else empty.
std::string GetSongPath(const std::string& fileName);
bool PlayFile(const std::string& fileName, bool replace);

} // namespace MusicManager
