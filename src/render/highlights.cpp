/*
 * Works out which hue replaces a mobile's own. GetHighlightHue decides between hiding and
 * notoriety, then hands the result to WithMarkHighlight, which has the last word.
 */
#include "render/highlights.h"

#include "net/handlers/chat.h"
#include "net/handlers/status.h"
#include "net/handlers/targets.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "world/player.h"

Weak<CMobile> gMobileUnderMouse;
Weak<CDynamicObj> gItemUnderMouse;

namespace {

constexpr Hue kMarkedHue = 8;
constexpr Hue kHelpQueueHue = 53;
constexpr Hue kMarkedHelpQueueHue = 368;

} // namespace

Hue GetNotorietyHue(const CMobile* pMobile)
{
    // Innocent becomes index 0. No mobile gives -1, which the range check below turns into hue 0.
    const int index = pMobile ? pMobile->GetNotoriety() - Notoriety::Innocent : -1;
    return index >= 0 && index < kNotorietyCount ? static_cast<Hue>(gHighlightHues[index]) : 0;
}

Hue GetHighlightHue(const CMobile& mobile)
{
    const bool choosing = gTargeting || (pPlayerObject && pPlayerObject->warMode);
    Hue highlight = 0;
    // Hiding is tested first, so a hidden attack target shows the ghost hue and not its notoriety.
    if (mobile.statusFlags & StatusFlag::Hidden)
        highlight = kGhostHue;
    else if ((choosing && gMobileUnderMouse.get() == &mobile) || mobile.serial == gAttackTargetSerial)
        highlight = GetNotorietyHue(&mobile);
    return WithMarkHighlight(mobile, highlight);
}

Hue WithMarkHighlight(const CMobile& mobile, Hue highlight)
{
    if (gSession && gSession->markedSerials.contains(mobile.serial))
        highlight = kMarkedHue;
    // This has to follow the mark test: a mobile that is both marked and in the help queue gets
    // 368 instead of 53.
    if (mobile.serial == gHelpQueueSerial)
        return highlight == kMarkedHue ? kMarkedHelpQueueHue : kHelpQueueHue;
    return highlight;
}
