// The deck's looks as functions of its profile keys, all without fade: the deck itself, and the
// wheel's and the bell's close-ups when they are the open one.

#include "locations/bonus/CE_DeckShip.h"

#include "app/ProfileVariables.h"
#include "locations/bonus/CE_DeckShipKeys.h"
#include "locations/bonus/ShownObjects.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

// Objective completed once the deck sees the hidden-object scene done.
constexpr int kDeckShipStatesHiddenObjectsObjective = 480;

// The bell's rope and its ringing stay inside the bell's frame.
constexpr float kBellClipLeft = 371.0f;
constexpr float kBellClipTop = 49.0f;
// The clip is given by centre and size, so the square's centre is 371 + 534/2 = 638 across and 49
// + 534/2 = 316 down.
constexpr float kBellClipSize = 534.0f;

} // namespace

// Each part only hides or disables once its flag is set, except the bell animation and the two
// teleports, which are switched either way.
void CE_DeckShip::UpdateDeck()
{
    using namespace deckship;
    ShowAll(*this, {"KOLOKOL_VAO"}, GetSceneBool(kClapperFitted, false), 0.0f);

    if (GetSceneBool(kWheelTaken, false)) {
        DisableCatcher("CATCHER_CONTROL_WHEEL");
        HideObject("CE-DeckShip_wheel_f", 0.0f, 0.0f);
    }

    const bool doorOpened = GetSceneBool(kDoorOpened, false);
    // cabinDoor_ is null until OnSceneLoaded builds it.
    if (doorOpened) {
        if (cabinDoor_)
            cabinDoor_->SetClickable(true);
        DisableCatcher("CATCHER_KEYCU");
    }
    EnableIn(*this, "CATHCER_TELEPORT_CE-FEMALECAPTAINCABIN", doorOpened);

    const bool tarpaulinCut = GetSceneBool(kTarpaulinCut, false);
    if (tarpaulinCut) {
        DisableCatcher("CATCHER_OPEN_CU");
        HideObject("CE-DeckShip_brezent-patch_f", 0.0f, 0.0f);
    }
    EnableIn(*this, "CATHCER_TELEPORT_DECKSHIP_HO", tarpaulinCut);

    // Must follow the line above: once the hidden-object scene is done, its teleport stays off
    // even though the tarpaulin is cut.
    if (GetGlobalInt(kHiddenObjectsComplete, 0) != 0) {
        CompleteHint(kDeckShipStatesHiddenObjectsObjective);
        DisableCatcher("CATHCER_TELEPORT_DECKSHIP_HO");
    }

    if (GetSceneBool(kBananasCut, false)) {
        ShowAll(*this, {"BANAN_VAO", "CORD_VAO"}, false, 0.0f);
        DisableCatcher("CATHCER_CATHCER_USE_KNIFE");
        DisableCatcher("CATHCER_BB_BANAN");
    }
}

void CE_DeckShip::UpdateWheelCloseUp()
{
    using namespace deckship;
    // Does nothing unless the wheel close-up is the open one, which the dereference below relies
    // on.
    if (GetOpenCloseUpId() != kWheelCloseUp)
        return;
    CloseUpLoaderBase& wheel = *GetCurrentCloseUp();
    const bool unscrewed = GetSceneBool(kNutUnscrewed, false);
    if (unscrewed) {
        // The nut's animation is held on its last frame, so the nut shows as removed on a later
        // visit.
        wheel.ShowVertexAnimationLastFrame("UNSCREWTHENUT_VAO", 0.0f);
        wheel.DisableCatcher("CATHCER_UNSCREW");
    }
    EnableIn(wheel, "TAKE_HELM", unscrewed);
}

void CE_DeckShip::UpdateKeyCloseUp()
{
    using namespace deckship;
    if (GetOpenCloseUpId() != kBellCloseUp)
        return;
    CloseUpLoaderBase& bell = *GetCurrentCloseUp();
    // The open-door piece that the bell's finished animation shows is hidden again on each
    // refresh.
    bell.HideObject("CH3-ParentsHouse-KeyMG_open-door_f", 0.0f);
    for (const char* id : {"CH3-ParentsHouse-KeyCU_rope_f", "BELLKNOCKS_VAO"})
        if (BaseGameObj* clipped = bell.FindObject(id))
            clipped->SetClipRect(kBellClipLeft + kBellClipSize / 2, kBellClipTop + kBellClipSize / 2, kBellClipSize,
                                 kBellClipSize);

    const bool clapperFitted = GetSceneBool(kClapperFitted, false);
    // The bell rings only with the clapper fitted; without it, the return leaves the rope and the
    // clapper catcher as they are.
    EnableIn(bell, "CATHCER_CLICK_BELL_CLAPPPER", clapperFitted);
    if (!clapperFitted)
        return;
    bell.HideObject("CH3-ParentsHouse-KeyCU_rope_f", 0.0f);
    bell.DisableCatcher("CATHCER_CLAPPER");
    bell.ShowVertexAnimationFirstFrame("BELLKNOCKS_VAO", 0.0f);
}

} // namespace Zuvo
