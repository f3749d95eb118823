// The settings by name, as the options window shows and edits them, and the saving of them all.
//
// A name stands for the first option whose own name begins with it, case counting. A boolean option that takes effect
// only after a restart is named with a "$" behind it. For an unknown name, getters answer 0 and setters do nothing.
#pragma once

#include "app/core/live_object.h"

#include <string>
#include <string_view>

class CGump;

// Set when a change needs a restart. The options window shows its notice and clears it.
extern bool gRestartNotice;

bool IsCheckboxConfigOption(std::u16string_view name);
bool GetSavedCheckboxConfigOption(std::u16string_view name);
bool GetDefaultCheckboxConfigOption(std::u16string_view name);
void SetSavedCheckboxConfigOption(std::u16string_view name, bool value);

bool IsColorConfigOption(std::u16string_view name);
int GetSavedColorConfigOption(std::u16string_view name);
int GetDefaultColorConfigOption(std::u16string_view name);
void SetSavedColorConfigOption(std::u16string_view name, int value);

int GetSavedSliderConfigOption(std::u16string_view name);
int GetDefaultSliderConfigOption(std::u16string_view name);
void SetSavedSliderConfigOption(std::u16string_view name, int value);

int GetSavedUnifontConfigOption(std::u16string_view name);
int GetDefaultUnifontConfigOption(std::u16string_view name);
void SetSavedUnifontConfigOption(std::u16string_view name, int value);

std::string GetSavedRadioConfigOption(std::u16string_view name);
std::string GetDefaultRadioConfigOption(std::u16string_view name);
void SetSavedRadioConfigOption(std::u16string_view name, std::string_view value);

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

// Saving (save_options.cpp). A file that does not exist is not created.

// Into "zo.cfg", the character data and the current character's copy of "zo.cfg".
void SaveConfigOptions();

// Into "zo.cfg" alone.
void SaveConfigOptionsOldWay();

// Whether saving the options writes this line anew.
bool IsConfigOptionLine(std::string_view line);
