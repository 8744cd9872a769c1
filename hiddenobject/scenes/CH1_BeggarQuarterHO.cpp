/*
 * Runs both passes of one two-pass scene, telling them apart through IsSecondPass each time it is
 * asked. Every load makes all five tools and marks the watering and weight animations. The four
 * Apply functions then rebuild the flower, piggy bank, hat and book from saved scene flags,
 * putting the other pass's puzzles out of reach. Using a tool saves its flag; except for the hat's
 * two tools, it also raises the GUI layer count and plays an animation, and OnVaoFinished drops
 * the count and reapplies the state. Marker callbacks time the water particles and the piggy
 * bank's patch, and hints point at a tool still to use.
 */
#include "hiddenobject/scenes/CH1_BeggarQuarterHO.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hiddenobject/HidenObj.h"
#include "hiddenobject/scenes/HiddenSceneTools.h"
#include "hud/HoMsg.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

constexpr char16_t kBeggarQuarterAmbient[] = u"Res/Sounds/Music/ambients_ch1/town_left.ogg";
constexpr char kBeggarQuarterPrefix[] = "CH1-BeggarQuarter-HOdouble_";
constexpr char kFlowerCatcher[] = "CATCHER_FLOWER";
constexpr char kFlowerTakeCatcher[] = "CATCHER_FLOWER_TAKE";
constexpr char kPigCatcher[] = "CATCHER_PIG";
constexpr char kHatCatcher[] = "CATCHER_HAT";
constexpr char kBeggarQuarterBookCatcher[] = "CATCHER_BOOK";
constexpr char kWateringAnimation[] = "WATERING_CAN_VAO";
constexpr char kFlowerAnimation[] = "FLOWER_VAO";
constexpr char kLeavesAnimation[] = "LEAFS_VAO";
constexpr char kWeightAnimation[] = "WEIGHT_VAO";
constexpr char kBookAnimation[] = "BOOK_VAO";
constexpr char kWater[] = "WATER_PARTICLE";

constexpr char16_t kWateringCanUsed[] = u"isWateringCanUsed";
constexpr char16_t kFlowerTaken[] = u"isFlowerTaken";
constexpr char16_t kBeggarQuarterWeightUsed[] = u"isWeightUsed";
constexpr char16_t kCoinTaken[] = u"isCoinTaken";
constexpr char16_t kFeatherUsed[] = u"isFeatherUsed";
constexpr char16_t kBuckleUsed[] = u"isBuckleUsed";
constexpr char16_t kBeggarQuarterKnifeUsed[] = u"isKnifeUsed";
constexpr char16_t kJesterTaken[] = u"isJesterTaken";

// Both marker ids are added in OnSceneLoaded; kMarkerStart serves two animations, so
// OnVaoMarkerEnter matches the animation id as well.
constexpr int kMarkerStart = -200;
constexpr int kMarkerStop = -220;
constexpr float kPigPatchFade = 0.25f;
constexpr float kFlowerFoundFade = 2.5f;
constexpr float kHatFade = 0.3f;
constexpr float kBookFade = 0.34f;
// For example, a 100 by 80 animation grows to 120 by 96 as it fades, and the leaves also rise 40
// units.
constexpr float kFlowerGrowth = 1.2f;
constexpr float kLeavesRise = 40.0f;

// For example, "flower-ho1_o" becomes "CH1-BeggarQuarter-HOdouble_flower-ho1_o".
std::string BeggarQuarterId(const char* name)
{
    return std::string(kBeggarQuarterPrefix) + name;
}

// The grown flower fades and swells as it is taken.
void FadeOutGrowing(VertexAnimObj* animation, float fade, float rise)
{
    if (!animation)
        return;
    animation->FadeTo(0, fade, 0);
    animation->ResizeTo(fade, 0, animation->width * kFlowerGrowth, animation->height * kFlowerGrowth);
    // The flower's call passes zero, so only the leaves move up while the flower stays in place.
    if (rise != 0.0f)
        animation->MoveTo(0, fade, animation->x, animation->y - rise);
}

} // namespace

bool CH1_BeggarQuarterHO::IsSecondPass() const
{
    return Zuvo::IsSecondPass(*FindHiddenObjectSceneLists(kSceneKey));
}

void CH1_BeggarQuarterHO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kBeggarQuarterAmbient, true);
    if (MotionCatcher* take = FindMotionCatcher(kFlowerTakeCatcher))
        take->DisableHoverCursor();
    // The feather and buckle share the hat catcher. All five tools are made on every load, and the
    // Apply function of each puzzle hides or disables the tools not in play in this pass.
    wateringCan_ = MakeTool(*this, BeggarQuarterId("watering-can-ho1_a"), kFlowerCatcher, "");
    weight_ = MakeTool(*this, BeggarQuarterId("greater-weight-ho1_a"), kPigCatcher, "");
    feather_ = MakeTool(*this, BeggarQuarterId("feather-for-hat-ho2_a"), kHatCatcher, "");
    buckle_ = MakeTool(*this, BeggarQuarterId("buckle-from-hat-ho2_a"), kHatCatcher,
                       BeggarQuarterId("buckle-from-hat-ho2_s"));
    knife_ = MakeTool(*this, BeggarQuarterId("knife-ho2_a"), kBeggarQuarterBookCatcher, BeggarQuarterId("knife-ho2_s"));
    // Markers are added at each load; the watering animation gets both ids, the weight animation
    // only the start.
    if (VertexAnimObj* watering = FindVertexAnimObj(kWateringAnimation)) {
        watering->AddMarker(kMarkerStart, nullptr);
        watering->AddMarker(kMarkerStop, nullptr);
    }
    if (VertexAnimObj* weight = FindVertexAnimObj(kWeightAnimation))
        weight->AddMarker(kMarkerStart, nullptr);
    // A zero fade puts the saved state up at once.
    ApplyFlowerState(0.0f);
    ApplyPigState(0.0f);
    ApplyHatState(0.0f);
    ApplyBookState(0.0f);
}

void CH1_BeggarQuarterHO::ApplyFlowerState(float fade)
{
    // The take catcher is turned off first and turned back on only while the flower stands grown
    // but not yet found.
    DisableCatcher(kFlowerTakeCatcher);
    // In pass 2 the flower puzzle is taken out whatever its flags say.
    if (IsSecondPass()) {
        wateringCan_->Hide(0.0f);
        DisableCatcher(kFlowerCatcher);
        HideObject(kFlowerAnimation, 0.0f, 0.0f);
        HideObject(kLeavesAnimation, 0.0f, 0.0f);
        return;
    }
    // Before watering, the flower is left as loaded.
    if (!GetSceneBool(kWateringCanUsed, false))
        return;
    wateringCan_->Hide(0.0f);
    DisableCatcher(kFlowerCatcher);
    SetObjectInContainer(BeggarQuarterId("flower-ho1_o"), false);
    // On load the fade is zero; a find passes kFlowerFoundFade, 2.5, so the flower and leaves
    // swell away slowly.
    if (GetSceneBool(kFlowerTaken, false)) {
        FadeOutGrowing(FindVertexAnimObj(kFlowerAnimation), fade, 0.0f);
        FadeOutGrowing(FindVertexAnimObj(kLeavesAnimation), fade, kLeavesRise);
    } else {
        ShowVertexAnimationLastFrame(kFlowerAnimation, 0.0f);
        ShowVertexAnimationLastFrame(kLeavesAnimation, 0.0f);
        EnableCatcher(kFlowerTakeCatcher);
    }
}

void CH1_BeggarQuarterHO::ApplyPigState(float fade)
{
    const std::string fullPig = BeggarQuarterId("full-pig-ho1_f");
    BaseGameObj* coin = FindObject(BeggarQuarterId("coin-ho1_o"));
    if (IsSecondPass()) {
        ShowVertexAnimationLastFrame(kWeightAnimation, 0.0f);
        weight_->Hide(0.0f);
        DisableCatcher(kPigCatcher);
        HideObject(fullPig, 0.0f, 0.0f);
        return;
    }
    // The coin takes no mouse until the weight has been used.
    if (!GetSceneBool(kBeggarQuarterWeightUsed, false)) {
        EnableMouseOf(coin, false);
        return;
    }
    SetObjectInContainer(BeggarQuarterId("coin-ho1_o"), false);
    weight_->Hide(0.0f);
    DisableCatcher(kPigCatcher);
    ShowVertexAnimationLastFrame(kWeightAnimation, 0.0f);
    HideObject(fullPig, fade, 0.0f);
    if (!GetSceneBool(kCoinTaken, false))
        EnableMouseOf(coin, true);
}

void CH1_BeggarQuarterHO::ApplyHatState(float fade)
{
    BaseGameObj* hat = FindObject(BeggarQuarterId("hat-ho2_o"));
    // In pass 1 the hat tools are not hidden but take no mouse, and the hat catcher is off.
    if (!IsSecondPass()) {
        feather_->EnableMouse(false);
        buckle_->EnableMouse(false);
        DisableCatcher(kHatCatcher);
        return;
    }
    // The feather and buckle may be used in either order, and each hides its own patch. The hat
    // becomes clickable and leaves its container only when both flags are set.
    const bool feather = GetSceneBool(kFeatherUsed, false);
    const bool buckle = GetSceneBool(kBuckleUsed, false);
    if (feather) {
        feather_->Hide(fade);
        HideObject(BeggarQuarterId("hat-without-feather-patch_f"), fade, 0.0f);
    }
    if (buckle) {
        buckle_->Hide(fade);
        HideObject(BeggarQuarterId("buckle-from-hat-ho2_s"), 0.0f, 0.0f);
        HideObject(BeggarQuarterId("hat-without-buckle-patch_f"), fade, 0.0f);
    }
    if (feather && buckle) {
        EnableMouseOf(hat, true);
        DisableCatcher(kHatCatcher);
        SetObjectInContainer(BeggarQuarterId("hat-ho2_o"), false);
    } else {
        EnableMouseOf(hat, false);
    }
}

void CH1_BeggarQuarterHO::ApplyBookState(float fade)
{
    const std::string openBook = BeggarQuarterId("open-book-ho2_f");
    const std::string jester = BeggarQuarterId("jester-ho2_o");
    if (!IsSecondPass()) {
        knife_->EnableMouse(false);
        DisableCatcher(kBeggarQuarterBookCatcher);
        HideObject(openBook, 0.0f, 0.0f);
        HideObject(jester, 0.0f, 0.0f);
        return;
    }
    // Before the knife, the open book and the jester stay hidden, as in pass 1.
    if (!GetSceneBool(kBeggarQuarterKnifeUsed, false)) {
        HideObject(openBook, 0.0f, 0.0f);
        HideObject(jester, 0.0f, 0.0f);
        return;
    }
    SetObjectInContainer(jester, false);
    knife_->Hide(0.0f);
    DisableCatcher(kBeggarQuarterBookCatcher);
    HideObject(kBookAnimation, 0.0f, 0.0f);
    HideObject(BeggarQuarterId("knife-ho2_s"), 0.0f, 0.0f);
    // Called from OnVaoFinished, the open book fades in over kBookFade, 0.34; on load it appears
    // at once.
    ShowObject(openBook, fade, 0.0f);
    // A jester already found is not shown again.
    if (!GetSceneBool(kJesterTaken, false))
        ShowObject(jester, fade, 0.0f);
}

void CH1_BeggarQuarterHO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    if (item == wateringCan_) {
        wateringCan_->Hide(0.0f);
        // Each animated step saves its flag before its animation, so leaving mid-animation reloads
        // into the finished state.
        SetSceneBool(kWateringCanUsed, true);
        PlayVertexAnimation(kWateringAnimation, 0.0f);
        PlayVertexAnimation(kFlowerAnimation, 0.0f);
        PlayVertexAnimation(kLeavesAnimation, 0.0f);
        SetGuiLayerCount(1);
        PlaySfx("ch1_beggar_quarter/water_flower");
    } else if (item == weight_) {
        weight_->Hide(0.0f);
        SetSceneBool(kBeggarQuarterWeightUsed, true);
        PlayVertexAnimation(kWeightAnimation, 0.0f);
        SetGuiLayerCount(1);
        PlaySfx("ch1_beggar_quarter/weight_pig");
    } else if (item == feather_) {
        SetSceneBool(kFeatherUsed, true);
        // The hat has no animation, so its state is applied at once with kHatFade.
        ApplyHatState(kHatFade);
        PlaySfx("ch1_beggar_quarter/insert_feather");
    } else if (item == buckle_) {
        SetSceneBool(kBuckleUsed, true);
        ApplyHatState(kHatFade);
        PlaySfx("ch1_beggar_quarter/insert_hat_latch");
    } else if (item == knife_) {
        SetSceneBool(kBeggarQuarterKnifeUsed, true);
        knife_->Hide(0.0f);
        PlayVertexAnimation(kBookAnimation, 0.0f);
        SetGuiLayerCount(1);
        PlaySfx("ch1_beggar_quarter/open_book_tear");
    }
}

void CH1_BeggarQuarterHO::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    const std::string id = GetObjectId(animation);
    // The water particle starts at the watering animation's start marker and is stopped at its
    // stop marker, if it can be found.
    if (id == kWateringAnimation && markerId == kMarkerStart)
        StartParticleEffect(kWater, -1.0f);
    else if (id == kWateringAnimation && markerId == kMarkerStop)
        if (MagicParticleEffect_ext* water = FindParticleEffect(kWater))
            water->Stop(false);
    // The weight's start marker fades the full piggy bank patch out over kPigPatchFade, 0.25.
    if (id == kWeightAnimation && markerId == kMarkerStart)
        HideObject(BeggarQuarterId("full-pig-ho1_f"), kPigPatchFade, 0.0f);
}

void CH1_BeggarQuarterHO::OnVaoFinished(VertexAnimObj* animation)
{
    // Every animation's end lets the scene go, the growing flower's and leaves' too.
    SetGuiLayerCount(0);
    const std::string id = GetObjectId(animation);
    // Only three animations reapply state; the watering's end brings the flower to its last frame
    // and turns on the take catcher.
    if (id == kWateringAnimation)
        ApplyFlowerState(0.0f);
    else if (id == kWeightAnimation)
        ApplyPigState(0.0f);
    else if (id == kBookAnimation)
        ApplyBookState(kBookFade);
}

void CH1_BeggarQuarterHO::OnCatcherAction(const std::string& id, bool)
{
    // Bare clicks on tool catchers show remarks; a click on the take catcher finds the flower
    // through FindObjectNow.
    if (id == kFlowerCatcher)
        ShowWrongItemRemark(u"BB_CH1_BeggarQuarter_HO_use_bailer", 0.0f);
    else if (id == kPigCatcher)
        ShowWrongItemRemark(u"BB_CH1_BeggarQuarter_HO_use_weight", 0.0f);
    else if (id == kBeggarQuarterBookCatcher)
        ShowWrongItemRemark(u"BB_CH1_BeggarQuarter_HO_use_book", 0.0f);
    else if (id == kHatCatcher)
        ShowWrongItemRemark(u"BB_CH1_BeggarQuarter_HO_use_hat", 0.0f);
    else if (id == kFlowerTakeCatcher)
        FindObjectNow(FindObject(BeggarQuarterId("flower-ho1_o")));
}

void CH1_BeggarQuarterHO::OnHiddenObjectFound(HidenObj* object)
{
    // The jester and coin flags are read by the Apply functions on later loads; the flower's find
    // also fades it out now.
    const std::string id = object->GetId();
    if (id == BeggarQuarterId("jester-ho2_o")) {
        SetSceneBool(kJesterTaken, true);
    } else if (id == BeggarQuarterId("flower-ho1_o")) {
        SetSceneBool(kFlowerTaken, true);
        ApplyFlowerState(kFlowerFoundFade);
    } else if (id == BeggarQuarterId("coin-ho1_o")) {
        SetSceneBool(kCoinTaken, true);
    }
}

bool CH1_BeggarQuarterHO::OnHintButton(bool& found, float point[2])
{
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    const std::string& target = GetHintTargetId();
    // Each redirect applies only while the step that frees the target is still to be made.
    if (target == BeggarQuarterId("flower-ho1_o") && !GetSceneBool(kWateringCanUsed, false)) {
        FlyHintTo(wateringCan_->x, wateringCan_->y);
    } else if (target == BeggarQuarterId("coin-ho1_o") && !GetSceneBool(kBeggarQuarterWeightUsed, false)) {
        // The coin's hint goes through RedirectHint with the pig catcher and the weight, rather
        // than flying to the tool.
        RedirectHint(*this, point, kPigCatcher, weight_);
    } else if (target == BeggarQuarterId("hat-ho2_o")) {
        // With neither hat tool used, both FlyHintTo calls run, feather first and then buckle.
        if (!GetSceneBool(kFeatherUsed, false))
            FlyHintTo(feather_->x, feather_->y);
        if (!GetSceneBool(kBuckleUsed, false))
            FlyHintTo(buckle_->x, buckle_->y);
    } else if (target == BeggarQuarterId("jester-ho2_o") && !GetSceneBool(kBeggarQuarterKnifeUsed, false)) {
        FlyHintTo(knife_->x, knife_->y);
    }
    return shown;
}

} // namespace Zuvo
