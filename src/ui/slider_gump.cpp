/*
 * Converts between a thumb's place on its track and a value, and keeps grouped sliders at a common
 * total. A drag goes from the thumb to its slider's Notify, then to the group, which balances the
 * other sliders before it tells its owner. SetValue and PlaceThumb work the other way and notify
 * nobody, so balancing does not set off further rounds.
 */
#include "ui/slider_gump.h"

#include "render/skip_draw.h"
#include "shared/base/mouse.h"

#include <algorithm>

namespace {

constexpr int kTrackMiddles = 3;

int ThumbXOf(int value, int minimum, int maximum)
{
    // Equal limits would divide by zero. Otherwise 30 in a range of 0 to 60 gives 48.
    return maximum == minimum ? 0 : (value - minimum) * CSliderGump::kTravel / (maximum - minimum);
}

} // namespace

CSliderThumbGump::CSliderThumbGump(CSliderGump& slider)
    : CGump("slidergump", {}, GetGumpArtSize(CSliderGump::kThumbArt)), slider_(slider)
{
    gumpArt = CSliderGump::kThumbArt;
}

void CSliderThumbGump::Draw(const Rect& clip)
{
    DrawArt(gumpArt, clip);
}

void CSliderThumbGump::HandleLButtonDown(Point at)
{
    grab = at;
    MouseManager::SetCapture(this);
}

void CSliderThumbGump::HandleMouseDrag(Point at)
{
    // Moves by the distance from the point first grabbed: a thumb at 40 held at 3 and dragged to
    // 10 goes to 47.
    const int x = std::clamp(position.x + at.x - grab.x, 0, slider_.ThumbLimit());
    // A drag against either end of the track changes nothing, so it is not reported.
    if (x == position.x)
        return;
    position.x = x;
    slider_.Notify(x);
}

CSliderGump::CSliderGump(Point at, int sliderId, CSliderBalance* pSliderGroup, int low, int high)
    : CGump("slidergump", at), id(sliderId), pGroup(pSliderGroup), minimum(low), maximum(high), value(low)
{
    const Size left = GetGumpArtSize(kTrackLeftArt);
    const Size middle = GetGumpArtSize(kTrackMiddleArt);
    const Size right = GetGumpArtSize(kTrackRightArt);
    size = {left.width + kTrackMiddles * middle.width + right.width, middle.height};
    Bitmap& track = CreateFrame(0, size, "slidergump frame0");
    int x = 0;
    DrawGumpArt(PixelCopyTransparent, kTrackLeftArt, {x, 0}, track);
    x += left.width;
    for (int i = 0; i < kTrackMiddles; ++i, x += middle.width)
        DrawGumpArt(PixelCopyTransparent, kTrackMiddleArt, {x, 0}, track);
    DrawGumpArt(PixelCopyTransparent, kTrackRightArt, {x, 0}, track);
    pThumb = &AddChild<CSliderThumbGump>(*this);
    pThumb->position.y = (size.height - pThumb->size.height) / 2;
}

void CSliderGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    DrawPixels(frame(), clip);
    DrawChildren(clip);
}

void CSliderGump::Notify(int thumbX)
{
    // The track may let the thumb go beyond kTravel, hence the clamp. In a range of 0 to 100,
    // place 50 gives 52; both conversions round down, so PlaceThumb would put 52 back at 49.
    value = std::clamp(minimum + thumbX * (maximum - minimum) / kTravel, minimum, maximum);
    if (pGroup)
        pGroup->Notify(id);
}

void CSliderGump::SetValue(int newValue)
{
    value = std::clamp(newValue, minimum, maximum);
    PlaceThumb();
}

void CSliderGump::PlaceThumb()
{
    pThumb->position.x = std::clamp(ThumbXOf(value, minimum, maximum), 0, ThumbLimit());
}

void CSliderBalance::Notify(int sliderId)
{
    for (CSliderGump* pSlider : sliders) {
        if (pSlider->id == sliderId) {
            Balance(*pSlider);
            break;
        }
    }
    lastMoved = sliderId;
    // Comes after balancing, so the owner finds the final values; it receives the group's code,
    // not the slider's id.
    if (pOwner)
        pOwner->Notify(code);
}

// The difference is split between the other two; what one of them cannot take within the range goes to the other.
void CSliderBalance::BalancePass(CSliderGump& moved)
{
    int sum = 0;
    std::vector<CSliderGump*> others;
    for (CSliderGump* pSlider : sliders) {
        sum += pSlider->value;
        if (pSlider != &moved)
            others.push_back(pSlider);
    }
    const int excess = sum - total;
    // Needs two others to share the excess, and only the first two are ever changed here.
    if (excess == 0 || others.size() < 2)
        return;
    CSliderGump& first = *others[0];
    CSliderGump& second = *others[1];
    // The moved slider's limits stand for the others too, so the sliders of a group should share
    // one range.
    const int low = moved.minimum;
    const int high = moved.maximum;
    int half = excess / 2;
    // Takes the odd unit: an excess of 5 splits into 2 and 3.
    int rest = excess - half;
    // With total 100, moved 80 and others 5 and 35, the excess 20 splits into 10 and 10. The first
    // lacks 5, so the split becomes 5 and 15 and the others end at 0 and 20.
    if (const int shortfall = low - (first.value - half); shortfall > 0) {
        half -= shortfall;
        rest += shortfall;
    }
    if (const int shortfall = low - (second.value - rest); shortfall > 0) {
        rest -= shortfall;
        half += shortfall;
    }
    if (const int overflow = first.value - half - high; overflow > 0) {
        half += overflow;
        rest -= overflow;
    }
    if (const int overflow = second.value - rest - high; overflow > 0) {
        rest += overflow;
        half -= overflow;
    }
    first.SetValue(first.value - half);
    second.SetValue(second.value - rest);
}

void CSliderBalance::Balance(CSliderGump& moved)
{
    BalancePass(moved);
    // Does nothing if the first pass reached the total.
    BalancePass(moved);
    int sum = 0;
    for (const CSliderGump* pSlider : sliders)
        sum += pSlider->value;
    if (sum < total) {
        const int shortfall = total - sum;
        for (CSliderGump* pSlider : sliders) {
            // The whole shortfall goes to one slider with room for it. With just two sliders,
            // where the passes do nothing, a moved 30 and another 50 under total 100 make the
            // other 70.
            if (pSlider != &moved && pSlider->value + shortfall <= pSlider->maximum) {
                pSlider->value += shortfall;
                break;
            }
        }
        // The value was changed directly, without SetValue, so the thumbs still have to follow.
        PlaceThumbs();
    }
}

void CSliderBalance::PlaceThumbs()
{
    for (CSliderGump* pSlider : sliders)
        pSlider->PlaceThumb();
}
