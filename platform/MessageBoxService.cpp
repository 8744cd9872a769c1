#include "platform/MessageBoxService.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

namespace platform {
namespace {

std::mutex serviceMutex;
std::optional<bool> headlessOverride;
std::vector<RecordedMessageBox> recordedBoxes;

bool environmentIsHeadless()
{
    const char* flag = std::getenv("ZUVO_HEADLESS");
    if (flag && std::strcmp(flag, "0") != 0 && *flag)
        return true;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(display && *display) && !(wayland && *wayland);
}

} // namespace

bool MessageBoxService::headless()
{
    std::lock_guard<std::mutex> lock(serviceMutex);
    return headlessOverride.value_or(environmentIsHeadless());
}

void MessageBoxService::setHeadless(bool headless)
{
    std::lock_guard<std::mutex> lock(serviceMutex);
    headlessOverride = headless;
}

bool MessageBoxService::show(const std::string& caption, const std::string& text)
{
    if (headless()) {
        std::lock_guard<std::mutex> lock(serviceMutex);
        recordedBoxes.push_back({caption, text});
        return false;
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption.c_str(), text.c_str(), nullptr) == 0)
        return true;
    // No dialog could be shown (no display server to reach, no way to draw one): the text must still
    // reach someone, so it goes where a person starting the program from a terminal reads it.
    std::fprintf(stderr, "%s: %s (no message box could be shown: %s)\n", caption.c_str(), text.c_str(), SDL_GetError());
    std::lock_guard<std::mutex> lock(serviceMutex);
    recordedBoxes.push_back({caption, text});
    return false;
}

std::vector<RecordedMessageBox> MessageBoxService::recorded()
{
    std::lock_guard<std::mutex> lock(serviceMutex);
    return recordedBoxes;
}

void MessageBoxService::clearRecorded()
{
    std::lock_guard<std::mutex> lock(serviceMutex);
    recordedBoxes.clear();
}

} // namespace platform
