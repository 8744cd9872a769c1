#include "platform/MessageBoxService.h"

#include "platform/EndRequestSignals.h"
#include "platform/MessageBoxProgram.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAlone.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::MessageBoxService;

constexpr char kChildFlag[] = "ZUVO_MESSAGE_BOX_CHILD";
constexpr char kCaption[] = "Error";
constexpr char kText[] = "Res/Scenes/S/scene_base.xml: damaged";

// A stand-in for the box program, given the caption and the text as the real one is: a shell script
// of the test's own, so that no real box is shown.
std::string StandIn(const testsupport::TempDir& folder, const std::string& name, const std::string& body)
{
    const fs::path path = folder.write(name, "#!/bin/sh\n" + body + "\n");
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
}

// Gone, or only waiting for its parent to take its exit status. A process killed goes once the
// system has run it again, a moment after the kill.
bool ProcessGoes(const std::string& pidFile)
{
    const std::string pid = testsupport::ReadFile(pidFile);
    return !pid.empty() && testsupport::WaitUntil(std::chrono::seconds(10), [&] {
        std::ifstream status("/proc/" + pid.substr(0, pid.find('\n')) + "/stat");
        std::string id, name, state;
        return !(status >> id >> name >> state) || state == "Z";
    });
}

// Run by BoxesThatCannotBeShownGoToStandardError in a process of its own, where the display cannot
// be reached: the box program cannot draw the box.
TEST(MessageBoxServiceTest, ShowsABoxWhereNoneCanBeShown)
{
    if (!std::getenv(kChildFlag))
        GTEST_SKIP() << "runs as the child of BoxesThatCannotBeShownGoToStandardError";
    MessageBoxService::setHeadless(false);
    MessageBoxService::setBoxProgram(testsupport::ProgramDir() + "/" + platform::messageboxprogram::kName);
    const bool shown = MessageBoxService::show(kCaption, kText);
    std::exit(shown ? 3 : static_cast<int>(MessageBoxService::recorded().size()));
}

// A box that could not be shown was once reported as shown: its text reached no one. It must reach
// standard error (and the recorded boxes, from which the caller logs it).
TEST(MessageBoxServiceTest, BoxesThatCannotBeShownGoToStandardError)
{
    const testsupport::ChildResult result = testsupport::RunTestAlone("MessageBoxServiceTest.ShowsABoxWhereNoneCanBeShown", kChildFlag, {{"DISPLAY", ":65000"},
                                                                                       {"WAYLAND_DISPLAY", std::nullopt},
                                                                                       {"ZUVO_HEADLESS", std::nullopt},
                                                                                       {"SDL_VIDEODRIVER", std::nullopt}});
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("Error: Res/Scenes/S/scene_base.xml: damaged (no message box could be shown"),
              std::string::npos)
        << result.output;
}

class MessageBoxProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageBoxService::setHeadless(false);
        MessageBoxService::clearRecorded();
    }
    void TearDown() override
    {
        MessageBoxService::setHeadless(true);
        MessageBoxService::setBoxProgram("");
        MessageBoxService::clearRecorded();
    }

    testsupport::TempDir folder_;
};

// The box is the box program's, modal: the call returns when the program ends, and its end says
// whether the player saw the box. A box nobody saw is recorded (and written to standard error).
TEST_F(MessageBoxProgramTest, TheBoxProgramsEndTellsWhetherThePlayerSawTheBox)
{
    const std::string arguments = (folder_.path() / "arguments").string();
    struct Row {
        const char* name;
        std::string program;
        bool shown;
    };
    const Row rows[] = {
        {"closed by the player", StandIn(folder_, "closes", "printf '%s|%s' \"$1\" \"$2\" >" + arguments), true},
        {"not drawn", StandIn(folder_, "draws-nothing", "exit 1"), false},
        {"ended otherwise", StandIn(folder_, "crashes", "kill -SEGV $$"), false},
        {"missing", (folder_.path() / "no-such-program").string(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MessageBoxService::clearRecorded();
        MessageBoxService::setBoxProgram(row.program);
        EXPECT_EQ(MessageBoxService::show(kCaption, kText), row.shown);
        EXPECT_EQ(MessageBoxService::recorded().size(), row.shown ? 0u : 1u);
    }
    EXPECT_EQ(testsupport::ReadFile(arguments), std::string(kCaption) + "|" + kText);
}

// Run by AnEndRequestTakesTheBoxDownAndOpensNoOther in a process of its own: the request is for the
// whole process and stays.
TEST_F(MessageBoxProgramTest, ShowsABoxUntilTheEndIsRequested)
{
    if (!std::getenv(kChildFlag))
        GTEST_SKIP() << "runs as the child of AnEndRequestTakesTheBoxDownAndOpensNoOther";
    platform::InstallEndRequestSignals();
    // The box waits for a click that never comes, in a child process of the program as SDL's does,
    // and the program asks this process to end (as a logout would) once both are up.
    const std::string program = (folder_.path() / "program.pid").string();
    const std::string box = (folder_.path() / "box.pid").string();
    MessageBoxService::setBoxProgram(
        StandIn(folder_, "waits", "echo $$ >" + program + "; sleep 600 & echo $! >" + box + "; kill -TERM $PPID; wait"));
    EXPECT_FALSE(MessageBoxService::show(kCaption, kText));
    EXPECT_TRUE(ProcessGoes(program));
    EXPECT_TRUE(ProcessGoes(box));

    // Once the end is requested no box opens: the program is not even looked for, and the line on
    // standard error says why.
    MessageBoxService::setBoxProgram((folder_.path() / "no-such-program").string());
    EXPECT_FALSE(MessageBoxService::show(kCaption, "after the request"));
    EXPECT_EQ(MessageBoxService::recorded().size(), 2u);
}

// A box up when the process is asked to end goes, with everything its program started, and the
// text goes to standard error: an end never waits for a click. Standard error tells the box that
// was up from the one that never came (it once said of both that no box could be shown).
TEST(MessageBoxServiceTest, AnEndRequestTakesTheBoxDownAndOpensNoOther)
{
    const testsupport::ChildResult result = testsupport::RunTestAlone("MessageBoxProgramTest.ShowsABoxUntilTheEndIsRequested", kChildFlag);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    const std::string takenDown =
        std::string(kCaption) + ": " + kText + " (the message box was shown and taken down because the program is ending)";
    EXPECT_NE(result.output.find(takenDown), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find(platform::messageboxprogram::UnshownLine(kCaption, kText, "the program is ending")),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find(
                  platform::messageboxprogram::UnshownLine(kCaption, "after the request", "the program is ending")),
              std::string::npos)
        << result.output;
}

} // namespace
