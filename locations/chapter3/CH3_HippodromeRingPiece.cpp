// The loose piece of the door ring, carried onto its place once the half ring and the glue are on
// the wood: made over the close-up's sprite at each opening that finds it waiting, gone at the
// close-up's closing.

#include "locations/chapter3/CH3_Hippodrome.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "locations/chapter3/CH3_HippodromeKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

constexpr float kPieceFade = 0.3f;

} // namespace

void CH3_Hippodrome::MakeRingPiece(CloseUpLoaderBase& ring)
{
    RemoveRingPiece();
    BaseGameObj* place = ring.FindObject("CATCHER_CLICK_DIO");
    if (!place)
        return;
    ringPiece_ = new DreamInteractiveObjExt(ring.FindObject("CH3-Hippodrome-RingCU_ring-piece_a"), this, place, this);
}

void CH3_Hippodrome::RemoveRingPiece()
{
    if (!ringPiece_)
        return;
    ringPiece_->RemoveWithCover();
    ringPiece_ = nullptr;
}

void CH3_Hippodrome::OnUsedOnTarget(DreamInteractiveObj* item)
{
    using namespace hippodrome;
    if (!item || item != ringPiece_)
        return;
    PlaySfx("CH3_Hippodrome/insert_metal_in_metal");
    item->Hide(kPieceFade);
    SetSceneBool(kRingWhole, true);
    ApplyRingState(false);
}

} // namespace Zuvo
