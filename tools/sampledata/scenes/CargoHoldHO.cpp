// The cargo hold's hidden-object scene: every object its code names, the twelve listed objects in
// three rows above the list panel, the barrel with its lid patches and resin animation, the bag with
// its patch, the screwdriver with its shadow, and the titles of the list.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kCargoHoldHOPatch = KImage::pixel(70, 50, 40, 255);

const SampleScene kCargoHold{
    "CH1-CargoHold-HO",
    {
        {"Picture", "CH1-CargoHold-HO_hold_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "inv_CH1-GREEN-JEWEL_o", 140, 140, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CargoHold-HO_axe_o", 300, 140, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CargoHold-HO_horn_o", 460, 140, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CargoHold-HO_acorn_o", 620, 140, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CargoHold-HO_block_o", 780, 140, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CargoHold-HO_flask_o", 140, 300, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CargoHold-HO_helmet_o", 300, 300, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CargoHold-HO_rabbit_o", 460, 300, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CargoHold-HO_hand_o", 620, 300, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CargoHold-HO_tube_o", 780, 300, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        // The barrel: the resin runs when the screwdriver opens it, the lid comes off, the fork is inside.
        {"CatcherClick", "CATHCER_BOCHKA", 1050, 200, 180, 160, 0, "layer=\"6\""},
        {"Picture", "CH1-CargoHold-HO_close-cover_f", 1050, 150, 180, 60, kCargoHoldHOPatch, "layer=\"4\""},
        {"Picture", "CH1-CargoHold-HO_open-cover_z", 1180, 120, 60, 120, kCargoHoldHOPatch, "layer=\"4\""},
        {"VertexAnimObj", "SMOLA_VAO", 1050, 260, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"3\""},
        {"Picture", "CH1-CargoHold-HO_fork_o", 1100, 255, 60, 40, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        // The bag opens on a click; the knuckles are inside.
        {"CatcherClick", "CATHCER_BAG", 300, 480, 200, 120, 0, "layer=\"6\""},
        {"Picture", "CH1-CargoHold-HO_close-bag-patch_z", 300, 480, 200, 120, kCargoHoldHOPatch, "layer=\"4\""},
        {"Picture", "CH1-CargoHold-HO_knuckles_o", 380, 500, 60, 50, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CH1-CargoHold-HO_screwdriver_a", 800, 500, 120, 40, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH1-CargoHold-HO_screwdriver_s", 800, 530, 120, 20, kPanelPlum, "layer=\"6\""},
    },
    {
        {"inv_CH1-GREEN-JEWEL_o", "Green jewel"},
        {"CH1-CargoHold-HO_knuckles_o", "Knuckles"},
        {"CH1-CargoHold-HO_axe_o", "Axe"},
        {"CH1-CargoHold-HO_horn_o", "Horn"},
        {"CH1-CargoHold-HO_acorn_o", "Acorn"},
        {"CH1-CargoHold-HO_block_o", "Block"},
        {"CH1-CargoHold-HO_flask_o", "Flask"},
        {"CH1-CargoHold-HO_helmet_o", "Helmet"},
        {"CH1-CargoHold-HO_fork_o", "Fork"},
        {"CH1-CargoHold-HO_rabbit_o", "Rabbit"},
        {"CH1-CargoHold-HO_hand_o", "Hand"},
        {"CH1-CargoHold-HO_tube_o", "Tube"},
        {"BB_CH1_CargoHold_HO_use_screwdriver", "The lid is nailed shut. I need a tool."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kCargoHoldHOTopic(kSceneRank + 1, "scene CH1-CargoHold-HO",
                                              [](SampleTree& tree) { writeSampleScene(tree, kCargoHold); });

} // namespace
} // namespace sampledata
