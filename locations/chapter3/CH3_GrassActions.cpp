// What the town's catchers do with the item in the player's hand, in the street and in its close-ups.

#include "locations/chapter3/CH3_Grass.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/smell/SmellCatcher.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationSmell.h"
#include "locations/chapter3/CH3_GrassKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// Fade used after a step, matching the town's state routines.
constexpr float kGrassActionsStep = 0.5f;
// Seconds after a caught smell before OnTimer offers it again.
constexpr float kSmellGoneDelay = 10.0f;
constexpr float kWellMovieDelay = 0.5f;
constexpr int kVanityRecipe = 6;

constexpr char kPouring[] = "PourLiquid_VAO";
// Rectangle the pouring animation is clipped to before it plays.
constexpr float kPourClipX = 956.235f;
constexpr float kPourClipY = 330.0f;
constexpr float kPourClipWidth = 370.823f;
constexpr float kPourClipHeight = 372.0f;

} // namespace

void CH3_Grass::OnCatcherAction(const std::string& id, bool)
{
    using namespace grass;
    // Only the rose-oil source catcher reacts, and only with an empty hand; with any item held,
    // the click does nothing.
    if (id != kRoseOilSmell.sourceCatcher || GetInventory()->GetHeldItem() != InventoryPanel::kNothing)
        return;
    if (!CatchLocationSmell(*this, kRoseOilSmell)) {
        ShowWrongItemRemark(u"BB_CH3_GRASS_ROSE_OIL_WRONG_CLICK", 0.0f);
        return;
    }
    // The particles die out by themselves; a while later they are put away for good.
    AddTimer(kSmellGoneTimer, kSmellGoneDelay);
}

// Reads the held item once and routes by catcher id to the recipe or to the fence, well or door
// handler. Ids not listed are ignored.
void CH3_Grass::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace grass;
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATCHER_CLICK_RECEIPT_VANITY") {
        // With an item in hand, the recipe click does nothing. Taking the recipe unlocks
        // kVanityRecipe in the smell catcher when one exists, records the key and closes the
        // close-up.
        if (held != InventoryPanel::kNothing)
            return;
        if (SmellCatcher* catcher = GetSmellCatcher())
            catcher->ShowRecipeUnlocked(kVanityRecipe);
        CompleteHint(317);
        SetSceneBool(kRecipeTaken, true);
        CloseUpLoaderBase::Close(closeUp);
    } else if (id == "CATCHER_TAKE_GINGER" || id == "CATCHER_USE_SLEDGEHAMMER" || id == "CATCHER_TAKE_BOARD") {
        OnFenceCatcher(*closeUp, id, held);
    } else if (id == "CATCHER_CLICK_USE_BOWLER" || id == "CATCHER_CLICK_BOWLER" || id == "CATCHER_CLICK_TAKE_BOWLER") {
        OnWellCatcher(*closeUp, id, held);
    } else if (id == "CATCHER_CLICK_AROMA") {
        OnDoorCatcher(*closeUp, held);
    }
}

void CH3_Grass::OnFenceCatcher(CloseUpLoaderBase& fence, const std::string& id, const std::u16string& held)
{
    using namespace grass;
    InventoryPanel& inventory = *GetInventory();
    // The ginger comes off only with an empty hand. The key is written before the rebuild so that
    // ApplyFenceState fades the ginger out and enables the sledgehammer.
    if (id == "CATCHER_TAKE_GINGER") {
        if (held != InventoryPanel::kNothing) {
            ShowWrongItemRemark(u"BB_CH3_GRASS_USE_HAMMER_FIRST", 0.0f);
            return;
        }
        SetSceneBool(kGingerTaken, true);
        CompleteHint(319);
        GiveItemFromCloseUp(inventory, &fence, "CH3-GINGER", u"CH3-GINGER");
        ApplyFenceState(kGrassActionsStep);
    } else if (id == "CATCHER_USE_SLEDGEHAMMER") {
        // The key is set and the hammer consumed before the animation plays. Input is held and the
        // hammer clipped, so that OnVaoFinished can release input and rebuild the fence at the
        // animation's end.
        if (held == u"CH3-SLEDGEHAMMER") {
            SetSceneBool(kFenceBroken, true);
            PlaySfx("ch3-grass/use_hammer");
            CompleteHint(320);
            inventory.ConsumeHeldItem();
            SetGuiLayerCount(1);
            ClipHammer(fence);
            fence.PlayVertexAnimation("MolotokLomatZabor_VAO", 0.0f);
        } else if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(u"BB_CH3_GRASS_FENCE_EMPTY_CLICK", 0.0f);
            PlaySfx("ch3-grass/click_wood");
        } else {
            SayWrongItem();
        }
    } else if (id == "CATCHER_TAKE_BOARD" && held == InventoryPanel::kNothing) {
        GiveItemFromCloseUp(inventory, &fence, id, u"CH3-BOARD");
        OnBoardTaken();
    }
}

void CH3_Grass::OnWellCatcher(CloseUpLoaderBase& well, const std::string& id, const std::u16string& held)
{
    using namespace grass;
    InventoryPanel& inventory = *GetInventory();
    if (id == "CATCHER_CLICK_USE_BOWLER") {
        // Lowering the bowl uses it up; the rebuild fades out the water picture and enables
        // CATCHER_CLICK_BOWLER.
        if (held == u"CH3-BOWLER") {
            SetSceneBool(kBowlLowered, true);
            PlaySfx("ch3-grass/metal_thin");
            CompleteHint(323);
            inventory.ConsumeHeldItem();
            ApplyWellState(kGrassActionsStep);
        } else if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(u"BB_CH3_GRASS_WELL_EMPTY_CLICK", 0.0f);
        } else {
            SayWrongItem();
        }
    } else if (id == "CATCHER_CLICK_BOWLER") {
        SetSceneBool(kWellWorked, true);
        PlaySfx("ch3-grass/metal_thin");
        SetGuiLayerCount(1);
        AddTimer(kWellMovieTimer, kWellMovieDelay);
    } else if (id == "CATCHER_CLICK_TAKE_BOWLER" && held == InventoryPanel::kNothing) {
        SetSceneBool(kBowlTaken, true);
        PlaySfx("ch3-grass/metal_thin");
        CompleteHint(324);
        GiveItemFromCloseUp(inventory, &well, id, u"CH3-BOWLER-WATER");
        CloseUpLoaderBase::Close(&well);
    }
}

void CH3_Grass::OnDoorCatcher(CloseUpLoaderBase& door, const std::u16string& held)
{
    using namespace grass;
    // Only the vanity perfume dissolves the lock. The marker is added before the animation plays,
    // so OnVaoMarkerEnter starts the particles mid-pour. The end then runs ApplyDoorState, whose
    // timed close leads to OnCloseUpClosed releasing input.
    if (held == u"CH2-SMELL-VANITY") {
        SetSceneBool(kLockDissolved, true);
        GetInventory()->ConsumeHeldItem();
        SetGuiLayerCount(1);
        PlaySfx("ch3-grass/pour_liquid");
        if (VertexAnimObj* pouring = door.FindVertexAnimObj(kPouring)) {
            pouring->SetClipRect(kPourClipX, kPourClipY, kPourClipWidth, kPourClipHeight);
            pouring->AddMarker(kPourMarker, nullptr);
        }
        door.PlayVertexAnimation(kPouring, 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH3_GRASS_DOOR_EMPTY_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
