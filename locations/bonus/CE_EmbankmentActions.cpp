// What the embankment's catchers do with the item in the player's hand, on the embankment and in its
// close-ups.

#include "locations/bonus/CE_Embankment.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "hud/hints/HintSystem.h"
#include "locations/bonus/CE_EmbankmentKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "objects/MovieObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

// Journal note added at the nun's first talk. The nun source re-adds the same number when that
// talk closes.
constexpr int kEmbankmentActionsFirstTalkNote = 60;
// Journal note added when the elixir is poured.
constexpr int kElixirNote = 70;
// Input waits this long after a placement, and callers pass the same value as the redraw fade. For
// example, SetGuiLayerCountLater(0, 0.25) gives input back just as UpdateMintPress(0.25, false)
// finishes fading in.
constexpr float kPlacementSeconds = 0.25f;

} // namespace

void CE_Embankment::OnCatcherAction(const std::string& id, bool)
{
    using namespace embankment;
    // Read once, so every branch below sees the same held item.
    const std::u16string held = GetInventory()->GetHeldItem();
    // The pier block and the London view answer whatever is held, so they are checked before the
    // empty-hand rule.
    if (id == "CATHCER_BLOCK_PIER") {
        ShowWrongItemRemark(u"BB_C3_EMBANKMENT_PIER_IS_BLOCKED", 0.0f);
        return;
    }
    if (id == "CATHCER_BEAUTIFUL_LONDON") {
        ShowRemark(u"BB_C3_EMBANKMENT_LONDON_IS_BEAUTIFUL", 0.0f);
        return;
    }
    // The nun and the smells pay no heed to an item in the hand.
    if (held != InventoryPanel::kNothing)
        return;
    if (id == "CATHCER_NUN_CLICK") {
        OnNunClick(held);
    } else if (id == "CATHCER_TAKE_MEDSYMBOL") {
        if (const MotionCatcher* symbol = FindMotionCatcher(id))
            GetInventory()->AddItem(u"CE-MEDICINE-SYMBOL", symbol->x, symbol->y, symbol->width, symbol->height, false);
        CompleteHint(kMedicineSymbolObjective);
        SetSceneBool(kMedicineSymbolTaken, true);
        UpdateNun();
    } else if (id == "CATHCER_NUN_CLICK2") {
        StartNunTalk(kCleanWaterTalk);
    } else if (id == kDirtyWaterSmell.sourceCatcher) {
        OnDirtyWaterSmell(held);
    } else if (id == kCleanWaterSmell.sourceCatcher) {
        OnCleanWaterSmell(held);
    }
}

void CE_Embankment::OnNunClick(const std::u16string&)
{
    using namespace embankment;
    // The first click plays the first talk, sets its flag and adds its note. Later clicks replay
    // the symbol talk only once the symbol has been taken, and do nothing before that.
    if (!IsSceneFlagSet(kNunFirstTalk)) {
        StartNunTalk(kFirstTalk);
        SetSceneBool(kNunFirstTalk, true);
        JournalSystem::AddNote(kEmbankmentActionsFirstTalkNote, this, false);
    } else if (IsSceneFlagSet(kMedicineSymbolTaken)) {
        StartNunTalk(kSymbolTalk);
    }
}

void CE_Embankment::OnDirtyWaterSmell(const std::u16string&)
{
    using namespace embankment;
    // A failed catch leaves the flag unset and only shows a remark.
    if (!CatchLocationSmell(*this, kDirtyWaterSmell)) {
        ShowWrongItemRemark(u"BB_C3_EMBANKMENT_DIRTY_WATER_SMELL", 0.0f);
        return;
    }
    // The flag is set before UpdateWater, so the redraw sees smell 9 caught.
    SetSceneBool(kDirtySmellTaken, true);
    UpdateWater(0.0f, false);
    // The water's tasks are open again now that its close-up can be reached.
    if (HintSystem* hints = GetHintSystem())
        for (int objective : {kElixirObjective, kStatueObjective, kCleanWaterSmell.objective})
            hints->Reopen(objective);
}

void CE_Embankment::OnCleanWaterSmell(const std::u16string&)
{
    using namespace embankment;
    // No flag is set for smell 2 here. Its hint is completed in OfferSmells once its type is
    // enabled.
    if (!CatchLocationSmell(*this, kCleanWaterSmell))
        ShowWrongItemRemark(u"BB_C3_EMBANKMENT_CLEAN_WATER_SMELL", 0.0f);
}

void CE_Embankment::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace embankment;
    // Every close-up catcher needs an open close-up. With none open nothing happens, which lets
    // the handlers below dereference GetCurrentCloseUp directly.
    if (!GetCurrentCloseUp())
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_ADD_ITEMS") {
        OnMintPressParts(held);
    } else if (id == "CATHCER_PUSH_WHEEL") {
        // Input stays blocked until WheelDown_VAO ends in OnVaoFinished, which also redraws the
        // press.
        BlockInput();
        GetCurrentCloseUp()->PlayVertexAnimation("WheelDown_VAO", 0.0f);
        SetSceneBool(kWheelPushed, true);
        CompleteHint(kWheelObjective);
        PlaySfx("CE_Embankment/make_coin");
    } else if (id == "CATHCER_TAKE_TOKEN") {
        SetSceneBool(kTokenTaken, true);
        // The token is given from its own catcher's place in the close-up.
        GiveFromCloseUp("CATHCER_TAKE_TOKEN", u"CE-TOKEN");
        CompleteHint(kTokenObjective);
        UpdateMintPress(0.0f, false);
    } else if (id == "CATHCER_ADD_SCALPEL") {
        OnTent(held);
    } else if (id == "CATHCER_ADD_FRUITS") {
        OnBasketFruits(held);
    } else if (id == "CATHCER_TAKE_BASKET") {
        SetSceneBool(kBasketTaken, true);
        GiveFromCloseUp("CATHCER_TAKE_BASKET", u"CE-FRUIT-BASKET");
        CompleteHint(kBasketObjective);
        UpdateBasket(0.0f, false);
    } else if (id == "CATHCER_ADD_DILATOR") {
        OnNiche(held);
    } else if (id == "CATHCER_TAKE_WRENCH") {
        SetSceneBool(kWrenchTaken, true);
        GiveFromCloseUp("CATHCER_TAKE_WRENCH", u"CE-WRENCH");
        CompleteHint(kWrenchObjective);
        UpdateNiche(false);
    } else if (id == "CATHCER_ADD_HOOK") {
        OnLamp(held);
    } else if (id == "CATHCER_ADD_STICK") {
        OnBarrel(held);
    } else if (id == "CATHCER_ADD_WATER_ITEMS") {
        OnWater(held);
    }
}

void CE_Embankment::PlaceHeldItem(const char16_t* key, int objective)
{
    // The item is used up, input is blocked and scheduled to come back after kPlacementSeconds,
    // then the flag and hint are set. Callers redraw afterwards with the same fade.
    GetInventory()->ConsumeHeldItem();
    BlockInput();
    SetGuiLayerCountLater(0, kPlacementSeconds);
    SetSceneBool(key, true);
    CompleteHint(objective);
}

void CE_Embankment::OnMintPressParts(const std::u16string& held)
{
    using namespace embankment;
    // Either part can go in first. With an empty hand, the remark asks for the wheel only when the
    // nugget is in and the wheel is not; in every other case it asks for the parts.
    if (held == u"CE-GOLD-NUGGET") {
        PlaySfx("CE_Embankment/move_small_gold");
        PlaceHeldItem(kGoldNuggetAdded, kGoldNuggetObjective);
        UpdateMintPress(kPlacementSeconds, false);
    } else if (held == u"CE-CONTROL-WHEEL") {
        PlaySfx("CE_Embankment/set_med_on_wood");
        PlaceHeldItem(kControlWheelAdded, kControlWheelObjective);
        UpdateMintPress(kPlacementSeconds, false);
    } else if (held == InventoryPanel::kNothing) {
        const bool wheelMissing = IsSceneFlagSet(kGoldNuggetAdded) && !IsSceneFlagSet(kControlWheelAdded);
        ShowWrongItemRemark(wheelMissing ? u"BB_C3_EMBANKMENT_PRESS_CU_ADD_WHEEL" : u"BB_C3_EMBANKMENT_PRESS_CU_ADD_ITEMS",
                            0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_Embankment::OnTent(const std::u16string& held)
{
    using namespace embankment;
    if (held == u"CE-SCALPEL") {
        // The scalpel is hidden, not used up; after the cut, OnVaoFinished shows it again and
        // returns it to the inventory.
        GetInventory()->HideHeldItem(kHeldItemFade);
        BlockInput();
        SetSceneBool(kTentCut, true);
        CompleteHint(kTentObjective);
        GetCurrentCloseUp()->PlayVertexAnimation("ScalpelCut_VAO", 0.0f);
        PlaySfx("CE_Embankment/tear_cloth");
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_C3_EMBANKMENT_TENT_CU_ADD_SCALPEL", 0.0f);
        PlaySfx("CE_Embankment/insert_cloth");
    } else {
        SayWrongItem();
    }
}

void CE_Embankment::OnBasketFruits(const std::u16string& held)
{
    using namespace embankment;
    // Any of the five fruits is placed under its own flag and objective, in any order, and the
    // loop returns at the first match.
    for (const Fruit& fruit : kFruits)
        if (held == fruit.item) {
            PlaySfx("CE_Embankment/put_fruit");
            PlaceHeldItem(fruit.key, fruit.objective);
            UpdateBasket(kPlacementSeconds, false);
            return;
        }
    // A non-fruit item gets the wrong-item line; an empty hand gets the remark asking for fruits.
    if (held == InventoryPanel::kNothing)
        ShowWrongItemRemark(u"BB_C3_EMBANKMENT_TENT_CU_ADD_FRUITS", 0.0f);
    else
        SayWrongItem();
}

void CE_Embankment::OnNiche(const std::u16string& held)
{
    using namespace embankment;
    CloseUpLoaderBase& niche = *GetCurrentCloseUp();
    if (held == u"CE-DILATOR") {
        PlaySfx("CE_Embankment/open_metal_box");
        GetInventory()->ConsumeHeldItem();
        BlockInput();
        SetSceneBool(kNicheOpened, true);
        CompleteHint(kNicheObjective);
        // The doors slide and open together, and the jerk animation is hidden. When DoorsOpen_VAO
        // ends, input comes back and the niche is redrawn.
        niche.PlayVertexAnimation("SlidingDoors_VAO", 0.0f);
        niche.PlayVertexAnimation("DoorsOpen_VAO", 0.0f);
        niche.HideObject("SlidingDoorsClick_VAO", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        // The stuck doors jerk.
        PlaySfx("CE_Embankment/click_stucked_metal");
        ShowWrongItemRemark(u"BB_C3_EMBANKMENT_TENT_CU_ADD_DILATOR", 0.0f);
        // Input stays blocked while the doors jerk; OnVaoFinished releases it when
        // SlidingDoorsClick_VAO ends.
        niche.PlayVertexAnimation("SlidingDoorsClick_VAO", 0.0f);
        BlockInput();
    } else {
        SayWrongItem();
    }
}

void CE_Embankment::OnLamp(const std::u16string& held)
{
    if (held == u"CE-HOOK-LAMPLIGHTER") {
        // The hook stays in the hand, out of sight, until the medal is down.
        GetInventory()->HideHeldItem(kHeldItemFade);
        BlockInput();
        // The medal is taken down and given out when this animation ends, in OnVaoFinished.
        GetCurrentCloseUp()->PlayVertexAnimation("TakeoffMedal_VAO", 0.0f);
        PlaySfx("CE_Embankment/take_medal");
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_C3_EMBANKMENT_LAMP_CU_ADD_HOOK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_Embankment::OnBarrel(const std::u16string& held)
{
    using namespace embankment;
    // The sledgehammer needs the stick first. The empty-hand remark asks for whichever of the two
    // comes next.
    const bool stickIn = IsSceneFlagSet(kStickAdded);
    if (held == u"CE-WALKING-STICK") {
        PlaySfx("CE_Embankment/insert_wood_hard");
        PlaceHeldItem(kStickAdded, kStickObjective);
        UpdateBarrel(kPlacementSeconds, false);
    } else if (held == u"CE-SLEDGEHAMMER" && !stickIn) {
        ShowWrongItemRemark(u"BB_C3_EMBANKMENT_BARREL_CU_ADD_STICK_AT_FIRST", 0.0f);
    } else if (held == u"CE-SLEDGEHAMMER") {
        CloseUpLoaderBase& barrel = *GetCurrentCloseUp();
        PlaySfx("CE_Embankment/barrel_water");
        GetInventory()->ConsumeHeldItem();
        BlockInput();
        SetSceneBool(kBarrelKnocked, true);
        CompleteHint(kBarrelObjective);
        barrel.PlayVertexAnimation("BarrelSlipping_VAO", 0.0f);
        // Both animations start together. When BarrelSlipping_VAO ends, the close-up is closed and
        // the scene's fall plays; input stays blocked until that fall ends.
        barrel.PlayVertexAnimation("HittheCane_VAO", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(stickIn ? u"BB_C3_EMBANKMENT_BARREL_CU_ADD_SLEDGEHAMMER" : u"BB_C3_EMBANKMENT_BARREL_CU_ADD_STICK",
                            0.0f);
        PlaySfx("CE_Embankment/click_wood");
    } else {
        SayWrongItem();
    }
}

void CE_Embankment::OnWater(const std::u16string& held)
{
    using namespace embankment;
    CloseUpLoaderBase& water = *GetCurrentCloseUp();
    // The net follows the barrel's pattern: it needs the purified water first, and the empty-hand
    // remark depends on the same flag.
    const bool purified = IsSceneFlagSet(kWaterPurified);
    if (held == u"CE-ELIXIR-OF-PURIFICATION") {
        PlaySfx("CE_Embankment/heal_water");
        GetInventory()->ConsumeHeldItem();
        SetSceneBool(kWaterPurified, true);
        JournalSystem::AddNote(kElixirNote, this, true);
        CompleteHint(kElixirObjective);
        if (MovieObj* cleaning = water.FindMovieObj("CleanWater_VIDEO"))
            cleaning->Play();
        BlockInput();
    } else if (held == u"CE-LIFT-NET" && !purified) {
        ShowWrongItemRemark(u"BB_C3_EMBANKMENT_WATER_CU_ADD_ELIXIR_AT_FIRST", 0.0f);
    } else if (held == u"CE-LIFT-NET") {
        // The net stays in the hand, out of sight, until the statue is out.
        PlaySfx("CE_Embankment/water_action_2");
        GetInventory()->HideHeldItem(kHeldItemFade);
        BlockInput();
        // The statue's rise and its partner animation start together. When RemoveStatue_VAO ends,
        // the net is used up and the statue is given.
        water.PlayVertexAnimation("RemoveStatue_VAO", 0.0f);
        water.PlayVertexAnimation("PartRemoveStatue_VAO", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(purified ? u"BB_C3_EMBANKMENT_BARREL_CU_ADD_LIFT_NET" : u"BB_C3_EMBANKMENT_BARREL_CU_ADD_ELIXIR",
                            0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
