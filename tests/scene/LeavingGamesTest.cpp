// Leaving games over the test scenes: the moments a walkthrough notes at which the player stands in a
// game unwon, and `leave games of <script>`, which reaches each again by that script's own steps,
// walks out of the game and follows the hint, and fails naming the moment when the hint shows nothing
// there, or when the steps do not lead into the game again.

#include "tests/support/GameHarness.h"
#include "tests/support/GamesLeftOpen.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WalkthroughRunner.h"
#include "tests/support/WalkthroughScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::GameHarness;

// The study's door into the test puzzle, entered by play twice, walked out of by its way back in
// between; the hint's meter full, so that the first press is answered at once.
constexpr char kStory[] = "probe TEST-Study TEST-Puzzle TEST-PuzzleOpen\n"
                          "set 0 HINT_PANEL_BTN_STATE 1\n"
                          "go TEST-Study\n"
                          "give CH1-KNIFE\n"
                          "click TEST_puzzle_t\n"
                          "wait 1\n"
                          "click CATHER_NONE\n"
                          "wait 1\n"
                          "click TEST_puzzle_t\n"
                          "wait 1\n";

class LeavingGamesTest : public ::testing::Test {
protected:
    // Writes the script beside the others and runs it over a new game as its first step starts it,
    // its output folder beside theirs; empty when every step passed, else the report.
    std::string Run(const std::string& name, const std::string& text)
    {
        const std::string script = folder.write("scripts/" + name + ".walk", text).string();
        std::vector<testsupport::WalkthroughStep> steps;
        std::string error;
        if (!testsupport::ParseWalkthrough(text, steps, error))
            return "the script does not parse: " + error;
        const std::string output = Output(name);
        const auto start = [this, output](const testsupport::GameStart& game, std::string& startError) -> GameHarness& {
            harness.reset();
            const std::string from = game.afterScript.empty() ? "" : testsupport::UserFolderLeftBy(game.afterScript, output);
            harness = std::make_unique<GameHarness>(testsupport::TestProgramDir(), 1, game.at, from);
            startError = harness->StartError();
            return *harness;
        };
        start(testsupport::StartOf(steps), error);
        if (!error.empty())
            return "the game did not start: " + error;
        testsupport::WalkthroughRunner runner(*harness, script, output);
        runner.SetRestart(start);
        std::string report;
        const bool passed = runner.Run(steps, report);
        EXPECT_TRUE(runner.Finish(error)) << error;
        return passed ? "" : report;
    }

    std::string Output(const std::string& name) const { return folder.str() + "/out/" + name; }

    std::string GamesLeftOpen(const std::string& name) const
    {
        return testsupport::ReadFile(testsupport::GamesLeftOpenFile(Output(name)));
    }

    testsupport::TempDir folder;
    std::unique_ptr<GameHarness> harness;
};

// Noted: a game entered by play, and an item used in it, the game unwon. Not noted: a step that
// leaves the player where the step before had, a game won, a game entered by the script's `go`, and
// a game entered by play once won.
TEST_F(LeavingGamesTest, AScriptNotesTheMomentsItStoodInAGameUnwon)
{
    ASSERT_EQ(Run("story", std::string(kStory) +
                               "use CH1-KNIFE on TEST_start_c\n"
                               "wait 0.5\n"
                               "click TEST_solve_c\n"
                               "expect scene-value GAME_STATE 1\n"
                               "go TEST-PuzzleOpen\n"
                               "wait 1\n"
                               "click ACHIEVEMENT_POPUP\n"
                               "wait 0.5\n"
                               "go TEST-Study\n"
                               "click TEST_puzzle_t\n"
                               "wait 1\n"
                               "expect scene TEST-Puzzle\n"),
              "");
    EXPECT_EQ(GamesLeftOpen("story"), "6 entered TEST-Puzzle\n10 entered TEST-Puzzle\n11 item-in TEST-Puzzle\n");
}

// Walked out of at each moment, the puzzle is hinted nowhere from the study: each moment fails, named
// by its script line and game, with what the press answered; every moment is tried.
TEST_F(LeavingGamesTest, AHintThatShowsNothingOutsideTheGameFailsEachMoment)
{
    ASSERT_EQ(Run("story", kStory), "");
    const std::string report = Run("sweep", "leave games of story unbegun 6 10\n");
    for (const char* moment : {"story.walk:6 entered TEST-Puzzle:\n", "story.walk:10 entered TEST-Puzzle:\n"})
        EXPECT_NE(report.find(moment), std::string::npos) << moment << " in\n" << report;
    const std::string nothing = "expected press 1 of the hint (after TEST-Study): a hint to follow\n"
                                "      found    the press showed no hint: no walking arrow and no flight, the remark "
                                "TT_HINT_KEY_SCENE_NONE\n";
    int answers = 0;
    for (size_t at = report.find(nothing); at != std::string::npos; at = report.find(nothing, at + 1))
        ++answers;
    EXPECT_EQ(answers, 2) << report;
}

// The puzzle waits for the knife until line 11 uses it: the step must name the moments before as ones
// of a game not begun, and only those, each a moment of the script.
TEST_F(LeavingGamesTest, TheStepNamesTheMomentsOfAGameNotBegunAndOnlyThose)
{
    ASSERT_EQ(Run("story", std::string(kStory) + "use CH1-KNIFE on TEST_start_c\nwait 0.5\n"), "");
    ASSERT_EQ(GamesLeftOpen("story"), "6 entered TEST-Puzzle\n10 entered TEST-Puzzle\n11 item-in TEST-Puzzle\n");
    // Each moment is tried: one sweep shows both.
    const std::string report = Run("sweep", "leave games of story unbegun 6 11\n");
    for (const char* moment : {"story.walk:10 entered TEST-Puzzle:\n"
                               "      expected TEST-Puzzle begun, so that its way back is open\n"
                               "      found    not begun: the hint rightly leads on from it",
                               "story.walk:11 item in TEST-Puzzle:\n"
                               "      expected TEST-Puzzle not begun, as the step names it\n"
                               "      found    begun\n"})
        EXPECT_NE(report.find(moment), std::string::npos) << moment << " in\n" << report;
    EXPECT_NE(Run("sweep", "leave games of story unbegun 6 7\n")
                  .find("  expected:   a game that story left open at line 7, which the step names as not begun\n"
                        "  found:      no game was left open there\n"),
              std::string::npos);
}

// A moment after which the script's own steps do not leave the player in the game fails there, before
// the game is left; so does a sweep of a script that noted nothing, or has not run.
TEST_F(LeavingGamesTest, TheStepsMustLeadIntoTheGameAgain)
{
    ASSERT_EQ(Run("story", kStory), "");
    folder.write("out/story/games-left-open.txt", "3 entered TEST-Puzzle\n");
    EXPECT_NE(Run("sweep", "leave games of story\n")
                  .find("story.walk:3 entered TEST-Puzzle:\n"
                        "      expected the player in TEST-Puzzle again after the replay\n"
                        "      found    the screen \"game\", scene \"TEST-Study\""),
              std::string::npos);

    folder.write("out/story/games-left-open.txt", "");
    EXPECT_NE(Run("sweep", "leave games of story\n")
                  .find("  expected:   a game that story left open\n"
                        "  found:      it left none: no script need leave its games\n"),
              std::string::npos);
    EXPECT_NE(Run("sweep", "leave games of unplayed\n").find("  found:      no such file: run it first\n"),
              std::string::npos);
}

} // namespace
