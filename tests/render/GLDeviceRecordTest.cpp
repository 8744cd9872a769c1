// The back end's record of the state it set agrees with what the device holds after the same calls,
// so that the drawing decisions made from it are the ones the device's own state would give.

#include "render/gl/GLDeviceRecord.h"
#include "tests/render/GLDrawingTest.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Fixture for checking the state record against what OpenGL itself reports, read back with plain
// queries that do not go through the record.
class GLDeviceRecordTest : public gltest::GLDrawingTest {
protected:
    // Compares all 16 elements with a tolerance that scales with the device value but never drops
    // below 1e-4: an element of 400 may differ by 0.04, and one of 0.5 by 1e-4.
    static void expectMatrix(GLenum which, const GLDeviceRecord::Matrix& recorded)
    {
        std::array<GLfloat, 16> device{};
        glGetFloatv(which, device.data());
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(recorded[i], device[i], 1e-4f * std::max(1.0f, std::fabs(device[i]))) << "element " << i;
    }
};

TEST_F(GLDeviceRecordTest, TheRecordedMatricesAreTheDevicesAfterEachKindOfCall)
{
    // Column-major, as OpenGL takes it, so 7 and -3 are the move. The off-diagonal 0.25 and -0.5
    // differ, so a record that stored the matrix transposed would not match.
    const float skew[16] = {1.0f, 0.25f, 0, 0, -0.5f, 2.0f, 0, 0, 0, 0, 1, 0, 7.0f, -3.0f, 0, 1};
    struct Case {
        std::string name;
        std::function<void()> calls;
    };
    // Each case runs once per matrix mode from identity, so the projection and modelview records
    // must both hold the same product.
    const std::vector<Case> cases = {
        {"an upright 2-D projection", [] { GLDeviceRecord::ortho(0, 800, 0, 600, -100, 100); }},
        {"an upside-down one", [] { GLDeviceRecord::ortho(0, 1024, 768, 0, -100, 100); }},
        {"moved, turned about the view and scaled",
            [] {
                GLDeviceRecord::translate(400.0f, 300.0f, 0.0f);
                GLDeviceRecord::rotate(33.0f, 0.0f, 0.0f, 1.0f);
                GLDeviceRecord::scale(1.5f, -1.0f, 1.0f);
            }},
        {"turned about a slanted axis", [] { GLDeviceRecord::rotate(-70.0f, 1.0f, 2.0f, 0.5f); }},
        {"a matrix multiplied in, then one loaded over it",
            [&] {
                // The translate multiplies onto the skew, so the record must compose in the
                // device's order for the result to match.
                GLDeviceRecord::multMatrix(skew);
                GLDeviceRecord::translate(1.0f, 2.0f, 3.0f);
            }},
        {"a pushed matrix changed and popped again",
            [] {
                GLDeviceRecord::translate(5.0f, 6.0f, 0.0f);
                // The scale applies only to the pushed copy; after the pop, only the translate may
                // remain.
                GLDeviceRecord::pushMatrix();
                GLDeviceRecord::scale(3.0f, 3.0f, 1.0f);
                GLDeviceRecord::popMatrix();
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode set last is GL_MODELVIEW, so later calls that do not set a mode apply to the
        // modelview matrix.
        for (const GLenum mode : {GL_PROJECTION, GL_MODELVIEW}) {
            GLDeviceRecord::matrixMode(mode);
            GLDeviceRecord::loadIdentity();
            c.calls();
        }
        expectMatrix(GL_PROJECTION_MATRIX, GLDeviceRecord::projection());
        expectMatrix(GL_MODELVIEW_MATRIX, GLDeviceRecord::modelView());
    }
    // Loads into the current mode, which is modelview after the loop, so only that matrix is
    // checked.
    GLDeviceRecord::loadMatrix(skew);
    expectMatrix(GL_MODELVIEW_MATRIX, GLDeviceRecord::modelView());
}

TEST_F(GLDeviceRecordTest, TheRecordedViewportScissorClearColourAndTestsAreTheDevices)
{
    GLDeviceRecord::viewport(3, 4, 50, 60);
    GLDeviceRecord::scissor(7, 8, 20, 30);
    GLDeviceRecord::enable(GL_SCISSOR_TEST);
    GLDeviceRecord::enable(GL_ALPHA_TEST);
    GLDeviceRecord::alphaFunc(GL_GEQUAL, 0.25f);
    GLDeviceRecord::disable(GL_DEPTH_TEST);
    // Out of range, as the device clamps it.
    GLDeviceRecord::clearColor(0.5f, 1.5f, -1.0f, 1.0f);

    std::array<GLint, 4> viewport{};
    std::array<GLint, 4> scissor{};
    std::array<GLfloat, 4> clear{};
    GLint function = 0;
    GLfloat reference = 0;
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear.data());
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &function);
    glGetFloatv(GL_ALPHA_TEST_REF, &reference);
    EXPECT_EQ(GLDeviceRecord::viewportBox(), viewport);
    EXPECT_EQ(GLDeviceRecord::scissorBox(), scissor);
    EXPECT_EQ(GLDeviceRecord::clearColour(), clear);
    EXPECT_EQ(static_cast<GLint>(GLDeviceRecord::alphaFunction()), function);
    EXPECT_EQ(GLDeviceRecord::alphaReference(), reference);
    // GL_LIGHTING is never set, so this checks that the record's starting value agrees with the
    // device's default.
    for (const GLenum capability : {GL_SCISSOR_TEST, GL_ALPHA_TEST, GL_DEPTH_TEST, GL_LIGHTING})
        EXPECT_EQ(GLDeviceRecord::enabled(capability), glIsEnabled(capability) == GL_TRUE) << capability;

    // The scissor box holds a box inside it and cuts one that reaches out of it, only while on.
    EXPECT_TRUE(GLDeviceRecord::scissorHolds({8, 9, 27, 38}));
    // The scissor box runs from (7, 8) to (27, 38). Here the right edge of 28 is one pixel past
    // it, while the box above ends exactly at 27.
    EXPECT_FALSE(GLDeviceRecord::scissorHolds({8, 9, 28, 38}));
    GLDeviceRecord::disable(GL_SCISSOR_TEST);
    // With the scissor test off, nothing is cut, so the same box now passes.
    EXPECT_TRUE(GLDeviceRecord::scissorHolds({8, 9, 28, 38}));
    GLDeviceRecord::disable(GL_ALPHA_TEST);
}

} // namespace
