/*
 * Tests the KMiscTools helpers: version naming, the system description and program folder, the
 * millisecond clock, slash conversion, message boxes, folder walks and the start-up log. The
 * clock, the input backend and the current window are process-wide. They are swapped in with
 * scoped installs or reset at the end of a test. Message boxes are recorded by MessageBoxService
 * and logged, and the record is cleared before and after use. The start-up log test runs this same
 * program again as a child, because the lines it checks are written before main.
 */
#include "app/KInput.h"
#include "app/KMiscTools.h"
#include "app/Log.h"
#include "platform/Clock.h"
#include "platform/InputBackend.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "platform/SystemInfo.h"
#include "tests/app/FakeWindow.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestShard.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

using testsupport::LogCapture;

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <vector>

using testsupport::TempDir;

TEST(KMiscTools, WindowsVersionNames)
{
    struct Case {
        int major;
        int minor;
        bool workstation;
        std::string servicePack;
        std::string name;
    } cases[] = {
        {4, 0, true, "", "Windows 95"},
        {4, 10, true, "", "Windows 98"},
        {4, 90, true, "", "Windows ME"},
        {5, 0, false, "", "Windows 2000"},
        {5, 1, true, "", "Windows XP"},
        {5, 1, true, "Service Pack 3", "Windows XP Service Pack 3"},
        {5, 2, false, "", "Windows Server 2003"},
        {6, 0, true, "", "Windows Vista"},
        {6, 0, false, "Service Pack 2", "Windows Server 2008 Service Pack 2"},
        {6, 1, true, "", "Windows 7"},
        {6, 1, false, "", "Windows Server 2008 RC2"},
        {6, 2, true, "", "Windows Vista"},
        {6, 2, false, "", "Windows Vista"},
        {10, 0, true, "", "Windows"},
        {3, 51, false, "", "Windows"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KMiscTools::nameWindowsVersion(c.major, c.minor, c.workstation, c.servicePack), c.name)
            << c.major << "." << c.minor;
    // A service pack of 400 characters is cut so that the whole name is 259 characters long.
    EXPECT_EQ(KMiscTools::nameWindowsVersion(5, 1, true, std::string(400, 's')).size(), 259u);
}

TEST(KMiscTools, DescribesTheSystemAndFindsTheProgramFolder)
{
    // rfind at position 0 checks that the description starts with "Linux ".
    EXPECT_EQ(KMiscTools::getSystemDescription().rfind("Linux ", 0), 0u) << KMiscTools::getSystemDescription();
    EXPECT_LE(KMiscTools::getSystemDescription().size(), 255u);
    // This test program lives in the build folder's tests folder.
    EXPECT_EQ(KMiscTools::getProgramFolder(), std::filesystem::canonical(testsupport::BuildDir() + "/tests").string());
    EXPECT_EQ(KMiscTools::getProgramFolderW(), platform::WideFromPath(KMiscTools::getProgramFolder()));
}

TEST(KMiscTools, MillisecondsComeFromTheProgramClock)
{
    platform::SteppedClock clock(5000);
    platform::ScopedClock installed(clock);
    EXPECT_EQ(KMiscTools::getMilliseconds(), 5000u);
    // From 5000, advancing by 2^32 - 1 - 5000 + 10 reaches 2^32 + 9, which the 32-bit reading
    // gives as 9.
    clock.advance(0xFFFFFFFFu - 5000u + 10u);
    EXPECT_EQ(KMiscTools::getMilliseconds(), 9u); // wraps like a 32-bit counter
}

TEST(KMiscTools, ToBackslashes)
{
    std::u16string path = u"res/images/a.png";
    // The call returns the string's length, 16 here, and rewrites every slash in place; an empty
    // string gives 0.
    EXPECT_EQ(KMiscTools::toBackslashes(path), 16);
    EXPECT_EQ(path, u"res\\images\\a.png");
    std::u16string empty;
    EXPECT_EQ(KMiscTools::toBackslashes(empty), 0);
}

TEST(KMiscTools, MessageBoxesAreRecordedAndLoggedWhenHeadless)
{
    platform::MessageBoxService::clearRecorded();
    LogCapture log;
    KMiscTools::messageBox("Error", "caf\xE9 missing");
    KMiscTools::messageBoxW(u"ResourceManager Error", u"\u20AC \U0001F600");
    // A null caption is recorded as an empty string and logged with nothing before the second
    // colon.
    KMiscTools::messageBox(nullptr, "no caption");

    std::vector<platform::RecordedMessageBox> boxes = platform::MessageBoxService::recorded();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, "caf\xC3\xA9 missing"); // narrow text is one character per byte
    EXPECT_EQ(boxes[1].caption, "ResourceManager Error");
    EXPECT_EQ(boxes[1].text, "\xE2\x82\xAC \xF0\x9F\x98\x80");
    EXPECT_EQ(boxes[2].caption, "");
    EXPECT_EQ(log.texts(), (std::vector<std::string> {
                               "System: message box: Error: caf\xC3\xA9 missing",
                               "System: message box: ResourceManager Error: \xE2\x82\xAC \xF0\x9F\x98\x80",
                               "System: message box: : no caption",
                           }));
    platform::MessageBoxService::clearRecorded();
}

// A box raised over a full-screen game must be seen and answered: the window leaves full screen (it
// comes back at its next flip), and a cursor the game hid is shown while the box is up and hidden
// again afterwards. A cursor the game shows stays as it is.
TEST(KMiscTools, AMessageBoxLeavesFullScreenAndShowsAHiddenCursorWhileItIsUp)
{
    platform::MessageBoxService::clearRecorded();
    platform::VirtualInputBackend input;
    platform::ScopedInputBackend installed(input);
    apptest::FakeWindow window;
    // messageBox uses the current window to leave full screen, so a fake is made current here and
    // set back to null at the end.
    setCurrentKWindow(&window);
    std::vector<bool> cursorShownWhileLeaving;
    // Runs when the box makes the window leave full screen, and records whether KInput and the
    // backend counter both show the cursor at that moment.
    window.onLeaveFullScreen = [&] {
        cursorShownWhileLeaving.push_back(!KInput::isCursorHidden() && input.displayCounter() >= 0);
    };

    // The first pass starts with the cursor hidden and the second with it shown. After each box
    // the cursor must be back on its earlier side, and in both passes it was shown while the
    // window left full screen.
    for (const bool hidden : {true, false}) {
        if (hidden)
            KInput::hideCursor();
        else
            KInput::showCursor();
        KMiscTools::messageBox("Error", "over the game");
        EXPECT_EQ(KInput::isCursorHidden(), hidden);
        EXPECT_EQ(input.displayCounter() < 0, hidden);
    }
    EXPECT_EQ(window.fullScreenLeaves, 2);
    EXPECT_EQ(cursorShownWhileLeaving, (std::vector<bool>{true, true}));
    EXPECT_EQ(platform::MessageBoxService::recorded().size(), 2u);

    setCurrentKWindow(nullptr);
    KInput::showCursor();
    platform::MessageBoxService::clearRecorded();
}

namespace {

struct Entry {
    std::string name;
    bool isFolder;
    bool operator==(const Entry&) const = default;
};

// gtest calls this overload to print entries in failure messages, with a slash after folders.
void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << entry.name << (entry.isFolder ? "/" : "");
}

} // namespace

TEST(KMiscTools, FolderWalkListsDotEntriesFirstThenTheNamesIgnoringCase)
{
    TempDir dir;
    dir.write("b.txt", "1");
    dir.write("A.png", "2");
    dir.write("Sub/inner.txt", "3");
    dir.write("_under", "4");
    std::filesystem::create_symlink(dir.path() / "Sub", dir.path() / "link");

    // The callback captures nothing and receives only a user value, which is null here, so the
    // state it needs is kept in statics.
    static std::vector<Entry> seen;
    static size_t stopAfter;
    auto narrow = [](const char* name, bool isFolder, void* user) {
        EXPECT_EQ(user, nullptr);
        seen.push_back({name, isFolder});
        // Returning false stops the walk, so with stopAfter at 3 the callback runs three times.
        return seen.size() < stopAfter;
    };
    // The dot entries come first, then the names compared without case, which puts _under before
    // A.png. The symbolic link to Sub is reported as a folder.
    const std::vector<Entry> all = {{".", true},      {"..", true},   {"_under", false}, {"A.png", false},
                                    {"b.txt", false}, {"link", true}, {"Sub", true}};

    seen.clear();
    stopAfter = 1000;
    // A trailing slash on the folder path gives the same walk.
    KMiscTools::enumerateFolder((dir.str() + "/").c_str(), narrow);
    EXPECT_EQ(seen, all);

    seen.clear();
    stopAfter = 3;
    KMiscTools::enumerateFolder(dir.str().c_str(), narrow);
    EXPECT_EQ(seen, std::vector<Entry>(all.begin(), all.begin() + 3));

    // The folder is found in any letter case; a folder that cannot be read calls nothing.
    seen.clear();
    stopAfter = 1000;
    // A backslash and a different letter case in the path still find Sub and list its contents.
    KMiscTools::enumerateFolder((dir.str() + "\\SUB").c_str(), narrow);
    EXPECT_EQ(seen, (std::vector<Entry> {{".", true}, {"..", true}, {"inner.txt", false}}));
    seen.clear();
    KMiscTools::enumerateFolder((dir.str() + "/missing").c_str(), narrow);
    KMiscTools::enumerateFolder((dir.str() + "/b.txt").c_str(), narrow);
    KMiscTools::enumerateFolder(nullptr, narrow);
    KMiscTools::enumerateFolder(dir.str().c_str(), nullptr);
    // A missing folder, a plain file, a null path and a null callback each produce no calls.
    EXPECT_TRUE(seen.empty());
}

TEST(KMiscTools, WideFolderWalkPassesTheUserValue)
{
    TempDir dir;
    dir.write("\xC3\xA9t\xC3\xA9/x.png", "1");
    dir.write("\xE2\x82\xAC.png", "2");
    struct Seen {
        std::vector<std::u16string> names;
        std::vector<bool> folders;
    } seen;
    auto wide = [](const char16_t* name, bool isFolder, void* user) {
        Seen* into = static_cast<Seen*>(user);
        into->names.push_back(name);
        into->folders.push_back(isFolder);
        return true;
    };
    // The names come back as UTF-16, with the dot entries first, as in the narrow walk.
    KMiscTools::enumerateFolderW(platform::WideFromPath(dir.str()).c_str(), wide, &seen);
    EXPECT_EQ(seen.names, (std::vector<std::u16string> {u".", u"..", u"\u00E9t\u00E9", u"\u20AC.png"}));
    EXPECT_EQ(seen.folders, (std::vector<bool> {true, true, true, false}));
}

// Set-up runs before main, so its lines wait in the log's buffer; a fresh run of this program shows them.
TEST(KMiscToolsSetUp, LogsSystemClockAndProgramFolderBeforeTheLogOpens)
{
    // In the child run this branch writes the log and returns; the parent run skips it and starts
    // the child.
    if (const char* target = std::getenv("ZUVO_TEST_WRITE_STARTUP_LOG")) {
        openLogFile(platform::WideFromPath(target), "Test", "1");
        logMessage("mask now 0x%X", static_cast<unsigned>(platform::CurrentThreadCpuMask() & 0xFFFFFFFFu));
        closeLogFile();
        return;
    }
    TempDir dir;
    std::string logPath = dir.str() + "/log.txt";
    std::string command = "ZUVO_TEST_WRITE_STARTUP_LOG='" + logPath + "' '" + platform::ExecutablePath() +
                          "' --gtest_filter=KMiscToolsSetUp.* >/dev/null 2>&1";
    testsupport::LeaveTestShard();
    // The child's output is discarded; only its exit status and the log file it writes are
    // checked.
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::string text = testsupport::ReadFile(logPath);
    std::smatch match;
    // The first capture is the cpu mask logged at set-up, the second the data path, and the third
    // the mask read again after main has started.
    std::regex expected(R"(\d\d:\d\d:\d\d: Start log: Test 1
\d\d:\d\d:\d\d: System: running on Linux [^\n]+ \([^\n]+\)
\d\d:\d\d:\d\d: System: using high-performance counter
\d\d:\d\d:\d\d: System: cpu mask is 0x([0-9A-F]+)
\d\d:\d\d:\d\d: System: data path is ([^\n]+)
\d\d:\d\d:\d\d: mask now 0x([0-9A-F]+)
\d\d:\d\d:\d\d: End log
)");
    ASSERT_TRUE(std::regex_match(text, match, expected)) << text;
    // The main thread keeps every processor it was given.
    EXPECT_EQ(match[1], match[3]);
    char mask[32];
    std::snprintf(mask, sizeof mask, "%X", static_cast<unsigned>(platform::CurrentThreadCpuMask() & 0xFFFFFFFFu));
    // The mask logged at set-up must also equal this process's mask, formatted in the same
    // upper-case hexadecimal.
    EXPECT_EQ(match[1], mask);
    // The data path logged at set-up is the program folder.
    EXPECT_EQ(match[2], KMiscTools::getProgramFolder());
}
