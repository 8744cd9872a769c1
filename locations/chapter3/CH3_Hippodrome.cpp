#include "locations/chapter3/CH3_Hippodrome.h"

#include "app/ProfileVariables.h"
#include "locations/chapter3/CH3_HippodromeKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kHippodromeAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";

} // namespace

CH3_Hippodrome::CH3_Hippodrome(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH3_Hippodrome::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH3_Hippodrome::OnSceneLoaded()
{
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kHippodromeAmbient, true);

    ApplyMiddenState(false);
    ApplyRingState(false);
    ApplyLyingThingsState(0.0f);
    ApplyStableState();
}

void CH3_Hippodrome::OnCloseUpOpened(const std::string& closeUpId)
{
    using namespace hippodrome;
    if (closeUpId == kRingCloseUp) {
        ApplyRingState(true);
    } else if (closeUpId == kMiddenCloseUp) {
        // What was moved aside on an earlier opening is gone at once this time.
        if (IsMarked(kStickMoved))
            Mark(kStickSeenMoved);
        if (IsMarked(kWheelMoved))
            Mark(kWheelSeenMoved);
        ApplyMiddenState(true);
    }
}

void CH3_Hippodrome::OnCloseUpClosed(const std::string& closeUpId)
{
    // The loose piece stands in for a sprite of the close-up, which goes with it.
    if (closeUpId == kRingCloseUp)
        RemoveRingPiece();
}

// The glue has set on the wood: the ring waits for its half, or, with the half ring in, for its
// loose piece.
void CH3_Hippodrome::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace hippodrome;
    CloseUpLoaderBase* ring = OpenCloseUp(kRingCloseUp);
    if (!ring || animation != ring->FindVertexAnimObj("GetARing"))
        return;
    SetSceneBool(kGlueSet, true);
    ReleaseInput();
    ApplyRingState(false);
}

} // namespace Zuvo
