// The girls' house hidden-object scene: every object its code names, the small wooden box with its
// door and the machete inside, the dragon that unlocks it, two frogs and two books of the list's
// groups and the list's titles.
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kGirlsHouseHOPatch = KImage::pixel(70, 50, 40, 255);

const SampleScene kGirlsHouseHO{
    "CH3-GirlsHouse-HO",
    {
        {"Picture", "CH3-GirlsHouse-HO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "CH3-GirlsHouse-HO_dragon_o", 120, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-GirlsHouse-HO_roll_o", 270, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-GirlsHouse-HO_triangle_o", 420, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-GirlsHouse-HO_wings_o", 570, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-GirlsHouse-HO_glove_o", 720, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-GirlsHouse-HO_lily_o", 870, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-GirlsHouse-HO_axe_o", 1020, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-GirlsHouse-HO_pen_o", 1170, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-GirlsHouse-HO_rhino_o", 120, 560, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-GirlsHouse-HO_frog-2_1", 270, 300, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-GirlsHouse-HO_frog-4_1", 1000, 560, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-GirlsHouse-HO_book-1_2", 420, 560, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH3-GirlsHouse-HO_book-3_2", 1150, 300, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        // The box: its door covers the machete, which lies beside the middle of the click zone.
        {"CatcherClick", "CATCHER_OPEN_MACHETE", 652.24f, 383, 160, 120, 0, "layer=\"6\""},
        {"Picture", "CH3-GirlsHouse-HO_door_f", 652.24f, 383, 150, 110, kGirlsHouseHOPatch, "layer=\"3\""},
        {"Picture", "inv_CH3-MACHETE_o", 705, 405, 50, 40, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"4\""},
    },
    {
        {"inv_CH3-MACHETE_o", "Machete"},
        {"CH3-GirlsHouse-HO_dragon_o", "Dragon"},
        {"CH3-GirlsHouse-HO_roll_o", "Roll"},
        {"CH3-GirlsHouse-HO_triangle_o", "Triangle"},
        {"CH3-GirlsHouse-HO_wings_o", "Wings"},
        {"CH3-GirlsHouse-HO_glove_o", "Glove"},
        {"CH3-GirlsHouse-HO_lily_o", "Lily"},
        {"CH3-GirlsHouse-HO_axe_o", "Axe"},
        {"CH3-GirlsHouse-HO_pen_o", "Pen"},
        {"CH3-GirlsHouse-HO_rhino_o", "Rhino"},
        {"CH3-GirlsHouse-HO_OBJECT_GROUP_1", "Frogs"},
        {"CH3-GirlsHouse-HO_OBJECT_GROUP_2", "Books"},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kGirlsHouseHOTopic(kSceneRank + 1, "scene CH3-GirlsHouse-HO",
    [](SampleTree& tree) { writeSampleScene(tree, kGirlsHouseHO); });

} // namespace
} // namespace sampledata
