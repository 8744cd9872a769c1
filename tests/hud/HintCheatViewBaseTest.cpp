// The developer hint viewer through a concrete viewer of the test's own: the panel's lines, their
// order and colours, the tags' points with and without an open close-up, the tags' layout, and the
// pulse of tags and crosses with the crosses' colour.

#include "hud/devtools/HintCheatViewBase.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Zuvo::HintCheatViewBase;
using Zuvo::HintObjInfo;

// Concrete viewer for the tests. The base asks it for the last hint, the hint list, a label style
// and a point towards other scenes. It answers from the public fields `last` and `hints`, which a
// test fills before calling Refresh.
class TestViewer : public HintCheatViewBase {
public:
    // The viewer adds itself to the scene's render list with 3 as AddToRender's second argument.
    // It stores the scene name only after the base is built. The panel puts the lines of the scene
    // named here first.
    TestViewer(Zuvo::ZuvoScene* scene, std::u16string sceneName) : HintCheatViewBase(scene)
    {
        scene->AddToRender(this, 3);
        currentScene = std::move(sceneName);
    }
    // Copies the test's last hint as it stands. The base therefore sees any change to `last` at
    // its next Refresh.
    void GetLastHint(HintObjInfo& info) override { info = last; }
    void GetHints(std::vector<HintObjInfo>& list) override { list = hints; }
    // The panel's width is measured from what this font draws: the first test expects 40 units
    // over the label's drawn width.
    void StyleLabel(Zuvo::Text* label) override { label->SetFont(u"FONT_MINION24", 20.0f); }
    // Every tag whose hint lies in another scene points here. The second test finds hint 2 (scene
    // A) with its cross at x 900.
    Zuvo::FPoint GetPointTowards(const std::u16string&) override { return {900.0f, 700.0f}; }
    using HintCheatViewBase::LayOutHintTags;

    // A last hint with id -1 and no other hints leaves the panel a single line reading "No last
    // hint", as the first test shows.
    HintObjInfo last = [] {
        HintObjInfo none;
        none.id = -1;
        return none;
    }();
    std::vector<HintObjInfo> hints;
};

// Builds a hint with key "KEY" at (x, y). A close-up point is one unit past the scene point, so a
// cross at 21 rather than 20 shows the close-up point was used. Without a close-up name the hint
// has no close-up point at all.
HintObjInfo Info(int id, const char16_t* scene, float x, float y, const char16_t* closeUp = nullptr)
{
    HintObjInfo info;
    info.id = id;
    info.key = u"KEY";
    info.scene = scene;
    info.x = x;
    info.y = y;
    if (closeUp)
        info.scenePoints[closeUp] = {x + 1.0f, y + 1.0f};
    return info;
}

class HintCheatViewBaseTest : public hudtest::HudFixture {
protected:
    // The viewer is made with new and never deleted here. After the scene is reset, the check
    // expects every live tag to have gone with it, so no test leaks tags into the next one.
    ~HintCheatViewBaseTest() override
    {
        scene.reset();
        EXPECT_TRUE(HintCheatViewBase::GetLiveHintTags().empty());
    }
    // Keeps the viewer so that Lines can read its labels; each test calls this once.
    TestViewer& Make(const char16_t* sceneName)
    {
        viewer = new TestViewer(scene.get(), sceneName);
        return *viewer;
    }
    // The viewer's labels hold both the panel's text lines and the hint tags, which are HintCursor
    // labels. Filtering the tags out leaves the lines in panel order.
    std::vector<std::u16string> Lines() const
    {
        std::vector<std::u16string> lines;
        for (Zuvo::Text* label : viewer->GetLabels())
            if (!dynamic_cast<HintCheatViewBase::HintCursor*>(label))
                lines.push_back(label->GetText());
        return lines;
    }
    TestViewer* viewer = nullptr;
};

TEST_F(HintCheatViewBaseTest, WithoutHintsThePanelHoldsOneLine)
{
    TestViewer& view = Make(u"A");
    view.Refresh();
    scene->FlushQueues();
    ASSERT_EQ(Lines(), (std::vector<std::u16string>{u"LATS HINT: No last hint"}));
    EXPECT_FLOAT_EQ(view.height, 60.0f);
    EXPECT_FLOAT_EQ(view.width, view.GetLabels()[0]->GetDrawnWidth() + 40.0f);
    // x and y are the panel's centre: its left edge sits at 128 and its top at 0.
    EXPECT_FLOAT_EQ(view.x - view.width / 2.0f, 128.0f);
    EXPECT_FLOAT_EQ(view.y - view.height / 2.0f, 0.0f);
}

TEST_F(HintCheatViewBaseTest, TheCurrentScenesLinesComeFirstAndCloseUpsDecideWhereTagsPoint)
{
    TestViewer& view = Make(u"M");
    view.last = Info(7, u"M", 0, 0);
    view.hints = {Info(3, u"Z", 10, 10), Info(1, u"M", 20, 20, u"CU"), Info(2, u"A", 30, 30), Info(4, u"M", 40, 40)};
    view.Refresh();
    // The last hint's line comes first. Next come scene M's hints in list order (1, then 4). The
    // other scenes follow sorted by name, A before Z, although the list gave Z first.
    EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"LATS HINT:    (7)    [M]    KEY", u"(1)    [M]    KEY",
                                                    u"(4)    [M]    KEY", u"(2)    [A]    KEY", u"(3)    [Z]    KEY"}));
    const auto& tags = HintCheatViewBase::GetLiveHintTags();
    ASSERT_EQ(tags.size(), 4u);
    // tags[0] belongs to hint 1, which is in the current scene. With no close-up open it points at
    // the scene point, 20, not at the close-up's 21.
    EXPECT_FLOAT_EQ(tags[0]->GetCross()->x, 20.0f);
    EXPECT_FLOAT_EQ(tags[2]->GetCross()->x, 900.0f) << "another scene: where the way towards it begins";

    // Opening the close-up refreshes the panel. `tags` is a reference to the live list, so after
    // the flush it holds the new tags.
    view.SetOpenCloseUpId(u"CU");
    scene->FlushQueues();
    ASSERT_EQ(tags.size(), 4u) << "the old tags went with the refresh";
    struct Expected {
        float crossX;
        int lineAlpha;
    };
    // Lines in order 1, 4, 2, 3: only 1 has a point for the close-up.
    const Expected expected[] = {{21.0f, 255}, {-5000.0f, 160}, {-5000.0f, 170}, {-5000.0f, 170}};
    std::vector<Zuvo::Text*> lines;
    for (Zuvo::Text* label : view.GetLabels())
        if (!dynamic_cast<HintCheatViewBase::HintCursor*>(label))
            lines.push_back(label);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(tags[i]->GetCross()->x, expected[i].crossX);
        // lines[0] is the last hint's line, hence i + 1. A hint with a close-up point stays at
        // full alpha (255). Scene M's hint without one drops to 160, and other scenes' hints to
        // 170.
        EXPECT_EQ(lines[i + 1]->color.alpha, expected[i].lineAlpha);
    }
}

TEST_F(HintCheatViewBaseTest, TagsAtOnePointFanOutAndArePushedApartUpToAHundredUnits)
{
    TestViewer& view = Make(u"M");
    view.hints = {Info(1, u"M", 500, 400), Info(2, u"M", 500, 400), Info(3, u"M", 500, 400)};
    view.Refresh();
    const auto& tags = HintCheatViewBase::GetLiveHintTags();
    ASSERT_EQ(tags.size(), 3u);
    // The test font has no digits: give the tags the boxes a label would have.
    for (HintCheatViewBase::HintCursor* tag : tags)
        tag->SetSize(30.0f, 20.0f);
    // The layout is static and works on every live tag. The 30 by 20 sizes set just above are what
    // it separates.
    TestViewer::LayOutHintTags();
    float lastDistance = 0.0f;
    for (size_t i = 0; i < tags.size(); ++i) {
        SCOPED_TRACE(i);
        const float dx = tags[i]->x - 500.0f;
        const float dy = tags[i]->y - 400.0f;
        const float angle = std::atan2(dy, dx) * 180.0f / 3.14159265f;
        // Three tags on one point fan out from 180 degrees in steps of 30: tag 0 at 180, tag 1 at
        // 210, tag 2 at 240. fmod moves atan2's negative angles into 0 to 360.
        EXPECT_NEAR(std::fmod(angle + 360.0f, 360.0f), 180.0f + 30.0f * static_cast<float>(i), 0.1f);
        const float distance = std::hypot(dx, dy);
        EXPECT_GE(distance, 20.0f);
        EXPECT_LE(distance, 110.0f);
        // Each tag's distance from the point must be a multiple of 10. Together with the bounds 20
        // and 110, that means the tags are pushed out in steps of 10 units.
        EXPECT_NEAR(std::remainder(distance, 10.0f), 0.0f, 0.01f);
        lastDistance = std::max(lastDistance, distance);
    }
    EXPECT_GT(lastDistance, 20.0f) << "touching tags were pushed out";
}

// The alpha of a pulse |sin(speed x phase)|, phase in seconds; the frames' sum may round it either way.
int PulseAlpha(double speed, double phase)
{
    // Example: speed 4 at 0.1 s gives |sin 0.4| × 255 = 99.3, which truncates to 99.
    return static_cast<int>(std::fabs(std::sin(speed * phase)) * 255.0);
}

TEST_F(HintCheatViewBaseTest, TagsPulseFromTheirOwnPhaseAndCrossesTwiceAsFastFromNought)
{
    TestViewer& view = Make(u"M");
    view.hints = {Info(1, u"M", 500, 400), Info(2, u"OTHER", 300, 200)};
    // Read before Refresh, because each new tag takes the next phase and moves it on by 4. Two
    // tags make start + 8, and tag i pulses from start + 4i.
    const double start = HintCheatViewBase::GetNextLabelPhase();
    view.Refresh();
    EXPECT_FLOAT_EQ(HintCheatViewBase::GetNextLabelPhase(), static_cast<float>(start + 8.0));
    const auto& tags = HintCheatViewBase::GetLiveHintTags();
    ASSERT_EQ(tags.size(), 2u);
    const struct {
        unsigned char red, green, blue;
    } inks[] = {{0, 255, 0}, {255, 255, 255}};

    double seconds = 0.0;
    for (double until : {0.1, 0.4, 0.8}) {
        // Run takes the step since the previous check, so the checks fall at 0.1, 0.4 and 0.8 s in
        // total.
        Run(static_cast<float>(until - seconds));
        seconds = until;
        for (size_t i = 0; i < tags.size(); ++i) {
            SCOPED_TRACE("tag " + std::to_string(i) + " at " + std::to_string(seconds) + " s");
            const Zuvo::Color& tag = tags[i]->color;
            EXPECT_NEAR(tag.alpha, PulseAlpha(2.0, start + 4.0 * static_cast<double>(i) + seconds), 1);
            EXPECT_EQ(tag.red, inks[i].red);
            EXPECT_EQ(tag.green, inks[i].green);
            EXPECT_EQ(tag.blue, inks[i].blue);
            // Crosses ignore the tags' phases: at 0.4 s a cross has |sin 1.6| × 255 ≈ 254.9, so
            // 254.
            EXPECT_NEAR(tags[i]->GetCross()->color.alpha, PulseAlpha(4.0, seconds), 1);
        }
    }
}

// The cross swings between white and magenta with its pulse: its green is 255 less its alpha. Its
// two lines run through its point across its size, both turned into screen pixels by the camera.
TEST_F(HintCheatViewBaseTest, TheCrossIsDrawnInTheColourOfItsPulseAcrossItsScreenSize)
{
    Zuvo::SceneCamera& camera = scene->GetCamera(false);
    camera.scaleX = 2.0f;
    // The cross's half-lengths below, 20 across and 15 down, are one length of 10 scaled by these
    // 2 and 1.5.
    camera.scaleY = 1.5f;
    TestViewer& view = Make(u"M");
    view.hints = {Info(1, u"M", 300, 200)};
    view.Refresh();
    const Zuvo::FPoint centre = scene->SceneToScreen(300.0f, 200.0f, false);
    const int cx = static_cast<int>(centre.x);
    // Each line keeps one coordinate fixed at the truncated centre. The lambda truncates every
    // end, matching the integer text of the draw journal.
    const int cy = static_cast<int>(centre.y);
    const auto line = [](float x1, float y1, float x2, float y2) {
        return "G.DrawLine(" + std::to_string(static_cast<int>(x1)) + "," + std::to_string(static_cast<int>(y1)) +
               "," + std::to_string(static_cast<int>(x2)) + "," + std::to_string(static_cast<int>(y2)) + ")";
    };
    const std::string across = line(centre.x - 20.0f, cy, centre.x + 20.0f, cy);
    const std::string down = line(cx, centre.y - 15.0f, cx, centre.y + 15.0f);

    double seconds = 0.0;
    for (double until : {0.1, 0.4, 0.8}) {
        Run(static_cast<float>(until - seconds));
        seconds = until;
        SCOPED_TRACE(std::to_string(seconds) + " s");
        const int alpha = HintCheatViewBase::GetLiveHintTags().at(0)->GetCross()->color.alpha;
        EXPECT_NEAR(alpha, PulseAlpha(4.0, seconds), 1);
        // Cleared before every frame, so the journal holds a single frame's calls.
        drawn.clear();
        Draw(*scene);
        // At alpha 99 this is G.SetColor(255,156,255,255). std::search then requires the colour,
        // the horizontal line and the vertical line as three consecutive calls.
        const std::vector<std::string> cross = {"G.SetColor(255," + std::to_string(255 - alpha) + ",255,255)", across,
                                                down};
        std::string journal;
        for (const std::string& entry : drawn)
            journal += entry + "\n";
        EXPECT_NE(std::search(drawn.begin(), drawn.end(), cross.begin(), cross.end()), drawn.end()) << journal;
    }
}

} // namespace
