// What the workshop's catchers do with the item in the player's hand: Jaque and the newspaper in
// the scene, the newspapers and the nightingale choir in their close-ups.

#include "locations/chapter2/CH2_JaqueFroisWorkshop.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter2/CH2_JaqueFroisWorkshopKeys.h"
#include "menus/AchievementsViewSistem.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kNightingale[] = u"CH2-NIGHTINGALE";
constexpr char16_t kNewsRemark[] = u"BB_CH2_JAQUE_FROIS_WORKSHOP_NEWS";
// Shared duration for hiding or showing the held item and for GiveFromHand's short input block.
constexpr float kJaqueFroisWorkshopActionsStep = 0.25f;
constexpr int kKeyAchievement = 17;

} // namespace

void CH2_JaqueFroisWorkshop::GiveFromHand(const char16_t* item)
{
    // Input is blocked at once and the release is scheduled after the step, so clicks are ignored
    // while the new item flies in.
    SetGuiLayerCount(1);
    SetGuiLayerCountLater(0, kJaqueFroisWorkshopActionsStep);
    GetInventory()->AddItem(item, 0, 0, 0, 0, false);
}

void CH2_JaqueFroisWorkshop::HandOver(int monolog)
{
    // The item only leaves sight here. TakeHandedItem consumes it later, at the line's cue or when
    // the talk closes.
    GetInventory()->HideHeldItem(kJaqueFroisWorkshopActionsStep);
    StartTalk(monolog);
}

void CH2_JaqueFroisWorkshop::TakeHandedItem()
{
    InventoryPanel* inventory = GetInventory();
    // Undoes HandOver's hide, then removes the handed item from the strip.
    inventory->ShowHeldItem(kJaqueFroisWorkshopActionsStep);
    inventory->ConsumeHeldItem();
}

void CH2_JaqueFroisWorkshop::OnCatcherAction(const std::string& id, bool)
{
    const std::u16string held = GetInventory()->GetHeldItem();
    // The scene newspaper only answers an empty hand, with a remark; holding an item does nothing.
    if (id == "CATCHER_NEWSPAPER") {
        if (held == InventoryPanel::kNothing)
            ShowRemark(kNewsRemark, 0.0f);
    } else {
        OnJaqueCatcher(id, held);
    }
}

void CH2_JaqueFroisWorkshop::OnJaqueCatcher(const std::string& id, const std::u16string& held)
{
    using namespace jaque;
    const bool empty = held == InventoryPanel::kNothing;
    // The first talk starts only from an empty hand.
    if (id == "CATHCER_CLICK_JACK_FIRST_CLICK") {
        if (empty)
            StartTalk(kFirstTalk);
    } else if (id == "CATHCER_CLICK_JACK_INSERT_SCHEME") {
        if (held == u"CH2-LOCK-PICTURE")
            HandOver(kSchemeTalk);
        else if (empty)
            ShowWrongItemRemark(u"CH2_JAQUE_FROIS_WORKSHOP_INSERT_SCHEME", 0.0f);
        else
            SayWrongItem();
    } else if (id == "CATHCER_CLICK_JACK_INSERT_OBJECTS") {
        // Trace: if the ticket was handed earlier and the suit is now held, the result is
        // kKeyTalk; a suit held with neither handed over gives kSuitFirstTalk.
        const bool ticket = GetSceneBool(kTicketHandedOver, false);
        const bool suit = GetSceneBool(kSuitHandedOver, false);
        // Any other held item gets the generic wrong-item line. An empty hand gets a remark naming
        // what is still missing: the suit, the ticket, or both.
        if (held == u"CH2-TICKET")
            HandOver(suit ? kKeyTalk : kTicketFirstTalk);
        else if (held == u"CH2-NOBLE-SUIT")
            HandOver(ticket ? kKeyTalk : kSuitFirstTalk);
        else if (!empty)
            SayWrongItem();
        else if (ticket && !suit)
            ShowWrongItemRemark(u"CH2_JAQUE_FROIS_WORKSHOP_JACK_INSERT_NOBLE_SUIT", 0.0f);
        else if (suit && !ticket)
            ShowWrongItemRemark(u"CH2_JAQUE_FROIS_WORKSHOP_JACK_INSERT_TICKET", 0.0f);
        else
            ShowWrongItemRemark(u"CH2_JAQUE_FROIS_WORKSHOP_JACK_INSERT_NOBLE_SUIT_TICKET", 0.0f);
    } else if (id == "CATHCER_CLICK_JACK_TAKE_KEY") {
        // Taking the key needs an empty hand; with an item held, the click is ignored.
        if (!empty)
            return;
        GiveFromHand(u"CH2-UNIVERSAL-KEY");
        // Written before ApplyJaqueState so the redraw switches to the final idle and disables the
        // take-key catcher.
        SetSceneBool(kKeyTaken, true);
        ApplyJaqueState();
        CompleteHint(385);
        // The award is skipped when there is no popup view.
        if (AchievementsViewSistem* achievements = GetPopupView())
            achievements->Award(kKeyAchievement, AchievementsViewSistem::kMomentScene);
    } else if (id == "CATHCER_CLICK_JACK_TAKE_POSTCARD") {
        if (!empty)
            return;
        GiveFromHand(u"CH2-POSTCARD");
        SetSceneBool(kPostcardTaken, true);
        ApplyJaqueState();
        // Starts the idle loop of the hand that ApplyJaqueState has just shown in place of
        // TakeLock.
        PlayVertexAnimation("HandIdle", 0.0f);
        CompleteHint(382);
    }
}

void CH2_JaqueFroisWorkshop::OnCloseUpCatcherAction(const std::string& id, bool)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    // With no close-up open, there is nothing to act on.
    if (!closeUp)
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_CLICK_CLOSE_NEWSPAPER_LARGE") {
        // The large view closes only from an empty hand.
        if (held == InventoryPanel::kNothing)
            CloseUpLoaderBase::Close(closeUp);
    } else if (id == "CATHCER_CLICK") {
        ShowRemark(kNewsRemark, 0.0f);
    } else {
        OnChoirCatcher(id, held);
    }
}

void CH2_JaqueFroisWorkshop::OnChoirCatcher(const std::string& id, const std::u16string& held)
{
    using namespace jaque;
    // Choir catchers are acted on only while the choir close-up is open.
    CloseUpLoaderBase* choir = OpenCloseUp(kChoirCloseUp);
    if (!choir)
        return;
    InventoryPanel* inventory = GetInventory();
    if (id == "CATHCER_CLICK_INSERT_NIGHTINGALE") {
        // The held nightingale must also be complete; a held but incomplete one falls through to
        // the wrong-item line.
        if (held == kNightingale && inventory->HasCompleteItem(kNightingale)) {
            inventory->HideHeldItem(kJaqueFroisWorkshopActionsStep);
            // Input stays blocked for the whole song; OnVaoFinished sets the layer count back to
            // zero.
            SetGuiLayerCount(1);
            choir->PlayVertexAnimation("SingingBirds", 0.0f);
            // The marker is added each time the song starts, so OnVaoMarkerEnter can raise the sun
            // during it.
            if (VertexAnimObj* song = choir->FindVertexAnimObj("SingingBirds"))
                song->AddMarker(kEffectMarker, nullptr);
            choir->HideObject("CH2-JaqueFroisWorkshop-NightingaleChoirCU_birds-patch_f", kJaqueFroisWorkshopActionsStep);
            PlaySfx("CH2-JaqueFroisWorkshop/nightingales");
        } else if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(u"CH2_JAQUE_FROIS_WORKSHOP_NIGHTINGALE_CHOIR_CU_INSERT_NIGHTINGALE", 0.0f);
        } else {
            SayWrongItem();
        }
    } else if (id == "CATHCER_CLICK_TAKE_SUN" && held == InventoryPanel::kNothing) {
        GiveFromHand(u"CH2-SUN");
        SetSceneBool(kSunTaken, true);
        ApplyNightingaleState(0.0f);
        CompleteHint(379);
    }
}

} // namespace Zuvo
