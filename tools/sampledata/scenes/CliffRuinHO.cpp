// The cliff ruin's hidden-object scene: every object its code names. The statue with its closed
// front, its stand, the idol and its eye, which hold the spear and the arrow piece; the golden
// panel with its animation over the gold; the green jewel with its shadow; the two effects; the
// listed objects with the idol and label groups of two, and the panel's remark.
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kCliffRuinHOStone = KImage::pixel(90, 90, 95, 255);
constexpr uint32_t kGoldColour = KImage::pixel(210, 170, 40, 255);

const SampleScene kCliffRuinHO{
    "CH3-Cliff-RuinHO",
    {
        {"Picture", "CH3-Cliff-RuinHO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "CH3-Cliff-RuinHO_star_o", 100, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Cliff-RuinHO_sunflower_o", 230, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Cliff-RuinHO_necklace_o", 360, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Cliff-RuinHO_bow_o", 490, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Cliff-RuinHO_pine-cone_o", 620, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Cliff-RuinHO_citrus_o", 750, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Cliff-RuinHO_apple_o", 880, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Cliff-RuinHO_label-1_2", 1010, 100, 60, 50, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Cliff-RuinHO_label-2_2", 1140, 100, 60, 50, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Cliff-RuinHO_idol-1_1", 620, 240, 60, 50, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-Cliff-RuinHO_idol-2_1", 750, 240, 60, 50, kHiddenObjectItemColour, "layer=\"5\""},
        // The statue: its closed front over the spear and the arrow piece, the stand of the opened
        // statue, the idol and its eye.
        {"CatcherClick", "CATHCER_STATUE", 300, 380, 160, 200, 0, "layer=\"6\""},
        {"Picture", "CH3-Cliff-RuinHO_spear_o", 250, 430, 60, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "inv_CH3-ARROW-PIECE_o", 350, 430, 60, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CH3-Cliff-RuinHO_statue-patch_f", 300, 400, 170, 160, kCliffRuinHOStone, "layer=\"3\""},
        {"Picture", "CH3-Cliff-RuinHO_statue-stand_f", 300, 500, 170, 30, kCliffRuinHOStone, "layer=\"4\""},
        {"VertexAnimObj", "GREEY_IDOL_VAO", 300, 300, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"7\""},
        {"VertexAnimObj", "EYEPATCH_VAO", 420, 300, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"7\""},
        {"MagicParticleObj", "IDOLPARTICLE", 300, 300, 0, 0, 0, "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"3\""},
        // The golden panel over the gold, and the jewel that opens it.
        {"CatcherClick", "CATHCER_GOLDEN", 950, 300, 160, 110, 0, "layer=\"6\""},
        {"Picture", "CH3-Cliff-RuinHO_gold_o", 950, 440, 70, 60, kGoldColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"VertexAnimObj", "GOLDEPANEL_VAO", 950, 420, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"4\""},
        {"MagicParticleObj", "GOLDPANLPARTICLE", 950, 420, 0, 0, 0, "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"3\""},
        {"Picture", "CH3-Cliff-RuinHO_green-jevel_a", 620, 560, 50, 50, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH3-Cliff-RuinHO_green-jevel_s", 620, 595, 50, 16, kPanelPlum, "layer=\"6\""},
    },
    {
        {"inv_CH3-ARROW-PIECE_o", "Arrow piece"},
        {"CH3-Cliff-RuinHO_star_o", "Star"},
        {"CH3-Cliff-RuinHO_sunflower_o", "Sunflower"},
        {"CH3-Cliff-RuinHO_necklace_o", "Necklace"},
        {"CH3-Cliff-RuinHO_bow_o", "Bow"},
        {"CH3-Cliff-RuinHO_pine-cone_o", "Pine cone"},
        {"CH3-Cliff-RuinHO_citrus_o", "Citrus"},
        {"CH3-Cliff-RuinHO_apple_o", "Apple"},
        {"CH3-Cliff-RuinHO_gold_o", "Gold"},
        {"CH3-Cliff-RuinHO_spear_o", "Spear"},
        {"CH3-Cliff-RuinHO_OBJECT_GROUP_1", "Idols"},
        {"CH3-Cliff-RuinHO_OBJECT_GROUP_2", "Labels"},
        {"BB_CHAPTER3_CLIFF_RUINHO", "A green stone would fit the panel."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kCliffRuinHOTopic(kSceneRank + 1, "scene CH3-Cliff-RuinHO",
    [](SampleTree& tree) { writeSampleScene(tree, kCliffRuinHO); });

} // namespace
} // namespace sampledata
