// Every notice of the game that names a file of the player's fits the screen it is shown on, and
// reads whole. The notices are drawn by the real box program on private X servers with the X core
// fonts the box draws with, and read back from the X server: the box's window must lie within the
// screen (once it was one line wider than any screen, both its ends off the screen, and once a
// notice naming a file below a 4,000-character home folder was taller than the screen, its first
// lines, last lines and button off it), a tall one within its share of the screen's height, and its
// letters must show the text (once a text was cut at its first letter beyond ASCII where no locale
// was set).

#include "app/DamagedSaveNotice.h"
#include "app/SaveFailureNotice.h"
#include "platform/MessageBoxLines.h"
#include "platform/MessageBoxProgram.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MessageBoxText.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <csignal>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace noticefit {

using platform::RecordedMessageBox;
using namespace std::chrono_literals;

// The label of the box's one button.
constexpr char kButton[] = "OK";

// A per-user folder below a home folder with a long name, as some players' are.
const std::string kPerUser = "/home/tessaly.vandermeer-okonkwo/.local/share/ZuvoGames/Quintarra_Lumbrisk_ce";
const std::string kUsers = kPerUser + "/users/";

std::u16string Wide(const std::string& path)
{
    return platform::WideFromPath(path);
}

// The notices, as the game words them, for the deepest files it names.
std::vector<RecordedMessageBox> GameNotices()
{
    platform::MessageBoxService::setHeadless(true);
    platform::MessageBoxService::clearRecorded();
    const std::string slot = kUsers + "User_12_Slot_2.xml";
    Zuvo::TellSaveRestored(Wide(slot), "is not a whole profile", Wide(kUsers + "damaged/User_12_Slot_2.xml.13"));
    Zuvo::TellSaveStartedAnew(Wide(slot), "is not a whole profile", Wide(kUsers + "damaged/User_12_Slot_2.xml.13"));
    Zuvo::TellPlayerSetAside({u"Tessaly Vandermeer-Okonkwo", Wide(kUsers + "User_12.xml"), "cannot be read: Permission denied",
                              Wide(kUsers + "bcp/User_12.xml"), "cannot be read: Permission denied",
                              Wide(kUsers + "damaged/")});
    std::vector<RecordedMessageBox> notices = platform::MessageBoxService::recorded();
    platform::MessageBoxService::clearRecorded();
    for (const bool ending : {false, true})
        notices.push_back({"Error", Zuvo::SaveFailureNotice::Describe(kUsers + "bcp/User_12_Slot_2.xml", ENOSPC, ending)});
    notices.push_back({"Error", Zuvo::SaveFailureNotice::DescribeUnreadableFolder(kUsers + "bcp", kPerUser, EACCES)});
    return notices;
}

struct Screen {
    int width;
    int height;
};

// A private X server with one screen of that size.
class ScreenServer {
public:
    explicit ScreenServer(Screen screen) : screen_(screen), server_(screen.width, screen.height) {}
    const std::string& display() const { return server_.name(); }
    const Screen& screen() const { return screen_; }

private:
    Screen screen_;
    testsupport::XServer server_;
};

bool Within(const testsupport::WindowPlace& place, const Screen& screen)
{
    return place.x >= 0 && place.y >= 0 && place.x + place.width <= screen.width && place.y + place.height <= screen.height;
}

void ExpectWithin(const testsupport::WindowPlace& place, const Screen& screen)
{
    EXPECT_TRUE(Within(place, screen)) << "the box at " << place.x << ", " << place.y << ", " << place.width << " x "
                                       << place.height << " on a screen of " << screen.width << " x " << screen.height;
}

// A box, its button with it, may take four fifths of the screen's height: the rest is a window
// manager's title bar and a desktop's panels, which a box within the screen may still lie under.
void ExpectWithinHeightShare(const testsupport::WindowPlace& place, const Screen& screen)
{
    EXPECT_LE(place.height, screen.height * 4 / 5) << "the box's height on a screen " << screen.height << " high";
}

// A box of the real program, as the X server shows it: no pixels of a box that lies partly off the
// screen, which the server does not give.
struct ShownBox {
    testsupport::WindowPlace place;
    testsupport::WindowPixels pixels;
};

using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Shows the box on the server with the changes to the environment, reads it once its button is
// drawn, and ends the program; nothing when no box came.
std::optional<ShownBox> ShowAndRead(const ScreenServer& server, const RecordedMessageBox& notice,
                                    const Environment& changes = {})
{
    // A process group of its own, which the box program ends whole when asked to end.
    testsupport::ChildProcess::Options options;
    options.arguments = {"setsid", testsupport::ProgramDir() + "/" + platform::messageboxprogram::kName,
                         notice.caption, notice.text};
    options.environment = {{"DISPLAY", server.display()}};
    options.environment.insert(options.environment.end(), changes.begin(), changes.end());
    testsupport::ChildProcess box(options);
    if (!box.started())
        return std::nullopt;
    std::optional<ShownBox> shown;
    // Drawn once its button is, and two looks in a row find the same pixels.
    std::vector<uint32_t> lastLook;
    testsupport::WaitUntil(30s, [&] {
        const std::optional<testsupport::WindowPlace> place =
            testsupport::FindWindowPlace(server.display(), notice.caption);
        if (place && !Within(*place, server.screen()))
            shown = ShownBox{*place, {}};
        else if (place) {
            testsupport::WindowPixels pixels = testsupport::CaptureWindow(place->window, server.display());
            if (pixels.pixels == lastLook && !testsupport::FindBoxText(server.display(), pixels, kButton).empty())
                shown = ShownBox{*place, std::move(pixels)};
            else
                lastLook = std::move(pixels.pixels);
        }
        return shown.has_value() || box.hasExited();
    });
    EXPECT_TRUE(box.signal(SIGTERM));
    EXPECT_NE(box.waitForExit(30s), -1);
    return shown;
}

// The text's words as the box shows them, paths whole.
std::vector<std::string> WordsOf(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

class NoticeFitTest : public ::testing::TestWithParam<Screen> {};

TEST_P(NoticeFitTest, TheLongestNoticeLiesWithinTheScreen)
{
    const Screen screen = GetParam();
    const std::vector<RecordedMessageBox> notices = GameNotices();
    const RecordedMessageBox longest = *std::max_element(
        notices.begin(), notices.end(),
        [](const RecordedMessageBox& a, const RecordedMessageBox& b) { return a.text.size() < b.text.size(); });

    const ScreenServer server(screen);
    ASSERT_FALSE(server.display().empty());
    const std::optional<ShownBox> box = ShowAndRead(server, longest);
    ASSERT_TRUE(box) << "no box came: " << longest.text;
    SCOPED_TRACE(longest.text);
    ExpectWithin(box->place, screen);
}

INSTANTIATE_TEST_SUITE_P(Screens, NoticeFitTest, ::testing::Values(Screen{1024, 768}, Screen{1280, 1024}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A sentence of the opening, the phrase as many times as given and the close: long as it may be, the
// box reads it back from a few words.
std::string LongSentence(const std::string& opening, const std::string& phrase, int times, const std::string& close)
{
    std::string sentence = opening;
    for (int time = 0; time < times; ++time)
        sentence += " " + phrase;
    return sentence + " " + close;
}

// Lines 2 to 79 of a box of 80 lines, each on a line of its own.
std::string MiddleLines()
{
    std::string lines;
    for (int line = 2; line < 80; ++line)
        lines += "\nline " + std::to_string(line);
    return lines + "\n";
}

// The words of the first sentence, the mark where the box left out the middle, and the words of the
// last sentence.
std::vector<std::string> AroundTheMark(const std::string& first, const std::string& last)
{
    std::vector<std::string> words = WordsOf(first);
    words.push_back(std::string(platform::kLeftOutMark));
    for (const std::string& word : WordsOf(last))
        words.push_back(word);
    return words;
}

// The tallest notices on the smallest screen the game runs on: a save that fails below a home
// folder of 4,000 characters, a box of 80 lines, and one of 80 lines whose first and last sentences
// take many of them each. The box, its button with it, takes at most its share of the screen's
// height; the first sentence (what happened and why) and the last read whole, and the mark shows
// where the box left out the middle of the path or of the lines.
TEST(TallNoticeFitTest, TheTallestNoticesLieWithinTheScreenAndKeepWhatTheySay)
{
    const Screen screen{1024, 768};
    std::string home = "/home";
    while (home.size() < 4000)
        home += "/tessaly.vandermeer-okonkwo";
    const std::string file = home + "/.local/share/ZuvoGames/Quintarra_Lumbrisk_ce/users/bcp/User_12_Slot_2.xml";
    const std::string pathNotice = Zuvo::SaveFailureNotice::Describe(file, ENAMETOOLONG, false);
    std::vector<std::string> pathWords = WordsOf(pathNotice);
    const auto path = std::find_if(pathWords.begin(), pathWords.end(),
                                   [](const std::string& word) { return word.find('/') != std::string::npos; });
    ASSERT_NE(path, pathWords.end());
    // The path's beginning, the mark where its middle is left out, and its file.
    pathWords.insert(pathWords.erase(path), {"/home/", std::string(platform::kLeftOutMark), "User_12_Slot_2.xml:"});

    const std::string shortFirst = "The reason comes first: a box of many lines.";
    const std::string shortLast = "What follows comes last.";
    // Ten lines and twenty: each more than an even share of the lines that the other leaves, the two
    // together fewer than the box holds, so that only a box that keeps them before the middle shows
    // them whole.
    const std::string longFirst = LongSentence("The reason comes first:", "and it goes on", 55, "to its end.");
    const std::string longLast = LongSentence("What it means comes last:", "and so it goes", 110, "to the end.");

    struct Row {
        const char* name;
        RecordedMessageBox notice;
        std::vector<std::string> words;
    };
    const Row rows[] = {
        {"a path of 4,000 characters", {"Error", pathNotice}, pathWords},
        {"80 lines", {"Error", shortFirst + MiddleLines() + shortLast}, AroundTheMark(shortFirst, shortLast)},
        {"80 lines and long first and last sentences", {"Error", longFirst + MiddleLines() + longLast},
         AroundTheMark(longFirst, longLast)}};
    const ScreenServer server(screen);
    ASSERT_FALSE(server.display().empty());
    for (Row row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<ShownBox> box = ShowAndRead(server, row.notice);
        ASSERT_TRUE(box) << "no box came";
        ExpectWithin(box->place, screen);
        ExpectWithinHeightShare(box->place, screen);
        row.words.push_back(kButton);
        EXPECT_EQ(testsupport::FirstWordNotRead(server.display(), box->pixels, row.words), "");
    }
}

// The game's texts are UTF-8 in any locale: where the environment names none (no LANG, LC_ALL or
// LC_CTYPE), the box still shows a home folder with an accent and in another script whole.
TEST(TallNoticeFitTest, AccentedAndOtherScriptsReadWholeWhereNoLocaleIsSet)
{
    const std::string file =
        "/home/zo\xC3\xAB/\xE6\x9D\xB1\xE4\xBA\xAC/.local/share/ZuvoGames/Quintarra_Lumbrisk_ce/users/User_0.xml";
    const RecordedMessageBox notice{"Error", Zuvo::SaveFailureNotice::Describe(file, EACCES, false)};
    const ScreenServer server({1280, 1024});
    ASSERT_FALSE(server.display().empty());
    const std::optional<ShownBox> box =
        ShowAndRead(server, notice, {{"LANG", std::nullopt}, {"LC_ALL", std::nullopt}, {"LC_CTYPE", std::nullopt}});
    ASSERT_TRUE(box) << "no box came";
    std::vector<std::string> words = WordsOf(notice.text);
    words.push_back(kButton);
    EXPECT_EQ(testsupport::FirstWordNotRead(server.display(), box->pixels, words), "");
}

} // namespace noticefit
