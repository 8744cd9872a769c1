// Notices that the game shows while it handles a press, answered with the pointer alone, as a player
// who uses only the mouse answers them, in the real game on a private X server: a deletion of a
// player that the folder refuses (the players window's Delete, then OK), a close-up whose
// description is damaged (a click on the first location's door), and the first player's name on a
// per-user folder that cannot be made (the name form's OK). The press is held until the notice is
// up, as a player's press outlasts the moment the game takes to show it, and let go over the game or
// over the notice. SDL takes the pointer at a press and lets it go when it reads the release, which
// it does not read while the game waits for the box: the box then took no click at all. Here the
// box's OK is clicked where its label stands, the box's process ends, and the game takes the next
// click where it is made (the window layer's own test, tests/platform/Win32LayerTest.cpp, shows what
// becomes of the pointer's input that reached the game while the box was up).

#include "tests/support/AccessRights.h"
#include "tests/support/FirstGame.h"
#include "tests/support/GameProcess.h"
#include "tests/support/LinkedCopy.h"
#include "tests/support/MessageBoxText.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/SampleScreens.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/WindowCapture.h"
#include "tests/support/XTestInput.h"

#include "platform/MessageBoxProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace noticeclicks {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testsupport::GameProcess;
using testsupport::Rgb;
using testsupport::WaitUntil;
using testsupport::WindowPicture;

const std::string kProgram = testsupport::ProgramDir() + "/quintarra";
constexpr auto kStartLimit = 120s;
constexpr auto kScreenLimit = 30s;
constexpr auto kNoticeLimit = 30s;
// The loading screen takes its click once its bar has filled, in three seconds.
constexpr auto kLoadingClickInterval = 3s;
constexpr int kLoadingClicks = 10;
constexpr char kNoticeTitle[] = "Error";
constexpr char kNoticeButton[] = "OK";
constexpr int kLeftButton = 1;

struct Point {
    int x;
    int y;
};

// The game's controls on its window, with the sample data.
constexpr Point kLoadingScreen{680, 600};
constexpr Point kPlay{testsupport::kPlayX, testsupport::kPlayY};
constexpr Point kChangePlayer{900, 480};
constexpr Point kNameOk{624, 475};
// The players window: the second player's row, and its buttons.
constexpr Point kSecondPlayer{596, 391};
constexpr Point kAddPlayer{822, 346};
constexpr Point kDeletePlayer{822, 405};
// The two buttons of a question: OK or Yes, Cancel or No.
constexpr Point kQuestionYes{626, 492};
constexpr Point kQuestionNo{734, 492};
// The first location's door, and the veil beside a close-up opened over the street.
constexpr Point kStreetDoor{555, 450};
constexpr Point kStreetVeil{1168, 470};
// The players window's parchment where the windows opened over it leave it to show, under their
// veil.
constexpr Point kPlayersParchment{600, 600};

// The door's close-up, its description damaged: an element left open.
constexpr char kDoorCloseUp[] = "Res/Scenes/CH1-StreetNew/closeups/CH1-Street-DoorCU/scene_base.xml";

Rgb Veiled(Rgb colour)
{
    return {colour.r / 2, colour.g / 2, colour.b / 2};
}

bool Shows(const WindowPicture& shot, Point at, Rgb colour)
{
    return testsupport::Near(shot.at(at.x, at.y), colour, testsupport::kPanelTolerance);
}

bool ShowsPlayers(const WindowPicture& shot)
{
    return Shows(shot, kPlayersParchment, testsupport::kDialogParchment);
}

bool ShowsWindowOverPlayers(const WindowPicture& shot)
{
    return Shows(shot, kPlayersParchment, Veiled(testsupport::kDialogParchment)) &&
           testsupport::MiddleShows(shot, testsupport::kDialogParchment);
}

bool ShowsNameEntry(const WindowPicture& shot)
{
    return testsupport::MiddleShows(shot, testsupport::kDialogParchment) && !testsupport::ShowsMainMenu(shot);
}

bool ShowsModeChoice(const WindowPicture& shot)
{
    return testsupport::MiddleShows(shot, testsupport::kDialogParchment);
}

bool ShowsStreet(const WindowPicture& shot)
{
    return testsupport::ProbeShows(shot, testsupport::kStreetBlue);
}

bool ShowsCloseUpOverStreet(const WindowPicture& shot)
{
    return testsupport::ProbeShows(shot, Veiled(testsupport::kStreetBlue)) &&
           !testsupport::MiddleShows(shot, testsupport::kDialogParchment);
}

// Whether a child of the game runs the box program, one that ended and was not waited for included.
bool GameHasABoxProcess(pid_t game)
{
    const std::string boxProgram = platform::messageboxprogram::kName;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // "pid (name) state parent ...", the name cut to 15 characters.
        const size_t open = line.find('(');
        const size_t close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close + 4 >= line.size())
            continue;
        const std::string name = line.substr(open + 1, close - open - 1);
        const pid_t parent = static_cast<pid_t>(std::stol(line.substr(close + 4)));
        if (parent == game && !name.empty() && boxProgram.starts_with(name))
            return true;
    }
    return false;
}

// A notice of the box program as the X server shows it, once its button is drawn.
struct ShownNotice {
    testsupport::WindowPlace place;
    testsupport::WindowPixels pixels;
};

std::optional<ShownNotice> WaitForNotice(const std::string& display)
{
    std::optional<ShownNotice> shown;
    WaitUntil(kNoticeLimit, [&] {
        const std::optional<testsupport::WindowPlace> place = testsupport::FindWindowPlace(display, kNoticeTitle);
        if (!place)
            return false;
        testsupport::WindowPixels pixels = testsupport::CaptureWindow(place->window, display);
        if (testsupport::FindBoxText(display, pixels, kNoticeButton).empty())
            return false;
        shown = ShownNotice{*place, std::move(pixels)};
        return true;
    });
    return shown;
}

// Where the press that raised a notice is let go: over the game, or over the notice, which came up
// under the pointer or to which the player went with the button still down.
enum class ReleaseOver { Game, Notice };

class NoticeClickTest : public ::testing::Test {
protected:
    // The game with real boxes, its window up, and the pointer of the private X server at hand.
    void Start(const std::string& program, GameProcess::Start start)
    {
        display_ = testsupport::UsePrivateDisplay();
        start.environment.push_back({"ZUVO_HEADLESS", std::nullopt});
        game_ = std::make_unique<GameProcess>(program, start);
        ASSERT_TRUE(game_->started());
        window_ = game_->waitForWindow(kStartLimit);
        ASSERT_FALSE(window_.empty()) << game_->output();
        watch_ = std::make_unique<testsupport::ScreenWatch>(*game_, window_);
        pointer_ = std::make_unique<testsupport::XTestInput>(window_);
        ASSERT_EQ(pointer_->Error(), "");
    }

    bool See(const std::string& name, const testsupport::ScreenWatch::Test& test,
             std::chrono::milliseconds limit = kScreenLimit)
    {
        if (watch_->tryFor(name, limit, test).width() > 0)
            return true;
        ADD_FAILURE() << "no " << name << " screen; " << watch_->describeLast() << "\n" << game_->output();
        return false;
    }

    bool Click(Point at)
    {
        return pointer_->MovePointer(at.x, at.y) && pointer_->Button(kLeftButton, true) &&
               pointer_->Button(kLeftButton, false);
    }

    // One click, and the screen it leads to.
    bool ClickAndSee(Point at, const std::string& name, const testsupport::ScreenWatch::Test& test)
    {
        return Click(at) && See(name, test);
    }

    // From the loading screen, which takes no click until its bar has filled, on to the screen.
    bool ClickOnFromTheLoadingScreen(const std::string& name, const testsupport::ScreenWatch::Test& test)
    {
        if (!See("loading", [](const WindowPicture& s) { return testsupport::ProbeShows(s, testsupport::kPanelBlue); },
                 kStartLimit))
            return false;
        for (int click = 0; click < kLoadingClicks; ++click)
            if (Click(kLoadingScreen) && watch_->tryFor(name, kLoadingClickInterval, test).width() > 0)
                return true;
        ADD_FAILURE() << "no " << name << " screen after the loading screen; " << watch_->describeLast();
        return false;
    }

    bool TypeTheName(const std::string& name)
    {
        return testsupport::RunXdotool("windowfocus --sync " + window_) && pointer_->Type(name);
    }

    // Presses at the point and holds the button until the notice is up, then lets it go where the
    // player's pointer went meanwhile, and clicks the notice's OK, which must take the box and its
    // process away. Nothing gives the game's window the focus back: the next click must reach it as
    // the player makes it.
    void AnswerTheNoticeByPointer(Point press, ReleaseOver releaseOver, const std::string& told)
    {
        ASSERT_TRUE(pointer_->MovePointer(press.x, press.y) && pointer_->Button(kLeftButton, true));
        const std::optional<ShownNotice> notice = WaitForNotice(display_);
        ASSERT_TRUE(notice) << "no notice came\n" << game_->output();
        testsupport::XTestInput box(notice->place.window);
        ASSERT_EQ(box.Error(), "");
        // The box takes a release without its press as no click.
        if (releaseOver == ReleaseOver::Notice)
            ASSERT_TRUE(box.MovePointer(notice->place.width / 4, notice->place.height / 2));
        ASSERT_TRUE(pointer_->Button(kLeftButton, false));
        EXPECT_FALSE(testsupport::FindBoxText(display_, notice->pixels, told).empty())
            << "the notice does not say " << told;
        EXPECT_TRUE(GameHasABoxProcess(game_->pid()));
        const testsupport::TextSpot label = testsupport::FindBoxText(display_, notice->pixels, kNoticeButton).front();
        ASSERT_TRUE(box.MovePointer((label.x + label.end) / 2, label.baseline - 3) && box.Button(kLeftButton, true) &&
                    box.Button(kLeftButton, false));
        ASSERT_TRUE(WaitUntil(kNoticeLimit, [&] {
            return !testsupport::WindowTitledExists(kNoticeTitle) && !GameHasABoxProcess(game_->pid());
        })) << "the notice took no click";
    }

    std::string display_;
    // A program folder of the test's own, which outlives the game started from it.
    std::unique_ptr<testsupport::LinkedCopy> copy_;
    std::unique_ptr<GameProcess> game_;
    std::string window_;
    std::unique_ptr<testsupport::ScreenWatch> watch_;
    std::unique_ptr<testsupport::XTestInput> pointer_;
};

std::string Profile(const std::string& name)
{
    return "<Profile>\n\t<String id=\"UserName\" value=\"" + name + "\" />\n</Profile>\n";
}

TEST_F(NoticeClickTest, ARefusedDeletionIsAnsweredByPointerAndThePlayersWindowTakesTheNextClick)
{
    GameProcess::Start start;
    constexpr char kEmptySlot[] = "<Profile>\n</Profile>\n";
    start.userFiles = {{"users/User_0.xml", Profile("Tess")},     {"users/User_1.xml", Profile("Ann")},
                       {"users/bcp/User_0.xml", Profile("Tess")}, {"users/bcp/User_1.xml", Profile("Ann")},
                       {"users/User_0_Slot_1.xml", kEmptySlot},   {"users/User_1_Slot_1.xml", kEmptySlot}};
    // A folder at the name of the second player's slot backup, which the deletion cannot remove.
    start.prepareUserFolder = [](const std::string& userFolder) {
        fs::create_directories(userFolder + "users/bcp/User_1_Slot_1.xml/inner");
    };
    ASSERT_NO_FATAL_FAILURE(Start(kProgram, start));
    ASSERT_TRUE(ClickOnFromTheLoadingScreen("menu", testsupport::ShowsMainMenu));
    ASSERT_TRUE(ClickAndSee(kChangePlayer, "players", ShowsPlayers));
    ASSERT_TRUE(Click(kSecondPlayer) && Click(kDeletePlayer));
    ASSERT_TRUE(See("question", ShowsWindowOverPlayers));

    ASSERT_NO_FATAL_FAILURE(AnswerTheNoticeByPointer(kQuestionYes, ReleaseOver::Game, "\"Ann\" cannot be deleted"));
    ASSERT_TRUE(See("players", ShowsPlayers));
    EXPECT_TRUE(ClickAndSee(kAddPlayer, "new player", ShowsWindowOverPlayers));
}

TEST_F(NoticeClickTest, AFailedSaveOfTheFirstPlayerIsAnsweredByPointerAndTheMenuTakesTheNextClick)
{
    GameProcess::Start start;
    start.boundByAccessRights = true;
    // The folder above the per-user folder takes no file: the per-user folder cannot be made.
    std::unique_ptr<testsupport::TakenRights> readOnly;
    start.prepareUserFolder = [&](const std::string& userFolder) {
        const fs::path company = fs::path(userFolder).parent_path().parent_path();
        readOnly = std::make_unique<testsupport::TakenRights>(company, fs::perms::owner_read | fs::perms::owner_exec);
    };
    ASSERT_NO_FATAL_FAILURE(Start(kProgram, start));
    ASSERT_TRUE(ClickOnFromTheLoadingScreen("name", ShowsNameEntry));
    ASSERT_TRUE(TypeTheName("Tess"));

    ASSERT_NO_FATAL_FAILURE(AnswerTheNoticeByPointer(kNameOk, ReleaseOver::Notice, "Progress cannot be saved to"));
    ASSERT_TRUE(See("menu", testsupport::ShowsMainMenu));
    EXPECT_TRUE(ClickAndSee(kPlay, "game mode", ShowsModeChoice));
}

TEST_F(NoticeClickTest, ADamagedCloseUpIsAnsweredByPointerAndTheStreetTakesTheNextClick)
{
    copy_ = std::make_unique<testsupport::LinkedCopy>("game");
    const std::string description = testsupport::ReadFile(copy_->Folder() / kDoorCloseUp);
    const size_t end = description.find("/>");
    ASSERT_NE(end, std::string::npos);
    copy_->Replace(kDoorCloseUp, description.substr(0, end) + ">" + description.substr(end + 2));
    ASSERT_NO_FATAL_FAILURE(Start((copy_->Folder() / "quintarra").string(), {}));
    ASSERT_TRUE(ClickOnFromTheLoadingScreen("name", ShowsNameEntry));
    ASSERT_TRUE(TypeTheName("Tess") && pointer_->Key("Return"));
    ASSERT_TRUE(See("menu", testsupport::ShowsMainMenu));
    ASSERT_TRUE(testsupport::StartANewGame(*watch_, window_));
    ASSERT_TRUE(See("street question", testsupport::ShowsStreetQuestion, 60s));
    ASSERT_TRUE(ClickAndSee(kQuestionNo, "street", ShowsStreet));

    ASSERT_NO_FATAL_FAILURE(
        AnswerTheNoticeByPointer(kStreetDoor, ReleaseOver::Notice, "the scene is built without it"));
    ASSERT_TRUE(See("close-up", ShowsCloseUpOverStreet));
    EXPECT_TRUE(ClickAndSee(kStreetVeil, "street", ShowsStreet));
}

} // namespace noticeclicks
