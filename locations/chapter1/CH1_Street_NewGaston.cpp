// Gaston speaks: his monologue's lines, the poses and mouth animations that follow them, his voice,
// and what the end of his first monologue leads to (the held-out key, the tutorial's next step).

#include "locations/chapter1/CH1_Street_New.h"

#include "app/ProfileVariables.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "hud/tutorial/Tutorial.h"
#include "locations/chapter1/CH1_Street_NewKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"

#include <vector>

namespace Zuvo {
namespace {

// Journal note id added when Gaston's first monologue ends while he has not yet handed over the
// key.
constexpr int kStreetGastonGastonNote = 19;
constexpr int kIdleTimer = 6;
constexpr float kPoseFade = 0.9f;
constexpr float kTalkFade = 0.6f;

// The cue of each line as Gaston's lines are written (seconds from the line's start).
struct GastonLine {
    const char16_t* key;
    float duration;
    float cue;
};
constexpr GastonLine kStreetGastonLines[] = {
    {u"CT_C1_STREET_FALSEDIRECTOR_MONOLOG_1", 10000.0f, 15.0f},
    {u"CT_C1_STREET_FALSEDIRECTOR_MONOLOG_2", 10000.0f, 7.8f},
    {u"CT_C1_STREET_FALSEDIRECTOR_MONOLOG_3", 10000.0f, 2.0f},
    {u"CT_C1_STREET_FALSEDIRECTOR_MONOLOG_4", 10000.5f, 3.5f},
};

// Finds the key in the table and gives it that row's duration and cue. For example, "...MONOLOG_2"
// gets 10000 and 7.8. A key not in the table gets a duration of 0 and a cue of -1.
MonologLine GastonMonologLine(const std::u16string& key)
{
    for (const GastonLine& line : kStreetGastonLines)
        if (key == line.key)
            return MonologLine(line.key, line.duration, line.cue, true, -1.0f);
    return MonologLine(key, 0.0f, -1.0f, true, -1.0f);
}

// Line N is the line whose key ends in N; 0 for any other text.
int LineNumber(const std::u16string& key)
{
    // Takes the last character's distance from u'0'. For example, "...MONOLOG_3" gives 3, and an
    // empty string gives 0.
    return key.empty() ? 0 : key.back() - u'0';
}

// The object is hidden even when no vertex animation has this id.
void StopAndHide(HoGameScene& scene, const char* id)
{
    if (VertexAnimObj* animation = scene.FindVertexAnimObj(id))
        animation->StopAnimation(false);
    scene.HideObject(id, 0.0f, 0.0f);
}

// Shows the transition animation on its last frame and plays it back to the standing pose.
void PlayBackwards(HoGameScene& scene, const char* id)
{
    // The object is shown on its last frame first, so playing from the animation's current frame
    // with reverse set runs it back to the start.
    scene.ShowVertexAnimationLastFrame(id, 0.0f);
    if (VertexAnimObj* animation = scene.FindVertexAnimObj(id)) {
        animation->reverse = true;
        animation->PlayAnimation(animation->frame);
    }
}

void PlayForwards(HoGameScene& scene, const char* id)
{
    // The mirror of PlayBackwards: the object is shown on its first frame, and reverse is cleared
    // so it plays forward from frame 0.
    scene.ShowVertexAnimationFirstFrame(id, 0.0f);
    if (VertexAnimObj* animation = scene.FindVertexAnimObj(id)) {
        animation->reverse = false;
        animation->PlayAnimation(0.0f);
    }
}

} // namespace

// The second line is dropped when it is empty. monolog_ points at the new monologue until
// OnMonologEnd clears it for this id.
void CH1_Street_New::StartGastonMonolog(const std::u16string& firstLine, const std::u16string& secondLine)
{
    std::vector<MonologLine> lines{GastonMonologLine(firstLine)};
    if (!secondLine.empty())
        lines.push_back(GastonMonologLine(secondLine));
    monolog_ = new CutSceneMonolog(this, kCutSceneGui, kGastonMonolog, lines, this, false, false, true, true, true, true);
    // The panel takes the clicks that hurry and end the lines.
    monolog_->GetBottomBar()->SetId("STREET_MONOLOG_PANEL");
}

void CH1_Street_New::OnLineBegin(int id, int)
{
    if (id != kGastonMonolog || !monolog_)
        return;
    // Every line's pose is chosen from the digit that ends its text key, as are its cue and its
    // end.
    switch (LineNumber(monolog_->GetCurrentLineText())) {
    case 1:
        if (VertexAnimObj* standing = FindVertexAnimObj("STREETGASTON_1_VAO"))
            standing->StopAnimation(true);
        HideObject("STREETGASTON_1_VAO", 0.0f, 0.0f);
        gastonForward_ = true;
        PlayForwards(*this, "STREETGASTON_1_TO_4_VAO");
        KillTimer(kIdleTimer);
        PlayVoiceOver(u"Res/Sounds/voices/gaston1.ogg");
        break;
    case 2: {
        StopAndHide(*this, "STREETGASTON_1_TO_4_VAO");
        PlayVertexAnimation("STREETGASTON_1_VAO", 0.0f);
        PlayVertexAnimation("STREETGASTON_1_TALK_VAO", 0.0f);
        VertexAnimObj* standing = FindVertexAnimObj("STREETGASTON_1_VAO");
        VertexAnimObj* talking = FindVertexAnimObj("STREETGASTON_1_TALK_VAO");
        // Copying the standing loop's frame keeps the mouth in step with the body.
        if (standing && talking)
            talking->frame = standing->frame;
        PlayVoiceOver(u"Res/Sounds/voices/gaston2.ogg");
        break;
    }
    case 3:
    case 4: {
        const bool third = LineNumber(monolog_->GetCurrentLineText()) == 3;
        StopAndHide(*this, "STREETGASTON_1_VAO");
        PlayForwards(*this, "STREETGASTON_1_TO_3_VAO");
        HideObject("q_shadow1_f", kTalkFade, 0.0f);
        ShowObject("q_shadow3_f", kTalkFade, 0.0f);
        gastonForward_ = true;
        PlayVoiceOver(third ? u"Res/Sounds/voices/gaston3.ogg" : u"Res/Sounds/voices/gaston4.ogg");
        break;
    }
    default:
        break;
    }
}

void CH1_Street_New::OnLineCue(int id, int)
{
    if (id != kGastonMonolog || !monolog_)
        return;
    switch (LineNumber(monolog_->GetCurrentLineText())) {
    case 1:
        StopAndHide(*this, "STREETGASTON_4_VAO");
        StopAndHide(*this, "STREETGASTON_4_TALK_VAO");
        gastonForward_ = false;
        PlayBackwards(*this, "STREETGASTON_1_TO_4_VAO");
        // The shadow follows the pose: pose 4's shadow fades out and pose 1's fades in.
        HideObject("q_shadow4_f", kPoseFade, 0.0f);
        ShowObject("q_shadow1_f", kPoseFade, 0.0f);
        break;
    case 2:
        StopAndHide(*this, "STREETGASTON_1_TALK_VAO");
        break;
    case 3:
    case 4:
        StopAndHide(*this, "STREETGASTON_3_TALK_VAO");
        break;
    default:
        break;
    }
}

void CH1_Street_New::OnLineEnd(int, int)
{
    if (!monolog_)
        return;
    const int line = LineNumber(monolog_->GetCurrentLineText());
    if (line == 3 || line == 4) {
        gastonForward_ = false;
        PlayBackwards(*this, "STREETGASTON_1_TO_3_VAO");
        StopAndHide(*this, "STREETGASTON_3_VAO");
        StopAndHide(*this, "STREETGASTON_3_TALK_VAO");
        HideObject("q_shadow3_f", kTalkFade, 0.0f);
        ShowObject("q_shadow1_f", kTalkFade, 0.0f);
    }
    if (line >= 1 && line <= 4)
        StopVoiceOver();
}

void CH1_Street_New::OnMonologEnd(int id)
{
    using namespace street;
    // The base handler runs before the id filter, for every monologue.
    KeySceneBase::OnMonologEnd(id);
    if (id != kGastonMonolog)
        return;
    monolog_ = nullptr;
    // On the first Gaston monologue only, tutorial step 0 (the one aimed at the character catcher)
    // is marked done, and AdvanceTutorial either asks the tutorial question or opens the next
    // step.
    if (!GetSceneBool(kFirstMonologSeen, false)) {
        SetSceneBool(kFirstMonologSeen, true);
        Tutorial::DisableStep(0);
        AdvanceTutorial();
    }
    // Once the key has been given, Gaston stays in his standing pose.
    if (GetSceneBool(kKeyGiven, false))
        return;
    DisableCatcher("CATHCER_CHARACTER");
    JournalSystem::AddNote(kStreetGastonGastonNote, this, true);
    // ApplyGastonState reads this state: pose 2, with the hand catcher on in place of the
    // character catcher.
    SetSceneInt(kGastonState, kGastonHoldsKey);
    PlayVertexAnimation("STREETGASTON_1_TO_2_VAO", 0.0f);
    if (VertexAnimObj* standing = FindVertexAnimObj("STREETGASTON_1_VAO"))
        standing->StopAnimation(true);
    HideObject("STREETGASTON_1_VAO", 0.0f, 0.0f);
    HideObject("q_shadow1_f", kPoseFade, 0.0f);
    ShowObject("q_shadow2_f", kPoseFade, 0.0f);
}

} // namespace Zuvo
