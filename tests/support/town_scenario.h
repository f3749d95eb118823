// The fixture of a whole-client scenario against the stand-in: the sample data in a sandbox, the stand-in, most often
// hosting the sample town, and the client, which lets the stand-in serve before and after each of its passes.
#pragma once

#include "standin/host.h"
#include "standin/server.h"
#include "standin/world.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

struct TownSetup {
    // "ClientFirstLaunch=no" goes into zo.cfg, so that the client starts as it does after its first run.
    bool firstLaunchOver = true;
    // More lines for zo.cfg.
    std::string config;
    // The stand-in plays the sample town; without a host it answers only what the test tells it to.
    bool hosted = true;
    // Off for a test that must ready something before the client starts, and then calls StartClient itself.
    bool startClient = true;
};

class TownScenario : public testing::Test {
protected:
    explicit TownScenario(const TownSetup& setup = {});

    void StartClient();
    void LogIn() { LogInToTown(*client); }
    // Past the screens, for a stand-in without a host: the client connects to it, which sends the player into the
    // world at that place, facing that way, and says the login is done.
    void EnterWorldAt(uint32_t serial, standin::Place place, uint8_t direction);

    Sandbox sandbox;
    std::optional<standin::Server> server;
    std::optional<standin::Host> host;
    std::optional<Scenario> client;
};
