#include "net/client_sock.h"
#include "platform/keys.h"
#include "standin/server.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "ui/input_control_gump.h"
#include "ui/toggle_control_gump.h"
#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/main_menu_gump.h"

#include <gtest/gtest.h>

namespace {

class RememberedPassword : public testing::Test {
protected:
    RememberedPassword() { sandbox.UseSampleData(); }

    static CAcctLoginGump& Form() { return static_cast<CAcctLoginGump&>(*gAcctLoginGump.get()); }

    // A player types both fields at the first screen and presses Enter, against a server that listens.
    void LogInOnce(std::u16string_view account, std::u16string_view password)
    {
        // The child process takes its globals with it when it ends, so what a later client finds
        // can have come through the sandbox folder alone. Inside, the server is made before the
        // client and so outlives the pass callback that refers to it.
        const ProcessEnd end = InSeparateProcess([&] {
            standin::Server server(sandbox.installFolder());
            Scenario client;
            client.OnEveryPass([&] { server.Poll(); });
            client.Type(password); // the password field has the focus
            client.Type(u"\t");
            client.Type(account);
            client.Type(u"\r");
            EXPECT_TRUE(gClientSock->isOpen());
            EXPECT_FALSE(gAcctLoginGump->visible);
        });
        EXPECT_EQ(end.exitCode, 0) << end.errorOutput;
    }

    Sandbox sandbox;
};

} // namespace

TEST_F(RememberedPassword, OutlivesARestartAndIsNotReadableInTheFile)
{
    WriteFile("zo.cfg", "ClientFirstLaunch=no\r\nRememberAcctPW=yes\r\n");
    LogInOnce(u"alice", u"hunter2");
    const std::string saved = ReadFile("zo.cfg");
    EXPECT_NE(saved.find("AcctID=alice"), std::string::npos) << saved;
    EXPECT_NE(saved.find("RememberAcctPW=yes"), std::string::npos) << saved;
    EXPECT_NE(saved.find("AcctPassword={gcm}"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("hunter2"), std::string::npos) << saved;

    // This client starts in the test's own process, where nothing has been typed: the texts and
    // the tick below have to come from the file.
    const Scenario client;
    EXPECT_EQ(Form().pAccount->text(), "alice");
    EXPECT_EQ(Form().pPassword->text(), "hunter2");
    EXPECT_TRUE(Form().pSavePassword->state);
    EXPECT_FALSE(Form().pSavePassword->disabled);
}

TEST_F(RememberedPassword, AnUntickedBoxTakesThePasswordOutOfTheFile)
{
    WriteFile("zo.cfg", "ClientFirstLaunch=no\r\nRememberAcctPW=yes\r\n");
    const ProcessEnd end = InSeparateProcess([&] {
        standin::Server server(sandbox.installFolder());
        Scenario client;
        client.OnEveryPass([&] { server.Poll(); });
        const Point box = Form().pSavePassword->screenPosition() + Point{4, 4};
        // RememberAcctPW=yes in the file has the box ticked at the start, so one click takes the
        // tick away.
        client.Click(box);
        EXPECT_FALSE(Form().pSavePassword->state);
        client.Type(u"pw\tbob\r");
    });
    EXPECT_EQ(end.exitCode, 0) << end.errorOutput;
    const std::string saved = ReadFile("zo.cfg");
    EXPECT_NE(saved.find("AcctID=bob"), std::string::npos) << saved;
    // The key is taken out altogether, not set to "no".
    EXPECT_EQ(saved.find("RememberAcctPW"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("AcctPassword"), std::string::npos) << saved;
}

// The key's value is compared without regard to case; without the key nothing is remembered. "bcXa" is "OPEN" in the
// older form, each letter moved up by 19.
TEST_F(RememberedPassword, TheFileDecidesWhetherTheBoxMayBeTicked)
{
    // pConfig is put behind the lines that all cases share, and field is the password expected in
    // the form. enabled stands for two results at once: the box is ticked, and it is not disabled.
    struct Case {
        const char* pConfig;
        std::string_view field;
        bool enabled;
    };
    // The last row shows that tick and text are independent: its {gcm} value leaves the field
    // empty, yet the box is ticked and can be used.
    const Case cases[] = {
        {"RememberAcctPW=YES\r\nAcctPassword=bcXa\r\n", "OPEN", true},
        {"AcctPassword=bcXa\r\n", "", false},
        {"RememberAcctPW=no\r\nAcctPassword=bcXa\r\nNumPassTries=2\r\n", "", false},
        {"RememberAcctPW=on\r\nAcctPassword={gcm}bm90IGEgc2VhbGVkIHZhbHVl\r\n", "", true},
    };
    for (const Case& each : cases) {
        WriteFile("zo.cfg", std::string("ClientFirstLaunch=no\r\nAcctID=dora\r\n") + each.pConfig);
        const ProcessEnd end = InSeparateProcess([&] {
            const Scenario client;
            EXPECT_EQ(Form().pAccount->text(), "dora");
            EXPECT_EQ(Form().pPassword->text(), each.field);
            EXPECT_EQ(Form().pSavePassword->state, each.enabled);
            EXPECT_EQ(Form().pSavePassword->disabled, !each.enabled);
        });
        EXPECT_EQ(end.exitCode, 0) << each.pConfig << end.errorOutput;
        const std::string saved = ReadFile("zo.cfg");
        // No login was made in the child, so merely starting with remembering off clears these
        // entries out of the file. The third case is the one that puts NumPassTries there to be
        // cleared.
        if (!each.enabled) {
            EXPECT_EQ(saved.find("AcctPassword"), std::string::npos) << saved;
            EXPECT_EQ(saved.find("NumPassTries"), std::string::npos) << saved;
        }
    }
}

// The client refuses no empty field: the server is the judge of the account.
TEST_F(RememberedPassword, EmptyFieldsAreSentAsTheyAre)
{
    WriteFile("zo.cfg", "ClientFirstLaunch=no\r\n");
    standin::Server server(sandbox.installFolder());
    Scenario client;
    client.OnEveryPass([&] { server.Poll(); });
    client.Type(u"\r");
    client.Pass();
    ASSERT_EQ(server.Count(0x80), 1u);
    const standin::Received login = server.Last(0x80);
    ASSERT_EQ(login.size(), 62u); // the id, 30 bytes of name, 30 of password, the key
    // Starts behind the id, so the 61 bytes that follow must all be zero, the key at the end
    // included.
    for (size_t at = 1; at < login.size(); ++at)
        EXPECT_EQ(login.u8(at), 0) << at;
}

// An accept without the tick, and then one with it, on the same form: the second one counts.
TEST_F(RememberedPassword, ATickGivenAgainAfterAnAcceptWithoutItCounts)
{
    WriteFile("zo.cfg", "ClientFirstLaunch=no\r\nRememberAcctPW=yes\r\n");
    standin::Server server(sandbox.installFolder());
    Scenario client;
    client.OnEveryPass([&] { server.Poll(); });
    const Point box = Form().pSavePassword->screenPosition() + Point{4, 4};
    client.Click(box);
    ASSERT_FALSE(Form().pSavePassword->state);
    client.Type(u"hunter2\talice\r");
    ASSERT_EQ(server.Count(0x80), 1u);
    EXPECT_EQ(ReadFile("zo.cfg").find("AcctPassword"), std::string::npos);

    client.Type(u"\r"); // closes the box of the step, which shows the form again
    ASSERT_TRUE(gAcctLoginGump->visible);
    // The form is the same one at the same place, so the point worked out earlier still hits the
    // box. Nothing is typed again before the next Enter, and as the server was not told to forget,
    // its count goes from 1 to 2.
    client.Click(box);
    ASSERT_TRUE(Form().pSavePassword->state);
    client.Type(u"\r");
    client.Pass();
    EXPECT_EQ(server.Count(0x80), 2u);
    const std::string saved = ReadFile("zo.cfg");
    EXPECT_NE(saved.find("RememberAcctPW=yes"), std::string::npos) << saved;
    EXPECT_NE(saved.find("AcctPassword={gcm}"), std::string::npos) << saved;
}
