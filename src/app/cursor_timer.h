// The 25 ms beat that moves and redraws the software cursor between frames.
#pragma once

#include <cstdint>

extern uint32_t gCursorTimerId; // 0 while there is no timer

void StartCursorTimer();
void KillCursorTimer();
void CursorTimerProc(uint32_t timerId);

// The beat is skipped between these two, which go around calls to the music and sound devices. They do not nest.
void AcquireCursorTimerLock();
void ReleaseCursorTimerLock();
