// What the stable's catchers do with the item in the player's hand, in the stable and in its
// close-ups, and the linchpin carried into the wheel.

#include "locations/chapter3/CH3_Stable.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter3/CH3_StableKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

// The fade, in seconds, for each change an action makes in a close-up: the wheel and the saddle,
// the lady's chalk and the hidden linchpin.
constexpr float kStableActionsStep = 0.5f;
// Seconds from the bridle going on to kRideTimer firing; input stays blocked meanwhile.
constexpr float kRideDelay = 2.0f;
constexpr float kFirstHayDelay = 2.0f;
constexpr float kSecondHayDelay = 4.5f;
// The prong's work stays inside the hay's picture.
constexpr float kProngClipX = 901.647f;
constexpr float kProngClipY = 403.0f;
constexpr float kProngClipWidth = 303.059f;
constexpr float kProngClipHeight = 298.0f;

} // namespace

void CH3_Stable::OnCatcherAction(const std::string& id, bool)
{
    using namespace stable;
    const bool empty = GetInventory()->GetHeldItem() == InventoryPanel::kNothing;
    // The cart reacts only to an empty hand; clicking it with an item held does nothing, while the
    // door and the three remark catchers answer whatever is held.
    if (id == "CATCHER_CLICK_TELEGA" && empty) {
        SetSceneBool(kCartMoved, true);
        PlaySfx("ch3-stable/move_cart");
        CompleteHint(257);
        BlockInput();
        PlayVertexAnimation("RollingCart_VAO", 0.0f);
    } else if (id == "CATCHER_CLICK_DOOR") {
        SetSceneBool(kDoorClicked, true);
        PlayVertexAnimation("StableDoor_VAO", 0.0f);
        BlockInput();
    } else if (id == "CATCHER_CLICK_TELEGA_BBT") {
        PlaySfx("ch3-stable/click_cart");
        ShowWrongItemRemark(u"BB_CH3_STABLE_TELEGA_BBT", 0.0f);
    } else if (id == "CATCHER_CLICK_HORSE_BBT") {
        ShowWrongItemRemark(u"BB_CH3_STABLE_HORSE_BBT", 0.0f);
        PlaySfx("ch3-stable/click_horse");
    } else if (id == "CATCHER_CLICK_HO_BBT") {
        ShowWrongItemRemark(u"BB_CH3_STABLE_HO_BBT", 0.0f);
    }
}

// The held item is read once and passed to the helper for each close-up's catchers; ids not listed
// here do nothing.
void CH3_Stable::OnCloseUpCatcherAction(const std::string& id, bool)
{
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATCHER_CLICK_WHEEL" || id == "CATCHER_CLICK_CHOP")
        OnCartCatcher(id, held);
    else if (id == "CATCHER_CLICK_MEASURE" || id == "CATCHER_CLICK_SADDLE" || id == "CATCHER_CLICK_BRIDLE")
        OnHorseCatcher(id, held);
    else if (id == "CATCHER_CLICK_VILA")
        OnHayCatcher(held);
    else if (id == "CATCHER_CLICK_CHALK" || id == "CATCHER_CLICK_LETTER")
        OnLadyCatcher(id, held);
    else if (id == "CATCHER_CLICK_GRASS")
        ShowWrongItemRemark(u"BB_CH3_STABLE_GRASS_CLICK", 0.0f);
}

void CH3_Stable::OnCartCatcher(const std::string& id, const std::u16string& held)
{
    using namespace stable;
    // The only item accepted in the cart close-up is CH3-WHEEL on the wheel catcher. Any other
    // held item, including the wheel on CATCHER_CLICK_CHOP, gets the generic reply before the
    // empty-hand cases are tried.
    if (held != InventoryPanel::kNothing && !(id == "CATCHER_CLICK_WHEEL" && held == u"CH3-WHEEL")) {
        SayWrongItem();
    } else if (id == "CATCHER_CLICK_CHOP") {
        // The linchpin has to be carried there, not clicked.
        ShowWrongItemRemark(u"BB_CH3_STABLE_CART_WHELL_EMPTY_CLICK", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH3_STABLE_CART_EMPTY_CLICK", 0.0f);
    } else {
        PlaySfx("ch3-stable/set_med_on_wood");
        // Reached only with the wheel held over the wheel catcher. kWheelOn is set before
        // ApplyCartState, so the redraw fades the wheel in over 0.5 s and opens CATCHER_CLICK_CHOP
        // for the linchpin.
        SetSceneBool(kWheelOn, true);
        CompleteHint(255);
        GetInventory()->ConsumeHeldItem();
        ApplyCartState(kStableActionsStep);
    }
}

// The tape measures the horse in its animation and comes back as the horse's size; the saddle and
// then the bridle go on, and the bridle starts the ride.
void CH3_Stable::OnHorseCatcher(const std::string& id, const std::u16string& held)
{
    using namespace stable;
    struct HorseStep {
        const char* catcher;
        const char16_t* item;
        const char16_t* emptyHandRemark;
    };
    static constexpr HorseStep kSteps[] = {
        {"CATCHER_CLICK_MEASURE", u"CH3-MEASURE", u"BB_CH3_STABLE_HOSE_MEASURE_EMPTY_CLICK"},
        {"CATCHER_CLICK_SADDLE", u"CH3-SADDLE", u"BB_CH3_STABLE_HOSE_SADDLE_EMPTY_CLICK"},
        {"CATCHER_CLICK_BRIDLE", u"CH3-BRIDLE", u"BB_CH3_STABLE_HOSE_BRIDLE_EMPTY_CLICK"},
    };
    CloseUpLoaderBase* horse = OpenCloseUp(kHorseCloseUp);
    // For the row that matches the click, an empty hand gets that row's own remark. A different
    // item, or the horse close-up not being open, gets the generic reply; only the right item with
    // the close-up open reaches the effects below.
    for (const HorseStep& step : kSteps) {
        if (id != step.catcher)
            continue;
        if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(step.emptyHandRemark, 0.0f);
            return;
        }
        if (held != step.item || !horse) {
            SayWrongItem();
            return;
        }
    }
    InventoryPanel* inventory = GetInventory();
    if (id == "CATCHER_CLICK_MEASURE") {
        // The tape stays in the hand until the measuring is done.
        PlaySfx("ch3-stable/measure_tape");
        // Hiding keeps CH3-MEASURE as the held item, so TakeTheMeasure can still find and consume
        // it; input stays blocked while SizingHorse_VAO plays in the close-up.
        inventory->HideHeldItem(kHeldItemFade);
        BlockInput();
        horse->PlayVertexAnimation("SizingHorse_VAO", 0.0f);
        return;
    }
    // Saddle and bridle share one path that differs only in key, sound and hint. For the bridle,
    // kBridleOn is stored, the item is consumed and ApplyHorseState plays the breathing animation
    // with a 0.5 s fade; then input is blocked and kRideTimer is set for 2.0 s. The saddle returns
    // before the timer.
    const bool saddle = id == "CATCHER_CLICK_SADDLE";
    SetSceneBool(saddle ? kSaddleOn : kBridleOn, true);
    PlaySfx(saddle ? "ch3-stable/insert_saddle" : "ch3-stable/insert_stremina");
    CompleteHint(saddle ? 263 : 264);
    inventory->ConsumeHeldItem();
    ApplyHorseState(kStableActionsStep);
    if (saddle)
        return;
    BlockInput();
    AddTimer(kRideTimer, kRideDelay);
}

// The measuring done: the tape leaves the hand and the horse's size comes back in its place.
void CH3_Stable::TakeTheMeasure()
{
    InventoryPanel* inventory = GetInventory();
    // ShowHeldItem undoes the hiding done when the measuring began; the check leaves any other
    // held item in place.
    inventory->ShowHeldItem(kHeldItemFade);
    if (inventory->GetHeldItem() == u"CH3-MEASURE")
        inventory->ConsumeHeldItem();
    // The size is given from the measure catcher of the horse close-up, which is looked up afresh
    // because no pointer is kept from the click.
    GiveItemFromCloseUp(*inventory, OpenCloseUp(kHorseCloseUp), "CATCHER_CLICK_MEASURE", u"CH3-SIZE");
}

// The prong clears the hay in two strokes, the straw flying at each, while the scene waits.
void CH3_Stable::OnHayCatcher(const std::u16string& held)
{
    using namespace stable;
    CloseUpLoaderBase* hay = OpenCloseUp(kHayCloseUp);
    // An empty hand gets a remark and a click sound; any item but CH3-PRONG, or the prong with the
    // hay close-up not open, gets the generic reply.
    if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH3_STABLE_HAY_EMPTY_CLICK", 0.0f);
        PlaySfx("ch3-stable/click_hay");
        return;
    }
    if (held != u"CH3-PRONG" || !hay) {
        SayWrongItem();
        return;
    }
    VertexAnimObj* prong = hay->FindVertexAnimObj("ViliIGavnoseno_VAO");
    // A missing prong animation skips only the clip and the markers; the key, the item, the timers
    // and the play call still go ahead.
    if (prong)
        prong->SetClipRect(kProngClipX, kProngClipY, kProngClipWidth, kProngClipHeight);
    // kHayCleared is stored before anything plays, so ApplySceneState hides the hay and opens the
    // hidden-object catcher on later visits.
    SetSceneBool(kHayCleared, true);
    PlaySfx("ch3-stable/hay_away");
    CompleteHint(258);
    GetInventory()->ConsumeHeldItem();
    BlockInput();
    AddTimer(kFirstHayTimer, kFirstHayDelay);
    AddTimer(kSecondHayTimer, kSecondHayDelay);
    if (prong) {
        // The markers are added before the animation plays, so this run reaches both of them.
        prong->AddMarker(kFirstStrawMarker, nullptr);
        prong->AddMarker(kSecondStrawMarker, nullptr);
    }
    hay->PlayVertexAnimation("ViliIGavnoseno_VAO", 0.0f);
}

void CH3_Stable::OnLadyCatcher(const std::string& id, const std::u16string& held)
{
    using namespace stable;
    // Any held item makes both lady catchers do nothing.
    if (held != InventoryPanel::kNothing)
        return;
    if (id == "CATCHER_CLICK_CHALK") {
        SetSceneBool(kChalkTaken, true);
        CompleteHint(260);
        ApplyLadyState(kStableActionsStep);
        // ApplyLadyState runs first, which fades the chalk object out over 0.5 s and opens the
        // letter catcher; the chalk is then given from that same object.
        GiveItemFromCloseUp(*GetInventory(), OpenCloseUp(kLadyCloseUp), "CH3-Stable-LadyCU_CH3-CHALK_o", u"CH3-CHALK");
    } else if (CloseUpLoaderBase* letter = OpenCloseUp(kLetterCloseUp)) {
        CompleteHint(261);
        CloseUpLoaderBase::Close(letter);
    }
}

// Builds the draggable linchpin from the cart close-up's chop picture, with CATCHER_CLICK_CHOP as
// its target; its mouse stays off until ApplyCartState finds the wheel on.
void CH3_Stable::MakeLinchpin(CloseUpLoaderBase& cart)
{
    // Removing any earlier linchpin first means a second call does not lose the old object. If the
    // target catcher is missing, linchpin_ is left null.
    RemoveLinchpin();
    BaseGameObj* place = cart.FindObject("CATCHER_CLICK_CHOP");
    if (!place)
        return;
    linchpin_ = new DreamInteractiveObjExt(cart.FindObject("CH3-Stable-CartCU_chop_f"), this, place, this);
    linchpin_->EnableMouse(false);
}

void CH3_Stable::RemoveLinchpin()
{
    // This returns quietly when there is no linchpin; clearing the pointer afterwards stops later
    // checks from matching the removed object.
    if (!linchpin_)
        return;
    linchpin_->RemoveWithCover();
    linchpin_ = nullptr;
}

void CH3_Stable::OnUsedOnTarget(DreamInteractiveObj* item)
{
    using namespace stable;
    CloseUpLoaderBase* cart = OpenCloseUp(kCartCloseUp);
    // Only linchpin_, dropped while the cart close-up is open, counts; anything else, or the same
    // drop with another close-up open, is ignored.
    if (!item || item != linchpin_ || !cart)
        return;
    // The key is stored before the insertion animation plays and input stays blocked while it
    // runs; the dragged linchpin fades out over 0.5 s.
    SetSceneBool(kLinchpinIn, true);
    PlaySfx("ch3-stable/insert_handle");
    CompleteHint(256);
    BlockInput();
    item->Hide(kStableActionsStep);
    cart->PlayVertexAnimation("ZatichkaVKoleso_VAO", 0.0f);
}

} // namespace Zuvo
