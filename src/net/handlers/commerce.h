// Trades, books, bulletin boards and shops.
#pragma once

#include "net/packet.h"

// Declares handlers that each take one packet and return nothing, so their work shows only in side
// effects.
void HandleEndBuy(Packet packet);
void HandleBookPages(Packet packet);
void HandleSecureTrade(Packet packet);
void HandleBulletinBoard(Packet packet);
void HandleBuyList(Packet packet);
void HandleBookHeader(Packet packet);
void HandleSellList(Packet packet);
