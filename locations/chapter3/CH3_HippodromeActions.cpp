// What the hippodrome's catchers do with the item in the player's hand, in the hippodrome and in its
// close-ups.

#include "locations/chapter3/CH3_Hippodrome.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter3/CH3_HippodromeKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char kWoodSound[] = "CH3_Hippodrome/move_wood";
constexpr float kTakeFade = 0.5f;

} // namespace

// The cane and the prong are taken whatever the hand holds.
void CH3_Hippodrome::OnCatcherAction(const std::string& id, bool)
{
    using namespace hippodrome;
    for (const LyingThing& thing : kLyingThings) {
        if (id != thing.catcher)
            continue;
        CompleteHint(thing.objective);
        Mark(thing.taken);
        if (const BaseGameObj* picture = FindObject(thing.picture))
            GetInventory()->AddItem(thing.item, picture->x, picture->y, picture->width, picture->height, false);
        ApplyLyingThingsState(kTakeFade);
    }
}

void CH3_Hippodrome::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace hippodrome;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATCHER_CLICK_RING") {
        OnRingCatcher(held);
    } else if (id == "CATCHER_CLICK_DIO") {
        // The piece has to be carried there, not clicked.
        if (held == InventoryPanel::kNothing && IsMarked(kGluePoured) && GetSceneBool(kHalfRingOnWood, false) &&
            GetSceneBool(kGlueSet, false))
            ShowWrongItemRemark(u"BB_CH3_HIPPODROME_RING_ASSEMBLING", 0.0f);
    } else if (id == "CATCHER_CLICK_GET") {
        if (held == InventoryPanel::kNothing)
            TakeTheRing();
    } else if (id == "CATCHER_CLICK_STICK") {
        OnMiddenClick(held);
    }
}

void CH3_Hippodrome::OnRingCatcher(const std::u16string& held)
{
    using namespace hippodrome;
    CloseUpLoaderBase* ring = OpenCloseUp(kRingCloseUp);
    if (!ring)
        return;
    InventoryPanel* inventory = GetInventory();
    const bool glued = IsMarked(kGluePoured);
    const bool halfRing = GetSceneBool(kHalfRingOnWood, false);
    if (held == u"CH2-GLUE") {
        PlaySfx("CH3_Hippodrome/pour_glue");
        CompleteHint(246);
        inventory->ConsumeHeldItem();
        Mark(kGluePoured);
        BlockInput();
        ring->PlayVertexAnimation("GetARing", 0.0f);
    } else if (held == u"CH3-HALF-RING-DOOR") {
        // On set glue the half ring holds the loose piece at once; on bare wood it only lies there.
        CompleteHint(247);
        PlaySfx(glued ? "CH3_Hippodrome/insert_metal_in_metal" : "CH3_Hippodrome/put_metal_on_wood");
        inventory->ConsumeHeldItem();
        SetSceneBool(glued ? kRingWhole : kHalfRingOnWood, true);
        ApplyRingState(false);
    } else if (held == InventoryPanel::kNothing) {
        if (glued)
            ShowWrongItemRemark(u"BB_CH3_HIPPODROME_USE_CANE", 0.0f);
        if (halfRing)
            ShowWrongItemRemark(u"BB_CH3_HIPPODROME_USE_GLUE", 0.0f);
        if (!glued && !halfRing)
            ShowWrongItemRemark(u"BB_CH3_HIPPODROME_USE_GLUE_OR_GLUE", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CH3_Hippodrome::TakeTheRing()
{
    using namespace hippodrome;
    CloseUpLoaderBase* ring = OpenCloseUp(kRingCloseUp);
    if (!ring)
        return;
    GiveItemFromCloseUp(*GetInventory(), ring, "CATCHER_CLICK_GET", u"CH3-RING-DOOR");
    CompleteHint(248);
    Mark(kRingTaken);
    CloseUpLoaderBase::Close(ring);
    ApplyRingState(false);
}

// Each click with an empty hand takes the next step: the stick aside, the wheel aside, the horse free.
void CH3_Hippodrome::OnMiddenClick(const std::u16string& held)
{
    using namespace hippodrome;
    CloseUpLoaderBase* midden = OpenCloseUp(kMiddenCloseUp);
    if (!midden)
        return;
    if (held == InventoryPanel::kNothing) {
        PlaySfx(kWoodSound);
        CompleteHint(249);
        Mark(kStickClicked);
        if (IsMarked(kStickMoved)) {
            CompleteHint(250);
            Mark(kWheelClicked);
            OfferTheHorse(*midden);
            if (IsMarked(kWheelMoved)) {
                StopSfx(kWoodSound);
                CompleteHint(251);
                Mark(kHorseFree);
            }
        }
    }
    ApplyMiddenState(false);
}

} // namespace Zuvo
