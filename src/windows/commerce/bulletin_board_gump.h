// A bulletin board, with a line for each of its messages.
#pragma once

class CGump;

// Takes the line off its board and deletes it.
void RemoveBulletinLine(CGump& line);
