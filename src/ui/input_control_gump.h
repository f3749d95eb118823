// The one-line text field.
#pragma once

class CGump;

// For a gump that is an input control or a Unicode input control.
void RedrawInputControl(CGump& control);
