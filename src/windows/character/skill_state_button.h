// The button at the end of each row of the skills window that shows whether the skill may rise, should fall or is
// locked, and moves it on to the next of these when clicked.
#pragma once

#include "ui/button_gump.h"

#include <cstdint>

namespace SkillLock {
constexpr uint8_t Raising = 0;
constexpr uint8_t Lowering = 1;
constexpr uint8_t Locked = 2;
} // namespace SkillLock

// The picture of a lock state; a state past Locked shows the picture of Raising.
GumpArt SkillLockArt(uint8_t lock);

class SkillStateButton : public CButtonGump {
public:
    // `lock` is the window's own state of the skill, which the button changes; it takes `state` at once.
    SkillStateButton(Point at, int skill, uint8_t& lock, uint8_t state);

    void Draw(const Rect& clip) override;
    void HandleLButtonUp(Point at) override;

    bool IsClosable() const override { return false; }
    bool IsSkillStateButtonGump() const override { return true; }

    // Takes the picture of the current state.
    virtual void UpdateArt();

    int skill() const { return skill_; }

private:
    int skill_;
    uint8_t& lock_;
};
