/*
 * Runs the workshop's visits and its timed and animated follow-ups. Loading starts the ambience,
 * then applies and clears a map lock the basement left set. It then adds dust and the door, and
 * rebuilds each story element at once with no remark. Opening a close-up rebuilds its element with
 * a remark. The timers finish the card box and the door after the delays set by the catchers, and
 * the animation callbacks finish the present's cut and the pencil's hatching.
 */
#include "locations/chapter2/CH2_TolvarenWorkshop.h"

#include "app/ProfileVariables.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/map/Map.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter2/CH2_BasementKeys.h"
#include "locations/chapter2/CH2_TolvarenWorkshopKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "scene/VaoDoors.h"

#include <utility>

namespace Zuvo {
namespace {

constexpr char16_t kTolvarenWorkshopAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr char16_t kTolvarenWorkshopDoorAnimation[] = u"TolvarenDoorIdle";
constexpr int kTolvarenWorkshopDoorLayer = 10;
constexpr int kBasementWalkDirection = 3;

constexpr float kTolvarenWorkshopStep = 0.25f;
constexpr float kCardBoxOpenFade = 0.5f;
constexpr float kTolvarenWorkshopQuickStep = 0.3f;
constexpr float kTolvarenWorkshopStrokeFade = 0.2f;
// After the key's turn the door swings open by itself, this much later.
constexpr float kTolvarenWorkshopDoorSwingDelay = 0.5f;

} // namespace

CH2_TolvarenWorkshop::CH2_TolvarenWorkshop(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

// Callers test the result, since it is null whenever another close-up, or none, is open.
CloseUpLoaderBase* CH2_TolvarenWorkshop::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH2_TolvarenWorkshop::OnSceneLoaded()
{
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kTolvarenWorkshopAmbient, true);
    // The basement locks the map until the player has come up here.
    if (GetGlobalInt(basement::kBasementMapLocked, 0) != 0) {
        Map::SuperBlockingBasement(true);
        // Cleared so the lock is applied once each time the flag is set.
        SetGlobalInt(basement::kBasementMapLocked, 0);
    }
    EnableCatcher("CATHER_FAKE_BASEMENT");
    AddLocationDust(*this);
    door_ = new VaoDoors(this, kTolvarenWorkshopDoorAnimation, kTolvarenWorkshopDoorLayer, FindObject("CATHCER_TELEPORT_BASEMENT"), this);
    if (MotionCatcher* passage = FindMotionCatcher("CATHCER_TELEPORT_BASEMENT")) {
        passage->SetCursorKind(MotionCatcher::kCursorWalk);
        passage->SetWalkDirection(kBasementWalkDirection);
    }

    // Zero fade and no remark, so a visit shows the stored state at once.
    ApplyBillState(0.0f, false);
    ApplyDoorState(0.0f, false);
    ApplyPresentState(0.0f, false);
    ApplyCardBoxState(0.0f, false);
    ApplySceneCatchers();
}

void CH2_TolvarenWorkshop::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kBillCloseUp)
        ApplyBillState(0.0f, true);
    else if (closeUpId == kCardBoxCloseUp)
        ApplyCardBoxState(0.0f, true);
    else if (closeUpId == kDoorCloseUp)
        ApplyDoorState(0.0f, true);
    else if (closeUpId == kPresentCloseUp)
        ApplyPresentState(0.0f, true);
}

void CH2_TolvarenWorkshop::OnTimer(int timerId)
{
    switch (timerId) {
    case kCardBoxOpenTimer:
        ReleaseInput();
        ApplyCardBoxState(kCardBoxOpenFade, false);
        break;
    case kDoorUnlockedTimer:
        ReleaseInput();
        // The door swings 0.5 s after this timer, which fires 1.5 s after the key turns, so 2 s in
        // all.
        ApplyDoorState(kTolvarenWorkshopStep, false);
        if (door_)
            door_->StartDelayed(kTolvarenWorkshopDoorSwingDelay);
        break;
    default:
        break;
    }
}

void CH2_TolvarenWorkshop::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace tolvarenWorkshop;
    InventoryPanel* inventory = GetInventory();
    if (CloseUpLoaderBase* present = OpenCloseUp(kPresentCloseUp);
        present && animation == present->FindVertexAnimObj("PRESENT_CUT_VAO")) {
        // The scissors are kept for later.
        inventory->ShowHeldItem(kTolvarenWorkshopStep);
        // The scissors were only hidden when the cut began; here they go back to the inventory.
        inventory->ReturnHeldItemNow();
        ApplyPresentState(kTolvarenWorkshopStep, false);
        ReleaseInput();
    } else if (CloseUpLoaderBase* lock = OpenCloseUp(kDoorCloseUp);
               lock && animation == lock->FindVertexAnimObj("Pencil")) {
        // The pencil, hidden when the hatching began, is used up here, and the door moves on to
        // its hatched step.
        ReleaseInput();
        inventory->ShowHeldItem(kTolvarenWorkshopStep);
        inventory->ConsumeHeldItem();
        SetSceneInt(kDoorState, kPaperHatched);
        ApplyDoorState(kTolvarenWorkshopQuickStep, false);
        CompleteHint(225);
    }
}

void CH2_TolvarenWorkshop::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    using namespace tolvarenWorkshop;
    CloseUpLoaderBase* lock = OpenCloseUp(kDoorCloseUp);
    if (!lock || animation != lock->FindVertexAnimObj("Pencil"))
        return;
    // Every entry whose marker matches shows its stroke, so one marker may reveal several strokes.
    for (const PencilStroke& stroke : kPencilStrokes)
        if (stroke.marker == markerId)
            lock->ShowObject(stroke.stroke, kTolvarenWorkshopStrokeFade);
}

void CH2_TolvarenWorkshop::StartPencil(CloseUpLoaderBase& lock)
{
    using namespace tolvarenWorkshop;
    VertexAnimObj* pencil = lock.FindVertexAnimObj("Pencil");
    if (!pencil)
        return;
    // The markers go on before the animation starts playing.
    for (const PencilStroke& stroke : kPencilStrokes)
        pencil->AddMarker(stroke.marker, nullptr);
    lock.PlayVertexAnimation("Pencil", 0.0f);
}

void CH2_TolvarenWorkshop::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace tolvarenWorkshop;
    if (item != u"CH2-GLUE")
        return;
    CompleteHint(216);
    SetSceneBool(kGlueTaken, true);
    // When the ticket was already taken, both items are gone and the box closes; the ticket's
    // catcher does the same when the glue went first.
    if (GetSceneBool(kTicketTaken, false))
        if (CloseUpLoaderBase* box = OpenCloseUp(kCardBoxCloseUp))
            CloseUpLoaderBase::Close(box);
    ApplyCardBoxState(kTolvarenWorkshopQuickStep, false);
}

} // namespace Zuvo
