// The movie's sound on the device: a looping buffer that a thread of the player's fills, a block at a time, ahead of
// its play cursor, publishing the stamp of each block it hands over; the playback loop paces the frames by that.
// Without a device the thread runs the same passes on a simulated cursor, so the movie keeps its speed in silence.
#include "codec/movie_player.h"

#include "platform/clock.h"

#include <algorithm>

namespace {

constexpr uint32_t kPassMilliseconds = 15;
constexpr uint32_t kStopPollMilliseconds = 10;
constexpr int kSimulatedBytesPerPass = 882;
constexpr int kBytesPerFrame = 4;

int PlayCursor(MovraPlayer& player)
{
    if (player.simulatedClock) {
        player.simulatedCursor = (player.simulatedCursor + kSimulatedBytesPerPass) % player.soundBufferSize;
        return player.simulatedCursor;
    }
    return player.movieSoundBuffer.GetCursors().play % player.soundBufferSize;
}

void Advance(MovraPlayer& player, size_t bytes)
{
    player.soundWritePos =
        static_cast<int>((player.soundWritePos + bytes) % static_cast<size_t>(player.soundBufferSize));
}

// Copies part of a block; a block larger than the whole buffer goes in pieces, as the cursor frees room.
void CopyToBuffer(MovraPlayer& player, const MovraSoundEntry& entry, size_t from, size_t count)
{
    if (!player.simulatedClock) {
        const auto* pBytes = reinterpret_cast<const uint8_t*>(player.soundRing.data()) + entry.ringOffset + from;
        player.movieSoundBuffer.Write(player.soundWritePos, std::span(pBytes, count));
    }
    Advance(player, count);
}

void SoundThread(MovraPlayer& player)
{
    platform::Sleep(kPassMilliseconds);
    if (player.soundRunning.exchange(1) == 0)
        return;
    do {
        if (player.soundStarted.load())
            MovraSoundPass(player);
        platform::Sleep(kPassMilliseconds);
    } while (player.soundRunning.exchange(1) != 0);
}

} // namespace

void MovraSoundPass(MovraPlayer& player)
{
    const int cursor = PlayCursor(player);
    // How far the write position may go before it reaches the play cursor, round the end of the buffer.
    int ahead = cursor - player.soundWritePos;
    if (ahead < 0)
        ahead += player.soundBufferSize;
    const auto room = static_cast<size_t>(ahead);

    if (player.soundsQueued.load() > 0) {
        const int index = player.soundReadIndex.load();
        const MovraSoundEntry entry = player.soundQueue[static_cast<size_t>(index) % kMovraQueueLength];
        const size_t left = entry.bytes - player.blockDone;
        const bool larger = entry.bytes > static_cast<size_t>(player.soundBufferSize);
        if (left > room && !larger)
            return;
        const size_t count = std::min(left, room);
        CopyToBuffer(player, entry, player.blockDone, count);
        player.blockDone += count;
        if (player.blockDone < entry.bytes)
            return;
        player.blockDone = 0;
        player.soundReadIndex.store(index + 1);
        player.soundPosition.exchange(entry.stamp);
        player.soundsQueued.fetch_sub(1);
        return;
    }
    if (!player.simulatedClock)
        player.movieSoundBuffer.WriteSilence(player.soundWritePos, static_cast<int>(room));
    Advance(player, room);
    player.soundPosition.fetch_add(1);
}

void MovraPrepareSound(MovraPlayer& player)
{
    MovraPlayInfo& info = *player.pInfo;
    if ((info.flags & MovraFlag::Sound) && !info.soundDevice) {
        if (platform::OpenSoundDevice()) {
            const bool mixing = platform::CreateEffectsMix() == platform::SoundResult::Ok &&
                                platform::StartEffects() == platform::SoundResult::Ok;
            if (mixing)
                info.soundDevice = player.ownsDirectSound = true;
            else
                platform::CloseSoundDevice();
        }
    }
    if (!info.soundDevice)
        info.primarySoundBufferBytes = 0;
    const bool primarySize = (info.flags & MovraFlag::PrimaryBufferSize) && info.primarySoundBufferBytes > 0;
    player.wantedBufferSize = primarySize ? info.primarySoundBufferBytes : kMovraDefaultSoundBuffer;
}

void MovraStartSoundBuffer(MovraPlayer& player)
{
    const MovraPlayInfo& info = *player.pInfo;
    const int size = player.wantedBufferSize / kBytesPerFrame * kBytesPerFrame;
    bool made = false;
    if (info.soundDevice && (info.flags & MovraFlag::Sound)) {
        made = player.movieSoundBuffer.Create(size, player.sampleRate, 2) == platform::SoundResult::Ok &&
               player.movieSoundBuffer.SetFrequency(player.sampleRate) == platform::SoundResult::Ok;
        if (made)
            player.movieSoundBuffer.Play();
        else
            player.movieSoundBuffer.Release();
    }
    player.simulatedClock = !made;
    player.simulatedCursor = 0;
    player.soundBufferSize = made ? size : kMovraDefaultSoundBuffer;
    player.soundWritePos = 0;
    player.soundStarted.store(true);
}

int MovraStartSoundThread(MovraPlayer& player)
{
    player.soundRunning.store(1);
    return player.soundThread.Start([&player] { SoundThread(player); }) ? 0 : 1;
}

int MovraStopSoundThread(MovraPlayer& player)
{
    if (!player.soundThread.Started())
        return 1;
    player.soundRunning.exchange(0);
    // The thread's own exchange of 1 at the end of its pass says that it has seen the stop and gone.
    while (player.soundRunning.exchange(0) == 0)
        platform::Sleep(kStopPollMilliseconds);
    player.soundThread.Join();
    return 0;
}

void MovraReleaseSoundBuffer(MovraPlayer& player)
{
    player.movieSoundBuffer.Release();
}

void MovraReleaseSound(MovraPlayer& player)
{
    if ((player.pInfo->flags & MovraFlag::Sound) && player.ownsDirectSound) {
        platform::CloseSoundDevice();
        player.pInfo->soundDevice = player.ownsDirectSound = false;
    }
}
