// The second link, for game-master chat and mail.
#pragma once

// Replaces the link by a new one.
void CreateGMSLink();

// Once for each pass of the main loop.
void PollGMSLink();
