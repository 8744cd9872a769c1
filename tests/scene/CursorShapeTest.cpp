// The cursor a player sees, read from the X server, follows the game at once: a cursor the game sets
// while the pointer rests in the window shows in that frame, not at the pointer's next move, and a
// scene change under a still pointer shows the new scene's cursor there.

#include "scene/HoGameScene.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ProbeLocation.h"
#include "tests/support/TestPaths.h"
#include "tests/support/XServerCursor.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ShownCursor;

// The names the display's cursor theme gives the system's arrow and hand.
constexpr char kArrow[] = "left_ptr";
constexpr char kHand[] = "hand2";
// Long enough for a still pointer's hover to be tested again (every 0.15 s, every second one
// dispatched).
constexpr double kHoverRefreshSeconds = 0.4;

class CursorShapeTest : public testing::Test {
protected:
    CursorShapeTest() : harness(testsupport::TestProgramDir(), 1) {}

    void SetUp() override
    {
        ASSERT_TRUE(harness.StartError().empty()) << harness.StartError();
        harness.RegisterScene("TEST-Gallery", &testsupport::ProbeLocation::Create);
        harness.RegisterScene("TEST-Workshop", &testsupport::ProbeLocation::Create);
        std::string error;
        ASSERT_TRUE(harness.GoToScene("TEST-Gallery", error)) << error;
    }

    // The pointer to a point of the scene (scene units), one move.
    void PointAt(float x, float y)
    {
        const Zuvo::FPoint screen = harness.CurrentScene()->SceneToScreen(x, y, false);
        std::string error;
        ASSERT_TRUE(harness.MovePointer(static_cast<int>(screen.x), static_cast<int>(screen.y), error)) << error;
    }

    static std::string Shown(const char* name)
    {
        const ShownCursor shown =
            testsupport::AwaitShownCursor([name](const ShownCursor& cursor) { return cursor.name == name; });
        return shown.name.empty() ? testsupport::Describe(shown) : shown.name;
    }

    testsupport::GameHarness harness;
};

// The gallery's bell is a click zone that takes an item (the hand); the point above it is bare, and
// so is the bell's place in the workshop.
constexpr float kBellX = 470.0f;
constexpr float kBellY = 250.0f;
constexpr float kBareY = 120.0f;

TEST_F(CursorShapeTest, TheCursorChangesWithoutAnotherMove)
{
    PointAt(kBellX, kBareY);
    harness.Advance(kHoverRefreshSeconds);
    ASSERT_EQ(Shown(kArrow), kArrow);

    // One move onto the bell, and the pointer rests there.
    PointAt(kBellX, kBellY);
    harness.Advance(kHoverRefreshSeconds);
    EXPECT_EQ(Shown(kHand), kHand);

    // Back onto the bare wall.
    PointAt(kBellX, kBareY);
    harness.Advance(kHoverRefreshSeconds);
    EXPECT_EQ(Shown(kArrow), kArrow);
}

TEST_F(CursorShapeTest, ASceneChangeUnderAStillPointerShowsTheNewScenesCursor)
{
    PointAt(kBellX, kBellY);
    harness.Advance(kHoverRefreshSeconds);
    ASSERT_EQ(Shown(kHand), kHand);

    std::string error;
    ASSERT_TRUE(harness.GoToScene("TEST-Workshop", error)) << error;
    EXPECT_EQ(Shown(kArrow), kArrow) << "nothing of the workshop lies under the pointer";

    ASSERT_TRUE(harness.GoToScene("TEST-Gallery", error)) << error;
    harness.Advance(kHoverRefreshSeconds);
    EXPECT_EQ(Shown(kHand), kHand) << "the bell lies under the pointer again";
}

} // namespace
