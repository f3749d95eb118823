// The effects mixer: a fixed table of looping buffers that the device's thread reads while the main thread writes
// ahead of their play cursors. Everything the thread touches is made beforehand, so mixing allocates nothing.

#include "platform/sound.h"
#include "platform/sound_device.h"
#include "platform/sound_mix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr int kSlots = 16;
constexpr int kChunkFrames = 256;
constexpr int kFractionBits = 32;
constexpr uint64_t kOneSample = uint64_t{1} << kFractionBits;
constexpr int kLeastRate = 100;
constexpr int kMostRate = 100'000;

// One buffer's state. The device's thread advances `position`, and the main thread changes the
// rest under the lock. The gains are derived from volume and pan and must be renewed with them.
struct Slot {
    bool used = false;
    std::vector<uint8_t> ring;
    int channels = 1;
    int samples = 0; // frames, of one sample a channel
    int ownRate = 0;
    bool playing = false;
    // The upper 32 bits are the whole sample and the lower 32 the fraction: 10.5 is 10 << 32 plus
    // 1 << 31. It stays below `samples` << 32.
    uint64_t position = 0; // in samples, with a fraction
    int volume = kLoudestVolume;
    int pan = 0;
    int frequency = 0;
    float leftGain = 1;
    float rightGain = 1;
};

std::mutex gLock;
std::array<Slot, kSlots> gSlots;
int gDeviceUses = 0;
bool gEffectsMix = false;
bool gEffectsOn = false;

float Gain(int hundredthsOfDecibel)
{
    // 2000 hundredths are 20 dB, a factor of ten in amplitude: 0 gives 1, -600 about 0.5 and -2000
    // gives 0.1.
    return static_cast<float>(std::pow(10.0, hundredthsOfDecibel / 2000.0));
}

void UpdateGains(Slot& slot)
{
    const float gain = Gain(slot.volume);
    // Pan only ever softens one side. With pan 600 the left is halved and the right keeps the
    // plain volume.
    slot.leftGain = gain * (slot.pan > 0 ? Gain(-slot.pan) : 1);
    slot.rightGain = gain * (slot.pan < 0 ? Gain(slot.pan) : 1);
}

int16_t SampleAt(const Slot& slot, int index, int channel)
{
    // The index wraps, so the sample after the last one is the first, and interpolation runs
    // smoothly over the seam of the loop.
    const int at = ((index % slot.samples) * slot.channels + channel) * 2;
    return static_cast<int16_t>(slot.ring[at] | slot.ring[at + 1] << 8);
}

float Between(const Slot& slot, int index, float fraction, int channel)
{
    const float first = SampleAt(slot, index, channel);
    // A straight line between neighbours: from 100 to 200 at fraction 0.25 gives 125.
    return first + (SampleAt(slot, index + 1, channel) - first) * fraction;
}

void AddEffect(Slot& slot, float* pLeft, float* pRight, int frames)
{
    const int rate = slot.frequency ? slot.frequency : slot.ownRate;
    // How far the ring moves for one output frame. A rate of 11024 against the device's 22048
    // gives 1 << 31, half a sample; 44096 gives two samples.
    const uint64_t step = (uint64_t{static_cast<uint32_t>(rate)} << kFractionBits) / kDeviceRate;
    const uint64_t end = uint64_t{static_cast<uint32_t>(slot.samples)} << kFractionBits;
    for (int frame = 0; frame < frames; ++frame) {
        const int index = static_cast<int>(slot.position >> kFractionBits);
        const float fraction = static_cast<float>(slot.position & (kOneSample - 1)) / static_cast<float>(kOneSample);
        const float left = Between(slot, index, fraction, 0);
        // A mono buffer feeds the same sample to both sides, and the gains alone place it.
        const float right = slot.channels == 2 ? Between(slot, index, fraction, 1) : left;
        pLeft[frame] += left * slot.leftGain;
        pRight[frame] += right * slot.rightGain;
        // The remainder, not a reset to 0, keeps the fraction at the seam, and also copes with a
        // step longer than a very short ring.
        slot.position = (slot.position + step) % end;
    }
}

int16_t Clamp(float sample)
{
    // Several sources may add up past 16 bits: 40000 becomes 32767 instead of wrapping to a
    // negative sample.
    return static_cast<int16_t>(std::clamp(std::lround(sample), -32768L, 32767L));
}

SoundResult SwitchEffects(bool on)
{
    if (!gEffectsMix)
        return SoundResult::NoDevice;
    const std::lock_guard lock(gLock);
    gEffectsOn = on;
    return SoundResult::Ok;
}

// Calls `write`(ring offset, done, count) for the one or two stretches of the ring that so many bytes from `offset`
// cover.
template <typename Write>
void ForEachStretch(const Slot& slot, int offset, size_t length, Write write)
{
    const size_t size = slot.ring.size();
    for (size_t at = static_cast<size_t>(offset) % size, done = 0; done < length;) {
        // A ring of 1000 bytes with offset 900 and length 250 gives 100 bytes at 900, then 150 at
        // 0 with `done` at 100. The ring must not be empty, which Create ensures.
        const size_t count = std::min(length - done, size - at);
        write(at, done, count);
        done += count;
        at = (at + count) % size;
    }
}

Slot* SlotOf(int slot)
{
    return slot >= 0 ? &gSlots[slot] : nullptr;
}

} // namespace

std::mutex& SoundLock()
{
    return gLock;
}

bool AcquireSoundDevice()
{
    // A failed opening is not counted, so the next caller tries again.
    if (gDeviceUses == 0 && !OpenAudioOutput(kDeviceRate))
        return false;
    ++gDeviceUses;
    return true;
}

void ReleaseSoundDevice()
{
    if (gDeviceUses > 0 && --gDeviceUses == 0)
        CloseAudioOutput();
}

void MixSound(std::span<int16_t> frames)
{
    std::array<float, kChunkFrames> left;
    std::array<float, kChunkFrames> right;
    // Held for the whole request, so the main thread's changes fall between two calls and never in
    // the middle of one.
    const std::lock_guard lock(gLock);
    for (size_t done = 0; done < frames.size() / 2;) {
        const int count = static_cast<int>(std::min<size_t>(kChunkFrames, frames.size() / 2 - done));
        // AddEffect and AddMusic only add, so each chunk has to start from silence.
        left.fill(0);
        right.fill(0);
        for (Slot& slot : gSlots) {
            // While the effects are off, the buffers keep their positions and their `playing`
            // flags, and go on from there once the effects are started.
            if (gEffectsOn && slot.used && slot.playing)
                AddEffect(slot, left.data(), right.data(), count);
        }
        // Called outside the test for effects, so stopping those leaves the music playing.
        AddMusic(left.data(), right.data(), count);
        for (int frame = 0; frame < count; ++frame) {
            frames[(done + frame) * 2] = Clamp(left[frame]);
            frames[(done + frame) * 2 + 1] = Clamp(right[frame]);
        }
        done += count;
    }
}

bool OpenSoundDevice()
{
    return AcquireSoundDevice();
}

void CloseSoundDevice()
{
    // The mix is closed while the device is still held. A song that is open has a use of its own,
    // so the output stays open for it after the release below.
    CloseEffectsMix();
    ReleaseSoundDevice();
}

SoundResult CreateEffectsMix()
{
    if (gDeviceUses == 0)
        return SoundResult::NoDevice;
    // Creating the mix does not start it: nothing is heard before StartEffects.
    gEffectsMix = true;
    return SoundResult::Ok;
}

SoundResult SetEffectsFormat(const SoundFormat& format)
{
    if (!gEffectsMix)
        return SoundResult::NoDevice;
    // Nothing is stored here. The output stays as it is, and the result only tells whether the
    // format asked for matches its rate; each buffer is converted from its own rate while mixing.
    const bool usable = (format.channels == 1 || format.channels == 2) && format.bitsPerSample == 16;
    if (!usable)
        return SoundResult::BadFormat;
    return format.samplesPerSecond == kDeviceRate ? SoundResult::Ok : SoundResult::Unsupported;
}

SoundResult StartEffects()
{
    return SwitchEffects(true);
}

SoundResult StopEffects()
{
    return SwitchEffects(false);
}

void CloseEffectsMix()
{
    // Must come before the flag is cleared, because SwitchEffects does nothing without a mix and
    // the effects would stay on.
    StopEffects();
    gEffectsMix = false;
}

SoundBuffer::~SoundBuffer()
{
    Release();
}

SoundResult SoundBuffer::Create(int bytes, int samplesPerSecond, int channels)
{
    // Comes before the checks, so a Create that fails leaves the buffer empty even if it held a
    // ring before.
    Release();
    if (!gEffectsMix)
        return SoundResult::NoDevice;
    // The length must be whole frames, 2 bytes in mono and 4 in stereo: 4000 stereo bytes make
    // 1000 samples a channel, while 4002 are refused.
    if ((channels != 1 && channels != 2) || bytes < 4 || bytes % (2 * channels) || samplesPerSecond < kLeastRate ||
        samplesPerSecond > kMostRate)
        return SoundResult::InvalidArgument;
    // This search needs no lock, as the device's thread only reads `used`.
    const auto free = std::find_if(gSlots.begin(), gSlots.end(), [](const Slot& slot) { return !slot.used; });
    if (free == gSlots.end())
        return SoundResult::OutOfMemory;
    // Allocated before the lock is taken, so that the device's thread does not wait for the
    // memory.
    std::vector<uint8_t> ring(bytes, 0);
    const std::lock_guard lock(gLock);
    *free = {.used = true,
             .ring = std::move(ring),
             .channels = channels,
             .samples = bytes / (2 * channels),
             .ownRate = samplesPerSecond};
    slot_ = static_cast<int>(free - gSlots.begin());
    return SoundResult::Ok;
}

void SoundBuffer::Release()
{
    if (slot_ < 0)
        return;
    std::vector<uint8_t> ring;
    {
        const std::lock_guard lock(gLock);
        ring.swap(gSlots[slot_].ring); // freed outside the lock
        // A default Slot is unused and not playing, so the mixer skips it and the next Create may
        // take it.
        gSlots[slot_] = {};
    }
    slot_ = -1;
}

void SoundBuffer::Play()
{
    if (Slot* pSlot = SlotOf(slot_)) {
        const std::lock_guard lock(gLock);
        // The position is left alone here and in Stop, so a stopped buffer resumes where it was.
        pSlot->playing = true;
    }
}

void SoundBuffer::Stop()
{
    if (Slot* pSlot = SlotOf(slot_)) {
        const std::lock_guard lock(gLock);
        pSlot->playing = false;
    }
}

bool SoundBuffer::IsPlaying() const
{
    const std::lock_guard lock(gLock);
    // Tells of the buffer's own flag, which stays true while StopEffects silences the whole mix.
    return slot_ >= 0 && gSlots[slot_].playing;
}

SoundResult SoundBuffer::SetVolume(int volume)
{
    Slot* pSlot = SlotOf(slot_);
    if (!pSlot || volume < kQuietestVolume || volume > kLoudestVolume)
        return SoundResult::InvalidArgument;
    const std::lock_guard lock(gLock);
    pSlot->volume = volume;
    UpdateGains(*pSlot);
    return SoundResult::Ok;
}

SoundResult SoundBuffer::SetPan(int pan)
{
    Slot* pSlot = SlotOf(slot_);
    if (!pSlot || pan < -kFullPan || pan > kFullPan)
        return SoundResult::InvalidArgument;
    const std::lock_guard lock(gLock);
    pSlot->pan = pan;
    UpdateGains(*pSlot);
    return SoundResult::Ok;
}

SoundResult SoundBuffer::SetFrequency(int samplesPerSecond)
{
    Slot* pSlot = SlotOf(slot_);
    const bool inRange = samplesPerSecond == 0 || (samplesPerSecond >= kLeastRate && samplesPerSecond <= kMostRate);
    if (!pSlot || !inRange)
        return SoundResult::InvalidArgument;
    const std::lock_guard lock(gLock);
    // The position is kept, so the pitch changes from the next mixed chunk on without a jump in
    // the sound.
    pSlot->frequency = samplesPerSecond;
    return SoundResult::Ok;
}

int SoundBuffer::Volume() const
{
    const std::lock_guard lock(gLock);
    // Without a ring the buffer answers as silent.
    return slot_ >= 0 ? gSlots[slot_].volume : kQuietestVolume;
}

SoundBuffer::Cursors SoundBuffer::GetCursors() const
{
    const std::lock_guard lock(gLock);
    if (slot_ < 0)
        return {};
    const Slot& slot = gSlots[slot_];
    // The fraction is dropped, so the cursor falls on a whole frame: position 10.5 in stereo gives
    // byte 40.
    const int play = static_cast<int>(slot.position >> kFractionBits) * 2 * slot.channels;
    // MixSound takes samples straight from the ring and reserves none ahead, so writing may begin
    // at the play cursor itself.
    return {.play = play, .write = play};
}

void SoundBuffer::Write(int offset, std::span<const uint8_t> bytes)
{
    Slot* pSlot = SlotOf(slot_);
    if (!pSlot)
        return;
    // The lock keeps the mixer from reading a stretch that is only half copied.
    const std::lock_guard lock(gLock);
    ForEachStretch(*pSlot, offset, bytes.size(), [&](size_t at, size_t done, size_t count) {
        std::copy_n(bytes.begin() + done, count, pSlot->ring.begin() + at);
    });
}

void SoundBuffer::WriteSilence(int offset, int length)
{
    Slot* pSlot = SlotOf(slot_);
    if (!pSlot)
        return;
    const std::lock_guard lock(gLock);
    // Zero bytes are silence in signed 16-bit samples. There is no source to step through, so
    // `done` is ignored.
    ForEachStretch(*pSlot, offset, length,
                   [&](size_t at, size_t, size_t count) { std::fill_n(pSlot->ring.begin() + at, count, 0); });
}

} // namespace platform
