// The stable's hidden-object scene: every object its code names, the wooden duck with the egg and its
// animation, the arrow across the drawer with its animation, the drawer with the cover, the hammer
// and the tongs with their shadows, two horseshoes of the list's group and the list's titles and
// remarks.
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kStableCapHOPatch = KImage::pixel(70, 50, 40, 255);

const SampleScene kStableCapHO{
    "CH3-Stable-CapHO",
    {
        {"Picture", "CH3-Stable-CapHO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "CH3-Stable-CapHO_catch_o", 120, 90, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Stable-CapHO_comb_o", 420, 90, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Stable-CapHO_leaflet_o", 720, 90, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Stable-CapHO_corkscrew_o", 870, 90, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Stable-CapHO_sugar_o", 1020, 90, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Stable-CapHO_knife_o", 1170, 90, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Stable-CapHO_gadfly_o", 1000, 300, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Stable-CapHO_flask_o", 1150, 300, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Stable-CapHO_bowl_o", 120, 480, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Stable-CapHO_horseshoe-1_1", 720, 300, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Stable-CapHO_horseshoe-4_1", 1150, 450, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        // The duck holds the egg until the hammer breaks it.
        {"CatcherClick", "CATCHER_HAMMER_CLICK", 831.06f, 533, 160, 120, 0, "layer=\"6\""},
        {"VertexAnimObj", "BrokenDuck_VAO", 800, 520, 0, 0, 0,
         "animName=\"door\" playType=\"firstframe\" changeDefaultPos=\"\" layer=\"3\""},
        {"Picture", "CH3-Stable-CapHO_egg_o", 960, 560, 60, 50, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"4\""},
        // The arrow blocks the drawer below it, which holds the cover.
        {"CatcherClick", "CATCHER_TONGS_CLICK", 361.41f, 327, 140, 100, 0, "layer=\"6\""},
        {"VertexAnimObj", "Arrow_VAO", 330, 327, 0, 0, 0,
         "animName=\"door\" playType=\"firstframe\" changeDefaultPos=\"\" layer=\"3\""},
        {"CatcherClick", "CATCHER_COVER_CLICK", 361.41f, 480, 140, 100, 0, "layer=\"6\""},
        {"Picture", "CH3-Stable-CapHO_cover-patch_f", 361.41f, 480, 130, 90, kStableCapHOPatch, "layer=\"3\""},
        {"Picture", "inv_CH3-COVER_o", 470, 500, 60, 50, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"4\""},
        {"Picture", "CH3-Stable-CapHO_hammer_a", 571.29f, 257, 60, 60, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH3-Stable-CapHO_hammer_s", 571.29f, 295, 60, 20, kPanelPlum, "layer=\"6\""},
        {"Picture", "CH3-Stable-CapHO_tongs_a", 241.88f, 194, 60, 60, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH3-Stable-CapHO_tongs_s", 241.88f, 232, 60, 20, kPanelPlum, "layer=\"6\""},
    },
    {
        {"inv_CH3-COVER_o", "Cover"},
        {"CH3-Stable-CapHO_egg_o", "Egg"},
        {"CH3-Stable-CapHO_catch_o", "Catch"},
        {"CH3-Stable-CapHO_comb_o", "Comb"},
        {"CH3-Stable-CapHO_leaflet_o", "Leaflet"},
        {"CH3-Stable-CapHO_corkscrew_o", "Corkscrew"},
        {"CH3-Stable-CapHO_sugar_o", "Sugar"},
        {"CH3-Stable-CapHO_knife_o", "Knife"},
        {"CH3-Stable-CapHO_gadfly_o", "Gadfly"},
        {"CH3-Stable-CapHO_flask_o", "Flask"},
        {"CH3-Stable-CapHO_bowl_o", "Bowl"},
        {"CH3-Stable-CapHO_OBJECT_GROUP_1", "Horseshoes"},
        {"BB_CH3-STABLE-CAP_HO_DUCK_CLICK", "The wooden duck is solid. Something heavy would break it."},
        {"BB_CH3-STABLE-CAP_HO_ARROW_CLICK", "The arrow is stuck fast across the drawer."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kStableCapHOTopic(kSceneRank + 1, "scene CH3-Stable-CapHO",
    [](SampleTree& tree) { writeSampleScene(tree, kStableCapHO); });

} // namespace
} // namespace sampledata
