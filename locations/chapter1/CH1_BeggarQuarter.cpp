/*
 * Runs the beggars' quarter. It builds a swaying foreground tree and the clock's two hands as
 * custom objects, restores the room from profile keys on load, and drives the bowl's clay, the
 * ship and the corroding door lock through animation events and timers. Loading sets up the gate
 * and workshop doors, writes the clock hands' first angles once, and then applies the bowl, door
 * and clock states. Each later event writes its key before applying the matching state again. The
 * lock sequence chains animation markers, a timer and the final animation's end to open the
 * workshop door.
 */
#include "locations/chapter1/CH1_BeggarQuarter.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CH1_BeggarQuarterKeys.h"
#include "locations/chapter1/CH1_BeggarQuarterRotArrow.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter1/LocationSmell.h"
#include "objects/MagicParticleEffect.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/FgBranch.h"
#include "scene/MotionCatcher.h"
#include "scene/ObjectDescription.h"
#include "scene/VaoDoors.h"

#include <utility>

namespace Zuvo {
namespace {

constexpr int kBeggarQuarterDoorLayer = 10;
constexpr char kBeggarQuarterTree[] = "CH1-BeggarQuarter_tree-programmer-animation_f";
constexpr float kBeggarQuarterTreeSwayX = -2.0f;
constexpr float kBeggarQuarterTreeSwayY = 1.0f;
constexpr float kBeggarQuarterTreeShift = 5.0f;
constexpr float kClayFade = 0.3f;
constexpr float kLockPatchSlowFade = 2.0f;
constexpr float kLockPatchFade = 0.5f;
constexpr float kLockDownDelay = 3.0f;
constexpr int kCorrosionStartMarker = -210;
constexpr int kCorrosionSmokeMarker = -220;
constexpr int kShipObjective = 48;
constexpr int kClayObjective = 49;
constexpr int kBeggarQuarterLockObjective = 53;

} // namespace

CH1_BeggarQuarter::CH1_BeggarQuarter(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH1_BeggarQuarter::OpenCloseUp(const char* closeUpId) const
{
    // Null unless the open close-up is the one of that id; the comparison is by string value.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

CH1_BeggarQuarter::RotArrow* CH1_BeggarQuarter::ClockHand(const char* id) const
{
    CloseUpLoaderBase* clock = OpenCloseUp(kClockCloseUp);
    // Null when the clock close-up is not open, or when the object of that id is not a RotArrow.
    return clock ? dynamic_cast<RotArrow*>(clock->FindObject(id)) : nullptr;
}

BaseGameObj* CH1_BeggarQuarter::CreateObject(const std::string& id, const ObjectDescription& description)
{
    // Only the tree's id is built as an FgBranch from its description; every other id goes to the
    // base factory.
    if (id != kBeggarQuarterTree)
        return KeySceneBase::CreateObject(id, description);
    return FgBranch::FromDescription(this, description, kBeggarQuarterTreeSwayX, kBeggarQuarterTreeSwayY, kBeggarQuarterTreeShift);
}

BaseGameObj* CH1_BeggarQuarter::CreateCloseUpObject(const std::string& id, const ObjectDescription& description)
{
    using namespace beggar;
    // Only the two clock hands are created here; every other id gets null.
    if (id == kSmallHand || id == kBigHand)
        return new RotArrow(this, description);
    return nullptr;
}

void CH1_BeggarQuarter::OnSceneLoaded()
{
    using namespace beggar;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    AddLocationDust(*this);
    // Both doors sit on layer 10 and are tied to their transition catchers.
    gateDoor_ = new VaoDoors(this, u"BeggarQuarterGate", kBeggarQuarterDoorLayer, FindObject("CATHCER_T_NOTRE_DAMME"), nullptr);
    workshopDoor_ =
        new VaoDoors(this, u"BeggarQuarterDoor", kBeggarQuarterDoorLayer, FindObject("CATHCER_JAQUEFROISWORKSHOP"), nullptr);

    ApplyHiddenObjectState();
    // The first angles are saved only on the first load, so hands the player has turned keep their
    // saved angles on later visits.
    if (!GetSceneBool(kHandAnglesWritten, false)) {
        SetSceneBool(kHandAnglesWritten, true);
        RotArrow::SaveAngle(kSmallHand, kSmallHandFirstAngle);
        RotArrow::SaveAngle(kBigHand, kBigHandFirstAngle);
    }
    ApplyBowlState(0.0f, false);
    ApplyDoorState(0.0f);

    if (MotionCatcher* toPort = FindMotionCatcher("CATHCER_CLICK_FOR_TELEPORTATION_TO_PORT")) {
        toPort->SetCursorKind(MotionCatcher::kCursorWalk);
        toPort->SetWalkDirection(1);
    }
    // Until the port video has been seen, the click catcher stands in for the port transition;
    // after that, the plain transition catcher is used.
    if (!GetSceneBool(kPortVideoSeen, false)) {
        EnableCatcher("CATHCER_CLICK_FOR_TELEPORTATION_TO_PORT");
        DisableCatcher("CATHCER_T_PORT");
    } else {
        DisableCatcher("CATHCER_CLICK_FOR_TELEPORTATION_TO_PORT");
        EnableCatcher("CATHCER_T_PORT");
    }
    OfferLocationSmell(*this, kFlySmell);
    ApplyClockState(0.0f, false);
}

void CH1_BeggarQuarter::OnTimer(int timerId)
{
    // kLockDownTimer is set when the corrosion smoke marker is reached; kLockDownDelay seconds
    // later, this plays LockDown in the current close-up.
    if (timerId == kLockDownTimer) {
        if (CloseUpLoaderBase* closeUp = GetCurrentCloseUp())
            closeUp->PlayVertexAnimation("LockDown", 0.0f);
    } else if (timerId == kGateSoundTimer) {
        PlaySfx("ch1_beggar_quarter/open_wood_gate_heavy");
    }
}

void CH1_BeggarQuarter::OnCloseUpOpened(const std::string& closeUpId)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (closeUpId == kBowlCloseUp) {
        if (VertexAnimObj* clay = closeUp->FindVertexAnimObj("BOWLCLAY_VAO"))
            clay->EnableMouse(false);
        ApplyBowlState(0.0f, true);
    } else if (closeUpId == kClockCloseUp) {
        ApplyClockState(0.0f, true);
    } else if (closeUpId == kDoorCloseUp) {
        ShowWrongItemRemark(u"BB_C1_BEGGARQUARTER_CLOSE_DOOR_CU_OPEN", 0.0f);
        ApplyDoorState(0.0f);
        // Both lock animations are clipped to the rectangle of the door picture's backdrop.
        if (const BaseGameObj* backdrop = closeUp->FindObject("CH1-BeggarQuarter-DoorCU_background_f"))
            for (const char* id : {"CarrosionLock", "LockDown"})
                if (VertexAnimObj* animation = closeUp->FindVertexAnimObj(id))
                    animation->SetClipRect(backdrop->x, backdrop->y, backdrop->width, backdrop->height);
    }
}

void CH1_BeggarQuarter::CloseBowlWhenEmpty()
{
    using namespace beggar;
    CloseUpLoaderBase* bowl = OpenCloseUp(kBowlCloseUp);
    // The bowl closes only once both the ship and the clay are gone, and it is checked after
    // either is taken, in either order.
    if (bowl && GetSceneBool(kShipTaken, false) && GetSceneBool(kClayTaken, false))
        CloseUpLoaderBase::Close(bowl);
}

void CH1_BeggarQuarter::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace beggar;
    // Only the ship is handled here; the clay is given when the clay animation ends.
    if (item != u"CH1-SHIP")
        return;
    CompleteHint(kShipObjective);
    SetSceneBool(kShipTaken, true);
    ApplyBowlState(0.0f, false);
    CloseBowlWhenEmpty();
}

void CH1_BeggarQuarter::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    CloseUpLoaderBase* door = OpenCloseUp(kDoorCloseUp);
    // Markers are acted on only for the corrosion animation of the open door close-up.
    if (!door || animation != door->FindVertexAnimObj("CarrosionLock"))
        return;
    // Marker -210 starts the liquid. Marker -220 starts the smoke, fades the three lock patches
    // (2.0 s for the first, 0.5 s for the others) and sets the lock-down timer.
    if (markerId == kCorrosionStartMarker) {
        if (MagicParticleEffect_ext* liquid = door->FindParticleEffect("CorrosianLiquid"))
            liquid->Start();
    } else if (markerId == kCorrosionSmokeMarker) {
        if (MagicParticleEffect_ext* smoke = door->FindParticleEffect("LockSmoke"))
            smoke->Start();
        const std::pair<const char*, float> patches[] = {{"CH1-BeggarQuarter-DoorCU_lock-patch-01_f", kLockPatchSlowFade},
                                                         {"CH1-BeggarQuarter-DoorCU_lock-patch-02_f", kLockPatchFade},
                                                         {"CH1-BeggarQuarter-DoorCU_lock-patch-03_f", kLockPatchFade}};
        for (const auto& [id, seconds] : patches)
            if (BaseGameObj* patch = door->FindObject(id))
                patch->FadeToDelayed(0.0f, 0, seconds);
        AddTimer(kLockDownTimer, kLockDownDelay);
    }
}

void CH1_BeggarQuarter::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace beggar;
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    // Both animations handled here belong to a close-up, so with none open the event is ignored.
    if (!closeUp)
        return;
    InventoryPanel* inventory = GetInventory();
    // When the clay animation ends, the held item is used up, the clay is given at its catcher's
    // rectangle, kClayTaken is written and input is given back before the bowl may close.
    if (animation == closeUp->FindVertexAnimObj("BOWLCLAY_VAO")) {
        animation->FadeTo(0, kClayFade, 0);
        CompleteHint(kClayObjective);
        inventory->ShowHeldItem(kHeldItemFade);
        inventory->ConsumeHeldItem();
        const BaseGameObj* clay = closeUp->FindObject("CATHCER_CLICK_BOWLCLAY");
        inventory->AddItem(u"CH1-BOWL-CLAY", clay->x, clay->y, clay->width, clay->height, false);
        SetSceneBool(kClayTaken, true);
        ApplyBowlState(0.0f, false);
        UnlockInput();
        CloseBowlWhenEmpty();
    } else if (animation == closeUp->FindVertexAnimObj("LockDown")) {
        UnlockInput();
        inventory->ShowHeldItem(kHeldItemFade);
        inventory->ReturnHeldItemNow();
        CompleteHint(kBeggarQuarterLockObjective);
        SetSceneBool(kLockDissolved, true);
        CloseUpLoaderBase::Close(closeUp);
        ApplyDoorState(0.0f);
        workshopDoor_->StartDelayed(0.0f);
    }
}

} // namespace Zuvo
