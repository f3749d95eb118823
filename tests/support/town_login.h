// The way into the stand-in's town that a player takes, for a client whose stand-in has a Host: the real login from
// the account to the world.
#pragma once

#include <string>

class Scenario;

// As the screens do it: any account, the one shard, the one character. Ends in the world, with a frame drawn.
void LogInToTown(Scenario& client);

// What a player could do next on the screens that the client shows outside the world: press the button of a box, or
// go on from the account form, the shard list or the character list. Empty when there is nothing: a box whose button
// is hidden, or no screen at all.
std::string WayOn();

// From any screen outside the world, on into the town as a player would, with Enter on each box and screen. Fails
// the test where the way on ends.
void FollowTheWayIn(Scenario& client);
