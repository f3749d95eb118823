// The pre-game screens on the sample art and fonts, with a stand-in server on the other end of the connection, and
// the player's hand on the mouse and the keys.
#pragma once

#include "net/client_sock.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/multcli.h"
#include "standin/login.h"
#include "standin/server.h"
#include "ui/gump_fixture.h"
#include "ui/waiting_gump.h"

#include <memory>
#include <optional>

class PregameServerFixture : public GumpFixture {
protected:
    void SetUp() override
    {
        StartOnSampleData();
        HueManager::startup();
        server.emplace(sandbox.installFolder());
        ASSERT_EQ(server->failure(), "");
        gClientSock = std::make_shared<CClientSock>();
        ASSERT_TRUE(gClientSock->Connect(server->endpoint()));
        gConnectionActive = true;
    }

    void TearDown() override
    {
        gClientSock.reset();
        GumpFixture::TearDown();
    }

    template <class Handler>
    static void Deliver(Handler handler, const standin::Make& packet)
    {
        const std::vector<uint8_t> bytes = packet.finished();
        handler(Packet(bytes));
    }

    // What the server has had of that id, once the client's sending has had time to arrive.
    standin::Received Sent(uint8_t id)
    {
        for (int pass = 0; pass < 100'000 && server->Last(id).bytes.empty(); ++pass) {
            gClientSock->SelectPoll();
            server->Poll();
        }
        return server->Last(id);
    }

    // Runs the sending out, and counts what came of one id.
    size_t SentCount(uint8_t id)
    {
        for (int pass = 0; pass < 1000; ++pass) {
            gClientSock->SelectPoll();
            server->Poll();
        }
        return server->Count(id);
    }

    // Enter or Escape as the window procedure hands them on.
    static void Key(int code) { HandleSpecialKey(code); }

    // The texts of the boxes that are up, front first.
    static std::vector<std::string> BoxTexts()
    {
        std::vector<std::string> texts;
        for (CGump* pGump : TopLevelGumps()) {
            if (pGump->IsWaitingGump())
                texts.push_back(static_cast<CWaitingGump*>(pGump)->text);
        }
        return texts;
    }

    std::optional<standin::Server> server;
};
