// Declared for their callers, and not built yet.

#include "ui/drag_gump.h"
#include "ui/generic_gump.h"
#include "ui/icon_grid.h"
#include "ui/input_window.h"
#include "ui/macros.h"

void CloseGenericGumpWithId(CGump&, uint32_t, uint32_t) {}

void UpdateSpeechPrompt() {}

void SendSpeech(std::string_view, uint8_t) {}
bool CInputWindow::HandleKeyDown(const platform::KeyEvent&)
{
    return false;
}
void CInputWindow::HandleChar(int) {}
void CInputWindow::UpdatePrompt() {}
void CInputWindow::Redraw(Hue, int) {}
void CInputWindow::SendPromptReply(PromptAnswer, std::string_view) {}
void SendHelpRequest() {}

CGump* OpenDragGump()
{
    return nullptr;
}
