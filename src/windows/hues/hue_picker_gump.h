// The hue picker: twenty columns and ten rows of swatches in five shades, with a preview of what the chosen hue will
// look like. The server opens it as the dye window, and the colour items of the options window open it too. Its
// choice takes effect when it closes, however it is closed.
#pragma once

#include "ui/window_gump.h"

#include <string>

class CThumbGump;

class CHuePickerGump : public CWindowGump {
public:
    static constexpr Rect kSwatchGrid{34, 34, 194, 114};
    static constexpr int kCellSide = 8;
    static constexpr int kColumns = 20;
    static constexpr int kRows = 10;
    static constexpr int kShades = 5;
    static constexpr int kLastShade = kShades - 1;

    // The options form: a gump picture previews the hue unless a text is shown in its place.
    CHuePickerGump(Point at, GumpArt pictureArt, bool showText, std::string_view text, int initialHue);

    // The dye form, which shows the item and answers the server with the hue chosen.
    CHuePickerGump(Serial itemSerial, uint16_t dyeTag, Graphic itemGraphic);

    ~CHuePickerGump() override;

    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleLButtonDown(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleMouseTick() override {}
    void HandleScroll(int offset, int range, CThumbGump& thumb) override;

    bool IsHueGump() const override { return true; }

    // The swatches, the mark on the chosen one and the preview.
    void Redraw();

    // The hue of the swatch under a point of the grid, in the current shade.
    int HueAt(Point at) const;

    // One shade darker or lighter, with the chosen hue; false at the end of the range.
    bool StepShade(int step);

    Hue selectedHue = 0;
    int shade = 0;

    // Who hears of the choice when the picker closes. Nothing sets the two option fields yet.
    bool notifyOptionItem = false;
    bool storeInFirstOptionField = false;
    bool storeInSecondOptionField = false;

private:
    enum class Preview { Picture, Text, Item };

    void AddControls();
    void DrawPreview(PixelView target);
    void DrawItemPreview(PixelView target);

    Preview preview_;
    bool answersServer_ = false;
    bool cancelled_ = false;
    bool pickPress_ = false; // the press that holds the mouse began on the swatches
    GumpArt pictureArt_ = 0;
    std::string text_;
    Serial itemSerial_ = 0;
    uint16_t dyeTag_ = 0;
    Graphic itemGraphic_ = 0;
    CThumbGump* pThumb_ = nullptr;
};
