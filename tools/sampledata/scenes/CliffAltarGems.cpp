// The cliff altar's gem game (minigames/CH3_CliffAltar_MG2.h): the altar's slab under the board, the
// lid over the board with the altar that waits for its key, the reset button with its highlight,
// the pictures of the four gems and of the gold head (numbered so that a screenshot shows the
// colours), its title and sounds, and the way back to the cliff.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kCliffAltarGemsStone = KImage::pixel(105, 100, 92, 255);
constexpr uint32_t kCliffAltarGemsSlab = KImage::pixel(70, 66, 60, 255);
constexpr uint32_t kLid = KImage::pixel(125, 110, 90, 255);
constexpr uint32_t kAltar = KImage::pixel(160, 140, 100, 255);
constexpr uint32_t kCliffAltarGemsButton = KImage::pixel(150, 60, 50, 255);
constexpr uint32_t kCliffAltarGemsLight = KImage::pixel(240, 200, 120, 255);
constexpr uint32_t kCliffAltarGemsGold = KImage::pixel(220, 180, 40, 255);
constexpr uint32_t kGemColours[] = {
    KImage::pixel(200, 50, 50, 255),
    KImage::pixel(60, 160, 70, 255),
    KImage::pixel(60, 90, 200, 255),
    KImage::pixel(200, 200, 220, 255),
};

constexpr const char* kCliffAltarGemsKey = "CH3-Cliff-AltarMG2";

const SampleScene kAltarScene{
    kCliffAltarGemsKey,
    {
        {"Picture", "CH3-Cliff-AltarMG_background_f", 640, 384, 1280, 768, kCliffAltarGemsStone, "layer=\"31\""},
        {"Picture", "CH3-Cliff-AltarMG_board_f", 631, 284, 820, 570, kCliffAltarGemsSlab, "layer=\"30\""},
        // The lid over the board, in front of the gems, and the altar without its key on it.
        {"Picture", "CH3-Cliff-AltarMG_cover-programmer-animation_f", 631, 284, 840, 590, kLid, "layer=\"10\""},
        {"Picture", "CH3-Cliff-AltarMG_without-altar-key_f", 631, 284, 220, 120, kAltar, "layer=\"9\""},
        {"Picture", "CH3-Cliff-AltarMG_reset-not-push_f", 1150, 560, 140, 70, kCliffAltarGemsButton, "layer=\"10\""},
        {"Picture", "CH3-Cliff-AltarMG_reset-light_f", 1150, 560, 150, 80, kCliffAltarGemsLight, "layer=\"11\""},
        // The way back that every registered scene has (the walks between scenes use it).
        wayBackPicture("CH3-Cliff-AltarMG_BACK"),
        wayBackTeleport("sceneId=\"CH3-Cliff\" teleportDirection=\"2\" layer=\"2\""),
    },
    {
        {"TT_CH3_CLIFFALTAR_MG2", "Swap the gems to clear the gold head's way across the altar."},
    },
    {},
};

const std::vector<const char*> kCliffAltarGemsSounds = {"CH3_Cliff/insert_crystal", "CH3_Cliff/move_rock_tiny",
    "CH3_Cliff/expl_rock_tiny", "CH3_Cliff/move_small_gold", "CH3_Cliff/mg_button_reset"};

void writeAltarGame(SampleTree& tree)
{
    writeSampleScene(tree, kAltarScene);
    tree.addPictures(SampleTree::kFirstManifest, "gamescene",
        {
            {"IMAGE_CH3-Cliff-AltarMG_01_f", "Res/Scenes/CH3-Cliff-AltarMG2/pictures/gem_1.png", 60, 60,
             kGemColours[0], "0"},
            {"IMAGE_CH3-Cliff-AltarMG_02_f", "Res/Scenes/CH3-Cliff-AltarMG2/pictures/gem_2.png", 78, 76,
             kGemColours[1], "1"},
            {"IMAGE_CH3-Cliff-AltarMG_03_f", "Res/Scenes/CH3-Cliff-AltarMG2/pictures/gem_3.png", 70, 66,
             kGemColours[2], "2"},
            {"IMAGE_CH3-Cliff-AltarMG_04_f", "Res/Scenes/CH3-Cliff-AltarMG2/pictures/gem_4.png", 76, 64,
             kGemColours[3], "3"},
            {"IMAGE_CH3-Cliff-AltarMG_chip_z", "Res/Scenes/CH3-Cliff-AltarMG2/pictures/gold_head.png", 76, 78,
             kCliffAltarGemsGold, "Gold"},
        });
    writeSceneSoundEffects(tree, kCliffAltarGemsSounds, {560.0, 60.0, 0.15});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kAltarTopic(kSceneRank + 1, "scene CH3-Cliff-AltarMG2", writeAltarGame);

} // namespace
} // namespace sampledata
