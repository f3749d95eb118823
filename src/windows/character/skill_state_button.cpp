#include "windows/character/skill_state_button.h"

#include "net/builders.h"
#include "net/client_sock.h"
#include "net/handlers/status.h"
#include "render/skip_draw.h"
#include "shared/base/mouse.h"
#include "windows/character/skill_gump.h"

namespace {

constexpr GumpArt kLockArts[] = {2436, 2438, 2092}; // by lock state

} // namespace

GumpArt SkillLockArt(uint8_t lock)
{
    return kLockArts[lock < std::size(kLockArts) ? lock : SkillLock::Raising];
}

SkillStateButton::SkillStateButton(Point at, int skill, uint8_t& lock, uint8_t state)
    : CButtonGump(ButtonLayout{.at = at, .art = {.normal = SkillLockArt(state)}}), skill_(skill), lock_(lock)
{
    typeLabel = "SkillStateButton";
    lock_ = state;
    size = GetGumpArtSize(gumpArt);
    pixelExact = false;
}

void SkillStateButton::UpdateArt()
{
    const GumpArt art = SkillLockArt(lock_);
    SetArt({.normal = art, .pressed = art, .hover = art});
}

// A state changed elsewhere shows at the next drawing.
void SkillStateButton::Draw(const Rect& clip)
{
    UpdateArt();
    CButtonGump::Draw(clip);
}

// The new state is told to the server at once; the player's own skills take it too.
void SkillStateButton::HandleLButtonUp(Point)
{
    SetDown(false);
    if (lock_ <= SkillLock::Locked)
        lock_ = lock_ == SkillLock::Locked ? SkillLock::Raising : static_cast<uint8_t>(lock_ + 1);
    if (parent() && parent() == gSkillGump.get() && skill_ >= 0 && skill_ < kSkillSlots)
        gSkillLocks[skill_] = lock_;
    SendPacket(BuildSkillLock(static_cast<uint16_t>(skill_), lock_));
    MouseManager::SetCapture(nullptr);
}
