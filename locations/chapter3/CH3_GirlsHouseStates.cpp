// The girls' house as a function of its profile keys: the room with Gaston, the girls, the hammock,
// the hatch, the door and the stretcher; then the hammock, stretcher and lock close-ups, each while
// it is the open one.

#include "locations/chapter3/CH3_GirlsHouse.h"

#include "app/ProfileVariables.h"
#include "locations/chapter3/CH3_GirlsHouseKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

// Passed to CompleteHint by ApplyRoomState once the hidden-object scene under the hatch is done.
constexpr int kGirlsHouseStatesHiddenObjectObjective = 336;
// The open hatch leaves the hammock close-up with nothing more to do.
constexpr float kHatchCloseDelay = 1.0f;

} // namespace

// Shows or hides one object with zero fade and zero delay, so a picture tied to a single key
// follows that key both ways at every rebuild.
void CH3_GirlsHouse::ShowWhen(bool shown, const char* id)
{
    if (shown)
        ShowObject(id, 0.0f, 0.0f);
    else
        HideObject(id, 0.0f, 0.0f);
}

// Rebuilds the room from the keys with zero fades, so it can run again after any step. Later
// blocks override earlier ones on the same catcher: CATCHER_WOMEN is enabled by the talk cut and
// by the hammock on the stretcher, then disabled once Françoise lies on it. The order of the
// blocks is therefore part of the rule.
void CH3_GirlsHouse::ApplyRoomState()
{
    using namespace girlsHouse;
    // Once the start cut has been seen, Gaston's three pictures are hidden; nothing in this
    // routine shows them again.
    if (GetSceneBool(kStartCutSeen, false))
        for (const char* gaston : {"CH3-GirlsHouse_foreground_gaston_f", "OTDELNIYROTFORGASTONIDLE_VAO", "GASTONIDLE_VAO"})
            HideObject(gaston, 0.0f, 0.0f);
    // After the talk cut, the women are clicked through CATCHER_WOMEN instead of the catcher that
    // plays the cut.
    if (GetSceneBool(kTalkCutSeen, false)) {
        EnableCatcher("CATCHER_WOMEN");
        DisableCatcher("CATCHER_CUT_WOMEN");
    }

    if (GetSceneBool(kHammockFallen, false)) {
        HideObject("HAMMACK_VAO", 0.0f, 0.0f);
        HideObject("CH3-GirlsHouse_fall-hammock-patch_f", 0.0f, 0.0f);
    }
    // The pictures that only a step brings are hidden until it and shown after it, within a visit too.
    ShowWhen(GetSceneBool(kHammockTaken, false), "CH3-GirlsHouse_fall-hammock_f");
    // While the hatch is closed, the way down stays off whatever else holds.
    if (!GetSceneBool(kHatchOpen, false)) {
        DisableCatcher("CATHCER_TELEPORT_CH3_GIRLSHOUSE_HO");
    } else {
        HideObject("CH3-GirlsHouse_hiden-patch_f", 0.0f, 0.0f);
        // Once the hatch is open, the hammock close-up can no longer be reached from the room.
        DisableCatcher("CATCHER_HAMMOCK_CU");
        // The way down stays open until the hidden-object scene is done.
        if (GetGlobalInt(kHiddenObjectDone, 0) == 0) {
            EnableCatcher("CATHCER_TELEPORT_CH3_GIRLSHOUSE_HO");
        } else {
            // With the scene done, its hint is completed and the way down closed; every later
            // rebuild completes the hint again.
            CompleteHint(kGirlsHouseStatesHiddenObjectObjective);
            DisableCatcher("CATHCER_TELEPORT_CH3_GIRLSHOUSE_HO");
        }
    }

    ShowWhen(GetSceneBool(kLockCorroded, false), "CH3-GirlsHouse_door-key_f");
    // Shooting the lock opens the way to the island and makes the door clickable; when door_ is
    // null, only the catchers change. While the lock is unshot, the island teleport stays off.
    if (GetSceneBool(kLockShot, false)) {
        HideObject("CH3-GirlsHouse_door-acid_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_LOCK_CU");
        if (door_)
            door_->SetClickable(true);
        EnableCatcher("CATHCER_TELEPORT_CH3_ISLAND");
    } else {
        DisableCatcher("CATHCER_TELEPORT_CH3_ISLAND");
    }

    ShowWhen(GetSceneBool(kStickOnStretcher, false), "CH3-GirlsHouse_bamboo-patch_f");
    // With the hammock on the stretcher, the stretcher close-up is finished, and BB_STRETCHER and
    // the women's catcher come on.
    if (GetSceneBool(kHammockOnStretcher, false)) {
        HideObject("CH3-GirlsHouse_bamboo_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_STRETCHER_CU");
        EnableCatcher("BB_STRETCHER");
        EnableCatcher("CATCHER_WOMEN");
    } else {
        DisableCatcher("BB_STRETCHER");
    }

    // With Françoise laid on the stretcher, the lying pictures go and the breathing girl on the
    // right plays and is shown. GO_WITH_WOMEN replaces the women's and stretcher catchers.
    if (GetSceneBool(kFransuaOnStretcher, false)) {
        PlayVertexAnimation("RIGTHGIRLBREATHE_VAO", 0.0f);
        for (const char* lying : {"LEFTGIRLBREATHE_VAO", "CH3-GirlsHouse_fruas-patch_f", "CH3-GirlsHouse_stretcher_f"})
            HideObject(lying, 0.0f, 0.0f);
        DisableCatcher("CATCHER_WOMEN");
        EnableCatcher("GO_WITH_WOMEN");
        DisableCatcher("BB_STRETCHER");
        ShowObject("RIGTHGIRLBREATHE_VAO", 0.0f, 0.0f);
    } else {
        HideObject("RIGTHGIRLBREATHE_VAO", 0.0f, 0.0f);
    }
    // Checked after the block above so that, once she is carried, its showing of the breathing
    // girl is undone.
    if (GetSceneBool(kFransuaCarried, false)) {
        HideObject("RIGTHGIRLBREATHE_VAO", 0.0f, 0.0f);
        HideObject("CH3-GirlsHouse_fruas_f", 0.0f, 0.0f);
        DisableCatcher("GO_WITH_WOMEN");
    }
}

// Mirrors the hammock's keys in its close-up and does nothing when OpenCloseUp gives null. A
// missing key disables the catcher its step would enable, so only the next step is clickable.
void CH3_GirlsHouse::ApplyHammockCloseUpState()
{
    using namespace girlsHouse;
    CloseUpLoaderBase* hammock = OpenCloseUp(kHammockCloseUp);
    if (!hammock)
        return;
    if (!GetSceneBool(kHammockFallen, false)) {
        hammock->DisableCatcher("CATHCER_TAKE_HAMMACK");
    } else {
        // The fall is shown at its last frame, not played, so a later visit finds the hammock
        // already down.
        hammock->ShowVertexAnimationLastFrame("HAMMOCKFALLDOWN_VAO", 0.0f);
        hammock->EnableCatcher("CATHCER_TAKE_HAMMACK");
        hammock->DisableCatcher("CATHCER_HAMMACK_CLICK");
        hammock->HideObject("SWINGHAMMOCK_VAO", 0.0f);
    }
    if (!GetSceneBool(kHammockTaken, false)) {
        hammock->DisableCatcher("CATHCER_OPEN_HATCH");
    } else {
        hammock->HideObject("HAMMOCKFALLDOWN_VAO", 0.0f);
        hammock->EnableCatcher("CATHCER_OPEN_HATCH");
        hammock->DisableCatcher("CATHCER_TAKE_HAMMACK");
    }
    // Opening the hatch ends the close-up: its patch and catcher go, and it closes itself after
    // kHatchCloseDelay, one second.
    if (GetSceneBool(kHatchOpen, false)) {
        hammock->HideObject("CH3-GirlsHouse-HammockCU_hatch-patch_f", 0.0f);
        hammock->DisableCatcher("CATHCER_OPEN_HATCH");
        CloseUpLoaderBase::CloseAfter(hammock, kHatchCloseDelay);
    }
}

// Same pattern for the stretcher: first the stick, then the hammock, then the BB catcher.
void CH3_GirlsHouse::ApplyStretcherCloseUpState()
{
    using namespace girlsHouse;
    CloseUpLoaderBase* stretcher = OpenCloseUp(kStretcherCloseUp);
    if (!stretcher)
        return;
    if (!GetSceneBool(kStickOnStretcher, false)) {
        stretcher->DisableCatcher("CATHCER_HAMMOCK");
    } else {
        stretcher->HideObject("CH3-GirlsHouse-StretcherCU_bamboo_f", 0.0f);
        stretcher->EnableCatcher("CATHCER_HAMMOCK");
        stretcher->DisableCatcher("CATHCER_BAMBOO");
    }
    if (!GetSceneBool(kHammockOnStretcher, false)) {
        stretcher->DisableCatcher("CATHCER_BB");
    } else {
        stretcher->EnableCatcher("CATHCER_BB");
        stretcher->DisableCatcher("CATHCER_HAMMOCK");
        stretcher->HideObject("CH3-GirlsHouse-StretcherCU_hammock_f", 0.0f);
        // These two calls change the room's catchers, not the close-up's, so the women become
        // clickable as soon as the hammock is placed.
        EnableCatcher("CATCHER_WOMEN");
        DisableCatcher("GO_WITH_WOMEN");
    }
}

void CH3_GirlsHouse::ApplyLockCloseUpState()
{
    using namespace girlsHouse;
    CloseUpLoaderBase* lock = OpenCloseUp(kLockCloseUp);
    if (!lock)
        return;
    // An uncorroded lock can only be corroded. Returning early keeps the acid and shot patches on
    // screen.
    if (!GetSceneBool(kLockCorroded, false)) {
        lock->DisableCatcher("CATHCER_GUN");
        return;
    }
    // Once the lock is corroded, both patches go and the gun catcher replaces CATCHER_CASTLE.
    lock->HideObject("CH3-GirlsHouse-LockCU_aid-patch_f", 0.0f);
    lock->HideObject("CH3-GirlsHouse-LockCU_shot-patch_f", 0.0f);
    lock->EnableCatcher("CATHCER_GUN");
    lock->DisableCatcher("CATHCER_CASTLE");
}

} // namespace Zuvo
