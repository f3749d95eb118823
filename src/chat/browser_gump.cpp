/*
 * Shows one page at a time: OpenBrowserGump and the Back button only send a request over the GM
 * link, and the page appears when ShowPage is called with its text. Until the first one comes, the
 * body holds the loading page. The constructor puts the start page into an empty history so that
 * Back has an address, and `gBrowserGump` points to the open window so that opening it again
 * raises it.
 */
#include "chat/browser_gump.h"

#include "app/core/strings.h"
#include "app/game_state.h"
#include "chat/browser_history.h"
#include "chat/gms_sock.h"
#include "chat/html_box.h"
#include "shared/base/settings.h"
#include "ui/button_gump.h"
#include "ui/icon_grid.h"

Weak<BrowserGump> gBrowserGump;

namespace {

constexpr std::u16string_view kLoadingPage = u"<TITLE>LOADING</TITLE><BODY>Loading page, please wait...</BODY>";
constexpr std::u16string_view kPageCommand = u"/g ";
constexpr std::u16string_view kLeaving = u"leaving";
constexpr std::string_view kStartPagePath = "/default.htm";
constexpr Rect kDefaultPlace{0, 0, 640, 480};

void AskForPage(std::u16string_view address)
{
    SendGMSCommand(GMSCommand::GetPage, std::u16string(kPageCommand) + std::u16string(address));
}

} // namespace

std::u16string StartPageAddress()
{
    return Widen("http://" + gStartPageHost + std::string(kStartPagePath));
}

BrowserGump::BrowserGump(Point at, Size extent) : HTMLGump(at, extent)
{
    typeLabel = "BrowserGump";
    gBrowserGump = this;
    centreTitle = true;
    pBodyView = &AddChild<HTMLBox>(this, 0, 0, false, false);
    pBodyView->SetText(kLoadingPage);
    SetTitle(pBodyView->document()->title());
    if (gBrowserHistory.count == 0) {
        gBrowserHistory.Entry(0) = StartPageAddress();
        gBrowserHistory.count = 1;
        gBrowserHistory.position = 0;
    }
    AddStandardButton(StandardButton::Close, ButtonPlace::Own);
    AddStandardButton(StandardButton::Resize, ButtonPlace::Own);
    AddStandardButton(StandardButton::Back, ButtonPlace::Right);
    SetSize(extent.width, extent.height);
}

BrowserGump::~BrowserGump()
{
    // A newer browser may have taken the pointer by now, and must keep it.
    if (gBrowserGump.get() == this)
        gBrowserGump = nullptr;
    if (gInGame)
        SendGMSCommand(GMSCommand::Echo, kLeaving);
}

void BrowserGump::ShowPage(std::u16string_view text)
{
    pBodyView->SetText(text);
    SetTitle(pBodyView->document()->title());
    RedrawFrame();
    LayoutControls();
}

// The way back alternates between the two newest addresses.
void BrowserGump::HandleButtonPress(int id)
{
    BrowserHistory& history = gBrowserHistory;
    if (id != StandardButton::Back || history.position < 0)
        return;
    AskForPage(history.Entry(history.position));
    // With entries 0 and 1 and the position at 0, the first press asks for entry 0 and moves to 1,
    // the next asks for entry 1 and moves back to 0. With a single entry the position drops to -1,
    // which disables Back until an address is added.
    history.position += history.position == history.count - 1 ? -1 : 1;
}

void BrowserGump::UpdateButtonStates()
{
    for (int type = StandardButton::Confirm; type < StandardButton::Count; ++type) {
        if (CButtonGump* pButton = button(type))
            pButton->disabled = type == StandardButton::Back && gBrowserHistory.position < 0;
    }
}

void OpenBrowserGump()
{
    if (BrowserGump* pOpen = gBrowserGump) {
        pOpen->BringToFront();
    } else {
        const bool remembered = gBrowserPlace.area.left != -1;
        const Rect area = remembered ? gBrowserPlace.area : kDefaultPlace;
        BrowserGump& browser = OpenTopLevel<BrowserGump>(area.corner(), area.size());
        if (remembered && gBrowserPlace.minimised)
            MinimizeGump(browser);
    }
    AskForPage(StartPageAddress());
}
