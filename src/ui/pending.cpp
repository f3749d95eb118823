// Declared for their callers, and not built yet.

#include "ui/drag_gump.h"
#include "ui/frame_art.h"
#include "ui/generic_gump.h"
#include "ui/icon_grid.h"
#include "ui/input_control_gump.h"
#include "ui/input_window.h"
#include "ui/macros.h"

void CloseGenericGumpWithId(CGump&, uint32_t, uint32_t) {}

void UpdateSpeechPrompt() {}

void RedrawInputControl(CGump&) {}

void DrawResizePic(int, PixelView, bool) {}
void DrawResizePicRect(const Rect&, int, PixelView, bool) {}
void DrawBarAt(Point, int, int, PixelView) {}

void SetInputControlChoice(CGump&, int, std::string_view) {}
int InputControlValue(const CGump&)
{
    return 0;
}
CGump* AddReadOnlyInputControl(CGump&, const Rect&, int, int, Hue, std::string_view)
{
    return nullptr;
}

void CApp::LoadMacros() {}
void PlayMacro(int) {}
void UpdateMacroPlayback() {}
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
