// The game servers of the older combined list: a plain list box under a caption, over the main menu, without the
// shard screen's buttons. A pick chooses the server as the shard screen does.
#pragma once

#include "shared/base/gumps.h"

#include <string_view>

class CScrollChoiceGump;

// Holds the list and nothing else: it is hit, and drawn, where the list is.
class CServerChoiceGump : public CGump {
public:
    CServerChoiceGump(GumpArt art, std::string_view caption);
    ~CServerChoiceGump() override;

    bool HitTest(Point at) const override { return HitTestChildren(at); }
    bool IsTransparent() const override { return true; }

    CScrollChoiceGump* GetChoiceList() const;
    // Sends the choice and deletes the holder, and the list with it.
    void Choose(int serverId);

private:
    Weak<CGump> pList_;
};

inline Weak<CGump> gServerChoiceGump;
