// Jacomo's workshop's story elements as functions of its profile keys: each routine shows every step
// done or not done, in the scene and, when its close-up is open, in the close-up.

#include "locations/chapter1/Chapter1_JacomoWorkshop.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/Chapter1_JacomoWorkshopKeys.h"
#include "locations/chapter1/LocationSmell.h"
#include "objects/TextML.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// The papers' text goes above the first paper once that has been moved aside.
constexpr int kPapersTextLayer = 0;

} // namespace

// A bare hook leaves the scene zone and the close-up's hook zone taking clicks and hides nothing.
// Each later step hides the rope-less patch, both in the scene and in the open close-up, and turns
// the close-up's hook zone off. OpenCloseUp gives null while that close-up is not open, so only
// the scene part runs then.
void Chapter1_JacomoWorkshop::UpdateHook(float seconds, bool remark)
{
    using namespace workshop;
    if (remark)
        ShowRemark(u"BB_CH1_JACOMO_WORKSHOP_HOOK_CU_OPEN", 0.0f);
    const int state = GetSceneStep(kHookState, kHookBare, kHookBare, kHookTakenState);
    CloseUpLoaderBase* hook = OpenCloseUp(kHookCloseUp);
    if (state == kHookBare) {
        EnableCatcher("CATCHER_HOOK_CU");
        if (hook)
            hook->EnableCatcher("CATCHER_HOOK");
        return;
    }
    // Every state past kHookBare has the rope on, so this patch goes for both kRopeTied and
    // kHookTakenState.
    HideObject("CH1-JacomoWorkshop_bording-hook-without-rope-patch_f", seconds, 0.0f);
    // When the rope is tied, the scene zone still opens the close-up. Once the hook is taken, the
    // zone goes off and the hook's own patch goes too.
    if (state == kRopeTied)
        EnableCatcher("CATCHER_HOOK_CU");
    else {
        DisableCatcher("CATCHER_HOOK_CU");
        HideObject("CH1-JacomoWorkshop_bording-hook-patch_f", seconds, 0.0f);
    }
    if (!hook)
        return;
    hook->DisableCatcher("CATCHER_HOOK");
    hook->HideObject("CH1-JacomoWorkshop-BoardingHookCU_hook-without-rope-patch_f", seconds);
    // After the take, the close-up shuts once the same fade of `seconds` has run, so the player
    // sees the hook vanish first.
    if (state == kHookTakenState)
        CloseUpLoaderBase::CloseAfter(hook, seconds);
}

// The box has two states. On the table, its zone takes clicks. Once handed over, the zone is off
// and the box is hidden at once (0 seconds), because this runs on load with no fade.
void Chapter1_JacomoWorkshop::UpdateBox()
{
    using namespace workshop;
    if (GetSceneStep(kCasketState, kBoxOnTable, kBoxOnTable, kBoxHandedOver) == kBoxOnTable) {
        EnableCatcher("CATCHER_PERFUMEBOX");
        return;
    }
    DisableCatcher("CATCHER_PERFUMEBOX");
    HideObject("CH1-JacomoWorkshop_smellcatcher-perfume-box_f", 0.0f, 0.0f);
}

// All the smell logic is shared: once kJacomoSmell's type is enabled, the spirit's zone stays off
// and its particles stop; before that, the catcher is told of it.
void Chapter1_JacomoWorkshop::UpdateSmell()
{
    using namespace workshop;
    OfferLocationSmell(*this, kJacomoSmell);
}

// Two close-ups take part: the notes, and the papers opened from them. Each is null when not open,
// so every close-up change is guarded, while scene changes run regardless.
void Chapter1_JacomoWorkshop::UpdateNotes(float seconds, bool remark)
{
    using namespace workshop;
    if (remark)
        ShowRemark(u"BB_CH1_JACOMO_WORKSHOP_NOTES_CU_OPEN", 0.0f);
    CloseUpLoaderBase* notes = OpenCloseUp(kNotesCloseUp);
    CloseUpLoaderBase* papers = OpenCloseUp(kPapersCloseUp);
    if (!GetGlobalBool(kBoxTaken, false)) {
        // Until Jacomo has handed the box over, the notes are his.
        if (notes) {
            // Of the four notes zones, only this one is on before the hand-over; the other three
            // are off.
            notes->EnableCatcher("CATCHER_NOTES_PAPERS_DISABLE");
            for (const char* id : {"CATCHER_NOTES_CU_PAPERS", "CATCHER_NOTES_PAPERS_CLICK", "CATCHER_NOTES_CU_RECIPE"})
                notes->DisableCatcher(id);
        }
        return;
    }
    if (notes)
        notes->DisableCatcher("CATCHER_NOTES_PAPERS_DISABLE");
    // The steps run kRecipeInside(0), kRecipeTaken(1), kPapersOpen(2), kFirstPaperMoved(3),
    // kPapersRead(4). Anything past 3 falls to the default branch.
    const int state = GetSceneStep(kNotesState, kRecipeInside, kRecipeInside, kPapersRead);
    switch (state) {
    // The papers cannot be opened yet. The recipe zone is on only until the recipe is taken.
    case kRecipeInside:
    case kRecipeTaken:
        if (notes) {
            notes->DisableCatcher("CATCHER_NOTES_CU_PAPERS");
            notes->DisableCatcher("CATCHER_NOTES_PAPERS_CLICK");
            if (state == kRecipeInside)
                notes->EnableCatcher("CATCHER_NOTES_CU_RECIPE");
            else
                notes->DisableCatcher("CATCHER_NOTES_CU_RECIPE");
        }
        break;
    case kPapersOpen:
        if (notes) {
            notes->EnableCatcher("CATCHER_NOTES_CU_PAPERS");
            notes->EnableCatcher("CATCHER_NOTES_PAPERS_CLICK");
            // The recipe went before the papers opened.
            notes->DisableCatcher("CATCHER_NOTES_CU_RECIPE");
        }
        if (papers)
            papers->EnableCatcher("CATCHER_NOTES_PAPERS");
        break;
    // The recipe image and the first paper are hidden, and TEXT_1 moves to kPapersTextLayer so it
    // shows where the paper was.
    case kFirstPaperMoved:
        if (notes) {
            notes->EnableCatcher("CATCHER_NOTES_CU_PAPERS");
            notes->DisableCatcher("CATCHER_NOTES_CU_RECIPE");
            notes->HideObject("CH1-JacomoWorkshop-NotesCU_recept_f", seconds);
        }
        if (papers) {
            papers->EnableCatcher("CATCHER_NOTES_PAPERS");
            papers->HideObject("CH1-JacomoWorkshop-NotesCUpapers_first-paper_f", seconds);
            if (TextML* text = papers->FindTextML("TEXT_1"))
                text->SetLayer(kPapersTextLayer);
        }
        break;
    // Once all papers are read, nothing here takes clicks again: both close-ups close and the
    // scene's notes zone and patch go away.
    default:
        if (notes) {
            for (const char* id : {"CATCHER_NOTES_CU_PAPERS", "CATCHER_NOTES_PAPERS_CLICK", "CATCHER_NOTES_CU_RECIPE"})
                notes->DisableCatcher(id);
            notes->HideObject("CH1-JacomoWorkshop-NotesCU_recept_f", seconds);
            CloseUpLoaderBase::Close(notes);
        }
        if (papers)
            CloseUpLoaderBase::Close(papers);
        DisableCatcher("CATCHER_NOTES_CU");
        HideObject("CH1-JacomoWorkshop_notes-patch_f", seconds, 0.0f);
        break;
    }
}

} // namespace Zuvo
