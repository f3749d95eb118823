// The line in which the player types speech and commands.
#pragma once

// Rebuilds the prompt, if the speech line exists.
void UpdateSpeechPrompt();
