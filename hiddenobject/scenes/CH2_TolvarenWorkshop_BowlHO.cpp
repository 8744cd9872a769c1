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

constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr char kPrefix[] = "CH2-TolvarenWorkshop-BowlHO_";
constexpr char kJuiceCatcher[] = "CATCHER_JUICE_MACHINE";
constexpr char kNutCatcher[] = "CATCHER_NUTCRACKER";
constexpr char kJuiceAnimation[] = "VAO_ORANGE_JUICE";
constexpr char kGlassAnimation[] = "VAO_ORANGE_JUICE2";
constexpr char kJuiceParticles[] = "PTC_ORANGE_JUICE";

constexpr char16_t kGlassUsed[] = u"IS_GLASS_USED";
constexpr char16_t kJuiceDone[] = u"VAO_JUICE_END";
constexpr char16_t kNutUsed[] = u"IS_NUT_USED";
constexpr char16_t kNutCracked[] = u"NUTCRACKER_SECOND_CLICK";
constexpr char16_t kCrackShown[] = u"ft_call";

constexpr float kPatchFade = 0.5f;
constexpr float kJuiceParticlesDelay = 2.75f;
constexpr float kCrackFade = 0.5f;

// The hint points of the two machines.
constexpr float kJuicePoint[2] = {666.0f, 512.0f};
constexpr float kGlassPlacePoint[2] = {428.0f, 556.0f};
constexpr float kGlassToolPoint[2] = {736.0f, 214.0f};
constexpr float kEyePoint[2] = {212.0f, 353.0f};
constexpr float kNutToolPoint[2] = {1084.0f, 566.0f};

std::string Id(const char* name)
{
    return std::string(kPrefix) + name;
}

} // namespace

void CH2_TolvarenWorkshop_BowlHO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    StartSecondDust(*this);
    glass_ = MakeTool(*this, Id("glass_a"), kJuiceCatcher, Id("glass_s"));
    orange_ = MakeTool(*this, Id("orange_a"), kJuiceCatcher, Id("orange_s"));
    nut_ = MakeTool(*this, Id("nut_a"), kNutCatcher, Id("nut_s"));
    ApplyJuiceState(0.0f);
    ApplyNutState(0.0f);
}

void CH2_TolvarenWorkshop_BowlHO::ApplyJuiceState(float fade)
{
    const std::string juiceGlass = Id("glass-juice_o");
    if (GetSceneBool(kGlassUsed, false)) {
        orange_->EnableMouse(true);
        HideObject(Id("without-glass-patch_f"), kPatchFade, 0.0f);
        ShowVertexAnimationFirstFrame(kJuiceAnimation, 0.0f);
        ShowVertexAnimationFirstFrame(kGlassAnimation, 0.0f);
        glass_->Hide(0.0f);
    } else {
        // The orange cannot be picked up before the glass stands in place.
        orange_->EnableMouse(false);
    }
    BaseGameObj* glassOfJuice = FindObject(juiceGlass);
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
    if (GetSceneBool(kNutUsed, false)) {
        HideObject(Id("nut-patch_f"), fade, 0.0f);
        nut_->Hide(0.0f);
    }
    BaseGameObj* eye = FindObject(Id("eye_o"));
    if (!GetSceneBool(kNutCracked, false)) {
        if (eye)
            eye->EnableMouse(false);
        return;
    }
    if (eye)
        eye->EnableMouse(true);
    SetObjectInContainer(Id("eye_o"), false);
    DisableCatcher(kNutCatcher);
    // The cracking fades the first time only; later loads show it cracked at once.
    if (!GetSceneBool(kCrackShown, false)) {
        SetSceneBool(kCrackShown, true);
        HideObject(Id("close-mouth_f"), fade, 0.0f);
        HideObject(Id("open-mouth_f"), fade, kCrackFade);
    } else {
        HideObject(Id("close-mouth_f"), 0.0f, 0.0f);
        HideObject(Id("open-mouth_f"), 0.0f, 0.0f);
    }
}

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
        SetSceneBool(kNutUsed, true);
        ApplyNutState(0.0f);
        PlaySfx("CH2_TolvarenWorkshop/insert_nut");
    }
}

void CH2_TolvarenWorkshop_BowlHO::OnTimer(int timerId)
{
    HidenSceneBase::OnTimer(timerId);
    if (timerId != kJuiceTimer)
        return;
    if (MagicParticleEffect_ext* juice = FindParticleEffect(kJuiceParticles))
        juice->Start();
}

void CH2_TolvarenWorkshop_BowlHO::OnVaoFinished(VertexAnimObj* animation)
{
    if (GetObjectId(animation) != kJuiceAnimation)
        return;
    SetSceneBool(kJuiceDone, true);
    if (MagicParticleEffect_ext* juice = FindParticleEffect(kJuiceParticles))
        juice->Stop(true);
    SetGuiLayerCount(0);
    ApplyJuiceState(0.0f);
}

void CH2_TolvarenWorkshop_BowlHO::OnCatcherAction(const std::string& id, bool)
{
    if (id == kJuiceCatcher) {
        ShowWrongItemRemark(u"NO_CASUAL_WRONG_ITEM2", 0.0f);
    } else if (id == kNutCatcher) {
        if (!GetSceneBool(kNutUsed, false)) {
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
    if (object->GetId() == Id("glass-juice_o"))
        HideObject(kGlassAnimation, 0.0f, 0.0f);
}

bool CH2_TolvarenWorkshop_BowlHO::OnHintButton(bool& found, float point[2])
{
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    const std::string& target = GetHintTargetId();
    if (target == Id("glass-juice_o")) {
        if (GetSceneBool(kJuiceDone, false)) {
            SetHintPoint(point, kJuicePoint);
        } else {
            SetHintPoint(point, GetSceneBool(kGlassUsed, false) ? kGlassPlacePoint : kGlassToolPoint);
            FlyHintTo(kJuicePoint[0], kJuicePoint[1]);
        }
    } else if (target == Id("eye_o")) {
        SetHintPoint(point, kEyePoint);
        if (!GetSceneBool(kNutUsed, false))
            FlyHintTo(kNutToolPoint[0], kNutToolPoint[1]);
    }
    return shown;
}

} // namespace Zuvo
