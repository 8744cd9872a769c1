// The real game with its program folder and its per-user folder each at a path of 300 and of 1,000
// characters: two players, the last one played with a backup one save behind. The game starts into
// its intro movie with nothing told and nobody set aside, chooses the last player, and on SIGTERM
// writes that player's save and takes its backup from the save before; the other player stays as it
// was. The resource layer once cut every path to 259 characters: from a per-user folder of about
// 210 characters on, the game read no profile, called every player damaged, and set each one aside
// into users/damaged/ with a notice that was not true.

#include "tests/damaged/PlayerSaves.h"
#include "tests/support/GameProcess.h"
#include "tests/support/LinkedCopy.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using playersaves::ChapterOf;
using playersaves::kIntroMovie;
using playersaves::kStartLimit;
using playersaves::Save;

// The longest command line, its line end included, that LLVM 14's llvm-symbolizer reads whole; a
// command names the module by its path and an address: 'CODE "<path>" 0x<16 digits>'.
constexpr size_t kSymbolizerLineChars = 1023;
constexpr size_t kSymbolizerCommandChars = 27;

class LongFolderGameTest : public ::testing::TestWithParam<size_t> {};

TEST_P(LongFolderGameTest, ReadsAndWritesEveryPlayerWhole)
{
    const size_t length = GetParam();
    const testsupport::LinkedCopy copy("game", length);
    ASSERT_EQ(copy.Folder().string().size(), length);

    const std::string program = (copy.Folder() / "quintarra").string();
    testsupport::GameProcess::Start start;
    start.environment = {{"ZUVO_HEADLESS", "1"}};
    // In a sanitizer build the leak check at the game's exit asks llvm-symbolizer for the frames of
    // the leaks it finds in the system's libraries, naming the game's program by its path. The
    // symbolizer cuts a longer command line in two, answers each part, and the check then waits for
    // good for an answer it has lost track of. The check still runs without names: it matches the
    // libraries' leaks by their files, and a leak of the game's own still fails its exit status.
    if (program.size() + kSymbolizerCommandChars > kSymbolizerLineChars) {
        const char* options = std::getenv("ASAN_OPTIONS");
        start.environment.push_back({"ASAN_OPTIONS", options && *options ? std::string(options) + ":symbolize=0" : "symbolize=0"});
    }
    start.userFolderLength = length;
    start.userFiles = {{"users/User_0.xml", Save(3, "Ann")},
                       {"users/bcp/User_0.xml", Save(3, "Ann")},
                       {"users/User_1.xml", Save(2, "Tess")},
                       {"users/bcp/User_1.xml", Save(1, "Tess")}};
    testsupport::GameProcess game(program, start);
    ASSERT_EQ(game.userFile("").size(), length);
    ASSERT_TRUE(game.started());
    ASSERT_FALSE(game.waitForWindow(kStartLimit).empty()) << game.output() << game.log();

    playersaves::WaitForTheStart(game, kIntroMovie);
    ASSERT_TRUE(game.signal(SIGTERM));
    EXPECT_EQ(game.waitForExit(kStartLimit), 0) << game.output();

    const std::string log = game.log();
    EXPECT_NE(log.find(kIntroMovie), std::string::npos) << log;
    EXPECT_EQ(log.find("System: message box: "), std::string::npos) << log;
    EXPECT_EQ(log.find("Profile: "), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(game.userFile("users/damaged"))) << "nobody is set aside";
    EXPECT_EQ(ChapterOf(game.userFile("users/User_0.xml"), u"Ann"), 3);
    EXPECT_EQ(ChapterOf(game.userFile("users/bcp/User_0.xml"), u"Ann"), 3);
    EXPECT_EQ(ChapterOf(game.userFile("users/User_1.xml"), u"Tess"), 2) << "the last player, saved at the end";
    EXPECT_EQ(ChapterOf(game.userFile("users/bcp/User_1.xml"), u"Tess"), 2) << "its backup, taken from the save before";
}

INSTANTIATE_TEST_SUITE_P(FolderLengths, LongFolderGameTest, ::testing::Values(size_t{300}, size_t{1000}),
                         [](const ::testing::TestParamInfo<size_t>& info) { return std::to_string(info.param) + "Characters"; });

} // namespace
