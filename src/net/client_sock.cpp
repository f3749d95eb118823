#include "net/client_sock.h"

#include "app/core/byte_writer.h"
#include "app/core/exit_list.h"
#include "app/core/report.h"
#include "app/game_state.h"
#include "net/builders_login.h"
#include "net/cipher_file.h"
#include "net/dispatch.h"
#include "net/login_lists.h"
#include "net/packet_input.h"
#include "net/packet_output.h"
#include "platform/clock.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "ui/waiting_gump.h"

#include <cstdio>

std::shared_ptr<CClientSock> gClientSock;
std::shared_ptr<CClientSock> gPreviousClientSock;
bool gConnectionActive = false;
int gReconnectCountdown = 0;
uint32_t gRelayKey = 0;

namespace {

constexpr int kPassesPerReconnect = 13;
constexpr uint32_t kLostPassMilliseconds = 76;
constexpr const char* kClosedReason = "Exiting due to closed connection.";

void Reconnect()
{
    gClientSock = std::make_shared<CClientSock>();
    if (gSession)
        gSession->connection = gClientSock;
    // Connected through a backup alone, there is no login server to go back to: the client stops wanting the
    // connection, the box stays, and a new login from the form tries the backups again.
    if (!HasServers(ServerList::Login)) {
        gConnectionActive = false;
        return;
    }
    if (gClientSock->Connect(ChooseServer(ServerList::Login)))
        VerifyAccount(gAcctID, gAcctPassword, gNextLoginKey);
}

} // namespace

void SendPacket(const OutPacket& packet)
{
    if (gClientSock && !gTearingDown)
        gClientSock->SendPacket(packet);
}

bool IsGameConnectionOpen()
{
    return gClientSock && gClientSock->isOpen();
}

CClientSock::CClientSock()
    : input_(std::make_unique<PacketInput>()), output_(std::make_unique<PacketOutput>()),
      localAddress_(platform::LocalAddress())
{
    ZOReport::message("CClientSock::CClientSock(): begin.\n");
}

CClientSock::~CClientSock() = default;

bool CClientSock::Connect(platform::Endpoint server)
{
    Close();
    input_->Clear();
    output_->Clear();
    loginRefused_ = false;

    const KeyRing* pRing = LoadKeyRing();
    if (!pRing)
        return false;
    if (m_sock.Open(platform::Socket::Kind::Tcp)) {
        std::fputs("socket creation failed\n", stderr);
        return false;
    }
    m_sock.SetNoDelay();
    if (m_sock.Connect(server)) {
        Close();
        return false;
    }

    if (gRelayKey == 0)
        gRelayKey = localAddress_;
    output_->StartCiphers(*pRing, gRelayKey);
    if (!SendSeed(gRelayKey)) {
        Close();
        return false;
    }
    SetNonBlocking();
    return true;
}

// Ahead of the output, while the socket still blocks.
bool CClientSock::SendSeed(uint32_t seed)
{
    ByteWriter writer;
    writer.u32be(seed);
    for (Bytes rest = writer.written(); !rest.empty();) {
        const platform::Transfer sent = m_sock.Send(rest);
        if (sent.error)
            return false;
        rest = rest.subspan(sent.count);
    }
    return true;
}

void CClientSock::SuppressLoginCipher(bool suppressed)
{
    output_->loginCipherSuppressed = suppressed;
}

void CClientSock::SetGameMode(bool gameMode)
{
    input_->SetGameMode(gameMode);
    output_->gameMode = gameMode;
}

bool CClientSock::gameMode() const
{
    return output_->gameMode;
}

void CClientSock::SendPacket(const OutPacket& packet)
{
    if (packet.id() == PacketId::AccountLogin)
        loginRefused_ = false;
    AppendSendBuffer(packet.Finish());
}

void CClientSock::AppendSendBuffer(Bytes bytes)
{
    output_->Append(bytes);
}

bool CClientSock::Flush()
{
    if (!CheckOpen())
        return false;
    const platform::Transfer sent = m_sock.Send(output_->Prepare());
    if (sent.error && !sent.error.wouldBlock()) {
        CloseAsLost("socket error in send");
        return false;
    }
    output_->Sent(sent.count);
    return !output_->empty();
}

void CClientSock::FlushAll()
{
    while (Flush()) {
    }
}

void CClientSock::Disconnect()
{
    gConnectionActive = false;
    gOnGameServer = false;
    SendPacket(BuildDisconnectNotice());
    SetBlocking();
    FlushAll();
    SetNonBlocking();
    Close();
}

void CClientSock::SelectPoll()
{
    const std::shared_ptr<CClientSock> self = weak_from_this().lock(); // should it be replaced, until the poll returns
    if (!CheckOpen())
        return;
    const std::optional<platform::Readiness> ready = m_sock.Poll(!output_->empty());
    if (!ready)
        return;
    if (ready->exceptional) {
        CloseAsLost("exception state on socket");
        return;
    }

    bool peerClosed = false;
    if (ready->readable && !input_->room().empty()) {
        const platform::Transfer read = m_sock.Receive(input_->room());
        if (read.error && !read.error.wouldBlock()) {
            ReportSocketError(read.error);
            CloseAsLost(kClosedReason);
            return;
        }
        input_->Received(read.count);
        peerClosed = !read.error && read.count == 0;
    }
    if (ready->writable && !peerClosed)
        Flush();
    if (gClientSock == self)
        ProcessInput(peerClosed);
}

void CClientSock::ProcessInput(bool peerClosed)
{
    if (!DispatchWaitingPackets())
        return;
    const bool ended = input_->broken() || (peerClosed && !input_->backlogged());
    if (!ended)
        return;
    input_->ReleaseHeldPackets();
    if (DispatchWaitingPackets() && isOpen())
        CloseAsLost(kClosedReason);
}

bool CClientSock::DispatchWaitingPackets()
{
    const CClientSock* pCurrent = gClientSock.get();
    while (const std::optional<Packet> packet = input_->Next()) {
        DispatchPacket(*packet);
        if (gClientSock.get() != pCurrent)
            return false;
    }
    return true;
}

void CClientSock::DispatchPacket(Packet packet)
{
    if (packet.id() == PacketId::LoginDenied)
        loginRefused_ = true;
    RoutePacket(packet);
}

bool CClientSock::CheckOpen()
{
    if (isOpen())
        return true;
    if (!gTearingDown)
        ConnectionLost("dunno, select with invalid socket");
    return false;
}

void CClientSock::CloseAsLost(const char* pReason)
{
    Close();
    ConnectionLost(pReason);
}

void CClientSock::ConnectionLost(const char* pReason)
{
    const std::shared_ptr<CClientSock> self = weak_from_this().lock(); // a reconnect replaces it
    // A server hangs up after it has refused a login. The player has been told why, and the same password would only be
    // refused again.
    if (loginRefused_)
        gConnectionActive = false;
    if (!gConnectionActive)
        return;

    ZOReport::trace("%s\n", pReason);
    // Before the world is whole, what was said there (the welcome, the first speech) would stand over the login
    // screens that come next.
    if (!gInGame)
        CGumpManager::DeleteBarks();
    // A box whose button is hidden waits for a step that will not come now: the loss box takes its place. Its button
    // leads back to the menu and the account form: in the world no reconnect is made, and a box that only closed
    // would open again at the next failing pass, over a world that the server has left.
    if (!gWaitingGump || !gWaitingGump->buttonShown()) {
        delete gWaitingGump.get();
        delete gDragGump.get();
        gWaitingGump =
            static_cast<CWaitingGump*>(CGumpManager::OpenWaitingGump("Connection lost", {.returnToMenu = true}));
    }
    if (--gReconnectCountdown <= 0) {
        gReconnectCountdown = kPassesPerReconnect;
        if (!gInGame)
            Reconnect();
    }
    GraphicManager::renderFrame();
    platform::Sleep(kLostPassMilliseconds);
}

void CClientSock::ReportSocketError(platform::SocketError error)
{
    std::fprintf(stderr, "%s\n", error.text().c_str());
}
