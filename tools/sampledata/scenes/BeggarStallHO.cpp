// The beggars' stall hidden-object scene, played twice: every object its code names for both passes,
// the flower with its animations and water, the piggy bank with its weight animation, the hat with
// its two patches, the book with its animation and open page, the five tools with their shadows, the
// digit and leaf groups and the list's titles.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

// Describes one hidden-object scene as a table of rows and registers a topic that writes it into
// the sample tree. kBeggarStall holds three lists: the scene's objects, its text pairs of id and
// wording, and an empty third list. The topic's writer passes the table to writeSampleScene. The
// patch colour declared here fills the pictures whose names mark a full or patched state: the full
// piggy bank, the two hat patches and the open book.
constexpr uint32_t kBeggarStallHOPatch = KImage::pixel(70, 50, 40, 255);

// Each object row gives a type, an id, a position, a size, a fill colour and an attribute string.
// The 1280 by 768 background sits at (640, 384), half its size, and has the highest layer in the
// table. The listed items stand in two grids with a 110 step in x: eleven at y=110 and eleven at
// y=220, each running from x=90 to x=1190. The four items marked hoIsInContainer sit at y=540 on
// their catchers' x positions: coin with the pig, flower, hat, and jester with the book. Catchers
// and animations have zero colour, and the animations also have zero size. In the text list, the
// two OBJECT_GROUP ids carry the Digits and Leaves titles, and the four BB ids carry the hints for
// the water, the weight, the book and the hat.
const SampleScene kBeggarStall{
    "CH1-BeggarQuarter-HOdouble",
    {
        {"Picture", "CH1-BeggarQuarter-HOdouble_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "inv_CH1-SEALING-WAX_o", 90, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "inv_CH1-CADUCEUS_o", 200, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_lamp-ho1_o", 310, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_sword-ho1_o", 420, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_pincers-ho1_o", 530, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_cone-ho1_o", 640, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_lizard-ho1_o", 750, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_duck-ho1_o", 860, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_bobbers-ho1_o", 970, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_boll-ho1_o", 1080, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_6-digits-ho1_2", 1190, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_7-digits-ho1_2", 90, 220, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_carrots-ho2_o", 200, 220, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_dice-ho2_o", 310, 220, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_spoon-ho2_o", 420, 220, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_bell-ho2_o", 530, 220, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_chaplet-ho2_o", 640, 220, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_star-ho2_o", 750, 220, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_cameo-ho2_o", 860, 220, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_frog-ho2_o", 970, 220, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_leaf-top-ho2_1", 1080, 220, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_leaf-bottom-ho2_1", 1190, 220, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_coin-ho1_o", 300, 540, 70, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_flower-ho1_o", 120, 540, 70, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_hat-ho2_o", 520, 540, 70, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_jester-ho2_o", 720, 540, 70, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"CatcherClick", "CATCHER_FLOWER", 120, 540, 140, 120, 0, "layer=\"6\""},
        {"CatcherClick", "CATCHER_FLOWER_TAKE", 120, 500, 140, 120, 0, "layer=\"6\""},
        {"VertexAnimObj", "WATERING_CAN_VAO", 160, 470, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"3\""},
        {"VertexAnimObj", "FLOWER_VAO", 120, 480, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"3\""},
        {"VertexAnimObj", "LEAFS_VAO", 100, 500, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"3\""},
        {"MagicParticleObj", "WATER_PARTICLE", 130, 470, 0, 0, 0, "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"3\""},
        {"CatcherClick", "CATCHER_PIG", 300, 540, 140, 120, 0, "layer=\"6\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_full-pig-ho1_f", 300, 540, 120, 90, kBeggarStallHOPatch, "layer=\"4\""},
        {"VertexAnimObj", "WEIGHT_VAO", 300, 480, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"3\""},
        {"CatcherClick", "CATCHER_HAT", 520, 540, 140, 120, 0, "layer=\"6\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_hat-without-feather-patch_f", 490, 500, 50, 40, kBeggarStallHOPatch, "layer=\"4\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_hat-without-buckle-patch_f", 550, 580, 50, 30, kBeggarStallHOPatch, "layer=\"4\""},
        {"CatcherClick", "CATCHER_BOOK", 720, 540, 140, 120, 0, "layer=\"6\""},
        {"VertexAnimObj", "BOOK_VAO", 720, 480, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"3\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_open-book-ho2_f", 720, 560, 140, 80, kBeggarStallHOPatch, "layer=\"6\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_watering-can-ho1_a", 880, 540, 80, 60, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_greater-weight-ho1_a", 980, 540, 60, 60, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_feather-for-hat-ho2_a", 1070, 540, 60, 60, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_buckle-from-hat-ho2_a", 1150, 540, 50, 50, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_buckle-from-hat-ho2_s", 1150, 575, 50, 20, kPanelPlum, "layer=\"6\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_knife-ho2_a", 1230, 540, 40, 70, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-HOdouble_knife-ho2_s", 1230, 585, 40, 20, kPanelPlum, "layer=\"6\""},
    },
    {
        {"inv_CH1-SEALING-WAX_o", "Sealing wax"},
        {"inv_CH1-CADUCEUS_o", "Caduceus"},
        {"CH1-BeggarQuarter-HOdouble_coin-ho1_o", "Coin"},
        {"CH1-BeggarQuarter-HOdouble_flower-ho1_o", "Flower"},
        {"CH1-BeggarQuarter-HOdouble_lamp-ho1_o", "Lamp"},
        {"CH1-BeggarQuarter-HOdouble_sword-ho1_o", "Sword"},
        {"CH1-BeggarQuarter-HOdouble_pincers-ho1_o", "Pincers"},
        {"CH1-BeggarQuarter-HOdouble_cone-ho1_o", "Cone"},
        {"CH1-BeggarQuarter-HOdouble_lizard-ho1_o", "Lizard"},
        {"CH1-BeggarQuarter-HOdouble_duck-ho1_o", "Duck"},
        {"CH1-BeggarQuarter-HOdouble_bobbers-ho1_o", "Bobbers"},
        {"CH1-BeggarQuarter-HOdouble_boll-ho1_o", "Boll"},
        {"CH1-BeggarQuarter-HOdouble_jester-ho2_o", "Jester"},
        {"CH1-BeggarQuarter-HOdouble_carrots-ho2_o", "Carrots"},
        {"CH1-BeggarQuarter-HOdouble_hat-ho2_o", "Hat"},
        {"CH1-BeggarQuarter-HOdouble_dice-ho2_o", "Dice"},
        {"CH1-BeggarQuarter-HOdouble_spoon-ho2_o", "Spoon"},
        {"CH1-BeggarQuarter-HOdouble_bell-ho2_o", "Bell"},
        {"CH1-BeggarQuarter-HOdouble_chaplet-ho2_o", "Chaplet"},
        {"CH1-BeggarQuarter-HOdouble_star-ho2_o", "Star"},
        {"CH1-BeggarQuarter-HOdouble_cameo-ho2_o", "Cameo"},
        {"CH1-BeggarQuarter-HOdouble_frog-ho2_o", "Frog"},
        {"CH1-BeggarQuarter-HOdouble_OBJECT_GROUP_2", "Digits"},
        {"CH1-BeggarQuarter-HOdouble_OBJECT_GROUP_1", "Leaves"},
        {"BB_CH1_BeggarQuarter_HO_use_bailer", "The flower is thirsty."},
        {"BB_CH1_BeggarQuarter_HO_use_weight", "The piggy bank is too strong for my hands."},
        {"BB_CH1_BeggarQuarter_HO_use_book", "The pages are stuck together."},
        {"BB_CH1_BeggarQuarter_HO_use_hat", "The hat lacks something."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kBeggarStallHOTopic(kSceneRank + 1, "scene CH1-BeggarQuarter-HOdouble",
                                                [](SampleTree& tree) { writeSampleScene(tree, kBeggarStall); });

} // namespace
} // namespace sampledata
