// Two locations of the first map, so that the map has somewhere to travel: each a labelled
// background only. They are written before the registry's scene per key, which takes their place
// where it writes the same folders.

#include "tools/sampledata/SampleScene.h"

namespace sampledata {
namespace {

const SampleScene kPort{"CH1-Port", {{"Picture", "CH1-Port", 640, 384, 1280, 768, kPanelBlue, "layer=\"31\""}}, {}, {}};
const SampleScene kMapTravelScenesStreet{
    "CH1-StreetNew", {{"Picture", "CH1-StreetNew", 640, 384, 1280, 768, kPanelGreen, "layer=\"31\""}}, {}, {}};

const SampleTopicRegistration kMapTravelScenes(kSceneRank - 1, "map travel scenes", [](SampleTree& tree) {
    writeSampleScene(tree, kPort);
    writeSampleScene(tree, kMapTravelScenesStreet);
});

} // namespace
} // namespace sampledata
