// The abbey's story elements as functions of its profile keys: each routine shows every step done or
// not done, in the nave and, when its close-up is the open one, in the close-up. The monk has his own
// file.

#include "locations/bonus/CE_Abbey.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "hud/HoMsg.h"
#include "locations/bonus/CE_AbbeyKeys.h"
#include "locations/bonus/ShownObjects.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// The door to the roof stays a little after the key has turned, so that its opening is seen.
constexpr float kRoofDoorCloseFactor = 2.5f;

} // namespace

// Only when the lens is in does the close-up close, after twice the fade, and both the close-up
// click and the nave catcher are turned off.
void CE_Abbey::RestoreTelescope(float fade, bool opened)
{
    using namespace abbey;
    if (opened)
        ShowRemark(u"BB_CE_ABBEY_TELESCOPE_CU_OPEN", 0.0f);
    // A missing key reads as 0 and counts as no lens.
    const bool lensIn = GetSceneInt(kTelescopeState, 0) == kLensIn;
    // OpenCloseUp is null unless this close-up is the open one; nave objects below are updated
    // either way.
    if (CloseUpLoaderBase* telescope = OpenCloseUp(kTelescopeCloseUp)) {
        ShowAll(*telescope, {"CE-Abbey-Telescope_lens_f"}, lensIn, fade);
        if (lensIn) {
            CloseUpLoaderBase::CloseAfter(telescope, 2 * fade);
            telescope->DisableCatcher("CATHCER_TELESCOPE_CLICK");
        }
    }
    if (lensIn)
        DisableCatcher("CATCHER_CU_TELESCOPE");
    ShowAll(*this, {"CE-Abbey_beam-01_lm2", "CE-Abbey_beam-02_lm2", "CE-Abbey_lens_f"}, lensIn, fade);
}

void CE_Abbey::RestoreAlchemistHidingPlace(float fade, bool opened)
{
    using namespace abbey;
    if (opened)
        ShowRemark(u"BB_CE_ABBEY_ALCHEMISTHIDINGPLACE_CU_OPEN", 0.0f);
    // The repaired device in the nave only shows while it flies into the strip.
    HideObject("CE-Abbey_repaired-scentcatcher_f", 0.0f, 0.0f);
    // Until the lens is in, the hiding place cannot be opened and nothing else in it is updated.
    if (GetSceneInt(kTelescopeState, 0) != kLensIn) {
        DisableCatcher("CATCHER_CU_ALCHEMISTHIDINGPLACE");
        return;
    }
    ShowVertexAnimationLastFrame("CONVOYDRIVINGAROUND_VAO", 0.0f);
    CloseUpLoaderBase* place = OpenCloseUp(kHidingPlaceCloseUp);
    const bool noteRead = GetSceneBool(kNoteRead, false);
    if (noteRead) {
        if (place) {
            place->HideObject("CE-Abbey-AlchemistHidingPlaceCU_note_f", fade);
            place->DisableCatcher("CATCHER_ALCHEMISTHIDINGPLACE_NOTES");
        }
        ShowAll(*this, {"CE-Abbey_note_f"}, false, fade);
    }
    // The steps are ordered, so the tests below with >= kDeviceIn cover both the device put in and
    // the device taken.
    const int state = GetSceneStep(kAlchemistState, kHidingEmpty, kHidingEmpty, kDeviceTaken);
    if (place) {
        EnableIn(*place, "CATHCER_ALCHEMISTHIDINGPLACE_SMELL_TAKE", state == kDeviceIn);
        // The flask shows while either the flask or the device is in.
        ShowAll(*place, {"CE-Abbey-AlchemistHidingPlaceCU_smell-colba_f"}, state == kFlaskIn || state == kDeviceIn,
                fade);
        ShowAll(*place, {"CE-Abbey-AlchemistHidingPlaceCU_smell_f"}, state == kDeviceIn, fade);
        if (state == kHidingEmpty)
            place->HideObject("CE-Abbey-AlchemistHidingPlaceCU_repaired-scentcatcher_f", fade);
        if (state >= kDeviceIn)
            place->DisableCatcher("CATHCER_ALCHEMISTHIDINGPLACE_CLICK");
        if (state == kDeviceTaken) {
            place->HideObject("CE-Abbey-AlchemistHidingPlaceCU_bg_f", fade);
            // The close-up closes only when the device is taken and the note is read, matching the
            // nave catcher test at the end.
            if (noteRead)
                CloseUpLoaderBase::CloseAfter(place, 2 * fade);
        }
    }
    ShowAll(*this, {"CE-Abbey_bulb-done_f"}, state == kDeviceIn, fade);
    if (state >= kDeviceIn)
        HideObject("CE-Abbey_bulb_f", fade, 0.0f);
    // E.g. with the device taken but the note unread, the catcher stays on so the note can still
    // be read.
    EnableIn(*this, "CATCHER_CU_ALCHEMISTHIDINGPLACE", state != kDeviceTaken || !noteRead);
}

void CE_Abbey::RestoreChurchAccessories(float fade, bool opened)
{
    using namespace abbey;
    if (opened)
        ShowRemark(u"BB_CE_ABBEY_CHURCHACCESSORIES_CU_OPEN", 0.0f);
    const int state = GetSceneStep(kBoxState, kBoxClosed, kBoxClosed, kMyrrhTaken);
    // True for kBoxOpen and every later step.
    const bool open = state >= kBoxOpen;
    if (CloseUpLoaderBase* box = OpenCloseUp(kBoxCloseUp)) {
        EnableIn(*box, "CATHCER_CHURCHACCESSORIES_CLICK", !open);
        EnableIn(*box, "CATHCER_CHURCHACCESSORIES_TAKE", state == kBoxOpen);
        ShowAll(*box, {"CE-Abbey-ChurchAccessoriesCU_open_f"}, open, fade);
        ShowAll(*box, {"CE-Abbey-ChurchAccessoriesCU_opener_f"}, state == kOpenerIn, fade);
        // The box closes without delay once the myrrh is gone.
        if (state == kMyrrhTaken)
            CloseUpLoaderBase::CloseAfter(box, 0.0f);
    }
    ShowAll(*this, {"CE-Abbey_opener-patch_f"}, state == kOpenerIn, fade);
    if (open)
        ShowAll(*this, {"CE-Abbey_close-box-without-opener-patch_f"}, false, fade);
    // At kBoxOpen the without-myrrh patch is hidden; when the myrrh is taken it is shown and the
    // myrrh patch hidden.
    if (state == kBoxOpen)
        ShowAll(*this, {"CE-Abbey_without-myrrh-patch_f"}, false, fade);
    if (state == kMyrrhTaken) {
        ShowAll(*this, {"CE-Abbey_without-myrrh-patch_f"}, true, fade);
        ShowAll(*this, {"CE-Abbey_myrrh-patch_f"}, false, fade);
        DisableCatcher("CATCHER_CU_CHURCHACCESSORIES");
    }
}

void CE_Abbey::RestoreDoorToTheRoof(float fade, bool opened)
{
    using namespace abbey;
    if (opened)
        ShowWrongItemRemark(u"BB_CE_ABBEY_DOORTOROOF_CU_OPEN", 0.0f);
    const int state = GetSceneStep(kRoofDoorState, kRoofDoorLocked, kRoofDoorLocked, kRoofDoorOpen);
    const bool open = state == kRoofDoorOpen;
    if (CloseUpLoaderBase* door = OpenCloseUp(kRoofDoorCloseUp)) {
        EnableIn(*door, "CATHCER_DOORTOTHEROOF_CLICK", !open);
        ShowAll(*door, {"CE-Abbey-DoorToTheRoofCU_key-in_f"}, state == kRoofKeyIn, fade);
        ShowAll(*door, {"CE-Abbey-DoorToTheRoofCU_key-in2_f"}, open, fade);
        // The door closes after 2.5 times the fade, e.g. 1 second for a fade of 0.4.
        if (open)
            CloseUpLoaderBase::CloseAfter(door, kRoofDoorCloseFactor * fade);
    }
    ShowAll(*this, {"CE-Abbey_key-patch_f"}, state == kRoofKeyIn, fade);
    // The teleport to the roof works only once the door is open.
    EnableIn(*this, "CATHCER_TELEPORT_ROOF", open);
    if (open) {
        // The door's animation jumps to its last frame, so it is seen open without playing again.
        ShowVertexAnimationLastFrame("ABBEYRIGHTDOOR_VAO", 0.0f);
        DisableCatcher("CATCHER_CU_DOORTOTHEROOF");
    }
}

} // namespace Zuvo
