// The craft quarter's show wagon, the hidden-object scene played twice: every object its code names
// for both passes, the idle animations over the fan, rat, clown, dog and butterfly, the book with its
// nippers animation and patches, the clown box with its opening animation and patches, the casket
// and the drum with theirs, the five tools with their shadows, the tarot and butterfly groups, the
// list's titles, the remarks of the targets and the texts of the tutorial's three steps. The clown
// box and the lever stand where the tutorial's arrows point.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

// Fill of every patch picture in the wagon: the closed book and chest covers, the missing-stone
// and missing-key spots, the clown box cover and lever spots, and the full drum.
constexpr uint32_t kCraftQuarterVanHOPatch = KImage::pixel(70, 50, 40, 255);

// Hidden-object table for both passes. Each object with hoIsInContainer (the death tarot card, the
// clown, the eye, the lily) shares its centre with a 120 by 60 patch on layer 3 that covers it
// until its container is opened. CATHCER_VALVE_APP and CATHCER_BOX_CLICK share one rectangle and
// layer. The nippers, the clown-box lever and the drumstick each have a shadow (_s) drawn 31 to 35
// pixels below the tool. OBJECT_GROUP_1 and OBJECT_GROUP_2 are list titles only. The tarot and
// butterfly pictures carry the matching _1 and _2 suffixes.
const SampleScene kCraftQuarterVan{
    "CH1-CraftQuarter-VanHO-New",
    {
        {"Picture", "CH1-CraftQuarter-VanHO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "inv_CH1-CARNIVAL-MASK_o", 859, 343, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "inv_CH1-RIBBON_o", 530, 340, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        // Pass 1.
        {"Picture", "CH1-CraftQuarter-VanHO_blue-bottle-ho1_o", 90, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_cookies-ho1_o", 200, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_star-ho1_o", 310, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_binocular-ho1_o", 420, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_tambourine-ho1_o", 530, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_horseshoe-ho1_o", 640, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_scissors-ho1_o", 750, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_fan-ho1_o", 1010, 120, 70, 60, kHiddenObjectItemColour, "layer=\"4\""},
        {"VertexAnimObj", "VEER_VAO", 1010, 120, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"6\""},
        {"Picture", "CH1-CraftQuarter-VanHO_rat-ho1_o", 1150, 120, 70, 60, kHiddenObjectItemColour, "layer=\"4\""},
        {"VertexAnimObj", "RAT_VAO", 1150, 120, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"6\""},
        {"Picture", "CH1-CraftQuarter-VanHO_tarot-tower-ho1_1", 90, 240, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        // The book: the nippers free the gem, the gem closes the book's lock, a click opens it.
        {"Picture", "CH1-CraftQuarter-VanHO_tarot-death-ho1_1", 600, 450, 60, 50, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_close-book-patch-ho1_z", 600, 450, 120, 60, kCraftQuarterVanHOPatch, "layer=\"3\""},
        {"Picture", "CH1-CraftQuarter-VanHO_book-without-stone-patch-ho1_f", 650, 515, 40, 30, kCraftQuarterVanHOPatch, "layer=\"3\""},
        {"VertexAnimObj", "KYSACHKI_KAMEN_VAO", 560, 490, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"6\""},
        {"CatcherClick", "CATHCER_NIPPERS_CLICK", 560, 547, 70, 50, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_BOOK_CLICK", 640, 547, 70, 50, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_BOOK_CLICK_SEC", 600, 547, 150, 50, 0, "layer=\"2\""},
        // The clown box: the lever goes in, a click lifts the cover and the clown springs out.
        {"Picture", "CH1-CraftQuarter-VanHO_clown-ho1_o", 369, 480, 60, 50, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"4\""},
        {"VertexAnimObj", "KLOUNAYDL_VAO", 369, 480, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"6\""},
        {"VertexAnimObj", "KLOUNVISKAKIVAET_VAO", 369, 480, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"6\""},
        {"Picture", "CH1-CraftQuarter-VanHO_clown-box-cover-patch-ho1_f", 369, 480, 120, 60, kCraftQuarterVanHOPatch, "layer=\"3\""},
        {"Picture", "CH1-CraftQuarter-VanHO_clown-box-lever-push-ho1_f", 420, 515, 40, 30, kCraftQuarterVanHOPatch, "layer=\"3\""},
        {"Picture", "CH1-CraftQuarter-VanHO_clown-box-without-lever-patch-ho1_f", 320, 515, 40, 30, kCraftQuarterVanHOPatch, "layer=\"3\""},
        {"CatcherClick", "CATHCER_VALVE_APP", 369, 547, 150, 50, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_BOX_CLICK", 369, 547, 150, 50, 0, "layer=\"2\""},
        {"Picture", "CH1-CraftQuarter-VanHO_nippers-ho1_a", 1000, 470, 60, 50, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_nippers-ho1_s", 1000, 505, 60, 20, kPanelPlum, "layer=\"6\""},
        {"Picture", "CH1-CraftQuarter-VanHO_gem-ho1_a", 1100, 470, 40, 40, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_lever-for-clown-box-ho1_a", 894, 119, 60, 50, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_lever-for-clown-box-ho1_s", 894, 150, 60, 20, kPanelPlum, "layer=\"6\""},
        // Pass 2.
        {"Picture", "CH1-CraftQuarter-VanHO_spyglass-ho2_o", 200, 240, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_candle-ho2_o", 310, 240, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_belt-ho2_o", 420, 240, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_safepin-ho2_o", 530, 240, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_beetle-ho2_o", 640, 240, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_rose-ho2_o", 750, 240, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_comb-ho2_o", 90, 340, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_dog-ho2_o", 200, 340, 70, 60, kHiddenObjectItemColour, "layer=\"4\""},
        {"VertexAnimObj", "SOBAKA_VAO", 200, 340, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"6\""},
        {"Picture", "CH1-CraftQuarter-VanHO_butterfly-in-basket-ho2_2", 310, 340, 60, 50, kHiddenObjectItemColour, "layer=\"5\""},
        {"VertexAnimObj", "KRILYA_BABOCKI_VAO", 310, 340, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"3\""},
        {"Picture", "CH1-CraftQuarter-VanHO_butterfly-on-curtain-ho2_2", 420, 340, 60, 50, kHiddenObjectItemColour, "layer=\"5\""},
        // The casket: the key goes in, a click turns it and lifts the lid.
        {"Picture", "CH1-CraftQuarter-VanHO_eye-ho2_o", 800, 450, 60, 50, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_close-chest-patch_z", 800, 450, 120, 60, kCraftQuarterVanHOPatch, "layer=\"3\""},
        {"Picture", "CH1-CraftQuarter-VanHO_chest-without-key-patch_f", 850, 515, 40, 30, kCraftQuarterVanHOPatch, "layer=\"3\""},
        {"Picture", "CH1-CraftQuarter-VanHO_key-first-position-patch_f", 760, 515, 40, 30, kCraftQuarterVanHOPatch, "layer=\"3\""},
        {"CatcherClick", "CATHCER_KEY_APP", 760, 547, 70, 50, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_CASKET_CLICK", 800, 547, 150, 50, 0, "layer=\"2\""},
        // The drum: the stick beats it open.
        {"Picture", "CH1-CraftQuarter-VanHO_lily-ho2_o", 1150, 450, 60, 50, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_full-dram-patch_f", 1150, 450, 120, 60, kCraftQuarterVanHOPatch, "layer=\"3\""},
        {"VertexAnimObj", "Baraban_VAO", 1150, 480, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"6\""},
        {"CatcherClick", "CATHCER_DRUMSTICK_APP", 1150, 547, 150, 50, 0, "layer=\"2\""},
        {"Picture", "CH1-CraftQuarter-VanHO_key-ho2_a", 1000, 340, 40, 40, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_drum-stick-ho2_a", 1100, 340, 60, 40, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanHO_drum-stick-ho2_s", 1100, 375, 60, 20, kPanelPlum, "layer=\"6\""},
    },
    {
        {"inv_CH1-CARNIVAL-MASK_o", "Carnival mask"},
        {"inv_CH1-RIBBON_o", "Ribbon"},
        {"CH1-CraftQuarter-VanHO_fan-ho1_o", "Fan"},
        {"CH1-CraftQuarter-VanHO_clown-ho1_o", "Clown"},
        {"CH1-CraftQuarter-VanHO_rat-ho1_o", "Rat"},
        {"CH1-CraftQuarter-VanHO_blue-bottle-ho1_o", "Blue bottle"},
        {"CH1-CraftQuarter-VanHO_cookies-ho1_o", "Cookies"},
        {"CH1-CraftQuarter-VanHO_star-ho1_o", "Star"},
        {"CH1-CraftQuarter-VanHO_binocular-ho1_o", "Binoculars"},
        {"CH1-CraftQuarter-VanHO_tambourine-ho1_o", "Tambourine"},
        {"CH1-CraftQuarter-VanHO_horseshoe-ho1_o", "Horseshoe"},
        {"CH1-CraftQuarter-VanHO_scissors-ho1_o", "Scissors"},
        {"CH1-CraftQuarter-VanHO_OBJECT_GROUP_1", "Tarot cards"},
        {"CH1-CraftQuarter-VanHO_OBJECT_GROUP_2", "Butterflies"},
        {"CH1-CraftQuarter-VanHO_spyglass-ho2_o", "Spyglass"},
        {"CH1-CraftQuarter-VanHO_dog-ho2_o", "Dog"},
        {"CH1-CraftQuarter-VanHO_candle-ho2_o", "Candle"},
        {"CH1-CraftQuarter-VanHO_belt-ho2_o", "Belt"},
        {"CH1-CraftQuarter-VanHO_eye-ho2_o", "Eye"},
        {"CH1-CraftQuarter-VanHO_lily-ho2_o", "Lily"},
        {"CH1-CraftQuarter-VanHO_safepin-ho2_o", "Safety pin"},
        {"CH1-CraftQuarter-VanHO_beetle-ho2_o", "Beetle"},
        {"CH1-CraftQuarter-VanHO_rose-ho2_o", "Rose"},
        {"CH1-CraftQuarter-VanHO_comb-ho2_o", "Comb"},
        {"BB_CH1_CraftQuarter_HO_use_lever", "The box has no handle to wind it."},
        {"BB_CH1_CraftQuarter_HO_use_pliers", "The clasp is wired shut."},
        {"BB_CH1_CraftQuarter_HO_use_cristal", "The lock has an empty setting."},
        {"BB_CH1_CraftQuarter_HO_use_drum", "Something to beat it with would do."},
        {"BB_CH1_CraftQuarter_HO_use_key", "The casket is locked."},
        {"TT_TUTORIAL_HIDDANTACIDEN_OBJ", "Find the objects of the list in the picture."},
        {"TT_TUTORIAL_HIDDEN_INTERACTIVE", "Some objects are tools: take one and use it in the picture."},
        {"TT_TUTORIAL_HIDDEN_CONTAINER", "Some objects are shut in: open the box to reach them."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kCraftQuarterVanHOTopic(kSceneRank + 1, "scene CH1-CraftQuarter-VanHO-New",
                                                      [](SampleTree& tree) { writeSampleScene(tree, kCraftQuarterVan); });

} // namespace
} // namespace sampledata
