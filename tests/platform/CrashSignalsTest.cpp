/*
 * Checks the crash handler's translation of POSIX signals into Windows-style exception codes and
 * names, and its stack walk. ExceptionName maps each code in its table to that code's name and any
 * other code to UNKNOWN, including the SignalBase codes. ExceptionCodeForSignal picks a code from
 * the signal, its si_code and the faulting address measured against the stack pointer. WalkStack
 * fills parallel arrays of module names and addresses, optionally skipping frames, and
 * DescribeCodeAddress formats one address.
 */
#include "platform/CrashSignals.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <set>
#include <string>

using namespace platform;

TEST(CrashSignals, EveryCodeOfTheTableHasItsNameAndOthersAreUnknown)
{
    struct Case {
        uint32_t code;
        const char* name;
    } cases[] = {
        {0xC0000005, "EXCEPTION_ACCESS_VIOLATION"},
        {0xC000008C, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
        {0x80000003, "EXCEPTION_BREAKPOINT"},
        {0x80000002, "EXCEPTION_DATATYPE_MISALIGNMENT"},
        {0xC000008D, "EXCEPTION_FLT_DENORMAL_OPERAND"},
        {0xC000008E, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
        {0xC000008F, "EXCEPTION_FLT_INEXACT_RESULT"},
        {0xC0000090, "EXCEPTION_FLT_INVALID_OPERATION"},
        {0xC0000091, "EXCEPTION_FLT_OVERFLOW"},
        {0xC0000092, "EXCEPTION_FLT_STACK_CHECK"},
        {0xC0000093, "EXCEPTION_FLT_UNDERFLOW"},
        {0xC000001D, "EXCEPTION_ILLEGAL_INSTRUCTION"},
        {0xC0000006, "EXCEPTION_IN_PAGE_ERROR"},
        {0xC0000094, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
        {0xC0000095, "EXCEPTION_INT_OVERFLOW"},
        {0xC0000026, "EXCEPTION_INVALID_DISPOSITION"},
        {0xC0000025, "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
        {0xC0000096, "EXCEPTION_PRIV_INSTRUCTION"},
        {0x80000004, "EXCEPTION_SINGLE_STEP"},
        {0xC00000FD, "EXCEPTION_STACK_OVERFLOW"},
        {0, "UNKNOWN"},
        {0xC0000094 + 0x100, "UNKNOWN"},
        {ExceptionCode::SignalBase + SIGABRT, "UNKNOWN"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(ExceptionName(c.code), c.name) << std::hex << c.code;
}

TEST(CrashSignals, SignalsMapToTheCodesTheyStandFor)
{
    // A made-up stack pointer; the faulting addresses below are placed relative to it.
    constexpr uintptr_t kStack = 0x7ffd00000000;
    // A SEGV_MAPERR or SEGV_ACCERR fault counts as a stack overflow when its address lies within
    // kStackOverflowReach below the stack pointer or 64 bytes above it; one byte further down it
    // is an access violation. FPE_FLTSUB maps to ArrayBoundsExceeded. SI_USER and SI_TKILL give
    // SignalBase plus the signal number, which ExceptionName reports as UNKNOWN.
    struct Case {
        int signal;
        int signalCode;
        uintptr_t dataAddress;
        uint32_t expected;
    } cases[] = {
        {SIGFPE, FPE_INTDIV, 0, ExceptionCode::IntDivideByZero},
        {SIGFPE, FPE_INTOVF, 0, ExceptionCode::IntOverflow},
        {SIGFPE, FPE_FLTDIV, 0, ExceptionCode::FltDivideByZero},
        {SIGFPE, FPE_FLTOVF, 0, ExceptionCode::FltOverflow},
        {SIGFPE, FPE_FLTUND, 0, ExceptionCode::FltUnderflow},
        {SIGFPE, FPE_FLTRES, 0, ExceptionCode::FltInexactResult},
        {SIGFPE, FPE_FLTINV, 0, ExceptionCode::FltInvalidOperation},
        {SIGFPE, FPE_FLTSUB, 0, ExceptionCode::ArrayBoundsExceeded},
        {SIGSEGV, SEGV_MAPERR, 0, ExceptionCode::AccessViolation},
        {SIGSEGV, SEGV_ACCERR, 0x1000, ExceptionCode::AccessViolation},
        // Just below the stack pointer (a call into the guard page) and just above it (a probe).
        {SIGSEGV, SEGV_MAPERR, kStack - 8, ExceptionCode::StackOverflow},
        {SIGSEGV, SEGV_ACCERR, kStack + 64, ExceptionCode::StackOverflow},
        {SIGSEGV, SEGV_MAPERR, kStack - kStackOverflowReach - 1, ExceptionCode::AccessViolation},
        {SIGBUS, BUS_ADRALN, 0, ExceptionCode::DatatypeMisalignment},
        {SIGBUS, BUS_ADRERR, 0, ExceptionCode::InPageError},
        {SIGILL, ILL_ILLOPN, 0, ExceptionCode::IllegalInstruction},
        {SIGILL, ILL_PRVOPC, 0, ExceptionCode::PrivInstruction},
        {SIGTRAP, TRAP_BRKPT, 0, ExceptionCode::Breakpoint},
        {SIGTRAP, TRAP_TRACE, 0, ExceptionCode::SingleStep},
        // Sent by a process (kill, raise, abort), not raised by the machine.
        {SIGSEGV, SI_USER, 0, ExceptionCode::SignalBase + SIGSEGV},
        {SIGABRT, SI_TKILL, 0, ExceptionCode::SignalBase + SIGABRT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExceptionCodeForSignal(c.signal, c.signalCode, c.dataAddress, kStack), c.expected)
            << "signal " << c.signal << " code " << c.signalCode;
}

TEST(CrashSignals, WalkStartsAtTheCallerAndNamesItsModule)
{
    char names[kMaxStackFrames][kModuleNameChars];
    const void* addresses[kMaxStackFrames];
    // With no first address the walk starts at its caller, so frame 0 is this test; at most
    // kMaxStackFrames entries are filled.
    int count = WalkStack(names, nullptr, addresses, 0);
    ASSERT_GT(count, 1);
    ASSERT_LE(count, kMaxStackFrames);
    // A module is named by its binary's file name.
    EXPECT_STREQ(names[0], "test_platform");
    uintptr_t here = reinterpret_cast<uintptr_t>(addresses[0]);

    int skipped = WalkStack(names, nullptr, addresses, 1);
    // Skipping one frame drops this test's frame, so one fewer entry is returned, unless the first
    // walk had already filled every slot.
    EXPECT_EQ(skipped, count - 1 < kMaxStackFrames ? count - 1 : kMaxStackFrames);
    EXPECT_NE(reinterpret_cast<uintptr_t>(addresses[0]), here);
    // Frames above the test runner lie in the C library, named without its folder.
    std::set<std::string> modules(&names[0], &names[skipped]);
    for (const std::string& module : modules)
        EXPECT_EQ(module.find('/'), std::string::npos) << module;
}

TEST(CrashSignals, AFirstAddressOffTheStackIsAllTheWalkRecords)
{
    char names[kMaxStackFrames][kModuleNameChars];
    const void* addresses[kMaxStackFrames];
    const void* nowhere = reinterpret_cast<const void*>(0x10);
    // A first address that is not on the stack ends the walk after that single frame, which has no
    // module and gets the placeholder name.
    ASSERT_EQ(WalkStack(names, nowhere, addresses, 0), 1);
    EXPECT_EQ(addresses[0], nowhere);
    EXPECT_STREQ(names[0], "????");
}

TEST(CrashSignals, AnUnknownAddressIsDescribedWithoutModule)
{
    char text[64];
    DescribeCodeAddress(reinterpret_cast<const void*>(0x10), text, sizeof text);
    // With no module found, only the address is printed: 0x and sixteen hex digits.
    EXPECT_STREQ(text, "0x0000000000000010");
    DescribeCodeAddress(reinterpret_cast<const void*>(&ExceptionName), text, sizeof text);
    // An address inside a module is followed by its offset in the form " (+0x".
    EXPECT_NE(std::string(text).find(" (+0x"), std::string::npos) << text;
}
