/*
 * Splits an MPEG file into its video and sound bytes, then decodes them through libmpeg2 and
 * mpg123. Open reads the file, lets SplitMpegStream gather the packet payloads into two plain
 * streams, and decodes the sound in one go. NextPicture then drives the video decoder as a state
 * machine until a picture is ready, and Convert turns it into 16-bit pixels and keeps its luma.
 * All state sits in one Decoder, replaced as a whole by Open, and the accessors fall back to
 * defaults while there is none.
 */
#include "platform/mpeg_movie.h"

#include "platform/files.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <mpeg2dec/mpeg2.h>
}
#include <mpg123.h>

namespace platform {
namespace {

constexpr uint8_t kPack = 0xBA, kEnd = 0xB9, kSequenceHeader = 0xB3;
constexpr uint8_t kFirstAudio = 0xC0, kLastAudio = 0xDF, kFirstVideo = 0xE0, kLastVideo = 0xEF;
constexpr double kClockTicksPerMillisecond = 27'000; // the frame period counts a 27 MHz clock
constexpr double kDefaultPeriod = 40;

bool StartCodeAt(std::span<const uint8_t> file, size_t at)
{
    return at + 4 <= file.size() && file[at] == 0 && file[at + 1] == 0 && file[at + 2] == 1;
}

// The payload of an MPEG-1 packet after its stuffing, buffer size and time stamps; MPEG-2 headers are skipped by
// their own length.
std::span<const uint8_t> PacketPayload(std::span<const uint8_t> packet)
{
    size_t at = 0;
    // A leading bit pair of 10 marks the MPEG-2 header, whose third byte counts the header bytes
    // after it: with 5 there, the payload starts at byte 8. A header longer than the packet gives
    // an empty payload.
    if (!packet.empty() && (packet[0] & 0xC0) == 0x80) {
        if (packet.size() < 3 || 3u + packet[2] > packet.size())
            return {};
        return packet.subspan(3u + packet[2]);
    }
    // The optional MPEG-1 fields come in this order. For FF FF 60 2E 21 and so on, two bytes of
    // stuffing, two of buffer size and five of time stamp put the payload at byte 9.
    while (at < packet.size() && packet[at] == 0xFF)
        ++at;
    if (at < packet.size() && (packet[at] & 0xC0) == 0x40)
        at += 2;
    if (at < packet.size()) {
        const uint8_t marker = packet[at] & 0xF0;
        // One time stamp takes 5 bytes and a pair takes 10; without one, a single marker byte
        // stands in their place.
        at += marker == 0x20 ? 5 : marker == 0x30 ? 10 : 1;
    }
    // The steps above may go past the end of a short packet, so the offset is tested before it is
    // used.
    return at <= packet.size() ? packet.subspan(at) : std::span<const uint8_t>{};
}

uint16_t Pack(int r, int g, int b, PixelFormat format)
{
    // Conversion from luma and chroma can overshoot a byte either way; unclamped, a channel would
    // spill into its neighbour's bits.
    const auto c = [](int v) { return std::clamp(v, 0, 255); };
    if (format == PixelFormat::Rgb565)
        return static_cast<uint16_t>(c(r) >> 3 << 11 | c(g) >> 2 << 5 | c(b) >> 3);
    return static_cast<uint16_t>(c(r) >> 3 << 10 | c(g) >> 3 << 5 | c(b) >> 3);
}

} // namespace

MpegStreams SplitMpegStream(std::span<const uint8_t> file)
{
    MpegStreams streams;
    // A bare video stream is taken whole, since the walk below would pass over its codes, which
    // lie under kEnd.
    if (StartCodeAt(file, 0) && file[3] == kSequenceHeader) {
        streams.video.assign(file.begin(), file.end());
        return streams;
    }
    // A player shows one picture stream and plays one sound stream: the first of each kind that the file names.
    int videoId = -1, audioId = -1;
    for (size_t at = 0; at < file.size();) {
        // Sectors may be filled out with zeros between packs, and a damaged stretch is passed over to the next code of
        // the system layer.
        if (!StartCodeAt(file, at) || file[at + 3] < kEnd) {
            ++at;
            continue;
        }
        const uint8_t code = file[at + 3];
        if (code == kEnd)
            break;
        if (code == kPack) {
            // MPEG-1 packs are 12 bytes; MPEG-2 ones 14 and their stuffing.
            const bool mpeg2 = at + 4 < file.size() && (file[at + 4] & 0xC0) == 0x40;
            // The low three bits of the fourteenth byte count the stuffing: 0xFA there gives 14 +
            // 2 = 16 bytes. When that byte is past the end, the step is the file's size, which
            // ends the loop.
            at += mpeg2 ? (at + 13 < file.size() ? 14u + (file[at + 13] & 7) : file.size()) : 12;
            continue;
        }
        if (at + 6 > file.size())
            break;
        const size_t length = static_cast<size_t>(file[at + 4]) << 8 | file[at + 5];
        // A packet cut short by the end of the file is dropped, and what was gathered before it is
        // kept.
        if (at + 6 + length > file.size())
            break;
        const std::span<const uint8_t> payload = PacketPayload(file.subspan(at + 6, length));
        if (code >= kFirstVideo && code <= kLastVideo && (videoId < 0 || videoId == code)) {
            videoId = code;
            streams.video.insert(streams.video.end(), payload.begin(), payload.end());
        } else if (code >= kFirstAudio && code <= kLastAudio && (audioId < 0 || audioId == code)) {
            audioId = code;
            streams.audio.insert(streams.audio.end(), payload.begin(), payload.end());
        }
        // Packets of other kinds or of further streams are also stepped over by their length, so
        // their contents are not searched for start codes.
        at += 6 + length;
    }
    return streams;
}

// What one open movie owns. The video decoder reads straight from streams.video, so those bytes
// must neither change nor move while pictures are being decoded.
struct MpegMovie::Decoder {
    MpegStreams streams;
    mpeg2dec_t* pVideo = nullptr;
    bool fed = false;
    bool ended = false;
    double period = kDefaultPeriod;
    std::vector<int16_t> sound;
    int soundRate = 0;
    std::vector<uint8_t> luma;

    ~Decoder()
    {
        if (pVideo)
            mpeg2_close(pVideo);
    }

    // Any failure here just leaves the sound empty; Open does not look at the outcome, and the
    // movie plays silent.
    void DecodeSound()
    {
        if (streams.audio.empty() || mpg123_init() != MPG123_OK)
            return;
        mpg123_handle* pAudio = mpg123_new(nullptr, nullptr);
        if (!pAudio)
            return;
        mpg123_param(pAudio, MPG123_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET, 0);
        // Whatever the stream's rate, the samples come as 16-bit stereo.
        const long* pRates = nullptr;
        size_t rates = 0;
        mpg123_rates(&pRates, &rates);
        // All output formats are cleared first, then only 16-bit stereo is allowed at each rate
        // the library supports, so the rate stays the stream's own.
        mpg123_format_none(pAudio);
        for (size_t i = 0; i < rates; ++i)
            mpg123_format(pAudio, pRates[i], MPG123_STEREO, MPG123_ENC_SIGNED_16);
        if (mpg123_open_feed(pAudio) == MPG123_OK &&
            mpg123_feed(pAudio, streams.audio.data(), streams.audio.size()) == MPG123_OK) {
            std::vector<uint8_t> chunk(16384);
            for (;;) {
                size_t done = 0;
                const int result = mpg123_read(pAudio, chunk.data(), chunk.size(), &done);
                // The samples are stored before the result is looked at, because the read that
                // reports the end of the input may still have delivered some. The low byte comes
                // first: 0x34 0x12 is 0x1234.
                for (size_t i = 0; i + 1 < done; i += 2)
                    sound.push_back(static_cast<int16_t>(chunk[i] | chunk[i + 1] << 8));
                // A new format is announced rather than being an error: the rate is noted and
                // reading goes on.
                if (result == MPG123_NEW_FORMAT) {
                    long rate = 0;
                    int channels = 0, encoding = 0;
                    mpg123_getformat(pAudio, &rate, &channels, &encoding);
                    if (channels != MPG123_STEREO || encoding != MPG123_ENC_SIGNED_16) {
                        sound.clear();
                        break;
                    }
                    soundRate = static_cast<int>(rate);
                } else if (result != MPG123_OK) {
                    break;
                }
            }
        }
        mpg123_delete(pAudio);
    }

    void Convert(const mpeg2_sequence_t& sequence, const mpeg2_fbuf_t& picture, PixelFormat format,
                 std::vector<uint16_t>& pixels)
    {
        // The decoder's planes are whole macroblocks wide and high; the picture is the size the stream gives.
        const unsigned stride = sequence.width, width = sequence.picture_width, height = sequence.picture_height;
        // A chroma plane narrower or lower than the luma is taken as half size. With both halved,
        // the pixel at x 5, y 3 uses the chroma sample at x 2, y 1.
        const unsigned xShift = sequence.chroma_width < sequence.width ? 1 : 0;
        const unsigned yShift = sequence.chroma_height < sequence.height ? 1 : 0;
        pixels.resize(static_cast<size_t>(width) * height);
        luma.resize(static_cast<size_t>(width) * height);
        for (unsigned y = 0; y < height; ++y) {
            for (unsigned x = 0; x < width; ++x) {
                const int sample = picture.buf[0][y * stride + x];
                luma[y * width + x] = static_cast<uint8_t>(sample);
                const size_t c = (y >> yShift) * sequence.chroma_width + (x >> xShift);
                const int cb = picture.buf[1][c] - 128, cr = picture.buf[2][c] - 128;
                // Fixed point in 256ths: 298/256 stretches luma 16 to 235 over 0 to 255. With
                // neutral chroma, 235 gives 219 * 298 = 65262, and adding 128 to round and
                // shifting by 8 gives 255.
                const int l = (sample - 16) * 298;
                pixels[y * width + x] = Pack((l + 409 * cr + 128) >> 8, (l - 100 * cb - 208 * cr + 128) >> 8,
                                             (l + 516 * cb + 128) >> 8, format);
            }
        }
    }
};

MpegMovie::MpegMovie() = default;
MpegMovie::~MpegMovie() = default;

MpegResult MpegMovie::Open(std::string_view path)
{
    // The old movie goes first, so a failed Open leaves none open, and spans and references handed
    // out earlier are no longer valid.
    pDecoder_.reset();
    const std::optional<std::string> file = ReadWholeFile(path);
    if (!file)
        return MpegResult::NotFound;
    auto pDecoder = std::make_unique<Decoder>();
    pDecoder->streams = SplitMpegStream(std::span(reinterpret_cast<const uint8_t*>(file->data()), file->size()));
    if (pDecoder->streams.video.empty() && pDecoder->streams.audio.empty())
        return MpegResult::NotMpeg;
    // A stream with sound alone is recognised as MPEG but refused.
    if (pDecoder->streams.video.empty())
        return MpegResult::NoVideo;
    pDecoder->pVideo = mpeg2_init();
    if (!pDecoder->pVideo)
        return MpegResult::NoVideo;
    pDecoder->DecodeSound();
    pDecoder_ = std::move(pDecoder);
    return MpegResult::Ok;
}

bool MpegMovie::NextPicture(PixelFormat format, std::vector<uint16_t>& pixels, Extent& size)
{
    Decoder* pDecoder = pDecoder_.get();
    if (!pDecoder || pDecoder->ended)
        return false;
    // The library updates this one structure as it parses, so it is fetched once and read afresh
    // after each step.
    const mpeg2_info_t* pInfo = mpeg2_info(pDecoder->pVideo);
    for (;;) {
        const mpeg2_state_t state = mpeg2_parse(pDecoder->pVideo);
        switch (state) {
        case STATE_BUFFER:
            // The whole stream is handed over at the first request for data; a second request
            // means that it is used up, and later calls fail at once.
            if (pDecoder->fed) {
                pDecoder->ended = true;
                return false;
            }
            pDecoder->fed = true;
            mpeg2_buffer(pDecoder->pVideo, pDecoder->streams.video.data(),
                         pDecoder->streams.video.data() + pDecoder->streams.video.size());
            break;
        case STATE_SEQUENCE:
            // A stream of 25 pictures a second has a period of 1080000 ticks, which is 40
            // milliseconds. A zero keeps the value already held.
            if (pInfo->sequence->frame_period)
                pDecoder->period = pInfo->sequence->frame_period / kClockTicksPerMillisecond;
            break;
        case STATE_SLICE:
        case STATE_END:
        case STATE_INVALID_END:
            // Pictures may be coded in another order than they are shown, so a decoded one does
            // not always bring one to display; parsing then goes on.
            if (pInfo->display_fbuf && pInfo->sequence) {
                pDecoder->Convert(*pInfo->sequence, *pInfo->display_fbuf, format, pixels);
                size = {static_cast<int>(pInfo->sequence->picture_width),
                        static_cast<int>(pInfo->sequence->picture_height)};
                return true;
            }
            break;
        default:
            break;
        }
    }
}

// The reference is to the decoder's own buffer, which the next NextPicture overwrites.
const std::vector<uint8_t>& MpegMovie::Luma() const
{
    static const std::vector<uint8_t> kNone;
    return pDecoder_ ? pDecoder_->luma : kNone;
}

// The stream's own period is known only once NextPicture has met a sequence header; until then
// this is the default.
double MpegMovie::FramePeriod() const
{
    return pDecoder_ ? pDecoder_->period : kDefaultPeriod;
}

std::span<const int16_t> MpegMovie::Sound() const
{
    return pDecoder_ ? std::span<const int16_t>(pDecoder_->sound) : std::span<const int16_t>{};
}

int MpegMovie::SoundRate() const
{
    return pDecoder_ ? pDecoder_->soundRate : 0;
}

} // namespace platform
