/*
 * Tests the log writer. Lines logged before the file opens are buffered up to a byte cap and
 * written after the start line. Each line carries a 10-character "hh:mm:ss: " stamp, and long
 * messages are cut. Concurrent writers never interleave within a line, and the file is owner-only
 * and replaces any link at its name. The fixture resets the log's global state around each test
 * and reads the file back as lines.
 */
#include "app/Log.h"
#include "platform/PathResolver.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include <sys/stat.h>

using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { logdetail::ResetForTests(); }
    void TearDown() override { logdetail::ResetForTests(); }

    std::u16string logPath() const { return platform::WideFromPath(dir.str() + "/log.txt"); }
    std::vector<std::string> lines() const
    {
        std::istringstream in(ReadFile(dir.path() / "log.txt"));
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }

    TempDir dir;
};

} // namespace

TEST_F(LogTest, StartLinePreLogLinesThenEndLine)
{
    logMessage("System: before %d", 1);
    ASSERT_TRUE(openLogFile(logPath(), "Quintarra", "1.0"));
    logMessage("System: after");
    closeLogFile();

    std::vector<std::string> got = lines();
    ASSERT_EQ(got.size(), 4u);
    // The stamp is 10 characters, and group 1 captures the message that follows it.
    std::regex stamp(R"(^\d\d:\d\d:\d\d: (.*)$)");
    std::smatch m;
    const char* expected[] = {"Start log: Quintarra 1.0", "System: before 1", "System: after", "End log"};
    for (size_t i = 0; i < got.size(); ++i) {
        ASSERT_TRUE(std::regex_match(got[i], m, stamp)) << got[i];
        EXPECT_EQ(m[1], expected[i]);
    }
}

TEST_F(LogTest, PreLogBufferKeepsOnlyTheFirst8192Bytes)
{
    std::string chunk(90, 'a');
    for (int i = 0; i < 100; ++i) // 100 lines of 100 bytes each
        logMessage("%s", chunk.c_str());
    // 100 lines of 100 bytes add up to 10000, more than the cap, so the pending count stops at the
    // cap.
    EXPECT_EQ(logdetail::PendingPreLogBytes(), logdetail::kPreLogBufferBytes);
    ASSERT_TRUE(openLogFile(logPath(), "Q", "1"));
    closeLogFile();
    std::string contents = ReadFile(dir.path() / "log.txt");
    size_t firstLineEnd = contents.find('\n') + 1;
    // Exactly 8192 buffered bytes (the last line cut short) sit between the two log lines.
    EXPECT_EQ(contents.substr(firstLineEnd + 8192 + 10), "End log\n");
}

TEST_F(LogTest, LongMessageIsCutTo2047Characters)
{
    ASSERT_TRUE(openLogFile(logPath(), "Q", "1"));
    logMessage("%s", std::string(3000, 'x').c_str());
    closeLogFile();
    std::vector<std::string> got = lines();
    ASSERT_GE(got.size(), 2u);
    // A 3000-character message is cut to 2047 characters, which follow the 10-character stamp.
    EXPECT_EQ(got[1].size(), std::string("00:00:00: ").size() + 2047);
}

TEST_F(LogTest, ConcurrentLinesStayWhole)
{
    ASSERT_TRUE(openLogFile(logPath(), "Q", "1"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                logMessage("KVideo: thread %d line %d %s", t, i, std::string(100, static_cast<char>('a' + t)).c_str());
        });
    for (std::thread& th : threads)
        th.join();
    closeLogFile();
    std::vector<std::string> got = lines();
    // 8 threads × 200 lines = 1600 lines, plus the start line and the end line.
    ASSERT_EQ(got.size(), 8u * 200u + 2u);
    // The back-reference \2{99} requires all 100 letters to match the first one, so a line spliced
    // from two threads fails.
    std::regex whole(R"(^\d\d:\d\d:\d\d: KVideo: thread (\d) line \d+ ([a-h])\2{99}$)");
    for (size_t i = 1; i + 1 < got.size(); ++i)
        EXPECT_TRUE(std::regex_match(got[i], whole)) << got[i];
}

TEST_F(LogTest, FailedOpenKeepsLinesBuffered)
{
    logMessage("kept");
    EXPECT_FALSE(openLogFile(platform::WideFromPath(dir.str() + "/missing/folder/log.txt"), "Q", "1"));
    // A failed open keeps the buffered lines pending for a later open.
    EXPECT_GT(logdetail::PendingPreLogBytes(), 0u);
}

// The log is the player's own, like the profiles: nobody else may read it, whatever the umask or a
// file an earlier run left at its name, and a link planted there must not send it elsewhere.
TEST_F(LogTest, FileIsOwnerOnlyAndNeverFollowsALink)
{
    std::filesystem::path log = dir.path() / "log.txt";
    // A umask of 0 means the owner-only mode can only come from the log code itself.
    mode_t oldMask = ::umask(0);
    ASSERT_TRUE(openLogFile(logPath(), "Q", "1"));
    closeLogFile();
    EXPECT_EQ(std::filesystem::status(log).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "a new log";

    // A file left open to everyone must be tightened back to owner read/write when the log opens
    // it again.
    std::filesystem::permissions(log, std::filesystem::perms::all);
    ASSERT_TRUE(openLogFile(logPath(), "Q", "1"));
    closeLogFile();
    EXPECT_EQ(std::filesystem::status(log).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "a log left open to everyone";
    ::umask(oldMask);

    std::filesystem::path elsewhere = dir.write("elsewhere.txt", "not the log");
    std::filesystem::remove(log);
    // A link is planted at the log's name, pointing to another file.
    std::filesystem::create_symlink(elsewhere, log);
    ASSERT_TRUE(openLogFile(logPath(), "Q", "1"));
    logMessage("System: a line");
    closeLogFile();
    // The link's target is untouched, and the log name now holds a regular file that contains the
    // logged line.
    EXPECT_EQ(ReadFile(elsewhere), "not the log");
    EXPECT_FALSE(std::filesystem::is_symlink(log));
    EXPECT_NE(ReadFile(log).find("System: a line"), std::string::npos);
}
