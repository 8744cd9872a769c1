#pragma once
// What the program can learn about the machine and itself: the kernel's name and release, the
// processors the main thread may use, the processor time it has used, and the path of the running
// program.

#include <cstdint>
#include <string>

namespace platform {

struct SystemName {
    std::string system;  // "Linux"
    std::string release; // the kernel release, for example "6.1.0-18-amd64"
    std::string machine; // the processor architecture, for example "x86_64"
};

SystemName QuerySystemName();

// One bit per processor the calling thread may run on (the first 64 processors); 0 when unknown.
uint64_t CurrentThreadCpuMask();

// The processor time the whole process has used so far (every thread, user and system), in ms.
double ProcessorMillisecondsUsed();

// Full path of the running program's file; empty when it cannot be found.
std::string ExecutablePath();

} // namespace platform
