// Declared for their callers, and not built yet.

#include "audio/intro_movie.h"
#include "audio/music_manager.h"
#include "audio/sound_manager.h"

void MusicManager::CMusicManager() {}
void MusicManager::shutdown() {}
void MusicManager::Update() {}
// False is the answer for a refused song, so a caller does not take one for started.
bool MusicManager::PlaySong(int, bool, bool)
{
    return false;
}
void MusicManager::PlayNextSong() {}
void MusicManager::Enable(bool) {}
// Off whatever Enable was given, since no setting is kept.
bool MusicManager::IsEnabled()
{
    return false;
}
void MusicManager::SetVolume(int) {}

void SoundManager::CSoundManager() {}
void SoundManager::shutdown() {}
void SoundManager::InitDirectSound() {}
void SoundManager::Update() {}
void SoundManager::SetAmbientSound(int) {}
void SoundManager::Enable(bool) {}
bool SoundManager::IsEnabled()
{
    return false;
}
void SoundManager::SetVolume(int) {}

void PlayIntroMovie() {}

// -1 is the index of no buffer, so the caller has no sound to follow.
int SoundManager::PlaySound(int, int, int, const SoundOptions&)
{
    return -1;
}
int SoundManager::PlaySoundAt(int, Location, float, const SoundOptions&)
{
    return -1;
}
