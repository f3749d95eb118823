// The journal line that tells the player how a skill has changed. Small changes are collected per skill until they
// reach the SkillReportDiff option; the line then names the change of the update that reached it, not the sum.
#include "app/core/strings.h"
#include "net/handlers/status.h"
#include "shared/base/settings.h"
#include "text/text_manager.h"
#include "windows/character/skill_gump.h"
#include "windows/character/skill_names.h"

#include <cstdlib>

namespace {

constexpr Hue kChangeHue = 88;
constexpr int kChangeFont = 3;

std::array<int32_t, kSkillSlots> gSkillChangeSums{};

} // namespace

void ShowSkillChange(int id, uint16_t value)
{
    if (id < 0 || id >= kSkillSlots)
        return;
    const int change = int{value} - int{gSkillValues[id]};
    if (change == 0)
        return;
    gSkillChangeSums[id] += change;
    if (std::abs(gSkillChangeSums[id]) < gSkillReportDiff)
        return;
    gSkillChangeSums[id] = 0;
    const char* pFormat = change > 0 ? "Your skill in %s has increased by %.1f%%.  It is now %.1f%%."
                                     : "Your skill in %s has decreased by %.1f%%.  It is now %.1f%%.";
    TextManager::ShowSystemMessage(kChangeHue, kChangeFont,
                                   Format(pFormat, gSkillNames[id].c_str(), std::abs(change) / 10.0, value / 10.0));
}
