// What the windows that show world objects are told when those objects change.
#pragma once

class CContainerObj;
class CDynamicObj;
class CMobile;

void RefreshPaperdolls(const CMobile& mobile);

// The item is in the container already, or out of it already.
void ShowItemAdded(CContainerObj& container, CDynamicObj& item);
void ShowItemRemoved(CContainerObj& container, const CDynamicObj& item);

void CloseBoundGumps(CDynamicObj& object);

// The same for an object that leaves the world, except that the player and the party keep their status bars.
void CloseGumpsOfLeavingObject(CDynamicObj& object);
