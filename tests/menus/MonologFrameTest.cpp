// The game's cut-scene monologue and the extras' replay frame step through their lines the same
// way: for the same lines and the same presses their listeners hear the same story (the game's
// monologue adds its first-line call), and both give back the input layer they found.

#include "hud/monologue/CutSceneMonolog.h"
#include "menus/extras/CeCutSceneMonolog.h"
#include "menus/extras/CeCutSceneMonologListener.h"
#include "tests/menus/MenuTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Zuvo::MonologLine;

// Both listeners write one log; the game's first-line call is left out of it.
struct Heard : Zuvo::CutSceneMonologListener, Zuvo::CeCutSceneMonologListener {
    void OnMonologOpening(int) override { log.push_back("opening"); }
    void OnMonologBegin(int) override { log.push_back("begin"); }
    void OnMonologClosing(int) override { log.push_back("closing"); }
    void OnMonologEnd(int) override { log.push_back("end"); }
    void OnLineBegin(int, int line) override { log.push_back("line " + std::to_string(line)); }
    void OnLineEnd(int, int line) override { log.push_back("line end " + std::to_string(line)); }
    void OnLineCue(int, int line) override { log.push_back("cue " + std::to_string(line)); }
    std::vector<std::string> log;
};

struct StepCase {
    const char* name;
    std::vector<MonologLine> lines;
    bool skipForced;
    std::vector<int> pressesAtStep; // 10 ms steps after construction, ascending
    std::vector<std::string> heard;
};

class MonologFrameTest : public menutest::MenuFixture {
protected:
    static constexpr int kGui = 2;
    static constexpr int kFoundGuiCount = 1;

    std::vector<std::string> Play(Zuvo::MonologFrame* frame, const StepCase& c, Heard& heard)
    {
        if (c.skipForced)
            frame->ShowSkipText();
        int step = 0;
        for (int at : c.pressesAtStep) {
            app.steps(at - step);
            step = at;
            // Only while the frame is still up: a press after its end reaches nothing.
            if (Zuvo::MonologFrame* live = menutest::FindObject<Zuvo::MonologFrame>(*scene))
                live->OnMouseDown(live, 640, 300, 0, 1);
        }
        app.steps(1000 - step);
        EXPECT_EQ(scene->GetGuiLayerCount(), kFoundGuiCount);
        return heard.log;
    }

    Zuvo::XmlScene* scene = nullptr;
};

TEST_F(MonologFrameTest, BothMonologuesHearTheSameForTheSameLinesAndPresses)
{
    const StepCase cases[] = {
        {"two timed lines, left to their time",
         {MonologLine(u"", 1.0f, 0.5f, false, -1), MonologLine(u" ", 1.0f, -1, false, -1)},
         false,
         {},
         {"opening", "begin", "line 0", "cue 0", "line end 0", "line 1", "cue 1", "line end 1", "closing", "end"}},
        {"a press in the opening is ignored, one on a clickable line without letters ends it",
         {MonologLine(u" ", 1000, -1, true, -1)},
         false,
         {20, 60},
         {"opening", "begin", "line 0", "cue 0", "line end 0", "closing", "end"}},
        {"a press on a line that is not clickable does nothing",
         {MonologLine(u"", 2.0f, -1, false, -1)},
         false,
         {60},
         {"opening", "begin", "line 0", "cue 0", "line end 0", "closing", "end"}},
        {"with skip forced the first press after the opening ends everything",
         {MonologLine(u"", 1000, -1, true, -1), MonologLine(u"", 1000, -1, true, -1)},
         true,
         {20, 60, 62},
         {"opening", "begin", "line 0", "closing", "end"}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool extras : {false, true}) {
            SCOPED_TRACE(extras ? "the extras' replay frame" : "the game's monologue");
            scene = AddScene();
            scene->SetGuiLayerCount(kFoundGuiCount);
            Heard heard;
            Zuvo::MonologFrame* frame = nullptr;
            if (extras)
                frame = new Zuvo::CeCutSceneMonolog(scene, kGui, c.lines, &heard);
            else
                frame = new Zuvo::CutSceneMonolog(scene, kGui, 9, c.lines, &heard, false, true, false, true, false,
                                                  false);
            EXPECT_EQ(scene->GetGuiLayerCount(), kGui);
            EXPECT_EQ(Play(frame, c, heard), c.heard);
            app.manager().RemoveWidget(scene);
            delete scene;
        }
    }
}

} // namespace
