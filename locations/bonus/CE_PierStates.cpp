// The pier's areas as functions of its profile keys: each routine shows every step done or not done,
// on the pier and, when its close-up is the open one, in the close-up; an area with nothing left to
// do turns its opener off and closes its close-up.

#include "locations/bonus/CE_Pier.h"

#include "app/ProfileVariables.h"
#include "hud/hints/HintGraph.h"
#include "locations/bonus/CE_PierKeys.h"
#include "locations/bonus/ShownObjects.h"
#include "locations/chapter1/LocationCommon.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

// The cursor kind and walk direction that RefreshBridge gives the forward catcher.
constexpr int kWalkCursor = 1;
constexpr int kWalkForward = 8;

// OpenCloseUp returns null when another close-up, or none, is open; then there is nothing to
// close.
void CloseIfOpen(CloseUpLoaderBase* closeUp)
{
    if (closeUp)
        CloseUpLoaderBase::Close(closeUp);
}

} // namespace

// With no token in, both pier patches and the close-up's orange are hidden, and the orange can't
// be taken. With the token in, the orange shows and ThrowBadge is held at its last frame, so the
// drop is not replayed. The taken block runs last, so its tray and hidden orange win over the coin
// block.
void CE_Pier::RefreshFruitMachine(float fade)
{
    using namespace pier;
    CloseUpLoaderBase* machine = OpenCloseUp(kFruitMachineCloseUp);
    if (!IsSceneFlagSet(kCoinInserted)) {
        ShowAll(*this, {"CE-Pier_orange-patch_f", "CE-Pier_without-orange-patch_f"}, false, fade);
        if (machine) {
            machine->DisableCatcher("CATHCER_CLICK_TAKE_ORANGE");
            machine->HideObject("CE-Pier-FrutiMachine_orange-patch_f", fade);
        }
    } else {
        // The machine shows its orange, not its empty tray, until the orange is taken.
        ShowObject("CE-Pier_orange-patch_f", fade, 0.0f);
        HideObject("CE-Pier_without-orange-patch_f", fade, 0.0f);
        if (machine) {
            machine->DisableCatcher("CATHCER_CLICK_INS_COIN");
            machine->EnableCatcher("CATHCER_CLICK_TAKE_ORANGE");
            machine->ShowObject("CE-Pier-FrutiMachine_orange-patch_f", fade);
            machine->ShowVertexAnimationLastFrame("ThrowBadge", 0.0f);
        }
    }
    if (!IsSceneFlagSet(kOrangeTaken))
        return;
    DisableCatcher("CATCHER_CLOSEUP_FRUTI_MACHINE");
    HideObject("CE-Pier_orange-patch_f", fade, 0.0f);
    ShowObject("CE-Pier_without-orange-patch_f", fade, 0.0f);
    CloseIfOpen(machine);
}

// Every object is hidden first and then shown from the flags, so any mix of flags gives one look,
// whatever was shown before. Example: with only the red rose in, both red roses show and the
// routine returns at the pair check.
void CE_Pier::RefreshChest(float fade)
{
    using namespace pier;
    const bool red = IsSceneFlagSet(kRedRoseIn);
    const bool white = IsSceneFlagSet(kWhiteRoseIn);
    const bool noteRead = IsSceneFlagSet(kNoteRead);
    const bool pawTaken = IsSceneFlagSet(kPawTaken);
    CloseUpLoaderBase* chest = OpenCloseUp(kChestCloseUp);
    ShowAll(*this,
            {"CE-Pier_chest-open-patch_f", "CE-Pier_red-rose_f", "CE-Pier_white-rose_f", "CE-Pier_waybill_f",
             "CE-Pier_paw-lion_f"},
            false, fade);
    if (chest) {
        chest->DisableCatcher("CATCHER_CLOSEUP_NOTE");
        chest->DisableCatcher("CATHCER_CLICK_TAKE_LION");
        ShowAll(*chest,
                {"CE-Pier-ChestCU_chest-open-patch_f", "CE-Pier-ChestCU_waybill-01_f", "CE-Pier-ChestCU_paw--lion_o",
                 "CE-Pier-ChestCU_white-rose_f", "CE-Pier-ChestCU_red-rose_f"},
                false, fade);
    }
    if (red) {
        ShowObject("CE-Pier_red-rose_f", fade, 0.0f);
        if (chest)
            chest->ShowObject("CE-Pier-ChestCU_red-rose_f", fade);
    }
    if (white) {
        ShowObject("CE-Pier_white-rose_f", fade, 0.0f);
        if (chest)
            chest->ShowObject("CE-Pier-ChestCU_white-rose_f", fade);
    }
    // With both roses in, the pier's single roses and its closed lock give way to the open chest,
    // and the lock catcher goes off. The close-up keeps its roses.
    if (!red || !white)
        return;
    ShowAll(*this, {"CE-Pier_red-rose_f", "CE-Pier_white-rose_f", "CE-Pier_chest-lock-close-patch_f"}, false, fade);
    ShowObject("CE-Pier_chest-open-patch_f", fade, 0.0f);
    if (chest) {
        chest->DisableCatcher("CATHCER_CLICK_INS_FIGURES");
        chest->ShowObject("CE-Pier-ChestCU_chest-open-patch_f", fade);
    }
    if (!noteRead) {
        ShowObject("CE-Pier_waybill_f", fade, 0.0f);
        if (chest) {
            chest->EnableCatcher("CATCHER_CLOSEUP_NOTE");
            chest->ShowObject("CE-Pier-ChestCU_waybill-01_f", fade);
        }
    }
    if (!pawTaken) {
        ShowObject("CE-Pier_paw-lion_f", fade, 0.0f);
        if (chest) {
            chest->EnableCatcher("CATHCER_CLICK_TAKE_LION");
            chest->ShowObject("CE-Pier-ChestCU_paw--lion_o", fade);
        }
    }
    if (noteRead && pawTaken) {
        DisableCatcher("CATCHER_CLOSEUP_CHEST");
        CloseIfOpen(chest);
    }
}

// The way into the boat's game lies in the boat's close-up: open once the tarpaulin is off, until
// the boat has sailed.
bool CE_Pier::BoatWayOpen()
{
    using namespace pier;
    return IsSceneFlagSet(kTarpaulinTaken) && !IsSceneFlagSet(kBoatSailedOff);
}

void CE_Pier::RefreshBoat(float fade)
{
    using namespace pier;
    const bool tarpaulin = IsSceneFlagSet(kTarpaulinTaken);
    const bool boxOpened = IsSceneFlagSet(kBoxOpened);
    const bool gameActive = IsSceneFlagSet(kBoatGameActive);
    const bool sailedOff = IsSceneFlagSet(kBoatSailedOff);
    CloseUpLoaderBase* boat = OpenCloseUp(kBoatCloseUp);
    // Every call also sets the hint graph's edge to the boat game from BoatWayOpen.
    SetHintGraphEdgeOpen(u"CE-Pier", u"CE-Pier-BoatMG", BoatWayOpen());
    // Once the boat has sailed, LodkaUplivaet is held at its last frame, so the boat stays gone on
    // every visit.
    if (sailedOff)
        ShowVertexAnimationLastFrame("LodkaUplivaet", 0.0f);
    // The way to the abbey street is off by default; only the final check below turns it on.
    DisableCatcher("CATHCER_TELEPORT_TO_ABBEY_STREET");
    if (boat) {
        boat->DisableCatcher("CATHCER_CLICK_OPEN_BOX");
        boat->DisableCatcher("CATHCER_TELEPORT_BOAT_MG");
        ShowAll(*boat, {"CE-Pier-boatCU_mermaid-01_f", "CE-Pier-boatCU_mermaid-02_f"}, false, fade);
    }
    if (tarpaulin) {
        HideObject("CE-Pier_tarpaulin-patch-01_f", fade, 0.0f);
        if (boat) {
            boat->EnableCatcher("CATHCER_TELEPORT_BOAT_MG");
            if (gameActive)
                boat->HideObject("CE-Pier-boatCU_mg-cover_f", fade);
            // The box can be prised only until it is open; after that, the lid shows opened from
            // CrowBarOpenTheLid's last frame.
            EnableIn(*boat, "CATHCER_CLICK_OPEN_BOX", !boxOpened);
            if (boxOpened)
                boat->ShowVertexAnimationLastFrame("CrowBarOpenTheLid", 0.0f);
        }
    }
    // This runs after the tarpaulin block, so once the boat has sailed, the game entry enabled
    // there is off again.
    if (sailedOff && boat)
        boat->DisableCatcher("CATHCER_TELEPORT_BOAT_MG");
    // With all four steps done, the boat's opener and the bridge remark go off and the abbey
    // street opens. OnMonologClosing calls this after RefreshBridge, so this disable of the bridge
    // remark wins.
    if (tarpaulin && IsSceneFlagSet(kSecateursTaken) && IsSceneFlagSet(kPineappleTaken) && sailedOff) {
        DisableCatcher("CATCHER_CLOSEUP_BOAT");
        DisableCatcher("CATHCER_CLICK_DESTROY_INFO");
        EnableCatcher("CATHCER_TELEPORT_TO_ABBEY_STREET");
    }
}

// A single flag drives the ladder: down enables the deck way, disables the ladder's opener and
// swaps the pier's ladder images. The close-up is not closed here; while it is open and the ladder
// is up, only its down images are hidden.
void CE_Pier::RefreshLadder(float fade)
{
    using namespace pier;
    const bool down = IsSceneFlagSet(kLadderDown);
    EnableIn(*this, "CATHCER_TELEPORT_TO_DECK_SHIP", down);
    EnableIn(*this, "CATCHER_CLOSEUP_LADDER", !down);
    ShowAll(*this, {"CE-Pier_ladder-up_f"}, !down, fade);
    ShowAll(*this, {"CE-Pier_ladder-down_f"}, down, fade);
    CloseUpLoaderBase* ladder = OpenCloseUp(kLadderCloseUp);
    if (!ladder)
        return;
    if (!down) {
        ShowAll(*ladder, {"CE-Pier-LadderCU_ladder-down_f", "CE-Pier-LadderCU_sight-patch-off_f"}, false, fade);
        return;
    }
    ShowAll(*ladder, {"CE-Pier-LadderCU_ladder-up_f", "CE-Pier-LadderCU_sight-patch-on_f", "CE-Pier-LadderCU_cogs_f"},
            false, fade);
    ShowAll(*ladder, {"CE-Pier-LadderCU_ladder-down_f", "CE-Pier-LadderCU_sight-patch-off_f"}, true, fade);
}

// Nothing changes until the bell tongue is taken; then the shoal's opener goes off and its open
// close-up closes.
void CE_Pier::RefreshShoal()
{
    using namespace pier;
    if (!IsSceneFlagSet(kBellTongueTaken))
        return;
    DisableCatcher("CATCHER_CLOSEUP_SHOAL");
    CloseIfOpen(OpenCloseUp(kShoalCloseUp));
}

void CE_Pier::RefreshWhalingGun(float fade)
{
    using namespace pier;
    const bool harpoon = IsSceneFlagSet(kHarpoonOn);
    const bool canvas = IsSceneFlagSet(kCanvasOn);
    // The shot and the cropping come from global keys shared with the ship deck. The shot is read
    // as an integer, with any nonzero value counting as shot.
    const bool shot = GetGlobalInt(kHarpoonShot, 0) != 0;
    const bool cropped = GetGlobalBool(kBananasCropped, false);
    const bool bananaTaken = IsSceneFlagSet(kBananaTaken);
    CloseUpLoaderBase* gun = OpenCloseUp(kWhalingGunCloseUp);
    // Every variable object is hidden first and then shown as the flags allow, so the look depends
    // only on the keys.
    ShowAll(*this,
            {"CE-Pier_tarpaulin-patch-02_f", "CE-Pier_CE-BANANA_2", "CE-Pier_harpoon-patch_f",
             "CE-Pier_tarpaulin-patch_f"},
            false, fade);
    if (gun) {
        gun->DisableCatcher("CATHCER_GUN");
        gun->DisableCatcher("CATHCER_I_DONT_TAKE_BANANA");
        ShowAll(*gun,
                {"Brezent", "CE-BANANA", "CE-Pier-WhalingGunCU_tarpaulin-patch_f", "CE-Pier-WhalingGunCU_rope_f",
                 "CE-Pier-WhalingGunCU_lever2_f"},
                false, fade);
    }
    if (harpoon) {
        ShowObject("CE-Pier_harpoon-patch_f", fade, 0.0f);
        if (gun)
            gun->ShowObject("CE-Pier-WhalingGunCU_rope_f", fade);
    }
    if (canvas) {
        ShowObject("CE-Pier_tarpaulin-patch_f", fade, 0.0f);
        if (gun)
            gun->ShowObject("CE-Pier-WhalingGunCU_tarpaulin-patch_f", fade);
    }
    if (harpoon && canvas) {
        if (gun) {
            gun->DisableCatcher("CATHCER_USE_CANVAS_HARPOON");
            EnableIn(*gun, "CATHCER_GUN", !shot);
        }
        // After the shot, the pier's tarpaulin swaps to its second image. The close-up shows
        // Brezent and the second lever, hides the rope and the first lever, and turns the banana
        // remark on.
        if (shot) {
            ShowObject("CE-Pier_tarpaulin-patch-02_f", fade, 0.0f);
            HideObject("CE-Pier_tarpaulin-patch_f", fade, 0.0f);
            if (gun) {
                gun->EnableCatcher("CATHCER_I_DONT_TAKE_BANANA");
                gun->ShowObject("Brezent", fade);
                ShowAll(*gun, {"CE-Pier-WhalingGunCU_rope_f", "CE-Pier-WhalingGunCU_lever1_f"}, false, fade);
                gun->ShowObject("CE-Pier-WhalingGunCU_lever2_f", fade);
            }
        }
    }
    // This runs after the shot block, so the banana remark enabled there goes off again once the
    // bananas are cropped. The loose banana then shows until it is taken.
    if (cropped) {
        HideObject("CE-Pier_CE-BANANA_1", fade, 0.0f);
        if (gun) {
            gun->DisableCatcher("CATHCER_I_DONT_TAKE_BANANA");
            gun->HideObject("CE-Pier-WhalingGunCU_banana_f", fade);
        }
        if (!bananaTaken) {
            ShowObject("CE-Pier_CE-BANANA_2", fade, 0.0f);
            if (gun)
                gun->ShowObject("CE-BANANA", 0.0f);
        }
    }
    // Taking the banana ends the area: its opener goes off and its close-up closes.
    if (!bananaTaken)
        return;
    DisableCatcher("CATCHER_CLOSEUP_WHALING_GUN");
    CloseIfOpen(gun);
}

// The forward catcher gets its cursor and direction on every call in which it is found. After the
// collapse, the bridge remark is on and the forward step is off, so the cut-scene can't start
// again.
void CE_Pier::RefreshBridge(float fade)
{
    using namespace pier;
    if (MotionCatcher* forward = FindMotionCatcher("CATHCER_CLICK_TELEPORT_FORWARD")) {
        forward->SetCursorKind(kWalkCursor);
        forward->SetWalkDirection(kWalkForward);
    }
    const bool destroyed = IsSceneFlagSet(kBridgeDestroyed);
    EnableIn(*this, "CATHCER_CLICK_DESTROY_INFO", destroyed);
    if (!destroyed)
        return;
    DisableCatcher("CATHCER_CLICK_TELEPORT_FORWARD");
    ShowAll(*this, {"CE-Pier_bridge-broken_f", "CE-Pier_bridge-chain-patch_f"}, false, fade);
}

} // namespace Zuvo
