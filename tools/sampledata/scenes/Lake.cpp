// The lake (locations/chapter3/CH3_Lake.h): the shore with the frog stone and its crown and arrow,
// the raft far out and its place at the shore, the shoal with the chest plate and the weight, the
// house across the water, the butterfly and the ways to the island and back to the forest; the
// frog's, the raft's and the shoal's close-ups, the raft's movie, its texts, the sounds it plays and
// the music of the bow.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kShore = KImage::pixel(80, 120, 90, 255);
constexpr uint32_t kLakeWater = KImage::pixel(50, 100, 150, 255);
constexpr uint32_t kLakeStone = KImage::pixel(120, 130, 110, 255);
constexpr uint32_t kLakeGold = KImage::pixel(210, 170, 50, 255);
constexpr uint32_t kLakeWood = KImage::pixel(120, 80, 45, 255);
constexpr uint32_t kLakeRope = KImage::pixel(150, 120, 70, 255);
constexpr uint32_t kLakeIron = KImage::pixel(90, 90, 100, 255);
constexpr uint32_t kLakeDark = KImage::pixel(30, 30, 35, 255);

// Resting on its first frame until the code fades it or plays it.
constexpr char kRestingRaft[] = "animName=\"cloth\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"22\"";
// Shown once the code plays it.
constexpr char kLakePlayedStep[] = "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"6\"";

const SampleScene kLakeScene{
    "CH3-Lake",
    {
        picture("CH3-Lake_background_f", 640, 384, 1280, 768, kLakeWater, "layer=\"31\""),
        picture("CH3-Lake_shore_f", 640, 600, 1280, 330, kShore, "layer=\"30\""),
        // The frog stone, its crown missing and the arrow in its mouth.
        picture("CH3-Lake_frog_f", 1080, 520, 180, 160, kLakeStone, "layer=\"25\""),
        picture("CH3-Lake_crown-patch_f", 1080, 455, 80, 30, kLakeDark, "layer=\"22\""),
        picture("CH3-Lake_arrow-patch_f", 1080, 540, 120, 20, kLakeWood, "layer=\"22\""),
        {"CatcherCloseUp", "CATCHER_FROG_CU", 1080, 520, 180, 160, 0,
         "closeUpId=\"CH3-Lake-FrogCU\" frameType=\"square\" layer=\"2\""},
        // The raft far out on its stick, and its place at the shore once the bow has pulled it in.
        vao("LakePlot_VAO", 780, 230, kRestingRaft),
        picture("CH3-Lake_plotfar_f", 780, 230, 160, 50, kLakeWood, "layer=\"23\""),
        picture("CH3-Lake_stick_f", 840, 200, 10, 80, kLakeWood, "layer=\"24\""),
        {"CatcherClick", "CATCHER_CLICK_RAFT_PLACE", 480, 300, 260, 90, 0, "layer=\"7\""},
        {"CatcherClick", "CATCHER_CLICK_USE_BOW", 780, 230, 220, 100, 0, "layer=\"6\""},
        picture("CH3-Lake_sink-raft_f", 480, 300, 260, 90, kLakeWood, "layer=\"20\""),
        picture("CH3-Lake_rope_f", 440, 300, 40, 80, kLakeRope, "layer=\"19\""),
        vao("LakePlotIdleRope_VAO", 480, 300, "animName=\"cloth\" changeDefaultPos=\"\" layer=\"21\""),
        vao("LakePlotIdle_VAO", 480, 300, "animName=\"cloth\" changeDefaultPos=\"\" layer=\"21\""),
        {"CatcherCloseUp", "CATCHER_RAFT_CU", 480, 300, 260, 90, 0,
         "closeUpId=\"CH3-Lake-RaftCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherTeleport", "CATHCER_LAKE_UP", 480, 300, 260, 90, 0,
         "sceneId=\"CH3-Island\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"4\""},
        // The shoal with the chest plate and the weight.
        picture("CH3-Lake_shoal_f", 840, 520, 180, 80, kLakeStone, "layer=\"25\""),
        picture("CH3-CHEST-PLATE", 810, 520, 60, 40, kLakeIron, "layer=\"22\""),
        picture("CH3-Lake_weight-patch_f", 880, 530, 40, 40, kLakeIron, "layer=\"22\""),
        {"CatcherCloseUp", "CATCHER_SHOAL_CU", 840, 520, 180, 80, 0,
         "closeUpId=\"CH3-Lake-ShoalCU\" frameType=\"square\" layer=\"2\""},
        // The house across the water.
        picture("CH3-Lake_house_f", 1060, 200, 160, 120, kLakeWood, "layer=\"27\""),
        {"CatcherClick", "CATCHER_CLICK_HOUSE", 1060, 200, 160, 120, 0, "layer=\"6\""},
        // The butterfly on the shore.
        vao("ButterflyFliesAway_VAO", 242, 463, kLakePlayedStep),
        {"MovieObj", "RAFT_MOV", 640, 384, 1280, 768, 0, "movieName=\"Raft\" layer=\"1\""},
        // The way back to the forest at the left edge (the bottom one lies under the inventory
        // strip), named as the registered scenes name theirs.
        picture("CH3-Lake_way-back_f", 60, 300, 100, 160, kPanelBrown, "layer=\"10\""),
        {"CatcherTeleport", "GO_BACK", 60, 300, 100, 160, 0,
         "sceneId=\"CH3-ArdenneForest\" teleportDirection=\"4\" layer=\"2\""},
    },
    {
        {"BB_CH3_LAKE_BOW_EMPTY_CLICK", "The raft is too far out to reach."},
        {"BB_CH3_LAKE_BEFORE_RAFT_MOVED", "The raft would have to be brought here first."},
        {"BB_CH3_LAKE_HOUSE_CLICK", "A house on the island. I cannot swim that far."},
        {"BB_CH3_LAKE_FROG_CU_OPEN", "A frog of stone, without its crown."},
        {"BB_CH3_LAKE_FROG_EMPTY_CLICK", "Something is missing on its head."},
        {"BB_CH3_LAKE_RAFT_CU_OPEN", "The raft is half sunk."},
        {"BB_CH3_LAKE_RAFT_EMPTY_CLICK", "A plank is missing."},
        {"BB_CH3_LAKE_SHOAL_CU_OPEN", "Something glints in the shallow water."},
        {"BB_CH3_LAKE_SHOAL_EMPTY_CLICK", "It lies too deep to reach by hand."},
    },
    {},
};

const SampleScene kFrogCloseUp{
    "CH3-Lake/closeups/CH3-Lake-FrogCU",
    {
        picture("CH3-Lake-FrogCU_frog_f", 640, 362, 520, 400, kLakeStone, "layer=\"12\""),
        picture("CH3-Lake-FrogCU_crown_f", 640, 220, 180, 70, kLakeGold, "layer=\"11\""),
        picture("CH3-Lake-FrogCU_arrow_f", 640, 430, 300, 30, kLakeWood, "layer=\"11\""),
        picture("CH3-Lake-FrogCU_without-crown_f", 640, 220, 180, 70, kLakeDark, "layer=\"8\""),
        picture("CH3-Lake-FrogCU_clouse-mouth_f", 640, 430, 320, 90, kLakeStone, "layer=\"8\""),
        {"CatcherClick", "CATCHER_CLICK_CROWN", 640, 220, 200, 90, 0, "layer=\"2\""},
        {"CatcherClick", "CATCHER_CLICK_ARROW", 640, 430, 320, 90, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kRaftCloseUp{
    "CH3-Lake/closeups/CH3-Lake-RaftCU",
    {
        picture("CH3-Lake-RaftCU_raft_f", 640, 362, 560, 360, kLakeWood, "layer=\"12\""),
        picture("CH3-Lake-RaftCU_wood-plank_f", 640, 362, 440, 60, kLakeRope, "layer=\"10\""),
        picture("CH3-Lake-RaftCU_water_f", 640, 420, 560, 200, kLakeWater, "layer=\"9\""),
        picture("CH3-Lake-RaftCU_CH3-ROPE-LADDER_o", 820, 300, 80, 160, kLakeRope, "layer=\"8\""),
        {"CatcherClick", "CATCHER_CLICK_ROPE", 820, 300, 90, 170, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_CLICK_USE_PLANK", 560, 362, 380, 200, 0, "layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kLakeShoalCloseUp{
    "CH3-Lake/closeups/CH3-Lake-ShoalCU",
    {
        picture("CH3-Lake-ShoalCU_water_f", 640, 362, 560, 380, kLakeWater, "layer=\"12\""),
        picture("CH3-Lake-ShoalCU_weight_f", 760, 440, 70, 70, kLakeIron, "layer=\"10\""),
        // The plate shows the shore's picture of it, under the same id.
        {"Picture", "CH3-CHEST-PLATE", 540, 330, 120, 80, 0, "image=\"IMAGE_CH3-CHEST-PLATE\" layer=\"9\""},
        vao("ShoalRod_VAO", 700, 360, "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"5\""),
        {"CatcherClick", "CATCHER_CLICK_TAKE_PLATE", 540, 330, 130, 90, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_CLICK_USE_FISHINGROD", 760, 440, 160, 140, 0, "layer=\"2\""},
    },
    {},
    {},
};

const std::vector<const char*> kLakeSounds = {"ch3-lake/lake_loop", "ch3-lake/water_loop_closeup",
                                          "ch3-lake/insert_metal_in_rock", "ch3-lake/insert_water_wood",
                                          "ch3-lake/reel_weight"};

void writeLake(SampleTree& tree)
{
    for (const SampleScene* scene : {&kLakeScene, &kFrogCloseUp, &kRaftCloseUp, &kLakeShoalCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kLakeSounds, {360.0, 45.0, kSceneSoundSeconds});
    writeLabelledMovie(tree, "Res/Scenes/CH3-Lake/video/Raft.ogv", "The bow pulls the raft in", 2);
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/BOW.ogg"), {2, 44100, {150.0, 190.0}, 0.2}, 2.0);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kLakeTopic(kSceneRank + 1, "scene CH3-Lake", writeLake);

} // namespace
} // namespace sampledata
