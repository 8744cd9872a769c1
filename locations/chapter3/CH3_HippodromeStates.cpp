// The hippodrome's story elements as functions of its profile keys: each routine shows every step
// done or not done, in the hippodrome and, when its close-up is open, in the close-up.

#include "locations/chapter3/CH3_Hippodrome.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/ShowOrHide.h"
#include "locations/chapter3/CH3_HippodromeKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

constexpr float kMoveAsideFade = 0.3f;
constexpr float kCursorSettle = 0.1f;
constexpr float kHorseCloseDelay = 0.3f;
constexpr int kHorseObjective = 252;
constexpr int kStableObjective = 253;

// A thing in the midden that a click moves aside: its records and its picture.
struct MiddenThing {
    hippodrome::StepMark clicked;
    hippodrome::StepMark moved;
    hippodrome::StepMark seenMoved;
    const char* picture;
};
constexpr MiddenThing kMiddenThings[] = {
    {hippodrome::kStickClicked, hippodrome::kStickMoved, hippodrome::kStickSeenMoved, "CH3-Hippodrome-MiddenCU_stick_f"},
    {hippodrome::kWheelClicked, hippodrome::kWheelMoved, hippodrome::kWheelSeenMoved, "CH3-Hippodrome-MiddenCU_whill1-1_f"},
};

} // namespace

void CH3_Hippodrome::ApplyLyingThingsState(float fade)
{
    using namespace hippodrome;
    for (const LyingThing& thing : kLyingThings) {
        if (!IsMarked(thing.taken))
            continue;
        HideObject(thing.picture, fade, 0.0f);
        DisableCatcher(thing.catcher);
    }
}

// The ring's steps in either order: the half ring on the wood and then the glue, whose setting leaves
// the loose piece to be dragged into place; or the glue first, after which the half ring makes the
// ring whole at once.
void CH3_Hippodrome::ApplyRingState(bool announce)
{
    using namespace hippodrome;
    const bool glued = IsMarked(kGluePoured);
    const bool halfRing = GetSceneBool(kHalfRingOnWood, false);
    const bool taken = IsMarked(kRingTaken);
    const bool whole = GetSceneBool(kRingWhole, false) && !taken;
    const bool pieceWaits = glued && halfRing && !whole && !taken;
    // A visit cut short during the glue's animation finds the glue set all the same.
    if (glued && halfRing)
        SetSceneBool(kGlueSet, true);
    if (announce)
        ShowWrongItemRemark(u"BB_CH3_HIPPODROME_RING_CU", 0.0f);

    ShowOrHide(*this, "CH3-Hippodrome_ring-patch_f", !taken, 0.0f);
    ShowOrHide(*this, "CH3-Hippodrome_without-ring-piece-patch_f", !taken && !whole, 0.0f);
    ShowOrHide(*this, "CH3-Hippodrome_ring-half-patch_f", halfRing && !taken && !whole, 0.0f);
    EnableOrDisable(*this, "CATCHER_Ring_CU", !taken);

    CloseUpLoaderBase* ring = OpenCloseUp(kRingCloseUp);
    if (!ring)
        return;
    if (glued && !whole)
        ring->ShowVertexAnimationLastFrame("GetARing", 0.0f);
    else
        ring->HideObject("GetARing", 0.0f);
    EnableOrDisable(*ring, "CATCHER_CLICK_RING", !whole && !pieceWaits);
    EnableOrDisable(*ring, "CATCHER_CLICK_DIO", pieceWaits);
    EnableOrDisable(*ring, "CATCHER_CLICK_GET", whole);
    ShowOrHide(*ring, "CH3-Hippodrome-RingCU_background_f", !whole, 0.0f);
    ShowOrHide(*ring, "CH3-Hippodrome-RingCU_ring-piece_a", !whole, 0.0f);
    ShowOrHide(*ring, "CH3-Hippodrome-RingCU_without-ring-piece_f", !whole && !halfRing, 0.0f);
    ShowOrHide(*ring, "CH3-Hippodrome-RingCU_background1_f", whole, 0.0f);
    if (pieceWaits)
        MakeRingPiece(*ring);
}

// The stick, then the wheel, each moved aside by a click, and a third click frees the horse figure.
void CH3_Hippodrome::ApplyMiddenState(bool announce)
{
    using namespace hippodrome;
    if (announce)
        ShowWrongItemRemark(u"BB_CH3_HIPPODROME_MIDDEN_CU", 0.0f);
    if (IsMarked(kHorseTaken))
        DisableCatcher("CATCHER_Midden_CU");
    CloseUpLoaderBase* midden = OpenCloseUp(kMiddenCloseUp);
    if (!midden)
        return;
    for (const MiddenThing& thing : kMiddenThings) {
        if (!IsMarked(thing.clicked))
            continue;
        midden->HideObject(thing.picture, kMoveAsideFade);
        Mark(thing.moved);
    }
    for (const MiddenThing& thing : kMiddenThings) {
        if (!IsMarked(thing.seenMoved))
            continue;
        midden->HideObject(thing.picture, 0.0f);
        Mark(thing.moved);
    }
    if (IsMarked(kWheelSeenMoved))
        OfferTheHorse(*midden);
    if (!IsMarked(kHorseFree))
        return;
    midden->HideObject("CH3-Hippodrome-MiddenCU_horse_f", kMoveAsideFade);
    CompleteHint(kHorseObjective);
    GiveItemFromCloseUp(*GetInventory(), midden, "CH3-Hippodrome-MiddenCU_horse_f", u"CH3-GREEN-HORSE-FIGURE");
    CloseUpLoaderBase::CloseAfter(midden, kHorseCloseDelay);
    DisableCatcher("CATCHER_Midden_CU");
    Mark(kHorseTaken);
}

// With the wheel gone the next click takes the horse; the short hold lets the pointer show it.
void CH3_Hippodrome::OfferTheHorse(CloseUpLoaderBase& midden)
{
    if (MotionCatcher* stick = midden.FindMotionCatcher("CATCHER_CLICK_STICK"))
        stick->SetCursorKind(MotionCatcher::kCursorTake);
    BlockInput();
    SetGuiLayerCountLater(0, kCursorSettle);
}

// The stable's door opens, with its sound, on the first load after its game was solved.
void CH3_Hippodrome::ApplyStableState()
{
    using namespace hippodrome;
    if (MiniGameSceneBase::StoredState(kStableGameState) != MiniGameSceneBase::kSolved) {
        DisableCatcher("CATCHER_Stable");
        ShowVertexAnimationFirstFrame("StableDoor", 0.0f);
        return;
    }
    CompleteHint(kStableObjective);
    if (GetSceneBool(kStableDoorOpened, false)) {
        ShowVertexAnimationLastFrame("StableDoor", 0.0f);
    } else {
        PlaySfx("CH3_Hippodrome/open_wood_gate_heavy");
        PlayVertexAnimation("StableDoor", 0.0f);
        SetSceneBool(kStableDoorOpened, true);
    }
    DisableCatcher("CATCHER_Stable_MG");
    EnableCatcher("CATCHER_Stable");
}

} // namespace Zuvo
