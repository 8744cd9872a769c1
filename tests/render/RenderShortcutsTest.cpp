// The shortcut setting turns off the shortcuts it names, with or without blanks after its commas,
// and names every word that is no shortcut's: a misspelt name must not leave its shortcut on in
// silence. The setting is read once a process, so the reading from the environment is checked in a
// child process of its own.

#include "render/RenderShortcuts.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestShard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr char kChildFlag[] = "ZUVO_RENDER_SHORTCUTS_CHILD";
constexpr char kMisspelt[] = "cells, cell ,insides";
constexpr char kTold[] =
    "ZUVO_RENDER_SHORTCUTS: \"cell\" names no shortcut and is ignored (names: copies, fragments, cells, idle, "
    "insides, or off for all)";

std::set<RenderShortcut> offIn(const RenderShortcutSetting& read)
{
    std::set<RenderShortcut> off;
    for (size_t i = 0; i < read.on.size(); ++i)
        if (!read.on[i])
            off.insert(static_cast<RenderShortcut>(i));
    return off;
}

TEST(RenderShortcutsTest, TurnsOffTheNamedShortcutsAndNamesTheUnknownWords)
{
    const std::set<RenderShortcut> all = {RenderShortcut::Copies, RenderShortcut::Fragments, RenderShortcut::Cells,
        RenderShortcut::IdlePacing, RenderShortcut::FlatInsides};
    const struct {
        const char* setting;
        std::set<RenderShortcut> off;
        std::vector<std::string> unknown;
    } cases[] = {
        {nullptr, {}, {}},
        {"", {}, {}},
        {"off", all, {}},
        {"cells", {RenderShortcut::Cells}, {}},
        {"copies,fragments,cells,idle,insides", all, {}},
        {"cells, insides", {RenderShortcut::Cells, RenderShortcut::FlatInsides}, {}},
        {" copies\t,  idle ", {RenderShortcut::Copies, RenderShortcut::IdlePacing}, {}},
        {"cells,,", {RenderShortcut::Cells}, {}},
        {"cell", {}, {"cell"}},
        {"Cells,copies", {RenderShortcut::Copies}, {"Cells"}},
        {"cells insides", {}, {"cells insides"}},
        {"none, of, these", {}, {"none", "of", "these"}},
        {"off, cels", all, {"cels"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(unset)");
        const RenderShortcutSetting read = ReadRenderShortcutSetting(c.setting);
        EXPECT_EQ(offIn(read), c.off);
        EXPECT_EQ(read.unknown, c.unknown);
    }
}

// Runs as the child of the test below, with the setting in its environment: nothing has asked
// before, so the first question reads it.
TEST(RenderShortcutsTest, ReadsTheEnvironmentOnceAndTellsAMisspeltName)
{
    if (!std::getenv(kChildFlag))
        GTEST_SKIP() << "runs as the child of AMisspeltNameIsToldOnStandardError";
    const testsupport::LogCapture log;
    EXPECT_FALSE(RenderShortcutOn(RenderShortcut::Cells));
    EXPECT_FALSE(RenderShortcutOn(RenderShortcut::FlatInsides));
    EXPECT_TRUE(RenderShortcutOn(RenderShortcut::Copies));
    EXPECT_TRUE(RenderShortcutOn(RenderShortcut::Fragments));
    EXPECT_TRUE(RenderShortcutOn(RenderShortcut::IdlePacing));
    EXPECT_EQ(log.texts(), std::vector<std::string>{kTold});
}

TEST(RenderShortcutsTest, AMisspeltNameIsToldOnStandardError)
{
    testsupport::LeaveTestShard();
    testsupport::ChildProcess::Options options;
    options.arguments = {std::filesystem::read_symlink("/proc/self/exe").string(),
        "--gtest_filter=RenderShortcutsTest.ReadsTheEnvironmentOnceAndTellsAMisspeltName"};
    options.environment = {{kChildFlag, "1"}, {"ZUVO_RENDER_SHORTCUTS", kMisspelt}};
    const testsupport::ChildResult result = testsupport::RunChild(options, std::chrono::seconds(60));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(std::string(kTold) + "\n"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find(kTold), result.output.rfind(kTold)) << "told more than once:\n" << result.output;
}

} // namespace
