#include "platform/MessageBoxService.h"

#include "platform/MessageBoxProcess.h"
#include "platform/MessageBoxProgram.h"
#include "platform/SystemInfo.h"
#include "platform/win32/ModalBoxOwner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

namespace platform {
namespace {

std::mutex serviceMutex;
std::optional<bool> headlessOverride;
std::string boxProgram;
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

std::string defaultBoxProgram()
{
    const std::string running = ExecutablePath();
    const size_t slash = running.rfind('/');
    return (slash == std::string::npos ? std::string(".") : running.substr(0, slash)) + "/" + messageboxprogram::kName;
}

// The line on standard error for a box that the player may have seen for a moment only.
std::string takenDownLine(const std::string& caption, const std::string& text, const std::string& reason)
{
    return caption + ": " + text + " (the message box was shown and taken down because " + reason + ")";
}

// The program's windows are the owner of the box while it is up, as of a modal box of theirs.
BoxResult showOverTheWindows(const std::string& program, const std::string& caption, const std::string& text)
{
    const win32::ModalBoxOwner owner;
    return ShowBoxInProgram(program, caption, text);
}

void record(const std::string& caption, const std::string& text)
{
    std::lock_guard<std::mutex> lock(serviceMutex);
    recordedBoxes.push_back({caption, text});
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

void MessageBoxService::setBoxProgram(const std::string& path)
{
    std::lock_guard<std::mutex> lock(serviceMutex);
    boxProgram = path;
}

bool MessageBoxService::show(const std::string& caption, const std::string& text)
{
    if (headless()) {
        record(caption, text);
        return false;
    }
    std::string program;
    {
        std::lock_guard<std::mutex> lock(serviceMutex);
        program = boxProgram.empty() ? defaultBoxProgram() : boxProgram;
    }
    const BoxResult result = showOverTheWindows(program, caption, text);
    if (result.outcome == BoxOutcome::ClosedByThePlayer)
        return true;
    // The text must still reach someone: it goes where a person starting the program from a
    // terminal reads it. A box program that could not draw the box has written it there itself.
    if (result.outcome == BoxOutcome::TakenDown)
        std::fprintf(stderr, "%s\n", takenDownLine(caption, text, result.reason).c_str());
    else if (result.outcome != BoxOutcome::NotShown)
        std::fprintf(stderr, "%s\n", messageboxprogram::UnshownLine(caption, text, result.reason).c_str());
    record(caption, text);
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
