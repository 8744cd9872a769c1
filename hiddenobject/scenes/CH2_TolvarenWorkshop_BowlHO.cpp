/*
 * Drives the workshop's juice machine and nutcracker from scene flags. Each handler first records
 * a flag with SetSceneBool, then calls ApplyJuiceState or ApplyNutState, which rebuild the objects
 * from the stored flags, so a reload and a live action go through the same code. On the juice
 * path, placing the glass sets kGlassUsed. Using the orange then starts the animations and a
 * particle timer, and the end of kJuiceAnimation sets kJuiceDone and frees the glass of juice. On
 * the nut path, placing the nut and then clicking the nutcracker frees the eye. OnHintButton
 * points at whichever step of either path comes next.
 */
#include "hiddenobject/scenes/CH2_TolvarenWorkshop_BowlHO.h"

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

constexpr char16_t kTolvarenWorkshopBowlAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr char kTolvarenWorkshopBowlPrefix[] = "CH2-TolvarenWorkshop-BowlHO_";
constexpr char kJuiceCatcher[] = "CATCHER_JUICE_MACHINE";
constexpr char kNutCatcher[] = "CATCHER_NUTCRACKER";
constexpr char kJuiceAnimation[] = "VAO_ORANGE_JUICE";
constexpr char kGlassAnimation[] = "VAO_ORANGE_JUICE2";
constexpr char kJuiceParticles[] = "PTC_ORANGE_JUICE";

// Scene flags read through GetSceneBool; each handler sets its flag before the Apply method that
// reads it runs.
constexpr char16_t kGlassUsed[] = u"IS_GLASS_USED";
constexpr char16_t kJuiceDone[] = u"VAO_JUICE_END";
constexpr char16_t kTolvarenWorkshopBowlNutUsed[] = u"IS_NUT_USED";
constexpr char16_t kNutCracked[] = u"NUTCRACKER_SECOND_CLICK";
// Set on the first crack only, so ApplyNutState can fade the mouths that time and hide them at
// once on later loads.
constexpr char16_t kCrackShown[] = u"ft_call";

constexpr float kTolvarenWorkshopBowlPatchFade = 0.5f;
// Seconds after the orange is used before OnTimer starts the juice particles.
constexpr float kJuiceParticlesDelay = 2.75f;
constexpr float kCrackFade = 0.5f;

// The hint points of the two machines.
constexpr float kJuicePoint[2] = {666.0f, 512.0f};
// OnHintButton chooses kGlassToolPoint before the glass is placed and kGlassPlacePoint after.
constexpr float kGlassPlacePoint[2] = {428.0f, 556.0f};
constexpr float kGlassToolPoint[2] = {736.0f, 214.0f};
constexpr float kEyePoint[2] = {212.0f, 353.0f};
constexpr float kNutToolPoint[2] = {1084.0f, 566.0f};

// Prefixes the scene's name, e.g. "eye_o" becomes "CH2-TolvarenWorkshop-BowlHO_eye_o".
std::string TolvarenWorkshopBowlId(const char* name)
{
    return std::string(kTolvarenWorkshopBowlPrefix) + name;
}

} // namespace

void CH2_TolvarenWorkshop_BowlHO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kTolvarenWorkshopBowlAmbient, true);
    StartSecondDust(*this);
    // The tools are created before the Apply calls because both of them dereference glass_,
    // orange_ and nut_.
    glass_ = MakeTool(*this, TolvarenWorkshopBowlId("glass_a"), kJuiceCatcher, TolvarenWorkshopBowlId("glass_s"));
    orange_ = MakeTool(*this, TolvarenWorkshopBowlId("orange_a"), kJuiceCatcher, TolvarenWorkshopBowlId("orange_s"));
    nut_ = MakeTool(*this, TolvarenWorkshopBowlId("nut_a"), kNutCatcher, TolvarenWorkshopBowlId("nut_s"));
    // Zero fade, so a reload shows the saved state at once.
    ApplyJuiceState(0.0f);
    ApplyNutState(0.0f);
}

void CH2_TolvarenWorkshop_BowlHO::ApplyJuiceState(float fade)
{
    const std::string juiceGlass = TolvarenWorkshopBowlId("glass-juice_o");
    // With the glass placed, the orange becomes pickable, the without-glass patch fades over
    // kTolvarenWorkshopBowlPatchFade, both juice animations sit on their first frame and the glass
    // tool is hidden.
    if (GetSceneBool(kGlassUsed, false)) {
        orange_->EnableMouse(true);
        HideObject(TolvarenWorkshopBowlId("without-glass-patch_f"), kTolvarenWorkshopBowlPatchFade, 0.0f);
        ShowVertexAnimationFirstFrame(kJuiceAnimation, 0.0f);
        ShowVertexAnimationFirstFrame(kGlassAnimation, 0.0f);
        glass_->Hide(0.0f);
    } else {
        // The orange cannot be picked up before the glass stands in place.
        orange_->EnableMouse(false);
    }
    // Checked for null before each EnableMouse call; ShowObject and HideObject take the id
    // instead.
    BaseGameObj* glassOfJuice = FindObject(juiceGlass);
    // With the juice made, the glass of juice is shown with the caller's fade and made clickable,
    // while the orange, the juice animation and the juice catcher are retired.
    if (GetSceneBool(kJuiceDone, false)) {
        ShowObject(juiceGlass, fade, 0.0f);
        if (glassOfJuice)
            glassOfJuice->EnableMouse(true);
        orange_->Hide(0.0f);
        HideObject(kJuiceAnimation, 0.0f, 0.0f);
        DisableCatcher(kJuiceCatcher);
        SetObjectInContainer(juiceGlass, false);
    } else {
        HideObject(juiceGlass, 0.0f, 0.0f);
    }
}

void CH2_TolvarenWorkshop_BowlHO::ApplyNutState(float fade)
{
    if (GetSceneBool(kTolvarenWorkshopBowlNutUsed, false)) {
        HideObject(TolvarenWorkshopBowlId("nut-patch_f"), fade, 0.0f);
        nut_->Hide(0.0f);
    }
    BaseGameObj* eye = FindObject(TolvarenWorkshopBowlId("eye_o"));
    // Until the nut is cracked the eye ignores the mouse, and the method returns before it touches
    // the catcher or the mouths.
    if (!GetSceneBool(kNutCracked, false)) {
        if (eye)
            eye->EnableMouse(false);
        return;
    }
    if (eye)
        eye->EnableMouse(true);
    SetObjectInContainer(TolvarenWorkshopBowlId("eye_o"), false);
    DisableCatcher(kNutCatcher);
    // The cracking fades the first time only; later loads show it cracked at once.
    if (!GetSceneBool(kCrackShown, false)) {
        SetSceneBool(kCrackShown, true);
        HideObject(TolvarenWorkshopBowlId("close-mouth_f"), fade, 0.0f);
        HideObject(TolvarenWorkshopBowlId("open-mouth_f"), fade, kCrackFade);
    } else {
        HideObject(TolvarenWorkshopBowlId("close-mouth_f"), 0.0f, 0.0f);
        HideObject(TolvarenWorkshopBowlId("open-mouth_f"), 0.0f, 0.0f);
    }
}

// The glass and the nut set their flag and rebuild at once. The orange sets no flag here:
// kJuiceDone is set only when OnVaoFinished sees kJuiceAnimation end, and until then the GUI layer
// count stays 1.
void CH2_TolvarenWorkshop_BowlHO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    if (item == glass_) {
        glass_->Hide(0.0f);
        SetSceneBool(kGlassUsed, true);
        ApplyJuiceState(0.0f);
        PlaySfx("CH2_TolvarenWorkshop/set_glass");
    } else if (item == orange_) {
        orange_->Hide(0.0f);
        PlayVertexAnimation(kJuiceAnimation, 0.0f);
        PlayVertexAnimation(kGlassAnimation, 0.0f);
        AddTimer(kJuiceTimer, kJuiceParticlesDelay);
        SetGuiLayerCount(1);
        PlaySfx("CH2_TolvarenWorkshop/juice");
    } else if (item == nut_) {
        nut_->Hide(0.0f);
        SetSceneBool(kTolvarenWorkshopBowlNutUsed, true);
        ApplyNutState(0.0f);
        PlaySfx("CH2_TolvarenWorkshop/insert_nut");
    }
}

void CH2_TolvarenWorkshop_BowlHO::OnTimer(int timerId)
{
    // The base handler runs for every id; only kJuiceTimer is handled here, and a missing particle
    // effect is skipped.
    HidenSceneBase::OnTimer(timerId);
    if (timerId != kJuiceTimer)
        return;
    if (MagicParticleEffect_ext* juice = FindParticleEffect(kJuiceParticles))
        juice->Start();
}

void CH2_TolvarenWorkshop_BowlHO::OnVaoFinished(VertexAnimObj* animation)
{
    // Only the end of kJuiceAnimation counts; kGlassAnimation ending is ignored here.
    if (GetObjectId(animation) != kJuiceAnimation)
        return;
    // Set before ApplyJuiceState so that the rebuild shows the glass of juice.
    SetSceneBool(kJuiceDone, true);
    if (MagicParticleEffect_ext* juice = FindParticleEffect(kJuiceParticles))
        juice->Stop(true);
    SetGuiLayerCount(0);
    ApplyJuiceState(0.0f);
}

// The success flag is ignored. A nutcracker click before the nut is placed only gives a remark.
// After that it cracks the nut, and ApplyNutState then disables the catcher, so the crack cannot
// repeat.
void CH2_TolvarenWorkshop_BowlHO::OnCatcherAction(const std::string& id, bool)
{
    if (id == kJuiceCatcher) {
        ShowWrongItemRemark(u"NO_CASUAL_WRONG_ITEM2", 0.0f);
    } else if (id == kNutCatcher) {
        if (!GetSceneBool(kTolvarenWorkshopBowlNutUsed, false)) {
            ShowWrongItemRemark(u"BB_CH2_TolvarenWorkshop_NUTCRACKER", 0.0f);
            return;
        }
        PlaySfx("CH2_TolvarenWorkshop/nut_crack");
        SetSceneBool(kNutCracked, true);
        ApplyNutState(kCrackFade);
    }
}

void CH2_TolvarenWorkshop_BowlHO::OnHiddenObjectFound(HidenObj* object)
{
    // The second juice animation is dropped once the glass of juice is found.
    if (object->GetId() == TolvarenWorkshopBowlId("glass-juice_o"))
        HideObject(kGlassAnimation, 0.0f, 0.0f);
}

bool CH2_TolvarenWorkshop_BowlHO::OnHintButton(bool& found, float point[2])
{
    // The base picks the target and the return value; this scene only moves point for its two
    // targets.
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    const std::string& target = GetHintTargetId();
    if (target == TolvarenWorkshopBowlId("glass-juice_o")) {
        // Once the juice is done the hint goes straight to the glass of juice; before that it goes
        // to the pending glass step and also flies to kJuicePoint.
        if (GetSceneBool(kJuiceDone, false)) {
            SetHintPoint(point, kJuicePoint);
        } else {
            SetHintPoint(point, GetSceneBool(kGlassUsed, false) ? kGlassPlacePoint : kGlassToolPoint);
            FlyHintTo(kJuicePoint[0], kJuicePoint[1]);
        }
    } else if (target == TolvarenWorkshopBowlId("eye_o")) {
        SetHintPoint(point, kEyePoint);
        // Until the nut is placed, the hint also flies to the nut tool.
        if (!GetSceneBool(kTolvarenWorkshopBowlNutUsed, false))
            FlyHintTo(kNutToolPoint[0], kNutToolPoint[1]);
    }
    return shown;
}

} // namespace Zuvo
