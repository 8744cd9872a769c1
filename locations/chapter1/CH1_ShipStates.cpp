// The ship deck's two story elements as functions of its profile keys: the captain's door and the
// cargo hatch, each shown done or not done in the scene and, when its close-up is open, there.

#include "locations/chapter1/CH1_Ship.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/CH1_ShipKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
void CH1_Ship::UpdateDoorState(bool showRemark)
{
    using namespace ship;
    if (showRemark)
        ShowRemark(u"BB_CH1_SHIP_CAPTAIN_DOOR_CU_OPEN", 0.0f);
    DisableCatcher("CATCHER_CLOSEUP_SHIP_OPEN_DOOR");
    const bool figurinesIn = GetSceneBool(kFigurinesIn, false);
    CloseUpLoaderBase* doorCloseUp = OpenCloseUp(kDoorCloseUp);
    // The slot stands empty until the figurines are in; once in, they leave the slot at once as the
    // close-up closes: the door is what opens now.
    if (doorCloseUp)
        doorCloseUp->HideObject("CH1-Ship-doorCU_neptun_f", 0.0f);
    if (!figurinesIn)
        return;
    HideObject("CH1-Ship_neptune-figurines-patch_f", 0.0f, 0.0f);
    DisableCatcher("CATCHER_CLOSEUP_FLAG");
    EnableCatcher("CATCHER_CLOSEUP_SHIP_OPEN_DOOR");
    if (doorCloseUp)
        CloseUpLoaderBase::Close(doorCloseUp);
}

void CH1_Ship::UpdateCargoState(float fadeTime)
{
    using namespace ship;
    DisableCatcher("CATCHER_CARGO_HOLD");
    DisableCatcher("CATCHER_TELEPORT_TO_CARGO_HOLD");
    if (GetSceneBool(kCargoOpen, false) && GetSceneBool(kCargoVideoSeen, false)) {
        if (VertexAnimObj* cargo = FindVertexAnimObj("CARGO_VAO"))
            cargo->StopAnimation(true);
        HideObject("CARGO_VAO", 0.0f, 0.0f);
        DisableCatcher("CATCHER_MG_WEIGHT");
        HideObject("CH1-Ship_close-cargo-hold-patch_f", 0.0f, 0.0f);
        EnableCatcher("CATCHER_CARGO_HOLD");
        DisableCatcher("CATCHER_SHIP_HOLD");
        DisableCatcher("CATCHER_GRATE");
    }
    if (GetSceneBool(kLadderDown, false)) {
        DisableCatcher("CATCHER_CARGO_HOLD");
        EnableCatcher("CATCHER_TELEPORT_TO_CARGO_HOLD");
        ShowObject("CH1-Ship_ladder-patch_f", fadeTime, 0.0f);
    } else {
        HideObject("CH1-Ship_ladder-patch_f", fadeTime, 0.0f);
    }
}

} // namespace Zuvo
