// The MPEG-1 form of a movie: a system stream of one video stream and one layer II sound stream (or a bare video
// stream), taken apart by our own reader and decoded picture by picture. The sound is decoded whole when the file is
// opened.
#pragma once

#include "platform/extent.h"
#include "platform/screen.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

enum class MpegResult { Ok, NotFound, NotMpeg, NoVideo };

class MpegMovie {
public:
    MpegMovie();
    MpegMovie(const MpegMovie&) = delete;
    MpegMovie& operator=(const MpegMovie&) = delete;
    ~MpegMovie();

    MpegResult Open(std::string_view path);

    // The next picture in display order, in the screen's format, rows without gaps; false at the end of the stream.
    bool NextPicture(PixelFormat format, std::vector<uint16_t>& pixels, Extent& size);

    // The luma plane of the picture just given, rows without gaps.
    const std::vector<uint8_t>& Luma() const;

    // Milliseconds from one picture to the next, not rounded (40 when the stream does not say).
    double FramePeriod() const;

    // Interleaved left and right samples, and their rate; empty without a sound stream.
    std::span<const int16_t> Sound() const;
    int SoundRate() const;

private:
    struct Decoder;
    std::unique_ptr<Decoder> pDecoder_;
};

// The two elementary streams of a system stream; a bare video stream is its own video.
struct MpegStreams {
    std::vector<uint8_t> video, audio;
};
MpegStreams SplitMpegStream(std::span<const uint8_t> file);

} // namespace platform
