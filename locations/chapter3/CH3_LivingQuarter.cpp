/*
 * Runs the living quarter scene. On load it starts the ambient, builds the compass and its arrow
 * as hidden sprites, and copies the global store-search value into a scene key. It offers the
 * ginger smell once the ginger is in, then refreshes the rod, store, kitchen and bag with no fade.
 * Opening a close-up refreshes it with true as the second argument, and closing the bag hides the
 * compass again. Each run of the store's coin animation counts one coin; the last one consumes the
 * held coins and starts a timer that refreshes the store. Animation ends and timers refresh the
 * kitchen and bag and return input blocked during their steps.
 */
#include "locations/chapter3/CH3_LivingQuarter.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter3/CH3_LivingQuarterKeys.h"
#include "objects/Sprite.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kLivingQuarterAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";
constexpr float kCoinFade = 0.2f;
constexpr float kStoreStep = 0.2f;
constexpr float kKitchenStep = 0.3f;
constexpr float kLivingQuarterBagStep = 0.25f;
// The store close-up closes 0.5 s after the last coin, and kCoinsInTimer fires at 1.0 s to refresh
// the store and return input.
constexpr float kStoreCloseDelay = 0.5f;
constexpr float kCoinsShownAfter = 1.0f;
// After the ginger animation the kitchen closes at 0.3 s and input returns at 0.5 s.
constexpr float kGingerCloseDelay = 0.3f;
constexpr float kGingerReleaseDelay = 0.5f;
constexpr float kBoilFadeOut = 5.0f;

// The compass laid on the bag and its arrow, which turns about a point just off its centre.
struct CompassPart {
    const char* id;
    const char16_t* image;
    float x, y, width, height;
};
// Compass at x 533 and y 370, 110 by 114; the arrow sits at x 535 and y 371, 40 by 72, on the same
// layer.
constexpr CompassPart kCompass{"CH3-LivingQuarter_compass", u"IMAGE_CH3-LivingQuarter-BagCU_withcompass_f", 533, 370,
                               110, 114};
constexpr CompassPart kArrow{"CH3-LivingQuarter_arrow", u"IMAGE_CH3-LivingQuarter-BagCU_arrow_a", 535, 371, 40, 72};
constexpr float kArrowPivotX = -0.01f;
constexpr float kArrowPivotY = -0.02f;
constexpr int kCompassLayer = 0;

// The coin slot in the close-up, emptied coin by coin.
constexpr const char* kCloseUpSlots[CH3_LivingQuarter::kCoins] = {"CH3-LivingQuarter-StoreCU_no-coin3_f",
                                                   "CH3-LivingQuarter-StoreCU_no-coin_f",
                                                   "CH3-LivingQuarter-StoreCU_no-coin1_f"};

constexpr int kCoinsObjective = 357;
constexpr int kStoreSearchedObjective = 358;
constexpr int kShovelObjective = 365;

// Each part is added on the compass layer and faded to zero at once, so it exists but is invisible
// until the bag shows it.
Sprite* BuildPart(ZuvoScene& scene, const CompassPart& part)
{
    Sprite* sprite = scene.AddSpriteByName(part.image, part.x, part.y, part.width, part.height, kCompassLayer, 0);
    sprite->SetId(part.id);
    sprite->FadeTo(0, 0.0f, 0);
    return sprite;
}

} // namespace

CH3_LivingQuarter::CH3_LivingQuarter(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH3_LivingQuarter::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH3_LivingQuarter::OnSceneLoaded()
{
    using namespace livingquarter;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kLivingQuarterAmbient, true);
    BuildCompass();
    // Any non-zero global value marks the store as searched at every load and completes its
    // objective again.
    if (GetGlobalInt(kStoreSearchDone, 0) != 0) {
        SetSceneBool(kStoreSearched, true);
        CompleteHint(kStoreSearchedObjective);
    }
    // The smell rises only from the ginger boiling.
    if (GetSceneBool(kGingerIn, false))
        OfferLocationSmell(*this, kGingerSmell);
    // Refreshed with false here; opening the matching close-up repeats each refresh with true.
    RefreshRod(0.0f, false);
    RefreshStore(0.0f, false);
    RefreshKitchen(0.0f, false);
    RefreshBag(0.0f, false);
}

void CH3_LivingQuarter::BuildCompass()
{
    compass_ = BuildPart(*this, kCompass);
    arrow_ = BuildPart(*this, kArrow);
    arrow_->pivotX = kArrowPivotX;
    arrow_->pivotY = kArrowPivotY;
    // The compass gets the arrow listener but its mouse stays off, and the bearing is reset to 0
    // at every load.
    compass_->SetMouseListener(&arrowListener_);
    compass_->EnableMouse(false);
    arrowListener_.SetBearing(0);
}

// Fades both parts out instantly and turns off the compass mouse; called when the bag close-up
// closes.
void CH3_LivingQuarter::HideCompass()
{
    arrow_->FadeTo(0, 0.0f, 0);
    compass_->FadeTo(0, 0.0f, 0);
    compass_->EnableMouse(false);
}

void CH3_LivingQuarter::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kRodCloseUp)
        RefreshRod(0.0f, true);
    else if (closeUpId == kStoreCloseUp)
        RefreshStore(0.0f, true);
    else if (closeUpId == kKitchenCloseUp)
        RefreshKitchen(0.0f, true);
    else if (closeUpId == kBagCloseUp)
        RefreshBag(0.0f, true);
}

void CH3_LivingQuarter::OnCloseUpClosed(const std::string& closeUpId)
{
    if (closeUpId == kBagCloseUp) {
        HideCompass();
        RefreshBag(0.0f, false);
    } else if (closeUpId == kKitchenCloseUp) {
        // Both kitchen loops fade out over 5 s when the kitchen closes.
        FadeOutSfx("CH3-LivingQuarter/mangal_loop", kBoilFadeOut);
        FadeOutSfx("CH3-LivingQuarter/boil_loop", kBoilFadeOut);
    }
}

void CH3_LivingQuarter::OnTimer(int timerId)
{
    if (timerId == kCoinsInTimer) {
        RefreshStore(kStoreStep, false);
        ReleaseInput();
    } else if (timerId == kBagOpenTimer) {
        // Closes whichever close-up is current when the timer fires, then returns input and
        // refreshes the bag with a 0.25 fade.
        if (CloseUpLoaderBase* closeUp = GetCurrentCloseUp())
            CloseUpLoaderBase::Close(closeUp);
        ReleaseInput();
        RefreshBag(kLivingQuarterBagStep, false);
    }
}

void CH3_LivingQuarter::OnVaoFinished(VertexAnimObj* animation)
{
    // Each animation end acts only while its close-up is open.
    const std::string id = animation->GetId();
    if (id == "StoreCUCoin") {
        if (CloseUpLoaderBase* store = OpenCloseUp(kStoreCloseUp))
            OnCoinIn(*store);
    } else if (id == "KitchenCUBucket") {
        if (OpenCloseUp(kKitchenCloseUp)) {
            RefreshKitchen(kKitchenStep, false);
            ReleaseInput();
        }
    } else if (id == "KitchenCUGingerRoot") {
        if (CloseUpLoaderBase* kitchen = OpenCloseUp(kKitchenCloseUp)) {
            RefreshKitchen(kKitchenStep, false);
            // Input returns 0.5 s after the ginger animation ends, after the kitchen has closed at
            // 0.3 s.
            SetGuiLayerCountLater(0, kGingerReleaseDelay);
            CloseUpLoaderBase::CloseAfter(kitchen, kGingerCloseDelay);
        }
    }
}

void CH3_LivingQuarter::OnCoinIn(CloseUpLoaderBase& store)
{
    using namespace livingquarter;
    // The loop fades every slot below the new count, so earlier slots are faded again: after the
    // second coin, slots 0 and 1 fade.
    ++coinsIn_;
    for (int slot = 0; slot < coinsIn_ && slot < kCoins; ++slot)
        if (BaseGameObj* empty = store.FindObject(kCloseUpSlots[slot]))
            empty->FadeTo(0, kCoinFade, 0);
    // Below kCoins the coin animation is stopped and replayed from the start for the next coin,
    // and nothing else changes.
    if (coinsIn_ < kCoins) {
        if (VertexAnimObj* coin = store.FindVertexAnimObj("StoreCUCoin")) {
            coin->StopAnimation(true);
            coin->PlayAnimation(0.0f);
        }
        return;
    }
    // At kCoins the key is set, the held coins are shown and consumed, the close-up closes after
    // 0.5 s, and the shore's empty-slot images vanish at once.
    SetSceneBool(kCoinsIn, true);
    CompleteHint(kCoinsObjective);
    InventoryPanel* inventory = GetInventory();
    inventory->ShowHeldItem(kHeldItemFade);
    inventory->ConsumeHeldItem();
    CloseUpLoaderBase::CloseAfter(&store, kStoreCloseDelay);
    for (const char* slot :
         {"CH3-LivingQuarter_no-coin3_f", "CH3-LivingQuarter_no-coin2_f", "CH3-LivingQuarter_no-coin1_f"})
        if (BaseGameObj* empty = FindObject(slot))
            empty->FadeTo(0, 0.0f, 0);
    AddTimer(kCoinsInTimer, kCoinsShownAfter);
}

void CH3_LivingQuarter::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    // Only "CH3-SHOWEL" completes an objective; any other taken item does nothing here.
    if (item == u"CH3-SHOWEL")
        CompleteHint(kShovelObjective);
}

} // namespace Zuvo
