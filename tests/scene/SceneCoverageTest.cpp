// The check that a chain of walkthroughs entered every registered scene by play: the keys the game
// registers, and every way the segments' lists can fall short of them.

#include "scene/SceneRegistrationTable.h"
#include "tests/support/SceneCoverage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::SceneCoverageFaults;
using testsupport::SegmentList;
using testsupport::UnplayableScene;

const std::vector<std::string> kRegistered = {"CH1-CargoHold-HO", "CH1-Port", "CH1-Port-BoxMG", "SCENE_DEFAULT",
                                              "TEST-Gallery", "TEST-Study"};
// These are patterns of keys that no play is expected to enter, each with the reason used in fault
// texts. The trailing * lets TEST-* match both TEST keys, which is why neither needs an entry in
// the first test.
constexpr UnplayableScene kUnplayable[] = {{"SCENE_DEFAULT", "the fallback"}, {"TEST-*", "test scenes"}};

TEST(SceneCoverageTest, KeysEnteredByPlayInAnySegmentCoverAllButTheUnplayable)
{
    // Each segment is a name, whether it left a list, and its list with one command per line; only
    // play lines count as entries.
    const std::vector<SegmentList> segments = {
        {"one", true, "play CH1-Port\ngo CH1-Port-BoxMG\n"},
        {"two", true, "play CH1-CargoHold-HO\nplay CH1-Port-BoxMG\nplay CH1-Port\n"},
        // A segment that entered nothing new (it ended in the menus) still counts as run.
        {"three", true, ""},
    };
    // CH1-Port-BoxMG counts as entered because segment two played it, even though segment one only
    // reached it by go.
    EXPECT_EQ(SceneCoverageFaults(kRegistered, segments, kUnplayable), std::vector<std::string>{});
}

TEST(SceneCoverageTest, EachShortfallIsNamed)
{
    const std::vector<SegmentList> segments = {
        {"one", true, "play CH1-Port\ngo CH1-Port-BoxMG\nplay SCENE_DEFAULT CH1-Nowhere\n"},
        {"two", true, "go CH1-Port-BoxMG\nplay TEST-Study\nwalk CH1-Port\nplay CH1-Port CH1-Port\n"},
        {"three", false, ""},
    };
    constexpr UnplayableScene unplayable[] = {
        {"SCENE_DEFAULT", "the fallback"}, {"TEST-*", "test scenes"}, {"CH1-Gone", "no longer a scene"}};
    // The whole vector is compared, so the order is checked too: bad lines by segment and by line
    // number counted from 1, then missing lists, the fallback built for an unregistered key, keys
    // never played, and finally unplayable entries that were played or are not registered.
    const std::vector<std::string> expected = {
        "two:3: \"walk CH1-Port\" is no entry",
        "two:4: \"play CH1-Port CH1-Port\" is no entry",
        "three: no list of the scenes it entered (has it run?)",
        "the fallback SCENE_DEFAULT was built for \"CH1-Nowhere\" in one: a way leads to a key without a scene",
        "CH1-CargoHold-HO (hidden-object scene) was never entered by play",
        "CH1-Port-BoxMG (mini-game) was never entered by play; only by `go` in one, two",
        "TEST-Study is listed as entered by no player (test scenes), but two entered it by play",
        "CH1-Gone is listed as entered by no player, but no such key is registered",
    };
    EXPECT_EQ(SceneCoverageFaults(kRegistered, segments, unplayable), expected);

    // Keys the lists name that the game does not register point at the wrong program folder.
    EXPECT_EQ(SceneCoverageFaults({"CH1-Port"}, {{"one", true, "play CH1-Port\nplay CH1-Portt\n"}}, {}),
              std::vector<std::string>{"CH1-Portt was entered in one, but no such key is registered"});
}

TEST(SceneCoverageTest, TheGameRegistersItsTableAndEverySceneFolder)
{
    testsupport::TempDir program;
    program.write("Res/Scenes/CH1-Port/scene.xml", "<scene/>");
    program.write("Res/Scenes/TEST-Extra/scene.xml", "<scene/>");
    // Hidden folders and loose files under Res/Scenes are not keys; TEST-Extra is a key because
    // its folder is there.
    program.write("Res/Scenes/.svn/entries", "");
    program.write("Res/Scenes/readme.txt", "not a scene");

    const std::vector<std::string> keys = testsupport::RegisteredSceneKeys(program.str());
    std::vector<std::string> expected = {"TEST-Extra"};
    for (const Zuvo::SceneTableRow& row : Zuvo::SceneRegistrationTable())
        expected.emplace_back(row.key);
    // The result is expected sorted and without duplicates, so a key that is both in the table and
    // a folder appears once.
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(keys, expected);
}

} // namespace
