#include "app/game_state.h"
#include "net/client_sock.h"
#include "net/handlers/targets.h"
#include "net/wire.h"
#include "standin/server.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "windows/character/target_gump.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr uint8_t kTextCommand = 0x12;
constexpr uint8_t kTargetPacket = 0x6C;

// Alt+F1 casts the first spell, waits for the server's target cursor and answers it with the last target.
TEST(MacroOnTheWire, CastWaitAndAnswerWithTheLastTarget)
{
    Sandbox sandbox;
    sandbox.UseSampleData();
    WriteFile("macros.txt", "F1 0 1 0\nCastSpell \nWaitForTarg \nLastTarget \n########\n");
    standin::Server server(sandbox.installFolder());
    Scenario client;
    client.OnEveryPass([&] { server.Poll(); });
    ASSERT_TRUE(gClientSock->Connect(server.endpoint()));
    client.Pass();
    gInGame = true;
    gLastTargetKind = LastTargetKind::Object;
    gLastTargetSerial = 0x00012345;

    client.KeyDown(platform::Key::F1, {.alt = true});
    ASSERT_TRUE(client.RunUntil([&] { return server.Count(kTextCommand) == 1; }));
    // Six bytes in all, as 00 06 says; 31 is the character "1", for the first spell.
    EXPECT_EQ(server.Last(kTextCommand).bytes, FromHex("12 00 06 56 31 00"));
    client.Run(1'000); // the macro waits for the cursor
    // A second without an answer shows that the last step is held back until a cursor arrives.
    EXPECT_EQ(server.Count(kTargetPacket), 0u);

    server.Send(standin::Make(kTargetPacket).u8(0).u32(0xA1B2C3D4).u8(1).zeros(12));
    ASSERT_TRUE(client.RunUntil([&] { return server.Count(kTargetPacket) == 1; }));
    // The cursor's A1B2C3D4 and 01 come back unchanged, followed by the saved serial 00012345.
    EXPECT_EQ(server.Last(kTargetPacket).bytes, FromHex("6C 00 A1 B2 C3 D4 01 00 01 23 45 00 00 00 00 00 00 00 00"));
    EXPECT_FALSE(gTargeting);
    gInGame = false;
}

} // namespace
