// The fixture of a whole-client scenario against the stand-in: the sample data in a sandbox, the stand-in, most often
// hosting the sample town, and the client, which lets the stand-in serve before and after each of its passes.
#pragma once

#include "app/core/types.h"
#include "standin/host.h"
#include "standin/server.h"
#include "standin/world.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "support/town_login.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <optional>
#include <string>

class CContainerGump;
class CDynamicObj;
class CGump;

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

    // The player's paperdoll, by a double click on the player; drawn once, since it is hit by its drawn pixels.
    void OpenPaperdoll();
    // The window of the player's backpack, when it is open.
    static CContainerGump* BackpackWindow();
    // The first item of that picture in the container that the window shows.
    static CDynamicObj* ItemInWindow(const CGump* pWindow, Graphic graphic);
    // A point of the window at which the item is the one that the window finds.
    static Point OnItem(const CContainerGump& window, const CDynamicObj& item);
    // Press, and pull the item more than the few pixels that make a drag.
    void PickUp(Point from);
    void DropAt(Point to);

    Sandbox sandbox;
    std::optional<standin::Server> server;
    std::optional<standin::Host> host;
    std::optional<Scenario> client;
};
