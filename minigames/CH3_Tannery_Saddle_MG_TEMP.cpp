/*
 * Builds and drives the patch game. CreateObject turns the description's patch elements into loose
 * and placed Zaplatka looks, filed by patch key, and makes the reset button. OnSceneLoaded hides
 * every placed look and then sets up by game state, with RestorePatches showing patches placed on
 * earlier visits. Each placed patch is written to the profile under its own entry, with its key as
 * the value, and only that match counts as placed on a later load. Skip and FinishGame both hold
 * input and disable the cover, and timers then finish the game, put out the skip glow and press
 * the back catcher.
 */
#include "minigames/CH3_Tannery_Saddle_MG_TEMP.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "minigames/CH3_TannerySaddleKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"

namespace Zuvo {

namespace {

// Loose looks sit on layer 6 until a drag moves the held one to its own layer.
constexpr int kLooseLayer = 6;
constexpr float kTannerySaddleAtOnce = 0.0f;
constexpr float kRestoreFade = 0.1f;
constexpr int kTannerySaddleLinear = 0;
constexpr float kSaddleTempLeaveAtOnceDelay = 0.2f;
constexpr float kTannerySaddleResetSpeed = 7.5f;
// The skip: every loose patch spins once while it flies to its place.
constexpr float kTannerySaddleSkipSpeed = 2.5f;
constexpr float kSkipTurn = 360.0f;
constexpr float kTannerySaddleSkipTurnSeconds = 2.5f;
constexpr int kSkipTurnEasing = 1;
// The finish comes 3 seconds after a skip, once the glow has gone out at 1.5 seconds.
constexpr float kSkipFinishDelay = 3.0f;
constexpr float kSkipGlowOffDelay = 1.5f;

// The profile entry is written one-based, so patch key 0 formats with 1 and key 9 with 10.
std::u16string PatchSetKey(int patchKey)
{
    using namespace saddle;
    return StrFormatW(kPatchSetKey, patchKey + 1);
}

} // namespace

CH3_Tannery_Saddle_MG_TEMP::CH3_Tannery_Saddle_MG_TEMP(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), false)
{
}

BaseGameObj* CH3_Tannery_Saddle_MG_TEMP::CreateObject(const std::string& id, const ObjectDescription& description)
{
    using namespace saddle;
    // Each number from 1 to kPatchCount is tried as a loose id and then as a placed id. The first
    // match builds the patch, and its key comes from PatchKey, so number 10 gives key 0 and number
    // 1 gives key 9.
    for (int number = 1; number <= kPatchCount; ++number) {
        const bool loose = id == StrFormat(kLoosePatchId, number);
        if (!loose && id != StrFormat(kPlacedPatchId, number))
            continue;
        auto* patch = new Zaplatka(this, loose);
        patch->SetKey(PatchKey(number));
        (loose ? loose_ : placed_)[patch->key] = patch;
        return ApplySpriteDesc(patch, description);
    }
    if (id == kResetButtonId) {
        resetButton_ = new Button(this);
        return ApplySpriteDesc(resetButton_, description);
    }
    // Anything else, including patch ids numbered above the count, is built by the base.
    return MiniGameSceneBase::CreateObject(id, description);
}

void CH3_Tannery_Saddle_MG_TEMP::OnObjectCreated(const std::string& id, BaseGameObj* object, const ObjectDescription&)
{
    using namespace saddle;
    // The loader has given the patch its element id; the scene still finds it by that.
    if (dynamic_cast<Zaplatka*>(object))
        object->SetId(StrFormat(kPatchName, ParseIndexSuffix(id, 4, 2) + 1, id.back()));
}

void CH3_Tannery_Saddle_MG_TEMP::OnSceneLoaded()
{
    using namespace saddle;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    basis_ = FindAnimSprite(kBasisId);
    SetResetLight(false);
    // Placed looks start transparent on every load; only RestorePatches or a snap shows them
    // again.
    for (Zaplatka* patch : placed_)
        if (patch)
            patch->FadeTo(0, kTannerySaddleAtOnce, kTannerySaddleLinear);
    for (Zaplatka* patch : loose_)
        if (patch)
            patch->SetLayer(kLooseLayer);
    background_ = new Background(this);
    GetRulesText()->SetTextByKey(kPanelTitle);

    // Zeroed before the switch, so only a game in play gets a count, namely the number of patches
    // RestorePatches shows.
    placedCount_ = 0;
    switch (GetGameState()) {
    case kNotStarted:
        new ApplyObj(this);
        // Nothing to see until the seat is given.
        SetLooseLooksAlpha(0, kTannerySaddleAtOnce);
        if (basis_)
            basis_->FadeTo(0, kTannerySaddleAtOnce, kTannerySaddleLinear);
        break;
    case kPlaying:
        if (basis_)
            basis_->FadeTo(255, kTannerySaddleAtOnce, kTannerySaddleLinear);
        placedCount_ = RestorePatches();
        break;
    case kSolved:
        // A solved game shown again leaves after 0.2 seconds, and the held input keeps every patch
        // still meanwhile.
        AddTimer(kLeaveTimer, kSaddleTempLeaveAtOnceDelay);
        HoldInput();
        break;
    default:
        break;
    }
}

void CH3_Tannery_Saddle_MG_TEMP::OnTimer(int timerId)
{
    switch (timerId) {
    case kLeaveTimer:
        PressBackCatcher(*this);
        break;
    case kFinishTimer:
        FinishGame();
        break;
    case kGlowOffTimer:
        // Puts out the glow that Skip lit on every flying patch.
        for (Zaplatka* patch : loose_)
            if (patch)
                patch->SetGlow(false);
        break;
    default:
        break;
    }
}

void CH3_Tannery_Saddle_MG_TEMP::Skip()
{
    using namespace saddle;
    MiniGameSceneBase::Skip();
    HoldInput();
    CompleteHint(kSolvedObjective);
    background_->EnableMouse(false);
    // Clearing the held flag makes any later drag or release on the cover do nothing.
    patchHeld_ = false;
    for (int key = 0; key < kPatchCount; ++key) {
        Zaplatka* patch = loose_[key];
        // Only patches with both looks fly. Each spins a full 360 degrees over 2.5 seconds while
        // it moves to its placed look's centre.
        if (!patch || !placed_[key])
            continue;
        patch->EnableMouse(false);
        patch->RotateTo(kSkipTurn, kTannerySaddleSkipTurnSeconds, kSkipTurnEasing);
        patch->SetGlow(true);
        patch->MoveWithSpeed(kTannerySaddleSkipSpeed, true, placed_[key]->x, placed_[key]->y);
    }
    AddTimer(kFinishTimer, kSkipFinishDelay);
    AddTimer(kGlowOffTimer, kSkipGlowOffDelay);
}

void CH3_Tannery_Saddle_MG_TEMP::SaveCurrentPatch() const
{
    // The range check covers the -1 that stands before the first press. The value written is the
    // key itself, and RestorePatches compares against it.
    if (currentPatch_ >= 0 && currentPatch_ < kPatchCount)
        SetSceneInt(PatchSetKey(currentPatch_), currentPatch_);
}

void CH3_Tannery_Saddle_MG_TEMP::ResetPatches()
{
    using namespace saddle;
    PlaySfx(kResetSound);
    for (int key = 0; key < kPatchCount; ++key) {
        if (placed_[key])
            placed_[key]->FadeTo(0, kTannerySaddleAtOnce, kTannerySaddleLinear);
        if (Zaplatka* patch = loose_[key]) {
            patch->FadeTo(255, kTannerySaddleAtOnce, kTannerySaddleLinear);
            // The mouse is turned back on, since CountPlacedPatch and RestorePatches turn it off
            // for each placed patch.
            patch->EnableMouse(true);
            patch->MoveWithSpeed(kTannerySaddleResetSpeed, true, kHomes[key].x, kHomes[key].y);
        }
        // The patch's entry goes back to kPatchNotSet, so the next restore does not treat it as
        // placed.
        SetSceneInt(PatchSetKey(key), kPatchNotSet);
    }
    SetSceneInt(kPlacedCountKey, 0);
    placedCount_ = 0;
    // The button answers no more, so its light must not stay on under a pointer that stays.
    SetResetLight(false);
}

int CH3_Tannery_Saddle_MG_TEMP::RestorePatches()
{
    using namespace saddle;
    int restored = 0;
    for (int key = 0; key < kPatchCount; ++key) {
        // A patch counts only when its saved value equals its key and both looks exist. For
        // example, key 3 needs the value 3 stored under the entry formatted with 4.
        if (GetSceneInt(PatchSetKey(key), kPatchNotSet) != key || !loose_[key] || !placed_[key])
            continue;
        // Quick 0.1 second fades swap the loose look for the placed one, and the loose look stops
        // taking the pointer.
        loose_[key]->FadeTo(0, kRestoreFade, kTannerySaddleLinear);
        loose_[key]->EnableMouse(false);
        placed_[key]->FadeTo(255, kRestoreFade, kTannerySaddleLinear);
        ++restored;
    }
    return restored;
}

void CH3_Tannery_Saddle_MG_TEMP::FinishGame()
{
    using namespace saddle;
    CompleteHint(kSolvedObjective);
    SetGameState(kSolved);
    // Writes the last pressed patch once more; with -1, before any press, nothing is written.
    SaveCurrentPatch();
    AddTimer(kLeaveTimer, kSaddleTempLeaveAtOnceDelay);
    HoldInput();
    // Nothing may move a patch while the game leaves.
    background_->EnableMouse(false);
}

void CH3_Tannery_Saddle_MG_TEMP::SetLooseLooksAlpha(int alpha, float seconds) const
{
    for (Zaplatka* patch : loose_)
        if (patch)
            patch->FadeTo(alpha, seconds, kTannerySaddleLinear);
}

void CH3_Tannery_Saddle_MG_TEMP::SetResetLight(bool on) const
{
    using namespace saddle;
    // A missing light element is skipped without effect.
    if (BaseGameObj* light = FindObject(kResetLightId))
        light->FadeTo(on ? 255 : 0, kTannerySaddleAtOnce, kTannerySaddleLinear);
}

} // namespace Zuvo
