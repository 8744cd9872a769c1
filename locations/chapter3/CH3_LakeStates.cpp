// The lake's story elements as functions of its profile keys: the shore with the frog stone, the
// raft and the shoal, and the ways on; then the three close-ups, each while it is the open one.

#include "locations/chapter3/CH3_Lake.h"

#include "app/ProfileVariables.h"
#include "locations/chapter3/CH3_LakeKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// The water over the sunken raft clears slowly once the plank is in.
constexpr float kWaterClearsSlower = 4.0f;

} // namespace

// Puts every shore element back to its default first, then lets each key override it in turn, so
// the order of the blocks matters. With both the bow and the plank keys set, the bow block enables
// CATCHER_RAFT_CU and shows the sunken raft, and the plank block then disables that catcher, hides
// the raft and enables CATHCER_LAKE_UP.
void CH3_Lake::Refresh()
{
    using namespace lake;
    ShowObject("CH3-Lake_crown-patch_f", 0.0f, 0.0f);
    HideObject("CH3-Lake_sink-raft_f", 0.0f, 0.0f);
    HideObject("CH3-Lake_rope_f", 0.0f, 0.0f);
    DisableCatcher("CATCHER_RAFT_CU");
    DisableCatcher("CATHCER_LAKE_UP");
    // Once the global island key is set, the house click no longer gives its remark.
    if (GetGlobalBool(kIslandVisited, false))
        DisableCatcher("CATCHER_CLICK_HOUSE");
    if (GetSceneBool(kCrownSet, false))
        HideObject("CH3-Lake_crown-patch_f", 0.0f, 0.0f);
    if (GetSceneBool(kArrowTaken, false)) {
        HideObject("CH3-Lake_arrow-patch_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_FROG_CU");
    }
    if (GetSceneBool(kBowUsed, false)) {
        // The far raft's animation goes to zero opacity at once instead of being hidden by id.
        if (VertexAnimObj* farRaft = FindVertexAnimObj("LakePlot_VAO"))
            farRaft->FadeTo(0, 0.0f, 0);
        DisableCatcher("CATCHER_CLICK_RAFT_PLACE");
        ShowObject("CH3-Lake_sink-raft_f", 0.0f, 0.0f);
        ShowObject("CH3-Lake_rope_f", 0.0f, 0.0f);
        HideObject("CH3-Lake_stick_f", 0.0f, 0.0f);
        EnableCatcher("CATCHER_RAFT_CU");
        DisableCatcher("CATCHER_CLICK_USE_BOW");
        HideObject("CH3-Lake_plotfar_f", 0.0f, 0.0f);
    }
    if (GetSceneBool(kRopeLadderTaken, false)) {
        HideObject("CH3-Lake_rope_f", 0.0f, 0.0f);
        HideObject("LakePlotIdleRope_VAO", 0.0f, 0.0f);
    }
    if (GetSceneBool(kPlankSet, false)) {
        DisableCatcher("CATCHER_RAFT_CU");
        EnableCatcher("CATHCER_LAKE_UP");
        HideObject("CH3-Lake_sink-raft_f", 0.0f, 0.0f);
        PlayVertexAnimation("LakePlotIdle_VAO", 0.0f);
    }
    if (GetSceneBool(kWeightFished, false)) {
        HideObject("CH3-Lake_weight-patch_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_SHOAL_CU");
    }
    if (GetSceneBool(kPlateTaken, false))
        HideObject("CH3-CHEST-PLATE", 0.0f, 0.0f);
}

// Built in stages, each returning early: the arrow stays disabled unless both keys hold. The crown
// key hides the crownless image, and the mouth key then hides the closed mouth and swaps the crown
// catcher for the arrow catcher. A fade of 0 on opening shows the final look at once.
void CH3_Lake::ApplyFrogCloseUpState(float fade)
{
    using namespace lake;
    CloseUpLoaderBase* frog = OpenCloseUp(kFrogCloseUp);
    if (!frog)
        return;
    frog->DisableCatcher("CATCHER_CLICK_ARROW");
    if (!GetSceneBool(kCrownSet, false))
        return;
    frog->HideObject("CH3-Lake-FrogCU_without-crown_f", fade);
    if (!GetSceneBool(kMouthMayOpen, false))
        return;
    frog->HideObject("CH3-Lake-FrogCU_clouse-mouth_f", fade);
    frog->DisableCatcher("CATCHER_CLICK_CROWN");
    frog->EnableCatcher("CATCHER_CLICK_ARROW");
}

void CH3_Lake::ApplyRaftCloseUpState(float fade)
{
    using namespace lake;
    // Does nothing unless the raft close-up is the open one.
    CloseUpLoaderBase* raft = OpenCloseUp(kRaftCloseUp);
    if (!raft)
        return;
    // The plank catcher starts disabled and is enabled only once the rope ladder has been taken.
    raft->DisableCatcher("CATCHER_CLICK_USE_PLANK");
    raft->HideObject("CH3-Lake-RaftCU_wood-plank_f", 0.0f);
    if (GetSceneBool(kRopeLadderTaken, false)) {
        raft->HideObject("CH3-Lake-RaftCU_CH3-ROPE-LADDER_o", fade);
        raft->DisableCatcher("CATCHER_CLICK_ROPE");
        raft->EnableCatcher("CATCHER_CLICK_USE_PLANK");
    }
    if (GetSceneBool(kPlankSet, false)) {
        raft->ShowObject("CH3-Lake-RaftCU_wood-plank_f", 0.0f);
        // The water fades four times slower than the step: with a fade of 0.5 it takes 2.0 s, and
        // with 0 on opening it is gone at once.
        raft->HideObject("CH3-Lake-RaftCU_water_f", kWaterClearsSlower * fade);
    }
}

void CH3_Lake::ApplyShoalCloseUpState()
{
    using namespace lake;
    CloseUpLoaderBase* shoal = OpenCloseUp(kShoalCloseUp);
    if (!shoal)
        return;
    // The rod catcher is enabled only once the plate key is set, which also disables the plate
    // catcher and hides the plate.
    shoal->DisableCatcher("CATCHER_CLICK_USE_FISHINGROD");
    if (!GetSceneBool(kPlateTaken, false))
        return;
    shoal->DisableCatcher("CATCHER_CLICK_TAKE_PLATE");
    shoal->EnableCatcher("CATCHER_CLICK_USE_FISHINGROD");
    shoal->HideObject("CH3-CHEST-PLATE", 0.0f);
}

} // namespace Zuvo
