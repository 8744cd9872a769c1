// The living-quarter store's hidden-object scene: every object its code names, the picture with the
// sledgehammer behind it, the bottle with the scroll inside, their three animations, the scissors,
// tweezers and corkscrew (with its shadow) and the list's titles and remarks.
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {


const SampleScene kLivingQuarterStoreHO{
    "CH3-LivingQuarter-StoreHO",
    {
        {"Picture", "CH3-LivingQuarter-StoreHO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_tool_o", 120, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_pointes_o", 270, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_key_o", 420, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_compass_o", 570, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_stamp_o", 720, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_mask_o", 870, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_flower_o", 1020, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_cup_o", 1170, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_ring_o", 420, 240, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_mirror_o", 1100, 480, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        // The picture hangs over the sledgehammer until it is cut.
        {"Picture", "inv_CH3-SLEDGEHAMMER_o", 660, 400, 70, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"4\""},
        {"CatcherClick", "CATHCER_CLICK_APP_CISSORS", 520, 400, 140, 120, 0, "layer=\"6\""},
        {"VertexAnimObj", "Picture", 560, 400, 0, 0, 0,
         "animName=\"door\" playType=\"firstframe\" changeDefaultPos=\"\" layer=\"3\""},
        // One bottle: the corkscrew opens it, then the tweezers reach in at the same place.
        {"CatcherClick", "CATHCER_CLICK_APP_CORKSCREW", 228.71f, 403, 140, 120, 0, "layer=\"6\""},
        {"CatcherClick", "CATHCER_CLICK_APP_TWEEZERS", 228.71f, 403, 140, 120, 0, "layer=\"6\""},
        {"VertexAnimObj", "Corkscrew", 200, 400, 0, 0, 0,
         "animName=\"door\" playType=\"firstframe\" changeDefaultPos=\"\" layer=\"7\""},
        {"VertexAnimObj", "Scroll", 260, 420, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"7\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_scroll_o", 340, 520, 70, 50, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"4\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_scissors_a", 617.41f, 532, 60, 60, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_tweezers_a", 893.18f, 470, 60, 60, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_corkscrew_a", 911.06f, 288, 60, 60, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH3-LivingQuarter-StoreHO_corkscrew_s", 911.06f, 325, 60, 20, kPanelPlum, "layer=\"6\""},
    },
    {
        {"inv_CH3-SLEDGEHAMMER_o", "Sledgehammer"},
        {"CH3-LivingQuarter-StoreHO_scroll_o", "Scroll"},
        {"CH3-LivingQuarter-StoreHO_tool_o", "Tool"},
        {"CH3-LivingQuarter-StoreHO_pointes_o", "Pointes"},
        {"CH3-LivingQuarter-StoreHO_key_o", "Key"},
        {"CH3-LivingQuarter-StoreHO_compass_o", "Compass"},
        {"CH3-LivingQuarter-StoreHO_stamp_o", "Stamp"},
        {"CH3-LivingQuarter-StoreHO_mask_o", "Mask"},
        {"CH3-LivingQuarter-StoreHO_flower_o", "Flower"},
        {"CH3-LivingQuarter-StoreHO_cup_o", "Cup"},
        {"CH3-LivingQuarter-StoreHO_ring_o", "Ring"},
        {"CH3-LivingQuarter-StoreHO_mirror_o", "Mirror"},
        {"CH3_LIVING_QUARTER_STORE_HO_SCISSORS", "Something sharp would cut this picture."},
        {"CH3_LIVING_QUARTER_STORE_HO_TWEEZERS", "I need something thin to reach inside."},
        {"CH3_LIVING_QUARTER_STORE_HO_CORKSCREW", "The bottle is corked tight."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kLivingQuarterStoreHOTopic(kSceneRank + 1, "scene CH3-LivingQuarter-StoreHO",
    [](SampleTree& tree) { writeSampleScene(tree, kLivingQuarterStoreHO); });

} // namespace
} // namespace sampledata
