// The embankment's story elements as functions of its profile keys: each routine shows every step
// done or not done, on the embankment and, when its close-up is open, in the close-up.

#include "locations/bonus/CE_Embankment.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "locations/bonus/CE_EmbankmentKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

#include <initializer_list>

namespace Zuvo {
namespace {

// A null effect is ignored, so callers can pass a lookup's result straight in.
void StopParticlesAtOnce(MagicParticleEffect_ext* particles)
{
    if (particles)
        particles->Stop(true);
}

} // namespace

// The nun is first reset to her state before the first talk: the take catcher is off and the held
// hand is hidden. Each later step then overrides the one before it, so the latest flag set decides
// the result. After the first talk only, the nun's click catcher is off, the take catcher is on
// and the hand is shown. Once the symbol is taken, the take catcher is off again, the nun's click
// is back on, and the hand's animation is stopped and it is hidden. Before the first talk the
// nun's click catcher is left as it is.
void CE_Embankment::UpdateNun()
{
    using namespace embankment;
    DisableCatcher("CATHCER_TAKE_MEDSYMBOL");
    HideObject("HandWithItemIdle_VAO", 0.0f, 0.0f);
    if (IsSceneFlagSet(kNunFirstTalk)) {
        DisableCatcher("CATHCER_NUN_CLICK");
        EnableCatcher("CATHCER_TAKE_MEDSYMBOL");
        ShowObject("HandWithItemIdle_VAO", 0.0f, 0.0f);
    }
    if (IsSceneFlagSet(kMedicineSymbolTaken)) {
        DisableCatcher("CATHCER_TAKE_MEDSYMBOL");
        EnableCatcher("CATHCER_NUN_CLICK");
        if (VertexAnimObj* hand = FindVertexAnimObj("HandWithItemIdle_VAO"))
            hand->StopAnimation(false);
        HideObject("HandWithItemIdle_VAO", 0.0f, 0.0f);
    }
}

// `opened` only adds the opening remark; every other step depends only on the flags. Close-up
// steps run only when `press` is non-null. With no press, just the embankment's patches are
// rebuilt.
void CE_Embankment::UpdateMintPress(float fade, bool opened)
{
    using namespace embankment;
    if (opened)
        ShowWrongItemRemark(u"BB_C3_EMBANKMENT_PRESS_CU_OPEN", 0.0f);
    // All three patches are hidden first so repeated calls rebuild from scratch rather than pile
    // up.
    for (const char* id : {"CE-Embankment_gold-nugget-patch_f", "CE-Embankment_token-patch_f",
                           "CE-Embankment_control-wheel-patch_f"})
        HideObject(id, 0.0f, 0.0f);
    CloseUpLoaderBase* press = OpenCloseUp(kMintPressCloseUp);
    if (press) {
        // Both catchers start off; each is re-enabled below only in its own step.
        press->DisableCatcher("CATHCER_PUSH_WHEEL");
        press->DisableCatcher("CATHCER_TAKE_TOKEN");
    }
    const bool nugget = IsSceneFlagSet(kGoldNuggetAdded);
    const bool wheel = IsSceneFlagSet(kControlWheelAdded);
    // With the nugget in, the close-up's gold patch fades out over `fade`. The embankment shows
    // both the nugget and the token patch.
    if (nugget) {
        if (press)
            press->HideObject("CE-Embankment-MintPressCU_gold-patch_f", fade);
        ShowObject("CE-Embankment_gold-nugget-patch_f", 0.0f, 0.0f);
        ShowObject("CE-Embankment_token-patch_f", 0.0f, 0.0f);
    }
    if (wheel) {
        if (press)
            press->HideObject("CE-Embankment-MintPressCU_wheel-patch_f", fade);
        ShowObject("CE-Embankment_control-wheel-patch_f", 0.0f, 0.0f);
    }
    // The push catcher opens only with both inputs in. With the nugget but no wheel, the add-items
    // catcher stays as it was.
    if (nugget && wheel && press) {
        press->DisableCatcher("CATHCER_ADD_ITEMS");
        press->EnableCatcher("CATHCER_PUSH_WHEEL");
    }
    // A pushed wheel undoes the push-catcher enabling above. It shows the lowered wheel by its
    // last animation frame instead of replaying it.
    if (IsSceneFlagSet(kWheelPushed)) {
        if (press) {
            press->HideObject("CE-Embankment-MintPressCU_final-patch_f", 0.0f);
            press->EnableCatcher("CATHCER_TAKE_TOKEN");
            press->DisableCatcher("CATHCER_PUSH_WHEEL");
            press->ShowVertexAnimationLastFrame("WheelDown_VAO", 0.0f);
        }
        HideObject("CE-Embankment_gold-nugget-patch_f", 0.0f, 0.0f);
    }
    // Disabling the scene catcher keeps the finished press close-up from being reopened.
    if (IsSceneFlagSet(kTokenTaken)) {
        CloseIfOpen(kMintPressCloseUp);
        DisableCatcher("CATCHER_PRESS_CU");
        HideObject("CE-Embankment_token-patch_f", 0.0f, 0.0f);
    }
}

// The pier-side teleport stays off until the tent is cut. Before that, the early return leaves the
// tent patch and its close-up catcher untouched.
void CE_Embankment::UpdateTent(bool opened)
{
    using namespace embankment;
    if (opened)
        ShowWrongItemRemark(u"BB_C3_EMBANKMENT_TENT_CU_OPEN", 0.0f);
    DisableCatcher("CATHCER_TELEPORT_TENT");
    if (!IsSceneFlagSet(kTentCut))
        return;
    CloseIfOpen(kTentCloseUp);
    DisableCatcher("CATCHER_TENT_CU");
    EnableCatcher("CATHCER_TELEPORT_TENT");
    HideObject("CE-Embankment_tent-patch_f", 0.0f, 0.0f);
}

void CE_Embankment::UpdateBasket(float fade, bool opened)
{
    using namespace embankment;
    if (opened)
        ShowRemark(u"BB_C3_EMBANKMENT_BASKET_CU_OPEN", 0.0f);
    // Every fruit patch is hidden first; only collected fruits are shown again by the next loop.
    for (const Fruit& fruit : kFruits)
        HideObject(fruit.scenePatch, 0.0f, 0.0f);
    CloseUpLoaderBase* basket = OpenCloseUp(kBasketCloseUp);
    if (basket)
        basket->DisableCatcher("CATHCER_TAKE_BASKET");
    // `full` stays true only if no fruit in `kFruits` has its key unset.
    bool full = true;
    for (const Fruit& fruit : kFruits) {
        if (IsSceneFlagSet(fruit.key)) {
            if (basket)
                basket->ShowObject(fruit.closeUpSprite, fade);
            ShowObject(fruit.scenePatch, 0.0f, 0.0f);
        } else {
            full = false;
            if (basket)
                basket->HideObject(fruit.closeUpSprite, 0.0f);
        }
    }
    if (full && basket) {
        basket->DisableCatcher("CATHCER_ADD_FRUITS");
        basket->EnableCatcher("CATHCER_TAKE_BASKET");
    }
    // After the basket is taken, the fruit patches that the loop above just showed are hidden
    // again with the basket.
    if (!IsSceneFlagSet(kBasketTaken))
        return;
    CloseIfOpen(kBasketCloseUp);
    DisableCatcher("CATCHER_BASKET_CU");
    HideObject("CE-Embankment_basket-patch_f", 0.0f, 0.0f);
    for (const Fruit& fruit : kFruits)
        HideObject(fruit.scenePatch, 0.0f, 0.0f);
}

void CE_Embankment::UpdateNiche(bool opened)
{
    using namespace embankment;
    if (opened)
        ShowWrongItemRemark(u"BB_C3_EMBANKMENT_NICHE_CU_OPEN", 0.0f);
    CloseUpLoaderBase* niche = OpenCloseUp(kNicheCloseUp);
    if (niche)
        niche->DisableCatcher("CATHCER_TAKE_WRENCH");
    // The opened niche is shown by the last frames of both door animations. The dilator catcher is
    // swapped for the wrench catcher, and the clickable doors are hidden.
    if (IsSceneFlagSet(kNicheOpened)) {
        if (niche) {
            niche->ShowVertexAnimationLastFrame("SlidingDoors_VAO", 0.0f);
            niche->ShowVertexAnimationLastFrame("DoorsOpen_VAO", 0.0f);
            niche->DisableCatcher("CATHCER_ADD_DILATOR");
            niche->EnableCatcher("CATHCER_TAKE_WRENCH");
            niche->HideObject("SlidingDoorsClick_VAO", 0.0f);
        }
        HideObject("CE-Embankment_box-patch_f", 0.0f, 0.0f);
    }
    if (IsSceneFlagSet(kWrenchTaken)) {
        CloseIfOpen(kNicheCloseUp);
        HideObject("CE-Embankment_wrench-patch_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_NICHE_CU");
    }
}

void CE_Embankment::UpdateLamp(bool opened)
{
    using namespace embankment;
    if (opened)
        ShowRemark(u"BB_C3_EMBANKMENT_LAMP_CU_OPEN", 0.0f);
    // Only the taken medal changes anything; before it the lamp is left as the scene set it.
    if (!IsSceneFlagSet(kMedalTaken))
        return;
    CloseIfOpen(kLampCloseUp);
    DisableCatcher("CATCHER_LAMP_CU");
    HideObject("EmbankmentMedalIdle_VAO", 0.0f, 0.0f);
}

void CE_Embankment::UpdateBarrel(float fade, bool opened)
{
    using namespace embankment;
    if (opened)
        ShowRemark(u"BB_C3_EMBANKMENT_BARREL_CU_OPEN", 0.0f);
    // The cane and the pier teleport start hidden and off; the flags below bring them back.
    HideObject("CE-Embankment_cane_f", 0.0f, 0.0f);
    DisableCatcher("CATHCER_TELEPORT_PIER");
    if (IsSceneFlagSet(kStickAdded)) {
        if (CloseUpLoaderBase* barrel = OpenCloseUp(kBarrelCloseUp))
            barrel->HideObject("CE-Embankment-BarrelCU_cane-patch_f", fade);
        ShowObject("CE-Embankment_cane_f", 0.0f, 0.0f);
    }
    // A knocked barrel hides the cane again, and the barrel is replaced by the last frame of its
    // in-water animation. The pier teleport opens and the blocking catcher goes away.
    if (!IsSceneFlagSet(kBarrelKnocked))
        return;
    CloseIfOpen(kBarrelCloseUp);
    DisableCatcher("CATCHER_BARREL_CU");
    EnableCatcher("CATHCER_TELEPORT_PIER");
    HideObject("CE-Embankment_cane_f", 0.0f, 0.0f);
    HideObject("CE-Embankment_barrel_f", 0.0f, 0.0f);
    ShowVertexAnimationLastFrame("BarrelinWater_VAO", 0.0f);
    DisableCatcher("CATHCER_BLOCK_PIER");
}

void CE_Embankment::UpdateWater(float fade, bool opened)
{
    using namespace embankment;
    // The opening remark and the whole purified branch below both depend on this one flag.
    const bool purified = IsSceneFlagSet(kWaterPurified);
    if (opened) {
        if (purified)
            ShowRemark(u"BB_C3_EMBANKMENT_WATER_CU_OPEN_CLEAN", 0.0f);
        else
            ShowWrongItemRemark(u"BB_C3_EMBANKMENT_WATER_CU_OPEN", 0.0f);
    }
    // The nun's second pose and its click start hidden and off, so unpurified water always shows
    // the first pose.
    HideObject("CE-Embankment_nun-shadow-02_f", 0.0f, 0.0f);
    HideObject("NunIdle02_VAO", 0.0f, 0.0f);
    DisableCatcher("CATHCER_NUN_CLICK2");
    DisableCatcher("CATCHER_WATER_CU");
    // The water's close-up opens only once smell 9 has been caught over it.
    if (IsSceneFlagSet(kDirtySmellTaken))
        EnableCatcher("CATCHER_WATER_CU");
    // Purifying clears the dirt both in the close-up and on the embankment, stopping each particle
    // effect found. It then cross-fades the nun from her first pose to her second over `fade` and
    // swaps her click catchers.
    if (purified) {
        if (CloseUpLoaderBase* water = OpenCloseUp(kWaterCloseUp)) {
            water->HideObject("DirtyWaterIdle_VAO", 0.0f);
            water->HideObject("NeptuneDurtyStatueIdle_VAO", 0.0f);
            StopParticlesAtOnce(water->FindParticleEffect("dirt_PARTICLE"));
        }
        HideObject("EmbankmentDirtIdle_VAO", 0.0f, 0.0f);
        StopParticlesAtOnce(FindParticleEffect("DangerousFog_PARTICLE"));
        // The nun turns to the clean water.
        for (const char* id : {"RightEmptyHandIdle_VAO", "NunIdle_VAO", "CE-Embankment_nun-shadow-01_f"})
            HideObject(id, fade, 0.0f);
        ShowObject("CE-Embankment_nun-shadow-02_f", fade, 0.0f);
        PlayVertexAnimation("NunIdle02_VAO", 0.0f);
        ShowObject("NunIdle02_VAO", fade, 0.0f);
        DisableCatcher("CATHCER_NUN_CLICK");
        EnableCatcher("CATHCER_NUN_CLICK2");
    }
    // A lifted statue closes the water close-up and disables its catcher, which overrides the
    // smell-based enabling above.
    if (IsSceneFlagSet(kStatueLifted)) {
        CloseIfOpen(kWaterCloseUp);
        DisableCatcher("CATCHER_WATER_CU");
        HideObject("EmbankmentStatueIdle_VAO", 0.0f, 0.0f);
    }
}

} // namespace Zuvo
