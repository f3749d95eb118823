/*
 * Keeps one MIDI song open and decides when another takes its place. Requests go through PlaySong,
 * which checks and remembers the number, to PlayFile, which opens the file or, while a song still
 * plays, only notes its name. Update then carries the change out: it chooses background music from
 * time to time and lowers the playing song step by step until the noted one can start.
 * CMusicManager takes the settings and the system's volume first; shutdown gives that volume back.
 */
#include "audio/music_manager.h"

#include "app/core/exit_list.h"
#include "app/core/report.h"
#include "app/cursor_timer.h"
#include "app/files/data_paths.h"
#include "app/files/file_manager.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "shared/base/settings.h"
#include "world/player.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

constexpr int kFieldSongs = 9;       // 0-8: the background music in peace
constexpr int kFirstCombatSong = 38; // 38-40: in war mode
constexpr int kCombatSongs = 3;
constexpr uint32_t kLeastPlayingTime = 10'000; // milliseconds before an unforced request may replace a song
constexpr int kCallsBetweenChoices = 36;
constexpr int kFadeStep = 10;
constexpr int kMaxLevel = 255;

uint32_t mciDeviceId = 0;
// The number PlaySong accepted last; during a fade it already names the song that waits.
int currentSong = 0;
int nextSong = 0;
uint32_t songStartTime = 0;
std::string pendingSong;
int fadeAmount = 0;
bool fading = false;
int volume = 0;
bool musicOn = false;
bool volumeApplied = false;
// The right side's level in the upper 16 bits, the left side's in the lower.
uint32_t savedMidiVolume = 0xFFFFFFFF;
int selectCountdown = 0;

std::string SongFileName(int song)
{
    char name[16];
    std::snprintf(name, sizeof name, "song%02d.mid", song);
    return name;
}

bool IsPlaying()
{
    return platform::QuerySongMode(mciDeviceId) == platform::SongMode::Playing;
}

void CloseDevice()
{
    // The id becomes zero in the same step, so that a closed device is not used again.
    platform::CloseSong(std::exchange(mciDeviceId, 0));
}

// Both sides get the level, 256 steps to each of the 256 levels.
void WriteLevel(int level)
{
    if (!platform::MusicHasVolume())
        return;
    // The clamp matters when the volume is lowered during a fade and the difference falls below
    // zero. 255 becomes 65280.
    const auto side = static_cast<uint16_t>(std::clamp(level, 0, kMaxLevel) << 8);
    platform::SetMusicVolume({.left = side, .right = side});
}

bool CombatSongPlaying()
{
    // During a fade into war music this is already true, because the old song plays while
    // currentSong is the new one; so ChooseBackground does not ask again.
    return IsPlaying() && currentSong >= kFirstCombatSong && currentSong < kFirstCombatSong + kCombatSongs;
}

void ChooseBackground()
{
    // The countdown starts at zero, so the first call chooses at once, and after that every 36th.
    if (--selectCountdown > 0)
        return;
    selectCountdown = kCallsBetweenChoices;
    if (!musicOn || !pPlayerObject)
        return;
    // A change of war mode is forced, as it must not wait for the song's least playing time. The
    // remainder 0 to 2 gives songs 38 to 40.
    if (pPlayerObject->warMode) {
        if (!CombatSongPlaying())
            MusicManager::PlaySong(kFirstCombatSong + platform::RandomNumber() % kCombatSongs, true, true);
    } else if (CombatSongPlaying()) {
        MusicManager::PlaySong(platform::RandomNumber() % kFieldSongs, true, true);
    } else if (!IsPlaying()) {
        MusicManager::PlaySong(platform::RandomNumber() % kFieldSongs, false, false);
    }
}

void StepFade()
{
    if (!fading)
        return;
    fadeAmount += kFadeStep;
    // From volume 100 the level goes 90, 80 and so on to 0; the eleventh step would be -10, and
    // the songs change. A song that ends by itself cuts the fade short.
    if (volume - fadeAmount >= 0 && IsPlaying()) {
        WriteLevel(volume - fadeAmount);
        return;
    }
    fadeAmount = 0;
    WriteLevel(volume);
    // The flag is cleared and the device closed before PlayFile, which would otherwise put the
    // song back in the queue.
    fading = false;
    CloseDevice();
    MusicManager::PlayFile(pendingSong, true);
    // PlayFile reads the name through a reference to this string, so it is cleared only
    // afterwards.
    pendingSong.clear();
}

} // namespace

void MusicManager::CMusicManager()
{
    ZOReport::trace("MusicManager::CMusicManager(): begin.\n");
    volume = gMusicVol & 0xFF;
    musicOn = gMusic;
    mciDeviceId = 0;
    currentSong = nextSong = 0;
    songStartTime = 0;
    pendingSong.clear();
    fadeAmount = 0;
    fading = volumeApplied = false;
    selectCountdown = 0;
    platform::SeedRandom(platform::TickCount()); // so that the background music differs from run to run
    if (platform::MusicHasVolume()) {
        const platform::MusicLevel level = platform::MusicVolume();
        savedMidiVolume = uint32_t{level.right} << 16 | level.left;
    }
}

void MusicManager::shutdown()
{
    CloseDevice();
    if (platform::MusicHasVolume())
        platform::SetMusicVolume(
            {.left = static_cast<uint16_t>(savedMidiVolume), .right = static_cast<uint16_t>(savedMidiVolume >> 16)});
}

void MusicManager::Update()
{
    // The choice comes first, so a song it queues begins the fade in the same call.
    ChooseBackground();
    StepFade();
}

bool MusicManager::PlaySong(int song, bool replace, bool forced)
{
    if (shutdownSequenceStarted) {
        ZOReport::error("MusicManager::PlaySong: 'shutdownSequenceStarted'. program would probably crash if we did "
                        "not 'return FALSE'!");
        return false;
    }
    const uint32_t now = platform::TickCount();
    // A request that comes too soon is dropped and still answers true: the result tells of
    // failures, not of what plays. The unsigned difference stays right when the tick count wraps.
    if (IsPlaying() && !forced && now - songStartTime < kLeastPlayingTime)
        return true;
    if (song < 0 || song >= kSongCount)
        return false;
    if (!musicOn || song == currentSong)
        return true;

    AcquireCursorTimerLock();
    const bool started = PlayFile(SongFileName(song), replace);
    // Released before the result is looked at, so that a failure does not keep the lock.
    ReleaseCursorTimerLock();
    if (!started)
        return false;
    if (!volumeApplied) {
        volume = gMusicVol & 0xFF;
        WriteLevel(volume - fadeAmount);
        volumeApplied = true;
    }
    currentSong = song;
    songStartTime = now;
    return true;
}

bool MusicManager::PlayFile(const std::string& fileName, bool replace)
{
    if (!musicOn)
        return true;
    // There is room for one waiting song: a later request replaces the name, and the fade goes on
    // from where it is.
    if (IsPlaying() || fading) {
        fading = true;
        pendingSong = fileName;
        return true;
    }
    if (mciDeviceId != 0) {
        // A song that ended by itself is as good as closed.
        if (!replace && platform::QuerySongMode(mciDeviceId) != platform::SongMode::Ended)
            return false;
        CloseDevice();
    }
    mciDeviceId = platform::OpenSong(GetSongPath(fileName));
    if (mciDeviceId == 0)
        return false;
    // An opened song that cannot play is closed again, which leaves the id at zero for the next
    // request.
    if (!platform::SongHasOutput(mciDeviceId) || !platform::PlaySong(mciDeviceId, true)) {
        CloseDevice();
        return false;
    }
    return true;
}

std::string MusicManager::GetSongPath(const std::string& fileName)
{
    const std::string relative = "music\\" + fileName;
    if (std::string path = CApp::get_HDpath(relative); platform::OpenFile(path, "rb"))
        return path;
    if (FileManager::hasCDPath()) {
        if (std::string path = CApp::get_CDpath(relative); platform::OpenFile(path, "rb"))
            return path;
    }
    return {};
}

void MusicManager::PlayNextSong()
{
    // The counter moves on only after an accepted song, so a failed one is tried again.
    if (!PlaySong(nextSong, false, false))
        return;
    ++nextSong;
    if (!pPlayerObject) {
        if (nextSong >= kSongCount)
            nextSong = 0;
    } else if (pPlayerObject->warMode) {
        // In war mode 40 is followed by 38; in peace 8 is followed by 0, and without a player 48
        // is.
        if (nextSong >= kFirstCombatSong + kCombatSongs)
            nextSong = kFirstCombatSong;
    } else if (nextSong >= kFieldSongs) {
        nextSong = 0;
    }
}

void MusicManager::Stop()
{
    CloseDevice();
}

void MusicManager::Enable(bool on)
{
    // Switching on starts nothing; the next background choice in Update does.
    musicOn = on;
    if (!on)
        CloseDevice();
}

bool MusicManager::IsEnabled()
{
    return musicOn;
}

void MusicManager::SetVolume(int newVolume)
{
    volume = newVolume & 0xFF;
    // A fade under way keeps its distance below the new volume.
    WriteLevel(volume - fadeAmount);
}
