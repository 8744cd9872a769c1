#include "app/CrashReporter.h"

#include "app/KSysLock.h"
#include "app/Log.h"

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<CrashCallback> crashCallback{nullptr};

// Made before the application object and never deleted: the thread that reports keeps it taken
// while the exit handlers run, so that a second crashing thread waits for the end of the process
// instead of writing a report of its own.
KSysLock* const crashReportLock = new KSysLock;
bool reportInProgress = false;

char moduleNames[platform::kMaxStackFrames][platform::kModuleNameChars];
const void* frameAddresses[platform::kMaxStackFrames];

// Takes the crash-report lock for good. A fault inside a report (the same thread entering again)
// ends the process at once rather than reporting over a half-written report.
void enterReport()
{
    crashReportLock->enter();
    if (reportInProgress)
        std::_Exit(kCrashExitCode);
    reportInProgress = true;
}

const char* fileNamePart(const char* path)
{
    if (!path)
        return nullptr;
    const char* name = path;
    for (const char* c = path; *c; ++c)
        if (*c == '/' || *c == '\\')
            name = c + 1;
    return name;
}

const char* orNull(const char* text)
{
    return text ? text : "(null)";
}

} // namespace

void SetCrashCallback(CrashCallback callback)
{
    crashCallback = callback;
}

CrashCallback GetCrashCallback()
{
    return crashCallback;
}

void ShowCrashReport(bool isAssertion, uint32_t code, const char* description, bool accessViolation,
                     uintptr_t dataAddress, const char* file, int line, int frameCount,
                     const char (*names)[platform::kModuleNameChars], const void* const* addresses)
{
    logMessage("Zuvo: EXCEPTION CAUGHT: \n\tIsAssert = %s\n\tException Code: %0X\n\t%s\n\tOccurred in %s\n\tOn Line: %i\n\t",
               isAssertion ? "true" : "false", code, orNull(description), orNull(file), line);
    logMessage("Begin Stack Dump:");
    for (int i = 0; i < frameCount; ++i) {
        char address[64];
        platform::DescribeCodeAddress(addresses[i], address, sizeof address);
        logMessage("\n\t%s @ %s", address, names[i]);
    }
}

void reportException(const platform::CrashFault& fault)
{
    enterReport();
    const char* name = platform::ExceptionName(fault.code);
    int count = platform::WalkStack(moduleNames, fault.instructionAddress, frameAddresses, 0);
    if (CrashCallback callback = crashCallback)
        callback(false, fault.code, name, fault.accessViolation, fault.dataAddress, nullptr, 0, count, moduleNames,
                 frameAddresses);
    platform::ExitAfterCrash(kCrashExitCode);
}

__attribute__((noinline)) void reportAssertion(const char* path, int line)
{
    enterReport();
    // The dump starts at the code that asserted, not here.
    int count = platform::WalkStack(moduleNames, nullptr, frameAddresses, 1);
    if (CrashCallback callback = crashCallback)
        callback(true, 0, nullptr, false, 0, fileNamePart(path), line, count, moduleNames, frameAddresses);
    platform::ExitAfterCrash(kCrashExitCode);
}

void InstallCrashReporter()
{
    SetCrashCallback(ShowCrashReport);
    platform::InstallCrashSignals(reportException);
}
