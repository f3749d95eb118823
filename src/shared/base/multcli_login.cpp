#include "shared/base/multcli_login.h"

#include "app/core/report.h"
#include "app/core/strings.h"
#include "app/game_state.h"
#include "net/client_sock.h"
#include "shared/base/config.h"
#include "shared/base/multcli.h"
#include "shared/base/settings.h"
#include "text/unicode_font.h"
#include "ui/waiting_gump.h"
#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/character_creation.h"
#include "windows/pregame/login_gump.h"

std::list<SessionRecord> gConnStateList;
SessionRecord* gSession = nullptr;

namespace {

constexpr size_t kMaxLoginServers = 8;

struct LoginServerEntry {
    std::string host; // resolved anew at each attempt
    platform::Endpoint numeric;
};

struct LoginServerList {
    std::vector<LoginServerEntry> entries;
    size_t current = 0;

    void Add(std::string_view value)
    {
        if (entries.size() == kMaxLoginServers)
            return;
        if (const std::optional<HostAddress> numeric = ParseNumericAddress(value))
            entries.push_back({.numeric = {numeric->address, numeric->port}});
        else
            entries.push_back({.host = std::string(value)});
    }

    void PickAtRandom() { current = Random(static_cast<int>(entries.size())); }
};

LoginServerList gLoginServerList;
LoginServerList gBackupLoginServerList;

// One for all hosts: the step carries over from one to the next.
size_t gAddressRotor = 0;

LoginServerList& ListOf(ServerList which)
{
    return which == ServerList::Login ? gLoginServerList : gBackupLoginServerList;
}

bool TryEach(ServerList which)
{
    LoginServerList& list = ListOf(which);
    list.PickAtRandom();
    for (size_t attempt = 0; attempt < list.entries.size(); ++attempt) {
        if (gClientSock->Connect(ChooseServer(which)))
            return true;
        list.current = (list.current + 1) % list.entries.size();
    }
    return false;
}

struct WaitingStep {
    const char* pText;
    CGump* pScreen; // hidden while the box is up
    bool cancellable;
};

// The box of the step that the login now waits for, in place of any other.
void ShowWaitingStep(const WaitingStep& step)
{
    delete gWaitingGump.get();
    if (step.pScreen)
        step.pScreen->visible = false;
    auto* pBox = new CWaitingGump(step.pText, {.pHidden = step.pScreen, .busy = true, .large = true});
    if (!step.cancellable)
        pBox->HideButton();
    gWaitingGump = pBox;
    pBox->AddToParent(nullptr);
}

} // namespace

void AddLoginServer(std::string_view value)
{
    gLoginServerList.Add(value);
}
void AddBackupLoginServer(std::string_view value)
{
    gBackupLoginServerList.Add(value);
}

platform::Endpoint ResolveHostAddress(std::string_view text)
{
    const size_t comma = text.find(',');
    const auto port = static_cast<uint16_t>(comma == text.npos ? 0 : ParseInt(text.substr(comma + 1)));
    const std::vector<uint32_t> addresses = platform::ResolveHost(text.substr(0, comma));
    if (addresses.empty())
        return {.port = port};
    if (gAddressRotor >= addresses.size())
        gAddressRotor = 0;
    return {addresses[gAddressRotor++], port};
}

bool HasServers(ServerList which)
{
    return !ListOf(which).entries.empty();
}

platform::Endpoint ChooseServer(ServerList which)
{
    ZOReport::trace("File:%s, Function:ChooseServer: begin.\n", __FILE__);
    gWorldEntered = false;
    if (gClientSock) {
        gClientSock->SetGameMode(false);
        gClientSock->SuppressLoginCipher(false);
    }

    // Nothing was ever configured to go to, and the stale choice of an earlier call is not reused. The caller gives up:
    // marking the client as shutting down would leave a running client that sends nothing and cannot be closed.
    const LoginServerList& list = ListOf(which);
    if (list.entries.empty())
        return {};
    const LoginServerEntry& entry = list.entries[list.current];
    return entry.host.empty() ? entry.numeric : ResolveHostAddress(entry.host);
}

bool ConnectToLoginServer()
{
    gConnectionActive = true;
    if (gClientSock->isOpen())
        return true;

    const bool connected = TryEach(ServerList::Login);
    gLoginServerList.PickAtRandom(); // where a reconnect will go
    if (!connected && !TryEach(ServerList::Backup)) {
        gConnectionActive = false;
        return false;
    }
    gSession = &gConnStateList.emplace_back(SessionRecord{.connection = gClientSock});
    return true;
}

void VerifyAccount(std::string_view account, std::string_view password, uint8_t loginKey)
{
    ShowWaitingStep({.pText = "Verifying Account... ", .pScreen = gAcctLoginGump, .cancellable = true});
    SendPacket(BuildAccountLogin(account, password, loginKey));
}

void CreateCharacter()
{
    ShowWaitingStep({.pText = "Creating character... ", .pScreen = gCityChoiceGump, .cancellable = false});
    UnicodeSetStyle(0);
    // A new character has no password: one typed for another character must not become its own.
    SendPacket(BuildCreateCharacter(CApp::name, {}, NewCharSettings, gDefaultChar));
}

void EnterWorld(std::string_view name, std::string_view password, uint32_t slot)
{
    ShowWaitingStep({.pText = "Entering Quarnath...", .pScreen = gLoginGump, .cancellable = true});
    SendPacket(BuildPlayCharacter(name, password, slot));
    gAllowWindowResize = true;
}
