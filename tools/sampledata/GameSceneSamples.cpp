// What every game scene shows besides its own objects: the black of its fades, the backdrop of
// the hint button, and the clouds of the cliff, of the island and of the bonus chapter's outdoor
// scenes, which drift over several scenes.

#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleTree.h"

namespace sampledata {
namespace {

constexpr uint32_t kGameSceneCloudWhite = KImage::pixel(220, 225, 235, 255);
constexpr uint32_t kCloudGrey = KImage::pixel(190, 195, 205, 255);

const std::vector<Picture> kGameScenePictures = {
    // The backdrop carries no caption: the hint button and the smell catcher on it cover its middle.
    {"IMAGE_HINT_SKULL_BACK2", "Res/images/Interface/hint-back.png", 254, 168, kPanelBrown, ""},
    {"IMAGE_CH3-Cliff_cloud1_f", "Res/images/Sky/CH3-Cliff_cloud1.png", 172, 86, kGameSceneCloudWhite, "Cloud 1"},
    {"IMAGE_CH3-Cliff_cloud2_f", "Res/images/Sky/CH3-Cliff_cloud2.png", 336, 94, kGameSceneCloudWhite, "Cloud 2"},
    {"IMAGE_CH3-Cliff_cloud3_f", "Res/images/Sky/CH3-Cliff_cloud3.png", 436, 100, kGameSceneCloudWhite, "Cloud 3"},
    {"IMAGE_CH3-Cliff_cloud4_f", "Res/images/Sky/CH3-Cliff_cloud4.png", 436, 100, kGameSceneCloudWhite, "Cloud 4"},
    {"IMAGE_CH3-Island_cloud1_f", "Res/images/Sky/CH3-Island_cloud1.png", 172, 86, kCloudGrey, "Cloud 1"},
    {"IMAGE_CH3-Island_cloud2_f", "Res/images/Sky/CH3-Island_cloud2.png", 336, 94, kCloudGrey, "Cloud 2"},
    {"IMAGE_CH3-Island_cloud3_f", "Res/images/Sky/CH3-Island_cloud3.png", 436, 100, kCloudGrey, "Cloud 3"},
    {"IMAGE_CH3-Island_cloud4_f", "Res/images/Sky/CH3-Island_cloud4.png", 436, 100, kCloudGrey, "Cloud 4"},
    {"IMAGE_OUTDOOR_CLOUDS2_1", "Res/images/Sky/outdoor_clouds2_1.png", 172, 86, kGameSceneCloudWhite, "Cloud A"},
    {"IMAGE_OUTDOOR_CLOUDS2_2", "Res/images/Sky/outdoor_clouds2_2.png", 336, 94, kGameSceneCloudWhite, "Cloud B"},
    {"IMAGE_OUTDOOR_CLOUDS2_3", "Res/images/Sky/outdoor_clouds2_3.png", 436, 190, kGameSceneCloudWhite, "Cloud C"},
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
