#include "app/character_folder.h"
#include "app/core/strings.h"
#include "app/game_state.h"
#include "net/builders_login.h"
#include "net/client_sock.h"
#include "net/handlers/login.h"
#include "net/login_lists.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "shared/base/settings.h"
#include "standin/host.h"
#include "standin/login.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "ui/waiting_gump.h"
#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/shard_map_gump.h"
#include "world/map_manager.h"
#include "world/player.h"

#include <gtest/gtest.h>

using headless::gDevices;
using standin::Make;

namespace {

// An arbitrary key that the relay hands out. Tests look for it in the game login and in the seed
// of a new connection.
constexpr uint32_t kRelayKey = 0xC0FFEE42;
constexpr uint32_t kOtherHost = 0x0A000001;

class Login : public testing::Test {
protected:
    // The client's own address decides whether a relay to the stand-in keeps the connection.
    void Start(uint32_t localAddress = kOtherHost, const std::function<std::string(uint16_t port)>& loginFile = nullptr)
    {
        sandbox.UseSampleData();
        WriteFile("zo.cfg", "ClientFirstLaunch=no\n");
        // The server has to be up before login.cfg is written, since the file may name its port.
        // The file and the local address must both be in place before the client starts.
        server.emplace(sandbox.installFolder());
        if (loginFile)
            WriteFile("login.cfg", loginFile(server->endpoint().port));
        gDevices.localAddress = localAddress;
        client.emplace();
        client->OnEveryPass([this] { server->Poll(); });
        // Credentials for the tests that skip the account form. The test that types them in clears
        // both first.
        gAcctID = "traveller";
        gAcctPassword = "lantern";
    }

    // What the screens would have made: each is plain, so that what a handler leaves is what the test sees.
    static CGump* PlantScreen(Weak<CGump>& global, const char* pLabel)
    {
        // A plain gump takes the place of the real screen behind the global handle. It has no
        // behaviour of its own that could hide or close it.
        CGump* pScreen = &OpenTopLevel<CGump>(pLabel);
        global = pScreen;
        return pScreen;
    }

    // The real one, for the handlers that change its rows.
    static CGump* PlantCharacterScreen()
    {
        CGump* pScreen = CreateLoginGump();
        pScreen->AddToParent(nullptr);
        gLoginGump = pScreen;
        return pScreen;
    }

    static std::vector<CWaitingGump*> Boxes()
    {
        // Waiting boxes are found by walking the top-level gumps and not through gWaitingGump, so
        // a test can also tell that there is none or more than one.
        std::vector<CWaitingGump*> boxes;
        for (CGump* pGump : TopLevelGumps()) {
            if (pGump->IsWaitingGump())
                boxes.push_back(static_cast<CWaitingGump*>(pGump));
        }
        return boxes;
    }

    static void CloseBoxes()
    {
        // Boxes returns a list of its own, so deleting gumps here does not disturb the walk over
        // the top-level gumps.
        for (CWaitingGump* pBox : Boxes())
            delete pBox;
    }

    // The client is declared last and therefore destroyed first, while the server that its pass
    // callback polls still exists.
    Sandbox sandbox;
    std::optional<standin::Server> server;
    std::optional<Scenario> client;
};

// Without the keep-alives, which come on the clock.
std::string Names(const standin::Server& server)
{
    constexpr uint8_t kKeepAlive = 0x73;
    std::string text;
    // Writes the ids in order of arrival as two hex digits and a blank each, so the expected text
    // ends with a blank too.
    for (const uint8_t id : server.Ids()) {
        if (id != kKeepAlive)
            text += Format("%02X ", id);
    }
    return text;
}

// The parameter says whether the relay leads to the client's own host.
class LoginSequence : public Login, public testing::WithParamInterface<bool> {};

} // namespace

TEST_P(LoginSequence, FromTheLoginServerToTheWorldOverEitherKindOfRelay)
{
    const bool sameHost = GetParam();
    Start(sameHost ? platform::kLoopbackAddress : kOtherHost);
    // These four handlers script the whole conversation: 80 is answered with the server list, A0
    // with the relay, 91 with the characters and 5D with the entry into the world. Each answer is
    // what lets the client send the next packet.
    server->On(0x80, [this](const standin::Received&) {
        server->Send(standin::ServerList(0x5A, {{.index = 3, .name = "Lakeside", .timeZone = 1}}));
    });
    server->On(0xA0, [this](const standin::Received&) { server->Relay(kRelayKey); });
    server->On(0x91, [this](const standin::Received&) { server->Send(standin::CharacterList({"Aldo", "Brin"})); });
    server->On(0x5D, [this](const standin::Received&) {
        server->Send(standin::EnterWorld({.serial = 0x00000ABC, .x = 1000, .y = 800, .z = 5, .direction = 2}));
        // Entering the world is not the end of the login; the client counts as in the game only
        // after this packet as well.
        server->Send(Make(0x55));
    });

    // From the start the player's hands alone: the form has the password field in front, and Tab swaps the two.
    gAcctID.clear();
    gAcctPassword.clear();
    // The password goes in first because its field has the focus. Tab moves to the account name
    // and the final return submits the form.
    client->Type(u"lantern\ttraveller\r");
    ASSERT_TRUE(client->RunUntil([] { return gGameServers.size() == 1; }));
    EXPECT_EQ(server->seed(), gDevices.localAddress) << "the first connection is seeded with the client's address";
    EXPECT_EQ(gGameServers[0].name, "Lakeside");
    EXPECT_EQ(gNextLoginKey, 0x5A);
    EXPECT_EQ(gDevices.windowTitle, "Zorlan Online - traveller ");

    // The shard screen holds the focus, and Enter chooses the server preselected on it.
    ASSERT_TRUE(gShardMapGump);
    client->Press(13);
    ASSERT_TRUE(client->RunUntil([] { return gCharacterListNames[1] == "Brin"; }));
    EXPECT_EQ(Servername, "Lakeside");
    EXPECT_TRUE(gOnGameServer);
    EXPECT_TRUE(server->inGameMode());
    // A relay to the same host goes on over the open connection, so the count stays at one;
    // otherwise there is a second.
    EXPECT_EQ(server->connectionCount(), sameHost ? 1 : 2);
    // The session holds its connection weakly, so it must have been pointed at the socket now in
    // use, which after a relay to another host is a new one.
    EXPECT_EQ(gSession->connection.lock(), gClientSock);

    // Nothing has the focus on the character screen: Enter goes to it, and plays the first character.
    ASSERT_TRUE(gLoginGump && gLoginGump->visible);
    client->Press(13);
    ASSERT_TRUE(client->RunUntil([] { return gInGame; }));
    EXPECT_EQ(gPlayerSerial, 0x00000ABCu);
    EXPECT_EQ(gServerMapBounds, (Rect{0, 0, 6144, 4096}));
    EXPECT_EQ(pPlayerObject->position, (Location{1000, 800, 5}));
    EXPECT_EQ(gDevices.windowTitle, "Zorlan Online - " + CApp::name + " (Lakeside)");
    // A socket replaced by the relay must not linger once the player is in the world.
    EXPECT_EQ(gPreviousClientSock, nullptr);
    client->RunFrame();

    // The order is part of the check: 80 and A4 go to the login server, A0 picks the shard, 91 and
    // 5D belong to the game server, and the rest follows the entry into the world.
    EXPECT_EQ(Names(*server), "80 A4 A0 91 5D A7 BB 34 BD BF BF ");
    EXPECT_EQ(server->seed(), sameHost ? gDevices.localAddress : kRelayKey) << "a new connection takes the relay's key";
    const standin::Received login = server->Last(0x80);
    // Offsets count from the id byte at 0. The name takes bytes 1 to 30 and the password the 30
    // bytes from 31 on.
    EXPECT_EQ(login.text(1, 30), "traveller");
    EXPECT_EQ(login.text(31, 30), "lantern");
    // The client answers with the index that the server gave in its list, 3, and not with the row,
    // which is 0.
    EXPECT_EQ(server->Last(0xA0).u16(1), 3);
    // The game login begins with the four-byte relay key, so the name starts at 5 and the password
    // at 35.
    const standin::Received gameLogin = server->Last(0x91);
    EXPECT_EQ(gameLogin.u32(1), kRelayKey);
    EXPECT_EQ(gameLogin.text(5, 30), "traveller");
    EXPECT_EQ(gameLogin.text(35, 30), "lantern");
    EXPECT_EQ(server->Last(0x5D).text(5, 30), "Aldo");
    EXPECT_EQ(server->Last(0xBB).u32(1), 0x00000ABCu);
    EXPECT_EQ(server->Last(0xBB).u32(5), 0x00000ABCu);
    // Both BF packets have their subcommand at byte 3, after the id and a two-byte length.
    // Subcommand 5 reports the 640 by 480 view and has to come before subcommand 11.
    const std::vector<standin::Received> general = server->All(0xBF);
    ASSERT_EQ(general.size(), 2u);
    EXPECT_EQ(general[0].u16(3), 5);
    EXPECT_EQ(general[0].u32(5), 640u);
    EXPECT_EQ(general[0].u32(9), 480u);
    EXPECT_EQ(general[1].u16(3), 11);
    EXPECT_EQ(general[1].size(), 8u);

    // Hanging up must also clear the game-server flag, so that the next login starts from the
    // login server's state.
    gClientSock->Disconnect();
    EXPECT_FALSE(gOnGameServer);
}

// Gives the two cases readable names in place of the plain numbers that GoogleTest would append.
std::string RelayName(const testing::TestParamInfo<bool>& relay)
{
    return relay.param ? "ToItsOwnHostKeepsTheConnection" : "ToAnotherHostConnectsAgain";
}
INSTANTIATE_TEST_SUITE_P(Relay, LoginSequence, testing::Values(false, true), RelayName);

TEST_F(Login, ThreeDeadServersThenALiveBackup)
{
    Start(kOtherHost, [](uint16_t port) {
        std::string lines;
        // Three entries that nobody answers come before the backup, so the connection can succeed
        // only after the client has gone through the failures and turned to the backup line.
        for (int i = 0; i < 3; ++i)
            lines += "LoginServer=" + standin::DeadLoginServer() + "\n";
        return lines + "BackupLoginServer=127.0.0.1," + std::to_string(port) + "\n";
    });
    ASSERT_TRUE(ConnectToLoginServer());
    EXPECT_TRUE(gConnectionActive);
    client->Pass();
    EXPECT_EQ(server->connectionCount(), 1);
    EXPECT_EQ(gSession->connection.lock(), gClientSock);
}

TEST_F(Login, EachRefusalShowsItsTextOverTheScreenThatComesNext)
{
    // Names the screen that should be in front once the box is gone; kNone matches neither planted
    // screen.
    enum Screen { kNone, kAccountForm, kCharacters };
    struct Case {
        std::vector<uint8_t> packet;
        bool withCharacters; // whether a character screen stands when it comes
        const char* pText;   // null for no box
        Screen next;         // shown, and the one that the box shows again
    };
    // The table keeps a bare pointer into this string, so it has to outlive the cases.
    const std::string blocked = "Your account has been blocked. Please visit " + gAccountPageAddress +
                                " for information on reactivating your account.";
    // Each row is sent as raw bytes: the packet id, then the reason. The row 82 with 254 is the
    // one that shows no box and goes straight back to the account form.
    const Case cases[] = {
        {{0x82, 0},
         false,
         "Either the Account Name or Password you provided were incorrect.  If this is a new account "
         "your account may not be active yet.  Please try again shortly.",
         kAccountForm},
        {{0x82, 1}, false, "Someone is already using this account.", kAccountForm},
        {{0x82, 2}, false, blocked.c_str(), kAccountForm},
        {{0x82, 3},
         false,
         "Your account credentials are invalid. Check your user ID and password and try again.",
         kAccountForm},
        {{0x82, 9},
         false,
         "There is some problem communicating with Dravik. Please restart Zorlan Online and try again.",
         kAccountForm},
        {{0x82, 254}, false, nullptr, kAccountForm},
        {{0x53, 0}, true, "Incorrect password.", kCharacters},
        {{0x53, 1}, true, "This character does not exist anymore.  You will have to recreate it.", kCharacters},
        {{0x53, 5},
         true,
         "Another character from this account is currently online in this world.  You must either "
         "log in as that character or wait for it to time out.",
         kCharacters},
        {{0x53, 6},
         true,
         "An error has occurred in the synchronization between the login servers and this world.  "
         "Please close your client and try again.",
         kCharacters},
        {{0x53, 7},
         true,
         "You have been idle for too long.  If you do not do anything in the next minute, you will be "
         "logged out.",
         kCharacters},
        {{0x53, 3},
         false,
         "The client could not attach to the game server. It must have been taken down, please wait "
         "a few minutes and try again.",
         kAccountForm},
        {{0x85, 2}, true, "That character is being played right now.", kCharacters},
        {{0x85, 9}, true, "Couldn't carry out your request.", kCharacters},
    };
    // One connection serves the whole table; the rows differ only in the screens planted before
    // each packet.
    Start();
    ASSERT_TRUE(ConnectToLoginServer());
    client->Pass();
    ASSERT_TRUE(server->connected());
    for (const Case& refusal : cases) {
        SCOPED_TRACE(Format("%02X %d", refusal.packet[0], refusal.packet[1]));
        CGump* pForm = PlantScreen(gAcctLoginGump, "account form");
        // The form starts hidden, so seeing it later proves that the refusal, or closing its box,
        // brought it back.
        pForm->visible = false;
        // Weak handles, because a refusal may delete these screens; the checks and the deletes
        // below then find null instead of a dangling pointer.
        const Weak<CGump> shards = PlantScreen(gShardMapGump, "shard list");
        const Weak<CGump> characters = refusal.withCharacters ? PlantCharacterScreen() : nullptr;
        server->SendRaw(refusal.packet);
        // Either sign ends the wait: a box for the rows with a text, or the form itself for the
        // row without one.
        ASSERT_TRUE(client->RunUntil([&] { return pForm->visible || Boxes().size() == 1; }));

        const std::vector<CWaitingGump*> boxes = Boxes();
        CGump* pNext = refusal.next == kAccountForm ? pForm : characters.get();
        ASSERT_NE(pNext, nullptr);
        if (refusal.pText) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0]->text, refusal.pText);
            // The box remembers which screen to show again. This is checked before closing it, so
            // a wrong screen is told apart from a failure to show the right one.
            EXPECT_EQ(boxes[0]->hiddenGump.get(), pNext);
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_FALSE(shards && shards->visible);
        }
        if (!boxes.empty()) {
            CloseWaitingGump(*boxes[0]); // as its button does
        }
        // Holds for both kinds of row: without a box the screen is already up, and with one it
        // came back on closing.
        EXPECT_TRUE(pNext->visible);
        if (refusal.packet[0] == 0x53) {
            EXPECT_FALSE(shards) << "the shard list goes";
        }

        // Everything planted is removed, so the next row starts without screens. Deleting through
        // a handle that is already null does nothing.
        CloseBoxes();
        delete pForm;
        delete shards.get();
        delete characters.get();
    }
}

TEST_F(Login, ARelayThatCannotConnectThreeTimesLeavesAnUnconnectedSocketAndTheAccountForm)
{
    Start();
    ASSERT_TRUE(ConnectToLoginServer());
    client->Pass();
    CGump* pForm = PlantScreen(gAcctLoginGump, "account form");
    const std::string dead = standin::DeadLoginServer();
    // The dead server is given as host,port text. The relay packet needs the port as a number, so
    // it is cut out after the comma.
    const auto deadPort = static_cast<uint16_t>(std::stoi(dead.substr(dead.find(',') + 1)));
    // Keeping the old socket alive makes the comparison below sound: its address cannot be reused
    // for the new one.
    const std::shared_ptr<CClientSock> login = gClientSock;
    // The relay carries the address, the port and the key, here with a port that refuses
    // connections.
    server->Send(Make(0x8C).u32(platform::kLoopbackAddress).u16(deadPort).u32(kRelayKey));
    ASSERT_TRUE(client->RunUntil([&] { return gClientSock != login; }));

    // There is a fresh socket, but it is not open, and the flags are back to where a new login can
    // start.
    EXPECT_FALSE(gClientSock->isOpen());
    EXPECT_FALSE(gConnectionActive);
    EXPECT_FALSE(gOnGameServer);
    EXPECT_TRUE(gAwaitingLoginConfirm);
    const std::vector<CWaitingGump*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->text, "The client could not attach to the game server. It must have been taken down, please "
                              "wait a few minutes and try again.");
    // Closing the box would lead back to the account form.
    EXPECT_EQ(boxes[0]->hiddenGump.get(), pForm);
    // The game login must not have gone out, not even over the old connection.
    EXPECT_EQ(server->Count(0x91), 0u);
}

TEST_F(Login, AFullServerAndAnEmptyListEachCloseTheConnectionBehindABox)
{
    struct Case {
        std::vector<uint8_t> packet;
        const char* pText;
    };
    // A relay to address 0 is how a full server is reported, whatever the port and key. The second
    // case is a server list without entries.
    const Case cases[] = {
        {standin::Make(0x8C).u32(0).u16(2593).u32(kRelayKey).finished(),
         "The server you have selected is full, sorry for the inconvenience.  Please use another server or try again "
         "later."},
        {standin::ServerList(3, {}).finished(),
         "The Zorlan Online servers are currently down.  Please try again in a few moments."},
    };
    Start();
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.pText);
        ASSERT_TRUE(ConnectToLoginServer());
        ASSERT_TRUE(client->RunUntil([this] { return server->connected(); }));
        server->Send(refusal.packet);
        ASSERT_TRUE(client->RunUntil([] { return gWaitingGump != nullptr; }));
        EXPECT_EQ(gWaitingGump->text, refusal.pText);
        EXPECT_FALSE(gClientSock->isOpen());
        EXPECT_FALSE(gConnectionActive);
        CloseBoxes();
    }
}

TEST_F(Login, TheLoginFinishesWhenTheBoxOfAnExistingCharacterIsClosed)
{
    Start();
    ASSERT_TRUE(ConnectToLoginServer());
    client->Pass();
    PlantScreen(gLoginGump, "characters");
    server->Send(Make(0x53).u8(2));
    ASSERT_TRUE(client->RunUntil([] { return gMessageBoxGump != nullptr; }));
    server->Send(standin::EnterWorld({}));
    server->Send(Make(0x55));
    // A fixed time is run instead of waiting for a condition, since the point is that something
    // does not happen: the world is entered, but the game does not begin while the box stands.
    client->Run(500);
    EXPECT_TRUE(gWorldEntered);
    EXPECT_FALSE(gInGame) << "the box is still open";

    ASSERT_TRUE(gMessageBoxGump->IsWaitingGump());
    client->Press(13); // Enter, as its button
    // No packet arrives between the key press and this check; closing the box is what completes
    // the login that was held back.
    EXPECT_TRUE(gInGame);
}

TEST_F(Login, TheSystemDescriptionGoesOnlyWhileItIsNewOrChanged)
{
    Start();
    server->On(0x80, [this](const standin::Received&) {
        server->Send(standin::ServerList(1, {{.index = 1, .name = "Lakeside"}}));
    });
    // The first login sends the description because it is new, the second does not because nothing
    // changed, and the third does again because the memory has doubled.
    for (int login = 0; login < 3; ++login) {
        if (login == 2)
            gDevices.machine.memoryBytes *= 2;
        // Forgetting the packets of the previous round lets the counts below speak for this login
        // alone.
        server->Forget();
        ASSERT_TRUE(ConnectToLoginServer());
        VerifyAccount(gAcctID, gAcctPassword, gNextLoginKey);
        ASSERT_TRUE(client->RunUntil([this] { return server->Count(0x80) == 1; }));
        // The description follows the account login, so it gets a further 100 ms to arrive before
        // its absence is believed.
        client->Run(100);
        EXPECT_EQ(server->Count(0xA4), login == 1 ? 0u : 1u) << "login " << login;
        gClientSock->Disconnect();
        client->Pass();
    }
}

TEST_F(Login, TheVersionAndIdRequestsAreAnswered)
{
    Start();
    ASSERT_TRUE(ConnectToLoginServer());
    client->Pass();
    server->Send(Make(0xBD));
    server->Send(Make(0xBE).u32(0x01020304));
    ASSERT_TRUE(client->RunUntil([this] { return server->Count(0xBE) == 1; }));
    EXPECT_EQ(server->Last(0xBD).text(3), "2.0.0 GQ Alpha 1");
    // Three bytes of id and length, then the sixteen characters of the version and their closing
    // zero.
    EXPECT_EQ(server->Last(0xBD).size(), 3u + 17u);
    // The number from the request comes back unchanged at bytes 3 to 6, which moves the text to
    // byte 7.
    EXPECT_EQ(server->Last(0xBE).u32(3), 0x01020304u);
    EXPECT_EQ(server->Last(0xBE).text(7), "2.0.0 GQ Alpha 1");
}

TEST_F(Login, TheStandInProgramTakesAnyAccountIntoItsTown)
{
    Start();
    // The host supplies the answers that other tests script by hand, and it has to stay alive
    // while the client is run.
    const standin::Host host(*server);
    ASSERT_TRUE(ConnectToLoginServer());
    // The account is passed directly and the form is skipped. The empty password must still travel
    // as a field, which the last check reads back as empty text.
    VerifyAccount("anyone", "", gNextLoginKey); // empty fields are sent as they are
    ASSERT_TRUE(client->RunUntil([] { return gShardMapGump != nullptr; }));
    client->Click({610 + 15, 445 + 17}); // the accept arrow
    ASSERT_TRUE(client->RunUntil([] { return gLoginGump && gLoginGump->visible; }));
    // The row's place is written as offsets added up, which gives the point 364, 165. A double
    // click both chooses the character and starts to play it.
    client->DoubleClick({44 + 180 + 140, 150 + 15}); // the first row
    ASSERT_TRUE(client->RunUntil([] { return gInGame; }));
    EXPECT_EQ(server->Last(0x5D).text(5, 30), gCharacterListNames[0]);
    EXPECT_EQ(server->Last(0x80).text(1, 30), "anyone");
    EXPECT_EQ(server->Last(0x80).text(31, 30), "");
}

TEST_F(Login, AMissingCharacterWithoutACharacterScreenEndsTheProgram)
{
    Start();
    ASSERT_TRUE(ConnectToLoginServer());
    client->Pass();
    // The same packet that gives a box in the refusal table, but here gLoginGump has not been set,
    // so there is no screen to return to.
    server->Send(Make(0x53).u8(1));
    ASSERT_TRUE(client->RunUntil([this] { return client->ended(); }));
    // The message comes through the platform's own message box, which the headless devices record,
    // and not as a gump.
    ASSERT_EQ(gDevices.boxes.size(), 1u);
    EXPECT_EQ(gDevices.boxes[0].text, "Character does not exist.\n Closing...");
    EXPECT_EQ(gDevices.boxes[0].caption, "Access Denied!");
}
