#include "platform/RefusedGeometry.h"
#include "platform/WindowSystemErrors.h"
#include "platform/win32/Win32Session.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TestAlone.h"
#include "tests/support/XServerWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using testsupport::XServerWindow;

constexpr char kRefusedGeometryChildFlag[] = "ZUVO_REFUSED_GEOMETRY_CHILD";

// The software GL driver reads the size of the window it draws into and uses the answer also when the
// server refused the request: a window that another program destroyed reads at the size last read
// for it, never at whatever lay in the driver's memory, and the refusal is still reported.
TEST(RefusedGeometryTest, AWindowThatIsGoneReadsAtTheSizeLastReadForIt)
{
    testsupport::UsePrivateDisplay();
    // Under the X library's own handler a refusal ends the process.
    platform::InstallWindowSystemErrorHandlers();
    ASSERT_TRUE(platform::KeepRefusedGeometryDefined());

    XServerWindow read(300, 200);
    ASSERT_TRUE(read.made());
    const XServerWindow::Geometry standing = read.readGeometry();
    EXPECT_FALSE(standing.refused);
    EXPECT_EQ(standing.width, 300u);
    EXPECT_EQ(standing.height, 200u);
    read.destroy();
    const XServerWindow::Geometry gone = read.readGeometry();
    EXPECT_TRUE(gone.refused);
    EXPECT_EQ(gone.width, 300u);
    EXPECT_EQ(gone.height, 200u);

    XServerWindow unread(640, 480);
    ASSERT_TRUE(unread.made());
    unread.destroy();
    const XServerWindow::Geometry neverRead = unread.readGeometry();
    EXPECT_TRUE(neverRead.refused);
    EXPECT_EQ(neverRead.width, 0u) << "a window gone before it was read has no size";
    EXPECT_EQ(neverRead.height, 0u);
}

std::vector<std::string>& toldMissing()
{
    static std::vector<std::string> told;
    return told;
}

void noteMissing(const char* text)
{
    toldMissing().emplace_back(text);
}

// Run by AMissingXLibraryFunctionIsTold in a process of its own, whose video starts here, with the X
// library's function looked for where it is not.
TEST(RefusedGeometryTest, StartsVideoWhereTheXLibrarysFunctionIsMissing)
{
    if (!std::getenv(kRefusedGeometryChildFlag))
        GTEST_SKIP() << "runs as the child of AMissingXLibraryFunctionIsTold";
    testsupport::UsePrivateDisplay();
    platform::refusedgeometrydetail::LookInLibraryForTests("libzuvo-nowhere.so.0");
    platform::SetWindowSystemErrorReports({nullptr, nullptr, &noteMissing});
    ASSERT_TRUE(platform::win32::Win32Session::instance().ensureVideo());
    ASSERT_EQ(toldMissing().size(), 1u);
    EXPECT_NE(toldMissing()[0].find("XGetGeometry is not found"), std::string::npos) << toldMissing()[0];
    platform::SetWindowSystemErrorReports({});
    platform::refusedgeometrydetail::LookInLibraryForTests(nullptr);
}

// Without the X library's own function behind ours, every read of a window's size is refused and
// the GL driver may draw nothing: the video start once went on in silence.
TEST(RefusedGeometryTest, AMissingXLibraryFunctionIsTold)
{
    const testsupport::ChildResult result = testsupport::RunTestAlone(
        "RefusedGeometryTest.StartsVideoWhereTheXLibrarysFunctionIsMissing", kRefusedGeometryChildFlag);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("[  SKIPPED ]"), std::string::npos) << result.output;
}

} // namespace
