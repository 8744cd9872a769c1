/*
 * Runs the ship deck: it builds the scene from its profile keys on load, rocks the painted deck,
 * and finishes the figurines and ladder actions that OnFlagSlotAction and OnCaneHookAction start.
 * OnSceneLoaded plays the ambient and adds the dust. It then finds the background, starts the
 * rocking and builds the captain's door. It records a newly won weight game and may start the
 * cargo cut-scene before it redraws the door and the cargo hatch. The rocking runs on two timers
 * that re-arm each other. The figurine timer and the ladder animation's end each use up the held
 * item, set a scene key, complete an objective and unlock the input the action had locked.
 */
#include "locations/chapter1/CH1_Ship.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HardMode.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CH1_ShipKeys.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/SceneScreen.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

constexpr char16_t kShipAmbient[] = u"Res/Sounds/Music/ambients_ch1/ship.ogg";
constexpr char16_t kShipDoorAnimation[] = u"Dver01";
constexpr int kShipDoorLayer = 13;
constexpr int kLinearEasing = 0;
constexpr float kShipDoorOpenDelay = 0.25f;
constexpr float kShipLadderFade = 0.5f;
constexpr float kArrowHotX = 28.0f;
constexpr float kArrowHotY = 29.0f;
constexpr int kShipFigurinesObjective = 78;
constexpr int kShipLadderObjective = 79;

} // namespace

CH1_Ship::CH1_Ship(ZuvoAppBase* app, std::string backScene) : KeySceneBase(app, std::move(backScene), true) {}

CloseUpLoaderBase* CH1_Ship::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH1_Ship::ShowArrowCursor()
{
    ChangeCursor(kArrowCursor, kArrowHotX, kArrowHotY);
}

void CH1_Ship::OnSceneLoaded()
{
    using namespace ship;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kShipAmbient, true);
    AddLocationDust(*this);
    background_ = FindObject(kBackground);
    // StartRocking reads background_, so it must come after the lookup above.
    StartRocking();
    door_ = new VaoDoors(this, kShipDoorAnimation, kShipDoorLayer, FindObject("CATCHER_CLOSEUP_SHIP_OPEN_DOOR"), nullptr);
    // The door reacts to clicks only once the figurines are in; on a fresh profile the key reads
    // false.
    door_->SetClickable(GetSceneBool(kFigurinesIn, false));

    // The hatch opens on the one load that first sees the weight game won.
    if (LogMiniGameState(kWeightGame))
        SetSceneBool(kCargoOpen, true);
    // This check runs after the win is recorded, so the visit that first sees the win already
    // plays the video.
    if (!GetSceneBool(kCargoVideoSeen, false) && GetSceneBool(kCargoOpen, false))
        StartCargoCutScene();

    // Zero fades make the restored state appear at once on load.
    UpdateDoorState(false);
    UpdateCargoState(0.0f);
}

// The deck starts at the upper end of its swell; timers 0 and 1 then take it down and up for good.
void CH1_Ship::StartRocking()
{
    if (!background_)
        return;
    rockX_ = background_->x;
    // Example: a background placed at y = 100 with kRockDepth 5 starts at 95, sinks to 100 and
    // rises back to 95, so it sways between its painted spot and 5 above it.
    rockTopY_ = background_->y - kRockDepth;
    background_->SetPos(rockX_, rockTopY_);
    // A zero delay starts the first descent on the next timer pass.
    AddTimer(kRockDownTimer, 0.0f);
}

void CH1_Ship::OnTimer(int timerId)
{
    switch (timerId) {
    // Only StartRocking, after finding background_, and these two cases add the rock timers, so
    // background_ is set whenever they fire.
    case kRockDownTimer:
        background_->MoveTo(kLinearEasing, kRockSeconds, rockX_, rockTopY_ + kRockDepth);
        // Each half re-arms the other after the kRockSeconds its own move takes, so the moves
        // follow each other without a pause: a 6-second cycle.
        AddTimer(kRockUpTimer, kRockSeconds);
        break;
    case kRockUpTimer:
        background_->MoveTo(kLinearEasing, kRockSeconds, rockX_, rockTopY_);
        AddTimer(kRockDownTimer, kRockSeconds);
        break;
    case kFigurinesTimer:
        OnFigurinesTimer();
        break;
    default:
        break;
    }
}

// The figurines have settled in the flag slot: they leave the strip and the captain's door opens.
void CH1_Ship::OnFigurinesTimer()
{
    using namespace ship;
    // Releases the lock that OnFlagSlotAction set when the figurines went in.
    UnlockInput();
    InventoryPanel* inventory = GetInventory();
    inventory->ShowHeldItem(kHeldItemFade);
    inventory->ConsumeHeldItem();
    inventory->HideHeldItem(kHeldItemFade);
    ShowArrowCursor();
    SetSceneBool(kFigurinesIn, true);
    door_->StartDelayed(kShipDoorOpenDelay);
    CompleteHint(kShipFigurinesObjective);
    // With the figurines in, this hides the deck's figurine patch, swaps the flag catcher for the
    // door catcher and closes the door close-up.
    UpdateDoorState(false);
    PlaySfx("ch1_ship/door_open_latch");
    // Said of a success, so never replaced by the harder modes' refusals.
    if (GetHardMode() == kCasualMode)
        ShowRemark(u"BB_CH1_SHIP_CAPTAIN_DOOR_OPEN", 0.0f);
}

void CH1_Ship::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kDoorCloseUp) {
        // Reopening the door close-up after the figurines are in closes it again at once, after
        // the remark.
        UpdateDoorState(true);
    } else if (closeUpId == kHatchCloseUp) {
        ShowWrongItemRemark(u"BB_CH1_SHIP_HEAD_OPEN_CU", 0.0f);
        CloseUpLoaderBase* hatch = GetCurrentCloseUp();
        // Turning off the ladder's mouse input lets clicks reach the close-up's catcher. The clip
        // keeps the animation inside the backdrop, and without a backdrop it is left unclipped.
        VertexAnimObj* ladder = hatch->FindVertexAnimObj("CANE_TAKE_LADDER_VAO");
        const BaseGameObj* backdrop = hatch->FindObject("CH1-Ship-HatchCU_background_f");
        if (ladder) {
            ladder->EnableMouse(false);
            if (backdrop)
                ladder->SetClipRect(backdrop->x, backdrop->y, backdrop->width, backdrop->height);
        }
    }
}

void CH1_Ship::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace ship;
    // Every other animation's end is ignored here.
    if (animation->GetId() != "CANE_TAKE_LADDER_VAO")
        return;
    InventoryPanel* inventory = GetInventory();
    inventory->ShowHeldItem(kHeldItemFade);
    inventory->ConsumeHeldItem();
    // The hatch close-up is closed only if it is still the open one.
    if (CloseUpLoaderBase* hatch = OpenCloseUp(kHatchCloseUp))
        CloseUpLoaderBase::Close(hatch);
    SetSceneBool(kLadderDown, true);
    // The ladder patch fades in over 0.5 s, and the hold catcher gives way to the teleport into
    // the hold.
    UpdateCargoState(kShipLadderFade);
    CompleteHint(kShipLadderObjective);
    // Releases the lock that OnCaneHookAction set when the ladder animation started.
    UnlockInput();
}

} // namespace Zuvo
