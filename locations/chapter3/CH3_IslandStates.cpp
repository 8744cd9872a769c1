// The island's story elements as functions of its profile keys: the ways on from the island, the
// raft with its parts, and the earth with the mandrake; then the three close-ups, each while open.

#include "locations/chapter3/CH3_Island.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/smell/SmellTypes.h"
#include "locations/chapter3/CH3_IslandKeys.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/VaoDoors.h"

#include <string_view>

namespace Zuvo {
namespace {

// The hint objective that ApplyPassageState completes once the island's hidden-object scene is
// done.
constexpr int kIslandStatesHiddenObjectObjective = 282;
// The fade-in passed to LoopSfx for the fire's sound loop.
constexpr float kIslandStatesFireLoopFadeIn = 5.0f;

// The animations of the close-ups that must not draw past their close-up's frame.
struct ClipRow {
    const char* id;
    float x, y, width, height;
};
// Each row is x, y, width, height. The ropes and the wood share one rectangle; both are objects of
// the lumbers close-up.
constexpr ClipRow kClips[] = {
    {"RubimBambook_VAO", 497.412f, 368.5f, 409.412f, 369.0f},
    {"Ropes_VAO", 453.647f, 311.0f, 448.0f, 296.0f},
    {"Wood_VAO", 453.647f, 311.0f, 448.0f, 296.0f},
    {"SHOVEL_VAO", 623.0f, 339.0f, 538.0f, 470.0f},
};

} // namespace

void CH3_Island::ClipToFrame(CloseUpLoaderBase& closeUp, const char* id)
{
    // Does nothing when the close-up has no object of that id. An id without a row in kClips is
    // left unclipped. Ids are compared by content through string_view, not by pointer.
    BaseGameObj* object = closeUp.FindObject(id);
    if (!object)
        return;
    for (const ClipRow& clip : kClips)
        if (std::string_view(clip.id) == id)
            object->SetClipRect(clip.x, clip.y, clip.width, clip.height);
}

// Rebuilds the main view from the profile keys. Each Apply step first resets the catchers and
// looks it handles, then turns on only what its keys allow, so Refresh can run again after any key
// change. Only the raft step receives fade, for its animated swaps.
void CH3_Island::Refresh(float fade)
{
    ApplyPassageState();
    ApplyRaftState(fade);
    ApplyFireState();
    ApplyEarthState();
}

// The fire burns on through every refresh once the girls' house has lit it; starting what burns
// already changes nothing.
void CH3_Island::ApplyFireState()
{
    using namespace island;
    if (!GetGlobalBool(kFireStarted, false))
        return;
    for (const char* effect : {"IslandFire01_PART", "IslandFire02_PART", "IslandSmoke_PART"})
        StartParticleEffect(effect, -1.0f);
    LoopSfx("ch3-island/fire_loop_ext", kIslandStatesFireLoopFadeIn);
}

// The door's game won opens the way up; the fire burns the door away, and the way stays open only
// while Françoise is still up there.
bool CH3_Island::GirlsHouseWayOpen()
{
    using namespace island;
    // A win counts from either record: this scene's own key, or the door game's state stored by
    // the mini-game frame reading solved.
    const bool won = GetSceneBool(kDoorGameWon, false) ||
                     MiniGameSceneBase::StoredGameState(kDoorGame) == MiniGameSceneBase::kSolved;
    // Example: won, fire lit and Françoise not taken gives true; once she is taken as well it
    // gives false.
    return won && !(GetGlobalBool(kFireStarted, false) && GetGlobalBool(kFransuaTaken, false));
}

void CH3_Island::ApplyPassageState()
{
    using namespace island;
    // Reset step: the burnt and plot looks are hidden and the no-pass and close-door catchers are
    // off. Each call starts from the unburnt look, and the keys below turn back on only what they
    // allow.
    for (const char* look : {"CH3-Island_background-burn_f", "CH3-Island_plot1_f", "CH3-Island_plot2_f"})
        HideObject(look, 0.0f, 0.0f);
    DisableCatcher("CATHCER_NO_PASS");
    DisableCatcher("CATCHER_CLICK_CLOSE_DOOR");

    // Any nonzero value counts as done.
    if (GetGlobalInt(kHiddenObjectDone, 0) != 0) {
        CompleteHint(kIslandStatesHiddenObjectObjective);
        DisableCatcher("CATHCER_ISLAND_HO");
    }
    if (GetSceneBool(kDoorGameWon, false)) {
        DisableCatcher("CATHCER_ISLAND_DOORMG");
        EnableCatcher("CATHCER_ISLAND_UP");
        // door_ may be null; the door is only touched when it is present.
        if (door_)
            door_->SetClickable(true);
    }
    // Everything below applies only after the fire. Without it, the passage keeps the state set
    // above.
    if (!GetGlobalBool(kFireStarted, false))
        return;
    // The door burns away; the path up stays open only while Françoise is still up there.
    if (door_) {
        door_->SetClickable(false);
        door_->SetAlpha(0);
    }
    ShowObject("CH3-Island_background-burn_f", 0.0f, 0.0f);
    // Example: fire lit and Françoise taken turns the up catcher off again, though the door win
    // turned it on above, and the no-pass catcher takes its place.
    if (GetGlobalBool(kFransuaTaken, false)) {
        DisableCatcher("CATHCER_ISLAND_UP");
        EnableCatcher("CATHCER_NO_PASS");
        HideObject("IslandDoorOpen_VAO", 0.0f, 0.0f);
    }
}

void CH3_Island::ApplyRaftState(float fade)
{
    using namespace island;
    // All four raft-step catchers start off. Each later key below turns on the next step and turns
    // off the one before, so only the furthest step reached stays clickable.
    for (const char* step : {"CATCHER_CLICK_SET_ROOT", "CATCHER_CLICK_SET_BAMBOO", "CATCHER_CLICK_SET_FRANSUA",
                             "CATHCER_FINAL_MG"})
        DisableCatcher(step);

    if (GetSceneBool(kRootTaken, false))
        HideObject("CH3-LIANA", 0.0f, 0.0f);
    if (GetSceneBool(kBambooCut, false))
        HideObject("CH3-Island_bamboo-state_f", 0.0f, 0.0f);
    // The bamboo close-up's catcher goes away only when both the weight and the bamboo have been
    // taken.
    if (GetSceneBool(kWeightTaken, false) && GetSceneBool(kBambooTaken, false))
        DisableCatcher("CATCHER_BAMBOO_CU");
    // Rope cut: the timber falls and floats, the lumbers catcher is turned off, and the lumbers
    // close-up is closed if it is open.
    if (GetSceneBool(kRopeCut, false)) {
        HideObject("FallingTimber_VAO", fade, 0.0f);
        PlayVertexAnimation("WaveIdle_VAO", 0.0f);
        PlayVertexAnimation("TimderIdler_VAO", fade);
        HideObject("CH3-Island_rope_f", 0.0f, 0.0f);
        HideObject("CH3-LIANA_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_LUMBERS_CU");
        EnableCatcher("CATCHER_CLICK_SET_ROOT");
        if (CloseUpLoaderBase* lumbers = OpenCloseUp(kLumbersCloseUp))
            CloseUpLoaderBase::Close(lumbers);
    }
    // Trace: the rope step turns SET_ROOT on, this step turns it off and turns SET_BAMBOO on. Once
    // the raft is poled, SET_BAMBOO goes off too, leaving only the Françoise or final-game
    // catcher.
    if (GetSceneBool(kRaftTied, false)) {
        HideObject("TimderIdler_VAO", fade, 0.0f);
        HideObject("WaveIdle_VAO", 0.0f, 0.0f);
        PlayVertexAnimation("RaftIdle_VAO", 0.0f);
        DisableCatcher("CATCHER_CLICK_SET_ROOT");
        EnableCatcher("CATCHER_CLICK_SET_BAMBOO");
    }
    if (GetSceneBool(kRaftPoled, false)) {
        PlayVertexAnimation("RaftWithTheWheelIdle_VAO", 0.0f);
        DisableCatcher("CATCHER_CLICK_SET_BAMBOO");
        // With Françoise taken along the raft leaves at once; before, its seat only answers.
        if (GetGlobalBool(kFransuaTaken, false)) {
            DisableCatcher("CATCHER_CLICK_SET_FRANSUA");
            EnableCatcher("CATHCER_FINAL_MG");
        } else {
            EnableCatcher("CATCHER_CLICK_SET_FRANSUA");
            DisableCatcher("CATHCER_FINAL_MG");
        }
    }
}

void CH3_Island::ApplyEarthState()
{
    using namespace island;
    // May be null; every use below checks it.
    MagicParticleEffect_ext* mandrake = FindParticleEffect(kMandrakeSmell.particles);
    const bool dug = GetSceneBool(kEarthDug, false);
    // The smell is there to catch only once the mandrake is out of the earth.
    if (dug) {
        OfferLocationSmell(*this, kMandrakeSmell);
        if (mandrake && !IsSmellTypeEnabled(kMandrakeSmell.smellId))
            mandrake->Start();
    } else {
        DisableCatcher(kMandrakeSmell.sourceCatcher);
        if (mandrake)
            mandrake->Stop(true);
    }
    if (dug) {
        EnableCatcher(kMandrakeSmell.sourceCatcher);
        HideObject("CE-Island_ground-patch_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_MANDRAKE_CU");
    }
    // Checked last, so a caught smell overrides the dug state: its catcher goes off and its
    // particles stop while the earth stays dug.
    if (GetSceneBool(kMandrakeSmellCaught, false)) {
        DisableCatcher(kMandrakeSmell.sourceCatcher);
        if (mandrake)
            mandrake->Stop(true);
    }
}

void CH3_Island::ApplyBambooCloseUpState(float fade)
{
    using namespace island;
    // Nothing to do unless OpenCloseUp returns this close-up.
    CloseUpLoaderBase* bamboo = OpenCloseUp(kBambooCloseUp);
    if (!bamboo)
        return;
    // Both catchers start off. Taking the weight turns on the machete; cutting turns the machete
    // off and the take on; taking the bamboo turns the take off. At most one step is offered at a
    // time.
    bamboo->DisableCatcher("CATCHER_CLICK_TAKE_BAMBOO");
    bamboo->DisableCatcher("CATCHER_CLICK_USE_MACHETE");
    if (GetSceneBool(kWeightTaken, false)) {
        bamboo->DisableCatcher("CATCHER_CLICK_TAKE_WIGHT");
        bamboo->EnableCatcher("CATCHER_CLICK_USE_MACHETE");
        bamboo->HideObject("CH3-WEIGHT", fade);
    }
    if (GetSceneBool(kBambooCut, false)) {
        // Clipped before its last frame is shown, so the cut bamboo stays inside the close-up's
        // frame.
        ClipToFrame(*bamboo, "RubimBambook_VAO");
        bamboo->ShowVertexAnimationLastFrame("RubimBambook_VAO", 0.0f);
        bamboo->DisableCatcher("CATCHER_CLICK_USE_MACHETE");
        bamboo->EnableCatcher("CATCHER_CLICK_TAKE_BAMBOO");
    }
    if (GetSceneBool(kBambooTaken, false)) {
        bamboo->DisableCatcher("CATCHER_CLICK_TAKE_BAMBOO");
        bamboo->HideObject("RubimBambook_VAO", fade);
    }
}

void CH3_Island::ApplyLumbersCloseUpState(float fade)
{
    using namespace island;
    CloseUpLoaderBase* lumbers = OpenCloseUp(kLumbersCloseUp);
    if (!lumbers)
        return;
    // The machete-on-rope catcher starts off and opens only after the root is taken.
    lumbers->DisableCatcher("CATCHER_CLICK_USE_MACHETE_ON_ROPE");
    if (GetSceneBool(kRootTaken, false)) {
        lumbers->HideObject("CH3-LIANA", fade);
        lumbers->DisableCatcher("CATCHER_CLICK_TAKE_ROOT");
        lumbers->EnableCatcher("CATCHER_CLICK_USE_MACHETE_ON_ROPE");
    }
    // Once the rope is cut, the ropes, wood and rope patches hide at once, whatever the fade.
    if (GetSceneBool(kRopeCut, false))
        for (const char* rope : {"Ropes_VAO", "Wood_VAO", "CH3-Island-LumbersCU_rope-patch1_f",
                                 "CH3-Island-LumbersCU_rope-patch2_f"})
            lumbers->HideObject(rope, 0.0f);
}

void CH3_Island::ApplyShovelCloseUpState(float fade)
{
    using namespace island;
    CloseUpLoaderBase* shovel = OpenCloseUp(kShovelCloseUp);
    if (!shovel)
        return;
    // Before digging, the shovel animation ignores the mouse and is clipped to the frame; nothing
    // else changes.
    if (!GetSceneBool(kEarthDug, false)) {
        if (BaseGameObj* digging = shovel->FindObject("SHOVEL_VAO"))
            digging->EnableMouse(false);
        ClipToFrame(*shovel, "SHOVEL_VAO");
        return;
    }
    shovel->DisableCatcher("CATCHER_CLICK_LOPATA");
    shovel->HideObject("CH3-Island-ShovelCU_ground_f", fade);
    // Closes the close-up after twice the fade; for example, a fade of 0.5 gives 1.0.
    CloseUpLoaderBase::CloseAfter(shovel, 2.0f * fade);
}

} // namespace Zuvo
