// The way from the account login into the world: server lists, the relay, character lists and their errors.
#pragma once

#include "net/packet.h"

// From the start until the server first confirms a login.
inline bool gAwaitingLoginConfirm = false;

void HandleLoginConfirm(Packet packet);
void HandleLoginError(Packet packet);
void HandleLoginComplete(Packet packet);

// Enters the world once the login is complete: settings, macros and the saved desktop.
void FinishLogin();
void HandleCombinedList(Packet packet);
void HandleLoginDenied(Packet packet);
void HandleDeleteCharFailed(Packet packet);
void HandleCharacterListUpdate(Packet packet);
void HandleRelayToServer(Packet packet);
void HandleServerList(Packet packet);
void HandleCharacterList(Packet packet);
void HandleVersionRequest(Packet packet);
void HandleIdRequest(Packet packet);
