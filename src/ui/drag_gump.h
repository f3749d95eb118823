// The item in the player's hand.
#pragma once

class CGump;

// For the item that has just been picked up.
CGump* OpenDragGump();
