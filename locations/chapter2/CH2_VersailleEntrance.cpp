/*
 * Sets up the Versailles entrance and answers its events by writing profile keys and redrawing the
 * story elements those keys drive. Loading plays the ambient, adds dust, builds the door animation
 * and applies all four elements with no fade. Opening a close-up shows its remark and reapplies
 * its element. Taking an item, the ring's finished glass animation and the sword timer each set a
 * key and reapply with a fade. Where input was blocked, SetGuiLayerCountLater(0, delay) gives it
 * back once that fade has had its time.
 */
#include "locations/chapter2/CH2_VersailleEntrance.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter2/CH2_VersailleEntranceKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

constexpr char16_t kVersailleEntranceAmbient[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";
constexpr char16_t kVersailleEntranceDoorAnimation[] = u"VersailleDoor";
constexpr int kVersailleEntranceDoorLayer = 23;
constexpr char kDoorZone[] = "CATHCER_TELEPORT_PALACE_HALL";
constexpr float kVersailleEntranceStep = 0.25f;
// Delay before input returns after the sword timer; it is also the musketeer's fade.
constexpr float kVersailleEntranceSwordSettle = 0.5f;
constexpr float kRingSettle = 0.5f;
// Journal note added when the statue's hint close-up closes.
constexpr int kStatueHintNote = 32;

} // namespace

CH2_VersailleEntrance::CH2_VersailleEntrance(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH2_VersailleEntrance::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH2_VersailleEntrance::OnSceneLoaded()
{
    using namespace versailles;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kVersailleEntranceAmbient, true);
    AddLocationDust(*this);
    // The door animation is rebuilt on each load, bound to the palace-hall teleport zone, and left
    // unclickable here.
    door_ = new VaoDoors(this, kVersailleEntranceDoorAnimation, kVersailleEntranceDoorLayer, FindObject(kDoorZone), nullptr);
    door_->SetClickable(false);
    // Between the unlocking and the destruction the door stands open; the destruction breaks it.
    if (GetSceneBool(kDoorUnlocked, false) && !GetSceneBool(kDestroyed, false))
        door_->SetOpened();

    // Fade 0, so a returning player sees the saved state at once.
    ApplyDiaryState(0.0f);
    ApplyWindowState(0.0f);
    ApplyMusketeerState(0.0f);
    ApplyDoorState(0.0f);
}

// Only the sword timer is handled. Input returns after the settle delay, the musketeer fades over
// that same delay, and the door is redrawn at once.
void CH2_VersailleEntrance::OnTimer(int timerId)
{
    if (timerId != kSwordGivenTimer)
        return;
    SetGuiLayerCountLater(0, kVersailleEntranceSwordSettle);
    ApplyMusketeerState(kVersailleEntranceSwordSettle);
    ApplyDoorState(0.0f);
}

void CH2_VersailleEntrance::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kDiaryCloseUp) {
        ShowRemark(u"CH2_VERSAILLE_ENTRANCE_DIARY_CU_OPEN", 0.0f);
        ApplyDiaryState(0.0f);
    } else if (closeUpId == kWindowCloseUp) {
        ShowRemark(u"CH2_VERSAILLE_ENTRANCE_WINDOW_CU_OPEN", 0.0f);
        ApplyWindowState(0.0f);
    } else if (closeUpId == kDoorCloseUp) {
        ShowRemark(u"CH2_VERSAILLE_ENTRANCE_DOOR_CU_OPEN", 0.0f);
        ApplyDoorState(0.0f);
    } else if (closeUpId == kHintCloseUp) {
        ShowRemark(u"CH2_VERSAILLE_ENTRANCE_MUSH_HINT_CU_OPEN", 0.0f);
    } else if (closeUpId == kMusketeerCloseUp) {
        ShowRemark(u"CH2_VERSAILLE_ENTRANCE_MUSHKETER_CU_OPEN", 0.0f);
        ApplyMusketeerState(0.0f);
    }
}

// Only the hint close-up's closing matters. The hint is noted in the journal and in its key, the
// musketeer is redrawn, and the statue close-up is closed if it is the open one.
void CH2_VersailleEntrance::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace versailles;
    if (closeUpId != kHintCloseUp)
        return;
    CompleteHint(174);
    JournalSystem::AddNote(kStatueHintNote, this, true);
    SetSceneBool(kHintNoted, true);
    ApplyMusketeerState(0.0f);
    // The statue has nothing more to show once its hint is noted.
    if (CloseUpLoaderBase* statue = OpenCloseUp(kMusketeerCloseUp))
        CloseUpLoaderBase::Close(statue);
}

void CH2_VersailleEntrance::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace versailles;
    // The horseshoe blocks input for one step while the diary redraws. The halberd sets its key
    // and redraws the door without blocking input.
    if (item == u"CH1-HORSESHOE") {
        BlockInput();
        SetGuiLayerCountLater(0, kVersailleEntranceStep);
        SetSceneBool(kHorseshoeTaken, true);
        ApplyDiaryState(kVersailleEntranceStep);
        CompleteHint(169);
    } else if (item == u"CH2-HALBERD") {
        SetSceneBool(kHalberdTaken, true);
        ApplyDoorState(0.0f);
        CompleteHint(176);
    }
}

void CH2_VersailleEntrance::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace versailles;
    CloseUpLoaderBase* window = OpenCloseUp(kWindowCloseUp);
    // Only the RingGlass animation of the open window close-up counts; any other finished
    // animation is ignored.
    if (!window || animation != window->FindVertexAnimObj("RingGlass"))
        return;
    InventoryPanel* inventory = GetInventory();
    // The ring, hidden when OnRingAction started the cut, is shown again and then consumed. Input
    // blocked there comes back after kRingSettle.
    inventory->ShowHeldItem(kVersailleEntranceStep);
    inventory->ConsumeHeldItem();
    SetGuiLayerCountLater(0, kRingSettle);
    SetSceneBool(kGlassCut, true);
    ApplyWindowState(kRingSettle);
    CompleteHint(170);
}

} // namespace Zuvo
