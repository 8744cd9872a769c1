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

using namespace tolvarenWorkshop;

constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr char16_t kDoorAnimation[] = u"TolvarenDoorIdle";
constexpr int kDoorLayer = 10;
constexpr int kBasementWalkDirection = 3;

constexpr float kStep = 0.25f;
constexpr float kCardBoxOpenFade = 0.5f;
constexpr float kQuickStep = 0.3f;
constexpr float kStrokeFade = 0.2f;
// After the key's turn the door swings open by itself, this much later.
constexpr float kDoorSwingDelay = 0.5f;

} // namespace

CH2_TolvarenWorkshop::CH2_TolvarenWorkshop(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH2_TolvarenWorkshop::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH2_TolvarenWorkshop::OnSceneLoaded()
{
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    // The basement locks the map until the player has come up here.
    if (GetGlobalInt(basement::kBasementMapLocked, 0) != 0) {
        Map::SuperBlockingBasement(true);
        SetGlobalInt(basement::kBasementMapLocked, 0);
    }
    EnableCatcher("CATHER_FAKE_BASEMENT");
    AddLocationDust(*this);
    door_ = new VaoDoors(this, kDoorAnimation, kDoorLayer, FindObject("CATHCER_TELEPORT_BASEMENT"), this);
    if (MotionCatcher* passage = FindMotionCatcher("CATHCER_TELEPORT_BASEMENT")) {
        passage->SetCursorKind(MotionCatcher::kCursorWalk);
        passage->SetWalkDirection(kBasementWalkDirection);
    }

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
        ApplyDoorState(kStep, false);
        if (door_)
            door_->StartDelayed(kDoorSwingDelay);
        break;
    default:
        break;
    }
}

void CH2_TolvarenWorkshop::OnVaoFinished(VertexAnimObj* animation)
{
    InventoryPanel* inventory = GetInventory();
    if (CloseUpLoaderBase* present = OpenCloseUp(kPresentCloseUp);
        present && animation == present->FindVertexAnimObj("PRESENT_CUT_VAO")) {
        // The scissors are kept for later.
        inventory->ShowHeldItem(kStep);
        inventory->ReturnHeldItemNow();
        ApplyPresentState(kStep, false);
        ReleaseInput();
    } else if (CloseUpLoaderBase* lock = OpenCloseUp(kDoorCloseUp);
               lock && animation == lock->FindVertexAnimObj("Pencil")) {
        ReleaseInput();
        inventory->ShowHeldItem(kStep);
        inventory->ConsumeHeldItem();
        SetSceneInt(kDoorState, kPaperHatched);
        ApplyDoorState(kQuickStep, false);
        CompleteHint(225);
    }
}

void CH2_TolvarenWorkshop::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    CloseUpLoaderBase* lock = OpenCloseUp(kDoorCloseUp);
    if (!lock || animation != lock->FindVertexAnimObj("Pencil"))
        return;
    for (const PencilStroke& stroke : kPencilStrokes)
        if (stroke.marker == markerId)
            lock->ShowObject(stroke.stroke, kStrokeFade);
}

void CH2_TolvarenWorkshop::StartPencil(CloseUpLoaderBase& lock)
{
    VertexAnimObj* pencil = lock.FindVertexAnimObj("Pencil");
    if (!pencil)
        return;
    for (const PencilStroke& stroke : kPencilStrokes)
        pencil->AddMarker(stroke.marker, nullptr);
    lock.PlayVertexAnimation("Pencil", 0.0f);
}

void CH2_TolvarenWorkshop::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    if (item != u"CH2-GLUE")
        return;
    CompleteHint(216);
    SetSceneBool(kGlueTaken, true);
    if (GetSceneBool(kTicketTaken, false))
        if (CloseUpLoaderBase* box = OpenCloseUp(kCardBoxCloseUp))
            CloseUpLoaderBase::Close(box);
    ApplyCardBoxState(kQuickStep, false);
}

} // namespace Zuvo
