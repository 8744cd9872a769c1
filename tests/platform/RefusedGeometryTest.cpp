#include "platform/RefusedGeometry.h"
#include "platform/WindowSystemErrors.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/XServerWindow.h"

#include <gtest/gtest.h>

namespace {

using testsupport::XServerWindow;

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

} // namespace
