// The square's story elements as functions of its profile keys: each routine shows every step done
// or not done, in the square and, when its close-up is open, in the close-up.

#include "locations/chapter2/CH2_NotreDammeSquare.h"

#include "app/ProfileVariables.h"
#include "hud/HardMode.h"
#include "hud/HoMsg.h"
#include "locations/chapter2/CH2_NotreDammeSquareKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// Completed at every square re-apply while the hidden-object scene is recorded as done.
constexpr int kNotreDammeSquareStatesHiddenObjectObjective = 163;

// The grimoire's pictures go by their alpha alone: they keep their place in the description.
void FadeOutSquareObject(BaseGameObj* object, float seconds)
{
    // Lets callers pass a lookup that found nothing.
    if (object)
        object->FadeTo(0, seconds, 0);
}

} // namespace

// Only hides and disables, with no delay or fade; nothing hidden here is ever shown again.
void CH2_NotreDammeSquare::ApplySquareState()
{
    using namespace notredammesquare;
    if (GetSceneBool(kBagOpened, false))
        HideObject("CH2-NotreDammeSquare_close-bag-patch_f", 0.0f, 0.0f);
    if (GetSceneBool(kTrumpetTaken, false)) {
        HideObject("CH2-NotreDammeSquare_trumpet-patch_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_DOCTOR_BAG_CU");
    }
    // Any nonzero value of the global key counts as completed.
    if (GetGlobalInt(kHiddenObjectDone, 0) != 0) {
        CompleteHint(kNotreDammeSquareStatesHiddenObjectObjective);
        DisableCatcher("CATHCER_NOTREDAMMESQUARE_HO");
    }
    // OnSceneLoaded sets the book key before its first call here, so on a normal visit the statue
    // patches follow the rosary key alone.
    if (!GetSceneBool(kBookDone, false))
        return;
    HideObject("CH2-NotreDammeSquare_book-patch_f", 0.0f, 0.0f);
    if (GetSceneBool(kRosaryLaid, false)) {
        HideObject("CH2-NotreDammeSquare_without-stone-paper-patch_f", 0.0f, 0.0f);
        HideObject("CH2-NotreDammeSquare_rosary-patch_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_STATUE_CU");
    }
}

void CH2_NotreDammeSquare::ApplyBagState(float fade, bool announce)
{
    using namespace notredammesquare;
    // The remark comes before the null check, so it does not depend on the bag close-up being
    // found.
    if (announce)
        ShowWrongItemRemark(u"BB_CH2-NOTREDAMMESQUARE_BAG_OPEN_CU", 0.0f);
    CloseUpLoaderBase* bag = OpenCloseUp(kBagCloseUp);
    if (!bag)
        return;
    // The trumpet catcher is turned off first and turned back on only once the bag is open, so a
    // closed bag responds only at the caduceus.
    bag->DisableCatcher("CATCHER_CLICK_TRUMPET");
    if (!GetSceneBool(kBagOpened, false))
        return;
    bag->HideObject("CH2-NotreDammeSquare-DoctorBagCU_close-bag_f", fade);
    bag->DisableCatcher("CATCHER_CLICK_CADUCEUS");
    bag->EnableCatcher("CATCHER_CLICK_TRUMPET");
}

void CH2_NotreDammeSquare::ApplyStatueState(float fade, bool announce)
{
    using namespace notredammesquare;
    if (announce)
        ShowWrongItemRemark(u"BB_CH2-NOTREDAMMESQUARE_STATUE_OPEN_CU", 0.0f);
    CloseUpLoaderBase* statue = OpenCloseUp(kStatueCloseUp);
    if (!statue)
        return;
    // The rosary and the paper are hidden separately. Between laying the rosary and the timer,
    // only the rosary is hidden.
    if (GetSceneBool(kRosaryLaid, false))
        statue->HideObject("CH2-NotreDammeSquare-StatueCU_rosary-patch_f", fade);
    if (GetSceneBool(kPaperBurnt, false))
        statue->HideObject("CH2-NotreDammeSquare-StatueCU_without-stone-paper_f", fade);
}

void CH2_NotreDammeSquare::ApplyGrimoireState(float fade, bool announce)
{
    using namespace notredammesquare;
    // The grimoire's opening remark appears only in casual mode, unlike the bag's and the
    // statue's.
    if (announce && GetHardMode() == kCasualMode)
        ShowRemark(u"BB_CH2-NOTREDAMMESQUARE_GRIMOIRE_OPEN_CU", 0.0f);
    // The flag is read once and used for both the square and the close-up.
    const bool chickenGiven = GetSceneBool(kChickenGiven, false);
    if (chickenGiven)
        FadeOutSquareObject(FindObject("CH2-NotreDammeSquare_grimoire-patch_f"), fade);
    if (GetSceneBool(kTowersTaken, false)) {
        FadeOutSquareObject(FindObject("CH2-NotreDammeSquare_towers-patch_f"), fade);
        DisableCatcher("CATCHER_GRIMORIE_CU");
    }
    CloseUpLoaderBase* grimoire = OpenCloseUp(kGrimoireCloseUp);
    if (!grimoire)
        return;
    // Before the chicken, the tower catcher is turned off and the chicken catcher is left as the
    // description sets it.
    if (!chickenGiven) {
        grimoire->DisableCatcher("CATHCER_CLICK_TOWER");
        return;
    }
    grimoire->DisableCatcher("CATHCER_CLICK_CHICKEN");
    grimoire->EnableCatcher("CATHCER_CLICK_TOWER");
    // These pictures are faded rather than hidden, so this repeats the chicken step's fades with
    // this call's timing.
    FadeOutSquareObject(grimoire->FindObject("CH2-NotreDammeSquare-GrimoireCU_chicken-patch_f"), fade);
    FadeOutSquareObject(grimoire->FindObject("CH2-NotreDammeSquare-GrimoireCU_close-door_f"), fade);
}

void CH2_NotreDammeSquare::ApplySmellState()
{
    using namespace notredammesquare;
    // The rosary key alone decides whether the statue smell is offered as released.
    OfferReleasedLocationSmell(*this, kStatueSmell, GetSceneBool(kRosaryLaid, false));
}

} // namespace Zuvo
