// The leak check of the sanitizer builds with the suppressions the test command gives it
// (tools/lsan-suppressions.txt): a leak of the program's own code fails the run; memory the system's
// GL libraries keep or leak does not, whatever their version, also where the display connection
// that loaded the driver has been closed. A probe program built like the game runs each case and
// its exit status tells.

#include "tests/platform/LeakCheckPaths.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define ZUVO_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUVO_LEAK_CHECKED 1
#endif
#endif

namespace {

using namespace std::chrono_literals;
using testsupport::ChildProcess;
using testsupport::ChildResult;

const std::string kStandInDriver = leakcheck::kStandInDriver;

const char kLeakReport[] = "LeakSanitizer: detected memory leaks";

class LeakCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifndef ZUVO_LEAK_CHECKED
        GTEST_SKIP() << "the leak check runs in the sanitizer build only";
#endif
        if (kStandInDriver.empty())
            GTEST_SKIP() << "no system software GL driver for the stand-in to hand on";
    }

    // Runs the probe as the test command runs the tests, the stand-in in the GL driver's place.
    static ChildResult Probe(const std::vector<std::string>& arguments)
    {
        ChildProcess::Options options;
        options.arguments = {leakcheck::kProbe};
        options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
        options.environment = {
            {"DISPLAY", testsupport::UsePrivateDisplay()},
            {"LSAN_OPTIONS", std::string("suppressions=") + leakcheck::kSuppressions + ":print_suppressions=0"},
            {"LIBGL_ALWAYS_SOFTWARE", "1"},
            {"LP_NUM_THREADS", "0"},
            {"LIBGL_DRIVERS_PATH", std::filesystem::path(kStandInDriver).parent_path().string()},
        };
        return RunChild(options, 120s);
    }

    static std::string LeakOf(size_t bytes) { return "Direct leak of " + std::to_string(bytes) + " byte(s)"; }
};

// The driver keeps a block that only its own data points at. Each way of reaching the display lets
// its connection go again, which would unload the driver and leave the block unreachable.
TEST_F(LeakCheckTest, WhatTheGLDriverKeepsIsNoLeakAfterTheDisplayConnectionCloses)
{
    for (const char* path : {"video-memory", "gl-window"}) {
        const ChildResult result = Probe({path});
        EXPECT_NE(result.output.find("stand-in driver loaded"), std::string::npos) << path << ":\n" << result.output;
        EXPECT_EQ(result.exitCode, 0) << path << ":\n" << result.output;
        EXPECT_EQ(result.output.find(kLeakReport), std::string::npos) << path << ":\n" << result.output;
    }
}

TEST_F(LeakCheckTest, ALeakOfTheProgramsOwnCodeFailsTheRun)
{
    const ChildResult result = Probe({"own-leak", "96"});
    EXPECT_NE(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(LeakOf(96)), std::string::npos) << result.output;
}

// A block leaked inside a library is the library's when its name is one of the system's GL
// libraries, in any version; the library is unloaded before the process ends, as a closed display
// unloads the driver.
TEST_F(LeakCheckTest, LeaksInsideTheSystemsGLLibrariesAreSuppressedWhateverTheirVersion)
{
    struct Case {
        const char* file;
        bool pinned;
        bool suppressed;
    };
    const Case cases[] = {
        {"dri/swrast_dri.so", true, true},
        {"dri/kms_swrast_dri.so", true, true},
        {"libgallium-24.2.8-1.so", true, true},
        {"libLLVM-15.so.1", true, true},
        {"libLLVM.so.19.1", true, true},
        {"libglapi.so.0", true, true},
        {"libGLX_mesa.so.0", true, true},
        {"libdbus-1.so.3", true, true},
        // A library of the game's own is never taken for a system one.
        {"libzuvo_scene.so", true, false},
        {"dri_tools/libzuvo_app.so", true, false},
        // Unloaded without the pin, the library's name is lost and nothing can match it.
        {"dri/swrast_dri.so", false, false},
    };
    testsupport::TempDir folder;
    size_t bytes = 40;
    for (const Case& c : cases) {
        const std::filesystem::path copy = folder.path() / std::to_string(bytes) / c.file;
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(kStandInDriver, copy);
        std::vector<std::string> arguments = {"library-leak", copy.string(), std::to_string(bytes)};
        if (!c.pinned)
            arguments.push_back("unpinned");
        const ChildResult result = Probe(arguments);
        const std::string label = std::string(c.file) + (c.pinned ? "" : " (unpinned)") + ":\n" + result.output;
        if (c.suppressed) {
            EXPECT_EQ(result.exitCode, 0) << label;
            EXPECT_EQ(result.output.find(kLeakReport), std::string::npos) << label;
        } else {
            EXPECT_NE(result.exitCode, 0) << label;
            EXPECT_NE(result.output.find(LeakOf(bytes)), std::string::npos) << label;
        }
        ++bytes;
    }
}

// A library loaded after start-up, as the GL driver's are, gets its thread-local data from the heap.
// Where such a block is the first of a memory page, the exit-time leak check must still end with its
// verdict: it once took the allocator's header in front of the block for the block's bounds and
// crashed on them. The probe runs with the suppressions alone, so that what keeps it safe is built
// into the program, not given by the test command.
TEST(LeakCheckThreadLocalTest, ALateLoadedLibrarysThreadLocalBlockAtAPageStartLeavesTheCheckWhole)
{
#ifndef ZUVO_LEAK_CHECKED
    GTEST_SKIP() << "the leak check runs in the sanitizer build only";
#endif
    ChildProcess::Options options;
    options.arguments = {leakcheck::kProbe, "thread-local-at-page-start", leakcheck::kThreadLocalModule};
    options.environment = {
        {"LSAN_OPTIONS", std::string("suppressions=") + leakcheck::kSuppressions + ":print_suppressions=0"},
        {"ASAN_OPTIONS", std::nullopt},
    };
    const ChildResult result = RunChild(options, 120s);
    EXPECT_NE(result.output.find("thread-local block at a page start"), std::string::npos) << result.output;
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("LeakSanitizer has encountered a fatal error"), std::string::npos) << result.output;
}

} // namespace
