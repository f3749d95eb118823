// The fighting-style window: two toggles choose the style that goes out with every request for war or peace, and for
// the second style two sliders set its two values. It is opened only by a saved desktop that held it.
#pragma once

#include "ui/window_gump.h"

#include <cstdint>

class CButtonGump;
class CThumbGump;

class CFightingGump : public CWindowGump {
public:
    explicit CFightingGump(Point at);
    ~CFightingGump() override;

    void HandleChildChanged(CGump& child) override;

    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }
    bool IsFightingGump() const override { return true; }

    // The style that the toggles choose, and a slider's value from 0 to 100.
    uint8_t chosenStyle() const;
    static uint8_t SliderValue(const CThumbGump& slider);

    void Apply();
    void Default();
    void Accept();
    void MoveSlider(CThumbGump& slider, int by);

    CThumbGump* slider1 = nullptr;
    CThumbGump* slider2 = nullptr;
    CButtonGump* styleToggleLeft = nullptr;
    CButtonGump* styleToggleRight = nullptr;
};

extern CFightingGump* gFightingGump;

// The war-mode request with the player's current war flag and the three values.
void SendFightingStyle(uint8_t style, uint8_t value1, uint8_t value2);
