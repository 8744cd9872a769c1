// The ship weights mini-game (minigames/Chapter1_Ship_SuspendedWeight_MiniGame.h): the row of hooks
// with the pictures of the eight weights, the ship's berth and the ship with its steering wheel, the
// four wooden buttons with their lit and pushed looks, its texts and the sounds its code plays.

#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kShipWeightsSea = KImage::pixel(40, 70, 105, 255);
constexpr uint32_t kBerth = KImage::pixel(70, 60, 50, 255);
constexpr uint32_t kHull = KImage::pixel(150, 95, 50, 255);
constexpr uint32_t kWheel = KImage::pixel(200, 160, 90, 255);
constexpr uint32_t kAir = KImage::pixel(215, 230, 240, 255);
constexpr uint32_t kShipWeightsWater = KImage::pixel(60, 120, 200, 255);
constexpr uint32_t kShipWeightsWood = KImage::pixel(130, 90, 55, 255);
constexpr uint32_t kShipWeightsLit = KImage::pixel(230, 200, 120, 255);
constexpr uint32_t kPushed = KImage::pixel(90, 60, 35, 255);

// The weights' pictures stand on their home hooks (hook s at x 175 + 102 s); the game makes the
// weights that move from them.
const SampleScene kWeightsScene{
    "CH1-Ship-SuspendedWeightMG",
    {
        {"Picture", "CH1-Ship-SuspendedWeightMG_background_f", 640, 384, 1280, 768, kShipWeightsSea, "layer=\"30\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_air-1-weight_f", 787, 350, 78, 182, kAir, "layer=\"18\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_air-2-weight_f", 175, 350, 78, 182, kAir, "layer=\"18\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_air-3-weight_f", 379, 350, 78, 182, kAir, "layer=\"18\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_air-4-weight_f", 277, 350, 78, 182, kAir, "layer=\"18\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_water-1-weight_f", 1093, 350, 78, 182, kShipWeightsWater, "layer=\"18\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_water-2-weight_f", 991, 350, 78, 182, kShipWeightsWater, "layer=\"18\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_water-3-weight_f", 481, 350, 78, 182, kShipWeightsWater, "layer=\"18\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_water-4-weight_f", 889, 350, 78, 182, kShipWeightsWater, "layer=\"18\""},
        // The ship in its berth, hidden by the empty berth until it is given.
        {"Picture", "CH1-Ship-SuspendedWeightMG_ship_f", 645, 471, 170, 100, kHull, "layer=\"12\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_steering-wheel-programmer-animation_f", 675, 455, 40, 40, kWheel,
         "layer=\"10\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_mg-without-ship-patch_f", 670, 464, 200, 317, kBerth, "layer=\"9\""},
        // The buttons at the right edge: reset, take, left, right, each with its lit and pushed look.
        {"Picture", "CH1-Ship-SuspendedWeightMG_reset-button_f", 1225, 160, 90, 90, kShipWeightsWood, "layer=\"8\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_reset-button-light_f", 1225, 160, 90, 90, kShipWeightsLit, "layer=\"7\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_reset-button-push_f", 1225, 160, 90, 90, kPushed, "layer=\"6\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_top-button_f", 1225, 280, 90, 90, kShipWeightsWood, "layer=\"8\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_top-button-light_f", 1225, 280, 90, 90, kShipWeightsLit, "layer=\"7\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_top-button-push_f", 1225, 280, 90, 90, kPushed, "layer=\"6\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_left-button_f", 1225, 400, 90, 90, kShipWeightsWood, "layer=\"8\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_left-button-light_f", 1225, 400, 90, 90, kShipWeightsLit, "layer=\"7\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_left-button-push_f", 1225, 400, 90, 90, kPushed, "layer=\"6\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_right-button_f", 1225, 520, 90, 90, kShipWeightsWood, "layer=\"8\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_right-button-light_f", 1225, 520, 90, 90, kShipWeightsLit, "layer=\"7\""},
        {"Picture", "CH1-Ship-SuspendedWeightMG_right-button-push_f", 1225, 520, 90, 90, kPushed, "layer=\"6\""},
        // The way back to the deck where every registered scene has its own (the registered scenes'
        // walks use it).
        wayBackPicture("CH1-Ship-SuspendedWeightMG_BACK"),
        wayBackTeleport("sceneId=\"CH1-Ship\" teleportDirection=\"2\" layer=\"2\""),
    },
    {
        {"CH1-ship_suspended_weight-minigame", "Hang the water weights left and the air weights right."},
        {"CH1-ship_suspended_weight-minigame_click", "Something that sails is missing here."},
    },
    {},
};

const std::vector<const char*> kShipWeightsSounds = {"ch1_ship/insert_wood", "ch1_ship/wood_button", "ch1_ship/take_weight",
                                         "ch1_ship/move_ship"};

void writeShipWeights(SampleTree& tree)
{
    writeSampleScene(tree, kWeightsScene);
    writeSceneSoundEffects(tree, kShipWeightsSounds, {420.0, 60.0, 0.2});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kShipWeightsTopic(kSceneRank + 1, "scene CH1-Ship-SuspendedWeightMG", writeShipWeights);

} // namespace
} // namespace sampledata
