// Entering and leaving full screen.
#pragma once

extern bool gFullScreenActive;

// In the world the mode is that of the FullScreenRes setting; elsewhere, and when the display refuses that, 640x480.
// The screen takes the mode's size. When no mode can be had nothing changes and gFullScreenActive stays false.
void InitDirectDraw();

void ReleaseDirectDraw();
