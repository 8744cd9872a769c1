// The cathedral square's hidden-object scene: every object its code names, the lion and the toy
// cannon with their patches, animation and sparks, the idle bird and grapes, the diamond and the
// flint with their shadows, the three ships of the ship group and the list's titles. The lion, the
// cannon, the diamond and the flint lie at the points the scene's hints fly to.
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

// Fill colour shared by the diamond patch and the fish patch. They are the two layer-3 pictures in
// the table, and the fish patch sits on the same centre, 508,339, as CATCHER_CLICK_LEO and the
// fish item.
constexpr uint32_t kNotreDammeSquareHOPatch = KImage::pixel(70, 50, 40, 255);

// Each row gives a kind, a name, a position, a size, a colour and an attribute string. Positions
// read as centres: the background at 640,384 with size 1280 by 768 exactly covers a 1280 by 768
// frame. The first six list items run along y 130 at steps of 150 (x 120 to 870), and the three
// ships along y 430 at steps of 110. The fish and bang items carry hoIsInContainer and share their
// centres with CATCHER_CLICK_LEO and CATCHER_CLICK_CANNOT, whose layer 6 lies next to their layer
// 5. The diamond and flint each pair an _a picture on layer 5 with an _s picture 30 px lower on
// layer 6. In the titles, OBJECT_GROUP_1 is not a row name; it carries the single "Ships" title.
// The two BB_ keys hold the lines for the cannon and the lion.
const SampleScene kNotreDammeSquareHO{
    "CH2-NotreDammeSquare-SolventHO",
    {
        {"Picture", "CH2-NotreDammeSquare-SolventHO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "inv_CH2-SPATULA_o", 120, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_shell_o", 270, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_bug_o", 420, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_pin_o", 570, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_bat_o", 720, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_rabbit_o", 870, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_jevel_o", 900, 300, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_ship-01_1_o", 120, 430, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_ship-02_1_o", 230, 430, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_ship-03_1_o", 340, 430, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_bird_o", 1150, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_grapes_o", 1150, 280, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_fish_o", 508, 339, 70, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_bang_o", 634, 529, 70, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"CatcherClick", "CATCHER_CLICK_LEO", 508, 339, 120, 100, 0, "layer=\"6\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_diamond-patch_f", 508, 300, 60, 30, kNotreDammeSquareHOPatch, "layer=\"3\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_fish-patch_f", 508, 339, 100, 80, kNotreDammeSquareHOPatch, "layer=\"3\""},
        {"CatcherClick", "CATCHER_CLICK_CANNOT", 634, 529, 140, 100, 0, "layer=\"6\""},
        {"VertexAnimObj", "WickGun", 634, 480, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"7\""},
        {"MagicParticleObj", "SparkKick", 634, 500, 0, 0, 0, "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"3\""},
        {"MagicParticleObj", "SparkFuse", 660, 500, 0, 0, 0, "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"3\""},
        {"Animation", "BirdIdle", 1150, 130, 80, 70, kPanelPlum, "looped=\"\" fps=\"4\" layer=\"6\""},
        {"Animation", "GrapesIdle", 1150, 280, 80, 70, kPanelPlum, "looped=\"\" fps=\"4\" layer=\"6\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_diamond_a", 443, 170, 50, 50, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_diamond_s", 443, 200, 50, 20, kPanelPlum, "layer=\"6\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_flint_a", 976, 604, 60, 40, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH2-NotreDammeSquare-SolventHO_flint_s", 976, 634, 60, 20, kPanelPlum, "layer=\"6\""},
    },
    {
        {"inv_CH2-SPATULA_o", "Spatula"},
        {"CH2-NotreDammeSquare-SolventHO_shell_o", "Shell"},
        {"CH2-NotreDammeSquare-SolventHO_bug_o", "Bug"},
        {"CH2-NotreDammeSquare-SolventHO_pin_o", "Pin"},
        {"CH2-NotreDammeSquare-SolventHO_bat_o", "Bat"},
        {"CH2-NotreDammeSquare-SolventHO_rabbit_o", "Rabbit"},
        {"CH2-NotreDammeSquare-SolventHO_jevel_o", "Jevel"},
        {"CH2-NotreDammeSquare-SolventHO_bird_o", "Bird"},
        {"CH2-NotreDammeSquare-SolventHO_grapes_o", "Grapes"},
        {"CH2-NotreDammeSquare-SolventHO_fish_o", "Fish"},
        {"CH2-NotreDammeSquare-SolventHO_bang_o", "Bang"},
        {"CH2-NotreDammeSquare-SolventHO_OBJECT_GROUP_1", "Ships"},
        {"BB_CH2_NOTREDAMME_SQUARE_HO_CANNOT", "The cannon needs a spark."},
        {"BB_CH2_NOTREDAMME_SQUARE_HO_LION", "An eye of the lion is missing."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kNotreDammeSquareHOTopic(kSceneRank + 1, "scene CH2-NotreDammeSquare-SolventHO",
    [](SampleTree& tree) { writeSampleScene(tree, kNotreDammeSquareHO); });

} // namespace
} // namespace sampledata
