#pragma once
// A location's smell for the perfume device: offered through the smell catcher while it has not been
// caught, and caught by a click on its source with the catcher in the hand. The source is a click
// catcher of the scene; the particles that show the smell are the scene's "SMEELS_PALTICLE".

#include <string>

namespace Zuvo {

class KeySceneBase;

struct LocationSmell {
    int smellId;
    // The click catcher the smell comes from.
    const char* sourceId;
    // The hint objective of catching it.
    int objective;
    // The particle file (below "res/particles/") of its flight into the catcher.
    const char* flightEffect;
};

// Caught already: the source takes no clicks and the particles stop. Otherwise the smell catcher is
// told a smell is present at the source, and the objective is reopened while the catcher is usable.
void ApplyLocationSmell(KeySceneBase& scene, const LocationSmell& smell);
// A click on the source with an empty hand: with the catcher in the hand and the smell present, the
// smell flies into it, the objective is done, the source goes off and the particles die out; true
// then. False when there was nothing to catch (the scene remarks on the smell instead).
bool CatchLocationSmell(KeySceneBase& scene, const LocationSmell& smell);

} // namespace Zuvo
