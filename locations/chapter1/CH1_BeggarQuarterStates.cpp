// The beggars' quarter's story elements as functions of its profile keys: each routine shows every
// step done or not done, in the scene and, when its close-up is open, in the close-up.

#include "locations/chapter1/CH1_BeggarQuarter.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/CH1_BeggarQuarterKeys.h"
#include "locations/chapter1/CH1_BeggarQuarterRotArrow.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Zuvo {
namespace {

// The stall's pass. One below the first (a damaged save) would keep the stall shut for good, so it
// reads as the first; past the second they are all done.
int StoredPass()
{
    using namespace beggar;
    // A stored 0 reads as 1 and a stored 7 reads as 3; a missing value reads as the first pass.
    return std::clamp(GetGlobalInt(kHiddenObjectPass, kFirstPass), kFirstPass, kPassesDone);
}

// The hint objectives completed once the first and the second pass are done.
constexpr int kFirstPassObjective = 50;
constexpr int kSecondPassObjective = 51;
// Used as the fade, the unlock delay, the close-up's closing delay, the gate's start delay and the
// gate sound timer once the clock is solved.
constexpr float kClockStep = 0.5f;

// A fade of no time takes effect at once.
void FadeHand(BaseGameObj& hand, int alpha, float fade)
{
    // A positive fade fades over time; a fade of zero or less sets the alpha at once.
    if (fade > 0.0f)
        hand.FadeTo(alpha, fade, 0);
    else
        hand.SetAlpha(static_cast<uint8_t>(alpha));
}

} // namespace

void CH1_BeggarQuarter::ApplyBowlState(float fade, bool announce)
{
    using namespace beggar;
    // announce is true only when the close-up opens, and adds its remark.
    if (announce)
        ShowWrongItemRemark(u"BB_C1_BEGGARQUARTER_BOWLCLAY_CU_OPEN", 0.0f);
    const bool clayTaken = GetSceneBool(kClayTaken, false);
    // OpenCloseUp returns null unless the open close-up is the bowl, so close-up objects are
    // touched only when they exist.
    if (CloseUpLoaderBase* bowl = OpenCloseUp(kBowlCloseUp)) {
        if (clayTaken) {
            bowl->DisableCatcher("CATHCER_CLICK_BOWLCLAY");
            bowl->HideObject("BOWLCLAY_VAO", fade);
        } else {
            bowl->ShowVertexAnimationFirstFrame("BOWLCLAY_VAO", 0.0f);
        }
    }
    // The scene's catcher into the bowl close-up is disabled only once both the ship and the clay
    // are taken.
    if (GetSceneBool(kShipTaken, false) && clayTaken)
        DisableCatcher("CATCHER_CLOSEUP_BOWL_CLAY");
}

void CH1_BeggarQuarter::ApplyDoorState(float fade)
{
    using namespace beggar;
    // With the lock whole, only the workshop entry is disabled; the door close-up catcher is left
    // as it is.
    if (!GetSceneBool(kLockDissolved, false)) {
        DisableCatcher("CATHCER_JAQUEFROISWORKSHOP");
        return;
    }
    DisableCatcher("CATCHER_CLOSEUP_DOOR");
    EnableCatcher("CATHCER_JAQUEFROISWORKSHOP");
    if (workshopDoor_)
        workshopDoor_->SetClickable(true);
    HideObject("CH1-BeggarQuarter_lock-patch-01_f", fade, 0.0f);
}

void CH1_BeggarQuarter::ApplyHiddenObjectState()
{
    using namespace beggar;
    // The completion flag is consumed here: the pass moves up by one, the next list is marked due,
    // and the flag is cleared so a later call does not count the same completion twice. For
    // example, pass 1 becomes 2, and then 2 becomes 3.
    if (GetGlobalInt(kHiddenObjectComplete, 0) != 0) {
        SetGlobalInt(kHiddenObjectPass, StoredPass() + 1);
        SetGlobalInt(kHiddenObjectGeneration, kSecondListDue);
        SetGlobalInt(kHiddenObjectComplete, 0);
    }
    const int pass = StoredPass();
    // Pass 2 means the first pass is done and pass 3 means both are done; each completes its own
    // objective.
    if (pass == kSecondPass)
        CompleteHint(kFirstPassObjective);
    else if (pass > kSecondPass)
        CompleteHint(kSecondPassObjective);
    DisableCatcher("CATHCER_HO");
    // The stall opens on pass 1, or on pass 2 once the solved clock has set the permission; pass 3
    // leaves it closed.
    if (pass == kFirstPass || (pass == kSecondPass && GetGlobalInt(kSecondPassActive, 0) != 0))
        EnableCatcher("CATHCER_HO");
}

void CH1_BeggarQuarter::ApplyClockState(float fade, bool announce)
{
    using namespace beggar;
    RotArrow* small = ClockHand(kSmallHand);
    RotArrow* big = ClockHand(kBigHand);
    const bool clockOpen = small && big;

    // The centre is hidden but its position is still read, and each scene hand is turned about it
    // to the saved angle of its close-up twin.
    HideObject("CH1-BeggarQuarter_center_f", 0.0f, 0.0f);
    if (const BaseGameObj* centre = FindObject("CH1-BeggarQuarter_center_f")) {
        const std::pair<const char*, const char*> hands[] = {{"CH1-BeggarQuarter_arrow-small_f", kSmallHand},
                                                             {"CH1-BeggarQuarter_arrow-big_a", kBigHand}};
        for (const auto& [sceneHand, closeUpHand] : hands)
            if (BaseGameObj* hand = FindObject(sceneHand))
                RotArrow::TurnAbout(*hand, {centre->x, centre->y}, RotArrow::SavedAngle(closeUpHand));
    }
    // Disabled first, this entry is enabled again only when the solved branch below is reached.
    DisableCatcher("CATHCER_T_NOTRE_DAMME");

    if (announce) {
        ShowWrongItemRemark(u"BB_C1_BEGGARQUARTER_CLOCK_CU_OPEN", 0.0f);
        // Pivot and targets are set only on opening, and only when both close-up hands and the
        // centre-of-rotation object are found.
        const BaseGameObj* pivot = OpenCloseUp(kClockCloseUp)
                                       ? GetCurrentCloseUp()->FindObject("CH1-BeggarQuarter-ClockCU_center-of-rotation_f")
                                       : nullptr;
        if (clockOpen && pivot) {
            small->SetPivot({pivot->x, pivot->y});
            big->SetPivot({pivot->x, pivot->y});
            small->SetTargetAngle(kSmallHandTarget);
            big->SetTargetAngle(kBigHandTarget);
        }
    }

    // Before the winder goes in, the scene's big hand is hidden, the close-up's big hand is faded
    // to 0, and neither hand takes the mouse.
    HideObject("CH1-BeggarQuarter_arrow-big_a", 0.0f, 0.0f);
    if (clockOpen) {
        FadeHand(*big, 0, fade);
        small->EnableMouse(false);
        big->EnableMouse(false);
    }
    if (GetSceneBool(kWinderInserted, false)) {
        ShowObject("CH1-BeggarQuarter_arrow-big_a", 0.0f, 0.0f);
        if (clockOpen) {
            GetCurrentCloseUp()->DisableCatcher("CATHCER_CLICK_CLOCK_PASTE_KEY");
            small->EnableMouse(true);
            big->EnableMouse(true);
            FadeHand(*big, 255, fade);
        }
    }
    // An unsolved clock ends here, so the hands stay draggable once the winder is in.
    if (GetSceneInt(kClockState, 0) == 0)
        return;
    DisableCatcher("CATCHER_CLOSEUP_CLOCK");
    DisableCatcher("CATHCER_CLICK_LOCK_DOOR");
    EnableCatcher("CATHCER_T_NOTRE_DAMME");
    if (gateDoor_)
        gateDoor_->SetClickable(true);
    // Once solved, the open close-up's hands stop taking the mouse and turn onto their targets
    // over the fade.
    if (clockOpen) {
        GetCurrentCloseUp()->DisableCatcher("CATHCER_CLICK_CLOCK_PASTE_KEY");
        small->EnableMouse(false);
        big->EnableMouse(false);
        FadeHand(*big, 255, fade);
        small->RotateToTarget(fade);
        big->RotateToTarget(fade);
    }
}

void CH1_BeggarQuarter::CheckClock()
{
    using namespace beggar;
    RotArrow* small = ClockHand(kSmallHand);
    RotArrow* big = ClockHand(kBigHand);
    // A failed check still reapplies the clock with no fade, so the scene's hands follow the angle
    // just saved.
    if (!small || !big || !small->IsAtTarget() || !big->IsAtTarget()) {
        ApplyClockState(0.0f, false);
        return;
    }
    LockInput();
    SetGuiLayerCountLater(0, kClockStep);
    // The permission is set before ApplyHiddenObjectState so that the stall's catcher opens on
    // pass 2 in the same call.
    SetGlobalInt(kSecondPassActive, 1);
    ApplyHiddenObjectState();
    // The solved state is stored before ApplyClockState so that it takes the solved branch, and is
    // followed by a 0.5 s turn onto the targets.
    SetSceneInt(kClockState, kClockSolved);
    ApplyClockState(kClockStep, false);
    CloseUpLoaderBase::CloseAfter(GetCurrentCloseUp(), kClockStep);
    gateDoor_->StartDelayed(kClockStep);
    CompleteHint(kClockObjective);
    PlaySfx("ch1_beggar_quarter/move_clock_arrow");
    AddTimer(kGateSoundTimer, kClockStep);
}

bool CH1_BeggarQuarter::FindCloseUpStep(int objective, const std::string& closeUpId, FPoint& point) const
{
    using namespace beggar;
    // Only the clock objective inside the clock close-up is answered here.
    if (objective != kClockObjective || closeUpId != kClockCloseUp)
        return false;
    // The big hand first, as the table names it; the hand turns about the clock's centre, so the
    // hint goes where its picture is now, not where the description stands it upright.
    for (const char* id : {kBigHand, kSmallHand})
        if (const RotArrow* hand = ClockHand(id); hand && !hand->IsAtTarget()) {
            // The hand's local origin, converted to scene coordinates at its current rotation.
            point = hand->LocalToWorld(0.0f, 0.0f);
            return true;
        }
    // With both hands placed, or the clock close-up not open, no point is given.
    return false;
}

} // namespace Zuvo
