// The memorial's hidden-object scene: every object its code names, the turtles, frogs and shells of
// their groups, the turtle, frog and marten animations, the grapes with their cut animation, the
// pruner with its shadow, and the list's titles. The pruner and the grapes lie at the points the
// scene's hint flies to.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {


const SampleScene kMemorialHO{
    "CE-Memorial-MemorialHO",
    {
        {"Picture", "CE-Memorial-MemorialHO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "inv_CE-CROWN_o", 120, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-MemorialHO_turtle-01_1", 260, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-MemorialHO_turtle-02_1", 400, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-MemorialHO_frog-01_2", 600, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-MemorialHO_frog-02_2", 680, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-MemorialHO_shell-01_3", 820, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-MemorialHO_shell-02_3", 120, 260, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-MemorialHO_halberd_o", 260, 260, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-MemorialHO_binoculars_o", 400, 260, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-MemorialHO_coins_o", 540, 260, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-MemorialHO_lizzard_o", 680, 260, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-MemorialHO_diadem_o", 820, 260, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-MemorialHO_kerosene-lamp_o", 120, 410, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-MemorialHO_marten_o", 260, 410, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        // The animals of the list that move: under and over the water, and the marten.
        {"VertexAnimObj", "vao_TurtleUnderWaterIdle", 370, 110, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"8\""},
        {"VertexAnimObj", "vao_TurtleOverWaterIdle", 430, 110, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"7\""},
        {"VertexAnimObj", "vao_FrogUnderWaterIdle", 650, 110, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"8\""},
        {"VertexAnimObj", "vao_FrogOverWaterIdle", 710, 110, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"7\""},
        {"VertexAnimObj", "vao_MartenIdle", 260, 410, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"7\""},
        // The bunch of grapes hangs until the pruner cuts it.
        {"CatcherClick", "CATCHER_USE_PRUNER", 545.88, 545, 160, 120, 0, "layer=\"6\""},
        {"Picture", "CE-Memorial-MemorialHO_grape_o", 545.88, 545, 60, 50, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"VertexAnimObj", "vao_cut_grape", 545.88, 525, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"7\""},
        {"Picture", "CE-Memorial-MemorialHO_pruner_a", 501.65, 76, 80, 50, kPanelGreen, "layer=\"5\""},
        {"Picture", "CE-Memorial-MemorialHO_pruner_s", 501.65, 106, 80, 20, kPanelPlum, "layer=\"6\""},
    },
    {
        {"inv_CE-CROWN_o", "Crown"},
        {"CE-Memorial-MemorialHO_halberd_o", "Halberd"},
        {"CE-Memorial-MemorialHO_grape_o", "Grapes"},
        {"CE-Memorial-MemorialHO_binoculars_o", "Binoculars"},
        {"CE-Memorial-MemorialHO_coins_o", "Coins"},
        {"CE-Memorial-MemorialHO_lizzard_o", "Lizard"},
        {"CE-Memorial-MemorialHO_diadem_o", "Diadem"},
        {"CE-Memorial-MemorialHO_kerosene-lamp_o", "Kerosene lamp"},
        {"CE-Memorial-MemorialHO_marten_o", "Marten"},
        {"CE-Memorial-MemorialHO_OBJECT_GROUP_1", "Turtles"},
        {"CE-Memorial-MemorialHO_OBJECT_GROUP_2", "Frogs"},
        {"CE-Memorial-MemorialHO_OBJECT_GROUP_3", "Shells"},
        {"BB_CE_Memorial_MemorialHO_CLICK_GRAPE", "The bunch hangs too firmly to pull off."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kMemorialHOTopic(kSceneRank + 1, "scene CE-Memorial-MemorialHO",
    [](SampleTree& tree) { writeSampleScene(tree, kMemorialHO); });

} // namespace
} // namespace sampledata
