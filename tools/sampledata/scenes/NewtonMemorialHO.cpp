// The Newton memorial's hidden-object scene: every object its code names, the animals with their
// idle animations (the three butterflies one group), the bird's nest with its eggs, the hay with the
// mouse beneath, the rake with the still that shows it, the apple and dragonfly groups and the
// list's titles.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {


const SampleScene kNewtonMemorialHO{
    "CE-Memorial-NewtonHO",
    {
        {"Picture", "CE-Memorial-NewtonHO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "inv_CE-PIECE-ROOF-KEY_o", 120, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-NewtonHO_mantis_o", 260, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-NewtonHO_hedgehog_o", 400, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-NewtonHO_apple-01_1", 540, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-NewtonHO_apple-02_1", 680, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-NewtonHO_lizard_o", 820, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-NewtonHO_snail_o", 120, 260, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-NewtonHO_dragonfly-01_3", 260, 260, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-NewtonHO_dragonfly-02_3", 400, 260, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-NewtonHO_vase_o", 540, 260, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-NewtonHO_watering-can_o", 680, 260, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-NewtonHO_butterfly-01_2", 820, 260, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-NewtonHO_butterfly-02_2", 120, 410, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-Memorial-NewtonHO_butterfly-03_2", 260, 410, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        // The animals move in their idle loops behind their pictures until they are found.
        {"VertexAnimObj", "ButterflyIdle01_VAO", 820, 260, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"7\""},
        {"VertexAnimObj", "ButterflyIdle02_VAO", 120, 410, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"7\""},
        {"VertexAnimObj", "ButterflyIdle03_VAO", 260, 410, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"7\""},
        {"VertexAnimObj", "MantisIdle_VAO", 260, 110, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"7\""},
        {"VertexAnimObj", "SnailIdle_VAO", 120, 260, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"7\""},
        {"VertexAnimObj", "MouseIdle_VAO", 760, 500, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"7\""},
        // The bird sits on the eggs until a click sends it off.
        {"CatcherClick", "CATCHER_BIRD_CLICK", 440, 430, 160, 100, 0, "layer=\"6\""},
        {"Picture", "CE-Memorial-NewtonHO_eggs_o", 500, 460, 60, 40, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"VertexAnimObj", "BirdNestIdle_VAO", 440, 420, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"8\""},
        {"VertexAnimObj", "BirdFly_VAO", 440, 380, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"8\""},
        // The hay covers the mouse until the rake clears it.
        {"CatcherClick", "CATCHER_RAK_CLICK", 700, 480, 180, 110, 0, "layer=\"6\""},
        {"Picture", "CE-Memorial-NewtonHO_mouse_o", 760, 500, 60, 40, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"VertexAnimObj", "Rake_VAO", 700, 470, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"8\""},
        // The rake lies at its home place; the still shows it there while the tool is transparent.
        {"Picture", "CE-Memorial-NewtonHO_rake_a", 1057, 206, 220, 402, kPanelGreen, "layer=\"5\""},
        {"Picture", "CE-Memorial-NewtonHO_rake_f", 1057, 206, 220, 402, kPanelGreen, "layer=\"6\""},
    },
    {
        {"inv_CE-PIECE-ROOF-KEY_o", "Piece of the roof key"},
        {"CE-Memorial-NewtonHO_mantis_o", "Mantis"},
        {"CE-Memorial-NewtonHO_hedgehog_o", "Hedgehog"},
        {"CE-Memorial-NewtonHO_lizard_o", "Lizard"},
        {"CE-Memorial-NewtonHO_snail_o", "Snail"},
        {"CE-Memorial-NewtonHO_vase_o", "Vase"},
        {"CE-Memorial-NewtonHO_mouse_o", "Mouse"},
        {"CE-Memorial-NewtonHO_watering-can_o", "Watering can"},
        {"CE-Memorial-NewtonHO_eggs_o", "Eggs"},
        {"CE-Memorial-NewtonHO_OBJECT_GROUP_1", "Apples"},
        {"CE-Memorial-NewtonHO_OBJECT_GROUP_2", "Butterflies"},
        {"CE-Memorial-NewtonHO_OBJECT_GROUP_3", "Dragonflies"},
        {"BB_CE-MEMORIAL-NEWTONHO_CLICK_HAY", "Something lies under the hay. I need a tool."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kNewtonMemorialHOTopic(kSceneRank + 1, "scene CE-Memorial-NewtonHO",
    [](SampleTree& tree) { writeSampleScene(tree, kNewtonMemorialHO); });

} // namespace
} // namespace sampledata
