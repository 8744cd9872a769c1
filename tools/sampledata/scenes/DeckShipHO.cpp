// The ship deck's hidden-object scene: every object its code names, the parrot with its idle and nut
// animations and the peeled nut, the hook with its chain animation and the lift net, the nut and the
// weight with their shadows, and the list's titles.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {


const SampleScene kDeckShipHO{
    "CE-DeckShip-HO",
    {
        {"Picture", "CE-DeckShip-HO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "CE-DeckShip-HO_weed_o", 120, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-DeckShip-HO_turtle_o", 260, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-DeckShip-HO_spider_o", 400, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-DeckShip-HO_dragonfly_o", 540, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-DeckShip-HO_scissors_o", 680, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-DeckShip-HO_candle_o", 820, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-DeckShip-HO_octopus_o", 120, 250, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-DeckShip-HO_rose_o", 260, 250, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-DeckShip-HO_onion_o", 400, 250, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-DeckShip-HO_slingshot_o", 540, 250, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        // The parrot cracks the nut it is given; the peeled nut lies beside it.
        {"CatcherClick", "CATHCER_PARROT", 950, 330, 150, 140, 0, "layer=\"6\""},
        {"VertexAnimObj", "ParrotNebIdle_VAO", 930, 300, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"8\""},
        {"VertexAnimObj", "ParrotNut_VAO", 970, 300, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"7\""},
        {"Picture", "CE-DeckShip-HO_peeled-nut_o", 1010, 380, 60, 40, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        // The hook: the weight hung on it lowers the chain with the lift net.
        {"CatcherClick", "CATHCER_HOOK", 650, 450, 130, 120, 0, "layer=\"6\""},
        {"VertexAnimObj", "ChainWeight_VAO", 620, 420, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"7\""},
        {"Picture", "inv_CE-LIFT-NET_o", 770, 520, 70, 50, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CE-DeckShip-HO_nut_a", 1150, 560, 50, 50, kPanelGreen, "layer=\"5\""},
        {"Picture", "CE-DeckShip-HO_nut_s", 1150, 592, 50, 16, kPanelPlum, "layer=\"6\""},
        {"Picture", "CE-DeckShip-HO_weight_a", 300, 520, 60, 60, kPanelGreen, "layer=\"5\""},
        {"Picture", "CE-DeckShip-HO_weight_s", 300, 558, 60, 16, kPanelPlum, "layer=\"6\""},
    },
    {
        {"inv_CE-LIFT-NET_o", "Lift net"},
        {"CE-DeckShip-HO_weed_o", "Weed"},
        {"CE-DeckShip-HO_turtle_o", "Turtle"},
        {"CE-DeckShip-HO_spider_o", "Spider"},
        {"CE-DeckShip-HO_dragonfly_o", "Dragonfly"},
        {"CE-DeckShip-HO_scissors_o", "Scissors"},
        {"CE-DeckShip-HO_candle_o", "Candle"},
        {"CE-DeckShip-HO_octopus_o", "Octopus"},
        {"CE-DeckShip-HO_rose_o", "Rose"},
        {"CE-DeckShip-HO_onion_o", "Onion"},
        {"CE-DeckShip-HO_peeled-nut_o", "Peeled nut"},
        {"CE-DeckShip-HO_slingshot_o", "Slingshot"},
        {"CE_DECK_SHIP_HO_USE_WAIT", "Something heavy could pull the chain down."},
        {"CE_DECK_SHIP_HO_USE_NUT", "The parrot looks hungry."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kDeckShipHOTopic(kSceneRank + 1, "scene CE-DeckShip-HO",
    [](SampleTree& tree) { writeSampleScene(tree, kDeckShipHO); });

} // namespace
} // namespace sampledata
