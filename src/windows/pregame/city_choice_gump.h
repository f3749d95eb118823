// The choice of where a new character starts: the world map with the start cities marked and named, the chosen
// city's description, and the arrow (or a double click) that sends the create-character request.
#pragma once

#include "shared/base/gumps.h"

#include <array>
#include <string>
#include <string_view>

class HTMLBox;

struct StartCityLabel {
    std::string_view name;
    Point label;
    Point marker;
};

// City i stands for entry i of the start locations that the server sent.
extern const std::array<StartCityLabel, 9> kStartCityLabels;

class CQuarMapGump : public CGump {
public:
    static constexpr int kNoCity = -1;

    CQuarMapGump(CGump& creationScreen, GumpArt mapArt);
    ~CQuarMapGump() override;

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleMouseMove(Point at) override;
    void HandleMouseTick() override;
    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }

    void Redraw();
    void ShowCityText();
    // Offered and under the point, or kNoCity.
    int CityAt(Point at) const;
    static bool Offered(int city);

    int chosenCity = 2;
    int selectedCity = 2;
    int hoveredCity = 2;
    std::string chosenName;
    HTMLBox* pDescription = nullptr;
    Weak<CGump> pAccept;
    Weak<CGump> pCancel;
    Weak<CGump> creation;

private:
    enum class DoubleClick { None, FirstPending, Double };

    void ChooseCityAt(Point at);

    Point pressPoint_;
    bool pressed_ = false;
    int tickCounter_ = 0;
    DoubleClick doubleClick_ = DoubleClick::None;
    uint32_t firstClickTime_ = 0;
    bool heldTooLong_ = false;
    Rect nameClip_{0, 0, 640, 480};
};

// The description of a city: the block of "citytext" after its (city + 1)-th ".END"; none when the section is missing
// or ends before it.
bool LoadCityText(int city, std::u16string& text);

// The screen's two arrows; each gets the screen.
void CityChoiceAccept(CGump& screen);
void CityChoiceBack(CGump& screen);

// The lowest slot that no character of the selection uses.
int FirstFreeCharacterSlot();
