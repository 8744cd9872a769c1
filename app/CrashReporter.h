#pragma once
// The crash reporter: a fatal signal or a failed assertion writes a report with a stack dump to
// the log and ends the program with a failure code. The log is the whole report.

#include "platform/CrashSignals.h"

#include <cstdint>

// The exit code of a process that a crash report ended.
constexpr int kCrashExitCode = 3;

// Called with the report's fields: is-assertion, exception code, description, the access-violation
// flag and data address (not written), source file, line, and the recorded frames.
using CrashCallback = void (*)(bool isAssertion, uint32_t code, const char* description, bool accessViolation,
                               uintptr_t dataAddress, const char* file, int line, int frameCount,
                               const char (*moduleNames)[platform::kModuleNameChars],
                               const void* const* addresses);

// Null until the crash reporter is installed; a report without a callback ends the program silently.
void SetCrashCallback(CrashCallback callback);
CrashCallback GetCrashCallback();

// The callback that writes the report to the log.
void ShowCrashReport(bool isAssertion, uint32_t code, const char* description, bool accessViolation,
                     uintptr_t dataAddress, const char* file, int line, int frameCount,
                     const char (*moduleNames)[platform::kModuleNameChars], const void* const* addresses);

// Reports a fault of the machine (what the signal handlers call) and ends the program.
[[noreturn]] void reportException(const platform::CrashFault& fault);
// Reports a failed fatal assertion at the source path and line and ends the program.
[[noreturn]] void reportAssertion(const char* path, int line);

// Makes ShowCrashReport the callback and routes the fatal signals to reportException. Called once,
// on the main thread, when the frame loop starts.
void InstallCrashReporter();
