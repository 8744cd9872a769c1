// The basement's hidden-object scene: every object its code names under both of its prefixes, the
// scales with their animation and patches, the chest with the saw, the box with a bead, the two
// weights, the bead and bug groups and the list's titles. The weights, the scales and the chest lie
// at the points the scene's hints fly to.
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kBasementHOPatch = KImage::pixel(70, 50, 40, 255);

const SampleScene kBasementHO{
    "CH2-BasementHO",
    {
        {"Picture", "CH2-BasementHO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "CH3-BasementHO_fish_o", 120, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-BasementHO_glasses_o", 270, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-BasementHO_spoon_o", 420, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-BasementHO_scroll_o", 570, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-BasementHO_iris_o", 720, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-BasementHO_pin_o", 870, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-BasementHO_magnifire_o", 1020, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-BasementHO_root_o", 120, 280, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-BasementHO_key_o", 420, 280, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "inv_CH2-SAW_o", 376.47, 487, 70, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"4\""},
        {"Picture", "CH3-BasementHO_busi1_1", 150, 430, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-BasementHO_busi2_1", 260, 430, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-BasementHO_busi3_1", 1010, 255, 70, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"4\""},
        {"Picture", "CH3-BasementHO_bug1_2", 900, 430, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-BasementHO_bug2_2", 1150, 430, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"CatcherClick", "CATHCER_WEIGHT", 671.06, 380, 220, 160, 0, "layer=\"6\""},
        {"VertexAnimObj", "SCALES_VAO", 671.06, 351, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"7\""},
        {"Picture", "CH2-BasementHO_patch_f", 600, 590, 60, 30, kBasementHOPatch, "layer=\"3\""},
        {"Picture", "CH2-BasementHO_patchone_f", 740, 590, 60, 30, kBasementHOPatch, "layer=\"3\""},
        {"Picture", "CH3-BasementHO_chest-patch_f", 376.47, 487, 120, 80, kBasementHOPatch, "layer=\"3\""},
        {"CatcherClick", "CATHCER_BUSI", 1010, 255, 100, 80, 0, "layer=\"6\""},
        {"Picture", "CH3-BasementHO_bug3-patch_f", 1010, 255, 100, 80, kBasementHOPatch, "layer=\"3\""},
        {"Picture", "CH3-BasementHO_weight1_a", 222.12, 322, 60, 60, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH3-BasementHO_weight2_a", 946.82, 562, 60, 60, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH3-BasementHO_weight2_s", 946.82, 580, 80, 50, kPanelPlum, "layer=\"6\""},
    },
    {
        {"CH3-BasementHO_fish_o", "Fish"},
        {"CH3-BasementHO_glasses_o", "Glasses"},
        {"CH3-BasementHO_spoon_o", "Spoon"},
        {"CH3-BasementHO_scroll_o", "Scroll"},
        {"CH3-BasementHO_iris_o", "Iris"},
        {"CH3-BasementHO_pin_o", "Pin"},
        {"CH3-BasementHO_magnifire_o", "Magnifire"},
        {"CH3-BasementHO_root_o", "Root"},
        {"CH3-BasementHO_key_o", "Key"},
        {"inv_CH2-SAW_o", "Saw"},
        {"CH3-BasementHO_OBJECT_GROUP_1", "Beads"},
        {"CH3-BasementHO_OBJECT_GROUP_2", "Bugs"},
        {"BB_CH2_BASEMENTHO_WEIGHT_CLICK", "The scales need weights."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kBasementHOTopic(kSceneRank + 1, "scene CH2-BasementHO",
    [](SampleTree& tree) { writeSampleScene(tree, kBasementHO); });

} // namespace
} // namespace sampledata
