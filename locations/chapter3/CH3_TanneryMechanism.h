#pragma once
// The two turning parts of the tannery's chain mechanism ("Mex1_ImPl", "Mex2_ImPl"): image players
// that turn forwards while the covered boiler drives the mechanism, backwards while the chain pulls
// it back, and forwards again, slower, while the skins move. A scene without them turns nothing.

namespace Zuvo {

class XmlScene;

namespace tannery::mechanism {

// The boiler's steam drives both parts from their first entry.
void RunForwards(XmlScene& scene);
// The first run is over for the second part; the first runs out on its own.
void StopSecondWheel(XmlScene& scene);
// The chain pulls both parts back from their last entries.
void RunBackwards(XmlScene& scene);
// The skins move: both parts turn forwards again, the second on from where it stands.
void RunSecondPart(XmlScene& scene);
void Stop(XmlScene& scene);
// The first part at rest where a run left it: at its last entry once the boiler is covered, at the
// entry where the chain's pull leaves it.
void RestAfterFirstRun(XmlScene& scene);
void RestAfterChain(XmlScene& scene);

} // namespace tannery::mechanism
} // namespace Zuvo
