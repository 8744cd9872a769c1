/*
 * Runs the girls' house scene from load to exit: setting it up at each arrival, reacting to its
 * close-ups opening and closing, and finishing the story steps that its animations carry.
 * OnSceneLoaded marks the fire as started, builds the island door, rebuilds the room from its
 * profile keys, and then either starts Gaston's first line or, once the start cut-scene has been
 * seen, burns the house straight away. Actions that start a timed animation block input;
 * OnVaoFinished releases it after setting the step's profile key and reapplying the room and
 * close-up states. OnVaoMarkerEnter times effects within those animations, and OnCloseUpClosed
 * stops the acid effects.
 */
#include "locations/chapter3/CH3_GirlsHouse.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "hud/map/Map.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter3/CH3_GirlsHouseKeys.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

// The door animation and its layer are handed to VaoDoors, which wraps the island teleport
// catcher.
constexpr char16_t kGirlsHouseDoorAnimation[] = u"DooroutGirlsHouse";
constexpr int kGirlsHouseDoorLayer = 29;
// The door starts opening this many seconds after the gunshot animation has finished.
constexpr float kGirlsHouseDoorOpenDelay = 0.5f;

// All three are started on every BurnHouse call, both at load and when the start video closes.
constexpr const char* kFireEffects[] = {"GIRLHOUSEFIRELEFT", "GIRLHOUSEFIRERIGHT", "SMOKEFORWINDOW"};
// Started at the corrosion animation's special marker, and stopped only when the lock close-up
// closes.
constexpr const char* kAcidEffects[] = {"GIRLHOUSECARROSION", "GIRLHOUSECARROSIONSMOKE"};
constexpr char kFireLoop[] = "CH3_GirlHouse/fire_loop";
// Passed to LoopSfx as the fire loop's fade-in.
constexpr float kGirlsHouseFireLoopFadeIn = 5.0f;

// The lock is shot, the lock is corroded, and the book close-up opens: each completes its own
// objective.
constexpr int kLockShotObjective = 338;
constexpr int kLockCorrodedObjective = 337;
constexpr int kDiaryObjective = 373;
// Journal notes: the diary note is added when the book opens, and the fire note in BurnHouse.
constexpr int kGirlsHouseDiaryNote = 58;
constexpr int kFireNote = 56;

} // namespace

// The back scene is moved into the base; door_ and cutScene_ stay null until OnSceneLoaded and
// StartCutScene fill them.
CH3_GirlsHouse::CH3_GirlsHouse(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

// Matches on the open close-up's id. While the lock close-up is open, for example,
// OpenCloseUp(kDiaryCloseUp) returns null, so every caller must check for null.
CloseUpLoaderBase* CH3_GirlsHouse::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH3_GirlsHouse::OnSceneLoaded()
{
    using namespace girlsHouse;
    // The base class finishes loading before any of the house's own objects are looked up or
    // changed.
    KeySceneBase::OnSceneLoaded();
    // From here on only the house is left of the chapter; the map says so once.
    if (!GetSceneBool(kMapClosed, false)) {
        Map::CloseChapter3ExceptGirlsHouse();
        SetSceneBool(kMapClosed, true);
    }
    // Set on every load, whether or not the start cut-scene has been seen.
    SetGlobalBool(kFireStarted, true);

    // The door is built anew on each load and stays unclickable; it only moves through
    // StartDelayed after the gunshot.
    door_ = new VaoDoors(this, kGirlsHouseDoorAnimation, kGirlsHouseDoorLayer, FindObject("CATHCER_TELEPORT_CH3_ISLAND"), nullptr);
    door_->SetClickable(false);
    // The window light and GO_WITH_WOMEN start off on every visit, before ApplyRoomState rebuilds
    // the room from its keys.
    HideObject("CH3-GirlsHouse_window-left-light_lm2", 0.0f, 0.0f);
    DisableCatcher("GO_WITH_WOMEN");
    ApplyRoomState();
    // On the first visit the first line runs for 16.7 seconds; on any later visit the fire starts
    // at once.
    if (GetSceneBool(kStartCutSeen, false))
        BurnHouse();
    else
        StartCutScene(kStartFirstLine, {{u"CH3_GIRLSHOUSE_START_CUT_1", 16.7f}});
    // Gaston's mouth follows the marker of his idle animation.
    if (VertexAnimObj* gaston = FindVertexAnimObj("GASTONIDLE_VAO"))
        gaston->AddMarker(VertexAnimObj::kSpecialMarkerId, nullptr);
}

// Each effect, the sound loop and the note are started again on every call, so each visit and the
// video's close light the fire anew.
void CH3_GirlsHouse::BurnHouse()
{
    for (const char* effect : kFireEffects)
        StartParticleEffect(effect, -1.0f);
    LoopSfx(kFireLoop, kGirlsHouseFireLoopFadeIn);
    // A game left during Gaston's video finds the house burning on its return, and the note with it.
    JournalSystem::AddNote(kFireNote, this, true);
}

// Only the hammock, lock and stretcher close-ups apply their state on opening. The book closes the
// first diary close-up found that is not already closing, and stops there.
void CH3_GirlsHouse::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kDiaryCloseUp) {
        ShowRemark(u"BB_CH3_GIRLSHOUSE_OPEN_DIARYCU", 0.0f);
    } else if (closeUpId == kHammockCloseUp) {
        ShowWrongItemRemark(u"BB_CH3_GIRLSHOUSE_OPEN_HAMMOCKCU", 0.0f);
        ApplyHammockCloseUpState();
    } else if (closeUpId == kLockCloseUp) {
        ShowWrongItemRemark(u"BB_CH3_GIRLSHOUSE_OPEN_LOCKCU", 0.0f);
        ApplyLockCloseUpState();
    } else if (closeUpId == kStretcherCloseUp) {
        ShowWrongItemRemark(u"BB_CH3_GIRLSHOUSE_OPEN_STRETCHERCU", 0.0f);
        ApplyStretcherCloseUpState();
    } else if (closeUpId == kBookCloseUp) {
        JournalSystem::AddNote(kGirlsHouseDiaryNote, this, true);
        CompleteHint(kDiaryObjective);
        PlaySfx("CH3_GirlHouse/insert_paper");
        // The book takes the diary's place: the diary goes, the book stays open alone.
        for (CloseUpLoaderBase* open : GetOpenCloseUps())
            if (open->GetCloseUpId() == kDiaryCloseUp && !open->IsClosing()) {
                CloseUpLoaderBase::Close(open);
                break;
            }
    }
}

// Only the lock close-up matters here; an acid effect that cannot be found is skipped.
void CH3_GirlsHouse::OnCloseUpClosed(const std::string& closeUpId)
{
    if (closeUpId != kLockCloseUp)
        return;
    for (const char* effect : kAcidEffects)
        if (MagicParticleEffect_ext* acid = FindParticleEffect(effect))
            acid->Stop(true);
}

// Each branch sets its key before reapplying states, so the Apply routines read the new step. The
// hammock and corrosion branches release the input that the actions file blocked when their
// animations began.
void CH3_GirlsHouse::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace girlsHouse;
    const std::string id = animation->GetId();
    if (id == "HAMMOCKFALLDOWN_VAO") {
        ReleaseInput();
        SetSceneBool(kHammockFallen, true);
        ApplyHammockCloseUpState();
        ApplyRoomState();
    } else if (id == "GUNSHOT_VAO") {
        // The gunshot can finish after the lock close-up has been left, so it is closed only if it
        // is still the open one.
        if (CloseUpLoaderBase* lock = OpenCloseUp(kLockCloseUp))
            CloseUpLoaderBase::Close(lock);
        SetSceneBool(kLockShot, true);
        CompleteHint(kLockShotObjective);
        door_->StartDelayed(kGirlsHouseDoorOpenDelay);
        ApplyRoomState();
        ReleaseInput();
    } else if (id == "GIRLHOUSECARROSION_VAO") {
        CompleteHint(kLockCorrodedObjective);
        InventoryPanel* inventory = GetInventory();
        // The potion was hidden when it was poured. It is shown again and then consumed, which
        // takes it out of the player's hand.
        inventory->ShowHeldItem(kHeldItemFade);
        inventory->ConsumeHeldItem();
        SetSceneBool(kLockCorroded, true);
        ApplyLockCloseUpState();
        ApplyRoomState();
        ReleaseInput();
    } else if (id == "GASTONIDLE_VAO" && !cutScene_ && !GetSceneBool(kStartCutSeen, false)) {
        // Gaston done talking moves the start cut-scene on, as its first line's end would.
        StartCutScene(kStartFirstLine, {});
    }
}

void CH3_GirlsHouse::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int)
{
    const std::string id = animation->GetId();
    // The gunshot reacts to any marker, so this check comes before the special-marker filter
    // below.
    if (id == "GUNSHOT_VAO") {
        StartParticleEffect("LOCKGUNSHOT", -1.0f);
        if (CloseUpLoaderBase* lock = OpenCloseUp(kLockCloseUp))
            lock->HideObject("CH3-GirlsHouse-LockCU_aid-patch_f", 0.0f);
        return;
    }
    if (markerId != VertexAnimObj::kSpecialMarkerId)
        return;
    if (id == "GASTONIDLE_VAO") {
        BaseGameObj* mouth = FindObject("OTDELNIYROTFORGASTONIDLE_VAO");
        // A mouth attached once stays on its marker; a second attachment is refused.
        if (mouth && marker) {
            // The mouth's world position is turned into the marker's local coordinates, so
            // attaching it does not move it.
            const FPoint local = marker->WorldToLocal(mouth->x, mouth->y);
            mouth->AttachTo(marker, false, false, false, false, local.x, local.y);
        }
    } else if (id == "GIRLHOUSECARROSION_VAO") {
        for (const char* effect : kAcidEffects)
            StartParticleEffect(effect, -1.0f);
    }
}

} // namespace Zuvo
