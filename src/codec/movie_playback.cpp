// Playing a movie: the loop that keeps the queues filled, decodes each frame, draws its subtitle and shows it, and
// waits for the sound to catch up; or lets the frames fall behind, dropping those that nothing refers to.
#include "codec/movie_player.h"

#include "platform/clock.h"

#include <algorithm>

namespace {

constexpr uint32_t kPauseMilliseconds = 20;
constexpr uint32_t kHandshakeMilliseconds = 20;
constexpr uint32_t kPacingMilliseconds = 3;
// Bounds the wait for sound to 102 sleeps of 3 ms, roughly a third of a second, so that stalled
// sound cannot stop the movie.
constexpr int kPacingTries = 102;
// The sound is handed to the device this many blocks before it is heard.
constexpr int kSoundLead = 5;

// Subtitles: centred on a 640-pixel line, in this pixel value.
constexpr int kSubtitleLine = 640;
constexpr int kSubtitleY = 200;
constexpr uint16_t kSubtitlePixel = 31;
// The right and bottom edges are inclusive; MovraDrawSubtitle trims them to the frame.
constexpr MovraClip kSubtitleClip{0, 0, 639, 469};

// These three are shared by all players. No subtitle is drawn until all of them are set.
MovraDrawTextCallback gMovraDrawTextCallback = nullptr;
MovraMeasureTextCallback gMovraMeasureTextCallback = nullptr;
const MovraSubtitleSection* gMovraSubtitleSection = nullptr;

// The frame decoders work from copies of the options, so a later change of the caller's flags does
// not reach them.
void InitOutput(MovraPlayer& player)
{
    MovraPlayInfo& info = *player.pInfo;
    MovraFrameState& frames = player.frames;
    frames.flags = info.flags;
    frames.format = info.outputFormat;
    frames.brightness = info.brightness;
    MovraInitOutput(frames);
    // MovraInitOutput applies the same default to its own copy; this one lets the caller see it.
    if (!(info.flags & MovraFlag::Brightness))
        info.brightness = 100;
    player.outputReady = true;
}

void ReleaseOutput(MovraPlayer& player)
{
    // Makes the call harmless when no output was ever made.
    if (!player.outputReady)
        return;
    MovraReleaseOutput(player.frames);
    player.subtitleFrame = {};
    player.outputReady = false;
}

// Caller-owned frames take a copy of each decoded frame, rows back to back.
void CopyToMemoryFrame(MovraPlayer& player)
{
    const MovraFrameState& frames = player.frames;
    std::span<uint8_t> to = player.pInfo->frameBuffer;
    // Derived from the surface, so it is right for either family of frames and includes doubled
    // width: a pitch of 640 at width 320 gives 2. The max avoids dividing by zero.
    const int pixelBytes = frames.pitch / std::max(frames.surfaceWidth, 1);
    const size_t row = static_cast<size_t>(frames.width) * static_cast<size_t>(pixelBytes);
    // A buffer that is too small gets nothing, but the frame still counts as decoded.
    if (to.size() < row * static_cast<size_t>(frames.height))
        return;
    for (int y = 0; y < frames.height; ++y)
        std::copy_n(frames.frame.begin() + static_cast<ptrdiff_t>(y) * frames.pitch, row,
                    to.begin() + static_cast<ptrdiff_t>(row) * y);
}

// Without `show` the frame is decoded only to serve as a reference. The result tells
// PlayQueuedFrame whether to swap the surfaces.
bool DecodeQueued(MovraPlayer& player, const MovraFrameEntry& entry, bool show)
{
    MovraPlayInfo& info = *player.pInfo;
    if (!player.outputReady)
        return false;
    // The payload is read in place in the ring, so the queue entry must not be given up until
    // decoding is done.
    const Bytes payload(player.frameRing.data() + entry.ringOffset, entry.bytes);
    if (!MovraDecodeFrame(player.frames, entry.kind, payload))
        return false;
    info.width = player.frames.width;
    info.height = player.frames.height;
    // Frames copied to the caller's memory are not presented, whatever `show` says.
    if (info.flags & MovraFlag::MemoryFrames) {
        CopyToMemoryFrame(player);
        return true;
    }
    if (show)
        MovraShowFrame(player);
    return true;
}

void SwapSurfaces(MovraPlayer& player)
{
    MovraSwapSurfaces(player.frames);
    // The caller's buffers change places along with the surfaces, so prevFrameBuffer goes with the
    // picture just decoded.
    std::swap(player.pInfo->frameBuffer, player.pInfo->prevFrameBuffer);
}

// False when the poll callback asks to stop.
bool PlayQueuedFrame(MovraPlayer& player)
{
    MovraPlayInfo& info = *player.pInfo;
    // The read index only grows; the remainder finds its slot in the queue.
    MovraFrameEntry& entry = player.frameQueue[static_cast<size_t>(player.frameReadIndex) % kMovraQueueLength];
    // An empty slot means nothing is queued. Playing goes on, without polling and without moving
    // the index.
    if (entry.bytes == 0)
        return true;
    bool decoded = false;
    // Up to one frame behind, everything is decoded and shown. Further behind, palettized frames
    // are decoded unseen and transform-coded ones are dropped.
    if (info.framesBehind <= 1)
        decoded = DecodeQueued(player, entry, true);
    else if (entry.kind == MovraFrameKind::PaletteKey || entry.kind == MovraFrameKind::PaletteDelta)
        decoded = DecodeQueued(player, entry, false); // later deltas refer to it
    const bool stop = (info.flags & MovraFlag::Poll) && info.pollCallback && info.pollCallback() != 0;
    // Clearing sets `bytes` to 0, which marks the slot as empty. It comes after decoding, which
    // still needs the entry's offset and kind.
    entry = {};
    ++player.frameReadIndex;
    --player.framesQueued;
    // After a skipped or dropped frame the previous surface must stay the last decoded picture, so
    // there is no swap.
    if (decoded)
        SwapSurfaces(player);
    return !stop;
}

void WaitForSound(MovraPlayer& player)
{
    MovraPlayInfo& info = *player.pInfo;
    const int frame = info.frameCounter.load();
    // The loop waits until the block being heard, soundPosition - 5, has reached this frame. Frame
    // 6 waits at position 10 and goes on at 11.
    for (int tries = 0; tries < kPacingTries && frame >= player.soundPosition.load() - kSoundLead + 1; ++tries) {
        platform::Sleep(0);
        platform::Sleep(kPacingMilliseconds);
    }
    // The position is read again after the wait. Frame 6 at position 14 is 14 - 5 - 6 = 3 behind,
    // and the next call of PlayQueuedFrame drops or hides its frame accordingly.
    info.framesBehind = std::max(player.soundPosition.load() - kSoundLead - frame, 0);
}

// The state word decides each step: false when the loop must end.
bool NextStep(MovraPlayInfo& info, bool& skip)
{
    // The exchange reads a request and acknowledges it in one atomic step, so one that arrives in
    // between is not lost.
    MovraState found = info.ExchangeState(MovraState::Running);
    if (found == MovraState::Paused) {
        // The exchange above overwrote the pause with Running, so it is put back. Each later
        // exchange writes Paused again and shows whether someone has changed it.
        info.ExchangeState(MovraState::Paused);
        do {
            platform::Sleep(kPauseMilliseconds);
            found = info.ExchangeState(MovraState::Paused);
        } while (found == MovraState::Paused);
        // Puts back the request that ended the pause, so others see it rather than Paused.
        info.ExchangeState(found);
    }
    // Any other state costs one round without a frame. Starting, for instance, is replaced by
    // Running, which the next round finds.
    skip = found != MovraState::Running && found != MovraState::Stop;
    return found != MovraState::Stop;
}

// Each round takes the state, refills the queues, plays at most one frame and then waits for the
// sound. Reading comes before the sound start and the frame so that both have data queued.
void RunLoop(MovraPlayer& player)
{
    MovraPlayInfo& info = *player.pInfo;
    // Only WaitForSound raises this, so in a movie without sound the loop does not fall behind.
    info.framesBehind = 0;
    player.startTime = platform::TickCount();
    info.ExchangeState(MovraState::Starting);
    for (;;) {
        bool skip = false;
        if (!NextStep(info, skip))
            break;
        if (skip)
            continue;
        platform::Sleep(0);
        MovraReadAhead(player);
        if (info.hasSound && !player.soundStarted.load()) {
            MovraStartSoundBuffer(player);
            player.soundPosition.store(0);
        }
        if (!PlayQueuedFrame(player))
            break;
        // Counts every round that gets here, dropped frames included, because the counter is
        // compared with the sound position and selects the subtitle.
        ++info.frameCounter;
        // Dry queues end the movie once reading has ended: a frame that waited for room in the ring comes later.
        const bool dry = player.framesQueued == 0 && (!info.hasSound || player.soundsQueued.load() == 0);
        if (dry && player.readStatus == MovraRead::End)
            break;
        if (info.hasSound)
            WaitForSound(player);
    }
    // Every way out of the loop passes here, so FreePlayer can work out the playing time.
    player.endTime = platform::TickCount();
    MovraStopSoundThread(player);
}

void PlayLoop(MovraPlayInfo& info)
{
    MovraPlayer& player = *info.player.load();
    // Both flags are required, since otherwise the priority of the caller's own thread would
    // change.
    const uint32_t ownPriority = MovraFlag::OwnThread | MovraFlag::ThreadPriority;
    if ((info.flags & ownPriority) == ownPriority)
        platform::SetCurrentThreadPriority(info.threadPriority);
    // When the sound thread does not start, no frame is played, but the state still reaches
    // Finished and a waiting MovraPlay returns.
    if (MovraStartSoundThread(player) == 0)
        RunLoop(player);
    MovraReleaseSoundBuffer(player);
    info.ExchangeState(MovraState::Finished);
}

// The playing time must be taken before the player is deleted. The play info belongs to the caller
// and outlives the player; its pointer is cleared before the delete.
void FreePlayer(MovraPlayInfo& info)
{
    MovraPlayer* pPlayer = info.player.load();
    info.playTime = pPlayer->endTime - pPlayer->startTime;
    MovraCloseFile(*pPlayer);
    MovraReleaseSound(*pPlayer);
    ReleaseOutput(*pPlayer);
    info.ExchangeState(MovraState::Freed);
    info.player.store(nullptr);
    delete pPlayer;
}

void MovraDecodeThread(MovraPlayInfo& info)
{
    PlayLoop(info);
    // Read only after playing has ended. Without autoFree, the player remains in `info.player`.
    if (info.player.load()->autoFree)
        FreePlayer(info);
}

} // namespace

void MovraSetDrawTextCallback(MovraDrawTextCallback callback)
{
    gMovraDrawTextCallback = callback;
}

void MovraSetMeasureTextCallback(MovraMeasureTextCallback callback)
{
    gMovraMeasureTextCallback = callback;
}

void MovraSetSubtitleSection(const MovraSubtitleSection* pSection)
{
    // Only the pointer is kept, so the section must outlive its use by playing movies. Null turns
    // subtitles off.
    gMovraSubtitleSection = pSection;
}

// Returns the info only when the movie plays on its own thread. Null means either a failure to
// start or a movie already played to its end in this call.
MovraPlayInfo* MovraPlay(std::string_view fileName, MovraPlayInfo& info)
{
    auto pPlayer = std::make_unique<MovraPlayer>();
    pPlayer->pInfo = &info;
    pPlayer->fileName = fileName;
    info.frameCounter = 0;
    if (MovraOpenFile(fileName, *pPlayer) != 0)
        return nullptr;
    MovraPlayer& player = *pPlayer;
    // From here the raw pointer in the info owns the player, and FreePlayer deletes it.
    info.player.store(pPlayer.release());
    MovraPrepareSound(player);
    // Without output, DecodeQueued refuses every frame, and the loop runs on without pictures.
    if (!info.soundRuns)
        InitOutput(player);
    info.ExchangeState(MovraState::Opened);
    // Must be set before the thread starts, as the thread reads it when it finishes.
    player.autoFree = true;

    if (info.flags & MovraFlag::OwnThread) {
        if (!info.decoderThread.Start([&info] { MovraDecodeThread(info); })) {
            FreePlayer(info);
            return nullptr;
        }
        // Until the thread has reached its loop, or has played the movie out already.
        for (;;) {
            // Reading the state by exchange writes Starting over it; the loop answers that with a
            // skipped round and Running.
            const MovraState found = info.ExchangeState(MovraState::Starting);
            if (found == MovraState::Running || found == MovraState::Finished || found == MovraState::Freed) {
                // Put back only over our own 1: the thread may have moved on, to its end even, meanwhile.
                int ours = static_cast<int>(MovraState::Starting);
                info.state.compare_exchange_strong(ours, static_cast<int>(found));
                return &info;
            }
            platform::Sleep(kHandshakeMilliseconds);
        }
    }
    PlayLoop(info);
    FreePlayer(info);
    return nullptr;
}

// Plays in the calling thread. `info.player` must already be set, and the player is not freed
// here.
void MovraPlayInline(MovraPlayInfo& info)
{
    PlayLoop(info);
}

// On true the picture with its text is in subtitleFrame; on false nothing was drawn and the plain
// frame is to be shown.
bool MovraDrawSubtitle(MovraPlayer& player)
{
    const MovraFrameState& frames = player.frames;
    // The text is drawn in 16-bit pixels, so other depths are left out. The pitch test also guards
    // the divisions below.
    if (!gMovraSubtitleSection || !gMovraDrawTextCallback || !gMovraMeasureTextCallback || frames.pitch < 2 ||
        (frames.format.pixelBits != 15 && frames.format.pixelBits != 16))
        return false;
    const std::u16string_view text = gMovraSubtitleSection->StringForFrame(player.pInfo->frameCounter.load());
    if (text.empty())
        return false;
    int width = 0, height = 0, third = 0;
    gMovraMeasureTextCallback(text, width, height, third);

    // Drawn on a copy: the next frame may copy from this one, and must not find the text in it.
    player.subtitleFrame = frames.frame;
    const int rowLength = frames.pitch / 2;
    const int rows = static_cast<int>(player.subtitleFrame.size() / static_cast<size_t>(frames.pitch));
    // Surfaces smaller than the fixed clip narrow it: a pitch of 640 bytes is 320 pixels, so the
    // right edge becomes 319.
    const MovraClip clip{kSubtitleClip.left, kSubtitleClip.top, std::min(kSubtitleClip.right, rowLength - 1),
                         std::min(kSubtitleClip.bottom, rows - 1)};
    const std::span pixels(reinterpret_cast<uint16_t*>(player.subtitleFrame.data()), player.subtitleFrame.size() / 2);
    // A text 200 pixels wide starts at (640 - 200) / 2 = 220, whatever the width of the frame.
    gMovraDrawTextCallback(pixels, rowLength, text, (kSubtitleLine - width) / 2, kSubtitleY, kSubtitlePixel, clip);
    return true;
}

void MovraShowFrame(MovraPlayer& player)
{
    MovraPlayInfo& info = *player.pInfo;
    const MovraPlacement placement{
        .xOffset = info.xOffset, .yOffset = info.yOffset, .outWidth = info.outWidth, .outHeight = info.outHeight};
    if (info.outputFormat.pixelBits == 8) {
        // Three colour bytes go into each four-byte entry; the fourth is left as it was.
        for (size_t i = 0; i < 256; ++i) {
            std::copy_n(player.frames.paletteRgb.begin() + static_cast<ptrdiff_t>(3 * i), 3,
                        info.paletteEntries.begin() + static_cast<ptrdiff_t>(4 * i));
        }
    }
    if (MovraDrawSubtitle(player)) {
        // MovraPresentFrame reads the state's current frame, so the copy with the text takes its
        // place for the call. The second swap must follow, or the text would end up in the
        // reference picture.
        std::swap(player.frames.frame, player.subtitleFrame);
        MovraPresentFrame(player.frames, placement, info.outputSurface);
        std::swap(player.frames.frame, player.subtitleFrame);
    } else {
        MovraPresentFrame(player.frames, placement, info.outputSurface);
    }
    if (info.showOutput)
        info.showOutput();
}
