// The town's story elements as functions of its profile keys: each routine shows every step done or
// not done, in the town and, when its close-up is open, in the close-up.

#include "locations/chapter3/CH3_Grass.h"

#include "app/ProfileVariables.h"
#include "locations/chapter3/CH3_GrassKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// Rectangle the hammer animation is clipped to, applied both when the hammer is used and at every
// rebuild of a broken fence.
constexpr char kHammer[] = "MolotokLomatZabor_VAO";
constexpr float kHammerClipX = 791.646f;
constexpr float kHammerClipY = 381.0f;
constexpr float kHammerClipWidth = 370.824f;
constexpr float kHammerClipHeight = 304.0f;
// Seconds the open lock stays on screen before the door's close-up closes itself.
constexpr float kGrassStatesDoorCloseDelay = 1.0f;

} // namespace

void CH3_Grass::ClipHammer(CloseUpLoaderBase& fence)
{
    if (VertexAnimObj* hammer = fence.FindVertexAnimObj(kHammer))
        hammer->SetClipRect(kHammerClipX, kHammerClipY, kHammerClipWidth, kHammerClipHeight);
}

// Resets the street's step-dependent pictures and the way up first, so each later block decides
// from its key alone and repeated runs give the same look.
void CH3_Grass::ApplyTownState(float fade)
{
    using namespace grass;
    HideObject("CH3-Grass_fence-02_f", 0.0f, 0.0f);
    HideObject("CH3-Grass_door-open-patch_f", 0.0f, 0.0f);
    DisableCatcher("CATHCER_GRASS_UP");
    HideObject("CH3-Grass_close-well_f", 0.0f, 0.0f);
    if (GetSceneBool(kRecipeTaken, false)) {
        DisableCatcher("CATCHER_RECEIPT_CU");
        HideObject("CH3-Grass_receipt_f", 0.0f, 0.0f);
    }
    // A broken fence swaps fence-01 for fence-02 with the fade, and taking the board hides
    // fence-02 again. A broken fence with the board still there shows fence-02; once the board is
    // taken, it shows neither.
    if (GetSceneBool(kFenceBroken, false)) {
        HideObject("CH3-Grass_fence-01_f", fade, 0.0f);
        ShowObject("CH3-Grass_fence-02_f", fade, 0.0f);
    }
    if (GetSceneBool(kBoardTaken, false)) {
        DisableCatcher("CATCHER_FENCE_CU");
        HideObject("CH3-Grass_fence-02_f", 0.0f, 0.0f);
    }
    // close-well shows only between the bowl's lowering and its taking.
    if (GetSceneBool(kBowlLowered, false))
        ShowObject("CH3-Grass_close-well_f", 0.0f, 0.0f);
    if (GetSceneBool(kBowlTaken, false)) {
        HideObject("CH3-Grass_close-well_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_WELL_CU");
    }
    // Once the lock is dissolved, the door close-up's catcher is off and the way up the street is
    // on.
    if (GetSceneBool(kLockDissolved, false)) {
        DisableCatcher("CATCHER_DOOR_CU");
        EnableCatcher("CATHCER_GRASS_UP");
        ShowObject("CH3-Grass_door-open-patch_f", fade, 0.0f);
    }
}

void CH3_Grass::ApplyFenceState(float fade)
{
    using namespace grass;
    CloseUpLoaderBase* fence = OpenCloseUp(kFenceCloseUp);
    if (!fence)
        return;
    // The sledgehammer and board catchers start off and CH3-BOARD starts hidden. Taking the ginger
    // enables the hammer, and the broken fence then turns it off again in favour of the board.
    fence->DisableCatcher("CATCHER_USE_SLEDGEHAMMER");
    fence->HideObject("CH3-BOARD", 0.0f);
    fence->DisableCatcher("CATCHER_TAKE_BOARD");
    if (GetSceneBool(kGingerTaken, false)) {
        fence->EnableCatcher("CATCHER_USE_SLEDGEHAMMER");
        fence->DisableCatcher("CATCHER_TAKE_GINGER");
        fence->HideObject("CH3-GINGER", fade);
    }
    if (GetSceneBool(kFenceBroken, false)) {
        ClipHammer(*fence);
        // Clipped first, then shown at its last frame, so a reopened close-up shows the broken
        // fence without replaying.
        fence->ShowVertexAnimationLastFrame(kHammer, 0.0f);
        fence->EnableCatcher("CATCHER_TAKE_BOARD");
        fence->DisableCatcher("CATCHER_USE_SLEDGEHAMMER");
    }
}

void CH3_Grass::ApplyWellState(float fade)
{
    using namespace grass;
    CloseUpLoaderBase* well = OpenCloseUp(kWellCloseUp);
    if (!well)
        return;
    // Both later catchers start off. CATCHER_CLICK_USE_BOWLER is left as the close-up has it until
    // the bowl is lowered.
    well->DisableCatcher("CATCHER_CLICK_BOWLER");
    well->DisableCatcher("CATCHER_CLICK_TAKE_BOWLER");
    if (GetSceneBool(kBowlLowered, false)) {
        well->DisableCatcher("CATCHER_CLICK_USE_BOWLER");
        well->EnableCatcher("CATCHER_CLICK_BOWLER");
        well->HideObject("CH3-Grass-WellCU_yes-water_f", fade);
    }
    // After the well has worked, the movie and both water pictures go, and only taking the bowl
    // remains.
    if (GetSceneBool(kWellWorked, false)) {
        for (const char* id : {"Well_MOV", "CH3-Grass-WellCU_no-water_f", "CH3-Grass-WellCU_yes-water_f"})
            well->HideObject(id, fade);
        well->DisableCatcher("CATCHER_CLICK_BOWLER");
        well->EnableCatcher("CATCHER_CLICK_TAKE_BOWLER");
    }
}

void CH3_Grass::ApplyDoorState(float fade)
{
    using namespace grass;
    CloseUpLoaderBase* door = OpenCloseUp(kDoorCloseUp);
    if (!door)
        return;
    // The open lock is hidden first so an undissolved lock shows closed. Once the lock is
    // dissolved, the open lock fades in and the close-up closes after one second.
    door->HideObject("CH3-Grass-DoorCU_lock-open_f", 0.0f);
    if (!GetSceneBool(kLockDissolved, false))
        return;
    door->ShowObject("CH3-Grass-DoorCU_lock-open_f", fade);
    CloseUpLoaderBase::CloseAfter(door, kGrassStatesDoorCloseDelay);
}

void CH3_Grass::ApplySmellState()
{
    using namespace grass;
    // The rose oil's look is left entirely to OfferLocationSmell.
    OfferLocationSmell(*this, kRoseOilSmell);
}

} // namespace Zuvo
