// The game on damaged copies of its program folder: each row damages one file of its own copy of the
// sample data (garbage, cut short, missing, hostile values, deep nesting), plays the game on it and
// checks the message box the player gets, the log line that stays, and that the game goes on (a
// walkthrough over the damage) or ends with its reason and a non-zero exit code. The copy is made of
// hard links, and the damaged file is a new file in its place: the build's own folder stays whole.

#include "tests/support/ChildProcess.h"
#include "tests/support/GameProcess.h"
#include "tests/support/LinkedCopy.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using Damage = std::function<std::string(const std::string& original)>;

constexpr auto kWalkLimit = std::chrono::minutes(4);
constexpr auto kStartLimit = std::chrono::seconds(60);

std::string Garbage(const std::string&)
{
    std::mt19937 random(7);
    std::string bytes(4096, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

std::string Emptied(const std::string&)
{
    return {};
}

std::string CutInHalf(const std::string& original)
{
    return original.substr(0, original.size() / 2);
}

std::string CutTo40Percent(const std::string& original)
{
    return original.substr(0, original.size() * 2 / 5);
}

// 40,000 nested elements, 280 KB: once a stack overflow in the XML reader.
std::string DeepNesting(const std::string&)
{
    std::string text = "<SceneContent>\n";
    for (int i = 0; i < 40000; ++i)
        text += "<a>";
    for (int i = 0; i < 40000; ++i)
        text += "</a>";
    return text + "</SceneContent>\n";
}

Damage Replace(std::string from, std::string to)
{
    return [from, to](const std::string& original) {
        std::string text = original;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    };
}

struct Row {
    const char* name;
    const char* file;
    // None: the file is removed.
    std::optional<Damage> damage;
    // The scene a walkthrough goes to over the damage; empty: the game itself is started and must
    // end, telling the reason on standard error and in its log.
    const char* scene;
    // The box text (or, for a game that must end, its reason) and the log line, each in part.
    const char* message;
    const char* logLine;
    // Further steps of the walkthrough.
    const char* more;
};

// CH1-Port's way back is the back zone the scene builds in code; it must still lead to the beggar
// quarter whatever became of the description.
constexpr char kBackToTheQuarter[] = "click CATHER_NONE\nwait 2\nexpect scene CH1-BeggarQuarter\n";

constexpr char kPortScene[] = "Res/Scenes/CH1-Port/scene_base.xml";
constexpr char kAmbient[] = "Res/Sounds/Music/ambients_ch1/dock.ogg";

std::string Climbing(const std::string& original)
{
    const std::string text = Replace("ptcName=\"SparkleBurst\"", "ptcName=\"../../../../../../../tmp/outside\"")(original);
    return Replace("movieName=\"Gaston\"", "movieName=\"../../../../../../tmp/outside\"")(text);
}

const Row kRows[] = {
    {"GarbageDescription", kPortScene, Damage(Garbage), "CH1-Port",
     "Res/Scenes/CH1-Port/scene_base.xml: Error document empty.; the scene is built without it",
     "Data error: Res/Scenes/CH1-Port/scene_base.xml: Error document empty.", kBackToTheQuarter},
    {"DescriptionCutShort", kPortScene, Damage(CutTo40Percent), "CH1-Port",
     "; the scene is built without it", "Data error: Res/Scenes/CH1-Port/scene_base.xml: line ", kBackToTheQuarter},
    {"MissingDescription", kPortScene, std::nullopt, "CH1-Port", "scene file",
     "XmlScene::ReadSceneFile: Res/Scenes/CH1-Port/scene_base.xml: cannot be opened", kBackToTheQuarter},
    {"DeeplyNestedDescription", kPortScene, Damage(DeepNesting), "CH1-Port",
     "Res/Scenes/CH1-Port/scene_base.xml: line 2: elements nested deeper than 256",
     "Data error: Res/Scenes/CH1-Port/scene_base.xml: line 2: elements nested", kBackToTheQuarter},
    {"NoColumns", "Res/Scenes/CH1-Port/resources.xml",
     Replace("<Image id=\"IMAGE_CH1-Port_crates_f\"", "<Image cols=\"0\" id=\"IMAGE_CH1-Port_crates_f\""), "CH1-Port",
     "image IMAGE_CH1-Port_crates_f: cols=", "Data error: Res/Scenes/CH1-Port/resources.xml: line ",
     "expect visible CH1-Port_crates_f\n"},
    {"SceneManifestCutInHalf", "Res/Scenes/CH1-Port/resources.xml", Damage(CutInHalf), "CH1-Port",
     "Image - [IMAGE_CH1-Port_tree-programmer-animation_f] - not found!!! in File 'Res/Scenes/CH1-Port/scene_base.xml'",
     "Zuvo::ResourceManager::DoParseResources : ERROR : Unexpected End of File", kBackToTheQuarter},
    {"DamagedPicture", "Res/Scenes/CH1-Port/pictures/CH1-Port_crates_f.png", Damage(Garbage), "CH1-Port",
     "CH1-Port_crates_f.png: image IMAGE_CH1-Port_crates_f is no picture the game can decode",
     "Data error: Res/Scenes/CH1-Port/pictures/CH1-Port_crates_f.png", ""},
    {"MissingAmbientSound", kAmbient, std::nullopt, "CH1-Port", "Res/Sounds/Music/ambients_ch1/dock.ogg: cannot be read",
     "Data error: Res/Sounds/Music/ambients_ch1/dock.ogg: cannot be read", ""},
    {"DamagedAmbientSound", kAmbient, Damage(Garbage), "CH1-Port",
     "Res/Sounds/Music/ambients_ch1/dock.ogg: is no Ogg Vorbis sound",
     "Data error: Res/Sounds/Music/ambients_ch1/dock.ogg: is no Ogg Vorbis sound", ""},
    {"ClimbingEffectAndMovieNames", "Res/Scenes/CE-AbbeyStreet/scene_base.xml", Damage(Climbing), "CE-AbbeyStreet",
     "", "MagicParticleEffect : ERROR : Path leaves the program folder: ../../../../../../../tmp/outside",
     "expect user-file log.txt \"Zuvo::GameObjectFactory::BuildMovie : ERROR : Path leaves the program folder: "
     "Res/Scenes/CE-AbbeyStreet/video/../../../../../../tmp/outside.ogv\"\n"},
    {"MissingManifest", "Res/resdb/resources.xml", std::nullopt, "",
     "cannot go on: the default font FONT_DEFAULT is not loaded", "Resourse.xml Error!!!", ""},
    {"EmptyManifest", "Res/resdb/resources.xml", Damage(Emptied), "",
     "cannot go on: the default font FONT_DEFAULT is not loaded",
     "Resource file not found: res/resdb/resources.xml (the file is empty)", ""},
};

// The boxes a headless game recorded, each logged as one line.
int BoxesIn(const std::string& log)
{
    constexpr std::string_view kBoxLine = "System: message box: ";
    int count = 0;
    for (size_t at = log.find(kBoxLine); at != std::string::npos; at = log.find(kBoxLine, at + 1))
        ++count;
    return count;
}

// Rows are named by their names in the test's report.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

// The walkthrough of a row: to the scene, the box (when the row expects one), the log line, and
// the row's own steps.
std::string Walkthrough(const Row& row)
{
    std::string walk = std::string("go ") + row.scene + "\nexpect scene " + row.scene + "\n";
    if (*row.message)
        walk += std::string("expect message \"") + row.message + "\"\n";
    return walk + "expect user-file log.txt \"" + row.logLine + "\"\n" + row.more;
}

class DamagedDataTest : public ::testing::TestWithParam<Row> {};

TEST_P(DamagedDataTest, IsReportedAndTheGameGoesOnOrEndsWithItsReason)
{
    const Row& row = GetParam();
    const testsupport::LinkedCopy copy("game");
    const fs::path file = copy.Folder() / row.file;
    ASSERT_TRUE(fs::exists(file)) << file;
    const std::string original = testsupport::ReadFile(file);
    copy.Replace(row.file, row.damage ? std::optional<std::string>((*row.damage)(original)) : std::nullopt);
    ASSERT_EQ(testsupport::ReadFile(fs::path(testsupport::BuildDir()) / "game" / row.file), original);

    if (*row.scene) {
        testsupport::TempDir work;
        const fs::path script = work.write("damaged.walk", Walkthrough(row));
        testsupport::ChildProcess::Options options;
        options.arguments = {testsupport::BuildDir() + "/tests/run_walkthrough", script.string(), (work.path() / "out").string(),
                             copy.Folder().string()};
        const testsupport::ChildResult result = testsupport::RunChild(options, kWalkLimit);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        // However many things one damaged file spoils, the player gets one box about it.
        const std::string log = testsupport::ReadFile(work.path() / "out" / "user" / "log.txt");
        EXPECT_LE(BoxesIn(log), 1) << log;
    } else {
        testsupport::GameProcess game((copy.Folder() / "quintarra").string(),
                                      testsupport::GameProcess::Start{true, {{"ZUVO_HEADLESS", "1"}}, {}, {}});
        ASSERT_TRUE(game.started());
        EXPECT_EQ(game.waitForExit(kStartLimit), 1) << game.output();
        EXPECT_NE(game.output().find(row.message), std::string::npos) << game.output();
        EXPECT_NE(game.log().find(row.message), std::string::npos) << game.log();
        EXPECT_NE(game.log().find(row.logLine), std::string::npos) << game.log();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedDataTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
