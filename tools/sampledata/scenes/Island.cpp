// The island (locations/chapter3/CH3_Island.h): the shore with the timber held by its rope, where the
// raft is tied, poled and left by; the bamboo with the weight on it, the lumbers with the root, the
// earth over the mandrake, the ways into the hidden-object scene and the door mini-game, the door up
// to the girls' house and the fire that later burns there; its three close-ups, the bowler hat to
// pick up, its texts, the sounds it plays, its ambient loop and the flight of the mandrake's smell.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kIslandSand = KImage::pixel(190, 170, 110, 255);
constexpr uint32_t kIslandFire = KImage::pixel(200, 80, 30, 255);
constexpr uint32_t kIslandRope = KImage::pixel(150, 120, 70, 255);
constexpr uint32_t kIslandRoot = KImage::pixel(110, 80, 40, 255);
constexpr uint32_t kIslandBamboo = KImage::pixel(150, 170, 70, 255);
constexpr uint32_t kEarth = KImage::pixel(90, 65, 40, 255);
constexpr uint32_t kIslandIron = KImage::pixel(90, 90, 100, 255);
constexpr uint32_t kFelt = KImage::pixel(40, 40, 45, 255);

// Played by the code, reporting its end; resting on its first frame until then.
constexpr char kIslandStepResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"4\"";
// Shown once the code plays it.
constexpr char kIslandIdle[] = "animName=\"cloth\" changeDefaultPos=\"\" layer=\"12\"";

const SampleScene kIslandScene{
    "CH3-Island",
    {
        {"Picture", "CH3-Island_background_f", 640, 384, 1280, 768, kIslandSand, "layer=\"31\""},
        {"Picture", "CH3-Island_background-burn_f", 640, 384, 1280, 768, kIslandFire, "layer=\"30\""},
        {"Picture", "CH3-Island_plot1_f", 300, 120, 160, 80, kPanelPlum, "layer=\"29\""},
        {"Picture", "CH3-Island_plot2_f", 960, 120, 160, 80, kPanelPlum, "layer=\"29\""},
        // The path up behind the door, the door's lock with its mini-game, and the fire over them.
        vao("IslandDoorOpen_VAO", 940, 240, "animName=\"door\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"16\""),
        {"CatcherTeleport", "CATHCER_ISLAND_UP", 940, 240, 100, 190, 0,
         "sceneId=\"CH3-GirlsHouse\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"5\""},
        {"CatcherClick", "CATHCER_NO_PASS", 940, 240, 100, 190, 0, "layer=\"4\""},
        {"CatcherClick", "CATCHER_CLICK_CLOSE_DOOR", 940, 130, 60, 40, 0, "layer=\"4\""},
        {"CatcherTeleport", "CATHCER_ISLAND_DOORMG", 940, 240, 100, 190, 0,
         "sceneId=\"CH3-Island-DoorMG\" zoom=\"\" layer=\"5\""},
        sparkleBurst("IslandFire01_PART", 890, 180),
        sparkleBurst("IslandFire02_PART", 1000, 180),
        sparkleBurst("IslandSmoke_PART", 940, 100),
        // The hidden-object scene among the rocks.
        {"CatcherTeleport", "CATHCER_ISLAND_HO", 220, 250, 150, 120, 0, "sceneId=\"CH3-IslandHO\" zoom=\"\" layer=\"5\""},
        // The bamboo with the weight on it.
        {"Picture", "CH3-Island_bamboo-state_f", 110, 450, 60, 240, kIslandBamboo, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_BAMBOO_CU", 110, 450, 80, 240, 0,
         "closeUpId=\"CH3-Island-BambooCU\" frameType=\"square\" layer=\"2\""},
        // The lumbers with the root on them.
        {"Picture", "CH3-LIANA", 380, 470, 90, 50, kIslandRoot, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_LUMBERS_CU", 380, 500, 160, 110, 0,
         "closeUpId=\"CH3-Island-LumbersCU\" frameType=\"square\" layer=\"2\""},
        // The shore: the timber held by its rope and liana, the water, the raft and its steps.
        vao("FallingTimber_VAO", 640, 560, kIslandStepResting),
        vao("WaveIdle_VAO", 640, 610, kIslandIdle),
        vao("TimderIdler_VAO", 640, 580, kIslandIdle),
        vao("RaftIdle_VAO", 640, 560, kIslandIdle),
        vao("RaftWithTheWheelIdle_VAO", 640, 540, kIslandIdle),
        {"Picture", "CH3-Island_rope_f", 600, 545, 30, 50, kIslandRope, "layer=\"3\""},
        {"Picture", "CH3-LIANA_f", 680, 545, 30, 50, kIslandRoot, "layer=\"3\""},
        {"CatcherClick", "CATCHER_CLICK_SET_ROOT", 640, 560, 220, 110, 0, "layer=\"3\""},
        {"CatcherClick", "CATCHER_CLICK_SET_BAMBOO", 640, 560, 220, 110, 0, "layer=\"3\""},
        {"CatcherClick", "CATCHER_CLICK_SET_FRANSUA", 640, 560, 220, 110, 0, "layer=\"3\""},
        {"CatcherClick", "CATHCER_FINAL_MG", 640, 560, 220, 110, 0, "layer=\"3\""},
        // The earth over the mandrake, and its smell once dug out.
        {"Picture", "CE-Island_ground-patch_f", 1080, 450, 160, 80, kEarth, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_MANDRAKE_CU", 1080, 450, 160, 90, 0,
         "closeUpId=\"CH3-Island-ShovelCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherClick", "CATCHER_CLICK_MANDRAKE_SMELL", 1075, 360, 120, 80, 0, "layer=\"5\""},
        sparkleBurst("MandrakeRoot_PART", 1075, 360),
        // The bowler hat washed up on the sand.
        {"PickUpObj", "inv_CH3-BOWLER_o", 840, 420, 80, 50, kFelt, "layer=\"10\""},
    },
    {
        {"BB_C3_ISLAND_SET_ROOT_ON_RAFT_EMPTY_CLICK", "These logs need tying together."},
        {"BB_C3_ISLAND_SET_BAMBOO_ON_RAFT_EMPTY_CLICK", "A raft needs a pole to push it along."},
        {"BB_C3_ISLAND_SET_FRANSUA_ON_RAFT_EMPTY_CLICK", "The raft is ready. I must not leave alone."},
        {"BB_C3_ISLAND_SET_FRANSUA_BEFORE_BAMBOO_USED", "The raft is not ready for her yet."},
        {"BB_C3_ISLAND_MANDRAKE_SMELL_WRONG_CLICK", "What a scent! I need something to catch it with."},
        {"BB_C3_ISLAND_GO_TO_BACK", "The fire blocks the way. There is no going back."},
        {"BB_C3_ISLAND_BAMBOO_OPEN_CU", "Fine bamboo, under a heavy weight."},
        {"BB_C3_ISLAND_BAMBOO_EMPTY_CLICK", "Too tough to break by hand."},
        {"BB_C3_ISLAND_LUMBERS_OPEN_CU", "Timber, tied with an old rope."},
        {"BB_C3_ISLAND_LUMBERS_EMPTY_CLICK", "The rope holds the timber fast."},
        {"BB_C3_ISLAND_MANDRAKE_OPEN_CU", "Something grows under this earth."},
        {"BB_C3_ISLAND_MANDRAKE_EMPTY_CLICK", "The earth is too hard to dig by hand."},
    },
    {},
};

const SampleScene kBambooCloseUp{
    "CH3-Island/closeups/CH3-Island-BambooCU",
    {
        {"Picture", "CH3-Island-BambooCU_back_f", 640, 340, 560, 420, kIslandBamboo, "layer=\"9\""},
        {"Picture", "CH3-WEIGHT", 700, 230, 100, 70, kIslandIron, "layer=\"3\""},
        vao("RubimBambook_VAO", 500, 380, kIslandStepResting),
        {"CatcherClick", "CATCHER_CLICK_TAKE_WIGHT", 700, 230, 110, 80, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_CLICK_USE_MACHETE", 500, 400, 170, 140, 0, "layer=\"2\""},
        {"CatcherClick", "CATCHER_CLICK_TAKE_BAMBOO", 500, 400, 170, 140, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kLumbersCloseUp{
    "CH3-Island/closeups/CH3-Island-LumbersCU",
    {
        {"Picture", "CH3-Island-LumbersCU_back_f", 640, 340, 560, 420, kIslandRoot, "layer=\"9\""},
        // The root shows the island's own picture of it, whose id it shares.
        {"Picture", "CH3-LIANA", 780, 230, 110, 60, 0, "image=\"IMAGE_CH3-LIANA\" layer=\"3\""},
        vao("Ropes_VAO", 450, 320, kIslandStepResting),
        vao("Wood_VAO", 450, 380, "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"5\""),
        {"Picture", "CH3-Island-LumbersCU_rope-patch1_f", 390, 300, 40, 60, kIslandRope, "layer=\"3\""},
        {"Picture", "CH3-Island-LumbersCU_rope-patch2_f", 510, 300, 40, 60, kIslandRope, "layer=\"3\""},
        {"CatcherClick", "CATCHER_CLICK_TAKE_ROOT", 780, 230, 120, 70, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_CLICK_USE_MACHETE_ON_ROPE", 450, 320, 200, 120, 0, "layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kShovelCloseUp{
    "CH3-Island/closeups/CH3-Island-ShovelCU",
    {
        {"Picture", "CH3-Island-ShovelCU_back_f", 640, 340, 560, 420, kEarth, "layer=\"9\""},
        {"Picture", "CH3-Island-ShovelCU_ground_f", 623, 400, 300, 140, kIslandSand, "layer=\"4\""},
        vao("SHOVEL_VAO", 623, 339, "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"3\""),
        sparkleBurst("ShovelDust1", 560, 420),
        sparkleBurst("ShovelDust2", 640, 420),
        sparkleBurst("ShovelDust3", 700, 420),
        {"CatcherClick", "CATCHER_CLICK_LOPATA", 623, 400, 300, 150, 0, "layer=\"1\""},
    },
    {},
    {},
};

const std::vector<const char*> kIslandSounds = {
    "ch3-island/use_rope",     "ch3-island/insert_bamboo_water", "ch3-island/bamboo_slash",
    "ch3-island/click_bamboo", "ch3-island/drop_in_water",       "ch3-island/click_wood_roll",
    "ch3-island/shovel_dig",   "ch3-island/click_earth",         "ch3-island/fire_loop_ext"};

void writeIsland(SampleTree& tree)
{
    for (const SampleScene* scene : {&kIslandScene, &kBambooCloseUp, &kLumbersCloseUp, &kShovelCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kIslandSounds, {420.0, 50.0, kSceneSoundSeconds});
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/small_city.ogg"), {2, 44100, {130.0, 165.0}, 0.15},
                             2.0);
    writeSmellFlight(tree, "CE_Island_MandrakeRoot", "_fly");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kIslandTopic(kSceneRank + 1, "scene CH3-Island", writeIsland);

} // namespace
} // namespace sampledata
