// The deck's answers to clicks: the banana rope and the smell on the deck, and the wheel, the bell and
// the tarpaulin's ropes in their close-ups. A catcher that needs an item answers the empty hand with
// its own remark and any other item with a refusal; those that want the empty hand ignore a held item.

#include "locations/bonus/CE_DeckShip.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/bonus/CE_DeckShipKeys.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {


constexpr int kDeckShipActionsWheelObjective = 476;
constexpr int kClapperObjective = 477;

// The scalpel's path over the tarpaulin's ropes.
constexpr float kRopesClipCentreX = 602.0f;
constexpr float kRopesClipCentreY = 311.0f;
constexpr float kRopesClipWidth = 584.0f;
constexpr float kRopesClipHeight = 502.0f;

} // namespace

void CE_DeckShip::OnCatcherAction(const std::string& id, bool)
{
    using namespace deckship;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_CATHCER_USE_KNIFE")
        OnBananaRope(held);
    else if (id == kSeaSaltSmell.sourceCatcher)
        OnSmell(held);
    else if (id == "CATHCER_BB_BANAN")
        ShowRemark(u"BB_CE_DECKSHIP_CLIICK_BANAN", 0.0f);
}

void CE_DeckShip::OnCloseUpCatcherAction(const std::string& id, bool)
{
    if (!GetCurrentCloseUp())
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_UNSCREW")
        OnUnscrew(held);
    else if (id == "TAKE_HELM")
        OnTakeWheel(held);
    else if (id == "CATHCER_CLAPPER")
        OnClapper(held);
    else if (id == "CATHCER_CLICK_BELL_CLAPPPER")
        OnRingBell(held);
    else if (id == "CATHCER_KNIFE")
        OnTarpaulinRopes(held);
}

void CE_DeckShip::OnBananaRope(const std::u16string& held)
{
    using namespace deckship;
    if (GetGlobalInt(kHarpoonShot, 0) == 0) {
        // Out of reach until the pier's harpoon pins the rope, whatever the hand holds.
        ShowWrongItemRemark(u"BB_CE_DECK_SHIP_HARPOON_SHOT_FOR_BANANAS", 0.0f);
        PlaySfx("CE_DeakShip/click_rope");
    } else if (held == u"CE-SCALPEL") {
        GetInventory()->HideHeldItem(kHeldItemFade);
        SetGuiLayerCount(1);
        PlayVertexAnimation("BANAN_VAO", 0.0f);
        PlayVertexAnimation("CORD_VAO", 0.0f);
        PlaySfx("CE_DeakShip/rip_rope_banana");
    } else if (held == u"CE-SECATEURS") {
        ShowWrongItemRemarkVaried(u"BB_CE_DECK_SHIP_USE_SECATOR", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_DECK_SHIP_USE_CE_SCALPEL_SCENE", 0.0f);
        PlaySfx("CE_DeakShip/click_rope");
    } else {
        SayWrongItem();
    }
}

void CE_DeckShip::OnSmell(const std::u16string& held)
{
    using namespace deckship;
    if (held != InventoryPanel::kNothing)
        return;
    // Only the smell catcher in the hand takes the smell; a bare click would use it up unrecorded.
    if (!CatchLocationSmell(*this, kSeaSaltSmell))
        ShowWrongItemRemark(u"BB_CE_DECKSHIP_SMELL_SEA_SALT", 0.0f);
}

void CE_DeckShip::OnUnscrew(const std::u16string& held)
{
    if (held == u"CE-WRENCH") {
        SetGuiLayerCount(1);
        GetInventory()->HideHeldItem(kHeldItemFade);
        GetCurrentCloseUp()->PlayVertexAnimation("UNSCREWTHENUT_VAO", 0.0f);
        PlaySfx("CE_DeakShip/open_bolt_2");
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_DECK_SHIP_USE_CE_WRENCH", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_DeckShip::OnTakeWheel(const std::u16string& held)
{
    using namespace deckship;
    if (held != InventoryPanel::kNothing)
        return;
    CompleteHint(kDeckShipActionsWheelObjective);
    SetSceneBool(kWheelTaken, true);
    UpdateDeck();
    // The wheel flies from where it hung before its close-up goes.
    CloseUpLoaderBase* wheel = GetCurrentCloseUp();
    GiveItemFromCloseUp(*GetInventory(), wheel, "TAKE_HELM", u"CE-CONTROL-WHEEL");
    CloseUpLoaderBase::Close(wheel);
}

void CE_DeckShip::OnClapper(const std::u16string& held)
{
    using namespace deckship;
    if (held == u"CE-TONGUE-BELL") {
        SetSceneBool(kClapperFitted, true);
        GetInventory()->ConsumeHeldItem();
        UpdateKeyCloseUp();
        UpdateDeck();
        CompleteHint(kClapperObjective);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_DECK_SHIP_USE_CE_BELL_CLAPPER", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_DeckShip::OnRingBell(const std::u16string& held)
{
    if (held != InventoryPanel::kNothing)
        return;
    SetGuiLayerCount(1);
    GetInventory()->HideHeldItem(kHeldItemFade);
    GetCurrentCloseUp()->PlayVertexAnimation("BELLKNOCKS_VAO", 0.0f);
    PlaySfx("CE_DeakShip/bell_ring");
}

void CE_DeckShip::OnTarpaulinRopes(const std::u16string& held)
{
    if (held == u"CE-SCALPEL") {
        SetGuiLayerCount(1);
        GetInventory()->HideHeldItem(kHeldItemFade);
        CloseUpLoaderBase& tarpaulin = *GetCurrentCloseUp();
        if (VertexAnimObj* cut = tarpaulin.FindVertexAnimObj("SCALPELCUTSTHEROPES_VAO")) {
            cut->SetClipRect(kRopesClipCentreX, kRopesClipCentreY, kRopesClipWidth, kRopesClipHeight);
            for (int marker : kRopeMarkers)
                cut->AddMarker(marker, nullptr);
        }
        tarpaulin.PlayVertexAnimation("SCALPELCUTSTHEROPES_VAO", 0.0f);
        PlaySfx("CE_DeakShip/rip_bag");
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_DECK_SHIP_USE_CE_SCALPEL_CU", 0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
