// The basement's story elements as functions of its profile keys: each routine shows every step done
// or not done, in the basement and, when its close-up is open, in the close-up.

#include "locations/chapter2/CH2_Basement.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintGraph.h"
#include "hud/hints/HintSystem.h"
#include "locations/chapter2/CH2_BasementKeys.h"
#include "objects/MagicParticleEffect_ext.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr int kBasementStatesHiddenObjectObjective = 243;

} // namespace

// Resets the drain close-up's push lever and top particles first, then lets each key below switch
// back on what it owns, so reapplying never leaves a stale catcher from an earlier step. Blocks
// run in story order and later ones override earlier ones: with the rope cut and the water
// drained, the water and bottle catchers that the rope step enables end disabled.
void CH2_Basement::ApplyWaterState(float fade, bool announce)
{
    using namespace basement;
    if (announce)
        ShowRemark(u"BB_C2_BASEMENT_WATER_CU_OPEN", 0.0f);
    // Null unless the drain close-up is the one open; the basement's own objects are set either
    // way.
    CloseUpLoaderBase* drain = OpenCloseUp(kDrainCloseUp);
    if (drain) {
        drain->HideObject("CH2-Basement-WaterCU_particles-top-patch_f", 0.0f);
        drain->DisableCatcher("CATCHER_PUSH_LEVER");
    }
    HideObject("CH2-Basement_turn-stand-lever_f", 0.0f, 0.0f);
    HideObject("CH2-Basement_key-patch_f", 0.0f, 0.0f);
    DisableCatcher("CATCHER_KEY_CU");

    if (GetSceneBool(kRopeCut, false)) {
        DisableCatcher("CATCHER_CUT_ROPE");
        EnableCatcher("CATCHER_WATER_CU");
        EnableCatcher("CATCHER_CORPSE");
        EnableCatcher("CATCHER_BOTTLE_CU");
        HideObject("CH2-Basement_cover-patch_f", fade, 0.0f);
        HideObject("ScissorsRope_VAO", fade, 0.0f);
    } else {
        DisableCatcher("CATCHER_WATER_CU");
        DisableCatcher("CATCHER_CORPSE");
        DisableCatcher("CATCHER_BOTTLE_CU");
    }
    // Must follow the rope step: that step enables the corpse catcher, and an uncovered body turns
    // it off again.
    if (GetSceneBool(kBodyUncovered, false)) {
        HideObject("CH2-Basement_cover-girl_f", fade, 0.0f);
        DisableCatcher("CATCHER_CORPSE");
    }
    // The stick re-enables the push lever disabled by the reset above.
    if (GetSceneBool(kStickInDrain, false)) {
        if (drain) {
            drain->HideObject("CH2-Basement-WaterCU_without-wood-stick_f", fade);
            drain->EnableCatcher("CATCHER_PUSH_LEVER");
            drain->DisableCatcher("CATCHER_LEVER_PLACE_CLICK");
        }
        HideObject("CH2-Basement_without-stick-patch_f", 0.0f, 0.0f);
    }
    // The funnel shows the top particles that the reset above hid.
    if (GetSceneBool(kFunnelInDrain, false)) {
        if (drain) {
            drain->HideObject("CH2-Basement-WaterCU_without-funnel_f", fade);
            drain->ShowObject("CH2-Basement-WaterCU_particles-top-patch_f", fade);
            drain->DisableCatcher("CATCHER_FUNNEL_PLACE_CLICK");
        }
        HideObject("CH2-Basement_without-funnel-patch_f", 0.0f, 0.0f);
    }
    // Bubbles start only while the drain close-up is open and holds that effect; a missing effect
    // is skipped.
    if (GetSceneBool(kCleanerPoured, false) && drain)
        if (MagicParticleEffect_ext* bubbles = drain->FindParticleEffect("BubbleIdle_PARTICL"))
            bubbles->Start();
    // Drained water ends the water and bottle close-ups in the basement, shows the stand's
    // animation at its last frame with no fade, and opens the key close-up instead.
    if (GetSceneBool(kWaterDrained, false)) {
        DisableCatcher("CATCHER_WATER_CU");
        HideObject("CH2-Basement_stand-lever_f", 0.0f, 0.0f);
        HideObject("CH2-Basement_turn-stand-lever_f", 0.0f, 0.0f);
        ShowVertexAnimationLastFrame("EvilStand_VAO", 0.0f);
        EnableCatcher("CATCHER_KEY_CU");
        ShowObject("CH2-Basement_key-patch_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_BOTTLE_CU");
    }
}

// The remark comes on every call with announce set, even before the key is taken; with the key
// still there nothing else changes.
void CH2_Basement::ApplyKeyState(bool announce)
{
    using namespace basement;
    if (announce)
        ShowRemark(u"BB_C2_BASEMENT_KEY_CU_OPEN", 0.0f);
    if (!GetSceneBool(kKeyTaken, false))
        return;
    // Closes the key close-up only if it is the one open, since nothing is left in it.
    if (CloseUpLoaderBase* closeUp = OpenCloseUp(kKeyCloseUp))
        CloseUpLoaderBase::Close(closeUp);
    DisableCatcher("CATCHER_KEY_CU");
    HideObject("CH2-Basement_key-patch_f", 0.0f, 0.0f);
}

// The take-stick catcher starts disabled and is enabled only between sawing and taking the stick;
// for example sawn but not taken shows the sawn stick at its last frame and lets it be taken.
void CH2_Basement::ApplyBroomState(float fade, bool announce)
{
    using namespace basement;
    if (announce)
        ShowWrongItemRemark(u"BB_C2_BASEMENT_OLD_BROOM_CU_OPEN", 0.0f);
    CloseUpLoaderBase* broom = OpenCloseUp(kBroomCloseUp);
    if (broom)
        broom->DisableCatcher("CATCHER_TAKE_STICK");
    const bool funnelTaken = GetSceneBool(kFunnelTaken, false);
    const bool stickTaken = GetSceneBool(kStickTaken, false);
    if (funnelTaken)
        HideObject("CH2-Basement_funnel-patch_f", 0.0f, 0.0f);
    if (GetSceneBool(kStickSawn, false) && broom) {
        broom->DisableCatcher("CATCHER_ADD_SAW");
        broom->EnableCatcher("CATCHER_TAKE_STICK");
        broom->ShowVertexAnimationLastFrame("SawStick_VAO", 0.0f);
    }
    if (stickTaken) {
        if (broom) {
            broom->HideObject("SawStick_VAO", fade);
            // The stick is in the strip: while the funnel keeps the close-up open it must not be
            // taken a second time.
            broom->DisableCatcher("CATCHER_TAKE_STICK");
        }
        HideObject("CH2-Basement_stick-patch_f", 0.0f, 0.0f);
    }
    // Only when both the funnel and the stick are gone is the broom spot closed for good and its
    // close-up shut.
    if (funnelTaken && stickTaken) {
        DisableCatcher("CATCHER_OLD_BROOM_CU");
        if (broom)
            CloseUpLoaderBase::Close(broom);
    }
}

// The teleport out starts disabled and is enabled only once the key has turned; the key click in
// the lock close-up likewise opens only once the key is in.
void CH2_Basement::ApplyDoorState(float fade, bool announce)
{
    using namespace basement;
    if (announce)
        ShowRemark(u"BB_C2_BASEMENT_DOOR_CU_OPEN", 0.0f);
    DisableCatcher("TELEPORT_TOLVAREN_WORKSHOP");
    // The way up is the scene's way back, which the hint takes as always open; until the key turns
    // the door is locked, and a hint for another scene would point the player at it for nothing.
    SetHintGraphEdgeOpen(u"CH2-Basement", u"CH2-TolvarenWorkshop", GetSceneBool(kKeyTurned, false));
    CloseUpLoaderBase* lock = OpenCloseUp(kDoorCloseUp);
    if (lock)
        lock->DisableCatcher("CATCHER_CLICK_KEY");
    if (GetSceneBool(kKeyInLock, false)) {
        if (lock) {
            lock->HideObject("CH2-Basement-DoorCU_without-key_f", fade);
            lock->DisableCatcher("CATCHER_ADD_KEY");
            lock->EnableCatcher("CATCHER_CLICK_KEY");
        }
        HideObject("CH2-Basement_without-key-patch_f", 0.0f, 0.0f);
    }
    if (GetSceneBool(kKeyTurned, false)) {
        if (lock)
            CloseUpLoaderBase::Close(lock);
        EnableCatcher("TELEPORT_TOLVAREN_WORKSHOP");
        DisableCatcher("CATCHER_DOOR_CU");
        HideObject("CH2-Basement_turned-key-patch_f", 0.0f, 0.0f);
    }
}

// Both close-up catchers start disabled; the paper enables laying the decoder, and a laid decoder
// swaps that for taking the recipe, so the decoder step must come after the paper step.
void CH2_Basement::ApplyNotesState(float fade, bool announce)
{
    using namespace basement;
    if (announce)
        ShowRemark(u"BB_C2_BASEMENT_NOTES_CU_OPEN", 0.0f);
    CloseUpLoaderBase* notes = OpenCloseUp(kNotesCloseUp);
    if (notes) {
        notes->DisableCatcher("CATCHER_ADD_DECODER");
        notes->DisableCatcher("CATHCER_RECIPE_TAKE_AT_BOOK");
    }
    if (GetSceneBool(kPaperTaken, false)) {
        HideObject("CH2-Basement_piece-paper-patch_f", 0.0f, 0.0f);
        if (notes)
            notes->EnableCatcher("CATCHER_ADD_DECODER");
    }
    if (GetSceneBool(kDecoderLaid, false)) {
        if (notes) {
            // The empty decoder slot goes at once while the open book fades.
            notes->HideObject("CH2-Basement-NotesCU_without-decoder_f", 0.0f);
            notes->HideObject("CH2-Basement-NotesCU_open-book_f", fade);
            notes->DisableCatcher("CATCHER_ADD_DECODER");
            notes->EnableCatcher("CATHCER_RECIPE_TAKE_AT_BOOK");
        }
        HideObject("CH2-Basement_open-book_f", 0.0f, 0.0f);
    }
    // With the recipe taken the notes spot is done: its basement catcher is disabled and any open
    // notes close-up is shut.
    if (GetSceneBool(kBookRecipeTaken, false)) {
        HideObject("CH2-Basement_recept-patch_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_NOTES_CU");
        if (notes)
            CloseUpLoaderBase::Close(notes);
    }
}

void CH2_Basement::ApplyBottleState(float fade, bool announce)
{
    using namespace basement;
    if (announce)
        ShowRemark(u"BB_C2_BASEMENT_BOTTLE_CU_OPEN", 0.0f);
    // Until the recipe is taken only the remark applies.
    if (!GetSceneBool(kBottleRecipeTaken, false))
        return;
    if (CloseUpLoaderBase* bottle = OpenCloseUp(kBottleCloseUp)) {
        bottle->DisableCatcher("CATHCER_CHECK_RECIPE_TAKE");
        bottle->HideObject("CH2-Basement-BottleCU_CH1-RECEPT_o", fade);
    }
    HideObject("CH2-Basement_recept2-patch_f", 0.0f, 0.0f);
}

// The entry is clickable only while the hidden-object global is zero and the body has been
// uncovered; for example body uncovered and global 0 enables it, while global 1 disables it and
// completes the objective instead.
void CH2_Basement::ApplyHiddenObjectEntry()
{
    using namespace basement;
    // Any non-zero global value counts as done.
    const bool done = GetGlobalInt(kHiddenObjectDone, 0) != 0;
    if (!done && GetSceneBool(kBodyUncovered, false))
        EnableCatcher("CATHCER_HO");
    else
        DisableCatcher("CATHCER_HO");
    if (done)
        CompleteHint(kBasementStatesHiddenObjectObjective);
}

} // namespace Zuvo
