#include "platform/CrashSignals.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

struct NamedCode {
    uint32_t code;
    const char* name;
};

// Searched in this order, as the reports always did.
constexpr NamedCode kExceptionNames[] = {
    {ExceptionCode::AccessViolation, "EXCEPTION_ACCESS_VIOLATION"},
    {ExceptionCode::ArrayBoundsExceeded, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
    {ExceptionCode::Breakpoint, "EXCEPTION_BREAKPOINT"},
    {ExceptionCode::DatatypeMisalignment, "EXCEPTION_DATATYPE_MISALIGNMENT"},
    {ExceptionCode::FltDenormalOperand, "EXCEPTION_FLT_DENORMAL_OPERAND"},
    {ExceptionCode::FltDivideByZero, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
    {ExceptionCode::FltInexactResult, "EXCEPTION_FLT_INEXACT_RESULT"},
    {ExceptionCode::FltInvalidOperation, "EXCEPTION_FLT_INVALID_OPERATION"},
    {ExceptionCode::FltOverflow, "EXCEPTION_FLT_OVERFLOW"},
    {ExceptionCode::FltStackCheck, "EXCEPTION_FLT_STACK_CHECK"},
    {ExceptionCode::FltUnderflow, "EXCEPTION_FLT_UNDERFLOW"},
    {ExceptionCode::IllegalInstruction, "EXCEPTION_ILLEGAL_INSTRUCTION"},
    {ExceptionCode::InPageError, "EXCEPTION_IN_PAGE_ERROR"},
    {ExceptionCode::IntDivideByZero, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
    {ExceptionCode::IntOverflow, "EXCEPTION_INT_OVERFLOW"},
    {ExceptionCode::InvalidDisposition, "EXCEPTION_INVALID_DISPOSITION"},
    {ExceptionCode::NoncontinuableException, "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
    {ExceptionCode::PrivInstruction, "EXCEPTION_PRIV_INSTRUCTION"},
    {ExceptionCode::SingleStep, "EXCEPTION_SINGLE_STEP"},
    {ExceptionCode::StackOverflow, "EXCEPTION_STACK_OVERFLOW"},
};

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};

// The handler formats text, walks the stack and runs the exit handlers on this stack, with the
// larger frames of a sanitizer build, so it is far above the system's minimum.
constexpr size_t kMainCrashStackBytes = 1024 * 1024;
constexpr size_t kThreadCrashStackBytes = 256 * 1024;

// Room for the handler's own frames above the crashed thread's frames.
constexpr int kCapturedFrames = kMaxStackFrames + 64;

constexpr unsigned kExitWatchdogSeconds = 10;

CrashHandler installedHandler = nullptr;

// Maps a stack with an inaccessible guard page at its low end, so that overflowing the crash stack
// itself faults instead of writing over other memory.
void* mapStack(size_t size)
{
    size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* memory = mmap(nullptr, size + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr;
    mprotect(memory, page, PROT_NONE);
    return memory;
}

void unmapStack(void* memory, size_t size)
{
    munmap(memory, size + static_cast<size_t>(sysconf(_SC_PAGESIZE)));
}

bool useStack(void* memory, size_t size, stack_t* previous = nullptr)
{
    if (!memory)
        return false;
    stack_t stack {};
    stack.ss_sp = static_cast<char*>(memory) + sysconf(_SC_PAGESIZE);
    stack.ss_size = size;
    return sigaltstack(&stack, previous) == 0;
}

struct MachineState {
    const void* instruction = nullptr;
    uintptr_t stack = 0;
};

MachineState machineState(const ucontext_t* context)
{
    MachineState state;
    if (!context)
        return state;
#if defined(__x86_64__)
    state.instruction = reinterpret_cast<const void*>(context->uc_mcontext.gregs[REG_RIP]);
    state.stack = static_cast<uintptr_t>(context->uc_mcontext.gregs[REG_RSP]);
#elif defined(__i386__)
    state.instruction = reinterpret_cast<const void*>(context->uc_mcontext.gregs[REG_EIP]);
    state.stack = static_cast<uintptr_t>(context->uc_mcontext.gregs[REG_ESP]);
#elif defined(__aarch64__)
    state.instruction = reinterpret_cast<const void*>(context->uc_mcontext.pc);
    state.stack = static_cast<uintptr_t>(context->uc_mcontext.sp);
#endif
    return state;
}

void onCrashSignal(int signal, siginfo_t* info, void* rawContext)
{
    MachineState state = machineState(static_cast<const ucontext_t*>(rawContext));
    uintptr_t dataAddress = reinterpret_cast<uintptr_t>(info->si_addr);
    CrashFault fault;
    fault.code = ExceptionCodeForSignal(signal, info->si_code, dataAddress, state.stack);
    if (fault.code == ExceptionCode::AccessViolation) {
        fault.accessViolation = true;
        fault.dataAddress = dataAddress;
    }
    fault.instructionAddress = state.instruction;
    installedHandler(fault);
    // A handler that returns would only fault again; end the process the same way instead.
    ExitAfterCrash(EXIT_FAILURE);
}

void recordFrame(char name[kModuleNameChars], const void** address, const void* frame)
{
    *address = frame;
    Dl_info info {};
    const char* path = dladdr(frame, &info) && info.dli_fname && *info.dli_fname ? info.dli_fname : nullptr;
    const char* slash = path ? std::strrchr(path, '/') : nullptr;
    std::snprintf(name, kModuleNameChars, "%s", path ? (slash ? slash + 1 : path) : "????");
}

} // namespace

const char* ExceptionName(uint32_t code)
{
    for (const NamedCode& entry : kExceptionNames)
        if (entry.code == code)
            return entry.name;
    return "UNKNOWN";
}

uint32_t ExceptionCodeForSignal(int signal, int signalCode, uintptr_t dataAddress, uintptr_t stackPointer)
{
    // A signal sent by kill, raise or abort carries no fault of the machine.
    if (signalCode <= 0)
        return ExceptionCode::SignalBase + static_cast<uint32_t>(signal);
    switch (signal) {
    case SIGSEGV: {
        bool nearStack = dataAddress && stackPointer && dataAddress + kStackOverflowReach >= stackPointer
                         && dataAddress <= stackPointer + kStackOverflowReach;
        return nearStack ? ExceptionCode::StackOverflow : ExceptionCode::AccessViolation;
    }
    case SIGBUS:
        return signalCode == BUS_ADRALN ? ExceptionCode::DatatypeMisalignment : ExceptionCode::InPageError;
    case SIGILL:
        return signalCode == ILL_PRVOPC || signalCode == ILL_PRVREG ? ExceptionCode::PrivInstruction
                                                                     : ExceptionCode::IllegalInstruction;
    case SIGTRAP:
        return signalCode == TRAP_TRACE ? ExceptionCode::SingleStep : ExceptionCode::Breakpoint;
    case SIGFPE:
        switch (signalCode) {
        case FPE_INTDIV:
            return ExceptionCode::IntDivideByZero;
        case FPE_INTOVF:
            return ExceptionCode::IntOverflow;
        case FPE_FLTDIV:
            return ExceptionCode::FltDivideByZero;
        case FPE_FLTOVF:
            return ExceptionCode::FltOverflow;
        case FPE_FLTUND:
            return ExceptionCode::FltUnderflow;
        case FPE_FLTRES:
            return ExceptionCode::FltInexactResult;
        case FPE_FLTINV:
            return ExceptionCode::FltInvalidOperation;
        case FPE_FLTSUB:
            return ExceptionCode::ArrayBoundsExceeded;
        default:
            return ExceptionCode::SignalBase + static_cast<uint32_t>(signal);
        }
    default:
        return ExceptionCode::SignalBase + static_cast<uint32_t>(signal);
    }
}

void InstallCrashSignals(CrashHandler handler)
{
    installedHandler = handler;
    // The first backtrace loads the unwinder; doing it now keeps that out of a crashed process.
    void* warmUp[1];
    backtrace(warmUp, 1);

    static void* mainStack = mapStack(kMainCrashStackBytes);
    useStack(mainStack, kMainCrashStackBytes);

    struct sigaction action {};
    action.sa_sigaction = onCrashSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kCrashSignals)
        sigaddset(&action.sa_mask, signal);
    for (int signal : kCrashSignals)
        sigaction(signal, &action, nullptr);
}

ThreadCrashStack::ThreadCrashStack() : memory_(mapStack(kThreadCrashStackBytes)), size_(kThreadCrashStackBytes)
{
    stack_t previous {};
    installed_ = useStack(memory_, size_, &previous);
    previousBase_ = previous.ss_sp;
    previousSize_ = previous.ss_size;
    previousFlags_ = previous.ss_flags;
}

ThreadCrashStack::~ThreadCrashStack()
{
    if (installed_) {
        stack_t previous {};
        previous.ss_sp = previousBase_;
        previous.ss_size = previousSize_;
        previous.ss_flags = previousFlags_ & SS_DISABLE;
        sigaltstack(&previous, nullptr);
    }
    if (memory_)
        unmapStack(memory_, size_);
}

__attribute__((noinline)) int WalkStack(char names[][kModuleNameChars], const void* firstAddress,
                                        const void* addresses[], int framesToSkip)
{
    if (!firstAddress)
        firstAddress = __builtin_return_address(0);
    void* frames[kCapturedFrames];
    int captured = backtrace(frames, kCapturedFrames);
    int count = 0;
    auto take = [&](const void* frame) {
        if (framesToSkip > 0) {
            --framesToSkip;
            return;
        }
        recordFrame(names[count], &addresses[count], frame);
        ++count;
    };
    // The frames of this routine (and of a signal handler) come first; beyond them the unwinder
    // reaches the first address, passing through the signal frame to the faulting instruction.
    // When it cannot, the first address is all that is known.
    int next = 0;
    while (next < captured && frames[next] != firstAddress)
        ++next;
    if (next == captured) {
        take(firstAddress);
        return count;
    }
    for (; next < captured && count < kMaxStackFrames; ++next)
        take(frames[next]);
    return count;
}

void DescribeCodeAddress(const void* address, char* text, size_t capacity)
{
    auto absolute = reinterpret_cast<uintptr_t>(address);
    Dl_info info {};
    if (dladdr(address, &info) && info.dli_fbase) {
        uintptr_t offset = absolute - reinterpret_cast<uintptr_t>(info.dli_fbase);
        std::snprintf(text, capacity, "0x%016" PRIxPTR " (+0x%" PRIxPTR ")", absolute, offset);
    } else {
        std::snprintf(text, capacity, "0x%016" PRIxPTR, absolute);
    }
}

void ExitAfterCrash(int exitCode)
{
    signal(SIGALRM, SIG_DFL);
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    pthread_sigmask(SIG_UNBLOCK, &alarmOnly, nullptr);
    alarm(kExitWatchdogSeconds);
    // exit() is not safe inside a signal handler, but the process is going down anyway: running
    // the exit handlers is what writes the log's "End log" line after the report, and should one
    // of them hang on a lock the crash left taken, the watchdog ends the process regardless.
    std::exit(exitCode);
}

} // namespace platform
