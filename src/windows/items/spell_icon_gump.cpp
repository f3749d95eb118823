/*
 * Builds the icon window of one spell, finds such a window among the open top-level ones, and
 * sends the text commands that cast a spell. Both senders set gLastSpell first, and the spellbook
 * reads it for its ribbon and its opening spread.
 */
#include "windows/items/spell_icon_gump.h"

#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "windows/items/spells.h"

#include <string>

namespace {

constexpr GumpArt kFirstSpellIcon = 2240;
constexpr int kWidthStep = 8;
constexpr uint8_t kCastFromBookCommand = 39;
constexpr uint8_t kCastFromIconCommand = 86;

} // namespace

CSpellIconGump::CSpellIconGump(Point at, int spell) : CWindowGump("spellicon gump", at), spell_(spell)
{
    const GumpArt art = kFirstSpellIcon + spell;
    const Size picture = GetGumpArtSize(art);
    // Rounds the width up to a multiple of 8: 44 becomes 48, and 48 stays.
    size = {(picture.width + kWidthStep - 1) / kWidthStep * kWidthStep, picture.height};
    gumpArt = art;
    DrawGumpArt(PixelCopyTransparent, art, {}, CreateFrame(kFullFrame, size, "spellicon frame"));
}

void CSpellIconGump::TakeHold()
{
    BeginDrag(bounds().centre());
    click.pressed = true;
    MouseManager::SetCapture(this);
}

void CSpellIconGump::OnDoubleClick(Point)
{
    SendCastFromIcon(spell_);
}

CSpellIconGump* FindSpellIcon(int spell)
{
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsSpellIconGump() && static_cast<CSpellIconGump*>(pGump)->spell() == spell)
            return static_cast<CSpellIconGump*>(pGump);
    }
    return nullptr;
}

void SendCastFromBook(int spell, Serial book)
{
    gLastSpell = spell;
    // Spells count from 0 here and from 1 in the command: spell 0 from the book with serial 5 is
    // sent as "1 5".
    SendTextCommand(kCastFromBookCommand, std::to_string(spell + 1) + " " + std::to_string(book));
}

void SendCastFromIcon(int spell)
{
    gLastSpell = spell;
    SendTextCommand(kCastFromIconCommand, std::to_string(spell + 1));
}
