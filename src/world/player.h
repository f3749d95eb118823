// The player's own mobile. There is one for the whole run; the world is reset around it.
#pragma once

#include "world/mobile.h"

class CPlayerMobile : public CMobile {
public:
    static constexpr int kWalkKeySlots = 5;
    static constexpr int kUnknownStat = -1;

    CPlayerMobile(Serial objectSerial, Graphic body, int8_t bodyFrameOffset = 0);
    ~CPlayerMobile() override;

    // No cut ever hides the player.
    bool IsHidden() const override { return !inDrawList; }

    void RemoveFromWorld() override;
    bool IsPlayer() const override { return true; }
    bool IsWithinRange(int /*tiles*/) const override { return true; }

    int GetFrameCounter() const override;
    bool IsRunning() const override;
    Point GetStepOffset() const override;
    void UpdateDrawOffset() override;

    void SetNotoriety(int value) override;
    bool CanHarmFreely() const override { return true; }
    bool CanHelpFreely() const override { return true; }

    // The player's share of the personal light level; it counts while the player is in the world.
    void SetPersonalLight(int value);
    int personalLight() const { return personalLight_; }

    // The server's keys, of which each walk request takes one; 0 is an empty slot.
    void AddWalkKey(uint32_t key);
    void SetWalkKey(uint32_t key, int index);
    uint32_t TakeWalkKey();

    int hits = 0;
    int maxHits = 0;
    int mana = 0;
    int maxMana = 0;
    int stamina = 0;
    int maxStamina = 0;

    // As last told, to report a change.
    int strength = kUnknownStat;
    int dexterity = kUnknownStat;
    int intelligence = kUnknownStat;

    Serial attackTarget = 0; // 0 for none

    bool following = false;
    Serial followedSerial = 0;
    Point followOffset; // the player's tile less the followed mobile's, when following started

protected:
    Point StepCorrection() const override;
    void HandlePlaced() override;

private:
    int personalLight_ = 0;
    std::array<uint32_t, kWalkKeySlots> walkKeys_{};
};

extern CPlayerMobile* pPlayerObject;

// A ghost sees the world in grey.
inline bool IsPlayerGhost()
{
    return pPlayerObject && pPlayerObject->IsGhost();
}
