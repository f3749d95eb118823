#include "windows/pregame/server_choice_gump.h"

#include "ui/choice_list_gump.h"
#include "windows/pregame/shard_map_gump.h"

#include <algorithm>

namespace {

// Where the shard screen has its list.
constexpr Rect kListArea{150, 90, 550, 406};

} // namespace

CServerChoiceGump::CServerChoiceGump(GumpArt art, std::string_view caption)
    : CGump("CServerChoiceGump", kListArea.corner(), kListArea.size())
{
    auto& list = AddChild<CScrollChoiceGump>(*this, art, Rect::At({}, kListArea.size()), nullptr, true);
    const size_t length = std::min(caption.size(), CChoiceListGump::kMaxChoiceText);
    std::copy_n(caption.begin(), length, list.description.begin());
    list.description[length] = '\0';
    list.Redraw();
    pList_ = &list;
}

CServerChoiceGump::~CServerChoiceGump()
{
    if (gServerChoiceGump == this)
        gServerChoiceGump = nullptr;
    // The list goes first: whether it was closed with a choice decides what comes next.
    delete pList_.get();
}

CScrollChoiceGump* CServerChoiceGump::GetChoiceList() const
{
    return static_cast<CScrollChoiceGump*>(pList_.get());
}

// The list has put the line's own text into Servername: this list has no names of its own to look it up in.
void CServerChoiceGump::Choose(int serverId)
{
    SendServerChoice(serverId);
    if (CScrollChoiceGump* pChoices = GetChoiceList())
        pChoices->closedWithoutChoice = false;
    delete this;
}

CGump* CreateServerChoiceList(int art, std::string_view caption)
{
    // A newer list replaces the one before; the player is still connected and choosing.
    if (auto* pOld = static_cast<CServerChoiceGump*>(gServerChoiceGump.get())) {
        if (CScrollChoiceGump* pChoices = pOld->GetChoiceList())
            pChoices->GoQuietly();
        delete pOld;
    }
    auto* pScreen = new CServerChoiceGump(art, caption);
    gServerChoiceGump = pScreen;
    return pScreen;
}
