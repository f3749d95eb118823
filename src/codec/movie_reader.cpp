// Reading a movie: chunks front to back, frames into the frame ring, sound decoded into the sound ring, each queued
// with the stamp that paces it. A chunk that is refused or too large for its buffer is skipped by its size; reading
// waits, with the chunk left unread, while a queue or a ring has no room for it.
#include "codec/movie_player.h"

#include "app/core/byte_reader.h"

#include <algorithm>
#include <cstring>

namespace {

// The kind a chunk's tag maps to; it decides in ReadKnownChunk which size limit applies and
// whether the payload is read, decoded or seeked past. Unknown has no row in the table and stands
// for a tag that was not found.
enum class ChunkKind { AudioHeader, FixedAudioHeader, SoundBlock, End, Ignored, Frame, Unknown };

// The array holds four characters and the terminator of the literal; only the four are compared
// with the file. frameKind has a meaning for Frame rows alone, the others keep the default.
struct ChunkTag {
    char tag[5];
    ChunkKind kind;
    MovraFrameKind frameKind = MovraFrameKind::PaletteKey;
};

// Tags are compared byte for byte, so a tag that also occurs with its bytes reversed, such as SCHl
// and lHCS, needs a row for each spelling.
constexpr ChunkTag kChunkTags[] = {
    {"SCHl", ChunkKind::AudioHeader},
    {"lHCS", ChunkKind::AudioHeader},
    {"1SNh", ChunkKind::AudioHeader},
    {"SEAD", ChunkKind::FixedAudioHeader},
    {"SCDl", ChunkKind::SoundBlock},
    {"SNDC", ChunkKind::SoundBlock},
    {"CDNS", ChunkKind::SoundBlock},
    {"1SNd", ChunkKind::SoundBlock},
    {"SCEl", ChunkKind::End},
    {"SEND", ChunkKind::End},
    {"1SNe", ChunkKind::End},
    {"SCCl", ChunkKind::Ignored},
    {"SCLl", ChunkKind::Ignored},
    {"lCCS", ChunkKind::Ignored},
    {"lLCS", ChunkKind::Ignored},
    {"kVGT", ChunkKind::Frame, MovraFrameKind::PaletteKey},
    {"TGVk", ChunkKind::Frame, MovraFrameKind::PaletteKey},
    {"fVGT", ChunkKind::Frame, MovraFrameKind::PaletteDelta},
    {"TGVf", ChunkKind::Frame, MovraFrameKind::PaletteDelta},
    {"pQGT", ChunkKind::Frame, MovraFrameKind::BlockIntra},
    {"MQWf", ChunkKind::Frame, MovraFrameKind::BlockIntra},
    {"pIQT", ChunkKind::Frame, MovraFrameKind::BlockMotion},
    {"QW2f", ChunkKind::Frame, MovraFrameKind::BlockMotion},
};

// The tags that make a movie one with sound when its first chunk carries one.
constexpr const char* kSoundFirstTags[] = {"SEAD", "SCHl", "1SNh"};

constexpr size_t kChunkHeaderBytes = 8;
constexpr size_t kFileBufferBytes = 16384;
constexpr int kPreReadFrames = 20;
// The pre-read with sound takes up to two chunks between checks, so it can end with 22 blocks
// queued, still below the queue length of 24.
constexpr int kPreReadSounds = 21;
// Two below the queue length, because MovraReadAhead checks once and then reads up to two chunks:
// starting at 21 entries it ends at 23 at most.
constexpr int kReadAheadLimit = 22;

// Audio header records.
constexpr uint8_t kEndOfIgnoredRecords = 0xFD;
constexpr uint8_t kEndOfParameters = 0x8A;
constexpr uint8_t kBitsTag = 0x81, kChannelsTag = 0x82, kCodingTag = 0x83, kRateTag = 0x84;

const ChunkTag* FindTag(const uint8_t* pTag)
{
    for (const ChunkTag& each : kChunkTags) {
        if (std::memcmp(each.tag, pTag, 4) == 0)
            return &each;
    }
    return nullptr;
}

// Null when the caller's file was promised by the flag but not given; MovraOpenFile and
// MovraReadChunk test for that before they read.
std::FILE* FileOf(MovraPlayer& player)
{
    if (player.pInfo->flags & MovraFlag::CallerFile)
        return player.pInfo->pFileHandle ? player.pInfo->pFileHandle->get() : nullptr;
    return player.file.get();
}

bool Seek(MovraPlayer& player, long offset)
{
    return std::fseek(FileOf(player), offset, SEEK_CUR) == 0;
}

// Leaves the chunk to be read again, header and all, once playback has made room.
int PutBack(MovraPlayer& player, size_t readSoFar)
{
    // The seek is relative, so readSoFar must be exactly the bytes taken since the chunk began: 8
    // when only the header was read, 8 plus the payload size for sound.
    return Seek(player, -static_cast<long>(readSoFar)) ? MovraRead::NoRoom : MovraRead::End;
}

int Skip(MovraPlayer& player, size_t size)
{
    // fseek takes a long, which has 32 bits on some platforms, so larger sizes end reading instead
    // of wrapping to a backward seek. Seeking past the end of the file normally succeeds; the next
    // header read then finds the end.
    if (size > static_cast<size_t>(INT32_MAX) || !Seek(player, static_cast<long>(size))) {
        player.endOfFile = true;
        return MovraRead::End;
    }
    return MovraRead::Refused;
}

// Whether [at, at + size) meets a queued entry's bytes.
template <typename Entry>
bool Overlaps(const Entry& entry, size_t at, size_t size)
{
    // Both ranges are half open, so neighbours do not meet: an entry of 50 bytes at 100 leaves a
    // payload at 150 free. Entries of 0 bytes block nothing.
    return entry.bytes > 0 && at < entry.ringOffset + entry.bytes && entry.ringOffset < at + size;
}

// Where a payload of so many bytes goes in a ring, or none when queued data is still there. The ring never moves
// data: a payload that would run past its end starts again at its start.
template <typename Queue>
std::optional<size_t> RingPlace(const Queue& queue, int firstQueued, int queued, size_t write, size_t size,
                                size_t ringBytes)
{
    // With a ring of 700000 bytes and the write position at 690000, a payload of 12000 would end
    // at 702000 and so goes to 0. One that would end exactly at the ring's end also goes to 0, so
    // a payload as large as the ring still fits there.
    const size_t at = write + size >= ringBytes ? 0 : write;
    // The indexes only count up and are reduced to a slot here, so the queued entries are the ones
    // from firstQueued onwards, across the end of the array too.
    for (int i = 0; i < queued; ++i) {
        if (Overlaps(queue[static_cast<size_t>(firstQueued + i) % kMovraQueueLength], at, size))
            return std::nullopt;
    }
    return at;
}

// Reads so many bytes; false at the end of the file or on an error, which ends reading.
bool ReadExactly(MovraPlayer& player, uint8_t* pTo, size_t size)
{
    if (std::fread(pTo, 1, size, FileOf(player)) == size)
        return true;
    player.endOfFile = true;
    return false;
}

// The caller must have checked size against the scratch buffer. Ignored here only means that the
// payload was read; callers look for End and choose their own result.
int ReadPayloadToScratch(MovraPlayer& player, size_t size)
{
    return ReadExactly(player, player.scratch.data(), size) ? MovraRead::Ignored : MovraRead::End;
}

// Big-endian, with the sign taken from the top bit of the bytes present: the single byte FF gives
// -1, the bytes 56 22 give 22050. No bytes give 0, and of more than four the last four count.
int32_t SignedValue(Bytes value)
{
    uint32_t result = 0;
    for (const uint8_t byte : value)
        result = result << 8 | byte;
    const size_t bits = value.size() * 8;
    if (bits > 0 && bits < 32 && (result >> (bits - 1) & 1))
        result |= ~uint32_t{0} << bits;
    return static_cast<int32_t>(result);
}

// Two lists of records, each a tag byte, a length byte and that many value bytes. The first four
// payload bytes and the whole first list are passed over. Parameters that do not occur keep the
// player's earlier values.
void ParseAudioHeader(MovraPlayer& player, Bytes payload)
{
    ByteReader reader(payload);
    reader.skip(4);
    while (!reader.overran() && reader.remaining() > 0) {
        const uint8_t tag = reader.u8();
        // The closing tags have no length byte, so they must be tested before a length is read.
        if (tag == kEndOfIgnoredRecords)
            break;
        reader.skip(reader.u8());
    }
    while (!reader.overran() && reader.remaining() > 0) {
        const uint8_t tag = reader.u8();
        if (tag == kEndOfParameters)
            break;
        const Bytes value = reader.bytes(reader.u8());
        // A value cut off by the end of the payload is dropped rather than stored in part.
        if (reader.overran())
            break;
        const int32_t number = SignedValue(value);
        if (tag == kBitsTag)
            player.sampleBits = number;
        else if (tag == kChannelsTag)
            player.channels = number;
        else if (tag == kCodingTag)
            player.coding = static_cast<MovraSoundCoding>(number);
        else if (tag == kRateTag)
            player.sampleRate = number;
    }
}

// Size is the payload without the chunk header, and the file stands at its first byte. The limits
// tested here are what lets the readers below write to the scratch buffer and the frame ring
// without a check of their own.
int ReadKnownChunk(MovraPlayer& player, const ChunkTag& tag, size_t size)
{
    switch (tag.kind) {
    case ChunkKind::AudioHeader:
        return size > kMovraScratchBytes ? Skip(player, size) : MovraReadAudioHeader(player, size);
    case ChunkKind::FixedAudioHeader: {
        if (size > kMovraScratchBytes)
            return Skip(player, size);
        if (ReadPayloadToScratch(player, size) == MovraRead::End)
            return MovraRead::End;
        // This header's payload is read only to get past it; its format is fixed, whatever the
        // bytes say.
        player.sampleBits = 16;
        player.channels = 2;
        player.sampleRate = 22050;
        player.coding = MovraSoundCoding::ImaStereo;
        return MovraRead::AudioHeader;
    }
    case ChunkKind::SoundBlock:
        if (!player.pInfo->hasSound || size > kMovraScratchBytes)
            return Skip(player, size);
        return MovraReadSound(player, size);
    case ChunkKind::End:
        return MovraRead::End;
    case ChunkKind::Ignored:
        if (size > kMovraScratchBytes)
            return Skip(player, size) == MovraRead::End ? MovraRead::End : MovraRead::Ignored;
        return ReadPayloadToScratch(player, size);
    case ChunkKind::Frame:
        return size > kMovraFrameRingBytes ? Skip(player, size) : MovraReadFrame(player, size, tag.frameKind);
    case ChunkKind::Unknown:
        break;
    }
    return Skip(player, size);
}

} // namespace

// Returns with both queues already filled by the pre-read. The player's pInfo must be set first,
// since the flags decide whose file is read.
int MovraOpenFile(std::string_view fileName, MovraPlayer& player)
{
    MovraPlayInfo& info = *player.pInfo;
    player.endOfFile = false;
    if (!(info.flags & MovraFlag::CallerFile)) {
        player.file = platform::OpenFile(fileName, "rb");
        // The buffer has to be set before the first read from the stream; the standard allows it
        // only then.
        if (!player.file || std::setvbuf(player.file.get(), nullptr, _IOFBF, kFileBufferBytes) != 0)
            return 1;
    }
    std::FILE* pFile = FileOf(player);
    if (!pFile)
        return 1;
    uint8_t first[4] = {};
    const size_t got = std::fread(first, 1, sizeof first, pFile);
    // Going back by the bytes actually read returns to the start of the movie, which in a caller's
    // file need not be the start of the file.
    std::fseek(pFile, -static_cast<long>(got), SEEK_CUR);
    info.hasSound = got == sizeof first && std::any_of(std::begin(kSoundFirstTags), std::end(kSoundFirstTags),
                                                       [&](const char* pTag) { return !std::memcmp(pTag, first, 4); });

    player.frameQueue = {};
    player.soundQueue = {};
    player.frameRing.assign(kMovraFrameRingBytes, 0);
    player.soundRing.assign(kMovraSoundRingBytes / 2, 0);
    player.scratch.assign(kMovraScratchBytes, 0);
    // Stamps start at 0 and are counted up by what the pre-read queues, so this reset has to come
    // before the loop.
    player.stamp = player.soundSequence = 0;
    player.frameReadIndex = player.frameWriteIndex = 0;
    player.framesQueued = 0;
    player.soundsQueued = 0;
    player.readStatus = 4;

    // Stops when enough is queued, at the end of the movie, or when there is no room. Refused and
    // ignored chunks queue nothing and the loop goes on. None of these outcomes makes opening
    // fail.
    for (int result = 0; result != MovraRead::End && result != MovraRead::NoRoom;) {
        if (info.hasSound) {
            if (player.soundsQueued >= kPreReadSounds)
                break;
            result = MovraReadChunk(player);
            // The second read is left out after End or NoRoom, so that its result cannot hide the
            // reason to stop.
            if (result != MovraRead::End && result != MovraRead::NoRoom)
                result = MovraReadChunk(player);
        } else {
            if (player.framesQueued >= kPreReadFrames)
                break;
            result = MovraReadChunk(player);
        }
    }
    // A movie whose sound comes first for all of the pre-read is sound only.
    info.soundRuns = player.stamp == 0;
    return 0;
}

int MovraReadChunk(MovraPlayer& player)
{
    std::FILE* pFile = FileOf(player);
    uint8_t header[kChunkHeaderBytes];
    const size_t got = pFile ? std::fread(header, 1, sizeof header, pFile) : 0;
    if (got < sizeof header) {
        // The end, a lasting read error, or a header cut off by the end: nothing more can be read.
        player.endOfFile = true;
        return MovraRead::End;
    }
    // Little-endian and including the header itself: the bytes 10 20 00 00 give 8208, a payload of
    // 8200.
    const uint32_t chunkSize =
        static_cast<uint32_t>(header[4] | header[5] << 8 | header[6] << 16) | static_cast<uint32_t>(header[7]) << 24;
    // A size below 8 would wrap round in the subtraction further down and gives no way to find the
    // next chunk, so reading ends.
    if (chunkSize < kChunkHeaderBytes) {
        player.endOfFile = true;
        return MovraRead::End;
    }
    const ChunkTag* pTag = FindTag(header);
    static constexpr ChunkTag kUnknown{"", ChunkKind::Unknown};
    return ReadKnownChunk(player, pTag ? *pTag : kUnknown, chunkSize - kChunkHeaderBytes);
}

int MovraReadFrame(MovraPlayer& player, size_t size, MovraFrameKind kind)
{
    // Room is checked before the payload is read, so only the header has to be put back.
    if (player.framesQueued >= static_cast<int>(kMovraQueueLength))
        return PutBack(player, kChunkHeaderBytes);
    const std::optional<size_t> at = RingPlace(player.frameQueue, player.frameReadIndex, player.framesQueued,
                                               player.frameRingWrite, size, kMovraFrameRingBytes);
    if (!at)
        return PutBack(player, kChunkHeaderBytes);
    if (!ReadExactly(player, player.frameRing.data() + *at, size))
        return MovraRead::End;
    // An empty frame is entered with one byte, because 0 marks an empty entry.
    player.frameQueue[static_cast<size_t>(player.frameWriteIndex) % kMovraQueueLength] = {
        .ringOffset = *at, .bytes = std::max<size_t>(size, 1), .stamp = player.stamp, .kind = kind};
    player.frameRingWrite = *at + size;
    ++player.frameWriteIndex;
    ++player.framesQueued;
    ++player.stamp;
    return MovraRead::Frame;
}

// Unlike a frame, a block has to be read before its room is known, since its decoded size depends
// on the payload. Putting it back therefore covers header and payload.
int MovraReadSound(MovraPlayer& player, size_t size)
{
    if (!ReadExactly(player, player.scratch.data(), size))
        return MovraRead::End;
    const Bytes payload(player.scratch.data(), size);
    // A malformed block, or one in a coding there is no decoder for, queues no sound and only moves the clock on.
    const size_t bytes = 4 * MovraSoundBlockFrames(player.coding, player.channels, payload);
    const int queued = player.soundsQueued.load();
    if (queued >= static_cast<int>(kMovraQueueLength))
        return PutBack(player, kChunkHeaderBytes + size);
    const int read = player.soundReadIndex.load(), write = player.soundWriteIndex.load();
    const std::optional<size_t> at =
        RingPlace(player.soundQueue, read, write - read, player.soundRingWrite, bytes, kMovraSoundRingBytes);
    if (!at)
        return PutBack(player, kChunkHeaderBytes + size);

    const std::span<int16_t> output(player.soundRing.data() + *at / 2, bytes / 2);
    // Decoding comes after the last check that can put the block back: it moves the decoder's
    // running state on, and a block read again would otherwise be decoded twice.
    const size_t decoded = MovraDecodeSoundBlock(player.sound, player.coding, player.channels, payload, output);
    // readStatus still holds the result of the chunk before, so this finds two sound blocks in a
    // row. During the pre-read it stays 4 and the test does not hold.
    if (player.readStatus == MovraRead::SoundBlock)
        player.pInfo->soundRuns = true;
    // Frames count the stamp up after taking it, so a block behind the frame with stamp 0 gets
    // stamp 1, as does the next frame. Once sound runs by itself, blocks move the stamp on as
    // well.
    if (player.pInfo->soundRuns)
        ++player.stamp;
    player.soundQueue[static_cast<size_t>(write) % kMovraQueueLength] = {
        .ringOffset = *at, .bytes = decoded, .stamp = player.stamp, .sequence = player.soundSequence};
    player.soundRingWrite = *at + decoded;
    player.soundWriteIndex.store(write + 1);
    ++player.soundSequence;
    player.soundsQueued.fetch_add(1); // last: the sound thread takes the entry once it is counted
    return MovraRead::SoundBlock;
}

int MovraReadAudioHeader(MovraPlayer& player, size_t size)
{
    if (ReadPayloadToScratch(player, size) == MovraRead::End)
        return MovraRead::End;
    ParseAudioHeader(player, Bytes(player.scratch.data(), size));
    return MovraRead::AudioHeader;
}

// Reads at most two chunks, normally a frame and its sound. After NoRoom the next call tries the
// same chunk again; after End no more is read.
void MovraReadAhead(MovraPlayer& player)
{
    MovraPlayInfo& info = *player.pInfo;
    const auto full = [&] {
        return player.soundsQueued.load() >= kReadAheadLimit || player.framesQueued >= kReadAheadLimit;
    };
    if (player.readStatus == MovraRead::End || full())
        return;
    const int first = MovraReadChunk(player);
    // Has to be set before the second read, because MovraReadSound compares against it.
    player.readStatus = first;
    if (first == MovraRead::Frame && info.hasSound) {
        player.readStatus = MovraReadChunk(player);
        // Two frames in a row turn the sound off: from here on ReadKnownChunk skips the sound
        // blocks.
        if (player.readStatus == MovraRead::Frame)
            info.hasSound = false;
    } else if (first == MovraRead::SoundBlock && !(info.soundRuns && player.soundsQueued.load() >= kReadAheadLimit)) {
        player.readStatus = MovraReadChunk(player);
    }
}

// A caller's file stays open. The queues are emptied along with the rings because their entries
// are offsets into them; the sound thread must no longer be taking blocks.
void MovraCloseFile(MovraPlayer& player)
{
    if (!(player.pInfo->flags & MovraFlag::CallerFile))
        player.file.reset();
    player.frameRing = {};
    player.soundRing = {};
    player.frameQueue = {};
    player.soundQueue = {};
    player.framesQueued = 0;
    player.soundsQueued = 0;
}
