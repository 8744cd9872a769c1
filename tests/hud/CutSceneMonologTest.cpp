// The cut-scene monologue: what its listener hears, in order, for a line left to its time, clicks,
// a skip and a finish; the typing of a line letter by letter on the stepped clock; the opening and
// the input layer it takes and gives back.

#include "hud/GameMenuBtn.h"
#include "hud/journal/JournalBtn.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "scene/HoGameScene.h"
#include "tests/hud/JournalFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Zuvo::CutSceneMonolog;
using Zuvo::MonologLine;

// Records each listener callback as a short string in the order it arrives, so a test can compare
// the whole sequence in one check. The monologue argument is ignored, and the line callbacks keep
// only the line index.
class Heard : public Zuvo::CutSceneMonologListener {
public:
    void OnMonologOpening(int) override { log.push_back("opening"); }
    void OnMonologBegin(int) override { log.push_back("begin"); }
    void OnMonologClosing(int) override { log.push_back("closing"); }
    void OnMonologEnd(int) override { log.push_back("end"); }
    void OnLineBegin(int, int line) override { log.push_back("line " + std::to_string(line)); }
    void OnLineEnd(int, int line) override { log.push_back("line end " + std::to_string(line)); }
    void OnLineCue(int, int line) override { log.push_back("cue " + std::to_string(line)); }
    void OnFirstLine(int) override { log.push_back("first"); }
    std::vector<std::string> log;
};

class CutSceneMonologTest : public hudtest::JournalFixture {
protected:
    // Builds a monologue that reports to heard and flushes the scene's queues so it is in place
    // before the first Run. The constructor takes instant, timed and panel in a different order
    // from this helper's parameters, so keep the positions matched when either signature changes.
    CutSceneMonolog* Start(const std::vector<MonologLine>& lines, bool timed = true, bool panel = false,
                           bool instant = false)
    {
        auto* monolog = new CutSceneMonolog(scene.get(), 2, 7, lines, &heard, instant, timed, true, true, panel, true);
        scene->FlushQueues();
        return monolog;
    }
    // Counts the letters whose IsRevealed is true; each bool adds 0 or 1.
    int Revealed(const CutSceneMonolog& monolog) const
    {
        int count = 0;
        for (const auto* letter : monolog.GetLetters())
            count += letter->IsRevealed();
        return count;
    }
    Heard heard;
};

// One scripted call on the monologue. The case loop turns the absolute times into gaps: actions at
// 0.2 and 0.6 run 0.2 s, act, then run 0.4 s and act again.
struct Action {
    float at; // seconds after construction
    std::function<void(CutSceneMonolog&)> act;
};

// One scenario: the lines to play, whether they run on their own time, the scripted actions, and
// the full callback log expected at the end.
struct MonologCase {
    const char* name;
    std::vector<MonologLine> lines;
    bool timed;
    std::vector<Action> actions;
    std::vector<std::string> heard;
};

TEST_F(CutSceneMonologTest, WhatTheListenerHearsForTimeClicksSkipsAndFinish)
{
    // Shared by the cases that click; it goes through the monologue's own Click rather than
    // through mouse hit testing.
    const auto click = [](CutSceneMonolog& m) { m.Click(); };
    const MonologCase cases[] = {
        {"one timed line",
         {MonologLine(u"CT_BYE", 1.0f, -1, false, -1)},
         true,
         {},
         {"opening", "begin", "line 0", "first", "cue 0", "line end 0", "closing", "end"}},
        {"clicks during the opening are ignored; a click on a blank clickable line ends it",
         {MonologLine(u" ", 100, 50, true, -1), MonologLine(u"", 1.0f, -1, false, -1)},
         true,
         {{0.2f, click}, {0.6f, click}},
         {"opening", "begin", "line 0", "first", "cue 0", "line end 0", "line 1", "cue 1", "line end 1", "closing",
          "end"}},
        {"the first click completes the typing, the second ends the line",
         {MonologLine(u"CT_HELLO", 1, -1, true, -1)},
         false,
         {{0.45f, click}, {0.5f, click}},
         {"opening", "begin", "line 0", "first", "cue 0", "line end 0", "closing", "end"}},
        {"an untimed line that is not clickable waits for a skip request",
         {MonologLine(u"CT_HELLO", 1, -1, false, -1), MonologLine(u"CT_BYE", 1, -1, false, -1)},
         false,
         {{3.0f, click}, {5.0f, [](CutSceneMonolog& m) { m.RequestSkip(); }},
          {5.02f, [](CutSceneMonolog& m) { m.RequestSkip(); }}},
         {"opening", "begin", "line 0", "first", "cue 0", "line end 0", "line 1"}},
        {"skip text: a click skips everything",
         {MonologLine(u"CT_HELLO", 5, -1, false, -1), MonologLine(u"CT_BYE", 5, -1, false, -1)},
         true,
         {{0.0f, [](CutSceneMonolog& m) { m.ShowSkipText(); }}, {1.0f, click}, {1.1f, click}},
         {"opening", "begin", "line 0", "first", "closing", "end"}},
        {"finish during the first of two lines",
         {MonologLine(u"CT_HELLO", 5, -1, false, -1), MonologLine(u"CT_BYE", 5, -1, false, -1)},
         true,
         {{1.0f, [](CutSceneMonolog& m) { m.Finish(); }}},
         {"opening", "begin", "line 0", "first", "cue 0", "line end 0", "closing", "end"}},
        {"finish before the first line starts",
         {MonologLine(u"CT_HELLO", 5, -1, false, -1)},
         true,
         {{0.1f, [](CutSceneMonolog& m) { m.Finish(); }}},
         {"opening", "closing", "end"}},
    };
    // SCOPED_TRACE tags every failing expectation with the case name, because all cases share one
    // test body.
    for (const MonologCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene and an empty log for each case keep a monologue left from an earlier case
        // from adding entries to this one.
        NewScene();
        heard.log.clear();
        CutSceneMonolog* monolog = Start(c.lines, c.timed);
        float now = 0;
        for (const Action& action : c.actions) {
            Run(action.at - now);
            now = action.at;
            action.act(*monolog);
        }
        // 8 s is longer than any timed case needs: the longest has two 5 s lines, and "finish"
        // ends it at 1 s.
        Run(8.0f);
        EXPECT_EQ(heard.log, c.heard);
    }
}

TEST_F(CutSceneMonologTest, ALineIsTypedOneLetterEveryHundredthOfASecond)
{
    // The last MonologLine argument delays the text by 0.5 s within the line, so the checks below
    // find no letters until the scene has run 0.9 s in total.
    CutSceneMonolog* monolog = Start({MonologLine(u"CT_HELLO", 5, -1, false, 0.5f)});
    Run(0.4f);
    EXPECT_EQ(monolog->GetCurrentLine(), 0);
    Run(0.49f);
    EXPECT_TRUE(monolog->GetLetters().empty()) << "the text starts 0.5 s into the line";
    Run(0.01f);
    const std::u16string text = u"Hello there";
    // "Hello there" has 11 characters, so 11 letter objects; each holds one character, checked in
    // order by the loop below.
    ASSERT_EQ(monolog->GetLetters().size(), text.size()) << "one letter per character, the space included";
    for (size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(monolog->GetLetters()[i]->GetText(), text.substr(i, 1));
    EXPECT_EQ(Revealed(*monolog), 0);
    Run(0.05f);
    EXPECT_EQ(Revealed(*monolog), 6) << "the letters due at 0, 0.01, ... 0.05 s";
    Run(0.03f);
    // After 0.08 s of typing, the letters due at 0 through 0.08 s give 9.
    EXPECT_EQ(Revealed(*monolog), 9);
    Run(0.05f);
    // By 0.13 s all 11 are revealed; the last one is due at 0.10 s.
    EXPECT_EQ(Revealed(*monolog), static_cast<int>(text.size()));
    Run(0.2f);
    for (const auto* letter : monolog->GetLetters())
        EXPECT_EQ(letter->color.alpha, 255) << "each fades in over 0.2 s";
    const auto* first = monolog->GetLetters().front();
    const auto* last = monolog->GetLetters().back();
    // Takes the midpoint between the left edge of the first letter and the right edge of the last,
    // so the check holds whatever the letter widths are.
    EXPECT_NEAR((first->x - first->width / 2 + last->x + last->width / 2) / 2, 640.0f, 0.5f)
        << "the row is centred";
    EXPECT_NEAR(first->y, 650.0f, 0.5f);
}

TEST_F(CutSceneMonologTest, ItTakesTheInputLayerAndGivesBackTheOneItFound)
{
    // Starting from one layer makes the expected 2 show that the monologue adds exactly one layer
    // on top.
    scene->SetGuiLayerCount(1);
    CutSceneMonolog* monolog = Start({MonologLine(u"CT_BYE", 0.5f, -1, false, -1)});
    EXPECT_EQ(scene->GetGuiLayerCount(), 2);
    ASSERT_NE(monolog->GetSkipButton(), nullptr);
    EXPECT_FLOAT_EQ(monolog->GetSkipButton()->x, 1212.0f);
    // At 0.2 s the top bar is still sliding in. At 0.45 s it rests at 20.
    Run(0.2f);
    EXPECT_GT(monolog->GetTopBar()->y, -20.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(monolog->GetTopBar()->y, 20.0f);
    EXPECT_FLOAT_EQ(monolog->GetBottomBar()->y, 685.5f) << "the bars frame the scene";
    // After 2.45 s in total, the 0.5 s line and the closing are both over. FlushQueues then
    // applies the queued removals before the layer count and the object lists are checked.
    Run(2.0f);
    scene->FlushQueues();
    EXPECT_EQ(scene->GetGuiLayerCount(), 1);
    EXPECT_TRUE(Find<CutSceneMonolog>(2).empty()) << "it removed itself";
    EXPECT_TRUE(Find<Zuvo::Text>(2).empty()) << "and its letters, caption and template";
}

TEST_F(CutSceneMonologTest, ThePanelStyleTypesInTheTemplatesInkAndStandsInstantly)
{
    // panel and instant are both set here; in this style the monologue builds no skip button.
    CutSceneMonolog* monolog = Start({MonologLine(u"CT_BYE", 5, -1, true, -1)}, true, true, true);
    EXPECT_EQ(monolog->GetSkipButton(), nullptr);
    Run(0.02f);
    EXPECT_EQ(monolog->GetBottomBar()->GetImageId(), u"IMAGE_cut-scene-down");
    Run(0.5f);
    ASSERT_FALSE(monolog->GetLetters().empty());
    // The ink is read from the first letter once the text has appeared, 0.52 s after construction.
    const Zuvo::Color ink = monolog->GetLetters().front()->color;
    EXPECT_EQ(ink.red, 43);
    EXPECT_EQ(ink.green, 6);
    EXPECT_EQ(ink.blue, 0);
    EXPECT_EQ(ink.alpha, 255);
}

} // namespace

namespace {

// Reuses the journal fixture's app but builds its own game scene, so the real HUD buttons are
// present.
class MonologOverGameSceneTest : public hudtest::JournalFixture {};

TEST_F(MonologOverGameSceneTest, TheHeadsUpButtonsMakeWayAndComeBackWhenTheLastLineEnds)
{
    // The game scene lives on the stack and is built on the fixture's app. The monologue is not
    // kept; the scene is the only place that holds it.
    Zuvo::HoGameScene game(app.get(), "");
    game.FlushQueues();
    Zuvo::JournalBtn* journal = game.GetJournalButton();
    Zuvo::AnimSprite* plate = game.GetGameMenuButton()->GetPlate();
    Heard heard;
    new CutSceneMonolog(&game, 2, 1, {MonologLine(u"CT_BYE", 1.0f, -1, false, -1)}, &heard, false, true, true, true,
                        false, true);
    // 100 Update and UpdateF(1.0f) steps per second, rounded to the nearest step: 0.45 s gives 45
    // steps.
    const auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) {
            game.Update();
            game.UpdateF(1.0f);
        }
    };
    // By 0.45 s the journal button and the menu plate are already at their lowered positions.
    run(0.45f);
    EXPECT_FLOAT_EQ(journal->y, 939.0f);
    EXPECT_FLOAT_EQ(plate->y, 1021.0f);
    run(0.5f);
    EXPECT_FLOAT_EQ(journal->y, 939.0f) << "out of the way while the line stands";
    // At 1.85 s in total, the 1 s line has ended. The buttons are back at 639 and 721 while the
    // last log entry is still "closing", not "end".
    run(0.9f);
    EXPECT_FLOAT_EQ(journal->y, 639.0f) << "back when the last line ended, before the bars go";
    EXPECT_FLOAT_EQ(plate->y, 721.0f);
    EXPECT_EQ(heard.log.back(), "closing");
}

} // namespace
