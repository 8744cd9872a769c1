/*
 * Each test provokes one crash inside a gtest death-test child that opens its own log and, in most
 * cases, installs the crash reporter. The parent then checks that the child ended with
 * kCrashExitCode and reads the log back. The helpers in the anonymous namespace each cause one
 * kind of failure. stackDump parses the frame lines after the dump header, and expectDumpStartsIn
 * checks where the first frame lies. SetUp and TearDown reset the log state so no test sees
 * another's, and each looped case removes the log file before its child runs.
 */
#include "app/CrashReporter.h"
#include "app/KSysThread.h"
#include "app/Log.h"
#include "platform/PathResolver.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <signal.h>
#include <unistd.h>

using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

// Volatile so the divisor, the null address and the recursion bound are read at run time, and the
// failing code cannot be folded away or proved unreachable.
volatile int zero = 0;
// At INT_MAX the recursion has no practical bound of its own; exhausting the stack, at 1024 bytes
// or more per frame, is what ends it.
volatile int recursionLimit = INT_MAX;
volatile int sink = 0;

// The sanitizers would stop these faults with their own report before the signal is raised.
__attribute__((noinline, no_sanitize("undefined"))) int divide(int dividend, int divisor)
{
    return dividend / divisor;
}

__attribute__((noinline, no_sanitize("address", "undefined"))) void writeThrough(int* pointer)
{
    *static_cast<volatile int*>(pointer) = 1;
}

// Each frame hands its own array down, so no call can become a jump.
__attribute__((noinline)) int recurse(int depth, volatile char* previous)
{
    volatile char frame[1024];
    // Reading the caller's array here, and adding frame[0] after the call returns, keeps every
    // frame's array in use until the recursion unwinds.
    frame[0] = static_cast<char>(depth + previous[0]);
    if (depth < recursionLimit)
        return recurse(depth + 1, frame) + frame[0];
    return frame[0];
}

// Kept out of line so its own address bounds the first frame that the assertion test looks for.
__attribute__((noinline)) void assertHere(const char* path, int line)
{
    reportAssertion(path, line);
}

void divideByZero()
{
    sink = divide(1, zero);
}

void writeThroughNull()
{
    writeThrough(reinterpret_cast<int*>(static_cast<uintptr_t>(zero)));
}

void overflowTheStack()
{
    volatile char first[1] = {0};
    sink = recurse(0, first);
}

void overflowTheStackOfAThread()
{
    KSysThread thread([](void*, void*) { overflowTheStack(); }, nullptr);
}

void executeIllegalInstruction()
{
    __builtin_trap();
}

void abortTheProgram()
{
    std::abort();
}

void receiveSentSignal()
{
    kill(getpid(), SIGFPE);
}

// Calls reportException directly with a code that the report has no name for, so the case table
// expects the code printed as is with the name UNKNOWN.
void reportUnknownCode()
{
    platform::CrashFault fault;
    fault.code = 0x12345678;
    reportException(fault);
}

class CrashReporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fast style forks the child from the running test, so the child starts with this
        // fixture's state, including dir.
        GTEST_FLAG_SET(death_test_style, "fast");
        logdetail::ResetForTests();
    }
    void TearDown() override { logdetail::ResetForTests(); }

    // What the child runs first: a log of its own, and with `install` the crash reporter.
    void openLog(bool install) const
    {
        // Opened inside the child, so the report the crash writes lands in logPath, which the
        // parent reads after the child exits.
        openLogFile(platform::WideFromPath(logPath()), "CrashTest", "1.0");
        if (install)
            InstallCrashReporter();
    }
    std::string logPath() const { return dir.str() + "/log.txt"; }
    std::string log() const { return ReadFile(logPath()); }

    TempDir dir;
};

struct FrameLine {
    uintptr_t address;
    std::string module;
};

// Parses only the text after the dump header; returns an empty list when the header is missing.
// Each match is one frame line: a timestamp, a newline, a tab, a 16-digit hex address, an optional
// offset in parentheses, then @ and the module name.
std::vector<FrameLine> stackDump(const std::string& log)
{
    std::vector<FrameLine> frames;
    size_t begin = log.find("Begin Stack Dump:\n");
    if (begin == std::string::npos)
        return frames;
    std::regex line(R"(\d\d:\d\d:\d\d: \n\t0x([0-9a-f]{16})(?: \(\+0x[0-9a-f]+\))? @ ([^\n]+)\n)");
    std::string rest = log.substr(begin);
    for (std::sregex_iterator it(rest.begin(), rest.end(), line), end; it != end; ++it)
        frames.push_back({std::stoull((*it)[1].str(), nullptr, 16), (*it)[2].str()});
    return frames;
}

// The dump has frames, and its first one lies in the given function of this test program.
void expectDumpStartsIn(const std::string& log, const void* function)
{
    // A first frame more than 256 bytes past the function's start counts as outside the function.
    constexpr uintptr_t kFunctionBytes = 256;
    std::vector<FrameLine> frames = stackDump(log);
    ASSERT_FALSE(frames.empty()) << log;
    EXPECT_LE(frames.size(), static_cast<size_t>(platform::kMaxStackFrames));
    auto start = reinterpret_cast<uintptr_t>(function);
    EXPECT_GE(frames[0].address, start) << log;
    EXPECT_LT(frames[0].address, start + kFunctionBytes) << log;
    EXPECT_EQ(frames[0].module, "test_app");
}

bool endsWithEndLog(const std::string& log)
{
    return std::regex_search(log, std::regex(R"(\n\d\d:\d\d:\d\d: End log\n$)"));
}

} // namespace

TEST_F(CrashReporterTest, DivisionByZeroIsReportedWithItsStackAndEndsWithTheFailureCode)
{
    EXPECT_EXIT(
        {
            openLog(true);
            divideByZero();
        },
        ::testing::ExitedWithCode(kCrashExitCode), "");

    std::string text = log();
    EXPECT_NE(text.find("Zuvo: EXCEPTION CAUGHT: \n\tIsAssert = false\n\tException Code: C0000094\n"
                        "\tEXCEPTION_INT_DIVIDE_BY_ZERO\n\tOccurred in (null)\n\tOn Line: 0\n\t\n"),
              std::string::npos)
        << text;
    // The dump begins at the faulting instruction, not in the signal handler, and goes on to its callers.
    expectDumpStartsIn(text, reinterpret_cast<const void*>(&divide));
    // Three or more frames show that the dump goes on past divide into its callers.
    EXPECT_GE(stackDump(text).size(), 3u) << text;
    EXPECT_TRUE(endsWithEndLog(text)) << text;
}

TEST_F(CrashReporterTest, EachFatalSignalIsNamedInTheReport)
{
    struct Case {
        const char* what;
        void (*crash)();
        const char* code;
        const char* name;
    } cases[] = {
        {"null write", writeThroughNull, "C0000005", "EXCEPTION_ACCESS_VIOLATION"},
        {"stack overflow", overflowTheStack, "C00000FD", "EXCEPTION_STACK_OVERFLOW"},
        {"stack overflow in a thread", overflowTheStackOfAThread, "C00000FD", "EXCEPTION_STACK_OVERFLOW"},
        {"trap instruction", executeIllegalInstruction, "C000001D", "EXCEPTION_ILLEGAL_INSTRUCTION"},
        {"abort", abortTheProgram, "E0000006", "UNKNOWN"},
        {"signal sent by a process", receiveSentSignal, "E0000008", "UNKNOWN"},
        {"code outside the table", reportUnknownCode, "12345678", "UNKNOWN"},
    };
    // Every case gets its own child and a freshly removed log, so a report found in text came from
    // that case's crash.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(logPath().c_str());
        EXPECT_EXIT(
            {
                openLog(true);
                c.crash();
            },
            ::testing::ExitedWithCode(kCrashExitCode), "");
        std::string text = log();
        // The code is printed in upper-case hex, followed by the name on the next line; abort, a
        // sent signal and an unlisted code all get the name UNKNOWN.
        EXPECT_NE(text.find(std::string("\tIsAssert = false\n\tException Code: ") + c.code + "\n\t" + c.name + "\n"),
                  std::string::npos)
            << text;
        EXPECT_FALSE(stackDump(text).empty()) << text;
        EXPECT_TRUE(endsWithEndLog(text)) << text;
    }
}

TEST_F(CrashReporterTest, AssertionNamesItsFileAndLineAndDumpsFromTheCaller)
{
    struct Case {
        const char* path;
        int line;
        const char* file;
    } cases[] = {
        {"C:\\work\\engine\\KWindowD3D9.cpp", 757, "KWindowD3D9.cpp"},
        {"render/d3d9/KWindowD3D9", 757, "KWindowD3D9"},
        {nullptr, 12, "(null)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::remove(logPath().c_str());
        EXPECT_EXIT(
            {
                openLog(true);
                assertHere(c.path, c.line);
            },
            ::testing::ExitedWithCode(kCrashExitCode), "");
        std::string text = log();
        // An assertion reports code 0 with the name (null), then the part of the path after the
        // last / or \, or (null) for a null path.
        std::string expected = std::string("Zuvo: EXCEPTION CAUGHT: \n\tIsAssert = true\n\tException Code: 0\n\t(null)\n"
                                           "\tOccurred in ")
                               + c.file + "\n\tOn Line: " + std::to_string(c.line) + "\n\t\n";
        EXPECT_NE(text.find(expected), std::string::npos) << text;
        // The dump starts in the code that asserted; reportAssertion itself is skipped.
        expectDumpStartsIn(text, reinterpret_cast<const void*>(&assertHere));
        EXPECT_TRUE(endsWithEndLog(text)) << text;
    }
}

TEST_F(CrashReporterTest, AssertionBeforeTheReporterIsInstalledEndsSilently)
{
    // Without InstallCrashReporter and with the callback cleared, reportAssertion still ends the
    // child with the crash exit code but writes no report, so the log gets only its closing line.
    EXPECT_EXIT(
        {
            openLog(false);
            SetCrashCallback(nullptr);
            reportAssertion("KWindowD3D9", 757);
        },
        ::testing::ExitedWithCode(kCrashExitCode), "");
    std::string text = log();
    EXPECT_EQ(text.find("EXCEPTION CAUGHT"), std::string::npos) << text;
    EXPECT_TRUE(endsWithEndLog(text)) << text;
}
