// The town of Grasse (locations/chapter3/CH3_Grass.h): the vanity recipe on the wall, the fence with
// the ginger and the board, the well, the street up to the living quarter, the door to the lair with
// its lock and the passage behind it, the rose oil's smell, Gaston's video and the two kinds of cloud;
// its four close-ups, its texts, the sounds it plays by name, its music, its videos and the flight of
// its smell.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kGrassStreet = KImage::pixel(150, 130, 100, 255);
constexpr uint32_t kGrassPlaster = KImage::pixel(210, 190, 150, 255);
constexpr uint32_t kGrassWood = KImage::pixel(125, 85, 50, 255);
constexpr uint32_t kGrassStone = KImage::pixel(140, 140, 135, 255);
constexpr uint32_t kGrassWater = KImage::pixel(60, 110, 170, 255);
constexpr uint32_t kGrassRoot = KImage::pixel(200, 170, 80, 255);
constexpr uint32_t kGrassIron = KImage::pixel(90, 90, 100, 255);
constexpr uint32_t kGrassPaper = KImage::pixel(225, 215, 180, 255);
constexpr uint32_t kGrassCloudWhite = KImage::pixel(225, 225, 235, 255);

constexpr char kGrassStep[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"4\"";
constexpr char kDrops[] = "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"3\"";

const SampleScene kTownScene{
    "CH3-Grass",
    {
        {"Picture", "CH3-Grass_background_f", 640, 384, 1280, 768, kGrassStreet, "layer=\"31\""},
        // The locked door and the way behind it to Tolvaren's lair, open once the lock is dissolved:
        // the lair is the way on that the town's perfume unlocks.
        {"Picture", "CH3-Grass_door_f", 482, 309, 120, 200, kGrassWood, "layer=\"25\""},
        {"Picture", "CH3-Grass_door-open-patch_f", 482, 309, 120, 200, kPanelPlum, "layer=\"20\""},
        {"CatcherTeleport", "CATHCER_GRASS_UP", 482, 309, 120, 200, 0,
         "sceneId=\"CH3-LairTolvaren\" transitToSceneActivator=\"\" teleportDirection=\"4\" layer=\"4\""},
        {"CatcherCloseUp", "CATCHER_DOOR_CU", 482, 309, 120, 200, 0,
         "closeUpId=\"CH3-Grass-DoorCU\" frameType=\"square\" layer=\"2\""},
        // The street up to the living quarter, open from the first visit: the perfume that opens the
        // door needs the living quarter's ginger.
        {"Picture", "CH3-Grass_street-up_f", 836, 201, 120, 160, kGrassPlaster, "layer=\"26\""},
        {"CatcherTeleport", "GO_CH3-LivingQuarter", 836, 201, 120, 160, 0,
         "sceneId=\"CH3-LivingQuarter\" teleportDirection=\"8\" layer=\"5\""},
        // The vanity recipe on the wall.
        {"Picture", "CH3-Grass_receipt_f", 620, 200, 70, 90, kGrassPaper, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_RECEIPT_CU", 620, 200, 80, 100, 0,
         "closeUpId=\"CH3-Grass-ReceptCU\" frameType=\"square\" layer=\"2\""},
        // The fence, whole and broken.
        {"Picture", "CH3-Grass_fence-01_f", 200, 420, 260, 160, kGrassWood, "layer=\"20\""},
        {"Picture", "CH3-Grass_fence-02_f", 200, 420, 260, 160, kPanelBrown, "layer=\"21\""},
        {"CatcherCloseUp", "CATCHER_FENCE_CU", 200, 420, 260, 160, 0,
         "closeUpId=\"CH3-Grass-FenceCU\" frameType=\"square\" layer=\"2\""},
        // The well with the bowl let down.
        {"Picture", "CH3-Grass_well_f", 1080, 430, 160, 170, kGrassStone, "layer=\"25\""},
        {"Picture", "CH3-Grass_close-well_f", 1080, 380, 100, 50, kGrassIron, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_WELL_CU", 1080, 430, 160, 170, 0,
         "closeUpId=\"CH3-Grass-WellCU\" frameType=\"square\" layer=\"2\""},
        // The rose oil's smell over the street.
        {"CatcherClick", "CATCHER_CLICK_PINC_OIL_SMELL", 400, 540, 120, 80, 0, "layer=\"5\""},
        {"MagicParticleObj", "Cliff_PART", 400, 540, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""},
        // Gaston at the door, on the first visit.
        {"MovieObj", "GRASS_GASTON_MOV", 640, 384, 1280, 768, 0, "movieName=\"Grass_Gaston\" layer=\"1\""},
    },
    {
        {"BB_CH3_GRASS_ROSE_OIL_WRONG_CLICK", "It smells of roses here."},
        {"BB_CH3_GRASS_FENCE_OPEN_CU", "An old fence, with ginger growing at its foot."},
        {"BB_CH3_GRASS_USE_HAMMER_FIRST", "I should take the ginger by hand."},
        {"BB_CH3_GRASS_FENCE_EMPTY_CLICK", "The boards are nailed fast."},
        {"BB_CH3_GRASS_WELL_OPEN_CU", "The well is deep."},
        {"BB_CH3_GRASS_WELL_EMPTY_CLICK", "I need something to draw the water with."},
        {"BB_CH3_GRASS_DOOR_OPEN_CU", "The lock is rusted shut."},
        {"BB_CH3_GRASS_DOOR_EMPTY_CLICK", "The lock will not move. Something could dissolve it."},
    },
    {},
};

const SampleScene kGrassRecipeCloseUp{
    "CH3-Grass/closeups/CH3-Grass-ReceptCU",
    {
        {"Picture", "CH3-Grass-ReceptCU_recipe_f", 640, 340, 420, 440, kGrassPaper, "layer=\"9\""},
        {"Picture", "CH3-Grass-ReceptCU_textbox-27_f", 640, 180, 300, 40, kPanelBlue, "layer=\"5\""},
        {"Picture", "CH3-Grass-ReceptCU_textbox-28_f", 640, 240, 300, 40, kPanelBlue, "layer=\"5\""},
        {"Picture", "CH3-Grass-ReceptCU_textbox-29_f", 640, 300, 300, 40, kPanelBlue, "layer=\"5\""},
        {"Picture", "CH3-Grass-ReceptCU_textbox-30_f", 640, 360, 300, 40, kPanelBlue, "layer=\"5\""},
        {"Picture", "CH3-Grass-ReceptCU_textbox-31_f", 640, 420, 300, 40, kPanelBlue, "layer=\"5\""},
        {"CatcherClick", "CATCHER_CLICK_RECEIPT_VANITY", 640, 340, 400, 420, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The fence's and the door's close-ups lie where the town's clip rectangles of their animations are.
const SampleScene kFenceCloseUp{
    "CH3-Grass/closeups/CH3-Grass-FenceCU",
    {
        {"Picture", "CH3-Grass-FenceCU_fence_f", 640, 340, 560, 420, kGrassWood, "layer=\"9\""},
        {"Picture", "CH3-GINGER", 500, 460, 100, 70, kGrassRoot, "layer=\"6\""},
        {"Picture", "CH3-BOARD", 791, 381, 80, 260, kPanelBrown, "layer=\"6\""},
        {"VertexAnimObj", "MolotokLomatZabor_VAO", 791, 381, 0, 0, 0, kGrassStep},
        {"CatcherClick", "CATCHER_TAKE_GINGER", 500, 460, 120, 90, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_TAKE_BOARD", 791, 381, 140, 200, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_USE_SLEDGEHAMMER", 791, 381, 200, 260, 0, "layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kWellCloseUp{
    "CH3-Grass/closeups/CH3-Grass-WellCU",
    {
        {"Picture", "CH3-Grass-WellCU_well_f", 640, 340, 500, 420, kGrassStone, "layer=\"9\""},
        {"Picture", "CH3-Grass-WellCU_no-water_f", 640, 300, 200, 120, kGrassIron, "layer=\"6\""},
        {"Picture", "CH3-Grass-WellCU_yes-water_f", 640, 300, 200, 120, kGrassWater, "layer=\"5\""},
        {"MovieObj", "Well_MOV", 640, 340, 400, 225, 0, "movieName=\"Well\" layer=\"4\""},
        {"CatcherClick", "CATCHER_CLICK_TAKE_BOWLER", 640, 300, 220, 140, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_CLICK_BOWLER", 640, 300, 220, 140, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_CLICK_USE_BOWLER", 640, 340, 480, 400, 0, "layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kGrassDoorCloseUp{
    "CH3-Grass/closeups/CH3-Grass-DoorCU",
    {
        {"Picture", "CH3-Grass-DoorCU_lock_f", 956, 340, 440, 420, kGrassIron, "layer=\"9\""},
        {"Picture", "CH3-Grass-DoorCU_lock-open_f", 956, 340, 200, 200, kPanelGreen, "layer=\"6\""},
        {"VertexAnimObj", "PourLiquid_VAO", 956, 330, 0, 0, 0, kGrassStep},
        {"MagicParticleObj", "ParticlePourLiquid01_PART", 936, 330, 0, 0, 0, kDrops},
        {"MagicParticleObj", "ParticlePourLiquid02_PART", 976, 340, 0, 0, 0, kDrops},
        {"CatcherClick", "CATCHER_CLICK_AROMA", 956, 340, 300, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

const std::vector<Picture> kClouds = {
    {"IMAGE_CH3-Grasse_cloud-01_f", "Res/images/Sky/CH3-Grasse_cloud-01.png", 336, 94, kGrassCloudWhite, "Grasse cloud 1"},
    {"IMAGE_CH3-Grasse_cloud-02_f", "Res/images/Sky/CH3-Grasse_cloud-02.png", 172, 86, kGrassCloudWhite, "Grasse cloud 2"},
};

const std::vector<const char*> kGrassSounds = {"ch3-grass/use_hammer", "ch3-grass/click_wood", "ch3-grass/metal_thin",
                                          "ch3-grass/water_well", "ch3-grass/pour_liquid"};
constexpr int kGrassVideoSeconds = 1;

void writeGrass(SampleTree& tree)
{
    for (const SampleScene* scene : {&kTownScene, &kGrassRecipeCloseUp, &kFenceCloseUp, &kWellCloseUp, &kGrassDoorCloseUp})
        writeSampleScene(tree, *scene);
    tree.addPictures(SampleTree::kFirstManifest, "gamescene", kClouds);
    writeSceneSoundEffects(tree, kGrassSounds, {460.0, 50.0, kSceneSoundSeconds});
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/small_city.ogg"), {2, 44100, {120.0, 180.0}, 0.15},
                             2.0);
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/Ch3-Grass_Gaston_Dveri.ogg"), {2, 44100, {150.0, 225.0}, 0.15},
                             2.0);
    writeLabelledMovie(tree, "Res/Scenes/CH3-Grass/video/Grass_Gaston.ogv", "Gaston at the door", kGrassVideoSeconds);
    writeLabelledMovie(tree, "Res/Scenes/CH3-Grass/video/Well.ogv", "The bowl comes up", kGrassVideoSeconds);
    // The rose oil's smell flies into the catcher under the scene's own name.
    writeSmellFlight(tree, "CH3_Grass", "_rose_fly");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kGrassTopic(kSceneRank + 1, "scene CH3-Grass", writeGrass);

} // namespace
} // namespace sampledata
