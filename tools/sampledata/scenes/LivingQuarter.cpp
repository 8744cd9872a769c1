// The living quarter (locations/chapter3/CH3_LivingQuarter.h): the fishing rod with its part and
// magnet, the store's coin slot and the way into its hidden-object scene, the kitchen's brazier with
// the ginger's smell over it, the strapped bag with the shovel inside and the pictures of the compass
// the scene lays on it; its four close-ups, its texts, the sounds it plays and the flight of the
// ginger's smell.

#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

// The colours below are opaque fills for the placeholder rectangles of this scene and its
// close-ups; each is packed by KImage::pixel from red, green, blue and an alpha of 255, and sits
// in a row's colour field, while catchers and animated objects carry 0 there.
constexpr uint32_t kCamp = KImage::pixel(120, 110, 80, 255);
constexpr uint32_t kLivingQuarterWood = KImage::pixel(130, 95, 55, 255);
constexpr uint32_t kLivingQuarterIron = KImage::pixel(90, 90, 100, 255);
constexpr uint32_t kLivingQuarterGold = KImage::pixel(210, 170, 50, 255);
constexpr uint32_t kLivingQuarterFire = KImage::pixel(190, 90, 40, 255);
constexpr uint32_t kLivingQuarterCanvas = KImage::pixel(150, 140, 100, 255);
// One strap colour is shared by the four belts of the main scene and the four of the bag's
// close-up, so the two sets look alike.
constexpr uint32_t kStrap = KImage::pixel(80, 55, 35, 255);
// Used both by the strapped bag and by the hidden compass picture that the main scene lays over
// the bag's close-up.
constexpr uint32_t kCompass = KImage::pixel(200, 190, 150, 255);

// Builds a vertex-animated row with zero size and zero colour, the "toolstep" animation, the
// firstframe play type and layer 3; being constexpr, it can sit inside the const close-up tables
// below, where it gives the store's coin and the kitchen's bucket and ginger root.
constexpr SceneObject vao(const char* id, float x, float y)
{
    // Fields run type, id, x, y, width, height, colour, attributes; only x and y vary between the
    // three uses.
    return {"VertexAnimObj", id, x, y, 0, 0, 0,
            "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"3\""};
}

// Rows are drawn by layer, with the background at 31, pictures from 22 down to 17 and catchers at
// 2 to 6. The store's close-up catcher and its teleport share one rectangle and layer 2. The bag's
// three states stack on one rectangle at layers 18, 19 and 20. Some text keys are the same strings
// as catcher ids (CATCHER_SMELL here, CATCHER_FISHROD_CLICK in the rod's close-up).
const SampleScene kLivingQuarterScene{
    "CH3-LivingQuarter",
    {
        {"Picture", "CH3-LivingQuarter_background_f", 640, 384, 1280, 768, kCamp, "layer=\"31\""},
        // The fishing rod, its inserted part and its magnet.
        {"Picture", "CH3-LivingQuarter_fishrod_f", 180, 300, 60, 260, kLivingQuarterWood, "layer=\"20\""},
        {"Picture", "CH3-LivingQuarter_fishrod-part_f", 180, 380, 50, 40, kPanelBlue, "layer=\"19\""},
        {"Picture", "CH3-LivingQuarter_magnit_f", 180, 190, 50, 40, kLivingQuarterIron, "layer=\"19\""},
        {"CatcherCloseUp", "CATCHER_FISH_ROD_CU", 180, 300, 100, 270, 0,
         "closeUpId=\"CH3-LivingQuarter-FishRodCU\" frameType=\"square\" layer=\"2\""},
        // The store's coin slot, and the way into the store once the coins are in.
        {"Picture", "CH3-LivingQuarter_coin_f", 440, 230, 120, 60, kLivingQuarterGold, "layer=\"20\""},
        {"Picture", "CH3-LivingQuarter_no-coin1_f", 400, 300, 36, 36, kPanelPlum, "layer=\"19\""},
        {"Picture", "CH3-LivingQuarter_no-coin2_f", 440, 300, 36, 36, kPanelPlum, "layer=\"19\""},
        {"Picture", "CH3-LivingQuarter_no-coin3_f", 480, 300, 36, 36, kPanelPlum, "layer=\"19\""},
        {"CatcherCloseUp", "CATCHER_STORE_CU", 440, 260, 160, 140, 0,
         "closeUpId=\"CH3-LivingQuarter-StoreCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherTeleport", "CATCHER_HO", 440, 260, 160, 140, 0,
         "sceneId=\"CH3-LivingQuarter-StoreHO\" zoom=\"\" layer=\"2\""},
        // The kitchen's brazier with the hat of water and the ginger, and the smell over it.
        {"Picture", "CH3-LivingQuarter_brazier_f", 720, 420, 160, 100, kLivingQuarterFire, "layer=\"22\""},
        {"Picture", "CH3-LivingQuarter_bowler-patch_f", 700, 400, 70, 50, kPanelGreen, "layer=\"20\""},
        {"Picture", "CH3-LivingQuarter_ginger-patch_f", 750, 380, 40, 40, kPanelBrown, "layer=\"20\""},
        {"MagicParticleObj", "SMELL", 720, 300, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""},
        {"CatcherClick", "CATCHER_SMELL", 720, 290, 140, 100, 0, "layer=\"3\""},
        {"CatcherCloseUp", "CATCHER_KITCHEN_CU", 720, 420, 170, 110, 0,
         "closeUpId=\"CH3-LivingQuarter-KitchenCU\" frameType=\"square\" layer=\"2\""},
        // The bag: without the compass, strapped with it, open with the shovel inside.
        {"Picture", "CH3-LivingQuarter_Withoutcompass_f", 1020, 420, 200, 140, kLivingQuarterCanvas, "layer=\"18\""},
        {"Picture", "CH3-LivingQuarter_BagwithCompass_f", 1020, 420, 200, 140, kCompass, "layer=\"19\""},
        {"Picture", "CH3-LivingQuarter_BagEmpty_f", 1020, 420, 200, 140, kPanelBrown, "layer=\"20\""},
        {"Picture", "CH3-LivingQuarter_beltDownRight_f", 1080, 470, 40, 30, kStrap, "layer=\"17\""},
        {"Picture", "CH3-LivingQuarter_beltUpLeft_f", 960, 370, 40, 30, kStrap, "layer=\"17\""},
        {"Picture", "CH3-LivingQuarter_beltUpRight_f", 1080, 370, 40, 30, kStrap, "layer=\"17\""},
        {"Picture", "CH3-LivingQuarter_beltDownLeft_f", 960, 470, 40, 30, kStrap, "layer=\"17\""},
        {"PickUpObj", "inv_CH3-SHOWEL_o", 1020, 420, 110, 40, kLivingQuarterIron, "layer=\"10\""},
        {"CatcherCloseUp", "CATCHER_BAG_Bag_CU", 1020, 420, 210, 150, 0,
         "closeUpId=\"CH3-LivingQuarter-BagCU\" frameType=\"square\" layer=\"2\""},
        // The compass and its arrow that the scene lays on the bag's close-up.
        {"Picture", "CH3-LivingQuarter-BagCU_withcompass_f", 533, 370, 110, 114, kCompass, "hidden=\"\" layer=\"30\""},
        {"Picture", "CH3-LivingQuarter-BagCU_arrow_a", 535, 371, 40, 72, kPanelPlum, "hidden=\"\" layer=\"30\""},
    },
    {
        {"ROD_CU_OPEN", "A fishing rod with a part missing."},
        {"CATCHER_FISHROD_CLICK", "Something is missing from the reel."},
        {"CATCHER_FISHROD_CLICK2", "Nothing would bite on this hook."},
        {"CATCHER_FISHROD_CLICK_NO_COIL_MAGNET", "The reel needs its coil first."},
        {"COIN_CU_OPEN", "The store's money box."},
        {"CATCHER_COIN_CLICK", "It takes coins."},
        {"KITCHEN_CU_OPEN", "A brazier, still burning."},
        {"CATCHER_KITCHEN_CLICK_NO_WATER", "Something could be boiled here, in water."},
        {"CATCHER_KITCHEN_CLICK_NO_GINGER", "The water boils. What should go in?"},
        {"CATCHER_SMELL", "A spicy smell. I need something to catch it with."},
        {"BAG_CU_OPEN", "A bag with four straps and a place for a compass."},
        {"CATCHER_BAG_CLICK", "The straps will not open by hand."},
    },
    {},
};

// The key is "CH3-LivingQuarter/closeups/" followed by the closeUpId given in the main scene's rod
// catcher; each close-up below follows the same pattern, with its back at layer 9, its parts at 5
// or 6 and its catcher at 1.
const SampleScene kRodCloseUp{
    "CH3-LivingQuarter/closeups/CH3-LivingQuarter-FishRodCU",
    {
        {"Picture", "CH3-LivingQuarter-FishRodCU_back_f", 640, 340, 560, 420, kLivingQuarterWood, "layer=\"9\""},
        {"Picture", "CH3-LivingQuarter-FishRodCU_COIL-patch_f", 600, 380, 100, 80, kPanelBlue, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-FishRodCU_magnit_f", 700, 240, 90, 60, kLivingQuarterIron, "layer=\"5\""},
        {"CatcherClick", "CATCHER_FISHROD_CLICK", 640, 330, 400, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The three empty coin slots sit 100 apart at x 540, 640 and 740 on one row at y 380, with the
// coin's animation above the middle one at y 260; their names are kept as the scene's code spells
// them.
const SampleScene kStoreCloseUp{
    "CH3-LivingQuarter/closeups/CH3-LivingQuarter-StoreCU",
    {
        {"Picture", "CH3-LivingQuarter-StoreCU_back_f", 640, 340, 560, 420, kLivingQuarterGold, "layer=\"9\""},
        {"Picture", "CH3-LivingQuarter-StoreCU_no-coin3_f", 540, 380, 70, 70, kPanelPlum, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-StoreCU_no-coin_f", 640, 380, 70, 70, kPanelPlum, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-StoreCU_no-coin1_f", 740, 380, 70, 70, kPanelPlum, "layer=\"5\""},
        vao("StoreCUCoin", 640, 260),
        {"CatcherClick", "CATCHER_COIN_CLICK", 640, 330, 400, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The water and ginger patches lie under two animations at y 260, the bucket's at x 560 and the
// ginger root's at x 740, above the ginger patch at x 740.
const SampleScene kKitchenCloseUp{
    "CH3-LivingQuarter/closeups/CH3-LivingQuarter-KitchenCU",
    {
        {"Picture", "CH3-LivingQuarter-KitchenCU_back_f", 640, 340, 560, 420, kLivingQuarterFire, "layer=\"9\""},
        {"Picture", "CH3-LivingQuarter-KitchenCU_boiler-patch_f", 620, 380, 160, 100, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-KitchenCU_ginger-patch_f", 740, 300, 80, 60, kPanelBrown, "layer=\"5\""},
        vao("KitchenCUBucket", 560, 260),
        vao("KitchenCUGingerRoot", 740, 260),
        {"CatcherClick", "CATCHER_KITCHEN_CLICK", 640, 330, 400, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The four straps sit at the corners formed by x 440 and 760 and y 230 and 470. The empty compass
// spot at 533, 370, sized 110 by 114, has the same place and size as the hidden compass picture of
// the main scene, and the catcher covers only a 130 by 130 square around that spot.
const SampleScene kLivingQuarterBagCloseUp{
    "CH3-LivingQuarter/closeups/CH3-LivingQuarter-BagCU",
    {
        {"Picture", "CH3-LivingQuarter-BagCU_back_f", 640, 340, 560, 420, kLivingQuarterCanvas, "layer=\"9\""},
        {"Picture", "CH3-LivingQuarter-BagCU_empty_f", 533, 370, 110, 114, kPanelGreen, "layer=\"6\""},
        {"Picture", "CH3-LivingQuarter-BagCU_beltRightDown_f", 760, 470, 90, 50, kStrap, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-BagCU_beltLeftUp_f", 440, 230, 90, 50, kStrap, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-BagCU_beltRightUp_f", 760, 230, 90, 50, kStrap, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-BagCU_beltLeftDown_f", 440, 470, 90, 50, kStrap, "layer=\"5\""},
        {"CatcherClick", "CATCHER_BAG_CLICK", 533, 370, 130, 130, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Ten effect paths, all under CH3-LivingQuarter/, are handed together to writeSceneSoundEffects;
// the leading "+" in the coin chest's name is kept as it stands.
const std::vector<const char*> kLivingQuarterSounds = {
    "CH3-LivingQuarter/insert_plastic_detail", "CH3-LivingQuarter/insert_metal", "CH3-LivingQuarter/+insert_coin_chest",
    "CH3-LivingQuarter/put_bucket",            "CH3-LivingQuarter/insert_imbir", "CH3-LivingQuarter/mangal_loop",
    "CH3-LivingQuarter/boil_loop",             "CH3-LivingQuarter/remove_bag",   "CH3-LivingQuarter/belt_remove",
    "CH3-LivingQuarter/move_compass"};

// Run through kLivingQuarterTopic: it writes the five scene tables, then the sound effects, then
// the ginger's smell flight, all into the same tree.
void writeLivingQuarter(SampleTree& tree)
{
    // The initializer list holds pointers to the five const tables, the main scene first and then
    // its four close-ups.
    for (const SampleScene* scene : {&kLivingQuarterScene, &kRodCloseUp, &kStoreCloseUp, &kKitchenCloseUp, &kLivingQuarterBagCloseUp})
        writeSampleScene(tree, *scene);
    // The small-city ambience is the island's, written with its scene.
    writeSceneSoundEffects(tree, kLivingQuarterSounds, {300.0, 35.0, kSceneSoundSeconds});
    // The smell flight is written under its own path, separate from the SparkleBurst particles
    // that the SMELL object of the main scene names.
    writeSmellFlightEffect(tree, "CH3-LivingQuarter/TheSmellOfGinger_fly");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kLivingQuarterTopic(kSceneRank + 1, "scene CH3-LivingQuarter", writeLivingQuarter);

} // namespace
} // namespace sampledata
