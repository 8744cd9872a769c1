// The Versailles entrance's story elements as functions of its profile keys: each routine shows every
// step done or not done, in the scene and, when its close-up is open, in the close-up.

#include "locations/chapter2/CH2_VersailleEntrance.h"

#include "app/ProfileVariables.h"
#include "locations/chapter2/CH2_VersailleEntranceKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

// Before the destruction the open door only starts it: its pointer shows the way in.
constexpr int kIntoThePalace = 7;

} // namespace

// The horseshoe key is read once because it drives two things: the scene patch, which hides as
// soon as the horseshoe is taken, and the later decision to retire the diary altogether.
void CH2_VersailleEntrance::ApplyDiaryState(float fade)
{
    using namespace versailles;
    const bool horseshoeTaken = GetSceneBool(kHorseshoeTaken, false);
    CloseUpLoaderBase* diary = OpenCloseUp(kDiaryCloseUp);
    if (horseshoeTaken)
        HideObject("CH2-VersailleEntrance_horseshoe-patch_f", fade, 0.0f);
    // Until the diary is noted nothing else changes, so the journal catcher and the scene's diary
    // catcher stay live even with the horseshoe gone.
    if (!GetSceneBool(kDiaryNoted, false))
        return;
    if (diary)
        diary->DisableCatcher("CATHCER_CLICK_ADD_TO_JOURNAL");
    // The diary's scene catcher goes, and an open diary close-up shuts, only once both the note
    // and the horseshoe are done; either one alone leaves the diary reachable.
    if (horseshoeTaken) {
        DisableCatcher("CATCHER_CLOSEUP_DIARY");
        if (diary)
            CloseUpLoaderBase::Close(diary);
    }
}

void CH2_VersailleEntrance::ApplyWindowState(float fade)
{
    using namespace versailles;
    // Both take catchers start off and are turned back on step by step, so every call gives the
    // same result. With nothing done, neither take works. With the glass cut, only the cloak can
    // be taken. With the cloak taken, only the sword's piece can be taken.
    CloseUpLoaderBase* window = OpenCloseUp(kWindowCloseUp);
    if (window) {
        window->DisableCatcher("CATHCER_CLICK_TAKE_SWORD");
        window->DisableCatcher("CATHCER_CLICK_TAKE_MUSKETEERS");
    }
    if (GetSceneBool(kGlassCut, false)) {
        HideObject("CH2-VersailleEntrance_window-hole-patch_f", fade, 0.0f);
        if (window) {
            window->DisableCatcher("CATHCER_CLICK_APPLY_RING");
            window->EnableCatcher("CATHCER_CLICK_TAKE_MUSKETEERS");
            window->HideObject("CH2-VersailleEntrance-WindowCU_close-hole_f", fade);
            window->HideObject("RingGlass", fade);
        }
    }
    if (GetSceneBool(kCloakTaken, false) && window) {
        window->DisableCatcher("CATHCER_CLICK_TAKE_MUSKETEERS");
        window->EnableCatcher("CATHCER_CLICK_TAKE_SWORD");
        window->HideObject("CH1-CLOAK-MUSKETEERS", fade);
    }
    // Taking the sword's piece ends the window whatever the other keys say: its scene catcher goes
    // and an open close-up is closed.
    if (GetSceneBool(kSwordPieceTaken, false)) {
        DisableCatcher("CATCHER_CLOSEUP_WINDOW");
        if (window)
            CloseUpLoaderBase::Close(window);
    }
}

void CH2_VersailleEntrance::ApplyMusketeerState(float fade)
{
    using namespace versailles;
    // The hint catcher starts off and is turned back on below only once the sword is given, so the
    // statue's hint cannot be opened before that.
    CloseUpLoaderBase* statue = OpenCloseUp(kMusketeerCloseUp);
    if (statue)
        statue->DisableCatcher("CATCHER_CLOSEUP_HINT");
    if (!GetSceneBool(kSwordGiven, false))
        return;
    HideObject("CH2-VersailleEntrance_without-sword-01-patch_f", fade, 0.0f);
    HideObject("CH2-VersailleEntrance_without-sword-02-patch_f", fade, 0.0f);
    // The statue stays openable from the scene after the sword is back, until its hint is noted.
    if (GetSceneBool(kHintNoted, false))
        DisableCatcher("CATCHER_CLOSEUP_MUSKETEER");
    if (statue) {
        statue->EnableCatcher("CATCHER_CLOSEUP_HINT");
        statue->DisableCatcher("CATHCER_CLICK_APPLY_SWORD");
        statue->HideObject("CH2-VersailleEntrance-MusketeerCU_without-sword-01_f", fade);
        statue->HideObject("CH2-VersailleEntrance-MusketeerCU_without-sword-02_f", fade);
        statue->HideObject("CH2-VersailleEntrance-MusketeerCU_hand-up_f", fade);
    }
}

void CH2_VersailleEntrance::ApplyDoorState(float fade)
{
    using namespace versailles;
    // The wheels are redrawn from their keys on every call. A fade of 0 snaps them into place, and
    // the fade passed by TurnWheel animates the wheel just turned.
    CloseUpLoaderBase* lock = OpenCloseUp(kDoorCloseUp);
    if (lock)
        DrawWheels(*lock, fade);
    // The fake door is set to a walk pointer facing kIntoThePalace on every call. Then every
    // door-related catcher and the halberd are switched off, and only the branch below that
    // matches the saved keys turns its pieces back on.
    if (MotionCatcher* fakeDoor = FindMotionCatcher("CATHCER_CLICK_FAKE_TELEPORT")) {
        fakeDoor->SetCursorKind(MotionCatcher::kCursorWalk);
        fakeDoor->SetWalkDirection(kIntoThePalace);
    }
    DisableCatcher("CATHCER_CLICK_FAKE_TELEPORT");
    HideObject("CH2-HALBERD", fade, 0.0f);
    DisableCatcher("CATHCER_TELEPORT_PALACE_HALL");
    if (lock) {
        // The wheels only turn once the statue's hint told the player what they are for.
        const bool hinted = GetSceneBool(kHintNoted, false);
        // The close-up's code catchers are numbered 1 to kWheelCount, while the wheel keys and
        // wheel pictures are numbered from 0.
        for (int wheel = 1; wheel <= kWheelCount; ++wheel) {
            const std::string catcher = "CATHCER_CLICK_CODE_" + std::to_string(wheel);
            if (hinted)
                lock->EnableCatcher(catcher);
            else
                lock->DisableCatcher(catcher);
        }
        // The lock's info catcher is switched off once the hint is noted, and nothing here turns
        // it back on.
        if (hinted)
            lock->DisableCatcher("CATHCER_CLICK_LOCK_INFO");
    }
    const bool destroyed = GetSceneBool(kDestroyed, false);
    // When the door is unlocked but not yet destroyed, only the fake door works; the return skips
    // the block below, so the halberd stays hidden.
    if (GetSceneBool(kDoorUnlocked, false)) {
        DisableCatcher("CATCHER_CLOSEUP_DOOR");
        if (!destroyed) {
            EnableCatcher("CATHCER_CLICK_FAKE_TELEPORT");
            return;
        }
        // After the destruction, the palace hall teleport and the door object take over from the
        // fake door, which stays disabled.
        EnableCatcher("CATHCER_TELEPORT_PALACE_HALL");
        if (door_)
            door_->SetClickable(true);
    }
    // This block looks only at the destroyed key, not the unlocked one. The halberd shows again
    // only while it has not been taken.
    if (destroyed) {
        if (!GetSceneBool(kHalberdTaken, false))
            ShowObject("CH2-HALBERD", fade, 0.0f);
        HideObject("CH2-VersailleEntrance_broken-statue-patch_f", fade, 0.0f);
    }
}

} // namespace Zuvo
