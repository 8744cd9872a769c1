#pragma once
// Turns the fatal signals of the process into crash reports: each signal becomes the exception
// code that names it in the report, the faulting thread's stack is walked, and the handler that
// writes the report is called on a stack of its own, so that a stack overflow is reported too.

#include <cstddef>
#include <cstdint>

namespace platform {

// The exception codes that crash reports name, with the values the engine's reports always used.
namespace ExceptionCode {
constexpr uint32_t AccessViolation = 0xC0000005;
constexpr uint32_t ArrayBoundsExceeded = 0xC000008C;
constexpr uint32_t Breakpoint = 0x80000003;
constexpr uint32_t DatatypeMisalignment = 0x80000002;
constexpr uint32_t FltDenormalOperand = 0xC000008D;
constexpr uint32_t FltDivideByZero = 0xC000008E;
constexpr uint32_t FltInexactResult = 0xC000008F;
constexpr uint32_t FltInvalidOperation = 0xC0000090;
constexpr uint32_t FltOverflow = 0xC0000091;
constexpr uint32_t FltStackCheck = 0xC0000092;
constexpr uint32_t FltUnderflow = 0xC0000093;
constexpr uint32_t IllegalInstruction = 0xC000001D;
constexpr uint32_t InPageError = 0xC0000006;
constexpr uint32_t IntDivideByZero = 0xC0000094;
constexpr uint32_t IntOverflow = 0xC0000095;
constexpr uint32_t InvalidDisposition = 0xC0000026;
constexpr uint32_t NoncontinuableException = 0xC0000025;
constexpr uint32_t PrivInstruction = 0xC0000096;
constexpr uint32_t SingleStep = 0x80000004;
constexpr uint32_t StackOverflow = 0xC00000FD;
// A signal with no exception of its own (abort, a signal sent by a process) is reported with
// this base plus its signal number; no name belongs to such a code.
constexpr uint32_t SignalBase = 0xE0000000;
} // namespace ExceptionCode

// The constant name of a code, searched in the engine's table of twenty; "UNKNOWN" for any other.
const char* ExceptionName(uint32_t code);

// A SIGSEGV whose data address lies this close to the stack pointer is taken for a stack overflow.
constexpr uintptr_t kStackOverflowReach = 64 * 1024;

// The exception code of a signal, from its si_code, the faulting data address and the stack
// pointer at the fault (either may be 0 when unknown).
uint32_t ExceptionCodeForSignal(int signal, int signalCode, uintptr_t dataAddress, uintptr_t stackPointer);

struct CrashFault {
    uint32_t code = 0;
    // Set, with the data address, for an access violation only.
    bool accessViolation = false;
    uintptr_t dataAddress = 0;
    // The faulting instruction; null when the signal carried no machine context.
    const void* instructionAddress = nullptr;
};

// Writes the report and ends the process; it must not return.
using CrashHandler = void (*)(const CrashFault& fault);

// Routes SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT and SIGTRAP to the handler, in place of any
// handler installed before (a sanitizer's included), and gives the calling thread an alternate
// signal stack. While the handler runs, the other fatal signals wait.
void InstallCrashSignals(CrashHandler handler);

// An alternate signal stack for the lifetime of the object, for threads other than the one that
// installed the handlers; the previous alternate stack comes back at the end.
class ThreadCrashStack {
public:
    ThreadCrashStack();
    ~ThreadCrashStack();
    ThreadCrashStack(const ThreadCrashStack&) = delete;
    ThreadCrashStack& operator=(const ThreadCrashStack&) = delete;

private:
    void* memory_;
    size_t size_;
    bool installed_ = false;
    // The stack that was in use before, kept apart from <signal.h>.
    void* previousBase_ = nullptr;
    size_t previousSize_ = 0;
    int previousFlags_ = 0;
};

// The stack walk keeps at most this many frames; module names are cut to this many bytes.
constexpr int kMaxStackFrames = 40;
constexpr size_t kModuleNameChars = 260;

// Walks the calling thread's stack. With a first address (the faulting instruction) the walk
// starts at that frame; without one it starts at the caller of WalkStack. Then framesToSkip frames
// are passed over and up to kMaxStackFrames are recorded with the file name (no folder) of the
// module holding each address, "????" where none is found. Returns the number recorded.
int WalkStack(char names[][kModuleNameChars], const void* firstAddress, const void* addresses[], int framesToSkip);

// The address as text for a stack dump: absolute, and as an offset into its module when known.
void DescribeCodeAddress(const void* address, char* text, size_t capacity);

// Ends a crashed process with the code through exit(), so that the exit handlers still run; a
// watchdog ends it anyway should an exit handler hang on state the crash left behind.
[[noreturn]] void ExitAfterCrash(int exitCode);

} // namespace platform
