// What the second craft street's close-up catchers do with the item in the player's hand. The
// scene's own catchers only open close-ups and lead away, which the base does.

#include "locations/chapter1/CH1_CraftQuarter2_New.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CH1_CraftQuarter2_NewKeys.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "objects/MovieObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

constexpr char16_t kRawGlass[] = u"CH1-RAW-GLASS";
constexpr char16_t kSealingWax[] = u"CH1-SEALING-WAX";
// Fade and delay shared by the mailbox refresh after the letter is taken and by the door's steps.
constexpr float kDoorStep = 0.5f;
constexpr float kMouldsFade = 0.25f;
// The same timing as the mould timer steps in the scene source, used here for the first of them.
constexpr float kCraftQuarter2ActionsMouldsStep = 0.8f;
constexpr float kCraftQuarter2ActionsLoopFadeSpeed = 5.0f;

constexpr int kLetterTakenObjective = 44;
constexpr int kMouldsObjective = 45;
constexpr int kCraftQuarter2ActionsDoorObjective = 46;

} // namespace

// The held item is read once and handed to the routine of the catcher's element. The success flag
// is ignored, and ids that belong to no element do nothing.
void CH1_CraftQuarter2_New::OnCloseUpCatcherAction(const std::string& id, bool)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_PUT_LETTER" || id == "CATHCER_TAKE_LETTER")
        OnMailboxAction(closeUp, id, held);
    else if (id == "CATHCER_TANNERY_DOOR_CLICK")
        OnTanneryDoorAction(closeUp, held);
    else if (id == "CATHCER_INSERT_GLASS" || id == "CATHCER_INSERT_TAKE_FLASK")
        OnOvenAction(closeUp, id, held);
    else if (id == "CATHCER_RAT_CLICK")
        OnRatsAction(closeUp, held);
}

void CH1_CraftQuarter2_New::OnMailboxAction(CloseUpLoaderBase* closeUp, const std::string& id,
                                            const std::u16string& held)
{
    using namespace craftstreet2;
    // The letter is taken only with an empty hand; with any held item the click does nothing.
    if (id == "CATHCER_TAKE_LETTER") {
        if (held != InventoryPanel::kNothing)
            return;
        GiveItemFromCloseUp(*GetInventory(), closeUp, id, u"CH1-LOVE-LETTER");
        CompleteHint(kLetterTakenObjective);
        SetSceneBool(kLetterTaken, true);
        ApplyMailboxState(kDoorStep, false);
    } else if (held == u"CH1-LOVE-NOTE") {
        // Posting hides the note and blocks input. OnVaoFinished uses the note up and stores
        // kNotePosted when LETTERS_VAO ends.
        GetInventory()->HideHeldItem(kHeldItemFade);
        BlockInput();
        PlaySfx("ch1_craft_quarter_2/mailbox");
        closeUp->PlayVertexAnimation("LETTERS_VAO", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_C1_CRAFTS2_MAILBOX_CU_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CH1_CraftQuarter2_New::OnTanneryDoorAction(CloseUpLoaderBase* closeUp, const std::u16string& held)
{
    using namespace craftstreet2;
    // The ring handle is consumed at once. Input, the close-up closing and the door animation all
    // wait kDoorStep, so the door opens as the close-up closes and input returns at that same
    // moment.
    if (held == u"CH3-RING-DOOR") {
        GetInventory()->ConsumeHeldItem();
        BlockInput();
        SetGuiLayerCountLater(0, kDoorStep);
        SetSceneBool(kDoorUnlocked, true);
        ApplyTanneryDoorState(kDoorStep);
        CloseUpLoaderBase::CloseAfter(closeUp, kDoorStep);
        door_->StartDelayed(kDoorStep);
        CompleteHint(kCraftQuarter2ActionsDoorObjective);
        PlaySfx("ch1_craft_quarter_2/insert_handle_open_old_door");
    } else if (held == InventoryPanel::kNothing) {
        ShowRemark(u"BB_C1_CRAFTS2_TANNERY_DOOR_CU_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CH1_CraftQuarter2_New::OnOvenAction(CloseUpLoaderBase* closeUp, const std::string& id,
                                         const std::u16string& held)
{
    using namespace craftstreet2;
    if (id == "CATHCER_INSERT_TAKE_FLASK") {
        // The clip catches the figurines. The oven's glass pictures are hidden so only
        // GLASSBLOWEER_VAO is seen, and OnVaoFinished finishes the step.
        if (held == u"CH1-CLIP") {
            BlockInput();
            GetInventory()->HideHeldItem(kHeldItemFade);
            closeUp->PlayVertexAnimation("GLASSBLOWEER_VAO", 0.0f);
            PlaySfx("ch1_craft_quarter_2/catch_form");
            HideOvenPictures(closeUp);
        } else if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(u"BB_C1_CRAFTS2_TOO_HOT_GLASSBLOWER_CU", 0.0f);
        } else {
            SayWrongItem();
        }
        return;
    }
    // The oven says what it lacks: the moulds first, then the glass; the sealing wax never fits.
    const bool mouldsIn = GetSceneBool(kMouldsIn, false);
    if (held == kSealingWax) {
        ShowWrongItemRemark(u"BB_C1_CRAFTS2_TRY_PUT_SEALING_WAX_GLASSBLOWER_CU", 0.0f);
    } else if (!mouldsIn && held == u"CH1-GLASS-MOULDS") {
        // The moulds are consumed and stored at once, unlike the glass. Their later pictures
        // follow from the timers in OnTimer.
        BlockInput();
        GetInventory()->ConsumeHeldItem();
        SetSceneBool(kMouldsIn, true);
        CompleteHint(kMouldsObjective);
        closeUp->ShowObject("CH1-CraftQurter2-GlassblowerCU_glass-moulds-not-tense_f", kMouldsFade);
        AddTimer(kMouldsGlowTimer, kCraftQuarter2ActionsMouldsStep);
    } else if (!mouldsIn && held == kRawGlass) {
        // Glass held before the moulds are in is refused with a remark. Once the moulds are in,
        // holding moulds again falls through to SayWrongItem.
        ShowWrongItemRemark(u"BB_C1_CRAFTS2_AT_FIRST_FORM_GLASSBLOWER_CU", 0.0f);
    } else if (mouldsIn && held == kRawGlass) {
        // The glass is only hidden here. kGlassPouredTimer, started when GLASSBLOWEER1_VAO ends,
        // uses it up.
        BlockInput();
        GetInventory()->HideHeldItem(kHeldItemFade);
        closeUp->PlayVertexAnimation("GLASSBLOWEER1_VAO", 0.0f);
        PlaySfx("ch1_craft_quarter_2/put_glass_pour");
    } else if (held == InventoryPanel::kNothing) {
        // An empty hand is told what the oven needs next: glass once the moulds are in, otherwise
        // the plain click remark.
        ShowWrongItemRemark(mouldsIn ? u"BB_C1_CRAFTS2_NEED_GLASS_GLASSBLOWER_CU" : u"BB_C1_CRAFTS2_GLASSBLOWER_CU_CLICK",
                            0.0f);
    } else {
        SayWrongItem();
    }
}

void CH1_CraftQuarter2_New::OnRatsAction(CloseUpLoaderBase* closeUp, const std::u16string& held)
{
    // The loop movie and its sound stop so the run movie plays alone. OnMovieFinished finishes the
    // step when rats_runs ends.
    if (held == u"CH3-ANTIRATS-POTION") {
        GetInventory()->HideHeldItem(kHeldItemFade);
        BlockInput();
        FadeOutSfx("ch1_craft_quarter_2/rats_loop", kCraftQuarter2ActionsLoopFadeSpeed);
        if (MovieObj* rats = closeUp->FindMovieObj("RATS_MOVIE"))
            rats->ReleaseMovie(-1.0f);
        closeUp->PlayMovie("rats_runs", 0.0f);
        PlaySfx("ch1_craft_quarter_2/rat_poison");
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_C1_CRAFTS2_RATS_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
