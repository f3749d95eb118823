// The choice of a game server from the list that the login server sent.
#pragma once

#include "shared/base/gumps.h"

#include <string>
#include <string_view>

class CScrollChoiceGump;

// The list of servers with its sort row, the server played last with a button that plays it, and the two arrows.
// Nothing is painted of its own: the main menu shows through, and every click that no window in front takes is its.
class CShardMapGump : public CGump {
public:
    CShardMapGump();
    ~CShardMapGump() override;

    bool HitTest(Point at) const override;
    void HandleLButtonDown(Point /*at*/) override {}
    void HandleKeyPress(int code) override;
    void HandleEnter() override;
    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return true; }

    CScrollChoiceGump* GetChoiceList() const;

    // Sends the choice and deletes the screen; an id that no entry has is sent all the same.
    void SelectShard(int serverId);
    // Nothing unless the server played last is listed with a name.
    void PlaySelectedShard();
    void SelectCurrentShard() { SelectShard(currentId); }

    // The one played last when it is listed with a name, else the first of the packet.
    bool PreselectionListed() const;

    int currentId = 0;
    int preselectedId = 0;
    std::string preselectedName;
    Weak<CGump> pCancel;
    Weak<CGump> pAccept;
    Weak<CGump> pPlay;
    Weak<CGump> pList;
};

inline Weak<CGump> gShardMapGump;

// Makes the screen; null when it cannot be made.
CGump* CreateShardMapGump();

// The older list: a plain list box of the gump art, under a caption. It replaces an older list that is still up.
CGump* CreateServerChoiceList(int art, std::string_view caption);

// Remembers the server as the one played last and asks the login server for it.
void SendServerChoice(int serverId);

// One line of the server list of either screen; the id is what choosing it sends.
void AddServerChoice(CGump& screen, std::string_view text, int id, Hue hue);
void RedrawServerChoices(CGump& screen);

// A bar of three pictures in a row across the clip's width: art at the left, art + 1 repeated after it, and art + 2
// ending the bar at the clip's width from the left, over what lies there. False, with nothing drawn, when one of the
// three is missing.
bool DrawHorizontalGumpTiles(Point at, GumpArt art, PixelView target, const Rect& clip);

// The buttons of the screen; each gets the screen.
void ShardPlayLast(CGump& screen);
void ShardAccept(CGump& screen);
void ShardCancel(CGump& screen);
