/*
 * Plays one sound at a time through a ring that keeps running: Play writes from the device's write
 * cursor to the end of the half ahead, and Refill then rewrites a half once the play cursor has
 * left it. `fillFirstHalfNext` tells which half is due, and `readPos` carries the place in the
 * sound from one Fill to the next. Refill has to run at least once while the cursor crosses a
 * half, or old samples are heard again.
 */
#include "audio/stream_buf.h"

#include "app/core/report.h"
#include "app/cursor_timer.h"
#include "app/files/data_cache.h"
#include "audio/sound_manager.h"

#include <algorithm>

namespace {

constexpr int kHeaderBytes = 40;

// The samples of the sound, or none when the cache has none.
Bytes SamplesOf(int id)
{
    const CacheItem item = CDHDCache::GetCacheItem(FILEID_SOUNDIDX, FILEID_SOUND, id);
    return item.bytes.size() > kHeaderBytes ? item.bytes.subspan(kHeaderBytes) : Bytes{};
}

// Which half the cursor is in: 0 or 1.
int HalfOf(int offset)
{
    return offset / CStreamBuf::kHalfBytes;
}

} // namespace

int ScaledVolume(int logicalVolume, float volumeFactor)
{
    // -2500 × (1 - factor × (1 + v / 2500)), rearranged so that whole results come out whole before the cut
    const double attenuation = kQuietLogicalVolume + double{volumeFactor} * (logicalVolume - kQuietLogicalVolume);
    // The cast cuts towards zero, so a result a hair above a whole number would lose one: with
    // factor 0.8f and volume 0 the sum is about -499.99997, which cuts to -499 without the slack
    // and to -500 with it.
    constexpr double kRoundingSlack = 1e-3;
    return static_cast<int>(attenuation - kRoundingSlack);
}

CStreamBuf::CStreamBuf()
{
    ZOReport::trace("CStreamBuf::CStreamBuf(): begin.\n");
    const platform::SoundResult result = dsBuffer.Create(kRingBytes, kSoundRate);
    if (result != platform::SoundResult::Ok) {
        SoundManager::ShowDirectSoundError("Failed to create sound buffer", result, "");
        return;
    }
    dsBuffer.WriteSilence(0, kRingBytes);
    dsBuffer.Play();
}

void CStreamBuf::SetVolume(int volume)
{
    logicalVolume = volume;
    dsBuffer.SetVolume(ScaledVolume(volume, volumeFactor));
}

bool CStreamBuf::Fill(Bytes samples, int offset, int length)
{
    // Should the cache item be shorter now than when Play measured it, reading stops at its real
    // end.
    const int available = std::min<int>(dataLength, static_cast<int>(samples.size()));
    bool wroteSound = false;
    while (length > 0) {
        if (readPos >= loopEnd && looping && loopEnd > loopStart)
            readPos = loopStart;
        const int count = std::min(length, available - readPos);
        if (count <= 0) {
            dsBuffer.WriteSilence(offset, length);
            readPos = std::max(readPos, dataLength);
            break;
        }
        dsBuffer.Write(offset, samples.subspan(readPos, count));
        wroteSound = true;
        readPos += count;
        offset += count;
        length -= count;
    }
    return wroteSound;
}

void CStreamBuf::Play(int id, int pan, int volume, bool loop, int frequency)
{
    if (id == kFreeSound || id < 0)
        return;
    const Bytes samples = SamplesOf(id);
    if (samples.empty())
        return;
    soundId = id;

    AcquireCursorTimerLock();
    loopStart = 0;
    dataLength = loopEnd = static_cast<int>(samples.size());
    readPos = 0;
    looping = loop;
    const auto failed = [](platform::SoundResult result, const char* pFailure) {
        if (result == platform::SoundResult::Ok)
            return false;
        // Every way out after the lock has to release it, here before the box is shown. The ||
        // chain below stops at the first failure, so this happens once.
        ReleaseCursorTimerLock();
        SoundManager::ShowDirectSoundError(pFailure, result, "");
        return true;
    };
    logicalVolume = volume;
    if (failed(dsBuffer.SetPan(pan), "DirectSound SetPan failed.") ||
        failed(dsBuffer.SetVolume(ScaledVolume(volume, volumeFactor)), "DirectSound SetVolume failed.") ||
        failed(dsBuffer.SetFrequency(frequency), "DirectSound SetFrequency failed."))
        return;

    // Only up to the end of the half after the play cursor's: the first refill writes the play cursor's own half,
    // and must find nothing there that has yet to play.
    const platform::SoundBuffer::Cursors cursors = dsBuffer.GetCursors();
    // With the play cursor in the first half and the write cursor at 1000, the end is 65536 %
    // 65536 = 0 and the length 64536. Taking 1 off before the remainder and adding it after keeps
    // the length within 1 to 65536, never 0.
    const int end = (1 - HalfOf(cursors.play) + 1) * kHalfBytes % kRingBytes;
    const int length = (end - cursors.write + kRingBytes - 1) % kRingBytes + 1;
    Fill(samples, cursors.write, length);
    if (HalfOf(cursors.play) == 1) {
        // The half ahead counts as not silent even if a short sound left only silence there: that
        // holds the sound until Refill has found nothing more for either half, by which time it
        // has been heard.
        fillFirstHalfNext = false;
        firstHalfSilent = false;
    } else {
        fillFirstHalfNext = true;
        secondHalfSilent = false;
    }
    if (!dsBuffer.IsPlaying())
        dsBuffer.Play();
    ReleaseCursorTimerLock();
}

void CStreamBuf::Refill()
{
    if (soundId == kFreeSound)
        return;
    const Bytes samples = SamplesOf(soundId); // the cache may have moved them since the last call
    if (samples.empty())
        return;

    AcquireCursorTimerLock();
    if (!dsBuffer.IsPlaying())
        dsBuffer.Play();
    const int playHalf = HalfOf(dsBuffer.GetCursors().play);
    // While the cursor is still in the half that is due, nothing is written.
    if (playHalf != (fillFirstHalfNext ? 0 : 1)) {
        const int half = fillFirstHalfNext ? 0 : 1;
        const bool silent = !Fill(samples, half * kHalfBytes, kHalfBytes);
        (half == 0 ? firstHalfSilent : secondHalfSilent) = silent;
        fillFirstHalfNext = !fillFirstHalfNext;
    }
    if (firstHalfSilent && secondHalfSilent) {
        looping = false;
        soundId = kFreeSound;
        dsBuffer.SetFrequency(0);
    }
    ReleaseCursorTimerLock();
}

void CStreamBuf::Clear()
{
    dsBuffer.WriteSilence(0, kRingBytes);
    firstHalfSilent = secondHalfSilent = true;
    soundId = kFreeSound;
    looping = false;
    readPos = dataLength = 0;
    fillFirstHalfNext = true;
}
