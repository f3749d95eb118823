// The way into the stand-in's town that a player takes, for a client whose stand-in has a Host: the real login from
// the account to the world.
#pragma once

class Scenario;

// As the screens do it: any account, the one shard, the one character. Ends in the world, with a frame drawn.
void LogInToTown(Scenario& client);
