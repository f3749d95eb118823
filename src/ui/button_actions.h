// The actions that buttons of many windows share. Each is a GumpAction: it gets the window that owns the button (for
// the answers of a question, the question itself), and may delete that window as its last step. The actions that
// serve one window only live with that window.
#pragma once

#include "ui/button_gump.h"
#include "ui/icon_grid.h"

// Of the quantity buttons of the shop and the bill: counts the window's hold count up (to 100 at most) and answers
// how much this call changes the quantity by. It grows the longer the button is held.
int NextQuantityStep(CGump& window);

// The windows that the paperdoll's buttons open.
void OpenJournalGump(CGump& window);
void OpenOptionsGump(CGump& window);

// The resize handles: each puts an outline over its window, which takes the size at the release.
void StartSkillGumpResize(CGump& window);
void StartTextWindowResize(CGump& window);
void StartBBMsgGumpResize(CGump& window);
void StartGMChatGumpResize(CGump& window);
void StartHTMLGumpResize(CGump& window);
void StartChatWindowResize(CGump& window);
void StartChatPaneResize(CGump& window);

// The journal's arrows, and its hold toggle, which keeps the view from following new lines while it is set.
void TextGumpScrollUp(CGump& journal);
void TextGumpScrollDown(CGump& journal);
void TextGumpScrollToEnd(CGump& journal);

// The shade arrows of the hue picker.
void HuePickerPrevPage(CGump& picker);
void HuePickerNextPage(CGump& picker);

// The close action of a message box that was still open when the login completed.
void FinishLoginCallback(CGump& box);

// The buttons of the journal: its arrows, its hold toggle, and the text-window handles below.
void AddJournalButtons(CGump& journal);

// The minimise and resize buttons that the journal, the profile and the tips windows share.
void AddTextWindowHandles(CGump& window);
