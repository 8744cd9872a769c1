// Jacomo speaks: his three talks and their short forms, his voice line by line, the poses that follow
// the lines, and what the end of each talk leads to.

#include "locations/chapter1/Chapter1_JacomoWorkshop.h"

#include "app/ProfileVariables.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/Chapter1_JacomoWorkshopKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "menus/AchievementsViewSistem.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"

#include <vector>

namespace Zuvo {
namespace {

// Every line gets the same duration and the same one-second text delay; only the cue and the voice
// differ from line to line.
constexpr float kJacomoWorkshopJacomoLineDuration = 10000.0f;
constexpr float kJacomoWorkshopJacomoTextDelay = 1.0f;
constexpr int kWorkshopNote = 11;

// Each line's cue (seconds from its start) and voice.
struct JacomoLine {
    const char16_t* key;
    float cue;
    const char16_t* voice;
};
// OnLineCue fires at each line's cue. For example, MONOLOG_1 changes pose 19.5 seconds into its
// line.
constexpr JacomoLine kJacomoWorkshopJacomoLines[] = {
    {u"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_1", 19.5f, u"Res/Sounds/voices/jacomo_start_1.ogg"},
    {u"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_1-2", 17.8f, u"Res/Sounds/voices/jacomo_start_2.ogg"},
    {u"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_1-SHORT", 8.7f, u"Res/Sounds/voices/jacomo_start_short.ogg"},
    {u"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_2", 9.6f, u"Res/Sounds/voices/jacomo_second_1.ogg"},
    {u"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_2-2", 4.8f, u"Res/Sounds/voices/jacomo_second_2.ogg"},
    {u"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_2-SHORT", 4.9f, u"Res/Sounds/voices/jacomo_second_short.ogg"},
    {u"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_3", 6.0f, u"Res/Sounds/voices/jacomo_end_idle.ogg"},
};

// Searches the table in order and returns null for any key not in it, including the empty key.
const JacomoLine* FindJacomoLine(const std::u16string& key)
{
    for (const JacomoLine& line : kJacomoWorkshopJacomoLines)
        if (key == line.key)
            return &line;
    return nullptr;
}

MonologLine JacomoMonologLine(const std::u16string& key)
{
    const JacomoLine* line = FindJacomoLine(key);
    // A key not in the table gets -1 as its cue.
    return MonologLine(key, kJacomoWorkshopJacomoLineDuration, line ? line->cue : -1.0f, true, kJacomoWorkshopJacomoTextDelay);
}

// The objective each talk completes again at every line's start.
int ObjectiveOf(int monolog)
{
    // Talk 0 gives 93, talk 1 gives 94, and any other id gives 95.
    return monolog == Chapter1_JacomoWorkshop::kFirstTalk    ? 93
           : monolog == Chapter1_JacomoWorkshop::kSecondTalk ? 94
                                                              : 95;
}

} // namespace

void Chapter1_JacomoWorkshop::Talk()
{
    using namespace workshop;
    // A missing key counts as the first state. Any state other than first or second, such as
    // kJacomoLast, leads to the last talk.
    switch (GetSceneInt(kJacomoState, kJacomoFirst)) {
    case kJacomoFirst:
        // The first and second talks play in full, with two lines, only once. After that Jacomo
        // gives a one-line short form.
        if (!GetSceneBool(kFirstTalkHeard, false)) {
            CompleteHint(93);
            SetSceneBool(kFirstTalkHeard, true);
            StartTalk(kFirstTalk, u"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_1", u"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_1-2");
        } else {
            StartTalk(kFirstTalk, u"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_1-SHORT", u"");
        }
        break;
    case kJacomoSecond:
        if (!GetSceneBool(kSecondTalkHeard, false)) {
            CompleteHint(94);
            SetSceneBool(kSecondTalkHeard, true);
            StartTalk(kSecondTalk, u"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_2", u"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_2-2");
        } else {
            StartTalk(kSecondTalk, u"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_2-SHORT", u"");
        }
        break;
    default:
        CompleteHint(95);
        StartTalk(kLastTalk, u"CT_C1_JACOMOWORKSHOP_JACOMO_MONOLOG_3", u"");
        break;
    }
}

void Chapter1_JacomoWorkshop::StartTalk(int id, const std::u16string& firstLine, const std::u16string& secondLine)
{
    // An empty second key gives a monolog of one line.
    std::vector<MonologLine> lines{JacomoMonologLine(firstLine)};
    if (!secondLine.empty())
        lines.push_back(JacomoMonologLine(secondLine));
    // The monolog pointer is kept until OnMonologEnd clears it. OnLineBegin checks it before doing
    // anything.
    monolog_ = new CutSceneMonolog(this, kCutSceneGui, id, lines, this, false, false, true, true, true, true);
    // The panel takes the clicks that hurry and end the lines.
    monolog_->GetBottomBar()->SetId("JACOMO_MONOLOG_PANEL");
}

void Chapter1_JacomoWorkshop::SetJacomoAnimation(bool idle, bool talk1, bool talk2, bool hold)
{
    const std::pair<const char*, bool> poses[] = {
        {"JACOMOIDLE_VAO", idle}, {"JACOMOTALK1_VAO", talk1}, {"JACOMOTALK2_VAO", talk2}};
    for (const auto& [id, shown] : poses)
        if (BaseGameObj* pose = FindObject(id))
            pose->SetAlpha(shown ? 255 : 0);
    // Any talking pose also shows and plays the speaking animation. OnTick stops it again when the
    // voice ends.
    if (talk1 || talk2) {
        if (BaseGameObj* speaking = FindObject("JACOMOSPEAKIDLE_VAO"))
            speaking->SetAlpha(255);
        PlayVertexAnimation("JACOMOSPEAKIDLE_VAO", 0.0f);
    }
    // Each pose that is shown is either played from its start or, when hold is set, held at its
    // last frame.
    for (const auto& [id, shown] : poses) {
        if (!shown)
            continue;
        if (hold)
            ShowVertexAnimationLastFrame(id, 0.0f);
        else
            PlayVertexAnimation(id, 0.0f);
    }
}

void Chapter1_JacomoWorkshop::OnLineBegin(int id, int line)
{
    using namespace workshop;
    // Ignores other monologs and any call made while no talk is running.
    if (!monolog_ || id < kFirstTalk || id > kLastTalk)
        return;
    if (const JacomoLine* spoken = FindJacomoLine(monolog_->GetCurrentLineText()))
        PlayVoiceOver(spoken->voice);
    CompleteHint(ObjectiveOf(id));
    if (line == 0) {
        // The talk's own flag is set whenever it runs: its first pose is always taken.
        if (id == kFirstTalk && GetSceneBool(kFirstTalkHeard, false))
            SetJacomoAnimation(false, true, false, false);
        else if (id == kSecondTalk && GetSceneBool(kSecondTalkHeard, false))
            SetJacomoAnimation(false, false, true, false);
        else if (id == kLastTalk)
            SetJacomoAnimation(false, false, true, false);
    } else if (line == 1 && id != kLastTalk) {
        SetJacomoAnimation(false, true, false, false);
    }
}

void Chapter1_JacomoWorkshop::OnLineCue(int id, int line)
{
    using namespace workshop;
    if (line == 0) {
        if (id == kFirstTalk && GetSceneBool(kFirstTalkHeard, false))
            SetJacomoAnimation(false, false, true, true);
        else if (id == kSecondTalk && GetSceneBool(kSecondTalkHeard, false))
            SetJacomoAnimation(false, true, false, true);
        else if (id == kLastTalk)
            SetJacomoAnimation(false, false, true, false);
    } else if (line == 1) {
        if (id == kFirstTalk)
            SetJacomoAnimation(true, false, false, false);
        else if (id == kSecondTalk)
            SetJacomoAnimation(false, false, true, false);
    }
}

void Chapter1_JacomoWorkshop::OnLineEnd(int, int)
{
    StopVoiceOver();
}

void Chapter1_JacomoWorkshop::OnMonologEnd(int id)
{
    using namespace workshop;
    // The base handler runs first. Then any voice still playing is stopped, whichever monolog has
    // ended.
    KeySceneBase::OnMonologEnd(id);
    StopVoiceOver();
    if (id < kFirstTalk || id > kLastTalk)
        return;
    monolog_ = nullptr;
    if (id == kFirstTalk) {
        // The first talk's flag is set again and the box is refreshed. The workshop note is added
        // after the first talk, whether it was the full form or the short one.
        SetSceneBool(kFirstTalkHeard, true);
        UpdateBox();
        JournalSystem::AddNote(kWorkshopNote, this, true);
    } else if (id == kSecondTalk) {
        // After the second talk Jacomo moves to his last state, and the achievement pop-ups that
        // wait for the end of a monologue are shown.
        SetSceneInt(kJacomoState, kJacomoLast);
        UpdateSmell();
        if (AchievementsViewSistem* achievements = GetPopupView())
            achievements->ShowPending(AchievementsViewSistem::kMomentMonologueEnd);
    }
    // Every one of Jacomo's talks ends with the idle pose playing from its start.
    SetJacomoAnimation(true, false, false, false);
}

} // namespace Zuvo
