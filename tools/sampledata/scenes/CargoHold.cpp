// The cargo hold of the ship (locations/chapter1/CH1_CargoHold.h): the barrel with its candle and
// its close-up, where the wax, the seal, the patent and the ribbon are laid and sealed, the sealed
// patent's own close-up with the player's name, the algae and their smell, the crates of the
// hidden-object scene, the treasure map and the clip; the hold's texts, the sounds its code plays,
// its ambient loop, its two candle flames and the flight of its smell.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kHold = KImage::pixel(50, 45, 40, 255);
constexpr uint32_t kCargoHoldWood = KImage::pixel(120, 85, 50, 255);
constexpr uint32_t kAlgae = KImage::pixel(50, 110, 80, 255);
constexpr uint32_t kCargoHoldPaper = KImage::pixel(220, 210, 170, 255);
constexpr uint32_t kWax = KImage::pixel(170, 40, 40, 255);
constexpr uint32_t kCargoHoldBrass = KImage::pixel(180, 150, 60, 255);
constexpr uint32_t kCargoHoldFlame = KImage::pixel(230, 170, 60, 255);

const SampleScene kHoldScene{
    "CH1-CargoHold",
    {
        {"Picture", "CH1-CargoHold_background_f", 640, 384, 1280, 768, kHold, "layer=\"31\""},
        // The way back up to the deck at the left edge (the back zone at the bottom lies under the
        // inventory strip), named as the registered scenes name theirs. Nothing of the hold lies in
        // front of the layer of the barrel's zone, on which its close-up opens.
        {"Picture", "CH1-CargoHold_way-back_f", 80, 450, 120, 200, kPanelBrown, "layer=\"10\""},
        {"CatcherTeleport", "GO_BACK", 80, 450, 120, 200, 0,
         "sceneId=\"CH1-Ship\" teleportDirection=\"4\" layer=\"6\""},
        // The barrel with its candle (the candle is the code's own) and its close-up.
        {"Picture", "CH1-CargoHold_barrel_f", 560, 480, 180, 200, kCargoHoldWood, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_BARREL_CU", 560, 480, 180, 200, 0,
         "closeUpId=\"CH1-CargoHold-BarrelCU\" frameType=\"square\" layer=\"2\""},
        // The crates of the hidden-object scene.
        {"Picture", "CH1-CargoHold_crates_f", 1010, 430, 240, 200, kPanelPlum, "layer=\"20\""},
        {"CatcherTeleport", "CATCHER_HO", 1010, 430, 240, 200, 0, "sceneId=\"CH1-CargoHold-HO\" zoom=\"\" layer=\"5\""},
        // The algae on the hull and their smell.
        {"Picture", "CH1-CargoHold_algae_f", 260, 250, 180, 120, kAlgae, "layer=\"20\""},
        {"CatcherClick", "CATCHER_SMELL_ALGAE", 260, 250, 170, 110, 0, "layer=\"5\""},
        {"MagicParticleObj", "SMEELS_PALTICLE", 260, 250, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"6\""},
        // The treasure map on the wall and the clip on the floor.
        {"Picture", "CH1-CargoHold_treasure-map_f", 800, 200, 180, 120, kCargoHoldPaper, "layer=\"20\""},
        {"CatcherClick", "CATCHER_MAP", 800, 200, 170, 110, 0, "layer=\"5\""},
        {"PickUpObj", "inv_CH1-CLIP_o", 780, 560, 80, 44, kCargoHoldBrass, "layer=\"6\""},
    },
    {
        {"BB_CH1_CARGOHOLD_BARREL_CU_OPEN", "A barrel to work on, and a candle to warm wax."},
        {"BB_CH1_CARGOHOLD_BARREL_CU_CLICK", "Something could be laid out on this barrel."},
        {"BB_CH1_CARGOHOLD_BARREL_CU_ADDED_RIBBON_BEFORE_PATENT", "The ribbon needs something to tie around."},
        {"BB_CH1_CARGOHOLD_BARREL_CU_TRY_USING_SEAL_BEFORE_WAX", "The seal needs soft wax first."},
        {"BB_CH1_CARGOHOLD_SMELL_ALGAE", "The algae smell of the sea."},
        {"BB_CH1_CARGOHOLD_TREASURE_MAP", "A treasure map! Sadly, not mine."},
        {"CH1_CARGOHOLD_PATENT_NAME", "Name"},
    },
    {},
};

// The barrel close-up. The pictures of what is not yet laid cover what will be: the bare top over
// the patent, the bare place over the wax. The wax stick and its shadow leave the pointer to the
// wax's draggable place behind them.
const SampleScene kCargoHoldBarrelCloseUp{
    "CH1-CargoHold/closeups/CH1-CargoHold-BarrelCU",
    {
        {"Picture", "CH1-CargoHold-BarrelCU_barrel_f", 640, 340, 600, 440, kCargoHoldWood, "layer=\"9\""},
        {"Picture", "CH1-CargoHold-BarrelCU_patent_f", 560, 300, 220, 140, kCargoHoldPaper, "layer=\"8\""},
        {"Picture", "CH1-CargoHold-BarrelCU_without-patent_f", 560, 300, 230, 150, kPanelBrown, "layer=\"7\""},
        {"Picture", "CH1-CargoHold-BarrelCU_ribbon_f", 560, 300, 230, 26, kPanelBlue, "layer=\"6\""},
        {"Picture", "CH1-CargoHold-BarrelCU_impress_f", 560, 350, 50, 50, kWax, "layer=\"5\""},
        {"VertexAnimObj", "IMPRESS_VAO", 560, 350, 0, 0, 0, "animName=\"stamp\" changeDefaultPos=\"\" layer=\"6\""},
        {"CatcherClick", "CATCHER_BARREL", 560, 330, 300, 200, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_PATENT", 560, 300, 220, 140, 0, "layer=\"2\""},
        {"CatcherCloseUp", "CATCHER_PATENT_CU", 560, 300, 220, 140, 0,
         "closeUpId=\"CH1-CargoHold-BarrelCUnoblesPatent\" frameType=\"square\" layer=\"1\""},
        // The seal by the barrel, and its look while it flies home.
        {"Picture", "CH1-CargoHold-BarrelCU_seal_s", 780, 250, 70, 70, kCargoHoldBrass, "layer=\"4\""},
        {"Picture", "CH1-CargoHold-BarrelCU_seal_a", 780, 250, 70, 70, kPanelGreen, "layer=\"4\""},
        // The wax's place, the stick lying there with its shadow, and the melting.
        {"Picture", "CH1-CargoHold-BarrelCU_mask_f", 770, 460, 112, 66, kPanelPlum, "layer=\"6\""},
        {"Picture", "CH1-CargoHold-BarrelCU_sealing-wax_a", 770, 460, 46, 44, kWax,
         "closeupNoBlockMouse=\"\" layer=\"4\""},
        {"Picture", "CH1-CargoHold-BarrelCU_sealing-wax_s", 776, 490, 50, 14, kHold,
         "closeupNoBlockMouse=\"\" layer=\"5\""},
        {"Picture", "CH1-CargoHold-BarrelCU_barel-wihout-sealing-wax-patch_f", 770, 460, 120, 72, kCargoHoldWood, "layer=\"2\""},
        {"CatcherClick", "CATCHER_WAX", 680, 390, 90, 70, 0, "layer=\"3\""},
        {"VertexAnimObj", "SEALINGWAX01_VAO", 680, 390, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"3\""},
        {"VertexAnimObj", "SEALINGWAX02_VAO", 680, 390, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"3\""},
        {"VertexAnimObj", "SEALINGWAX03_VAO", 680, 390, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"3\""},
    },
    {},
    {},
};

const SampleScene kCargoHoldPatentCloseUp{
    "CH1-CargoHold/closeups/CH1-CargoHold-BarrelCUnoblesPatent",
    {
        {"Picture", "CH1-CargoHold-BarrelCUnoblesPatent_patent_f", 640, 340, 420, 480, kCargoHoldPaper, "layer=\"6\""},
        {"TextObj", "TEXT_3", 640, 300, 360, 60, 0,
         "textID=\"CH1_CARGOHOLD_PATENT_NAME\" fontID=\"FONT_VANI24\" fontSize=\"24\" textAlign=\"center\" "
         "layer=\"5\""},
        {"CatcherClick", "CATCHER_PATENT_NOBLES", 640, 340, 420, 480, 0, "layer=\"1\""},
    },
    {},
    {},
};

constexpr int kFlameFrames = 4;
constexpr int kFlameWidth = 19;
constexpr int kFlameHeight = 54;

// A flickering flame: four cells of the same size, looped.
std::string writeFlame(SampleTree& tree, const char* animation, const char* image, const char* path)
{
    std::vector<Cell> cells;
    for (int frame = 0; frame < kFlameFrames; ++frame)
        cells.push_back({frame % 2 == 0 ? kCargoHoldFlame : kCargoHoldBrass, ""});
    const std::string frames = "0-" + std::to_string(kFlameFrames - 1);
    return tree.writeCells(image, path, kFlameWidth, kFlameHeight, cells) + "    <Animation id=\"" + animation +
           "\" imgname=\"" + image + "\" frames=\"" + frames + "\" fps=\"8\" looped=\"\"/>\n";
}

void writeCargoHold(SampleTree& tree)
{
    for (const SampleScene* scene : {&kHoldScene, &kCargoHoldBarrelCloseUp, &kCargoHoldPatentCloseUp})
        writeSampleScene(tree, *scene);
    const std::string flames =
        writeFlame(tree, "ANIM_CANDLE", "IMAGE_CH1-CargoHold_candle", "Res/images/Scenes/hold_candle.png") +
        writeFlame(tree, "ANIM_CANDLE_CU", "IMAGE_CH1-CargoHold_candle-cu", "Res/images/Scenes/hold_candle_cu.png");
    tree.addResources(SampleTree::kFirstManifest, "gamescene", flames);
    writeSceneSoundEffects(tree,
                           {"ch1_cargo_hold/put_wood_soft", "ch1_cargo_hold/put_metal", "ch1_cargo_hold/list_put",
                            "ch1_cargo_hold/put_lent", "ch1_cargo_hold/stamp", "ch1_cargo_hold/wax_melt"},
                           {520.0, 60.0, 0.2});
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients_ch1/hold.ogg"), {2, 44100, {110.0, 140.0}, 0.15}, 2.0);
    writeSmellFlight(tree, "CH1-CargoHold");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kCargoHoldTopic(kSceneRank + 1, "scene CH1-CargoHold", writeCargoHold);

} // namespace
} // namespace sampledata
