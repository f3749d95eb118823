// The slider: a track with a thumb that the player drags, giving a value in a range, and the group that keeps the
// values of its sliders at a fixed total. Both report through CGumpCallback, the one-operation listener of the
// profession chooser and its controls.
#pragma once

#include "shared/base/gumps.h"

#include <vector>

class CGumpCallback {
public:
    virtual ~CGumpCallback() = default;
    virtual void Notify(int /*code*/) {}
};

class CSliderGump;

// Moves only sideways, within the track.
class CSliderThumbGump : public CGump {
public:
    explicit CSliderThumbGump(CSliderGump& slider);

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return bounds().contains(at); }
    void HandleLButtonDown(Point at) override;
    void HandleMouseDrag(Point at) override;

private:
    CSliderGump& slider_;
};

class CSliderBalance;

class CSliderGump : public CGump, public CGumpCallback {
public:
    // The track's pieces: its left end, a middle shown three times, and its right end.
    static constexpr GumpArt kTrackLeftArt = 213;
    static constexpr GumpArt kTrackMiddleArt = 214;
    static constexpr GumpArt kTrackRightArt = 215;
    static constexpr GumpArt kThumbArt = 216;
    // The thumb's travel, in pixels, that spans the whole range.
    static constexpr int kTravel = 96;

    CSliderGump(Point at, int id, CSliderBalance* pGroup, int minimum = 0, int maximum = 100);

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return visible && HitTestFrame(at); }

    // From the thumb, with its new place.
    void Notify(int thumbX) override;

    // From outside: the value is clamped to the range and the thumb follows.
    void SetValue(int newValue);
    void PlaceThumb();
    int ThumbLimit() const { return size.width - 5; }

    CSliderThumbGump* pThumb = nullptr;
    int id;
    CSliderBalance* pGroup;
    int minimum;
    int maximum;
    int value = 0;
};

// The moved slider keeps its value; the others give or take the difference to the total.
class CSliderBalance : public CGumpCallback {
public:
    CSliderBalance(int totalValue, CGumpCallback* pOwnerCallback, int reportCode)
        : total(totalValue), pOwner(pOwnerCallback), code(reportCode)
    {}

    void Notify(int sliderId) override;
    void Balance(CSliderGump& moved);

    std::vector<CSliderGump*> sliders;
    int total;
    CGumpCallback* pOwner;
    int code;
    int lastMoved = 0;

private:
    void BalancePass(CSliderGump& moved);
    void PlaceThumbs();
};
