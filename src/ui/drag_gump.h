// The item in the player's hand.
#pragma once

class CGump;

// For the item that has just been picked up.
CGump* OpenDragGump();

// For the mailbag of the player's paperdoll: a drag of that picture, which gives the greeting card to the player it
// is dropped on.
CGump* OpenGreetingCardDragGump(int art);
