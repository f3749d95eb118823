/*
 * Shows a failed sound call in a message box, joining the caller's text, the code's name and a
 * detail.
 */
#include "audio/sound_manager.h"
#include "platform/window.h"

#include <string>

namespace {

constexpr size_t kLongestMessage = 2047;

struct ErrorName {
    platform::SoundResult code;
    const char* pName;
};

// The device's failures that have a name of their own in the box.
constexpr ErrorName kErrorNames[] = {
    {platform::SoundResult::BadFormat, "(DSERR_BADFORMAT)"},
    {platform::SoundResult::NoDevice, "(DSERR_NODRIVER)"},
    {platform::SoundResult::OutOfMemory, "(DSERR_OUTOFMEMORY)"},
    {platform::SoundResult::Unsupported, "(DSERR_UNSUPPORTED)"},
    {platform::SoundResult::InvalidArgument, "(DSERR_INVALIDPARAM)"},
};

} // namespace

void SoundManager::ShowDirectSoundError(std::string_view text, platform::SoundResult code, std::string_view detail)
{
    std::string message(text);
    message += ' ';
    // A code that is not in the table adds no name, and two spaces then separate text and detail.
    for (const ErrorName& name : kErrorNames) {
        if (name.code == code)
            message += name.pName;
    }
    message += ' ';
    message += detail;
    // The minimum keeps resize from filling up a shorter message with zero characters.
    message.resize(std::min(message.size(), kLongestMessage));
    platform::MessageBox(message, "DirectSound Error");
}
