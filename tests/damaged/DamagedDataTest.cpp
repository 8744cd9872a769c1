// The game on damaged copies of its program folder: each row damages one file of its own copy of the
// sample data (garbage, cut short, missing, hostile values, deep nesting), plays the game on it and
// checks the message box the player gets, the log line that stays, and that the game goes on (a
// walkthrough over the damage, from a scene or from the main menu of a fresh installation, or the
// game itself until it is asked to end) or ends with its reason and a non-zero exit code. The copy
// is made of hard links, and the damaged file is a new file in its place: the build's own folder
// stays whole.

#include "tests/support/ChildProcess.h"
#include "tests/support/GameProcess.h"
#include "tests/support/LinkedCopy.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <thread>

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

// The first lines only: a file cut right after a whole element, which reads without an XML error.
Damage FirstLines(int count)
{
    return [count](const std::string& original) {
        size_t end = 0;
        for (int line = 0; line < count && end != std::string::npos; ++line)
            end = original.find('\n', end) + 1;
        EXPECT_NE(end, std::string::npos);
        return original.substr(0, end);
    };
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
    // The scene a walkthrough goes to over the damage; kMainMenu: the walkthrough starts at the main
    // menu of a fresh installation; kGameEnds: the game itself is started and must end, telling the
    // reason on standard error and in its log; kGamePlaysOn: the game itself is started, tells and
    // plays on until it is asked to end.
    const char* scene;
    // The box text (or, for a game that must end, its reason) and the log line, each in part.
    const char* message;
    const char* logLine;
    // Further steps of the walkthrough.
    const char* more;
};

constexpr char kMainMenu[] = "(main menu)";
constexpr char kGameEnds[] = "";
constexpr char kGamePlaysOn[] = "(the game plays on)";

// A first player names herself in the form the menu opens, and is the profile's player.
constexpr char kNameThePlayer[] = "type Tess\nkey Return\nwait 0.5\nexpect screen main-menu\n"
                                  "expect global-value UserName Tess\n";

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
     "Unexpected End of File On Line 11 in File 'Res/Scenes/CH1-Port/resources.xml'",
     "Image - [IMAGE_CH1-Port_tree-programmer-animation_f] - not found!!! in File 'Res/Scenes/CH1-Port/scene_base.xml' "
     "(a damaged manifest was told)",
     kBackToTheQuarter},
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
    {"MissingManifest", "Res/resdb/resources.xml", std::nullopt, kGameEnds,
     "cannot go on: the default font FONT_DEFAULT is not loaded", "Resource file not found: Res/resdb/resources.xml", ""},
    {"EmptyManifest", "Res/resdb/resources.xml", Damage(Emptied), kGameEnds,
     "cannot go on: the default font FONT_DEFAULT is not loaded",
     "Resource file not found: Res/resdb/resources.xml (the file is empty)", ""},
    {"ManifestCutAfterAWholeElement", "Res/resdb/resources.xml", FirstLines(503), "CH1-Port",
     "the file ends inside 'ResourceManifest'; it is cut short there, and what followed is missing On Line 504 in "
     "File 'Res/resdb/resources.xml'",
     "ERROR : the file ends inside 'ResourceManifest'", kBackToTheQuarter},
    {"SceneManifestCutAfterAWholeElement", "Res/Scenes/CH1-Port/resources.xml", FirstLines(6), "CH1-Port",
     "it is cut short there, and what followed is missing On Line 7 in File 'Res/Scenes/CH1-Port/resources.xml'",
     "ERROR : the file ends inside 'ResourceManifest/Resources'", kBackToTheQuarter},
    {"MissingStringTable", "Res/resdb/strings.xml", std::nullopt, kMainMenu,
     "Res/resdb/strings.xml: cannot be read; every text is missing",
     "Data error: Res/resdb/strings.xml: cannot be read", kNameThePlayer},
    {"GarbageStringTable", "Res/resdb/strings.xml", Damage(Garbage), kMainMenu,
     "Res/resdb/strings.xml: it holds no Stringlist; every text is missing",
     "Data error: Res/resdb/strings.xml: it holds no Stringlist", kNameThePlayer},
    {"StringTableCutAfterAWholeElement", "Res/resdb/strings.xml", FirstLines(800), kMainMenu,
     "Res/resdb/strings.xml: cut short at line 801, inside 'Stringlist'; the texts after that are missing",
     "Data error: Res/resdb/strings.xml: cut short at line 801", kNameThePlayer},
    {"GarbageSoundList", "Res/resdb/sounds.ini", Damage(Garbage), "CH1-Port",
     "Res/resdb/sounds.ini: ", "lines hold control bytes, the first line 1: they are no sound entries and are left out",
     kBackToTheQuarter},
    {"GarbageDefaultFont", "Res/fonts/DejaVuSans.ttf", Damage(Garbage), kGameEnds,
     "cannot go on: the default font FONT_DEFAULT is not loaded: Res/fonts/DejaVuSans.ttf: is no font the game can read",
     "Data error: Res/fonts/DejaVuSans.ttf: is no font the game can read", ""},
    {"GarbageNameFont", "Res/fonts/user_name24.xml", Damage(Garbage), kMainMenu, "Res/fonts/user_name24.xml: ",
     "Data error: Res/fonts/user_name24.xml: ", kNameThePlayer},
    {"GarbageIntroMovie", "Res/video/p1.ogv", Damage(Garbage), kGamePlaysOn,
     "Res/video/p1.ogv: holds neither a video nor a sound stream",
     "Data error: Res/video/p1.ogv: holds neither a video nor a sound stream", ""},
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
    std::string walk = row.scene == std::string_view(kMainMenu)
                           ? std::string("start main-menu\nwait 0.5\n")
                           : std::string("go ") + row.scene + "\nexpect scene " + row.scene + "\n";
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

    if (row.scene != std::string_view(kGameEnds) && row.scene != std::string_view(kGamePlaysOn)) {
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
        if (row.scene == std::string_view(kGamePlaysOn)) {
            const auto end = std::chrono::steady_clock::now() + kStartLimit;
            while (game.log().find(row.logLine) == std::string::npos && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ASSERT_TRUE(game.signal(SIGTERM));
        }
        EXPECT_EQ(game.waitForExit(kStartLimit), row.scene == std::string_view(kGameEnds) ? 1 : 0) << game.output();
        const std::string log = game.log();
        EXPECT_NE(log.find(row.logLine), std::string::npos) << log;
        if (row.scene == std::string_view(kGameEnds)) {
            EXPECT_NE(game.output().find(row.message), std::string::npos) << game.output();
            EXPECT_NE(log.find(row.message), std::string::npos) << log;
        } else {
            EXPECT_NE(log.find("System: message box: Error: " + std::string(row.message)), std::string::npos) << log;
            EXPECT_EQ(BoxesIn(log), 1) << log;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedDataTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
