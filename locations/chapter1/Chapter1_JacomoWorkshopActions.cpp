// What the workshop's catchers do with the item in the player's hand, in the scene and in its
// close-ups.

#include "locations/chapter1/Chapter1_JacomoWorkshop.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/tutorial/Tutorial.h"
#include "locations/chapter1/Chapter1_JacomoWorkshopKeys.h"
#include "objects/MagicParticleEffect_ext.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

// Fade in seconds for step changes made by catchers.
constexpr float kJacomoWorkshopActionsStepFade = 0.25f;
constexpr int kJacomoWorkshopActionsHudGui = 4;
constexpr int kPapersNote = 6;

} // namespace

// The smell catcher acts only when the hand is empty. With an item in the hand, the click does
// nothing here.
void Chapter1_JacomoWorkshop::OnCatcherAction(const std::string& id, bool)
{
    if (id == "CATCHER_CHARACTER") {
        Talk();
    } else if (id == "CATCHER_PERFUMEBOX") {
        HandOverBox();
    } else if (id == "CATCHER_SMELL_SPIRT" && GetInventory()->GetHeldItem() == InventoryPanel::kNothing) {
        CatchSmell();
    }
}

void Chapter1_JacomoWorkshop::CatchSmell()
{
    using namespace workshop;
    SmellCatcher* catcher = GetSmellCatcher();
    // Only the catcher in the hand takes the smell; a bare click would use the smell up unrecorded.
    if (!catcher || !catcher->IsSmellPresent() || !catcher->IsCatching()) {
        ShowWrongItemRemark(u"BB_CH1_JACOMO_WORKSHOP_SPIRT", 0.0f);
        return;
    }
    // The tutorial's smell step is closed first, and the catcher is raised to GUI layer 4 before
    // it catches.
    Tutorial::CloseStep(kSmellStep);
    catcher->SetGuiLayer(kJacomoWorkshopActionsHudGui);
    catcher->CatchSmell(kJacomoSmell.flightEffect, kJacomoSmell.flightSeconds, kJacomoSmell.smellId);
    catcher->ClearSmellPresent();
    SetGlobalBool(kSmellTaken, true);
    // Setting Jacomo to his last state means the next click on him gives the last talk.
    SetSceneInt(kJacomoState, kJacomoLast);
    // Completes three objectives: the smell's own, then 94 and 93.
    for (int objective : {kJacomoSmell.objective, 94, 93})
        CompleteHint(objective);
    ApplyMapRule();
    // The source catcher is turned off and its particles stopped, so the smell cannot be caught a
    // second time.
    DisableCatcher(kJacomoSmell.sourceCatcher);
    if (MagicParticleEffect_ext* smell = FindParticleEffect(kJacomoSmell.particles))
        smell->Stop(true);
}

void Chapter1_JacomoWorkshop::OnCloseUpCatcherAction(const std::string& id, bool)
{
    // Close-up catcher events that arrive with no current close-up are ignored.
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    if (id == "CATCHER_HOOK")
        OnHookAction(GetInventory()->GetHeldItem());
    else
        OnNotesAction(closeUp, id);
}

void Chapter1_JacomoWorkshop::OnHookAction(const std::u16string& held)
{
    using namespace workshop;
    // The rope is used up on the hook and the hook state becomes kRopeTied. Taking the hook later
    // moves it on to kHookTakenState.
    if (held == u"CH1-ROPE") {
        PlaySfx("ch1_workshop/metal_rope_wood");
        CompleteHint(91);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kHookState, kRopeTied);
        UpdateHook(kJacomoWorkshopActionsStepFade, false);
    } else if (held == InventoryPanel::kNothing) {
        PlaySfx("ch1_workshop/click_hook");
        ShowWrongItemRemark(u"BB_CH1_JACOMO_WORKSHOP_HOOK_CU_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void Chapter1_JacomoWorkshop::OnNotesAction(CloseUpLoaderBase* closeUp, const std::string& id)
{
    using namespace workshop;
    if (id == "CATHCER_CLICK_RECIPE") {
        CloseUpLoaderBase::Close(closeUp);
    } else if (id == "CATCHER_NOTES_PAPERS_CLICK") {
        // The opener is looked up before Close, while the close-up is still open. A press is then
        // sent to it at its own position.
        MotionCatcher* opener = closeUp->FindMotionCatcher("CATCHER_NOTES_CU_PAPERS");
        CloseUpLoaderBase::Close(closeUp);
        if (opener)
            opener->OnLeftButtonDown(opener, opener->x, opener->y);
    } else if (id == "CATCHER_NOTES_PAPERS") {
        // Each click moves the papers one step: kPapersOpen, then kFirstPaperMoved, then
        // kPapersRead. In any other state the click only refreshes the notes.
        const int state = GetSceneStep(kNotesState, kRecipeInside, kRecipeInside, kPapersRead);
        if (state == kPapersOpen) {
            CompleteHint(98);
            SetSceneInt(kNotesState, kFirstPaperMoved);
        } else if (state == kFirstPaperMoved) {
            CompleteHint(99);
            SetSceneInt(kNotesState, kPapersRead);
            CloseUpLoaderBase::Close(closeUp);
            JournalSystem::AddNote(kPapersNote, this, true);
        }
        UpdateNotes(kJacomoWorkshopActionsStepFade, false);
    } else if (id == "CATCHER_NOTES_PAPERS_DISABLE") {
        ShowRemark(u"BB_CH1_JACOMO_WORKSHOP_NOTES_CU_DISABLE", 0.0f);
    }
}

} // namespace Zuvo
