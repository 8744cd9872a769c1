/*
 * Sets the fair square up when it loads, then drives it from events. Loading moves the barrier's
 * pivot and the musketeer's parts, draws each story element at once from its keys, and starts at
 * most one arrival video. Taking an item or opening a close-up writes a key and reapplies the
 * matching element. The musketeer's patent sequence is a chain of timers: patch shown, patch
 * hidden, barrier opened, each one arming the next. LockInput and kUnlockTimer raise and lower the
 * GUI layer count around these steps.
 */
#include "locations/chapter1/CH1_FairSquareNew.h"

#include "app/ProfileVariables.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/CH1_FairSquareNewKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/LocationDust.h"
#include "menus/AchievementsViewSistem.h"
#include "objects/MagicParticleEffect.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/FgBranch.h"

namespace Zuvo {
namespace {

constexpr char16_t kFairSquareAmbient[] = u"Res/Sounds/Music/ambients_ch1/town.ogg";
// The barrier's pivot in world coordinates; OnSceneLoaded turns it into the barrier's local space.
constexpr float kBarrierPivotX = 1151.0f;
constexpr float kBarrierPivotY = 524.0f;
// The musketeer's animations and shadows stand this far from where the description puts them.
constexpr float kMusketeerShiftX = -85.65f;
constexpr float kMusketeerShiftY = -9.0f;
constexpr float kFairSquarePatchFade = 0.5f;
// Seconds the patch stays shown, then seconds from the start of its fade until the barrier opens:
// a patch shown at t starts hiding at t+2.0, and the barrier opens at t+2.5.
constexpr float kPatchShown = 2.0f;
constexpr float kPatchHidden = 0.5f;
constexpr float kInputBackAfterBarrier = 1.0f;
constexpr int kFairSquarePatentObjective = 32;
constexpr int kPatentAchievement = 9;
constexpr int kMusketeerNote = 15;
constexpr char kBarrier[] = "CH1-FairSquare_barrier-temporary-patch_f";

// The swaying branches and their pivots.
constexpr FgBranch::Row kFairSquareBranches[] = {
    {"CH1-FairSquare_top-tree-programmer-animation_f", -1.0f, -1.0f},
    {"CH1-FairSquare_tree-programmer-animation_f", 1.0f, 1.0f},
    {"CH1-FairSquare_right-bush-programmer-animation_f", 1.0f, 1.0f},
};

} // namespace

CH1_FairSquareNew::CH1_FairSquareNew(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH1_FairSquareNew::OpenCloseUp(const char* closeUpId) const
{
    // Null when no close-up, or a different one, is open, so callers touch close-up objects only
    // while theirs is showing.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH1_FairSquareNew::LockInput(float seconds)
{
    SetGuiLayerCount(1);
    AddTimer(kUnlockTimer, seconds);
}

void CH1_FairSquareNew::ConsumeHeldItem()
{
    InventoryPanel* inventory = GetInventory();
    inventory->ShowHeldItem(kHeldItemFade);
    inventory->ConsumeHeldItem();
}

BaseGameObj* CH1_FairSquareNew::CreateObject(const std::string& id, const ObjectDescription& description)
{
    // Ids listed in kFairSquareBranches become swaying FgBranch objects; any id CreateDescribed
    // does not build falls through to the base scene.
    if (FgBranch* branch = FgBranch::CreateDescribed(this, kFairSquareBranches, id, description))
        return branch;
    return KeySceneBase::CreateObject(id, description);
}

void CH1_FairSquareNew::OnSceneLoaded()
{
    using namespace fairsquare;
    // The base load comes first so that FindObject below finds the described objects.
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kFairSquareAmbient, true);
    AddLocationDust(*this);

    if (BaseGameObj* barrier = FindObject(kBarrier)) {
        const FPoint pivot = barrier->WorldToLocal(kBarrierPivotX, kBarrierPivotY);
        barrier->rotateAboutCentre = false;
        barrier->pivotX = pivot.x;
        barrier->pivotY = pivot.y;
    }
    // Each musketeer part is moved by the shift once per load: a part described at (500, 300) ends
    // at (414.35, 291).
    for (const char* id : {"MUSKETEER_IDLE_VAO", "MUSKETEER_CLICK_VAO", "CH1-FairSquare_musketeer-side-shadow_f",
                           "CH1-FairSquare_musketeer-front-shadow_f"})
        if (BaseGameObj* object = FindObject(id))
            object->SetPos(object->x + kMusketeerShiftX, object->y + kMusketeerShiftY);
    HideObject("InTheMask", 0.0f, 0.0f);

    // Zero fade and no announcement, so at load each element appears in its current state without
    // remarks.
    ApplyAdsState(0.0f, false);
    ApplyLeafletState(0.0f, false);
    ApplyDoctorState(0.0f);
    ApplyMusketeerState(0.0f);
    HideObject("CH1-FairSquare_character-musketeer-temporary-patch_f", 0.0f, 0.0f);

    // One video per arrival: two frames at once would leave the first one waiting for ever.
    if (GetGlobalBool(kDeathMovieSeen, false) && !GetSceneBool(kAbductionSeen, false)) {
        // The abduction takes precedence over the stranger, and hint 33 is completed along with
        // it.
        StartVideo(kAbductionVideo);
        CompleteHint(33);
    } else if (!GetSceneBool(kStrangerSeen, false)) {
        StartVideo(kStrangerVideo);
    }
}

void CH1_FairSquareNew::OnTimer(int timerId)
{
    switch (timerId) {
    case kUnlockTimer:
        SetGuiLayerCount(0);
        break;
    case kMusketeerHoldTimer:
        // The hold timer is armed at half the click animation's length, so the hand stops halfway
        // through.
        if (VertexAnimObj* click = FindVertexAnimObj("MUSKETEER_CLICK_VAO"))
            click->StopAnimation(false);
        break;
    case kPatchShowTimer:
        ShowObject("CH1-FairSquare_musketeer-vao-patch_f", kFairSquarePatchFade, 0.0f);
        AddTimer(kPatchHideTimer, kPatchShown);
        HideObject("FairSquareMusketeerTalk_VAO", 0.0f, 0.0f);
        break;
    case kPatchHideTimer:
        HideObject("CH1-FairSquare_musketeer-vao-patch_f", kFairSquarePatchFade, 0.0f);
        AddTimer(kBarrierOpenTimer, kPatchHidden);
        break;
    case kBarrierOpenTimer:
        OnBarrierOpenTimer();
        break;
    default:
        break;
    }
}

void CH1_FairSquareNew::OnBarrierOpenTimer()
{
    using namespace fairsquare;
    // Input returns one second after the barrier opens; the click animation resumes from the frame
    // it was held at.
    SetGuiLayerCountLater(0, kInputBackAfterBarrier);
    if (VertexAnimObj* click = FindVertexAnimObj("MUSKETEER_CLICK_VAO"))
        click->PlayAnimation(click->frame);
    ConsumeHeldItem();
    CompleteHint(kFairSquarePatentObjective);
    SetSceneInt(kMusketeerState, kBarrierPassed);
    if (AchievementsViewSistem* achievements = GetPopupView())
        achievements->Award(kPatentAchievement, AchievementsViewSistem::kMomentAtOnce);
}

void CH1_FairSquareNew::OnCloseUpOpened(const std::string& closeUpId)
{
    using namespace fairsquare;
    if (closeUpId == kAdsCloseUp) {
        ApplyAdsState(0.0f, true);
        CompleteHint(30);
    } else if (closeUpId == kLeafletCloseUp) {
        SetGlobalInt(kMaskHintSeen, 1);
        ApplyLeafletState(0.0f, true);
        JournalSystem::AddNote(1, this, true);
        CompleteHint(27);
    }
}

void CH1_FairSquareNew::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace fairsquare;
    if (item == u"CH1-GLASSES") {
        CompleteHint(28);
        SetSceneInt(kLeafletState, kGlassesTaken);
        ApplyLeafletState(0.5f, false);
    } else if (item == u"CH1-CANE") {
        CompleteHint(29);
        SetSceneInt(kAdsState, kCaneTaken);
        ApplyAdsState(0.25f, false);
    }
}

void CH1_FairSquareNew::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = GetObjectId(animation);
    // The doctor goes back to his idle loop, and the musketeer's state is reapplied with a
    // one-second fade.
    if (id == "DOCTOR_CLICK_VAO") {
        ShowObject("DOCTOR_IDLE_VAO", 0.0f, 0.0f);
        HideObject("DOCTOR_CLICK_VAO", 0.0f, 0.0f);
        ApplyMusketeerState(1.0f);
    } else if (id == "MUSKETEER_CLICK_VAO") {
        ApplyMusketeerState(0.2f);
        JournalSystem::AddNote(kMusketeerNote, this, true);
    }
}

void CH1_FairSquareNew::OnMovieFinished(MovieObj* movie)
{
    const std::string id = GetObjectId(movie);
    // Only these three video movies close the running monologue, and only when one exists.
    if ((id == "MASKAANIM_MOVIE" || id == "ABDUCTION_MOVIE" || id == "GASTON_PLASH_MOVIE") && monolog_)
        monolog_->Finish();
}

} // namespace Zuvo
