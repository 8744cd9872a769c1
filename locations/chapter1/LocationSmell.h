#pragma once
// A location's smell for the smell catcher: offered while it has not been caught, caught when the
// player clicks its source with the catcher in hand. Every location with a smell shows it through
// the particle effect "SMEELS_PALTICLE" of its description.

namespace Zuvo {

class KeySceneBase;

// The smell already caught: the source is disabled and the visible smell stopped at once.
// Otherwise the scene holds the smell for the catcher, the source is registered with it, and the
// hint objective opens again when the catcher can be used.
void OfferLocationSmell(KeySceneBase& scene, int smellId, const char* sourceId, int objective);

// A click on the smell's source with an empty hand. Only the catcher in catching mode takes the
// smell (a bare click would use the smell up unrecorded): then the smell flies into it, the hint
// objective is done, the source is disabled and the visible smell fades out; true. False when
// nothing was caught, for the scene's own remark.
bool CatchLocationSmell(KeySceneBase& scene, int smellId, const char* sourceId, const char* flightEffect,
                        float flightSeconds, int objective);

} // namespace Zuvo
