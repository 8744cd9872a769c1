// The craft quarter (locations/chapter1/CH1_CraftQuarterNew.h): the hide with the glasses, the van
// and its way into the hidden-object scene, the pottery workshop with its mould, the mask workbench,
// the quarter's smell, the perfume maker's house with its mini-game and workshop door, the ways on
// and back, and the explosion's rubble; its five close-ups, its texts, the sounds it plays by name,
// its ambient loop and the effect of its smell's flight.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneDoors.h"

#include <string>

namespace sampledata {
namespace {

// Fill colour of the main scene's full-screen background picture; KImage::pixel takes red, green,
// blue and alpha, here all opaque at 255.
constexpr uint32_t kCraftQuarterNewQuarter = KImage::pixel(95, 85, 70, 255);
// Fill of everything made of hide: the hide and its patch, the belt pictures on the bench and in
// the mask close-up, and the whole skin close-up's background.
constexpr uint32_t kCraftQuarterNewLeather = KImage::pixel(140, 95, 55, 255);
// Fill of the pottery picture, the pottery close-up's background and the clay that sits in the
// mould.
constexpr uint32_t kCraftQuarterNewClay = KImage::pixel(170, 110, 80, 255);
// Fill shared by the metal pieces: the mask frame and glasses frame, the half ring, the silver
// paint patch, the bust and the rivets.
constexpr uint32_t kCraftQuarterNewSilver = KImage::pixel(190, 190, 200, 255);
// Fill of the two tree pictures on layer 2, the lowest layer any picture of the main scene uses.
constexpr uint32_t kTree = KImage::pixel(60, 110, 60, 255);
// Fill of the shadows and of the dark covers that hide a piece until it is placed, such as the
// empty mould and the mask's glasses and belt patches.
constexpr uint32_t kCraftQuarterNewShadow = KImage::pixel(30, 30, 40, 255);
// Fill of the rubble patch left by the explosion, under the smoke particles and the half ring
// pick-up.
constexpr uint32_t kRubble = KImage::pixel(80, 70, 65, 255);

// Main scene table: its key, then its objects, then the texts for the whole quarter, close-ups
// included, since every close-up below has an empty text list. The full-screen background takes
// the highest layer, 31, and catchers sit on layers 2 to 6. CATCHER_VanCU and CATHCER_HO cover the
// same 140 by 170 area around 1000,470 and differ only in layer (2 and 5) and in what they open.
// Each closeUpId here must match the last part of a close-up key below, for example
// CH1-CraftQuarter-SkinCU.
const SampleScene kCraftQuarterScene{
    "CH1-CraftQuarterNew",
    {
        {"Picture", "CH1-CraftQuarter_background_f", 640, 384, 1280, 768, kCraftQuarterNewQuarter, "layer=\"31\""},
        // Behind the door of Tolvaren's workshop, which stands in front of the house.
        doorway("CH1-CraftQuarter_doorway_f", kTolvarenWorkshopDoor, "layer=\"28\""),
        // The ways on: the second craft street, the perfume maker's house and, once open, his workshop.
        {"CatcherTeleport", "CATHCER_TELEPORT_CRAFT_QUARTER2", 470, 220, 90, 180, 0,
         "sceneId=\"CH1-CraftQuarter2-New\" teleportDirection=\"6\" layer=\"5\""},
        {"Picture", "CH1-CraftQuarter_house_f", 640, 250, 260, 300, kPanelBrown, "layer=\"29\""},
        {"CatcherTeleport", "CATHCER_HOUSE_MG", 684, 240, 110, 120, 0,
         "sceneId=\"CH1-CraftQuarter-TolvarenHouseMG\" zoom=\"\" layer=\"5\""},
        {"CatcherTeleport", "CATHCER_TOLVARENWORK_SHOP", 680, 300, 100, 160, 0,
         "sceneId=\"CH2-TolvarenWorkshop\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"4\""},
        // The van.
        {"Picture", "CH1-CraftQuarter_van_f", 1000, 470, 300, 200, kPanelBlue, "layer=\"20\""},
        {"Picture", "CH1-CraftQuarter_close-van_f", 1000, 470, 120, 150, kPanelPlum, "layer=\"19\""},
        {"CatcherCloseUp", "CATCHER_VanCU", 1000, 470, 140, 170, 0,
         "closeUpId=\"CH1-CraftQuarter-VanCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherTeleport", "CATHCER_HO", 1000, 470, 140, 170, 0,
         "sceneId=\"CH1-CraftQuarter-VanHO-New\" zoom=\"\" layer=\"5\""},
        // The hide on its frame.
        {"Picture", "CH1-CraftQuarter_leather-part_f", 180, 420, 120, 160, kCraftQuarterNewLeather, "layer=\"18\""},
        {"Picture", "CH1-CraftQuarter_skin-piece-patch_f", 180, 500, 80, 40, kCraftQuarterNewLeather, "layer=\"17\""},
        {"CatcherCloseUp", "CATCHER_SkinCU", 180, 440, 150, 200, 0,
         "closeUpId=\"CH1-CraftQuarter-SkinCU\" frameType=\"square\" layer=\"2\""},
        // The pottery workshop and the brush that paints the bust.
        {"Picture", "CH1-CraftQuarter_pottery_f", 390, 330, 160, 160, kCraftQuarterNewClay, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_WORKSHOP", 390, 330, 160, 160, 0,
         "closeUpId=\"CH1-CraftQuarter-PotteryWorkshopCU\" frameType=\"square\" layer=\"2\""},
        {"VertexAnimObj", "VAO_BRUSH", 640, 384, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"1\""},
        // The workbench with the mask and what lies on it.
        {"Picture", "CH1-CraftQuarter_bench_f", 600, 530, 300, 110, kPanelBrown, "layer=\"20\""},
        {"Picture", "CH1-CraftQuarter_carnival-mask-patch_f", 600, 510, 80, 60, kPanelPlum, "layer=\"15\""},
        {"Picture", "CH1-CraftQuarter_frame-on-carnival-mask_f", 600, 500, 60, 20, kCraftQuarterNewSilver, "layer=\"14\""},
        {"Picture", "CH1-CraftQuarter_glasses-on-carnival-mask_f", 600, 500, 50, 14, kPanelBlue, "layer=\"13\""},
        {"Picture", "CH1-CraftQuarter_belt-on-carnival-mask_f", 600, 530, 90, 12, kCraftQuarterNewLeather, "layer=\"14\""},
        {"Picture", "CH1-CraftQuarter_glasses-patch_f", 500, 560, 40, 20, kPanelBlue, "layer=\"15\""},
        {"Picture", "CH1-CraftQuarter_glasses-frame-patch_f", 540, 565, 40, 20, kCraftQuarterNewSilver, "layer=\"15\""},
        {"Picture", "CH1-CraftQuarter_belt-patch_f", 680, 560, 70, 16, kCraftQuarterNewLeather, "layer=\"15\""},
        {"Picture", "CH1-CraftQuarter_hint-paper-patch_f", 715, 515, 50, 40, kPanelGreen, "layer=\"15\""},
        {"CatcherCloseUp", "CATCHER_MaskCU", 600, 530, 300, 110, 0,
         "closeUpId=\"CH1-CraftQuarter-MaskCU\" frameType=\"square\" layer=\"2\""},
        // The quarter's smell.
        {"CatcherClick", "CATHCER_SMELL", 300, 200, 110, 90, 0, "layer=\"5\""},
        {"MagicParticleObj", "SMEELS_PALTICLE", 300, 200, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""},
        // The explosion: its movie, the rubble with the half ring, and the closed way back.
        {"MovieObj", "BOOM", 640, 384, 640, 360, 0, "movieName=\"boom\" layer=\"1\""},
        {"Picture", "CH1-CraftQuarter_boom-patch_f", 370, 500, 160, 70, kRubble, "layer=\"16\""},
        {"CatcherClick", "CATHCER_CLICK_HOLE_EXP", 340, 500, 100, 70, 0, "layer=\"6\""},
        {"PickUpObj", "inv_CH3-HALF-RING-DOOR_o", 420, 505, 50, 36, kCraftQuarterNewSilver, "layer=\"4\""},
        {"MagicParticleObj", "EXPL_SMOKE", 370, 470, 0, 0, 0,
         "ptcName=\"ChimneySmoke\" changeDefaultPos=\"\" playAlways=\"\" layer=\"10\""},
        {"CatcherClick", "CATHCER_CLICK_BACK_TELEPORT", 600, 758, 470, 250, 0, "layer=\"5\""},
        // The trees that sway in front.
        {"Picture", "CH1-CraftQuarter_left-tree-programmer-animation_f", 100, 80, 220, 140, kTree, "layer=\"2\""},
        {"Picture", "CH1-CraftQuarter_right-tree-programmer-animation_f", 1180, 80, 220, 140, kTree, "layer=\"2\""},
    },
    {
        {"BB_C1_CRAFTS_SKIN_CU_OPEN", "A fine piece of leather."},
        {"BB_C1_CRAFTS_SKIN_CU_CLICK", "I need something sharp to cut it."},
        {"BB_C1_CRAFTS_SKIN_CU_POSTER_INFO", "The tanners' guild meets on Thursdays."},
        {"BB_C1_CRAFTS_TELEGA_CLICK", "The van's lock has a strange shape."},
        {"BB_C1_CRAFTS_WORKSHOP_CU_CLICK", "A potter's workshop."},
        {"BB_C1_CRAFTS_NEED_COMPONENT", "Something is still missing for the mould."},
        {"BB_C1_CRAFTS_NOTE_BUSTS", "Silver busts, made to order."},
        {"BB_C1_CRAFTS_EXPLOSION_HOLE", "Nothing but rubble."},
        {"BB_C1_CRAFTS_EXIT", "The way back is blocked."},
        {"BB_C1_CRAFTS2_MUSK_SMELL", "A scent of musk."},
        {"BB_C1_CRAFTS_MASK_CU_OPEN", "A workbench for masks."},
        {"BB_C1_CRAFTS_NEED_HINT_NOTE", "I do not know yet what to make here."},
        {"BB_C1_CRAFTS_NEED_TWO_GLASS", "I need both lenses."},
        {"BB_C1_CRAFTS_MASK_CU_CLICK_NEED_MORE", "I need more parts for the mask."},
        {"BB_C1_CRAFTS_MASK_CU_CLICK", "The mask is not finished yet."},
        {"BB_C1_CRAFTS_MASK_HINT_CLICK", "The drawing of a plague doctor's mask."},
        {"bb_here_need_else_first", "Something else has to go here first."},
        {"TT_TUTORIAL_HIDDEN_SHOW", "Click here to search the van."},
    },
    {},
};

// Skin close-up, keyed as the main scene's key plus /closeups/ plus the closeUpId that
// CATCHER_SkinCU names. The knife animation starts on its first frame, and CATHCER_CLICK_SKIN
// covers it with a 220 by 260 area. The glasses pick-up has layer 1, the lowest here. The poster
// picture and CATCHER_CU_AD_READ share one 110 by 140 rectangle. The poster's remark,
// BB_C1_CRAFTS_SKIN_CU_POSTER_INFO, lives in the main scene's text table.
const SampleScene kCraftQuarterNewSkinCloseUp{
    "CH1-CraftQuarterNew/closeups/CH1-CraftQuarter-SkinCU",
    {
        {"Picture", "CH1-CraftQuarter-SkinCU_background_f", 640, 340, 560, 420, kCraftQuarterNewLeather, "layer=\"6\""},
        {"VertexAnimObj", "CraftQuarterSkinKnife_VAO", 560, 340, 0, 0, 0,
         "animName=\"door\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"4\""},
        {"CatcherClick", "CATHCER_CLICK_SKIN", 560, 340, 220, 260, 0, "layer=\"2\""},
        {"PickUpObj", "inv_CH1-GLASSES_o", 800, 470, 90, 50, kPanelBlue, "layer=\"1\""},
        {"Picture", "CH1-CraftQuarter-SkinCU_poster_f", 810, 250, 110, 140, kPanelGreen, "layer=\"5\""},
        {"CatcherClick", "CATCHER_CU_AD_READ", 810, 250, 110, 140, 0, "layer=\"2\""},
    },
    {},
    {},
};

// Van close-up: CATHCER_CLICK_VAN is centred on the same point as the picture without the treble
// clef, 700,330, but is 110 by 130 against its 70 by 90, so clicks near the edge of that picture
// still land.
const SampleScene kVanCloseUp{
    "CH1-CraftQuarterNew/closeups/CH1-CraftQuarter-VanCU",
    {
        {"Picture", "CH1-CraftQuarter-VanCU_background_f", 640, 340, 560, 420, kPanelBlue, "layer=\"6\""},
        {"Picture", "CH1-CraftQuarter-VanCU_close-door_f", 640, 340, 300, 380, kPanelPlum, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-VanCU_without-treble-clef_f", 700, 330, 70, 90, kCraftQuarterNewShadow, "layer=\"4\""},
        {"CatcherClick", "CATHCER_CLICK_VAN", 700, 330, 110, 130, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Pottery close-up. The mould is a stack centred on 640,380 from the bust on layer 7 down to the
// empty form on layer 3. Each lower picture is larger (130x160, 150x180, 160x190, 170x200), so
// each covers the one above. CATHCER_CLICK matches the empty form's 170 by 200 area.
// CATCHER_GET_BUST sits higher, at 640,300, on layer 1. The note catcher opens
// CH1-CraftQuarter-PotteryWorkshopCUnote, the next table, written by the same loop as the other
// close-ups.
const SampleScene kPotteryCloseUp{
    "CH1-CraftQuarterNew/closeups/CH1-CraftQuarter-PotteryWorkshopCU",
    {
        {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_background_f", 640, 340, 620, 440, kCraftQuarterNewClay, "layer=\"8\""},
        {"CatcherClick", "CATHCER_WORKSHOP_CLICK", 640, 200, 600, 100, 0, "layer=\"3\""},
        // The slot the components go into, and the mould.
        {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_slot_f", 430, 400, 110, 110, kPanelBrown, "layer=\"7\""},
        {"CatcherClick", "CATHCER_CLICK_INSERT_COIN", 430, 400, 120, 120, 0, "layer=\"2\""},
        {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_silver-paint-patch_f", 430, 460, 60, 30, kCraftQuarterNewSilver,
         "layer=\"6\""},
        {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_bust_f", 640, 380, 130, 160, kCraftQuarterNewSilver, "layer=\"7\""},
        {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_paint-right-patch_f", 680, 380, 40, 100, kPanelBlue,
         "layer=\"6\""},
        {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_paint-left-patch_f", 600, 380, 40, 100, kPanelBlue,
         "layer=\"6\""},
        {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_paint-top-patch_f", 640, 320, 100, 40, kPanelBlue,
         "layer=\"6\""},
        {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_form-combined_f", 640, 380, 150, 180, kPanelBrown,
         "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_clay-in-the-form_f", 640, 380, 160, 190, kCraftQuarterNewClay, "layer=\"4\""},
        {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_empty-form_f", 640, 380, 170, 200, kCraftQuarterNewShadow, "layer=\"3\""},
        {"CatcherClick", "CATHCER_CLICK", 640, 380, 170, 200, 0, "layer=\"2\""},
        {"CatcherClick", "CATCHER_GET_BUST", 640, 300, 130, 80, 0, "layer=\"1\""},
        // The brush that waits beside the mould, its shadow, the rivets, and the order note.
        {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_brush_s", 830, 480, 110, 30, kCraftQuarterNewShadow, "layer=\"6\""},
        {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_brush_a", 830, 470, 110, 30, kPanelGreen, "layer=\"5\""},
        {"PickUpObj", "inv_CH1-RIVETS_o", 450, 520, 70, 40, kCraftQuarterNewSilver, "layer=\"1\""},
        {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_note_f", 850, 300, 90, 110, kPanelGreen, "layer=\"6\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_NOTE", 850, 300, 90, 110, 0,
         "closeUpId=\"CH1-CraftQuarter-PotteryWorkshopCUnote\" frameType=\"square\" layer=\"1\""},
    },
    {},
    {},
};

// The order note's own close-up, opened from inside the pottery close-up. Its key still sits
// directly under the main scene's closeups folder, not under the pottery close-up. The picture and
// its catcher share one 380 by 420 rectangle.
const SampleScene kPotteryNoteCloseUp{
    "CH1-CraftQuarterNew/closeups/CH1-CraftQuarter-PotteryWorkshopCUnote",
    {
        {"Picture", "CH1-CraftQuarter-PotteryWorkshopCUnote_note_f", 640, 340, 380, 420, kPanelGreen, "layer=\"3\""},
        {"CatcherClick", "CATHCER_CLICK_note", 640, 340, 380, 420, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Mask close-up. Each piece on the bench is a pair: the shadow (_s) sits at y 510 on layer 5, and
// the piece itself (_a) sits 10 pixels higher on layer 4. The drawing's patch is 10 pixels larger
// on each axis than the drawing and lies one layer below it.
const SampleScene kMaskCloseUp{
    "CH1-CraftQuarterNew/closeups/CH1-CraftQuarter-MaskCU",
    {
        {"Picture", "CH1-CraftQuarter-MaskCU_background_f", 640, 340, 640, 440, kPanelBrown, "layer=\"9\""},
        {"CatcherClick", "CATHCER_MASK_PUT_ITEMS", 640, 460, 600, 180, 0, "layer=\"3\""},
        // The mask with what is drawn on it, each under its cover until it is on.
        {"Picture", "CH1-CraftQuarter-MaskCU_mask_f", 560, 300, 200, 200, kPanelPlum, "layer=\"8\""},
        {"Picture", "CH1-CraftQuarter-MaskCU_glasses-in-the-mask-patch_f", 560, 280, 120, 40, kCraftQuarterNewShadow, "layer=\"6\""},
        {"Picture", "CH1-CraftQuarter-MaskCU_glasses-frame-in-the-mask-patch_f", 560, 280, 140, 50, kCraftQuarterNewShadow,
         "layer=\"7\""},
        {"Picture", "CH1-CraftQuarter-MaskCU_belt-in-the-mask-patch_f", 560, 360, 180, 30, kCraftQuarterNewShadow, "layer=\"6\""},
        {"Picture", "CH1-CraftQuarter-MaskCU_carnival-mask-patch_f", 560, 300, 210, 210, kPanelBrown, "layer=\"5\""},
        {"CatcherClick", "CATHCER_MASK_MAKE", 560, 300, 200, 200, 0, "layer=\"2\""},
        // The drawing of the mask.
        {"Picture", "CH1-CraftQuarter-MaskCU_hint-paper_f", 830, 250, 110, 140, kPanelGreen, "layer=\"8\""},
        {"Picture", "CH1-CraftQuarter-MaskCU_hint-paper-patch_f", 830, 250, 120, 150, kPanelBrown, "layer=\"7\""},
        {"CatcherClick", "CATHCER_MASK_HINT", 830, 250, 110, 140, 0, "layer=\"2\""},
        // The pieces lying on the bench, each with its shadow.
        {"Picture", "CH1-CraftQuarter-MaskCU_glasses_s", 440, 510, 90, 20, kCraftQuarterNewShadow, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-MaskCU_glasses_a", 440, 500, 90, 40, kPanelBlue, "layer=\"4\""},
        {"Picture", "CH1-CraftQuarter-MaskCU_glasses-frame_s", 640, 510, 100, 20, kCraftQuarterNewShadow, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-MaskCU_glasses-frame_a", 640, 500, 100, 40, kCraftQuarterNewSilver, "layer=\"4\""},
        {"Picture", "CH1-CraftQuarter-MaskCU_belt_s", 840, 510, 130, 20, kCraftQuarterNewShadow, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter-MaskCU_belt_a", 840, 500, 130, 30, kCraftQuarterNewLeather, "layer=\"4\""},
    },
    {},
    {},
};

// The sounds the craft quarter plays by name.
const std::vector<const char*> kCraftQuarterNewSounds = {
    "ch1_craft_quarter/leather_cut",    "ch1_craft_quarter/click_leather",     "ch1_craft_quarter/insert_open_wood",
    "ch1_craft_quarter/pottery_clank",  "ch1_craft_quarter/pottery_remove",    "ch1_craft_quarter/insert_clay",
    "ch1_craft_quarter/set_brush",      "ch1_craft_quarter/set_med_on_wood_2", "ch1_craft_quarter/paint_statue",
    "ch1_craft_quarter/lens",           "ch1_craft_quarter/glasses_insert",    "ch1_craft_quarter/mask",
    "ch1_craft_quarter/leather",
};

// Writes everything the craft quarter needs into the tree: its six scene tables, its named sounds,
// its ambient loop and the smell's flight effect.
void writeCraftQuarter(SampleTree& tree)
{
    // A new close-up table must be added to this list, or it is never written, even though a
    // catcher can still name it.
    for (const SampleScene* scene : {&kCraftQuarterScene, &kCraftQuarterNewSkinCloseUp, &kVanCloseUp, &kPotteryCloseUp,
                                     &kPotteryNoteCloseUp, &kMaskCloseUp})
        writeSampleScene(tree, *scene);
    // All thirteen names in kCraftQuarterNewSounds are written with the same three parameters.
    writeSceneSoundEffects(tree, kCraftQuarterNewSounds, {420.0, 40.0, 0.2});
    // The ambient loop goes to a fixed path obtained through tree.at, rather than being derived
    // from the scene key.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients_ch1/town_right.ogg"), {2, 44100, {150.0, 190.0}, 0.15},
                             2.0);
    // The flight is keyed by CH1-CraftQuarter2-New, the same scene that
    // CATHCER_TELEPORT_CRAFT_QUARTER2 leads to.
    writeSmellFlight(tree, "CH1-CraftQuarter2-New");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kCraftQuarterTopic(kSceneRank + 1, "scene CH1-CraftQuarterNew", writeCraftQuarter);

} // namespace
} // namespace sampledata
