// Declared for their callers, and not built yet.

#include "ui/drag_gump.h"
#include "ui/generic_gump.h"
#include "ui/icon_grid.h"
#include "ui/input_window.h"
#include "ui/macros.h"

void CloseGenericGumpWithId(CGump&, uint32_t, uint32_t) {}

void UpdateSpeechPrompt() {}

bool CInputWindow::HandleKeyDown(const platform::KeyEvent&)
{
    return false;
}
void CInputWindow::HandleChar(int) {}
void CInputWindow::UpdatePrompt() {}
void CInputWindow::Redraw(Hue, int) {}
void SendHelpRequest() {}

CGump* OpenDragGump()
{
    return nullptr;
}

CGump* OpenGreetingCardDragGump(int)
{
    return nullptr;
}

#include "ui/tips_gump.h"
void OpenTipsWindow(const std::vector<std::string>&, TipKind) {}
