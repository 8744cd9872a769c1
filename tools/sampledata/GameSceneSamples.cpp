// What every game scene shows besides its own objects: the black of its fades and the backdrop of
// the hint button.

#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleTree.h"

namespace sampledata {
namespace {

const std::vector<Picture> kGameScenePictures = {
    {"IMAGE_HINT_SKULL_BACK2", "Res/images/Interface/hint-back.png", 254, 168, kPanelBrown, "Hint"},
};

void writeGameSceneFiles(SampleTree& tree)
{
    // The fade is plain black: a label or border would show through it.
    const std::string black = "Res/images/Interface/black.png";
    writePng(makeImage(64, 64, kBlack), tree.at(black));
    tree.addResources(SampleTree::kFirstManifest, "gamescene",
                      "    <Image id=\"IMAGE_FG_BLACK\" path=\"" + black + "\"/>\n");
    tree.addPictures(SampleTree::kFirstManifest, "gamescene", kGameScenePictures);
}

const SampleTopicRegistration kGameScene(10, "game scenes", writeGameSceneFiles);

} // namespace
} // namespace sampledata
