// The settings by name, as the options window shows and edits them, and the saving of them all.
//
// A name stands for the first option whose own name begins with it, case counting. A boolean option that takes effect
// only after a restart is named with a "$" behind it. For an unknown name, getters answer 0 and setters do nothing.
#pragma once

#include "app/core/live_object.h"
#include "app/core/types.h"
#include "text/unicode_string.h"

#include <string>
#include <string_view>

class CGump;

// Set when a change needs a restart. The options window shows its notice and clears it.
extern bool gRestartNoticeNeeded;

bool IsCheckboxConfigOption(const CUnicodeString& name);
bool GetSavedCheckboxConfigOption(const CUnicodeString& name);
bool GetDefaultCheckboxConfigOption(const CUnicodeString& name);
void SetSavedCheckboxConfigOption(const CUnicodeString& name, bool value);

bool IsColorConfigOption(const CUnicodeString& name);
int GetSavedColorConfigOption(const CUnicodeString& name);
int GetDefaultColorConfigOption(const CUnicodeString& name);
void SetSavedColorConfigOption(const CUnicodeString& name, int value);

int GetSavedSliderConfigOption(const CUnicodeString& name);
int GetDefaultSliderConfigOption(const CUnicodeString& name);
void SetSavedSliderConfigOption(const CUnicodeString& name, int value);

int GetSavedUnifontConfigOption(const CUnicodeString& name);
int GetDefaultUnifontConfigOption(const CUnicodeString& name);
void SetSavedUnifontConfigOption(const CUnicodeString& name, int value);

std::string GetSavedRadioConfigOption(const CUnicodeString& name);
std::string GetDefaultRadioConfigOption(const CUnicodeString& name);
void SetSavedRadioConfigOption(const CUnicodeString& name, std::string_view value);

// What a colour item of the options window shows until it is applied.
struct ColorChoice : LiveObject {
    bool isHue = false; // else a 5:5:5 colour
    int value = 0;
};

// The item whose hue picker is open, and that picker.
extern Weak<ColorChoice> gPendingColorOptionItem;
extern Weak<CGump> gOptionHuePicker;

// The picker's answer: a hue number, or -1 when it was cancelled.
void OnOptionHuePicked(int hue);

// A picked hue given to an item: a hue item takes the number, a colour item the hue's swatch colour. The options
// page is drawn again when the value changed.
void GiveOptionHue(ColorChoice& item, Hue hue);

// Saving (save_options.cpp). A file that does not exist is not created.

// Into "zo.cfg", the character data and the current character's copy of "zo.cfg".
void SaveConfigOptions();

// Into "zo.cfg" alone.
void SaveConfigOptionsOldWay();

// Whether saving the options writes this line anew.
bool IsConfigOptionLine(std::string_view line);
