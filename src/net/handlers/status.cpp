// A mobile's numbers: the status record, its gauges of hits, mana and stamina, and where they are shown.

#include "net/handlers/status.h"

#include "app/core/strings.h"
#include "app/game_state.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "text/text_manager.h"
#include "windows/character/party.h"
#include "windows/character/status_gump.h"
#include "windows/character/target_gump.h"
#include "windows/commerce/shop_gump.h"
#include "world/player.h"

namespace {

constexpr Hue kStatChangeHue = 368;

struct Gauge {
    uint16_t maximum = 0;
    uint16_t current = 0;
};

// Reads both forms of the packet. The two flags are handed back through the references, and the
// caller must check for an overrun before it uses anything.
StatusInfo ReadStatus(Packet packet, PacketOffset& at, bool& rename, bool& extended)
{
    StatusInfo info;
    info.serial = PacketGetLong(packet, at);
    info.name = PacketGetText(packet, at, StatusInfo::kNameLength);
    // The current value comes before the maximum here, the reverse of the order that ReadGauge
    // expects.
    info.hits = PacketGetShort(packet, at);
    info.maxHits = PacketGetShort(packet, at);
    rename = PacketGetByte(packet, at) != 0;
    extended = PacketGetByte(packet, at) != 0;
    // The short form ends here. Reading on would overrun a packet that is in fact complete.
    if (!extended)
        return info;
    info.sex = PacketGetByte(packet, at);
    info.strength = PacketGetShort(packet, at);
    info.dexterity = PacketGetShort(packet, at);
    info.intelligence = PacketGetShort(packet, at);
    info.stamina = PacketGetShort(packet, at);
    info.maxStamina = PacketGetShort(packet, at);
    info.mana = PacketGetShort(packet, at);
    info.maxMana = PacketGetShort(packet, at);
    info.gold = PacketGetLong(packet, at);
    info.armour = PacketGetShort(packet, at);
    info.weight = PacketGetShort(packet, at);
    return info;
}

// Ties a value kept by the player to the same value in the packet. The line is formatted with the
// change first and the new value second.
struct StatChange {
    int CPlayerMobile::*kept;
    uint16_t StatusInfo::*told;
    const char* pLine;
};
constexpr StatChange kStatChanges[] = {
    {&CPlayerMobile::strength, &StatusInfo::strength, "Your strength has changed by %d.  It is now %d."},
    {&CPlayerMobile::dexterity, &StatusInfo::dexterity, "Your dexterity has changed by %d.  It is now %d."},
    {&CPlayerMobile::intelligence, &StatusInfo::intelligence, "Your intelligence has changed by %d.  It is now %d."},
};

// The first values only set what later ones are measured against.
void ReportStatChanges(CPlayerMobile& player, const StatusInfo& info)
{
    for (const StatChange& change : kStatChanges) {
        // A reference, so the assignment at the end of the loop writes to the player.
        int& kept = player.*change.kept;
        // Widened to int, so a loss comes out negative: from 50 to 45 is reported as a change of
        // -5.
        const int told = info.*change.told;
        if (told != kept && kept != CPlayerMobile::kUnknownStat && gStatReport)
            TextManager::ShowSystemMessage(kStatChangeHue, kSystemFont, Format(change.pLine, told - kept, told));
        // Stored even when reporting is off, so switching it on later does not announce old
        // changes.
        kept = told;
    }
}

// Visits every status window of the mobile, matched by the object itself, whereas ShowGauges
// updates just the first one found.
template <class Action>
void ForEachStatusGumpOf(const CMobile& mobile, const Action& action)
{
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsStatusGump() && pGump->owner == &mobile)
            action(*pGump);
    }
}

void ShowStatus(CMobile& mobile, const StatusInfo& info, bool rename)
{
    ForEachStatusGumpOf(mobile, [&](CGump& status) {
        // The whole record is replaced, including the zeros that a short packet leaves in it.
        StatusInfoOf(status) = info;
        // Renaming starts after the copy, when the window already holds the name from this packet.
        if (rename)
            BeginStatusRename(status);
        RedrawStatusGump(status);
    });
}

void ShowGold(uint32_t gold)
{
    // Kept besides being shown, so the amount is there when no shop window is open.
    gPlayerGold = gold;
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsShopGump())
            SetShopGold(*pGump, gold);
    }
}

// Where each gauge is kept: by the player, and in a status window.
struct GaugeFields {
    // Pointers to members let ShowGauges serve hits, mana and stamina with the same code. The
    // player keeps int values and the window 16-bit ones, hence the two pairs.
    int CPlayerMobile::*current;
    int CPlayerMobile::*maximum;
    uint16_t StatusInfo::*shownCurrent;
    uint16_t StatusInfo::*shownMaximum;
};
constexpr GaugeFields kHitsFields{&CPlayerMobile::hits, &CPlayerMobile::maxHits, &StatusInfo::hits,
                                  &StatusInfo::maxHits};
constexpr GaugeFields kManaFields{&CPlayerMobile::mana, &CPlayerMobile::maxMana, &StatusInfo::mana,
                                  &StatusInfo::maxMana};
constexpr GaugeFields kStaminaFields{&CPlayerMobile::stamina, &CPlayerMobile::maxStamina, &StatusInfo::stamina,
                                     &StatusInfo::maxStamina};

struct ToldGauge {
    // A reference to one of the constants above, which last as long as the program, so it cannot
    // dangle.
    const GaugeFields& fields;
    Gauge gauge;
};

// Only a mobile has gauges; the player keeps its own besides, and its first status window shows them.
void ShowGauges(CMobile& mobile, std::initializer_list<ToldGauge> told)
{
    // Done before the search for a window, so the player's values stay current with none open.
    if (mobile.IsPlayer()) {
        for (const ToldGauge& each : told) {
            // Written through pPlayerObject, because these fields belong to CPlayerMobile and the
            // parameter is only a CMobile.
            pPlayerObject->*each.fields.current = each.gauge.current;
            pPlayerObject->*each.fields.maximum = each.gauge.maximum;
        }
    }
    CGump* pStatus = FindTopLevelGump(&CGump::IsStatusGump, &mobile);
    if (!pStatus)
        return;
    for (const ToldGauge& each : told) {
        StatusInfoOf(*pStatus).*each.fields.shownCurrent = each.gauge.current;
        StatusInfoOf(*pStatus).*each.fields.shownMaximum = each.gauge.maximum;
    }
    // One redraw after all the gauges, even when a packet brings three.
    RedrawStatusGump(*pStatus);
}

Gauge ReadGauge(Packet packet, PacketOffset& at)
{
    // The maximum is first on the wire: 100 followed by 75 means 75 out of 100.
    const uint16_t maximum = PacketGetShort(packet, at);
    return {.maximum = maximum, .current = PacketGetShort(packet, at)};
}

// Null for a packet to ignore.
CMobile* UpdateGauge(Packet packet, const GaugeFields& fields, Gauge& gauge)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    // Filled in even when null is returned, so a caller should use it only with a mobile in hand.
    gauge = ReadGauge(packet, at);
    CMobile* pMobile = FindMobile(serial);
    if (at.overran() || !pMobile)
        return nullptr;
    ShowGauges(*pMobile, {{fields, gauge}});
    return pMobile;
}

} // namespace

void HandleStatusInfo(Packet packet)
{
    PacketOffset at;
    bool rename = false;
    bool extended = false;
    const StatusInfo info = ReadStatus(packet, at, rename, extended);
    if (at.overran())
        return;
    CMobile* pMobile = FindMobile(info.serial);
    // Only the long form carries the stats. With the zeros of a short one, a strength of 50 would
    // be reported as changed by -50.
    if (extended && pMobile && pMobile->IsPlayer())
        ReportStatChanges(*pPlayerObject, info);
    // The party and the target window go by serial, so they are updated even for a mobile that is
    // not known here.
    if (gParty.IsMember(info.serial))
        SetPartyMemberName(info.serial, info.name);
    SetTargetGumpHits(info.serial, info.hits, info.maxHits);
    if (pMobile)
        ShowStatus(*pMobile, info, rename);
    // Limited to the long form for the same reason: a short one would set the player's gold to 0.
    if (pMobile && pMobile->IsPlayer() && extended)
        ShowGold(info.gold);
}

void HandleMobileAttributes(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    // The three gauges must be read in this order, as each read moves the shared offset on by two
    // values.
    const Gauge hits = ReadGauge(packet, at);
    const Gauge mana = ReadGauge(packet, at);
    const Gauge stamina = ReadGauge(packet, at);
    CMobile* pMobile = FindMobile(serial);
    if (at.overran() || !pMobile)
        return;
    // Of the three, only hits go to the target window.
    SetTargetGumpHits(serial, hits.current, hits.maximum);
    ShowGauges(*pMobile, {{kHitsFields, hits}, {kManaFields, mana}, {kStaminaFields, stamina}});
}

void HandleHitsUpdate(Packet packet)
{
    Gauge hits;
    // Unlike the status packet, this one reaches the target window only when the mobile is known,
    // because UpdateGauge returns null otherwise.
    if (const CMobile* pMobile = UpdateGauge(packet, kHitsFields, hits))
        SetTargetGumpHits(pMobile->serial, hits.current, hits.maximum);
}

void HandleManaUpdate(Packet packet)
{
    Gauge mana;
    // The returned mobile is not needed, since mana is shown nowhere beyond what UpdateGauge has
    // already updated.
    UpdateGauge(packet, kManaFields, mana);
}

void HandleStaminaUpdate(Packet packet)
{
    Gauge stamina;
    // As with mana, storing and redrawing are finished inside the call.
    UpdateGauge(packet, kStaminaFields, stamina);
}
