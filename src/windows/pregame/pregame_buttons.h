// The buttons that every pre-game screen has: the account pages, support, credits, exit and back.
#pragma once

class CGump;

void AddPreGameButtons(CGump& window);
