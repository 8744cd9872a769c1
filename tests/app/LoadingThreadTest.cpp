// The application's loading thread: its work runs beside the frame loop and reports how far it is,
// the fixed step after it returned joins it and tells the application on the main thread, and
// start-up of the loop and shut-down start and wait for it.

#include "app/KResource.h"
#include "app/ZuvoAppBase.h"
#include "platform/Clock.h"
#include "tests/app/AppHarness.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace loadingthreadtest {

// Loads its files one by one, reporting each; after the first it waits until the test opens the gate.
class LoadingApp : public Zuvo::ZuvoAppBase {
public:
    explicit LoadingApp(bool startWithTheLoop) { startLoadingThread_ = startWithTheLoop; }
    // The work must be over before this layer of the object goes.
    ~LoadingApp() override { WaitForLoadingThread(); }

    void LoadingThreadProc() override
    {
        ++runs;
        loadingThreadId = std::this_thread::get_id();
        for (size_t i = 0; i < files.size(); ++i) {
            unsigned char* data = nullptr;
            size_t size = 0;
            if (KResource::loadWholeFile(files[i].c_str(), data, size)) {
                loaded.emplace_back(reinterpret_cast<char*>(data), size);
                std::free(data);
            }
            SetLoadingProgress(static_cast<int>(i) + 1, static_cast<int>(files.size()));
            if (i == 0)
                waitForGate();
        }
    }
    void LoadingThreadDone() override
    {
        ++doneCalls;
        doneThreadId = std::this_thread::get_id();
    }

    // Lets the work go on past its first file.
    void openGate()
    {
        {
            std::lock_guard lock(mutex_);
            gateOpen_ = true;
        }
        gate_.notify_all();
    }
    // Blocks until the work has reported its first file.
    void awaitFirstFile() const
    {
        while (GetLoadingProgress() == 0.0f)
            std::this_thread::yield();
    }

    std::vector<std::string> files;
    std::vector<std::string> loaded;
    int runs = 0;
    int doneCalls = 0;
    std::thread::id loadingThreadId;
    std::thread::id doneThreadId;

private:
    void waitForGate()
    {
        std::unique_lock lock(mutex_);
        gate_.wait(lock, [this] { return gateOpen_; });
    }

    std::mutex mutex_;
    std::condition_variable gate_;
    bool gateOpen_ = false;
};

using App = apptest::AppHarness<LoadingApp>;

class LoadingThreadTest : public ::testing::Test {
protected:
    // Four files of distinct contents.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> paths;
        for (int i = 0; i < 4; ++i)
            paths.push_back(folder.write("part" + std::to_string(i), std::string(static_cast<size_t>(i) + 1, 'a' + i)).string());
        return paths;
    }

    testsupport::TempDir folder;
    platform::SteppedClock clock{1000};
    platform::ScopedClock installed{clock};
    apptest::Journal journal;
};

TEST_F(LoadingThreadTest, LoadsBesideTheFrameLoopAndIsJoinedByTheNextFixedStep)
{
    App app(journal, false);
    app.files = Files();
    app.PreLoop();
    EXPECT_FALSE(app.IsLoadingThreadRunning()) << "the start flag is off";
    EXPECT_EQ(app.GetLoadingProgress(), 0.0f);

    app.StartLoadingThread();
    app.awaitFirstFile();
    EXPECT_EQ(app.GetLoadingProgress(), 0.25f);
    app.StartLoadingThread(); // one runs already
    // Frames go on while the work waits.
    for (int i = 0; i < 3; ++i) {
        clock.advance(20);
        app.ProcessFrame();
    }
    EXPECT_TRUE(app.IsLoadingThreadRunning());
    EXPECT_EQ(app.doneCalls, 0);

    app.openGate();
    while (app.GetLoadingProgress() < 1.0f)
        std::this_thread::yield();
    clock.advance(20);
    app.ProcessFrame();
    EXPECT_FALSE(app.IsLoadingThreadRunning());
    EXPECT_EQ(app.runs, 1);
    EXPECT_EQ(app.doneCalls, 1);
    EXPECT_NE(app.loadingThreadId, std::this_thread::get_id());
    EXPECT_EQ(app.doneThreadId, std::this_thread::get_id());
    EXPECT_EQ(app.loaded, (std::vector<std::string>{"a", "bb", "ccc", "dddd"}));
    EXPECT_EQ(app.GetLoadingProgress(), 1.0f);

    clock.advance(20);
    app.ProcessFrame();
    EXPECT_EQ(app.doneCalls, 1) << "a joined thread is done once";
}

TEST_F(LoadingThreadTest, TheStartFlagStartsItWithTheLoopAndShutDownWaitsForIt)
{
    App app(journal, true);
    app.files = Files();
    app.PreLoop();
    EXPECT_TRUE(app.IsLoadingThreadRunning());
    app.awaitFirstFile();
    app.openGate();
    app.Shutdown();
    ASSERT_FALSE(app.IsLoadingThreadRunning()) << "shut-down left the work running";
    EXPECT_EQ(app.loaded.size(), 4u);
    EXPECT_EQ(app.doneCalls, 0) << "nothing is told once the loop has ended";
}

} // namespace loadingthreadtest
