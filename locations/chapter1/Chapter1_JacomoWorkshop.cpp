/*
 * Runs Jacomo's workshop. On load it starts the ambient sound and the dust, then rebuilds the
 * hook, the box, the smell and the notes from profile keys with no fade. On the first global visit
 * it starts a talk, and on the first scene visit it enables tutorial steps 11 and 12. Handing over
 * the perfume box blocks input and sends the box picture toward the casket; a timer then updates
 * hints, awards an achievement, moves the casket and Jacomo keys forward and starts the next talk.
 * Close-up events refresh the hook and the notes, and taken items set keys and may force the map
 * toward the port.
 */
#include "locations/chapter1/Chapter1_JacomoWorkshop.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "audio/SoundEffectList.h"
#include "hud/hints/HintSystem.h"
#include "hud/journal/JournalSystem.h"
#include "hud/map/Map.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/tutorial/Tutorial.h"
#include "locations/chapter1/Chapter1_JacomoWorkshopKeys.h"
#include "locations/chapter1/Chapter1_JacomoWorkshopTutorialListener.h"
#include "locations/chapter1/LocationDust.h"
#include "menus/AchievementsViewSistem.h"
#include "objects/MagicParticleEffect.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kJacomoWorkshopAmbient[] = u"Res/Sounds/Music/ambients_ch1/tolvaren_room.ogg";
// Fade in seconds used when a step changes during play, as opposed to the zero fade used on load.
constexpr float kJacomoWorkshopStepFade = 0.25f;

// The box flies to the smell catcher's casket and shrinks on the way.
constexpr char kBoxPicture[] = "CH1-JacomoWorkshop_smellcatcher-perfume-box_f";
// The box flies for 2 seconds and shrinks over 1.4 seconds to 0.6 of its size. For example, a
// 200×100 picture ends at 120×60 at (983, 679).
constexpr float kBoxFlight = 2.0f;
constexpr float kBoxShrink = 1.4f;
constexpr float kBoxScale = 0.6f;
constexpr float kCasketX = 983.0f;
constexpr float kCasketY = 679.0f;
// The timer fires 1.5 seconds after the hand-over starts, which is before the 2-second flight is
// over.
constexpr float kHandOverDelay = 1.5f;
constexpr float kBoxTabFade = 0.5f;
constexpr int kBoxAchievement = 19;

constexpr int kBoxNote = 13;
constexpr int kRecipeNote = 14;
constexpr int kFirstRecipe = 0;
// Objectives the hand-over completes, and those it opens again now that the device is there.
constexpr int kHandOverDone[] = {94, 96};
constexpr int kHandOverReopened[] = {39, 109, 52, 71, 6, 21};

} // namespace

Chapter1_JacomoWorkshop::Chapter1_JacomoWorkshop(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true), tutorialListener_(new TutorialListener(this))
{
}

CloseUpLoaderBase* Chapter1_JacomoWorkshop::OpenCloseUp(const char* closeUpId) const
{
    // Returns the current close-up only when its id matches closeUpId, and null otherwise. Callers
    // therefore change a close-up only while it is the one shown.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void Chapter1_JacomoWorkshop::ApplyMapRule()
{
    using namespace workshop;
    // Any one of the three global flags is enough. The rule is applied again right after each of
    // these flags is set.
    if (GetGlobalBool(kSmellTaken, false) || GetGlobalBool(kHookTaken, false) || GetGlobalBool(kBoxTaken, false))
        Map::SetForcedNextTeleport("CH1-Port");
}

void Chapter1_JacomoWorkshop::ShowNextTutorialStep()
{
    // Called on load once the box is taken, when the smell window closes, and when the achievement
    // pop-up closes.
    if (!Tutorial::IsStepDisabled(kSmellStep))
        Tutorial::ShowStep(kSmellStep, "");
    else if (!Tutorial::IsStepDisabled(kBoxStep))
        Tutorial::ShowStep(kBoxStep, "");
}

void Chapter1_JacomoWorkshop::OnSceneLoaded()
{
    using namespace workshop;
    // The base scene loads first. The Update calls below then set each element's final look with
    // no fade and no remark.
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kJacomoWorkshopAmbient, true);
    AddLocationDust(*this);

    UpdateHook(0.0f, false);
    UpdateBox();
    UpdateSmell();
    UpdateNotes(0.0f, false);

    // The same key kFirstVisit is used in two stores. The global one starts a talk once, and the
    // scene one enables the two tutorial steps once.
    if (!GetGlobalBool(kFirstVisit, false)) {
        SetGlobalBool(kFirstVisit, true);
        Talk();
    }
    // With the scene as listener, closing the smell window leads to OnSmellWindowClosed and the
    // next tutorial step.
    if (SmellCatcher* catcher = GetSmellCatcher())
        catcher->SetListener(this);
    if (!GetSceneBool(kFirstVisit, false)) {
        SetSceneBool(kFirstVisit, true);
        Tutorial::EnableStep(kSmellStep);
        Tutorial::EnableStep(kBoxStep);
    }
    if (GetGlobalBool(kBoxTaken, false))
        ShowNextTutorialStep();
}

// Jacomo's speaking mouth rests whenever his voice does; the chain's own per-update work (the
// achievement pop-ups of the later moments) does not run in the workshop.
void Chapter1_JacomoWorkshop::OnTick(double)
{
    // Checked on every update: whenever no voice-over is playing, the speaking animation started
    // by SetJacomoAnimation is stopped.
    if (!IsVoiceOverPlaying())
        if (VertexAnimObj* speaking = FindVertexAnimObj("JACOMOSPEAKIDLE_VAO"))
            speaking->StopAnimation(false);
}

void Chapter1_JacomoWorkshop::OnTimer(int timerId)
{
    if (timerId == kHandOverTimer)
        OnHandOverTimer();
}

void Chapter1_JacomoWorkshop::HandOverBox()
{
    // Input stays blocked during the flight and is released in OnHandOverTimer.
    BlockInput();
    PlaySfx("ch1_workshop/click_jar");
    BaseGameObj* box = FindObject(kBoxPicture);
    if (box) {
        box->SetLayer(0);
        box->MoveTo(1, kBoxFlight, kCasketX, kCasketY);
        box->ResizeTo(kBoxShrink, 1, box->width * kBoxScale, box->height * kBoxScale);
    }
    AddTimer(kHandOverTimer, kHandOverDelay);
}

void Chapter1_JacomoWorkshop::OnHandOverTimer()
{
    using namespace workshop;
    // Without a hint system the objectives are left alone, but the rest of the hand-over still
    // runs.
    if (HintSystem* hints = GetHintSystem()) {
        for (int objective : kHandOverDone)
            hints->Complete(objective);
        for (int objective : kHandOverReopened)
            hints->Reopen(objective);
    }
    ReleaseInput();
    if (AchievementsViewSistem* achievements = GetPopupView())
        achievements->Award(kBoxAchievement, AchievementsViewSistem::kMomentMonologueEnd);
    StartParticleEffect("SMEELS_PALTICLE", 0.0f);
    if (SmellCatcher* catcher = GetSmellCatcher())
        catcher->EnableTolvarenBox(kBoxTabFade);
    // The keys must be set before Talk, so that Talk reads kJacomoSecond and starts the second
    // talk rather than the first.
    SetSceneInt(kCasketState, kBoxHandedOver);
    SetSceneInt(kJacomoState, kJacomoSecond);
    SetGlobalBool(kBoxTaken, true);
    ApplyMapRule();
    Talk();
    UpdateBox();
    UpdateNotes(0.0f, false);
    JournalSystem::AddNote(kBoxNote, this, true);
}

void Chapter1_JacomoWorkshop::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kHookCloseUp)
        UpdateHook(0.0f, true);
    else if (closeUpId == kNotesCloseUp || closeUpId == kPapersCloseUp)
        UpdateNotes(0.0f, true);
}

void Chapter1_JacomoWorkshop::OnAchievementPopupClosed()
{
    ShowNextTutorialStep();
}

void Chapter1_JacomoWorkshop::OnCloseUpClosed(const std::string& closeUpId)
{
    if (closeUpId == kHookCloseUp) {
        UpdateHook(0.0f, false);
    } else if (closeUpId == kRecipeCloseUp) {
        // Closing the recipe close-up always calls TakeRecipe. TakeRecipe changes the notes state
        // only while the recipe is still inside.
        TakeRecipe();
        if (SmellCatcher* catcher = GetSmellCatcher())
            catcher->ShowRecipeUnlocked(kFirstRecipe);
        JournalSystem::AddNote(kRecipeNote, this, true);
    }
}

void Chapter1_JacomoWorkshop::TakeRecipe()
{
    using namespace workshop;
    // The guard below writes a state only from kRecipeInside. With the anchor taken the next state
    // is kPapersOpen; without it, kRecipeTaken.
    CompleteHint(100);
    // Taken after the anchor, the recipe leaves the papers open.
    if (GetSceneStep(kNotesState, kRecipeInside, kRecipeInside, kPapersRead) == kRecipeInside)
        SetSceneInt(kNotesState, GetGlobalBool(kAnchorTaken, false) ? kPapersOpen : kRecipeTaken);
    UpdateNotes(kJacomoWorkshopStepFade, false);
}

void Chapter1_JacomoWorkshop::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace workshop;
    if (item == u"CH1-BOARDING-HOOK") {
        CompleteHint(89);
        // The hook state jumps to taken. The global flag set next also feeds the map rule.
        SetSceneInt(kHookState, kHookTakenState);
        SetGlobalBool(kHookTaken, true);
        ApplyMapRule();
        UpdateHook(kJacomoWorkshopStepFade, false);
    } else if (item == u"CH1-ANCHOR") {
        // Before the recipe is out of the notes the papers stay shut, or the recipe would be lost.
        if (GetSceneStep(kNotesState, kRecipeInside, kRecipeInside, kPapersRead) != kRecipeInside)
            SetSceneInt(kNotesState, kPapersOpen);
        SetGlobalBool(kAnchorTaken, true);
        CompleteHint(92);
        UpdateNotes(kJacomoWorkshopStepFade, false);
    } else if (item == u"CH1-GLASS-MOULDS") {
        CompleteHint(90);
        SetGlobalBool(kGlassTaken, true);
    }
}

} // namespace Zuvo
