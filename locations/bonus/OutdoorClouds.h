#pragma once
// The slow clouds of the bonus chapter's open sky, the same over the embankment and the abbey roof:
// five at the start, a new one every 20 to 30 s, drifting high behind the scene.

namespace Zuvo {

class ZuvoScene;

// The clouds belong to the scene and go with it.
void StartOutdoorClouds(ZuvoScene& scene);

} // namespace Zuvo
