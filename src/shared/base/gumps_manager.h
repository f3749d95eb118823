// The window manager: the top-level windows in their order, the keyboard focus and the modal box. It finds, updates,
// draws, opens and closes windows.
#pragma once

#include "shared/base/gumps.h"

#include <string_view>

class CObj;

extern CGump* gFrontGump;
extern CGump* gBackGump;

// While it is set, the mouse reaches nothing else.
extern Weak<CGump> gModalGump;

// Changed only by SetFocus and KillFocus.
extern Weak<CGump> gFocusGump;

extern Weak<CGump> gToolTipGump; // lives only while a frame is drawn
extern Weak<CGump> gOptionsGump;
extern Weak<CGump> gRadarGump;

// Where the last cascaded container window went.
constexpr int kContainerCascadeStep = 16;
extern int gContainerCascadeX;
extern int gContainerCascadeY;

// Front to back.
inline GumpWalk TopLevelGumps()
{
    return GumpWalk::FrontToBack(gFrontGump);
}

// The front-most top-level window of a kind; with an owner, the one that shows that object.
CGump* FindTopLevelGump(GumpKind kind, const CDrawItem* pOwner = nullptr);

// The types that OpenGump knows. Any other number is the gump art of a container window.
namespace GumpType {
enum : int {
    Journal = 7,
    Status = 8,
    Paperdoll = 10,
    Shop = 48,
    Stack = 49,
    Options = 5000,
    LargeRadar = 5010,
    SmallRadar = 5011,
};
} // namespace GumpType

// Which of a mobile's windows is wanted. Of other objects only Plain finds the container window.
enum class ObjectWindow { Plain, Paperdoll, Shop };

// Which overhead text counts as lying under a point.
enum class Barks { All, Pickable, None };

struct MessageBoxOptions {
    CGump* pHidden = nullptr; // a window that is made visible again when the box is closed
    bool large = false;
    bool busy = false; // a large box shows the busy cursor while it is open
    bool returnToMenu = false;
};

namespace CGumpManager {

extern Weak<CGump> mouseonGump;  // under the pointer at the last mouse update
extern Weak<CGump> helpTextGump; // the popup help window

void startup();
void shutdown();

// Makes the back buffer anew at the screen's size. No frame is presented before the first call.
void RebuildDC();

// The deepest gump under a point of the screen.
CGump* GetGumpAt(Point onScreen, const CGump* pSkipped = nullptr, Barks barks = Barks::All);

// Draws the windows over the world. When `final`, it then presents the frame and takes them off again.
void DrawAllGumps(const Rect& clip, bool final = true);
void PresentFrame();

// Keeps the pixels of an area, to be put back once the frame has been presented.
void SaveBackgroundRect(const Rect& area);

void SetFocus(CGump* pGump);
void KillFocus();

void Update();
void UpdateBarks();
void RepositionBarks();
// Every speech and system line.
void DeleteBarks();

// Opens a window of a GumpType, or raises and restores the one that is open. Null when it cannot be opened.
CGump* OpenGump(CObj* pObject, int type, CGump* pParent = nullptr, bool isContainer = false);

// Searches a list of siblings and all their children.
CGump* FindGumpForObject(const CDrawItem* pObject, ObjectWindow wanted = ObjectWindow::Plain,
                         CGump* pList = gFrontGump);

// The paperdoll or container window that an item is seen in.
CGump* FindGumpDisplayingItem(const CObj* pItem);

// A modal box with an OK button.
CGump* OpenWaitingGump(std::string_view text, const MessageBoxOptions& options = {});
CGump* OpenWaitingGump(std::u16string_view text, const MessageBoxOptions& options = {});

void CloseGumpsOnDeath();
void CloseAllGumps();
void CloseGenericGump(uint32_t gumpId, uint32_t buttonId);

// Deletes all but the game area, its edges, the speech line and the quest pointer.
void ResetGumps();

// Empty when the id has no text.
std::u16string_view GetHelpText(int id);

} // namespace CGumpManager

GumpArt GetContainerGumpArt(Graphic itemGraphic);

// Where items lie in the picture of a container.
Rect GetContainerItemRect(GumpArt art);

// Whether overhead text stands for its speaker when it is clicked.
bool IsBarkOwnerPickable(const CGump& bark);

void ShowQuestPointer(Point targetTile, bool active);
