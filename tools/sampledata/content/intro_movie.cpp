// "music/intro.wve": twelve seconds of title animation at 320x240, a sun rising over the town across the water while
// the name fades in, with a quiet chord under it. Each of the four kinds of frame carries a stretch of it, and every
// frame has its sound block beside it, so the subtitles of the section "intro" fall on their frames.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/encoders.h"
#include "sampledata/kit/text.h"
#include "sampledata/movie/frame_encoder.h"
#include "sampledata/movie/sound_encoder.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace sample {
namespace {

// AddIntroMovie drives everything: after an audio header it writes a sound block and then a
// picture chunk for each frame, and it closes with an empty end chunk. PaintFrame draws a picture
// from the frame number alone, ToRgb flattens it, and FrameChunkOf codes it in the way that
// kStretches sets for that frame. The sound encoder's state, the last picture and the last palette
// indexes pass from one frame to the next, so the frames must be coded in order.
constexpr Size kFrame{320, 240};
constexpr int kFrames = 180;
constexpr int kRate = 22050;
// Tied to kRate and kFrames: 180 blocks of 1470 sample pairs are 264600 pairs, which at 22050 a
// second last exactly 12 seconds.
constexpr int kFramesPerBlock = 1470; // one block a frame: 15 frames a second
constexpr int kHorizon = 120;
constexpr int kShore = 186; // the parchment band below, where the subtitles go
constexpr int kTitleQuality = 90;

// How each stretch of the movie is coded.
enum class Coding { Palette, Intra, Motion, ClampedMotion };
// A stretch lasts until the next entry's first frame, the last one until the movie ends.
struct Stretch {
    int firstFrame;
    Coding coding;
};
// CodingOf needs these in ascending order. Frame 60 stands alone as a whole picture, from which
// the motion frames after it start.
constexpr Stretch kStretches[] = {{0, Coding::Palette},
                                  {60, Coding::Intra},
                                  {61, Coding::Motion},
                                  {120, Coding::ClampedMotion},
                                  {150, Coding::Motion}};

Coding CodingOf(int frame)
{
    Coding coding = Coding::Palette;
    for (const Stretch& stretch : kStretches) {
        // A later match overwrites an earlier one: frame 130 passes 0, 60, 61 and 120, and ends as
        // ClampedMotion.
        if (frame >= stretch.firstFrame)
            coding = stretch.coding;
    }
    return coding;
}

Colour Towards(Colour a, Colour b, float t)
{
    return Rgb(a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t);
}

void PaintTown(Canvas& canvas)
{
    const Colour dark = Rgb(0x2A2430);
    // The strip covers rows 114 to 119, and the houses end at row 114, so they stand on it without
    // a gap.
    canvas.Fill({0, kHorizon - 6, 320, kHorizon}, dark);
    constexpr Rect kHouses[] = {{40, 100, 62, 114},  {66, 94, 80, 114},   {84, 104, 110, 114},
                                {200, 98, 222, 114}, {226, 90, 236, 114}, {240, 102, 270, 114}};
    for (const Rect& house : kHouses) {
        canvas.Fill(house, dark);
        canvas.Polygon({{house.left - 2, house.top}, {house.centre().x, house.top - 8}, {house.right + 2, house.top}},
                       dark);
    }
}

Canvas PaintFrame(int frame)
{
    // Dividing by the last frame's number makes t exactly 1 at frame 179.
    const float t = static_cast<float>(frame) / (kFrames - 1);
    Canvas canvas(kFrame);
    const Colour high = Towards(Rgb(0x101838), Rgb(0x3868A8), t), low = Towards(Rgb(0x402848), Rgb(0xF0A050), t);
    canvas.Fill({0, 0, 320, kHorizon}, [&](Point at) { return Towards(high, low, at.y / float(kHorizon)); });
    // The centre climbs from row 150 to row 70. At first the sun's top is at row 126, below the
    // horizon, and the water painted later hides it; town and water must therefore come after the
    // sun.
    const int sunY = 150 - static_cast<int>(80 * t);
    canvas.Ellipse({136, sunY - 24, 184, sunY + 24}, Rgb(0xF8E070));
    PaintTown(canvas);
    canvas.Fill({0, kHorizon, 320, kShore}, [&](Point at) {
        const float depth = (at.y - kHorizon) / float(kShore - kHorizon);
        return Towards(Towards(Rgb(0x284068), Rgb(0x7890B0), t), Rgb(0x102040), depth);
    });
    for (int line = 0; line < 8; ++line) {
        // Each glint of sunlight shifts at its own pace, and wave stays within 0 to 59. At 0 the
        // glint spans columns 130 to 190, at 59 only 159 to 171, so it never shrinks to nothing.
        const int y = kHorizon + 6 + line * 7, wave = (frame * (line + 2) / 3 + line * 37) % 60;
        canvas.Fill({130 + wave / 2, y, 190 - wave / 3, y + 1}, Towards(Rgb(0xF8E070), Rgb(0x6080A8), line / 8.0f));
    }
    canvas.Fill({0, kShore, 320, 240}, palette::kParchment);
    canvas.Fill({0, kShore, 320, kShore + 2}, palette::kDarkWood);

    // Zero up to frame 20, a half at frame 50 and full from frame 80. The lettering starts in the
    // colour of the upper sky, so it emerges without a jump.
    const float fade = std::clamp((frame - 20) / 60.0f, 0.0f, 1.0f);
    if (fade > 0) {
        const TextStyle style{
            .typeface = Typeface::SerifBold, .size = 30, .colour = Towards(high, Rgb(0xF8D878), fade)};
        const std::string title = "Zorlan Online";
        DrawText(canvas, {(320 - TextWidth(title, style)) / 2, 52}, title, style);
    }
    return canvas;
}

RgbPicture ToRgb(const Canvas& canvas)
{
    RgbPicture picture{.width = canvas.width(), .height = canvas.height()};
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Colour colour = canvas.at({x, y});
            picture.pixels.push_back({colour.red, colour.green, colour.blue});
        }
    }
    return picture;
}

// Six levels of each component.
IndexPicture ToIndexes(const RgbPicture& picture)
{
    IndexPicture indexes{.width = picture.width, .height = picture.height};
    // Red counts in steps of 36, green in steps of 6 and blue in ones. The palette is the same for
    // each picture, which keeps the indexes of two frames comparable for delta coding.
    for (int i = 0; i < 216; ++i) {
        const auto level = [](int step) { return static_cast<uint8_t>(step * 51); };
        indexes.palette.push_back({level(i / 36), level(i / 6 % 6), level(i % 6)});
    }
    for (const auto& pixel : picture.pixels) {
        // Adding 25 rounds to the nearest level: 100 becomes step 2, which stands for 102. The
        // colour 255, 102, 0 gets index 5 * 36 + 2 * 6 + 0 = 192.
        const auto step = [](uint8_t value) { return (value + 25) / 51; };
        indexes.indexes.push_back(static_cast<uint8_t>(step(pixel[0]) * 36 + step(pixel[1]) * 6 + step(pixel[2])));
    }
    return indexes;
}

// A slow chord, a note of it rising each second, faded in and out.
std::vector<int16_t> SoundOfFrame(int frame)
{
    constexpr double kNotes[] = {130.81, 164.81, 196.00, 261.63};
    std::vector<int16_t> samples;
    for (int i = 0; i < kFramesPerBlock; ++i) {
        // Time counts from the start of the movie, not of the block, so the tones run on across
        // block borders without a click.
        const double time = (frame * kFramesPerBlock + i) / double(kRate);
        const double whole = kFrames * kFramesPerBlock / double(kRate);
        // Rises over the first 1.5 seconds and falls over the last 1.5; at 0.75 seconds it is 0.5.
        const double envelope = std::min({1.0, time / 1.5, (whole - time) / 1.5});
        double left = 0, right = 0;
        for (int note = 0; note < 4; ++note) {
            const double tone = std::sin(2 * std::numbers::pi * kNotes[note] * time);
            // Each note swells between 0.2 and 1, one radian apart from its neighbour. Even notes
            // lean left and odd ones right, with half their strength on the other side.
            const double swell = 0.6 + 0.4 * std::sin(time * 1.3 + note);
            (note % 2 ? right : left) += tone * swell;
            (note % 2 ? left : right) += tone * swell * 0.5;
        }
        // A channel sums to at most 2 * 1 + 2 * 0.5 = 3, so a sample stays within 9000 and fits 16
        // bits. Left and right alternate.
        samples.push_back(static_cast<int16_t>(left * envelope * 3000));
        samples.push_back(static_cast<int16_t>(right * envelope * 3000));
    }
    return samples;
}

// The tag must have at least four characters, since four are read whatever its length.
void Chunk(Blob& movie, const char* pTag, const std::vector<uint8_t>& payload)
{
    ByteWriter chunk;
    for (int i = 0; i < 4; ++i)
        chunk.u8(static_cast<uint8_t>(pTag[i]));
    // The length counts the tag and itself: the 19 bytes of the audio header give 27, an empty
    // payload 8.
    chunk.u32le(static_cast<uint32_t>(payload.size() + 8));
    const Blob head = ToBlob(chunk);
    movie.insert(movie.end(), head.begin(), head.end());
    movie.insert(movie.end(), payload.begin(), payload.end());
}

// Stereo IMA at the movie's rate: four ignored bytes, no ignored records, then the parameters.
std::vector<uint8_t> AudioHeader()
{
    // The rate goes high byte first, 22050 as 86 and 34, unlike the little-endian chunk lengths.
    return {0, 0, 0, 0, 0xFD, 0x81, 1, 16, 0x82, 1, 2, 0x83, 1, 10, 0x84, 2, kRate >> 8, kRate & 0xFF, 0x8A};
}

// Sets pTag to the tag that belongs to the returned payload. The palette coding ignores pPrevious,
// and the other codings ignore pPreviousIndexes.
std::vector<uint8_t> FrameChunkOf(int frame, const RgbPicture& picture, const RgbPicture* pPrevious,
                                  const IndexPicture* pPreviousIndexes, const char*& pTag)
{
    switch (CodingOf(frame)) {
    case Coding::Palette:
        // Without earlier indexes there is nothing to take a difference from, so the first palette
        // frame is a key frame.
        if (!pPreviousIndexes) {
            pTag = "kVGT";
            return EncodeKeyFrame(ToIndexes(picture));
        }
        pTag = "fVGT";
        return EncodeDeltaFrame(*pPreviousIndexes, ToIndexes(picture));
    case Coding::Intra:
        pTag = "pQGT";
        return EncodeIntraFrame(picture, kTitleQuality);
    case Coding::Motion:
        pTag = "pIQT";
        return EncodeMotionFrame(pPrevious, picture, {.quality = kTitleQuality});
    case Coding::ClampedMotion:
        pTag = "pIQT";
        return EncodeMotionFrame(pPrevious, picture, {.quality = kTitleQuality, .altBlocks = true});
    }
    return {};
}

void AddIntroMovie(DataSet& set)
{
    Blob movie;
    Chunk(movie, "SCHl", AudioHeader());
    ImaEncoderState sound;
    RgbPicture previous;
    std::optional<IndexPicture> previousIndexes;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The encoder state lives outside the loop because each block continues from the one
        // before.
        Chunk(movie, "SCDl", EncodeImaStereoBlock(SoundOfFrame(frame), sound));
        const RgbPicture picture = ToRgb(PaintFrame(frame));
        const bool stretchStarts = frame == 0 || CodingOf(frame) != CodingOf(frame - 1);
        const bool palette = CodingOf(frame) == Coding::Palette;
        const char* pTag = "";
        // The clamped stretch opens at frame 120 with no previous picture, while the motion
        // stretches at 61 and 150 carry on from the frame before them.
        const std::vector<uint8_t> payload = FrameChunkOf(
            frame, picture, stretchStarts && CodingOf(frame) == Coding::ClampedMotion ? nullptr : &previous,
            palette && previousIndexes ? &*previousIndexes : nullptr, pTag);
        Chunk(movie, pTag, payload);
        if (palette)
            previousIndexes = ToIndexes(picture);
        // Both previous pictures are replaced only after coding, since FrameChunkOf has just read
        // them through pointers.
        previous = picture;
    }
    Chunk(movie, "SCEl", {});
    set.AddFile("music/intro.wve", std::move(movie));
}

const Contribution kIntroMovie("intro_movie", AddIntroMovie);

} // namespace
} // namespace sample
