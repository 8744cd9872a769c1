// Motion catchers: click zones act on the press; gestures are scored from the drag samples against
// their checkpoints (pull, scrub with its turning arrow, turn), reported to the scene or, inside a
// close-up, through its close-up operations; a disabled catcher ignores the pointer.

#include "scene/MotionCatcher.h"
#include "tests/scene/LocationFixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using scenetest::Journal;
using Zuvo::MotionCatcher;

// Every catcher is placed at this point and every gesture presses here first; each drag sample
// moves the pointer kStep pixels, so ten samples at 90 degrees carry it 40 pixels down the screen.
constexpr float kX = 500.0f;
constexpr float kY = 400.0f;
constexpr float kStep = 4.0f;

// The scene starts empty, so the only catchers in it are the ones each test adds through
// AddCatcher.
class MotionCatcherTest : public scenetest::LocationFixture {
protected:
    MotionCatcherTest()
    {
        WriteScene("TEST-Catchers", "");
        Load("TEST-Catchers");
    }

    // The catcher reports to the listener given or, when none is, to the recording location, so
    // that its reports land in heard; its id is always "CATCHER_x", which is why the expected
    // journal lines name it.
    MotionCatcher* AddCatcher(int type, float arrowAngle = 0.0f, Zuvo::MotionCatcherEventListener* listener = nullptr)
    {
        auto* catcher = new MotionCatcher(location.get(), u"", listener ? listener : location.get(), "CATCHER_x", type,
                                          arrowAngle, false);
        catcher->Place(0, kX, kY, 200.0f, 200.0f);
        // The catcher goes into layer 0, and the queues are flushed so that it takes part before
        // the test presses it.
        location->AddToRender(catcher, 0);
        location->FlushQueues();
        return catcher;
    }

    // Presses the zone and drags in straight steps of the direction (degrees, clockwise from +x).
    void Gesture(MotionCatcher* catcher, const std::vector<float>& directions)
    {
        // The press opens the capture that every later drag is sent to; the assert only leaves
        // this helper, and the test itself goes on.
        catcher->OnLeftButtonDown(catcher, kX, kY);
        location->FlushQueues();
        ASSERT_NE(catcher->GetCapture(), nullptr);
        Drag(catcher, directions);
    }
    void Drag(MotionCatcher* catcher, const std::vector<float>& directions)
    {
        // Each sample starts where the last one ended, so a Drag after a Gesture carries the same
        // stroke on. Screen y grows downwards: 90 degrees gives cos 0 and sin 1, so the pointer
        // moves (0, +4), and 270 moves it (0, -4).
        for (float degrees : directions) {
            const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
            pointer_.x += kStep * std::cos(radians);
            pointer_.y += kStep * std::sin(radians);
            catcher->OnMouseDrag(catcher->GetCapture(), pointer_.x, pointer_.y);
        }
    }
    // The release is sent to the capture at the pointer's last position, so the catcher scores the
    // stroke that Gesture and Drag built up.
    void Release(MotionCatcher* catcher) { catcher->OnLeftButtonUp(catcher->GetCapture(), pointer_.x, pointer_.y); }

    bool Heard(const std::string& line) const { return std::find(heard.begin(), heard.end(), line) != heard.end(); }
    // rfind(prefix, 0) == 0 is a starts-with test, so Count("progress") counts every progress line
    // whatever fraction it carries.
    int Count(const std::string& prefix) const
    {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                              [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }

    // A new fixture is built for each test, so the pointer starts at the centre in each one;
    // Gesture never resets it, so a second gesture in the same test starts where the first one
    // ended.
    Zuvo::FPoint pointer_{kX, kY};
};

TEST_F(MotionCatcherTest, AClickZoneActsOnThePressOnlyAndChangesTheCursorOnHover)
{
    MotionCatcher* zone = AddCatcher(MotionCatcher::kClickZone);
    zone->OnMouseEnter(zone);
    EXPECT_EQ(location->GetCursorId(), u"ANIM_CURSOR_WORK");
    EXPECT_TRUE(heard.empty()) << "hovering a click zone tells the scene nothing";
    zone->OnLeftButtonDown(zone, kX, kY);
    zone->OnLeftButtonUp(zone, kX, kY);
    EXPECT_EQ(heard, (Journal{"action CATCHER_x true"}));
    zone->OnMouseLeave(zone);
    EXPECT_EQ(location->GetCursorId(), u"ANIM_CURSOR_ARROW");

    // Disabled it ignores presses; enabled again it takes them.
    zone->Disable(true);
    zone->OnLeftButtonDown(zone, kX, kY);
    // The disabled press adds nothing, so only the first action is in the journal.
    EXPECT_EQ(heard.size(), 1u);
    zone->Enable();
    zone->OnLeftButtonDown(zone, kX, kY);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(MotionCatcherTest, InsideACloseUpTheCloseUpOperationsHearIt)
{
    MotionCatcher* zone = AddCatcher(MotionCatcher::kClickZone);
    zone->SetInCloseUp(true);
    zone->OnLeftButtonDown(zone, kX, kY);
    EXPECT_EQ(heard, (Journal{"close-up action CATCHER_x true"}));
}

TEST_F(MotionCatcherTest, WithoutListenerTheCatcherCallsItsOwnAction)
{
    struct OwnAction : MotionCatcher {
        using MotionCatcher::MotionCatcher;
        void OnClickAction(bool success) override { actions.push_back(success); }
        std::vector<bool> actions;
    };
    // The listener is null here, unlike in AddCatcher, which would fall back to the location; an
    // empty journal shows that the location heard nothing.
    auto* zone = new OwnAction(location.get(), u"", nullptr, "CATCHER_own", MotionCatcher::kClickZone, 0.0f, false);
    location->AddToRender(zone, 0);
    zone->OnLeftButtonDown(zone, kX, kY);
    EXPECT_EQ(zone->actions, std::vector<bool>{true});
    EXPECT_TRUE(heard.empty());
}

// A pull has 10 checkpoints; a release counts the good samples against all ten.
struct PullCase {
    int goodSamples;
    bool success;
};

// Three quarters of ten checkpoints is 7.5, so 8 and 10 good samples succeed while 7 and 3 fail.
class PullScoreTest : public MotionCatcherTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(PullScoreTest, AReleaseSucceedsWithMoreThanThreeQuartersOfAllCheckpoints)
{
    MotionCatcher* pull = AddCatcher(MotionCatcher::kPull);
    // The arrow points along 0 degrees; a pull runs at right angles to it, down the screen.
    Gesture(pull, std::vector<float>(GetParam().goodSamples, 90.0f));
    // Each good sample adds one progress line.
    EXPECT_EQ(Count("progress"), GetParam().goodSamples);
    Release(pull);
    EXPECT_TRUE(Heard(std::string("action CATCHER_x ") + (GetParam().success ? "true" : "false")));
    EXPECT_EQ(pull->GetCapture(), nullptr);
    EXPECT_FALSE(pull->IsMouseEnabled()) << "the zone rests until its timer";
    // 51 steps of 10 ms is 0.51 s of scene time.
    Steps(51);
    EXPECT_TRUE(pull->IsMouseEnabled());
}

INSTANTIATE_TEST_SUITE_P(Samples, PullScoreTest,
                         ::testing::Values(PullCase{8, true}, PullCase{7, false}, PullCase{10, true}, PullCase{3, false}));

TEST_F(MotionCatcherTest, APullThatRunsToItsEndCountsSamplesOneToNine)
{
    MotionCatcher* pull = AddCatcher(MotionCatcher::kPull);
    // Ten samples down reach a progress of 1 without an action; the eleventh sample, in the Drag
    // below, is the one that reports the action.
    Gesture(pull, std::vector<float>(10, 90.0f));
    EXPECT_TRUE(Heard("progress CATCHER_x 1"));
    EXPECT_EQ(Count("action"), 0);
    Drag(pull, {90.0f});
    EXPECT_EQ(heard.back(), "action CATCHER_x true");

    // Sideways the samples do not count.
    heard.clear();
    // 101 steps let the rest after the first pull pass; the next Gesture presses at the centre
    // again but drags on from where the first stroke left the pointer.
    Steps(101);
    Gesture(pull, std::vector<float>(11, 0.0f));
    EXPECT_EQ(heard.back(), "action CATCHER_x false");
}

TEST_F(MotionCatcherTest, LeavingTheCaptureSquareDropsTheGestureWithoutAction)
{
    MotionCatcher* pull = AddCatcher(MotionCatcher::kPull);
    Gesture(pull, std::vector<float>(5, 90.0f));
    pull->OnMouseLeave(pull->GetCapture());
    EXPECT_EQ(pull->GetCapture(), nullptr);
    EXPECT_EQ(Count("action"), 0);
}

TEST_F(MotionCatcherTest, AScrubTurnsItsArrowAtTwentySamplesAndPausesItsSamples)
{
    MotionCatcher* scrub = AddCatcher(MotionCatcher::kScrub);
    // Twenty samples down the screen turn the arrow from 0 to 180 degrees.
    Gesture(scrub, std::vector<float>(20, 90.0f));
    EXPECT_FLOAT_EQ(scrub->GetArrowAngle(), 180.0f);
    const int progressBefore = Count("progress");
    Drag(scrub, {270.0f});
    EXPECT_EQ(Count("progress"), progressBefore) << "no sample while the arrow turns";
    // 21 steps give the arrow 0.21 s to finish its turn before samples count again.
    Steps(21);
    // The arrow points back now, so the good way is up the screen.
    Drag(scrub, std::vector<float>(5, 270.0f));
    EXPECT_EQ(Count("progress"), progressBefore + 5);
    EXPECT_EQ(Count("action"), 0);
}

TEST_F(MotionCatcherTest, AScrubBelowHalfGoodSamplesIsCutShortAndFails)
{
    MotionCatcher* scrub = AddCatcher(MotionCatcher::kScrub);
    // Sideways samples at 0 degrees run along the arrow, so none of the twenty is good.
    Gesture(scrub, std::vector<float>(20, 0.0f));
    Steps(21);
    // The 21st sample finds no good one among the first twenty and ends the sampling.
    Drag(scrub, {0.0f});
    EXPECT_EQ(Count("action"), 0);
    Drag(scrub, {0.0f});
    EXPECT_EQ(heard.back(), "action CATCHER_x false");
}

// Steps along a circle, turning by the degrees per sample (negative: towards smaller angles).
std::vector<float> Circle(int samples, float degreesPerSample)
{
    std::vector<float> directions;
    // Headings start pointing down the screen; 76 samples at -6 degrees end at 90 - 75 × 6 = -360,
    // a sweep of 450 degrees.
    float direction = 90.0f;
    for (int i = 0; i < samples; ++i, direction += degreesPerSample)
        directions.push_back(direction);
    return directions;
}

TEST_F(MotionCatcherTest, ATurnTowardsSmallerAnglesSucceeds)
{
    MotionCatcher* turn = AddCatcher(MotionCatcher::kTurn);
    ASSERT_EQ(turn->GetCheckpointCount(), 75);
    // 76 samples is one more than the 75 checkpoints, as with the pull's eleventh sample.
    Gesture(turn, Circle(76, -6.0f));
    EXPECT_EQ(heard.back(), "action CATCHER_x true");
}

TEST_F(MotionCatcherTest, ATurnTheWrongWayIsCutShortAtTheNineteenthSample)
{
    MotionCatcher* turn = AddCatcher(MotionCatcher::kTurn);
    // Turning by +6 degrees goes the wrong way; the 19th sample ends the sampling, so only 18
    // report progress.
    Gesture(turn, Circle(19, 6.0f));
    EXPECT_EQ(Count("progress"), 18) << "the 19th sample ends the sampling";
    EXPECT_EQ(Count("action"), 0);
    Drag(turn, {0.0f});
    EXPECT_EQ(heard.back(), "action CATCHER_x false");
}

TEST_F(MotionCatcherTest, CursorKindsNameTheirCursors)
{
    MotionCatcher* zone = AddCatcher(MotionCatcher::kClickZone);
    // Kinds 1, 3 and 8 are not checked here.
    const std::pair<int, std::string> kinds[] = {
        {0, "ANIM_CURSOR_ZOOM"}, {2, "ANIM_CURSOR_ARROW_WORK"}, {4, "ANIM_CURSOR_TAKE"}, {5, "ANIM_CURSOR_BACK"},
        {6, "ANIM_CURSOR_TALK"}, {7, "ANIM_CURSOR_ARROW"},      {9, "ANIM_CURSOR_WALK"},
    };
    for (const auto& [kind, name] : kinds) {
        zone->SetCursorKind(kind);
        EXPECT_EQ(zone->GetCursorName(), name) << kind;
    }
    // With the walk kind, the walk direction is added to the cursor name as a suffix.
    zone->SetCursorKind(MotionCatcher::kCursorWalk);
    zone->SetWalkDirection(8);
    EXPECT_EQ(zone->GetCursorName(), "ANIM_CURSOR_WALK_8");
}

} // namespace
