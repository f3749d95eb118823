// The settings that the options window can edit, each with its name and its default. Shared by the lookups of
// named_options.cpp and the writer of save_options.cpp.
#pragma once

#include "shared/base/settings.h"

#include <optional>
#include <string_view>

template <class T, class Default = T>
struct Option {
    std::string_view name;
    T* pValue;
    Default byDefault;
    void (*onSet)(T value) = nullptr; // what must follow a change; called before the value is stored
};

// Takes effect when the saved file is read at the next start.
struct RestartOption {
    std::string_view name;
    const bool* pValue;
    bool byDefault;
    std::optional<bool> pending;

    bool chosen() const { return pending.value_or(*pValue); }
};

enum class ColorKind { Color, HueNumber };

struct ColorOption {
    std::string_view name;
    int* pValue;
    int byDefault;
    ColorKind kind = ColorKind::Color;
    void (*onSet)(int value) = nullptr;
};

using TextOption = Option<std::string, std::string_view>;

extern const std::span<const Option<bool>> gCheckboxConfigOptions;
extern const std::span<RestartOption> gRestartCheckboxConfigOptions;
extern const std::span<const ColorOption> gColorConfigOptions;
extern const std::span<const Option<int>> gSliderConfigOptions;
extern const std::span<const Option<int>> gUnifontConfigOptions;
extern const std::span<const TextOption> gRadioConfigOptions;

// Colour options that are in no table.
constexpr std::string_view kSpeechHueOption = "%SpeechHue";
constexpr std::string_view kEmoteHueOption = "%EmoteHue";
constexpr std::string_view kPartyHueOption = "%PartyMessageColor";
