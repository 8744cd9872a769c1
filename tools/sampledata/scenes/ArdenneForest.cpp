// The Ardenne forest (locations/chapter3/CH3_ArdenneForest.h): the boar on the road with its tree and
// its reaction, the road to the lake and the way to the cliff, the broken bow, the resin tree, the
// hive with its bees, the chest, and the smells of the leaves and the needles; its four close-ups,
// its texts, the sounds its code plays, its ambient loops, the angry boar's video and the flights of
// its smells.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kForest = KImage::pixel(45, 75, 40, 255);
constexpr uint32_t kBark = KImage::pixel(100, 70, 40, 255);
constexpr uint32_t kBoar = KImage::pixel(70, 55, 45, 255);
constexpr uint32_t kAcorn = KImage::pixel(150, 110, 50, 255);
constexpr uint32_t kArdenneForestIron = KImage::pixel(90, 90, 100, 255);
constexpr uint32_t kArdenneForestGold = KImage::pixel(210, 170, 50, 255);
constexpr uint32_t kString = KImage::pixel(220, 210, 180, 255);
constexpr uint32_t kArdenneForestResin = KImage::pixel(200, 140, 30, 255);
constexpr uint32_t kHive = KImage::pixel(190, 160, 90, 255);

constexpr SceneObject played(const char* id, float x, float y)
{
    return {"VertexAnimObj", id, x, y, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"3\""};
}
constexpr char kArdenneForestSmell[] = "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\"";
constexpr char kArdenneForestStopped[] = "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"4\"";

const SampleScene kForestScene{
    "CH3-ArdenneForest",
    {
        {"Picture", "CH3-ArdenneForest_background_f", 640, 384, 1280, 768, kForest, "layer=\"31\""},
        // The road to the lake, blocked by the boar's tree, and the way up to the cliff. The blocked
        // ways take the press from the ways beneath them while they are on.
        {"CatcherTeleport", "CATCHER_LAKE", 480, 150, 160, 120, 0,
         "sceneId=\"CH3-Lake\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"5\""},
        {"CatcherClick", "CATCHER_ROAD_TO_LAKE_BB", 480, 150, 160, 120, 0, "forcedBlockMouse=\"\" layer=\"4\""},
        {"CatcherTeleport", "CATCHER_CLIFF", 916, 162, 160, 140, 0,
         "sceneId=\"CH3-Cliff\" teleportDirection=\"8\" layer=\"5\""},
        // The boar at rest and its reaction to a click, its tree with the acorns, and its video.
        {"Picture", "IA_BOAR", 300, 470, 200, 120, kBoar, "layer=\"18\""},
        {"ImageAnim", "IA_BOAR_CLICK", 0, 0, 0, 0, 0,
         "imageParamXml=\"CH3-ArdenneForest_boar_click\" animation=\"0-2\" fps=\"6\" layer=\"17\""},
        {"CatcherClick", "CATCHER_BOAR", 300, 470, 200, 120, 0, "layer=\"5\""},
        {"Picture", "CH3-ArdenneForest_tree_f", 640, 330, 140, 240, kBark, "layer=\"20\""},
        {"Picture", "CH3-ArdenneForest_acorns_f", 640, 470, 90, 40, kAcorn, "layer=\"15\""},
        {"CatcherClick", "CATCHER_BOAR_TREE", 640, 330, 140, 240, 0, "layer=\"5\""},
        {"MovieObj", "MOV_ANGRY_BOAR", 640, 384, 640, 360, 0, "movieName=\"angry_boar\" layer=\"1\""},
        // The chest: closed, then open with the crown; the lock without its plate.
        {"Picture", "CH3-ArdenneForest_chest_f", 392, 331, 130, 90, kBark, "layer=\"25\""},
        {"Picture", "CH3-ArdenneForest_open-chest_f", 392, 331, 130, 90, kPanelBrown, "layer=\"16\""},
        {"Picture", "CH3-ArdenneForest_crown_f", 392, 310, 60, 36, kArdenneForestGold, "layer=\"14\""},
        {"Picture", "CH3-ArdenneForest_no-piece-mg_f", 392, 350, 36, 24, kArdenneForestIron, "layer=\"15\""},
        {"CatcherCloseUp", "CATCHER_CHEST_CU", 392, 331, 140, 100, 0,
         "closeUpId=\"CH3-ArdenneForest-ChestCU\" frameType=\"square\" layer=\"2\""},
        // The broken bow with the parts fitted to it.
        {"Picture", "CH3-ArdenneForest_bow_f", 860, 520, 200, 60, kBark, "layer=\"20\""},
        {"Picture", "CH3-ArdenneForest_CH3-CORD-patch_f", 860, 505, 180, 10, kString, "layer=\"19\""},
        {"Picture", "CH3-ArdenneForest_CH3-ARROW-PIECE-patch_f", 820, 535, 60, 12, kArdenneForestIron, "layer=\"19\""},
        {"Picture", "CH3-ArdenneForest_CH3-ARROW-patch_f", 900, 535, 80, 12, kPanelBrown, "layer=\"19\""},
        {"CatcherCloseUp", "CATCHER_BOW_CU", 860, 520, 220, 80, 0,
         "closeUpId=\"CH3-ArdenneForest-BowCU\" frameType=\"square\" layer=\"2\""},
        // The resin tree.
        {"Picture", "CH3-ArdenneForest_resin-tree_f", 1100, 330, 140, 380, kBark, "layer=\"26\""},
        {"Picture", "CH3-ArdenneForest_resin-patch_f", 1100, 380, 60, 80, kArdenneForestResin, "layer=\"19\""},
        {"CatcherCloseUp", "CATCHER_RESIN_CU", 1100, 380, 120, 160, 0,
         "closeUpId=\"CH3-ArdenneForest-ResinCU\" frameType=\"square\" layer=\"2\""},
        // The hive with its bees, out of reach while the boar is there: the boar's blocker lies over the
        // hive's opener on the opener's layer, listed after it, so that a close-up still covers it.
        {"Picture", "CH3-ArdenneForest_hive_f", 150, 230, 110, 130, kHive, "layer=\"24\""},
        {"CatcherCloseUp", "CATCHER_HIVE_CU", 150, 230, 120, 140, 0,
         "closeUpId=\"CH3-ArdenneForest-HiveCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherClick", "CATCHER_HIVE_BB", 150, 230, 120, 140, 0, "forcedBlockMouse=\"\" layer=\"2\""},
        particles("PTC_BEES", 150, 210, kArdenneForestStopped),
        particles("PTC_BEES_FOR_CU", 150, 230, kArdenneForestStopped),
        particles("PTC_SMOKE_BEES", 150, 250, "ptcName=\"ChimneySmoke\" changeDefaultPos=\"\" layer=\"4\""),
        // The smells of the fallen leaves and of the pine needles.
        {"CatcherClick", "CATCHER_SMELL1", 560, 600, 120, 80, 0, "layer=\"5\""},
        particles("SMEELS_PALTICLE_LEAVES", 560, 600, kArdenneForestSmell),
        {"CatcherClick", "CATCHER_SMELL2", 1180, 150, 110, 110, 0, "layer=\"5\""},
        particles("SMEELS_PALTICLE_NEEDLES", 1180, 150, kArdenneForestSmell),
    },
    {
        {"BB_CH3_ARDENNE_FOREST_BOAR_CLICK", "A wild boar! I had better not come any closer."},
        {"BB_CH3_ARDENNE_FOREST_BOAR_ACORNS_USE", "Not in its snout... at its tree, perhaps."},
        {"BB_CH3_ARDENNE_FOREST_BOAR_TREE_CLICK", "The boar keeps to this tree. What does it eat?"},
        {"BB_CH3_ARDENNE_FOREST_TAKE_SMELL_LEAVES", "The fallen leaves smell of autumn."},
        {"BB_CH3_ARDENNE_FOREST_TAKE_SMELL_NEEDLES", "The pine needles smell sharp and fresh."},
        {"BB_CH3-ARDENNE_FOREST-HIVE_CANT_ACCESS", "The boar will not let me near the hive."},
        {"BB_CH3-ARDENNE_FOREST-ROAD_TO_LAKE_CANT_ACCESS", "The boar blocks the road to the lake."},
        {"BB_CH3-ARDENNE_FOREST-BOW_CU", "A broken bow."},
        {"BB_CH3_ARDENNE_FOREST_USE_CORD", "The bow has no string."},
        {"BB_CH3_ARDENNE_FOREST_USE_ARROW_PIECE", "The arrow rest is missing."},
        {"BB_CH3_ARDENNE_FOREST_USE_ARROW", "A bow wants an arrow."},
        {"BB_CH3-ARDENNE_FOREST-TREE_CU", "Resin oozes from the bark."},
        {"BB_CH3_ARDENNE_FOREST_USE_TORCH", "The resin is too hard to scrape off."},
        {"BB_CH3-ARDENNE_FOREST-HIVE_CU", "Bees! Something on the branch behind them glints."},
        {"BB_CH3_ARDENNE_FOREST_USE_FIRE_POTION", "I would be stung all over."},
        {"BB_CH3-ARDENNE_FOREST-CHEST_CU", "An old chest with a strange lock."},
        {"BB_CH3-ARDENNE_FOREST-LOCKED_CHEST_MG", "A plate is missing from the lock."},
    },
    {{"CH3-ArdenneForest_boar_click", 200, 120, kBoar, {{300, 470}, {310, 460}, {320, 470}}}},
};

const SampleScene kBowCloseUp{
    "CH3-ArdenneForest/closeups/CH3-ArdenneForest-BowCU",
    {
        {"Picture", "CH3-ArdenneForest-BowCU_bow_f", 640, 340, 560, 420, kBark, "layer=\"9\""},
        {"Picture", "CH3-ArdenneForest-BowCU_bow-struna_f", 640, 250, 440, 12, kString, "layer=\"6\""},
        {"Picture", "CH3-ArdenneForest-BowCU_arrow-piece_f", 560, 400, 120, 24, kArdenneForestIron, "layer=\"6\""},
        {"Picture", "CH3-ArdenneForest-BowCU_arrow-piece1_f", 740, 400, 180, 24, kPanelBrown, "layer=\"6\""},
        {"CatcherClick", "CU1_CATCHER_BOW", 640, 340, 500, 320, 0, "layer=\"2\""},
        {"PickUpObj", "CH3-BOW", 640, 340, 440, 140, kBark, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kResinCloseUp{
    "CH3-ArdenneForest/closeups/CH3-ArdenneForest-ResinCU",
    {
        {"Picture", "CH3-ArdenneForest-ResinCU_tree_f", 640, 340, 560, 420, kBark, "layer=\"9\""},
        {"Picture", "CH3-ArdenneForest-ResinCU_resin_f", 810, 301, 120, 160, kArdenneForestResin, "layer=\"7\""},
        played("VAO_TORCH", 810, 301),
        {"CatcherClick", "CU2_CATCHER_TREE", 700, 330, 400, 320, 0, "layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kHiveCloseUp{
    "CH3-ArdenneForest/closeups/CH3-ArdenneForest-HiveCU",
    {
        {"Picture", "CH3-ArdenneForest-HiveCU_hive_f", 640, 340, 560, 420, kHive, "layer=\"9\""},
        played("VAO_GO_AWAY_BEES", 640, 300),
        {"CatcherClick", "CU3_CATCHER_BEES", 640, 280, 420, 240, 0, "layer=\"2\""},
        {"PickUpObj", "CH3-ALTAR-KEY", 640, 460, 120, 50, kArdenneForestGold, "layer=\"1\""},
    },
    {},
    {},
};

// The plate slot lies over the way into the game, which takes the click once the plate is in.
const SampleScene kArdenneForestChestCloseUp{
    "CH3-ArdenneForest/closeups/CH3-ArdenneForest-ChestCU",
    {
        {"Picture", "CH3-ArdenneForest-ChestCU_chest_f", 640, 340, 560, 420, kBark, "layer=\"9\""},
        {"Picture", "CH3-ArdenneForest-ChestCU_close_f", 640, 280, 440, 180, kPanelBrown, "layer=\"6\""},
        {"Picture", "CH3-ArdenneForest-ChestCU_close-patch_f", 640, 440, 90, 60, kArdenneForestIron, "layer=\"5\""},
        {"PickUpObj", "CH3-CROWN", 640, 280, 150, 90, kArdenneForestGold, "layer=\"4\""},
        {"PickUpObj", "CH3-ARROW-PIECE", 860, 500, 120, 30, kArdenneForestIron, "layer=\"4\""},
        {"CatcherClick", "CU4_CATCHER_CHEST_MG", 640, 440, 100, 70, 0, "layer=\"1\""},
        {"CatcherTeleport", "CU4_CATCHER_MG", 640, 440, 100, 70, 0,
         "sceneId=\"CH3-ArdenneForest-ChestMG\" zoom=\"\" layer=\"2\""},
        {"CatcherClick", "CU4_CATCHER_CHEST", 640, 280, 440, 180, 0, "layer=\"3\""},
    },
    {},
    {},
};

const std::vector<const char*> kArdenneForestSounds = {
    "ch3_ardenneforest/click_hog.ogg",        "ch3_ardenneforest/put_string.ogg",
    "ch3_ardenneforest/put_arrow.ogg",        "ch3_ardenneforest/insert_arrow_pin.ogg",
    "ch3_ardenneforest/muck_torch.ogg",       "ch3_ardenneforest/click_mud_02",
    "ch3_ardenneforest/use_fire_potion.ogg",  "ch3_ardenneforest/bee_loop.ogg",
    "ch3_ardenneforest/insert_metal_latch.ogg"};

void writeArdenneForest(SampleTree& tree)
{
    for (const SampleScene* scene : {&kForestScene, &kBowCloseUp, &kResinCloseUp, &kHiveCloseUp, &kArdenneForestChestCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kArdenneForestSounds, {420.0, 50.0, kSceneSoundSeconds});
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/small_city.ogg"), {2, 44100, {130.0, 165.0}, 0.15},
                             2.0);
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/sick_town_amb.ogg"), {2, 44100, {100.0, 125.0}, 0.15},
                             2.0);
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/angry_boar.ogg"), {2, 44100, {80.0, 95.0}, 0.2}, 2.0);
    writeLabelledMovie(tree, "Res/Scenes/CH3-ArdenneForest/video/angry_boar.ogv", "The angry boar", 2);
    writeSmellFlight(tree, "CH3-ArdenneForest", "_leaves_fly");
    writeSmellFlight(tree, "CH3-ArdenneForest", "_needles_fly");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kArdenneForestTopic(kSceneRank + 1, "scene CH3-ArdenneForest", writeArdenneForest);

} // namespace
} // namespace sampledata
