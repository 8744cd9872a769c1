// The street's story elements as functions of its profile keys: each routine shows every step done
// or not done, in the scene and, when its close-up is open, in the close-up.

#include "locations/chapter1/CH1_Street_New.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/CH1_Street_NewKeys.h"
#include "locations/chapter1/LocationSmell.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {

// Gaston's key opens the door; once Valerie's room has been read, the plague shuts the house until
// the doctor's mask is used on it.
bool CH1_Street_New::HouseWayOpen()
{
    using namespace street;
    return GetSceneInt(kDoorState, kDoorLocked) == kDoorOpen &&
           (!AfterRoomTest() || GetGlobalBool(kMaskUsed, false));
}

void CH1_Street_New::ApplyDoorState(float fade, bool announce)
{
    using namespace street;
    if (announce)
        ShowRemark(u"BB_C1_STREET_NEW_DOOR_CU_OPEN", 0.0f);
    const int state = GetSceneInt(kDoorState, kDoorLocked);
    CloseUpLoaderBase* closeUp = OpenCloseUp(kDoorCloseUp);
    if (state == kDoorOpen) {
        DisableCatcher("CATCHER_CLOSEUP_DOOR");
        if (door_)
            door_->SetClickable(true);
        EnableCatcher("CATHCER_TELEPORT_VALERY_HAUSE");
        return;
    }
    DisableCatcher("CATHCER_TELEPORT_VALERY_HAUSE");
    if (door_)
        door_->SetClickable(false);
    if (!closeUp)
        return;
    if (state == kKeyInLock) {
        closeUp->HideObject("CH1-Street-DoorCU_door-without-key_f", fade);
        closeUp->DisableCatcher("CATHCER_PUT_KEY");
        closeUp->EnableCatcher("CATHCER_OPEN");
    } else {
        closeUp->EnableCatcher("CATHCER_PUT_KEY");
        closeUp->DisableCatcher("CATHCER_OPEN");
    }
}

void CH1_Street_New::ApplyBrushState(float fade, bool announce)
{
    using namespace street;
    if (announce)
        ShowRemark(u"BB_C1_STREET_NEW_BRASH_CU_OPEN", 0.0f);
    if (GetSceneBool(kPinTaken, false))
        HideObject("CH1-Street_pin_f", fade, 0.0f);
    CloseUpLoaderBase* closeUp = OpenCloseUp(kGrapesCloseUp);
    if (closeUp && GetSceneBool(kWantedSeen, false))
        closeUp->DisableCatcher("CATCHER_CLOSEUP_NONE");

    const int state = GetSceneStep(kBrushState, kVineIntact, kVineIntact, kBlazonTaken);
    EnableCatcher("CATHCER_CHARACTER_ODOR");
    if (state == kVineIntact) {
        if (closeUp) {
            closeUp->ShowVertexAnimationFirstFrame("NOGVETKI_VAO", 0.0f);
            closeUp->DisableCatcher("CATHCER_TAKE_HEART");
        }
        return;
    }
    HideObject("CH1-Street_fleur-de-liss-patch_f", fade, 0.0f);
    if (state == kVineCut) {
        if (closeUp) {
            closeUp->EnableCatcher("CATHCER_TAKE_HEART");
            closeUp->DisableCatcher("CATHCER_CLICK_KNIFE");
        }
        return;
    }
    HideObject("CH1-Street_fleur-de-liss_f", fade, 0.0f);
    DisableCatcher("CATCHER_CLOSEUP_GRAPES");
    ApplySmellState();
}

// Once the blazon is taken the vine no longer covers the street's smell.
void CH1_Street_New::ApplySmellState()
{
    using namespace street;
    OfferLocationSmell(*this, kStreetSmell);
}

void CH1_Street_New::ApplyGastonState(float fade)
{
    using namespace street;
    DisableCatcher("CATCHER_GASON_HAND");
    // Pose 4's shadow goes too: nothing else takes it away once Gaston has left the street.
    for (const char* shadow : {"q_shadow1_f", "q_shadow2_f", "q_shadow3_f", "q_shadow4_f"})
        HideObject(shadow, fade, 0.0f);
    if (GetGlobalInt(kRoomNoteRead, 0) == 1 && GetGlobalInt(kRoomCylinderTaken, 0) == 1) {
        HideObject("STREETGASTON_1_VAO", fade, 0.0f);
        DisableCatcher("CATHCER_CHARACTER");
        EnableCatcher("CATHCER_TELEPORT_FAIR_SQUARE");
        return;
    }
    for (const char* pose : {"STREETGASTON_1_VAO", "STREETGASTON_2_VAO", "STREETGASTON_3_VAO", "STREETGASTON_3_IDLE_VAO",
                             "STREETGASTON_4_IDLE_VAO"})
        HideObject(pose, fade, 0.0f);
    if (GetSceneInt(kGastonState, kGastonStands) == kGastonHoldsKey) {
        PlayVertexAnimation("STREETGASTON_2_VAO", fade);
        DisableCatcher("CATHCER_CHARACTER");
        EnableCatcher("CATCHER_GASON_HAND");
        ShowObject("q_shadow2_f", fade, 0.0f);
    } else {
        ShowObject("STREETGASTON_1_VAO", fade, 0.0f);
        ShowObject("q_shadow1_f", fade, 0.0f);
        EnableCatcher("CATHCER_CHARACTER");
    }
    DisableCatcher("CATHCER_TELEPORT_FAIR_SQUARE");
}

void CH1_Street_New::ApplyNoteState()
{
    using namespace street;
    if (GetSceneBool(kAfterRoomApplied, false) && !GetSceneBool(kNoteTaken, false)) {
        EnableCatcher("CATCHER_CLOSEUP_NOTE");
        ShowObject("WINDOWPAPER_VAO", 0.0f, 0.0f);
    } else {
        DisableCatcher("CATCHER_CLOSEUP_NOTE");
        HideObject("WINDOWPAPER_VAO", 0.0f, 0.0f);
    }
}

} // namespace Zuvo
