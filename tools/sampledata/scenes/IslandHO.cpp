// The island's hidden-object scene: every object its code names, the apple with the knife and the
// worm, the bird with the compass image behind it, the turtle lying on the hammer, the bottle with
// the rose, their animations, the pieces hidden at every load and the list's titles and remarks.
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kIslandHOPatch = KImage::pixel(70, 50, 40, 255);

const SampleScene kIslandHO{
    "CH3-IslandHO",
    {
        {"Picture", "CH3-IslandHO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "CH3-IslandHO_shuse_o", 120, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-IslandHO_binokle_o", 270, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-IslandHO_baterfly1_o", 420, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-IslandHO_baterfly2_o", 570, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-IslandHO_carrot_o", 1060, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-IslandHO_bow_o", 1190, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-IslandHO_scissorsi_o", 120, 480, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-IslandHO_bump_o", 270, 480, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-IslandHO_pipe_o", 1020, 300, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-IslandHO_hook_o", 1170, 300, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        // The apple: the knife cuts it, the worm inside becomes a tool.
        {"Picture", "CH3-IslandHO_knife_a", 211.29f, 299, 60, 60, kPanelGreen, "layer=\"5\""},
        {"CatcherClick", "CATCHER_CLICK_APPLE", 400, 281, 120, 100, 0, "layer=\"6\""},
        {"VertexAnimObj", "Knife_VAO", 380, 281, 0, 0, 0,
         "animName=\"door\" playType=\"firstframe\" changeDefaultPos=\"\" layer=\"3\""},
        {"VertexAnimObj", "WormIdle_VAO", 420, 281, 0, 0, 0, "animName=\"cloth\" changeDefaultPos=\"\" layer=\"2\""},
        {"Picture", "CH3-IslandHO_worm_a", 490, 380, 50, 40, kPanelGreen, "layer=\"5\""},
        // The bird sits in front of the compass image until it has eaten the worm.
        {"CatcherClick", "CATCHER_CLICK_BIRD", 802, 86, 140, 100, 0, "layer=\"6\""},
        {"VertexAnimObj", "BirdIdle_VAO", 780, 120, 0, 0, 0,
         "animName=\"door\" playType=\"always\" changeDefaultPos=\"\" layer=\"3\""},
        {"VertexAnimObj", "BirdFlyAway_VAO", 820, 120, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"3\""},
        {"Picture", "inv_CH3-COMPASS-IMAGE_o", 920, 150, 60, 50, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"4\""},
        // The turtle lies on the hammer; the hammer breaks the bottle with the rose.
        {"CatcherClick", "CATCHER_CLICK_TURTLE", 794.29f, 505, 140, 100, 0, "layer=\"6\""},
        {"VertexAnimObj", "TurtleIdle_VAO", 770, 505, 0, 0, 0,
         "animName=\"door\" playType=\"always\" changeDefaultPos=\"\" layer=\"3\""},
        {"VertexAnimObj", "TurtleSwim_VAO", 820, 505, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"3\""},
        {"Picture", "CH3-IslandHO_hammer_f", 794.29f, 535, 80, 30, kIslandHOPatch, "layer=\"4\""},
        {"Picture", "CH3-IslandHO_molot_a", 794.29f, 505, 70, 50, kPanelGreen, "layer=\"5\""},
        {"CatcherClick", "CATCHER_CLICK_BUTTLE", 631, 426, 100, 100, 0, "layer=\"6\""},
        {"Picture", "CH3-IslandHO_bottle_f", 631, 426, 60, 100, kIslandHOPatch, "layer=\"3\""},
        {"VertexAnimObj", "Hammer_VAO", 631, 426, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"2\""},
        {"Picture", "CH3-IslandHO_rose_o", 680, 530, 60, 40, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"4\""},
        // Pieces of the picture that the scene hides at every load.
        {"Picture", "CH3-IslandHO_lapa_a", 1000, 450, 50, 40, kIslandHOPatch, "layer=\"8\""},
        {"Picture", "CH3-IslandHO_head_a", 1060, 450, 50, 40, kIslandHOPatch, "layer=\"8\""},
        {"Picture", "CH3-IslandHO_body_a", 1120, 450, 50, 40, kIslandHOPatch, "layer=\"8\""},
        {"Picture", "CH3-Island-HO_path_f", 1180, 450, 50, 40, kIslandHOPatch, "layer=\"8\""},
        {"Picture", "CH3-IslandHO_lapa2_f", 1000, 510, 50, 40, kIslandHOPatch, "layer=\"8\""},
    },
    {
        {"inv_CH3-COMPASS-IMAGE_o", "Compass image"},
        {"CH3-IslandHO_shuse_o", "Shoes"},
        {"CH3-IslandHO_binokle_o", "Binoculars"},
        {"CH3-IslandHO_baterfly1_o", "Butterfly"},
        {"CH3-IslandHO_baterfly2_o", "Moth"},
        {"CH3-IslandHO_carrot_o", "Carrot"},
        {"CH3-IslandHO_bow_o", "Bow"},
        {"CH3-IslandHO_scissorsi_o", "Scissors"},
        {"CH3-IslandHO_bump_o", "Bump"},
        {"CH3-IslandHO_pipe_o", "Pipe"},
        {"CH3-IslandHO_rose_o", "Rose"},
        {"CH3-IslandHO_hook_o", "Hook"},
        {"BB_CH3_ISLAND_HO_USE_KNIFE", "A knife would open this apple."},
        {"BB_CH3_ISLAND_HO_USE_HAMMER", "The bottle needs a good knock."},
        {"BB_CH3_ISLAND_HO_USE_WORM", "The bird looks hungry."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kIslandHOTopic(kSceneRank + 1, "scene CH3-IslandHO",
    [](SampleTree& tree) { writeSampleScene(tree, kIslandHO); });

} // namespace
} // namespace sampledata
