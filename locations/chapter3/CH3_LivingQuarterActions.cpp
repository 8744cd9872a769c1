// What the living quarter's catchers do with the item in the player's hand: the ginger's smell in the
// scene; the coil, the magnet and the finished rod, the coins, the hat of water and the ginger, and
// the compass picture in the close-ups.

#include "locations/chapter3/CH3_LivingQuarter.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter3/CH3_LivingQuarterKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// Fade time of the rod pieces. It is also the delay before input comes back after the coil or the
// magnet goes in, so clicks stay blocked for exactly as long as the change fades.
constexpr float kRodStep = 0.2f;
// Fade used when the kitchen is redrawn after the smell is caught.
constexpr float kSmellStep = 0.2f;

// Hint objectives passed to CompleteHint, one as each step of the rod, the kitchen and the bag is
// done.
constexpr int kLivingQuarterActionsCoilObjective = 354;
constexpr int kMagnetObjective = 355;
constexpr int kRodObjective = 356;
constexpr int kWaterObjective = 359;
constexpr int kGingerObjective = 360;
constexpr int kCompassObjective = 361;

} // namespace

// Only the smell's source catcher is handled and the success flag is ignored. If
// CatchLocationSmell fails, only a remark is shown and nothing is stored.
void CH3_LivingQuarter::OnCatcherAction(const std::string& id, bool)
{
    using namespace livingquarter;
    if (id != kGingerSmell.sourceCatcher)
        return;
    if (!CatchLocationSmell(*this, kGingerSmell)) {
        ShowWrongItemRemark(u"CATCHER_SMELL", 0.0f);
        return;
    }
    // With kSmellCaught set, RefreshKitchen sees the smell as no longer rising, so it disables the
    // source catcher and hides the particles.
    SetSceneBool(kSmellCaught, true);
    RefreshKitchen(kSmellStep, false);
}

void CH3_LivingQuarter::OnCloseUpCatcherAction(const std::string& id, bool)
{
    // The held item is read once and handed to the matching handler. Catcher ids other than these
    // four do nothing.
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATCHER_FISHROD_CLICK")
        OnRodCatcher(held);
    else if (id == "CATCHER_COIN_CLICK")
        OnCoinCatcher(held);
    else if (id == "CATCHER_KITCHEN_CLICK")
        OnKitchenCatcher(held);
    else if (id == "CATCHER_BAG_CLICK")
        OnBagCatcher(held);
}

void CH3_LivingQuarter::OnRodCatcher(const std::u16string& held)
{
    using namespace livingquarter;
    InventoryPanel* inventory = GetInventory();
    const bool coilIn = GetSceneBool(kCoilIn, false);
    // Once both coil and magnet are in, only an empty hand does anything: it takes the rod and
    // closes the close-up. Any held item is ignored silently here, before the item branches below
    // are ever tried.
    if (coilIn && GetSceneBool(kMagnetOn, false)) {
        if (held != InventoryPanel::kNothing)
            return;
        inventory->AddItem(u"CH3-FISHINGROD", 0.0f, 0.0f, 0.0f, 0.0f, false);
        SetSceneBool(kRodTaken, true);
        CompleteHint(kRodObjective);
        if (CloseUpLoaderBase* rod = OpenCloseUp(kRodCloseUp))
            CloseUpLoaderBase::Close(rod);
        RefreshRod(kRodStep, false);
    } else if (held == u"CH3-COIL" && inventory->HasCompleteItem(held)) {
        inventory->ConsumeHeldItem();
        BlockInput();
        SetGuiLayerCountLater(0, kRodStep);
        SetSceneBool(kCoilIn, true);
        PlaySfx("CH3-LivingQuarter/insert_plastic_detail");
        CompleteHint(kLivingQuarterActionsCoilObjective);
        RefreshRod(kRodStep, false);
    } else if (held == u"CH3-MAGNET" && coilIn) {
        inventory->ConsumeHeldItem();
        SetSceneBool(kMagnetOn, true);
        CompleteHint(kMagnetObjective);
        RefreshRod(kRodStep, false);
        BlockInput();
        SetGuiLayerCountLater(0, kRodStep);
        PlaySfx("CH3-LivingQuarter/insert_metal");
    } else if (held == u"CH3-MAGNET") {
        ShowWrongItemRemark(u"CATCHER_FISHROD_CLICK_NO_COIL_MAGNET", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        // The empty-hand remark depends on progress, for example after the coil is in it switches
        // to CATCHER_FISHROD_CLICK2.
        ShowWrongItemRemark(coilIn ? u"CATCHER_FISHROD_CLICK2" : u"CATCHER_FISHROD_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CH3_LivingQuarter::OnCoinCatcher(const std::u16string& held)
{
    InventoryPanel* inventory = GetInventory();
    // Unlike the rod's steps, no release of input is scheduled here.
    if (held == u"CH2-COINS" && inventory->HasCompleteItem(held)) {
        // The coins stay in the hand, hidden, until the last of them has gone in.
        BlockInput();
        inventory->HideHeldItem(kHeldItemFade);
        PlaySfx("CH3-LivingQuarter/+insert_coin_chest");
        if (CloseUpLoaderBase* store = OpenCloseUp(kStoreCloseUp))
            store->PlayVertexAnimation("StoreCUCoin", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"CATCHER_COIN_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CH3_LivingQuarter::OnKitchenCatcher(const std::u16string& held)
{
    using namespace livingquarter;
    CloseUpLoaderBase* kitchen = OpenCloseUp(kKitchenCloseUp);
    const bool waterOn = GetSceneBool(kWaterOn, false);
    // The water must come first. Ginger held before the water falls through to SayWrongItem, and
    // water held after it is already on does the same.
    if (!waterOn && held == u"CH3-BOWLER-WATER") {
        BlockInput();
        GetInventory()->ConsumeHeldItem();
        SetSceneBool(kWaterOn, true);
        PlaySfx("CH3-LivingQuarter/put_bucket");
        CompleteHint(kWaterObjective);
        if (kitchen)
            kitchen->PlayVertexAnimation("KitchenCUBucket", 0.0f);
    } else if (waterOn && held == u"CH3-GINGER") {
        BlockInput();
        GetInventory()->ConsumeHeldItem();
        SetSceneBool(kGingerIn, true);
        PlaySfx("CH3-LivingQuarter/insert_imbir");
        CompleteHint(kGingerObjective);
        if (kitchen)
            kitchen->PlayVertexAnimation("KitchenCUGingerRoot", 0.0f);
        // Offering the smell after the ginger is what lets the scene's smell catcher act later.
        OfferLocationSmell(*this, kGingerSmell);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(waterOn ? u"CATCHER_KITCHEN_CLICK_NO_GINGER" : u"CATCHER_KITCHEN_CLICK_NO_WATER", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CH3_LivingQuarter::OnBagCatcher(const std::u16string& held)
{
    using namespace livingquarter;
    if (held == u"CH3-COMPASS-IMAGE") {
        GetInventory()->ConsumeHeldItem();
        SetSceneBool(kCompassOn, true);
        CompleteHint(kCompassObjective);
        // Zero fade with announce set, so the bag's opening remark plays again and the compass
        // appears at once in the open close-up.
        RefreshBag(0.0f, true);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"CATCHER_BAG_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
