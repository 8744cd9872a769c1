// The scene harness on the real game and the sample data: clicks made while a scene is left reach
// nothing, a walkthrough step that fails says where, in which scene, what it expected and what it
// found, and keeps a picture of that moment, and the end of the game is awaited and leaves its files.

#include "app/ProfileVariables.h"
#include "app/ZuvoAppBase.h"
#include "gfx/KImage.h"
#include "scene/SceneManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ProbeLocation.h"
#include "tests/support/TempDir.h"
#include "tests/support/WalkthroughRunner.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using testsupport::GameHarness;

namespace {

const std::string kProgramFolder = testsupport::BuildDir() + "/game";

class GameHarnessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.StartError().empty()) << harness.StartError();
        harness.RegisterScene("TEST-Gallery", &testsupport::ProbeLocation::Create);
        harness.RegisterScene("TEST-Workshop", &testsupport::ProbeLocation::Create);
    }

    // Clicks the object where it lies on the screen.
    void Click(const std::string& id)
    {
        const Zuvo::BaseGameObj* object = harness.FindObject(id);
        ASSERT_NE(object, nullptr) << id;
        int x = 0;
        int y = 0;
        std::string error;
        ASSERT_TRUE(harness.ScreenPointOf(object, x, y, error)) << error;
        ASSERT_TRUE(harness.ClickAt(x, y, 1, 1, error)) << error;
    }

    GameHarness harness{kProgramFolder, 1};
};

TEST_F(GameHarnessTest, ClicksWhileASceneIsLeftReachNothing)
{
    std::string error;
    ASSERT_TRUE(harness.GoToScene("TEST-Gallery", error)) << error;
    Click("TEST_box_f");
    EXPECT_EQ(Zuvo::GetSceneInt(u"CLICKS_TEST_box_f", 0), 1);

    // Half a second before the change: the scene fades out under a cover that takes every click.
    Zuvo::GoToScene("TEST-Workshop", 0.5f);
    harness.Frame(GameHarness::kFrameMs);
    Click("TEST_box_f");
    EXPECT_EQ(Zuvo::GetSceneInt(u"CLICKS_TEST_box_f", 0), 1);
    EXPECT_EQ(harness.CurrentSceneKey(), "TEST-Gallery");

    harness.Advance(0.6);
    EXPECT_EQ(harness.CurrentSceneKey(), "TEST-Workshop");
    EXPECT_EQ(Zuvo::GetGlobalString(u"CURENT_SCENE", u""), u"TEST-Workshop");
}

TEST_F(GameHarnessTest, AFailedStepSaysWhereAndWhatAndKeepsAPicture)
{
    testsupport::TempDir output;
    std::vector<testsupport::WalkthroughStep> steps;
    std::string error;
    ASSERT_TRUE(testsupport::ParseWalkthrough("go TEST-Gallery\n"
                                              "click TEST_box_f\n"
                                              "expect scene-value CLICKS_TEST_box_f 2\n"
                                              "expect visible TEST_box_f\n",
                                              steps, error))
        << error;
    testsupport::WalkthroughRunner runner(harness, "check.walk", output.str());
    std::string report;
    EXPECT_FALSE(runner.Run(steps, report));

    const std::string picture = output.str() + "/failure-line3.png";
    EXPECT_EQ(report, "check.walk:3: expect scene-value CLICKS_TEST_box_f 2\n"
                      "  scene:      TEST-Gallery\n"
                      "  expected:   TEST-Gallery_CLICKS_TEST_box_f = \"2\"\n"
                      "  found:      TEST-Gallery_CLICKS_TEST_box_f = \"1\"\n"
                      "  screenshot: " + picture + "\n");
    // The picture is the game's screen as it was: the gallery, in more than one colour.
    const std::string bytes = testsupport::ReadFile(picture);
    KImage image;
    ASSERT_TRUE(KImage::decode(K_IMAGE_PNG, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &image));
    EXPECT_EQ(image.width, 1360);
    EXPECT_EQ(image.height, 768);
    std::set<uint32_t> colours;
    for (int i = 0; i < image.width * image.height; i += 97)
        colours.insert(image.pixels[i]);
    EXPECT_GT(colours.size(), 3u);
}

// Ending is the game's own doing: a game that goes on fails the step; one asked to end shuts down,
// writes its settings, and from then on only its files can be checked.
TEST_F(GameHarnessTest, TheEndOfTheGameIsAwaitedAndOnlyItsFilesAreCheckedAfterIt)
{
    testsupport::TempDir output;
    const auto run = [&](const std::string& script, std::string& report) {
        std::vector<testsupport::WalkthroughStep> steps;
        std::string error;
        EXPECT_TRUE(testsupport::ParseWalkthrough(script, steps, error)) << error;
        return testsupport::WalkthroughRunner(harness, "end.walk", output.str()).Run(steps, report);
    };
    std::string report;
    EXPECT_FALSE(run("go TEST-Gallery\nexpect end\n", report));
    EXPECT_NE(report.find("  expected:   the game to end\n  found:      the game went on running"), std::string::npos)
        << report;
    EXPECT_FALSE(harness.HasEnded());

    Zuvo::gApp->Quit();
    EXPECT_TRUE(run("expect end\nexpect user-file settings.xml IsWindowed\n", report)) << report;
    EXPECT_TRUE(harness.HasEnded());
    EXPECT_FALSE(run("expect user-file settings.xml NoSuchSetting\n", report));
    EXPECT_FALSE(run("click TEST_box_f\n", report));
    EXPECT_NE(report.find("  found:      the game has ended\n"), std::string::npos) << report;
}

} // namespace
