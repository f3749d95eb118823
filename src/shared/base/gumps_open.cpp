// Opening windows by their type.
#include "shared/base/gumps_manager.h"

#include "app/core/report.h"
#include "app/main_window.h"
#include "render/back_buffer.h"
#include "render/skip_draw.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "text/text_gump.h"
#include "ui/icon_grid.h"
#include "ui/waiting_gump.h"
#include "windows/character/paperdoll_gump.h"
#include "windows/character/status_gump.h"
#include "windows/commerce/shop_gump.h"
#include "windows/items/container_gump.h"
#include "windows/items/stack_gump.h"
#include "windows/maps/pointer_gump.h"
#include "windows/maps/radar_gump.h"
#include "windows/options/options_gump.h"
#include "world/obj.h"

// Opens a window by its type number, or brings back the one already open. OpenGump asks
// FindOpenWindow first; only when that finds none does MakeWindow build a new window, which is
// then added to its parent. The type also serves as the gump art number from which the window's
// size is taken. Container windows share the two cascade counters, which move on with each one
// placed. Modal boxes take a separate path that ends in gModalGump.
int gContainerCascadeX = kContainerCascadeStep;
int gContainerCascadeY = kContainerCascadeStep;

namespace {

constexpr Point kShopPosition{150, 5};
constexpr Point kPointerInStackWindow{50, 37};
constexpr int kContainerMargin = 10;
constexpr GumpArt kOptionsArts[] = {5000, 5001};

ObjectWindow WindowOfType(int type)
{
    if (type == GumpType::Paperdoll)
        return ObjectWindow::Paperdoll;
    return type == GumpType::Shop ? ObjectWindow::Shop : ObjectWindow::Plain;
}

CGump* FindOpenWindow(const CObj* pObject, int type)
{
    // Finds nothing when there is no object. The options window and the journal are therefore
    // looked up below without one.
    if (CGump* pGump = CGumpManager::FindGumpForObject(pObject, WindowOfType(type)))
        return pGump;
    if (type == GumpType::Options)
        return gOptionsGump;
    return type == GumpType::Journal ? FindTopLevelGump(&CGump::IsTextGump) : nullptr;
}

int AdvanceCascade(int& place, int length, int screenLength)
{
    // The step is added before use, so a counter at 16 gives 32 first. On a screen 800 wide, a
    // window 200 wide may go to 576, since 776 is below 784. The next place, 592, would reach 792
    // and wraps to 16. The reference keeps the result for the next window.
    place += kContainerCascadeStep;
    if (place + length >= screenLength - kContainerCascadeStep)
        place = kContainerCascadeStep;
    return place;
}

Point NextContainerPosition(Size size)
{
    // Without cascading each container goes to the same corner: 200 wide on a screen of 800, it
    // lies at x 590.
    if (!gOffsetGumps)
        return {gScreenWidth - size.width - kContainerMargin, kContainerMargin};
    // The two axes wrap separately, so x can return to 16 while y goes on.
    return {AdvanceCascade(gContainerCascadeX, size.width, gScreenWidth),
            AdvanceCascade(gContainerCascadeY, size.height, gScreenHeight)};
}

CGump* MakeShop(CObj* pVendor)
{
    // Searches again from the front after each deletion, so no pointer to a deleted window is
    // followed. Open shops go even when there is no vendor.
    while (CGump* pShop = FindTopLevelGump(&CGump::IsShopGump))
        delete pShop;
    if (pVendor)
        return NewShopGump(kShopPosition, *pVendor);
    ZOReport::warning("CGumpManager::OpenGump, case '48': Prevented client crash by not calling 'NEW CShopGump(150, 5, "
                      "pObj);' when pObj==NULL. Return value will also be NULL.\n");
    return nullptr;
}

CGump* MakeOptions()
{
    // Both pictures must be present before the window is built. A width of 0 counts as missing.
    for (const GumpArt art : kOptionsArts) {
        if (GetGumpArtSize(art).width == 0) {
            ShowMessageBox("Missing ClientCfg GUMP art!", "Error");
            return nullptr;
        }
    }
    return gOptionsGump = NewOptionsGump();
}

// Asking for a radar while one is open gives the small one.
CGump* MakeRadar(int type)
{
    if (gRadarGump) {
        // One pointer serves both sizes of radar, so the old window goes before the new one is
        // stored.
        delete gRadarGump.get();
        type = GumpType::SmallRadar;
    }
    return gRadarGump = NewRadarGump({}, type);
}

CGump* MakeWindow(CObj* pObject, int type, bool isContainer)
{
    const Size size = GetGumpArtSize(type);
    const Point topRight{gScreenWidth - size.width, 0};
    switch (type) {
    case GumpType::Journal:
        return NewTextGump({});
    case GumpType::Status:
        return pObject ? NewStatusGump(*pObject, !pObject->IsPlayer()) : nullptr;
    case GumpType::Paperdoll:
        return pObject ? NewPaperdollGump(topRight, *pObject, size) : nullptr;
    case GumpType::Shop:
        return MakeShop(pObject);
    case GumpType::Stack:
        // Puts the pointer 50 right of and 37 below the window's corner: with the pointer at 300,
        // 200 the window opens at 250, 163.
        return pObject ? NewStackGump(MouseManager::GetPosition() - kPointerInStackWindow, *pObject) : nullptr;
    case GumpType::Options:
        return MakeOptions();
    case GumpType::LargeRadar:
    case GumpType::SmallRadar:
        return MakeRadar(type);
    default:
        if (!isContainer)
            return new CGump(topRight, pObject, 1, size);
        // The cascade advances only when there is an object, so a failed request leaves no gap.
        return pObject ? NewContainerGump(NextContainerPosition(size), *pObject, type) : nullptr;
    }
}

template <class Text>
CGump* OpenModalBox(Text text, const MessageBoxOptions& options)
{
    // Designated initialisers must follow the order in which WaitingBoxOptions declares its
    // members, with busy before large, unlike MessageBoxOptions.
    const WaitingBoxOptions box{
        .pHidden = options.pHidden, .busy = options.busy, .large = options.large, .returnToMenu = options.returnToMenu};
    return gModalGump = &OpenTopLevel<CWaitingGump>(text, box);
}

} // namespace

CGump* CGumpManager::OpenGump(CObj* pObject, int type, CGump* pParent, bool isContainer)
{
    // Held weakly because raising or restoring the window may delete it. It is tested again after
    // BringToFront, and the result can be null.
    if (const Weak<CGump> open = FindOpenWindow(pObject, type)) {
        open->BringToFront();
        if (open && open->minimised)
            RestoreGump(*open);
        return open;
    }
    CGump* pWindow = MakeWindow(pObject, type, isContainer);
    if (pWindow)
        pWindow->AddToParent(pParent);
    return pWindow;
}

CGump* CGumpManager::OpenWaitingGump(std::string_view text, const MessageBoxOptions& options)
{
    return OpenModalBox(text, options);
}

CGump* CGumpManager::OpenWaitingGump(std::u16string_view text, const MessageBoxOptions& options)
{
    return OpenModalBox(text, options);
}

void ShowQuestPointer(Point targetTile, bool active)
{
    CGump* pPointer = FindTopLevelGump(&CGump::IsPointerGump);
    if (!pPointer) {
        // Made even when inactive, and then hidden by the last line, so later calls find and reuse
        // it.
        pPointer = NewPointerGump(targetTile, active);
        if (!pPointer)
            return;
        pPointer->AddToParent(nullptr);
    } else if (active) {
        // Hiding the pointer leaves its former target unchanged; only an active call moves it.
        SetQuestPointerTarget(*pPointer, targetTile);
    }
    pPointer->visible = active;
}
