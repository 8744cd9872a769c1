// The palace hall's story elements as functions of its profile keys: each routine shows every step
// done or not done, in the hall and, when its close-up is open, in the close-up.

#include "locations/chapter2/CH2_PalaceHall.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/PickUpOffer.h"
#include "locations/chapter2/CH2_PalaceHallDial.h"
#include "locations/chapter2/CH2_PalaceHallKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// Where the latches rest once the dial has opened them.
constexpr FPoint kOpenLatchPlaces[] = {{514.0f, 295.0f}, {512.0f, 359.0f}};

// Pieces of the closed safe that are hidden once it is open, among them all three latch sprites
// from the dial's table.
constexpr const char* kSafeInterior[] = {
    "OpenSafe_VAO",
    "CH2-PalaceHall-SafeCU_lock-safe_f",
    palace::kLatchSprites[0],
    palace::kLatchSprites[1],
    palace::kLatchSprites[2],
    "CH2-PalaceHall-SafeCU_lock-patch-01_f",
    "CH2-PalaceHall-SafeCU_lock-patch-02_f",
    "CH2-PalaceHall-SafeCU_lock-patch-03_f",
    "CH2-PalaceHall-SafeCU_pin-active_f",
};

} // namespace

// Rebuilds the safe from its scene keys. Each step depends only on its own keys, so calling this
// again repeats the same changes.
void CH2_PalaceHall::ApplySafeState(float fade, bool announce)
{
    using namespace palace;
    if (announce)
        ShowRemark(u"BB_C2_PALACE_HALL_SAFE_CU_OPEN", 0.0f);
    CloseUpLoaderBase* safe = OpenCloseUp(kSafeCloseUp);
    // The safe's catcher stays off until the picture has been slid twice, so the safe cannot be
    // reached behind it.
    DisableCatcher("CATCHER_SAFE_CU");
    if (GetSceneBool(kPictureMovedOnce, false))
        HideObject("CH2-PalaceHall_picture-01_f", fade, 0.0f);
    if (GetSceneBool(kPictureMovedTwice, false)) {
        HideObject("CH2-PalaceHall_picture-02_f", fade, 0.0f);
        DisableCatcher("CATCHER_BLUE_PICTURE");
        EnableCatcher("CATCHER_SAFE_CU");
    }
    // With the ear trumpet in place, the door animation is shown at its last frame and its catcher
    // is switched off.
    if (GetSceneBool(kTrumpetOnSafe, false) && safe) {
        safe->DisableCatcher("CATCHER_OPEN_SAFE");
        safe->ShowVertexAnimationLastFrame("OpenSafe_VAO", 0.0f);
    }
    const int latches = OpenLatches();
    // Only one or two open latches are moved, and only to kOpenLatchPlaces, which holds two
    // entries. At three they are hidden with the interior, and at zero they keep their places.
    // With one open latch, sprite 0 goes to (514, 295).
    if (safe && (latches == 1 || latches == 2))
        for (int latch = 0; latch < latches; ++latch)
            if (BaseGameObj* sprite = safe->FindObject(kLatchSprites[latch])) {
                sprite->x = kOpenLatchPlaces[latch].x;
                sprite->y = kOpenLatchPlaces[latch].y;
            }
    const bool open = GetSceneBool(kSafeOpen, false);
    // The dial handle fades out and stops taking the mouse, so an open safe cannot be turned
    // again.
    if (open && safe) {
        safe->DisableCatcher("CATCHER_OPEN_SAFE");
        for (const char* id : kSafeInterior)
            safe->HideObject(id, fade);
        if (handle_) {
            handle_->FadeTo(0, fade, 0);
            handle_->EnableMouse(false);
        }
    }
    // Hidden in the hall whether or not the close-up is open.
    if (open)
        HideObject("CH2-PalaceHall_picture-03_f", 0.0f, 0.0f);
    const bool fuseTaken = GetSceneBool(kFuseTaken, false);
    const bool letterTaken = GetSceneBool(kLetterTaken, false);
    const bool coinsTaken = GetSceneBool(kCoinsTaken, false);
    if (fuseTaken)
        HideObject("CH2-PalaceHall_fuse-patch_f", 0.0f, 0.0f);
    if (letterTaken)
        HideObject("CH2-PalaceHall_letter-m-patch_f", 0.0f, 0.0f);
    if (coinsTaken)
        HideObject("CH2-PalaceHall_coins-patch_f", 0.0f, 0.0f);
    if (safe) {
        // Nothing inside can be reached through the closed door.
        OfferPickUp(*safe, "inv_CH2-COINS_o", open && !coinsTaken);
        OfferPickUp(*safe, "inv_CH2-LETTER-M_o", open && !letterTaken);
        // The fuse lies under the coins.
        const bool fuseReachable = open && coinsTaken && !fuseTaken;
        OfferPickUp(*safe, "inv_CH2-FUSE_o", fuseReachable);
        if (fuseReachable)
            return;
    }
    // With all three items taken, the hall's safe catcher is switched off and an open close-up is
    // closed.
    if (fuseTaken && letterTaken && coinsTaken) {
        DisableCatcher("CATCHER_SAFE_CU");
        if (safe)
            CloseUpLoaderBase::Close(safe);
    }
}

// Starts from the unfired state: the library's info catcher instead of its teleport, no turn
// particles and no turn catcher. Later keys undo each of these.
void CH2_PalaceHall::ApplyCannonState(float fade, bool announce)
{
    using namespace palace;
    if (announce)
        ShowWrongItemRemark(u"BB_C2_PALACE_HALL_CANNON_CU_OPEN", 0.0f);
    CloseUpLoaderBase* cannon = OpenCloseUp(kCannonCloseUp);
    EnableCatcher("TELEPORT_CH2_LIBRARY_INFO");
    DisableCatcher("TELEPORT_CH2_LIBRARY");
    if (cannon) {
        cannon->HideObject("CH2-PalaceHall-CannonCU_turn-particles-patch_f", 0.0f);
        cannon->DisableCatcher("CATCHER_TURN_CANNON");
    }
    if (GetSceneBool(kFuseInCannon, false)) {
        if (cannon) {
            cannon->HideObject("CH2-PalaceHall-CannonCU_without-fuse_f", fade);
            cannon->HideObject("CH2-PalaceHall-CannonCU_turn-without-fuse_f", fade);
        }
        HideObject("CH2-PalaceHall_without-fuse-patch_f", 0.0f, 0.0f);
        HideObject("CH2-PalaceHall_turn-without-fuse-patch_f", 0.0f, 0.0f);
    }
    if (GetSceneBool(kGunpowderInCannon, false) && cannon)
        cannon->HideObject("CH2-PalaceHall-CannonCU_particles-patch_f", 0.0f);
    if (GetSceneBool(kHeadInCannon, false)) {
        if (cannon) {
            cannon->HideObject("CH2-PalaceHall-CannonCU_without-head_f", fade);
            cannon->HideObject("CH2-PalaceHall-CannonCU_turn-without-head_f", fade);
        }
        HideObject("CH2-PalaceHall_without-head-patch_f", 0.0f, 0.0f);
        HideObject("CH2-PalaceHall_turn-without-head-patch_f", 0.0f, 0.0f);
    }
    // Oiling is what switches the turn catcher on; a completed turn switches it off again.
    if (GetSceneBool(kCannonOiled, false)) {
        if (cannon) {
            cannon->HideObject("CH2-PalaceHall-CannonCU_rust_f", fade);
            cannon->EnableCatcher("CATCHER_TURN_CANNON");
        }
        HideObject("CH2-PalaceHall_rust-patch_f", 0.0f, 0.0f);
    }
    if (GetSceneBool(kCannonTurned, false)) {
        if (cannon) {
            // After the turn, the un-turned pieces go and the particle patch for the turned cannon
            // appears.
            for (const char* id : {"CH2-PalaceHall-CannonCU_particles-patch_f", "CH2-PalaceHall-CannonCU_without-fuse_f",
                                   "CH2-PalaceHall-CannonCU_without-head_f", "CH2-PalaceHall-CannonCU_without-turn_f"})
                cannon->HideObject(id, fade);
            cannon->ShowObject("CH2-PalaceHall-CannonCU_turn-particles-patch_f", fade);
            cannon->DisableCatcher("CATCHER_TURN_CANNON");
        }
        for (const char* id : {"CH2-PalaceHall_without-head-patch_f", "CH2-PalaceHall_without-fuse-patch_f",
                               "CH2-PalaceHall_cannon-patch_f"})
            HideObject(id, 0.0f, 0.0f);
    }
    // Once the cannon is lit, its close-up closes and the hall's catcher for it goes off.
    if (GetSceneBool(kCannonLit, false)) {
        if (cannon)
            CloseUpLoaderBase::Close(cannon);
        DisableCatcher("CATCHER_CANNON_CU");
    }
    if (GetSceneBool(kShotSeen, false)) {
        HideObject("CH2-PalaceHall_libruari-door_f", 0.0f, 0.0f);
        EnableCatcher("TELEPORT_CH2_LIBRARY");
        DisableCatcher("TELEPORT_CH2_LIBRARY_INFO");
        // Shown again after the shot, even though a head in the cannon hid it above.
        ShowObject("CH2-PalaceHall_turn-without-head-patch_f", 0.0f, 0.0f);
    }
}

// The journal entry switches off the add-note catcher; with the note also taken, the close-up
// closes and the hall's catcher for it goes off.
void CH2_PalaceHall::ApplyEdictState(bool announce)
{
    using namespace palace;
    if (announce)
        ShowRemark(u"BB_C2_ROYAL_EDICT_CU_OPEN", 0.0f);
    CloseUpLoaderBase* edict = OpenCloseUp(kEdictCloseUp);
    const bool noteTaken = GetSceneBool(kNoteTaken, false);
    const bool inJournal = GetSceneBool(kEdictInJournal, false);
    if (noteTaken)
        HideObject("CH2-PalaceHall_note-patch_f", 0.0f, 0.0f);
    if (inJournal && edict)
        edict->DisableCatcher("CATCHER_ADD_NOTE");
    if (inJournal && noteTaken) {
        if (edict)
            CloseUpLoaderBase::Close(edict);
        DisableCatcher("CATCHER_ROYAL_EDICT_CU");
    }
}

} // namespace Zuvo
