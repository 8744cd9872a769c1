// The memorial's pairs game (minigames/CE_Memorial_NewtonMG.h): the stone slab, the two covers and
// the two plates that slide apart at the win, the reset button's pictures, each picture's turning
// animations (seven cells from the card's back to its picture, numbered so that a screenshot shows
// the pairs), the game's title and sounds, and the way back to the memorial.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>
#include <vector>

namespace sampledata {
namespace {

constexpr uint32_t kMemorialPairsGameSlab = KImage::pixel(120, 115, 105, 255);
constexpr uint32_t kMemorialPairsGameCover = KImage::pixel(95, 90, 85, 255);
constexpr uint32_t kMemorialPairsGamePlate = KImage::pixel(80, 75, 70, 255);
constexpr uint32_t kMemorialPairsGamePatch = KImage::pixel(105, 100, 95, 255);
constexpr uint32_t kMemorialPairsGameButton = KImage::pixel(140, 120, 90, 255);
constexpr uint32_t kCardBack = KImage::pixel(70, 60, 50, 255);
constexpr uint32_t kCardEdge = KImage::pixel(40, 35, 30, 255);
constexpr uint32_t kCardFace = KImage::pixel(210, 200, 170, 255);

constexpr char kMemorialPairsGameKey[] = "CE-Memorial-NewtonMG";
constexpr int kPictureCount = 20;
constexpr int kCardWidth = 78;
constexpr int kCardHeight = 112;

const SampleScene kMemorialPairsGameGameScene{
    kMemorialPairsGameKey,
    {
        {"Picture", "CE-Memorial-NewtonMG_background_f", 640, 384, 1280, 768, kMemorialPairsGameSlab, "layer=\"31\""},
        // The covers wait beside the grid until the win draws them over it.
        {"Picture", "CE-Memorial-NewtonMG_cover-part-right-programmer-animation_f", 1180, 256, 200, 480, kMemorialPairsGameCover,
         "layer=\"20\""},
        {"Picture", "CE-Memorial-NewtonMG_cover-part-left-programmer-animation_f", 100, 256, 200, 480, kMemorialPairsGameCover,
         "layer=\"20\""},
        {"Picture", "CE-Memorial-NewtonMG_final-programmer-animatoin-right-part_f", 960, 384, 640, 768, kMemorialPairsGamePlate,
         "layer=\"25\""},
        {"Picture", "CE-Memorial-NewtonMG_final-programmer-animatoin-left-part_f", 320, 384, 640, 768, kMemorialPairsGamePlate,
         "layer=\"25\""},
        {"Picture", "CE-Memorial-NewtonMG_final-animation-patch_f", 640, 256, 860, 460, kMemorialPairsGamePatch, "layer=\"24\""},
        {"Picture", "CE-Memorial-NewtonMG_reset-button-base-text_f", 649, 620, 160, 24, kMemorialPairsGameButton, "layer=\"10\""},
        // The way back to the memorial, named as the registered scenes name theirs, in the corner that
        // the panel and the inventory strip leave free.
        wayBackPicture("CE-Memorial-NewtonMG_BACK"),
        wayBackTeleport("sceneId=\"CE-Memorial\" teleportDirection=\"2\" layer=\"2\""),
    },
    {
        {"CE_Memorial_NewtonMG_desc", "Find the twenty pairs of pictures."},
    },
    {},
};

// A picture's card: "IMAGE_PAIRS_CARD_<n>", turned up by "ANIM_PICTURE_<n>" and down by
// "ANIM_PICTURE_REV_<n>".
std::string writeCardAnimations(SampleTree& tree)
{
    std::string lines;
    for (int picture = 0; picture < kPictureCount; ++picture) {
        const std::string number = std::to_string(picture);
        const std::string image = "IMAGE_PAIRS_CARD_" + number;
        const std::string path = "Res/Scenes/CE-Memorial-NewtonMG/pictures/card_" + number + ".png";
        const std::vector<Cell> cells{{kCardBack, ""},          {kCardBack, ""}, {kCardEdge, ""}, {kCardEdge, ""},
                                      {kCardEdge, ""},          {kCardFace, number.c_str()},
                                      {kCardFace, number.c_str()}};
        lines += tree.writeCells(image.c_str(), path.c_str(), kCardWidth, kCardHeight, cells);
        lines += "    <Animation id=\"ANIM_PICTURE_" + number + "\" imgname=\"" + image +
                 "\" frames=\"0-6\" fps=\"20\"/>\n";
        lines += "    <Animation id=\"ANIM_PICTURE_REV_" + number + "\" imgname=\"" + image +
                 "\" frames=\"6-0\" fps=\"20\"/>\n";
    }
    return lines;
}

void writePairsGame(SampleTree& tree)
{
    writeSampleScene(tree, kMemorialPairsGameGameScene);
    tree.addResources(SampleTree::kFirstManifest, "gamescene", writeCardAnimations(tree));
    tree.addPictures(SampleTree::kFirstManifest, "gamescene",
                     {{"IMAGE_CE-Memorial-NewtonMG_reset-button-not-push_f",
                       "Res/Scenes/CE-Memorial-NewtonMG/pictures/reset-button.png", 166, 116, kMemorialPairsGameButton, "Reset"},
                      {"IMAGE_CE-Memorial-NewtonMG_reset-button-not-push-text_f",
                       "Res/Scenes/CE-Memorial-NewtonMG/pictures/reset-text.png", 78, 24, kMemorialPairsGameButton, "RESET"}});
    writeSceneSoundEffects(tree,
                           {"CE_Memorial/turn_first", "CE_Memorial/turn_second", "CE_Memorial/mg_reset_stone",
                            "CE_Memorial/mg_win_stone"},
                           {520.0, 60.0, 0.15});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kPairsGameTopic(kSceneRank + 1, "scene CE-Memorial-NewtonMG", writePairsGame);

} // namespace
} // namespace sampledata
