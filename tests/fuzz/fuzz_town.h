// What the fuzz targets share: a client logged into the stand-in's sample town, made once for the whole run, that
// takes packets as they would come from the server and is put back as the login left it after each input; a way to
// turn the fatal report of a hostile file into a return; and the writing of each target's seeds.
#pragma once

#include "app/core/types.h"

#include <string_view>
#include <vector>

class Scenario;

namespace fuzz {

using Seed = std::vector<uint8_t>;

// Logs in on the first call. The working folder is then the sandbox's install folder, so that the client finds its
// files where the sample data put them.
Scenario& TownClient();

// Every packet that the stand-in sent between the connection and the first frame in the world.
const std::vector<Seed>& ArrivalPackets();

// Hands each whole packet of the stream, framed as on the wire, to its handler through the client's table, with a
// pass every few packets and a frame drawn at the end. A relay and a login error are left out, since one would
// connect elsewhere and the other ends the program. The stream ends at the first packet that is cut short or has no
// known length.
void PlayPackets(Bytes stream);

// Closes every window but the game area's own, empties the world, and places the player where the login did.
void ResetTown();

// The fatal report that a broken file is meant to raise ends the program; inside this, the report returns false.
// What the code allocates is not checked for leaks.
bool SurvivesFatalReport(void (*code)(Bytes), Bytes input);

// Turns the corpus folders and inputs among the arguments into absolute paths, since the town changes the working
// folder, and writes the seeds into the first folder when it is empty.
void PrepareCorpus(int* pArgc, char*** pArgv, std::string_view target, const std::vector<Seed>& seeds);

} // namespace fuzz
