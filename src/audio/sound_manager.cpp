/*
 * Plays effects and ambient loops from a fixed pool of stream buffers. PlaySoundAt and
 * SetAmbientSound work out volume and pan and end in PlaySound, which picks a buffer and starts
 * it; Update keeps the buffers filled and moves the ambient volumes. Two slots hold the loops, so
 * that one can fade in while the former fades out. CSoundManager takes the settings,
 * InitDirectSound then opens the device and makes the buffers, and shutdown releases them.
 */
#include "audio/sound_manager.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "app/files/data_cache.h"
#include "audio/stream_buf.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "shared/base/settings.h"
#include "world/map_manager.h"
#include "world/player.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace {

constexpr int kHeaderBytes = 40;
constexpr int kMissingSound = -1;
constexpr int kNoBuffer = -1;
constexpr int kFadeStep = 20;
constexpr int kLoudestAmbient = -2200;
constexpr int kGoneVolume = -10000;
constexpr float kHearingRange = 18.0f; // tiles
constexpr int kFullPanUnits = 2500;
constexpr int kMaxVolumeSetting = 255;

// A loop's place in the pool. An id without a buffer is a loop that is wanted but could not be
// started.
struct Ambient {
    int id = 0;
    int buffer = kNoBuffer;
    int volume = kGoneVolume;
};

bool soundOn = false;
int masterVolume = 0;
bool directSound = false;
// True while the mix exists. It can be false with the device open, when creating the mix failed,
// so shutdown looks at the two flags separately.
bool primaryBuffer = false;
constexpr platform::SoundFormat primaryFormat{.channels = 2, .samplesPerSecond = kSoundRate, .bitsPerSample = 16};
std::array<std::unique_ptr<CStreamBuf>, SoundManager::kStreamBufCount> streamBufs;
Ambient ambient;
Ambient oldAmbient;

bool IsAmbientId(int id)
{
    return id != 0 && id != kFreeSound;
}

CStreamBuf* Buffer(int index)
{
    // Rejects kNoBuffer and other indexes out of range, so callers can pass a stored index
    // unchecked and test the pointer.
    if (index < 0 || index >= SoundManager::kStreamBufCount || !streamBufs[index] || !streamBufs[index]->dsBuffer)
        return nullptr;
    return streamBufs[index].get();
}

// The loop that faded out, or was displaced, gives its buffer back at once.
void EndOldAmbient()
{
    if (CStreamBuf* pBuffer = Buffer(oldAmbient.buffer)) {
        pBuffer->dsBuffer.Stop();
        pBuffer->Clear();
    }
    oldAmbient = {};
}

void ApplyMasterVolume()
{
    for (int index = 0; index < SoundManager::kStreamBufCount; ++index) {
        if (CStreamBuf* pBuffer = Buffer(index)) {
            // A setting of 51 gives 0.2. The logical volume is then set again, since the new
            // factor counts only when a volume is applied.
            pBuffer->volumeFactor = static_cast<float>(masterVolume) / kMaxVolumeSetting;
            pBuffer->SetVolume(pBuffer->logicalVolume);
        }
    }
}

void StartPrimaryBuffer()
{
    const platform::SoundResult result = platform::StartEffects();
    if (result != platform::SoundResult::Ok)
        SoundManager::ShowDirectSoundError("Failed to start playing primary buffer", result, "");
}

// A free buffer, lowest first; else the quietest one that does not hold the ambient loop, the later one of equals.
int ChooseBuffer()
{
    for (int index = 0; index < SoundManager::kStreamBufCount; ++index) {
        if (CStreamBuf* pBuffer = Buffer(index); pBuffer && pBuffer->soundId == kFreeSound)
            return index;
    }
    int chosen = kNoBuffer;
    int quietest = 0;
    for (int index = 0; index < SoundManager::kStreamBufCount; ++index) {
        const CStreamBuf* pBuffer = Buffer(index);
        // The current loop is spared; the one that fades out may be taken, and PlaySound then
        // forgets its fade.
        if (!pBuffer || index == ambient.buffer)
            continue;
        const int volume = pBuffer->dsBuffer.Volume();
        // With -500, -3000 and -3000 the third is chosen, because an equal volume also replaces
        // the choice.
        if (chosen == kNoBuffer || volume <= quietest) {
            chosen = index;
            quietest = volume;
        }
    }
    return chosen;
}

bool HasSamples(int id)
{
    ByteReader entry(CDHDCache::GetRecord(FILEID_SOUNDIDX, id));
    const int32_t offset = entry.s32le();
    const int32_t length = entry.s32le();
    // The index entry is an offset and a length. An entry too short to read, one marked missing
    // and one with no more than a header all count as silent.
    return !entry.overran() && offset != kMissingSound && length > kHeaderBytes;
}

int PitchedFrequency(int pitch)
{
    // Also keeps the remainder below from dividing by zero.
    if (pitch == 0)
        return 0;
    // A pitch of 10 gives 0 to 9, so the rate moves by up to 9 percent, up or down.
    const int spread = platform::RandomNumber() % pitch;
    int delta = static_cast<int>(spread * 0.01 * kSoundRate);
    if (platform::RandomNumber() % 2 == 0)
        delta = -delta;
    return kSoundRate + delta;
}

} // namespace

void SoundManager::CSoundManager()
{
    ZOReport::trace("SoundManager::CSoundManager(): begin.\n");
    soundOn = gSound;
    masterVolume = gSoundVol & 0xFF;
    ambient = {};
    oldAmbient = {};
    for (auto& pBuffer : streamBufs)
        pBuffer.reset();
}

void SoundManager::InitDirectSound()
{
    directSound = platform::OpenSoundDevice();
    if (!directSound)
        return;
    const platform::SoundResult created = platform::CreateEffectsMix();
    if (created != platform::SoundResult::Ok) {
        ShowDirectSoundError("Failed to create primary sound buffer", created, "");
        return;
    }
    primaryBuffer = true;
    platform::SetEffectsFormat(primaryFormat);
    // The buffers are made even when the sound is off, so that Enable can start it later without
    // opening the device again.
    for (auto& pBuffer : streamBufs)
        pBuffer = std::make_unique<CStreamBuf>();
    if (soundOn) {
        ApplyMasterVolume();
        StartPrimaryBuffer();
    }
}

void SoundManager::shutdown()
{
    if (primaryBuffer) {
        // The buffers go before the mix and the device they play through.
        for (auto& pBuffer : streamBufs)
            pBuffer.reset();
        platform::CloseEffectsMix();
        primaryBuffer = false;
    }
    if (std::exchange(directSound, false))
        platform::CloseSoundDevice();
}

void SoundManager::SetVolume(int volume)
{
    masterVolume = std::clamp(volume, 0, kMaxVolumeSetting);
    // Without buffers the value is only kept; InitDirectSound or Enable applies it when the sound
    // starts.
    if (primaryBuffer)
        ApplyMasterVolume();
}

bool SoundManager::HasPrimaryBuffer()
{
    return primaryBuffer;
}

bool SoundManager::IsEnabled()
{
    return soundOn;
}

void SoundManager::Enable(bool on)
{
    soundOn = on;
    if (on) {
        if (primaryBuffer) {
            ApplyMasterVolume();
            StartPrimaryBuffer();
        }
        // A loop asked for while the sound was off has its id but no buffer, as PlaySound refused
        // it; it is started now.
        if (IsAmbientId(ambient.id) && ambient.buffer == kNoBuffer)
            ambient.buffer = PlaySound(ambient.id, 0, ambient.volume, {.loop = true});
        return;
    }
    EndOldAmbient();
    ambient.volume = kQuietLogicalVolume;
    if (!primaryBuffer)
        return;
    for (int index = 0; index < kStreamBufCount; ++index) {
        if (CStreamBuf* pBuffer = Buffer(index))
            pBuffer->dsBuffer.Stop();
    }
    const platform::SoundResult result = platform::StopEffects();
    if (result != platform::SoundResult::Ok)
        ShowDirectSoundError("Failed to stop playing primary buffer", result, "");
}

void SoundManager::Update()
{
    if (!soundOn || !primaryBuffer)
        return;
    for (int index = 0; index < kStreamBufCount; ++index) {
        if (CStreamBuf* pBuffer = Buffer(index))
            pBuffer->Refill();
    }
    if (oldAmbient.buffer != kNoBuffer) {
        oldAmbient.volume -= kFadeStep;
        // Once it is down to the quiet level the loop is ended, which frees its buffer for other
        // sounds.
        if (oldAmbient.volume <= kQuietLogicalVolume) {
            EndOldAmbient();
        } else if (CStreamBuf* pBuffer = Buffer(oldAmbient.buffer)) {
            pBuffer->SetVolume(oldAmbient.volume);
        }
    }
    if (ambient.buffer != kNoBuffer) {
        // The current loop rises by the same step and stops at its ceiling, so the two loops cross
        // over.
        ambient.volume = std::min(ambient.volume + kFadeStep, kLoudestAmbient);
        if (CStreamBuf* pBuffer = Buffer(ambient.buffer))
            pBuffer->SetVolume(ambient.volume);
    }
}

int SoundManager::PlaySound(int soundId, int pan, int volume, const SoundOptions& options)
{
    if (!soundOn || soundId < 0 || soundId >= kSoundCount || !primaryBuffer)
        return kNoBuffer;
    // The sound that already plays is left as it is, with its own pan and volume, and its buffer
    // is the answer.
    if (!options.allowDuplicates) {
        for (int index = 0; index < kStreamBufCount; ++index) {
            if (const CStreamBuf* pBuffer = Buffer(index); pBuffer && pBuffer->soundId == soundId)
                return index;
        }
    }
    const int chosen = ChooseBuffer();
    // The samples are checked before the chosen buffer is touched, so a missing sound does not cut
    // off another.
    if (chosen == kNoBuffer || !HasSamples(soundId))
        return kNoBuffer;
    if (chosen == oldAmbient.buffer)
        oldAmbient = {}; // its fade would go on in another sound
    streamBufs[chosen]->Play(soundId, pan, volume, options.loop, PitchedFrequency(options.pitchVariation));
    return chosen;
}

void SoundManager::PlaySoundIfEnabled(int soundId, int pan, int volume)
{
    if (soundOn)
        PlaySound(soundId, pan, volume);
}

int SoundManager::PlaySoundAt(int soundId, Location at, float volumeFactor, const SoundOptions& options)
{
    if (!pPlayerObject)
        return kNoBuffer;
    const Location player = pPlayerObject->position;
    const float distance = static_cast<float>(MapManager::GetDistance(at, player));
    // At 9 tiles with a factor of 1 this is half the quiet level, and from 18 tiles on the whole
    // of it. The factor scales the loss, so a smaller one is louder.
    const int volume = static_cast<int>(kQuietLogicalVolume * std::min(distance / kHearingRange, 1.0f) * volumeFactor);
    // Sideways distance grows with x and shrinks with y: 9 tiles along x alone give 9 / 2 / 18 =
    // 0.25, a pan of 625.
    const float across = static_cast<float>((at.x - player.x) - (at.y - player.y)) / 2 / kHearingRange;
    int pan = static_cast<int>(kFullPanUnits * std::clamp(across, -1.0f, 1.0f));
    if (gReverseSpeakers)
        pan = -pan;
    return PlaySound(soundId, pan, volume, options);
}

void SoundManager::SetAmbientSound(int soundId)
{
    if (soundId == ambient.id)
        return;
    // Going back to the loop that is fading out swaps the slots, so both carry on from their
    // present volumes and nothing restarts.
    if (soundId == oldAmbient.id && IsAmbientId(soundId) && oldAmbient.buffer != kNoBuffer) {
        std::swap(ambient, oldAmbient);
        return;
    }
    EndOldAmbient(); // a third loop leaves no room for the one that was fading out
    oldAmbient = ambient;
    // The loop that now fades out keeps its buffer while the new one looks for one.
    ambient = {.id = soundId, .buffer = oldAmbient.buffer, .volume = kQuietLogicalVolume};
    // With no new loop the old one still fades out in its slot.
    if (!IsAmbientId(soundId)) {
        ambient.buffer = kNoBuffer;
        return;
    }
    ambient.buffer = PlaySound(soundId, 0, kQuietLogicalVolume, {.loop = true});
    // Were both slots to name one buffer, the old loop's fade would end the new loop.
    if (ambient.buffer != kNoBuffer && ambient.buffer == oldAmbient.buffer)
        oldAmbient = {};
}
