// A driver without framebuffer objects: the OpenGL window then offers no render targets, and a
// picture asked to become one stays the picture it was. The driver is told to withhold the
// extension before it makes its first context, so the test runs again in a process of its own.

#include "tests/render/GLDrawingTest.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestShard.h"

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace renderTargetWithheld {

constexpr char kChildFlag[] = "ZUVO_RENDER_TARGET_WITHHELD_CHILD";
// The software driver's own switch for leaving extensions out of every context it makes.
constexpr char kOverrideVariable[] = "MESA_EXTENSION_OVERRIDE";
constexpr char kNoFramebuffers[] = "-GL_ARB_framebuffer_object";
constexpr char kOtherDriver[] = "the driver does not take the software driver's extension switch";

class RenderTargetWithheldTest : public gltest::GLDrawingTest {
protected:
    void SetUp() override
    {
        if (!std::getenv(kChildFlag))
            GTEST_SKIP() << "runs as the child of APictureStaysItselfWhereTheDriverHasNoFramebuffers";
        GLDrawingTest::SetUp();
    }
};

TEST_F(RenderTargetWithheldTest, WithoutFramebuffersAPictureRefusesToBecomeATarget)
{
    if (window->hasRenderTargets()) {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        ASSERT_TRUE(version && !std::strstr(version, "Mesa"))
            << "the window offers render targets on a context without framebuffer objects: " << version;
        GTEST_SKIP() << kOtherDriver;
    }
    const std::vector<uint32_t> pixels = gltest::noisePixels(32, 32, 7, false);
    std::unique_ptr<KGraphicGL> shown = picture(pixels, 32, 32);
    const auto draw = [&] { shown->blitRect(0, 0, 32, 32, 10, 10, false, false); };
    const testsupport::Frame before = frameOf(draw);
    ASSERT_FALSE(before.pixels == frameOf([] {}).pixels) << "the picture draws nothing to begin with";
    const GLint texture = shown->texture(0).name;

    EXPECT_FALSE(shown->makeRenderTarget(16, 16, true, true, false));
    EXPECT_FALSE(shown->isRenderTarget());
    EXPECT_EQ(shown->texture(0).name, texture);
    EXPECT_EQ(shown->getWidth(), 32.0f);
    EXPECT_TRUE(frameOf(draw).pixels == before.pixels) << "the picture no longer draws as it did";
}

TEST(RenderTargetWithheldParentTest, APictureStaysItselfWhereTheDriverHasNoFramebuffers)
{
    testsupport::LeaveTestShard();
    testsupport::ChildProcess::Options options;
    options.arguments = {std::filesystem::read_symlink("/proc/self/exe").string(),
                         "--gtest_filter=RenderTargetWithheldTest.WithoutFramebuffersAPictureRefusesToBecomeATarget"};
    options.environment = {{kChildFlag, "1"}, {kOverrideVariable, kNoFramebuffers}};
    const testsupport::ChildResult result = testsupport::RunChild(options, std::chrono::seconds(120));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    if (result.output.find(kOtherDriver) != std::string::npos)
        GTEST_SKIP() << kOtherDriver;
    EXPECT_NE(result.output.find("[  PASSED  ] 1 test."), std::string::npos) << result.output;
}

} // namespace renderTargetWithheld
