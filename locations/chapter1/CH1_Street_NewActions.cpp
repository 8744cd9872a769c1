// What the street's catchers do with the item in the player's hand, in the scene and in its
// close-ups.

#include "locations/chapter1/CH1_Street_New.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/tutorial/Tutorial.h"
#include "locations/chapter1/CH1_Street_NewKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/LocationSmell.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

constexpr char16_t kKnife[] = u"CH1-KNIFE";
constexpr char16_t kBlazon[] = u"CH1-BLAZON";
// One step of 0.5 s paces the key-insert lock, the key turn and the vine's brush fade.
constexpr float kStreetActionsActionStep = 0.5f;
// The part of the grapes close-up the vine's animation may draw in.
constexpr float kVineClipX = 584.0f;
constexpr float kVineClipY = 339.0f;
constexpr float kVineClipWidth = 570.0f;
constexpr float kVineClipHeight = 448.0f;

} // namespace

void CH1_Street_New::OnCatcherAction(const std::string& id, bool)
{
    using namespace street;
    // The held item is read once; kNothing means an empty hand.
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_CHARACTER") {
        if (!Tutorial::IsStepDisabled(0)) {
            // The step counts as done only when Gaston has spoken.
            Tutorial::CloseStep(0);
            Tutorial::EnableStep(0);
        }
        // Before he gives the key, Gaston says a two-line monologue; afterwards he says a single
        // line.
        if (GetSceneBool(kKeyGiven, false))
            StartGastonMonolog(u"CT_C1_STREET_FALSEDIRECTOR_MONOLOG_3", u"");
        else
            StartGastonMonolog(u"CT_C1_STREET_FALSEDIRECTOR_MONOLOG_1", u"CT_C1_STREET_FALSEDIRECTOR_MONOLOG_2");
    } else if (id == "CATHCER_CHARACTER_ODOR") {
        // The smell catcher ignores clicks made while holding any item. It shows its remark only
        // when CatchLocationSmell returns false.
        if (held != InventoryPanel::kNothing)
            return;
        if (!CatchLocationSmell(*this, kStreetSmell))
            ShowWrongItemRemark(u"BB_C1_STREET_NEW_BRASH_ODOR", 0.0f);
    } else if (id == "CATHCER_CLICK_VAL_HAU_BLOCK") {
        if (held == InventoryPanel::kNothing)
            ShowWrongItemRemark(u"BB_C1_STREET_NEW_BRASH_BLOCK_V_HAUSE", 0.0f);
        else
            SayWrongItem();
    } else if (id == "CATHCER_CLICK_MINIGAME_BLOCK") {
        // A held item is ignored here. With an empty hand, Gaston speaks once he has given the
        // key, and before that a lock remark shows.
        if (held != InventoryPanel::kNothing)
            return;
        if (GetSceneBool(kKeyGiven, false))
            StartGastonMonolog(u"CT_C1_STREET_FALSEDIRECTOR_MONOLOG_4", u"");
        else
            ShowRemark(u"BB_C1_STREET_NEW_LOCK_MG", 0.0f);
    } else if (id == "FAKE_LOADER_CU") {
        // Forwards the click as a left press on Gaston's hand catcher, at that catcher's own
        // position.
        if (MotionCatcher* hand = FindMotionCatcher("CATCHER_GASON_HAND"))
            hand->OnLeftButtonDown(hand, hand->x, hand->y);
    }
}

void CH1_Street_New::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace street;
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    // Close-up catchers do nothing unless a close-up is open.
    if (!closeUp)
        return;
    InventoryPanel* inventory = GetInventory();
    const std::u16string held = inventory->GetHeldItem();
    const bool empty = held == InventoryPanel::kNothing;
    // The letter closes only for an empty hand; CLOSE_CU closes any close-up.
    if (id == "CLOSE_CU" || (id == "CATHCER_CLICK_CLOSE_LET" && empty)) {
        CloseUpLoaderBase::Close(closeUp);
    } else if (id == "CATHCER_PUT_KEY") {
        if (held == kHouseKey) {
            // The key is used up and input stays locked until kKeyInTimer fires after 0.5 s.
            // Tutorial step 3 closes before AdvanceTutorial, so the tutorial moves on to the next
            // step.
            inventory->ConsumeHeldItem();
            BlockInput();
            AddTimer(kKeyInTimer, kStreetActionsActionStep);
            SetSceneInt(kDoorState, kKeyInLock);
            ApplyDoorState(kStreetActionsActionStep, false);
            CompleteHint(1);
            Tutorial::CloseStep(3);
            AdvanceTutorial();
            PlaySfx("interface/key_insert");
        } else if (empty) {
            ShowWrongItemRemark(u"BB_C1_STREET_NEW_DOOR_CU_KEY_CLICK", 0.0f);
            PlaySfx("ch1_street/closed_door");
        } else {
            SayWrongItem();
        }
    } else if (id == "CATHCER_OPEN" && empty) {
        BlockInput();
        AddTimer(kKeyTurnTimer, kStreetActionsActionStep);
        closeUp->HideObject("CH1-Street-DoorCU_key-patch_f", kStreetActionsActionStep);
        Tutorial::CloseStep(4);
        PlaySfx("interface/key_turn");
    } else if (id == "CATHCER_CLICK_KNIFE") {
        // Input stays locked until the vine animation ends in OnVaoFinished. This clip replaces
        // the one set from the background when the close-up opened.
        if (held == kKnife) {
            inventory->HideHeldItem(kHeldItemFade);
            BlockInput();
            closeUp->PlayVertexAnimation("NOGVETKI_VAO", 0.0f);
            if (VertexAnimObj* vine = closeUp->FindVertexAnimObj("NOGVETKI_VAO"))
                vine->SetClipRect(kVineClipX, kVineClipY, kVineClipWidth, kVineClipHeight);
            PlaySfx("ch1_street/cut_brush");
        } else if (empty) {
            ShowWrongItemRemark(u"BB_C1_STREET_NEW_BRASH_CU_CLICK", 0.0f);
            PlaySfx("ch1_street/click_brush");
        } else {
            SayWrongItem();
        }
    } else if (id == "CATHCER_TAKE_HEART" && empty) {
        // The blazon flies into the inventory from the rect of the object that shares the
        // catcher's id.
        const BaseGameObj* heart = closeUp->FindObject(id);
        inventory->AddItem(kBlazon, heart->x, heart->y, heart->width, heart->height, false);
        CompleteHint(5);
        SetSceneInt(kBrushState, kBlazonTaken);
        ApplyBrushState(kStreetActionsActionStep, false);
        CloseUpLoaderBase::Close(closeUp);
    } else if (id == "CATHCER_TAKE_KEY" && empty) {
        // kKeyGiven is set before the key reaches the inventory, so Gaston's next monologue and
        // first-visit pose treat the key as given.
        SetSceneBool(kKeyGiven, true);
        const BaseGameObj* key = closeUp->FindObject(id);
        inventory->AddItem(kHouseKey, key->x, key->y, key->width, key->height, false);
        Tutorial::CloseStep(2);
        CompleteHint(0);
        // Gaston's state becomes the empty hand, applied at once, and the close-up closes.
        SetSceneInt(kGastonState, kGastonHandEmpty);
        ApplyGastonState(0.0f);
        CloseUpLoaderBase::Close(closeUp);
    }
}

} // namespace Zuvo
