/*
 * The hidden-object scene on the square, with two tool puzzles. The diamond set in the lion frees
 * the fish. The flint set in the cannon frees the bang and fires the cannon animation, whose
 * markers start sparks. Each step stores a flag, and most steps pair a "taken" or "set" flag with
 * a "shown" or "used" flag set right after the first live redraw. A later reload therefore redraws
 * at once instead of fading. The bird, grapes and bang remove their idle animations once found.
 */
#include "hiddenobject/scenes/CH2_NotreDammeSquareHO.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hiddenobject/HidenObj.h"
#include "hiddenobject/scenes/HiddenSceneTools.h"
#include "hud/HoMsg.h"
#include "objects/MagicParticleEffect_ext.h"
#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

constexpr char16_t kNotreDammeSquareAmbient[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";
constexpr char kNotreDammeSquarePrefix[] = "CH2-NotreDammeSquare-SolventHO_";
constexpr char kLionCatcher[] = "CATCHER_CLICK_LEO";
constexpr char kCannonCatcher[] = "CATCHER_CLICK_CANNOT";
constexpr char kCannonAnimation[] = "WickGun";
constexpr char kKickSparks[] = "SparkKick";
constexpr char kFuseSparks[] = "SparkFuse";

constexpr char16_t kDiamondSet[] = u"isDiamondApp";
constexpr char16_t kDiamondShown[] = u"isDiamondUsed";
constexpr char16_t kFlintSet[] = u"isFlintApp";
constexpr char16_t kCannonFired[] = u"isCannotReady";
constexpr char16_t kBangTaken[] = u"isBangTaken";
constexpr char16_t kBangShown[] = u"isCannotUsed";

// Marker ids added to the cannon animation and matched in OnVaoMarkerEnter.
constexpr int kKickMarkers[] = {-210, -220};
constexpr int kFuseMarker = -230;
constexpr float kNotreDammeSquareToolFade = 0.3f;
// Seconds between the diamond patch fading and the fish patch fading.
constexpr float kFishPatchDelay = 1.0f;
constexpr float kIdleFade = 0.5f;

constexpr float kLionPoint[2] = {508.0f, 339.0f};
constexpr float kDiamondPoint[2] = {443.29f, 170.0f};
constexpr float kCannonPoint[2] = {634.0f, 529.0f};
constexpr float kFlintPoint[2] = {976.0f, 604.0f};

std::string NotreDammeSquareId(const char* name)
{
    return std::string(kNotreDammeSquarePrefix) + name;
}

} // namespace

void CH2_NotreDammeSquareHO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kNotreDammeSquareAmbient, true);
    StartSecondDust(*this);
    diamond_ = MakeTool(*this, NotreDammeSquareId("diamond_a"), kLionCatcher, NotreDammeSquareId("diamond_s"));
    flint_ = MakeTool(*this, NotreDammeSquareId("flint_a"), kCannonCatcher, NotreDammeSquareId("flint_s"));
    // Restores each puzzle and idle animation from the flags.
    ApplyCannonState();
    ApplyLionState();
    ApplyIdleState(u"isBirdTaken", u"isBirdUsed", "BirdIdle");
    ApplyIdleState(u"isGrapesTaken", u"isGrapesUsed", "GrapesIdle");
    ApplyBangState();
}

void CH2_NotreDammeSquareHO::ApplyCannonState()
{
    // Nothing happens until the flint is set or the cannon has fired.
    const bool fired = GetSceneBool(kCannonFired, false);
    if (!fired && !GetSceneBool(kFlintSet, false))
        return;
    flint_->Hide(0.0f);
    // The bang is freed as soon as the flint is set, before the cannon fires.
    SetObjectInContainer(NotreDammeSquareId("bang_o"), false);
    if (fired) {
        ShowVertexAnimationLastFrame(kCannonAnimation, 0.0f);
        DisableCatcher(kCannonCatcher);
        return;
    }
    // A flint set but a cannon not fired (the game was left meanwhile) fires again.
    PlayVertexAnimation(kCannonAnimation, 0.0f);
    // Input stays locked until OnVaoFinished.
    SetGuiLayerCount(1);
    if (VertexAnimObj* cannon = FindVertexAnimObj(kCannonAnimation)) {
        // The markers are added each time the firing is played.
        for (int marker : kKickMarkers)
            cannon->AddMarker(marker, nullptr);
        cannon->AddMarker(kFuseMarker, nullptr);
    }
}

void CH2_NotreDammeSquareHO::ApplyLionState()
{
    if (!GetSceneBool(kDiamondSet, false))
        return;
    // OnUsedOnTarget calls this before setting kDiamondShown, so a live use fades the diamond
    // patch over 0.3 seconds and fades the fish patch 1 second later. A reload takes the else
    // branch and hides everything at once.
    if (!GetSceneBool(kDiamondShown, false)) {
        HideObject(NotreDammeSquareId("diamond-patch_f"), kNotreDammeSquareToolFade, 0.0f);
        AddTimer(kFishPatchTimer, kFishPatchDelay);
    } else {
        diamond_->Hide(0.0f);
        HideObject(NotreDammeSquareId("diamond_a"), 0.0f, 0.0f);
        HideObject(NotreDammeSquareId("diamond-patch_f"), 0.0f, 0.0f);
        if (BaseGameObj* patch = FindObject(NotreDammeSquareId("fish-patch_f")))
            patch->FadeTo(0, 0.0f, 0);
    }
    SetObjectInContainer(NotreDammeSquareId("fish_o"), false);
    DisableCatcher(kLionCatcher);
}

void CH2_NotreDammeSquareHO::ApplyIdleState(const char16_t* takenKey, const char16_t* shownKey,
                                            const std::string& animation)
{
    // On a live find kShownKey is still false, so the animation fades over 0.5 seconds; after a
    // reload it hides at once.
    if (GetSceneBool(takenKey, false))
        HideObject(animation, GetSceneBool(shownKey, false) ? 0.0f : kIdleFade, 0.0f);
}

void CH2_NotreDammeSquareHO::ApplyBangState()
{
    // Until the cannon has fired, a found bang doesn't hide the animation.
    if (!GetSceneBool(kCannonFired, false))
        return;
    flint_->Hide(0.0f);
    if (GetSceneBool(kBangTaken, false))
        HideObject(kCannonAnimation, GetSceneBool(kBangShown, false) ? 0.0f : kIdleFade, 0.0f);
}

void CH2_NotreDammeSquareHO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    if (item == diamond_) {
        diamond_->Hide(kNotreDammeSquareToolFade);
        // The order is: set the flag, redraw, then mark it shown. This way ApplyLionState takes
        // its fading path only this once.
        SetSceneBool(kDiamondSet, true);
        PlaySfx("ch2-notredammesquare/insert_jewel_02");
        ApplyLionState();
        SetSceneBool(kDiamondShown, true);
    } else if (item == flint_) {
        flint_->Hide(kNotreDammeSquareToolFade);
        SetSceneBool(kFlintSet, true);
        PlaySfx("ch2-notredammesquare/toy_gun");
        // No fired flag is set here; ApplyCannonState sees only kFlintSet, so it plays the firing.
        ApplyCannonState();
    }
}

void CH2_NotreDammeSquareHO::OnTimer(int timerId)
{
    // The base handler runs first so its own timers still fire.
    HidenSceneBase::OnTimer(timerId);
    if (timerId != kFishPatchTimer)
        return;
    if (BaseGameObj* patch = FindObject(NotreDammeSquareId("fish-patch_f")))
        patch->FadeTo(0, kNotreDammeSquareToolFade, 0);
}

void CH2_NotreDammeSquareHO::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    if (GetObjectId(animation) != kCannonAnimation)
        return;
    // All three markers start the kick sparks; the fuse marker also starts the fuse sparks.
    if (markerId == kKickMarkers[0] || markerId == kKickMarkers[1] || markerId == kFuseMarker)
        StartParticleEffect(kKickSparks, -1.0f);
    if (markerId == kFuseMarker)
        StartParticleEffect(kFuseSparks, -1.0f);
}

void CH2_NotreDammeSquareHO::OnVaoFinished(VertexAnimObj* animation)
{
    if (GetObjectId(animation) != kCannonAnimation)
        return;
    // Releases the lock taken when the firing began, stops both spark effects and holds the last
    // frame.
    SetGuiLayerCount(0);
    DisableCatcher(kCannonCatcher);
    for (const char* sparks : {kKickSparks, kFuseSparks})
        if (MagicParticleEffect_ext* effect = FindParticleEffect(sparks))
            effect->Stop(false);
    ShowVertexAnimationLastFrame(kCannonAnimation, 0.0f);
    // Set last, so a firing left unfinished replays on the next load.
    SetSceneBool(kCannonFired, true);
}

void CH2_NotreDammeSquareHO::OnHiddenObjectFound(HidenObj* object)
{
    const std::string id = object->GetId();
    // Each find sets taken, redraws with a fade while used is still false, then sets used.
    if (id == NotreDammeSquareId("bird_o")) {
        SetSceneBool(u"isBirdTaken", true);
        ApplyIdleState(u"isBirdTaken", u"isBirdUsed", "BirdIdle");
        SetSceneBool(u"isBirdUsed", true);
    } else if (id == NotreDammeSquareId("grapes_o")) {
        SetSceneBool(u"isGrapesTaken", true);
        ApplyIdleState(u"isGrapesTaken", u"isGrapesUsed", "GrapesIdle");
        SetSceneBool(u"isGrapesUsed", true);
    } else if (id == NotreDammeSquareId("bang_o")) {
        SetSceneBool(kBangTaken, true);
        ApplyBangState();
        SetSceneBool(kBangShown, true);
    }
}

void CH2_NotreDammeSquareHO::OnCatcherAction(const std::string& id, bool)
{
    // Catcher actions only show remarks; the tools work through OnUsedOnTarget.
    if (id == kCannonCatcher)
        ShowWrongItemRemark(u"BB_CH2_NOTREDAMME_SQUARE_HO_CANNOT", 0.0f);
    else if (id == kLionCatcher)
        ShowWrongItemRemark(u"BB_CH2_NOTREDAMME_SQUARE_HO_LION", 0.0f);
}

bool CH2_NotreDammeSquareHO::OnHintButton(bool& found, float point[2])
{
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    const std::string& target = GetHintTargetId();
    // Before the diamond is set, the fish hint points at the lion and flies to the diamond. Before
    // the cannon fires, the bang hint points at the cannon and flies to the flint.
    if (target == NotreDammeSquareId("fish_o") && !GetSceneBool(kDiamondSet, false)) {
        SetHintPoint(point, kLionPoint);
        FlyHintTo(kDiamondPoint[0], kDiamondPoint[1]);
    } else if (target == NotreDammeSquareId("bang_o") && !GetSceneBool(kCannonFired, false)) {
        SetHintPoint(point, kCannonPoint);
        FlyHintTo(kFlintPoint[0], kFlintPoint[1]);
    }
    return shown;
}

} // namespace Zuvo
