// The lair's hidden-object scene: every object its code names. The cage with its three bars and the
// wire, the mortar with its ears of grain, the chicken with its idle and eating animations, the
// scattered grain, the earth and the dust; the four tools (the pliers with the still that shows
// them), the listed objects with the moon group of two, and the remarks of the four targets.
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kLairTolvarenHOPatch = KImage::pixel(70, 50, 40, 255);
constexpr uint32_t kGrainColour = KImage::pixel(200, 170, 70, 255);

const SampleScene kLairTolvarenHO{
    "CH3-LairTolvaren-HO",
    {
        {"Picture", "CH3-LairTolvarenHO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "CH3-LairTolvarenHO_heart_o", 100, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LairTolvarenHO_ulitka_o", 230, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LairTolvarenHO_svistok_o", 360, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LairTolvarenHO_pulka_o", 490, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LairTolvarenHO_liliya_o", 620, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LairTolvarenHO_father_o", 750, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LairTolvarenHO_knife_o", 880, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LairTolvarenHO_karta_o", 1010, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LairTolvarenHO_butterfly_o", 1140, 100, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LairTolvarenHO_moon-1_1", 760, 230, 60, 50, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-LairTolvarenHO_moon-2_1", 880, 230, 60, 50, kHiddenObjectItemColour, "layer=\"5\""},
        // The cage: the cat behind three bars, the wire that the pliers cut.
        {"CatcherClick", "CATHCER_CELL", 200, 300, 160, 90, 0, "layer=\"6\""},
        {"Picture", "CH3-LairTolvarenHO_cat_o", 200, 420, 70, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CH3-LairTolvarenHO_cat-patch1_f", 165, 420, 14, 120, kLairTolvarenHOPatch, "layer=\"3\""},
        {"Picture", "CH3-LairTolvarenHO_cat-patch2_f", 200, 420, 14, 120, kLairTolvarenHOPatch, "layer=\"3\""},
        {"Picture", "CH3-LairTolvarenHO_cat-patch3_f", 235, 420, 14, 120, kLairTolvarenHOPatch, "layer=\"3\""},
        {"VertexAnimObj", "OVERSHOTWIRE_VAO", 200, 300, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"7\""},
        {"Picture", "CH3-LairTolvarenHO_ploski_a", 120, 570, 60, 50, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH3-LairTolvarenHO_ploski_f", 120, 570, 60, 50, kPanelGreen, "layer=\"8\""},
        // The mortar: millet in, ground by the pestle; its three ears show while it holds millet.
        {"CatcherClick", "CATHCER_USE_PSHENO", 520, 420, 140, 110, 0, "layer=\"6\""},
        {"CatcherClick", "CATHCER_USE_MONTAINE", 520, 420, 140, 110, 0, "layer=\"6\""},
        {"Picture", "CH3-LairTolvarenHO_kolos1_f", 490, 380, 24, 40, kGrainColour, "layer=\"4\""},
        {"Picture", "CH3-LairTolvarenHO_kolos2_f", 520, 370, 24, 40, kGrainColour, "layer=\"4\""},
        {"Picture", "CH3-LairTolvarenHO_kolos3_f", 550, 380, 24, 40, kGrainColour, "layer=\"4\""},
        {"VertexAnimObj", "BRINGGRAIN_VAO", 520, 300, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"7\""},
        {"Picture", "CH3-LairTolvarenHO_psheno_a", 380, 570, 60, 50, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH3-LairTolvarenHO_pest_a", 640, 570, 60, 50, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH3-LairTolvarenHO_kolos3_a", 660, 420, 50, 60, kPanelGreen, "layer=\"5\""},
        // The chicken: its idle loop and its meal, the grain scattered for it, the earth it bites away.
        {"CatcherClick", "CATHCER_USE_GRAIN", 960, 420, 160, 120, 0, "layer=\"6\""},
        {"VertexAnimObj", "CHICKENBITES_IDLE_VAO", 960, 300, 0, 0, 0, "animName=\"cloth\" changeDefaultPos=\"\" looped=\"\" layer=\"7\""},
        {"VertexAnimObj", "CHICKENBITES_VAO", 960, 300, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"7\""},
        {"Picture", "CH3-LairTolvarenHO_psheno1_f", 900, 520, 50, 20, kGrainColour, "layer=\"4\""},
        {"Picture", "CH3-LairTolvarenHO_psheno2_f", 1020, 520, 50, 20, kGrainColour, "layer=\"4\""},
        {"Picture", "CH3-LairTolvarenHO_tera_f", 1120, 420, 80, 80, kLairTolvarenHOPatch, "layer=\"4\""},
        {"MagicParticleObj", "CHIKENDUST", 960, 480, 0, 0, 0, "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"3\""},
        {"Picture", "inv_CH3-MAGNET_o", 1120, 420, 60, 50, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
    },
    {
        {"inv_CH3-MAGNET_o", "Magnet"},
        {"CH3-LairTolvarenHO_heart_o", "Heart"},
        {"CH3-LairTolvarenHO_ulitka_o", "Snail"},
        {"CH3-LairTolvarenHO_svistok_o", "Whistle"},
        {"CH3-LairTolvarenHO_pulka_o", "Bullet"},
        {"CH3-LairTolvarenHO_liliya_o", "Lily"},
        {"CH3-LairTolvarenHO_father_o", "Feather"},
        {"CH3-LairTolvarenHO_knife_o", "Knife"},
        {"CH3-LairTolvarenHO_cat_o", "Cat"},
        {"CH3-LairTolvarenHO_karta_o", "Card"},
        {"CH3-LairTolvarenHO_butterfly_o", "Butterfly"},
        {"CH3-LairTolvarenHO_OBJECT_GROUP_1", "Moons"},
        {"BB_CH3_LAIRTOLVAREN_USE_KOLOSOK", "The mortar is empty."},
        {"BB_CH3_LAIRTOLVAREN_USE_GRAIN", "The chicken is hungry."},
        {"BB_CH3_LAIRTOLVAREN_USE_MONTAINE", "Something could grind the millet."},
        {"BB_CH3_LAIRTOLVAREN_ON_CELL", "The wire holds the cage shut."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kLairTolvarenHOTopic(kSceneRank + 1, "scene CH3-LairTolvaren-HO",
    [](SampleTree& tree) { writeSampleScene(tree, kLairTolvarenHO); });

} // namespace
} // namespace sampledata
