// What the basement's catchers do with the item in the player's hand, in the basement and in its
// close-ups.

#include "locations/chapter2/CH2_Basement.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "hud/smell/SmellCatcher.h"
#include "locations/chapter1/LocationSmell.h"
#include "locations/chapter2/CH2_BasementKeys.h"
#include "objects/MagicParticleEffect_ext.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// The fade time of a redraw, and also the delay before input is released, so the player gets
// control back just as the fade ends.
constexpr float kBasementActionsStep = 0.25f;
constexpr float kHandleDelay = 1.0f;
constexpr float kAfterDecoderDelay = 0.5f;
// Recipe numbers passed to the smell catcher's ShowRecipeUnlocked.
constexpr int kBottleRecipe = 3;
constexpr int kBookRecipe = 4;
constexpr int kDecoderMissingNote = 42;
constexpr int kBasementActionsDecoderNote = 43;

// An item that goes into the drain and stays there: its key, sound and hint objective.
struct DrainPart {
    const char16_t* item;
    const char* sound;
    int objective;
    const char16_t* addedKey;
};
// Stick and funnel are handled the same way in OnDrainCatcher. The pipe cleaner is not listed,
// because it needs the funnel in the drain first and plays an animation.
constexpr DrainPart kDrainParts[] = {
    {u"CH2-WOOD-STICK", "CH2_Basement/insert_wood_lever.ogg", 228, basement::kStickInDrain},
    {u"CH2-FUNNEL", "CH2_Basement/insert_metal_tiny.ogg", 229, basement::kFunnelInDrain},
};

} // namespace

void CH2_Basement::OnCatcherAction(const std::string& id, bool)
{
    using namespace basement;
    InventoryPanel* inventory = GetInventory();
    // The held item is read once; InventoryPanel::kNothing marks an empty hand.
    const std::u16string held = inventory->GetHeldItem();
    const bool empty = held == InventoryPanel::kNothing;
    // The right item is used up and input stays blocked until ScissorsRope_VAO ends. An empty hand
    // gets a hint remark; any other item gets the general wrong-item line.
    if (id == "CATCHER_CUT_ROPE") {
        if (held == u"CH2-SCISSORS") {
            inventory->ConsumeHeldItem();
            CompleteHint(227);
            SetSceneBool(kRopeCut, true);
            PlayVertexAnimation("ScissorsRope_VAO", 0.0f);
            PlaySfx("CH2_Basement/cut_cloth.ogg");
            BlockInput();
        } else if (empty) {
            ShowWrongItemRemark(u"BB_C2_BASEMENT_ADD_SCISORS", 0.0f);
        } else {
            SayWrongItem();
        }
    } else if (id == "CATCHER_CORPSE") {
        // Needs no item. The key is written before the two redraws below, and input returns after
        // 0.25 s.
        SetSceneBool(kBodyUncovered, true);
        BlockInput();
        SetGuiLayerCountLater(0, kBasementActionsStep);
        ShowWrongItemRemark(u"BB_C2_BASEMENT_CORPSE_OPEN", 0.0f);
        PlaySfx("CH2_Basement/insert_cloth.ogg");
        ApplyWaterState(kBasementActionsStep, false);
        ApplyHiddenObjectEntry();
    } else if (id == "CATHCER_CORPSE_SMEL" && empty) {
        if (!CatchLocationSmell(*this, kBodySmell))
            ShowWrongItemRemark(u"BB_C1_BASEMENT_CORPSE_SMEL", 0.0f);
    }
}

void CH2_Basement::OnDrainCatcher(const std::string& id, const std::u16string& held)
{
    using namespace basement;
    // Drain actions count only while the drain close-up is the one open.
    CloseUpLoaderBase* drain = OpenCloseUp(kDrainCloseUp);
    if (!drain)
        return;
    InventoryPanel* inventory = GetInventory();
    const bool empty = held == InventoryPanel::kNothing;
    // Clicking either place with an item in hand is handled as CATCHER_ADD_ITEMS; that id is never
    // passed on again, so this goes only one call deep.
    if (id == "CATCHER_FUNNEL_PLACE_CLICK" || id == "CATCHER_LEVER_PLACE_CLICK") {
        if (!empty)
            OnDrainCatcher("CATCHER_ADD_ITEMS", held);
        else if (id == "CATCHER_FUNNEL_PLACE_CLICK")
            ShowWrongItemRemark(u"BB_C2_BASEMENT_WATER_CU_NEED_FUNNEL", 0.0f);
        else
            ShowWrongItemRemark(u"BB_C2_BASEMENT_WATER_CU_ADD_ITEMS", 0.0f);
        return;
    }
    // The lever works only with an empty hand, and input stays blocked until PushLever_VAO ends.
    // With the cleaner poured, the real drain runs from the lever's marker; otherwise bubbles and
    // dirt show and the empty-push remark plays.
    if (id == "CATCHER_PUSH_LEVER") {
        if (!empty)
            return;
        BlockInput();
        drain->PlayVertexAnimation("PushLever_VAO", 0.0f);
        if (GetSceneBool(kCleanerPoured, false)) {
            PlaySfx("CH2_Basement/lever_turn_water_animation.ogg");
            return;
        }
        for (const char* effect : {"Bubble_PARTICL", "DirtyPieces_PARTICL"})
            if (MagicParticleEffect_ext* particles = drain->FindParticleEffect(effect))
                particles->Start();
        ShowWrongItemRemark(u"BB_C2_BASEMENT_WATER_CU_FAKE_PUSH_LEVER", 0.0f);
        PlaySfx("CH2_Basement/lever_useless.ogg");
        return;
    }
    if (id != "CATCHER_ADD_ITEMS" || empty)
        return;
    // Example: holding CH2-FUNNEL uses it up, plays the metal sound, completes objective 229 and
    // sets kFunnelInDrain, which the pipe cleaner below requires.
    for (const DrainPart& part : kDrainParts) {
        if (held != part.item)
            continue;
        inventory->ConsumeHeldItem();
        PlaySfx(part.sound);
        CompleteHint(part.objective);
        SetSceneBool(part.addedKey, true);
        BlockInput();
        SetGuiLayerCountLater(0, kBasementActionsStep);
        ApplyWaterState(kBasementActionsStep, false);
        return;
    }
    if (held == u"CH2-PIPE-CLEANER") {
        // Refused until the funnel is in the drain. Once accepted, input stays blocked until
        // PipeCleaner_VAO ends.
        if (!GetSceneBool(kFunnelInDrain, false)) {
            ShowWrongItemRemark(u"BB_C2_BASEMENT_WATER_CU_ADD_PIPE_CLEANER_AT_FIRST", 0.0f);
            return;
        }
        inventory->ConsumeHeldItem();
        PlaySfx("CH2_Basement/pour_corrosion.ogg");
        CompleteHint(230);
        SetSceneBool(kCleanerPoured, true);
        BlockInput();
        drain->PlayVertexAnimation("PipeCleaner_VAO", 0.0f);
        return;
    }
    // Reached by any other item in hand.
    SayWrongItem();
}

void CH2_Basement::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace basement;
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    InventoryPanel* inventory = GetInventory();
    const std::u16string held = inventory->GetHeldItem();
    const bool empty = held == InventoryPanel::kNothing;
    // All four drain ids go through OnDrainCatcher, which also checks that the drain close-up is
    // the one open.
    if (id == "CATCHER_ADD_ITEMS" || id == "CATCHER_FUNNEL_PLACE_CLICK" || id == "CATCHER_LEVER_PLACE_CLICK" ||
        id == "CATCHER_PUSH_LEVER") {
        OnDrainCatcher(id, held);
    } else if (id == "CATCHER_TAKE_KEY") {
        // Needs no held item; the key goes straight into the inventory.
        inventory->AddItem(u"CH2-DOOR-KEY", 0, 0, 0, 0, false);
        SetSceneBool(kKeyTaken, true);
        CompleteHint(232);
        ApplyKeyState(false);
    } else if (id == "CATCHER_ADD_SAW") {
        if (held == u"CH2-SAW") {
            inventory->ConsumeHeldItem();
            PlaySfx("CH2_Basement/saw_wood.ogg");
            SetSceneBool(kStickSawn, true);
            CompleteHint(234);
            BlockInput();
            closeUp->PlayVertexAnimation("SawStick_VAO", 0.0f);
        } else if (empty) {
            ShowWrongItemRemark(u"BB_C2_BASEMENT_WATER_CU_ADD_SAW", 0.0f);
        } else {
            SayWrongItem();
        }
    } else if (id == "CATCHER_TAKE_STICK") {
        inventory->AddItem(u"CH2-WOOD-STICK", 0, 0, 0, 0, false);
        SetSceneBool(kStickTaken, true);
        CompleteHint(235);
        ApplyBroomState(0.0f, false);
    } else if (id == "CATCHER_ADD_KEY") {
        // Only the door key is accepted. The corrosion potion gets a remark of its own rather than
        // the general wrong-item line.
        if (held == u"CH2-DOOR-KEY") {
            inventory->ConsumeHeldItem();
            CompleteHint(239);
            PlaySfx("CH2_Basement/insert_key.ogg");
            BlockInput();
            SetGuiLayerCountLater(0, kBasementActionsStep);
            SetSceneBool(kKeyInLock, true);
            ApplyDoorState(kBasementActionsStep, false);
        } else if (held == u"CH2-CORROSION-POTION") {
            ShowRemark(u"BB_C2_BASEMENT_DOOR_CU_COROSION_POTION", 0.0f);
        } else if (empty) {
            ShowWrongItemRemark(u"BB_C2_BASEMENT_DOOR_CU_ADD_KEY", 0.0f);
        } else {
            SayWrongItem();
        }
    } else if (id == "CATCHER_CLICK_KEY") {
        // Starts the handle and door timers in OnTimer; input stays blocked until kDoorOpenTimer
        // fires, 1.5 s after this click.
        BlockInput();
        SetSceneBool(kKeyTurned, true);
        PlaySfx("CH2_Basement/key_turn_locker_open.ogg");
        CompleteHint(240);
        closeUp->HideObject("CH2-Basement-DoorCU_turned-key_f", kBasementActionsStep);
        AddTimer(kHandleTimer, kHandleDelay);
    } else if (id == "CATCHER_ADD_DECODER") {
        // Laying the decoder adds journal note 43 with false as its flag. An empty hand instead
        // adds the missing-decoder note 42 with true.
        if (held == u"CH2-DECODER") {
            inventory->ConsumeHeldItem();
            PlaySfx("CH2_Basement/insert_paper.ogg");
            BlockInput();
            SetSceneBool(kDecoderLaid, true);
            CompleteHint(237);
            closeUp->HideObject("CH2-Basement-NotesCU_without-decoder_f", kBasementActionsStep);
            AddTimer(kAfterDecoderTimer, kAfterDecoderDelay);
            JournalSystem::AddNote(kBasementActionsDecoderNote, this, false);
        } else if (empty) {
            ShowWrongItemRemark(u"BB_C2_BASEMENT_BOOK_CU_ADD_DECODER", 0.0f);
            JournalSystem::AddNote(kDecoderMissingNote, this, true);
        } else {
            SayWrongItem();
        }
    } else if (id == "CATHCER_RECIPE_TAKE_AT_BOOK") {
        // The book recipe is stored both as a global key and as a scene key; the smell catcher is
        // told only if there is one.
        if (SmellCatcher* catcher = GetSmellCatcher())
            catcher->ShowRecipeUnlocked(kBookRecipe);
        SetGlobalInt(kAntiRatsRecipeTaken, 1);
        SetSceneBool(kBookRecipeTaken, true);
        CompleteHint(238);
        ApplyNotesState(0.0f, false);
    } else if (id == "CATHCER_CHECK_RECIPE_TAKE") {
        // The bottle recipe is redrawn with the 0.25 s fade, unlike the book recipe, which is
        // drawn at once.
        if (SmellCatcher* catcher = GetSmellCatcher())
            catcher->ShowRecipeUnlocked(kBottleRecipe);
        CompleteHint(242);
        SetSceneBool(kBottleRecipeTaken, true);
        ApplyBottleState(kBasementActionsStep, false);
    } else if (id == "CATHCER_SEE_KEY") {
        // Only a remark; nothing is stored.
        ShowWrongItemRemark(u"BB_C2_BASEMENT_BOTTLE_CU_SEE_KEY", 0.0f);
    }
}

} // namespace Zuvo
