// What a game window lets go of when it is cleaned up, on each back end: the cursor confinement of
// its full screen, the text faces' shared batch (the next window makes its own), the window itself
// with its log line, and the current-window reference.

#include "gfx/text/TextBatch.h"
#include "platform/d3d/Simulation.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Modules.h"
#include "render/Factories.h"
#include "render/KWindow.h"
#include "tests/gfx/TextTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PrivateDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

namespace {

using namespace platform::win32;

// A shared batch that tells when it is deleted.
class WatchedBatch : public texttest::RecordingBatch {
public:
    explicit WatchedBatch(bool& deleted) : deleted_(deleted) {}
    ~WatchedBatch() override { deleted_ = true; }

private:
    bool& deleted_;
};

struct BackEnd {
    int kind;
    const char* name; // as its log lines begin
};

void PrintTo(const BackEnd& backEnd, std::ostream* out)
{
    *out << backEnd.name;
}

class WindowCleanUpTest : public ::testing::TestWithParam<BackEnd> {
protected:
    void SetUp() override
    {
        testsupport::UsePrivateDisplay();
        platform::d3d::Simulation::restoreDefaults();
        SetLibraryOffered("d3d9.dll", true);
        SetLibraryOffered("d3d8.dll", true);
    }
    void TearDown() override
    {
        SetLibraryOffered("d3d9.dll", false);
        SetLibraryOffered("d3d8.dll", false);
        renderdetail::ResetRendererKindForTests();
    }
};

TEST_P(WindowCleanUpTest, TheWindowLetsGoOfWhatItHeld)
{
    std::unique_ptr<KWindow> window(createKWindow(GetParam().kind));
    ASSERT_TRUE(window);
    window->setAspectCorrection(true);
    ASSERT_TRUE(window->createGameWindow(1024, 768, -1, false, "Clean-up test"));
    const HWND handle = window->getWindowHandle();
    RECT clip;
    ASSERT_TRUE(GetClipCursor(&clip));
    ASSERT_EQ(clip.left, 240) << "a corrected full screen confines the cursor to the game";
    ASSERT_EQ(getCurrentKWindow(), window.get());
    bool batchDeleted = false;
    delete textdetail::ReplaceSharedTextBatchForTests(new WatchedBatch(batchDeleted));

    testsupport::LogCapture log;
    window.reset();
    EXPECT_TRUE(batchDeleted) << "the shared text batch outlived the window";
    EXPECT_EQ(textdetail::ReplaceSharedTextBatchForTests(nullptr), nullptr);
    ASSERT_TRUE(GetClipCursor(&clip));
    EXPECT_EQ(clip.left, 0);
    EXPECT_EQ(clip.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(getCurrentKWindow(), nullptr);
    const std::vector<std::string> lines = log.texts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(GetParam().name) + ": cleaned up"), lines.end());
}

INSTANTIATE_TEST_SUITE_P(AllBackEnds, WindowCleanUpTest,
                         ::testing::Values(BackEnd{kRendererOpenGL, "OpenGL"}, BackEnd{kRendererDirect3D9, "D3D9"},
                                           BackEnd{kRendererDirect3D8, "D3D8"}),
                         [](const ::testing::TestParamInfo<BackEnd>& info) { return std::string(info.param.name); });

} // namespace
