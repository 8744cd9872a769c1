/*
 * Runs the island door scene: it turns the scene's elements into matches and a reset button,
 * restores the saved level with its title and lock pictures on load, and handles the gun, the
 * gate's fall, the win and the skip. A game not yet started gets a drop area for the gun and shows
 * the shot, rope and gate. Using the gun plays the shot and rope animations and puts a marker on
 * the shot. When the shot reaches that marker the gate is knocked away, and when the shot ends
 * both animations hide and the input is released. Input is held with a GUI layer count of 1, and
 * ReleaseInputLater never frees it once the game is solved.
 */
#include "minigames/CH3_IslandDoor_MG.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/windows/MgToolButton.h"
#include "minigames/CH3_IslandDoor_MGKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "objects/TextML.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"

namespace Zuvo {

namespace {

// A scene reopened after the win leaves 0.2 s after it loads, with the input held all the while.
constexpr float kIslandDoorLeaveAtOnceDelay = 0.2f;
constexpr float kIslandDoorWinLeaveDelay = 1.5f;
// Used both for how long the shot and rope take to fade and for when the input is freed
// afterwards, so the player cannot act during the fade.
constexpr float kShotHideSeconds = 0.25f;
// The reset label fades out over 0.5 s, then fades back in over the next 0.5 s.
constexpr float kIslandDoorLabelBlinkSeconds = 0.5f;

constexpr int kIslandDoorLinear = 0;
constexpr int kEaseOfFall = 4;
// The gate turns 90 degrees and drops 1000 units in the same 1 s; only after that does it fade out
// over 0.25 s.
constexpr float kGateFallSeconds = 1.0f;
constexpr float kGateFallDistance = 1000.0f;
constexpr float kGateTurnDegrees = 90.0f;
constexpr float kGateFadeSeconds = 0.25f;

} // namespace

CH3_IslandDoor_MG::CH3_IslandDoor_MG(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), false)
{
}

BaseGameObj* CH3_IslandDoor_MG::CreateObject(const std::string& id, const ObjectDescription& description)
{
    using namespace islanddoor;
    // Any id holding the fragment becomes a Match. Its constructor adds it to matches_, which
    // BuildNodes reads later.
    if (id.find(kMatchFragment) != std::string::npos) {
        return new Match(this, id, description);
    }
    if (id == kResetButtonId) {
        // The tool button gets kResetButton as its id so that OnToolButtonClick, Enter and Leave
        // can tell it from other buttons.
        auto* button = new MgToolButton(id, this, this, description, 0);
        button->SetId(kResetButton);
        return button;
    }
    return MiniGameSceneBase::CreateObject(id, description);
}

void CH3_IslandDoor_MG::OnSceneLoaded()
{
    using namespace islanddoor;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    // The level is repaired before the title and locks read it.
    RestoreLevel();
    UpdateTitle();
    // With 0 seconds the locks and the open door take their state at once, with no fade on load.
    UpdateLocks(0.0f);
    // Links each grid point to the matches at its sides by their indices, so it needs matches_
    // already filled.
    BuildNodes();
    // All three are hidden, and only a game not yet started shows them again, so after the shot
    // they stay gone on every reload.
    for (const char* id : {kGunShotId, kShotRopeId, kGateId})
        HideObject(id, 0.0f, 0.0f);

    switch (GetGameState()) {
    case kNotStarted:
        new ApplyObj(this);
        for (const char* id : {kGunShotId, kShotRopeId, kGateId})
            ShowObject(id, 0.0f, 0.0f);
        break;
    case kSolved:
        HoldInput();
        AddTimer(kLeaveTimer, kIslandDoorLeaveAtOnceDelay);
        break;
    default:
        break;
    }
}

void CH3_IslandDoor_MG::OnTimer(int timerId)
{
    if (timerId == kLeaveTimer)
        PressBackCatcher(*this);
}

// ---- The title and the locks ----

int CH3_IslandDoor_MG::GetLevel()
{
    using namespace islanddoor;
    // 0 when nothing has been saved yet.
    return GetSceneInt(kLevelKey, 0);
}

// Until the door is open only a lock can be in play: any other level (a damaged save) would lift the
// removal limit or show the open door without ever finishing, so the first lock starts instead.
void CH3_IslandDoor_MG::RestoreLevel()
{
    using namespace islanddoor;
    const int level = GetLevel();
    // For example, a playing game saved with level 5 starts again at 0, while a solved game keeps
    // its level 3.
    if (GetGameState() != kSolved && (level < 0 || level >= kLevelCount))
        SetSceneInt(kLevelKey, 0);
}

void CH3_IslandDoor_MG::UpdateTitle()
{
    using namespace islanddoor;
    const int level = GetLevel();
    // Only levels 0..2 have a title; at level 3, the open door, the rules text is emptied.
    if (level >= 0 && level < kLevelCount)
        GetRulesText()->SetTextByKey(kLevelTitles[level]);
    else
        GetRulesText()->SetText(u"");
}

void CH3_IslandDoor_MG::UpdateLocks(float seconds)
{
    using namespace islanddoor;
    const int level = GetLevel();
    // Lock n stays visible while the level is at most n - 1. At level 1, lock 1 fades out and
    // locks 2 and 3 stay; at level 3 all three are gone and the open door shows.
    for (int lock = 1; lock <= kLevelCount; ++lock)
        if (BaseGameObj* object = FindObject(StrFormat(kLockId, lock)))
            object->FadeTo(level <= lock - 1 ? 255 : 0, seconds, kIslandDoorLinear);
    if (BaseGameObj* door = FindObject(kOpenDoorId))
        door->FadeTo(level >= kLevelCount ? 255 : 0, seconds, kIslandDoorLinear);
}

void CH3_IslandDoor_MG::ReleaseInputLater(float seconds)
{
    if (GetGameState() == kSolved)
        return;
    if (seconds > 0.0f)
        SetGuiLayerCountLater(0, seconds);
    else
        SetGuiLayerCount(0);
}

// ---- The win and the skip ----

void CH3_IslandDoor_MG::Win()
{
    using namespace islanddoor;
    HoldInput();
    SetGameState(kSolved);
    CompleteHint(kDoorOpenObjective);
    AddTimer(kLeaveTimer, kIslandDoorWinLeaveDelay);
}

void CH3_IslandDoor_MG::Skip()
{
    using namespace islanddoor;
    // The level is set to the count first so that ResetMatches shows every lock gone and the door
    // open.
    MiniGameSceneBase::Skip();
    SetSceneInt(kLevelKey, kLevelCount);
    // Win marks the game solved before ResetMatches runs, so its ReleaseInputLater does nothing
    // and the input stays held until the scene is left.
    Win();
    ResetMatches();
}

// ---- The gun ----

CH3_IslandDoor_MG::ApplyObj::ApplyObj(CH3_IslandDoor_MG* game)
    : StartItemDropArea(game, islanddoor::kGunItem, islanddoor::kEmptyHandRemark), game_(game)
{
}

void CH3_IslandDoor_MG::ApplyObj::OnStartItem()
{
    using namespace islanddoor;
    // The drop area removes itself, and the input is held from here until OnVaoFinished sees the
    // shot end.
    game_->GetInventory()->ConsumeHeldItem();
    game_->SetGameState(kPlaying);
    Remove();
    game_->HoldInput();
    game_->PlayVertexAnimation(kGunShotId, 0.0f);
    game_->PlayVertexAnimation(kShotRopeId, 0.0f);
    if (VertexAnimObj* shot = game_->FindVertexAnimObj(kGunShotId))
        shot->AddMarker(VertexAnimObj::kSpecialMarkerId, nullptr);
    game_->CompleteHint(kGunObjective);
    PlaySfx(kShotSound);
}

void CH3_IslandDoor_MG::ApplyObj::OnEmptyHand()
{
    using namespace islanddoor;
    PlaySfx(kRopeSound);
    StartItemDropArea::OnEmptyHand();
}

void CH3_IslandDoor_MG::OnVaoMarkerEnter(VertexAnimObj* object, VertexAnimObj::Marker*, int markerId, int)
{
    using namespace islanddoor;
    // Only the marker set on the gun shot starts the gate's fall.
    if (object && object->GetId() == kGunShotId && markerId == VertexAnimObj::kSpecialMarkerId)
        KnockGateAway();
}

// The shot strikes the gate, which turns about its top-left corner and falls out of sight.
void CH3_IslandDoor_MG::KnockGateAway()
{
    using namespace islanddoor;
    StartParticleEffect(kShotEffectId, -1.0f);
    BaseGameObj* gate = FindObject(kGateId);
    if (!gate)
        return;
    gate->rotateAboutCentre = false;
    gate->pivotX = -1.0f;
    gate->pivotY = -1.0f;
    gate->RotateTo(kGateTurnDegrees, kGateFallSeconds, kIslandDoorLinear);
    // Easing kind 4 is used for the fall, while the turn is linear.
    gate->MoveTo(kEaseOfFall, kGateFallSeconds, gate->x, gate->y + kGateFallDistance);
    gate->FadeToDelayed(kGateFallSeconds, 0, kGateFadeSeconds);
}

void CH3_IslandDoor_MG::OnVaoFinished(VertexAnimObj* object)
{
    using namespace islanddoor;
    if (!object || object->GetId() != kGunShotId)
        return;
    // Only the gun shot's end counts. Both animations fade over 0.25 s, and the input is freed
    // when that fade ends.
    HideObject(kGunShotId, kShotHideSeconds, 0.0f);
    HideObject(kShotRopeId, kShotHideSeconds, 0.0f);
    ReleaseInputLater(kShotHideSeconds);
}

// ---- The reset button ----

void CH3_IslandDoor_MG::OnToolButtonClick(int buttonId, MgToolButton* button)
{
    using namespace islanddoor;
    if (buttonId != kResetButton)
        return;
    PlaySfx(kWoodSound);
    button->SetGlow(false);
    if (BaseGameObj* label = FindObject(kResetLabelId)) {
        label->FadeTo(0, kIslandDoorLabelBlinkSeconds, kIslandDoorLinear);
        label->FadeToDelayed(kIslandDoorLabelBlinkSeconds, 255, kIslandDoorLabelBlinkSeconds);
    }
    // The level stays the same. Every match is laid back and saved, and the input is held for the
    // lay-back.
    ResetMatches();
}

void CH3_IslandDoor_MG::OnToolButtonEnter(int buttonId, MgToolButton* button)
{
    // The glow follows the pointer on the reset button only.
    if (buttonId == kResetButton)
        button->SetGlow(true);
}

void CH3_IslandDoor_MG::OnToolButtonLeave(int buttonId, MgToolButton* button)
{
    if (buttonId == kResetButton)
        button->SetGlow(false);
}

} // namespace Zuvo
