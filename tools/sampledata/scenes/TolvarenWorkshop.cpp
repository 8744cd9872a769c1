// The workshop above the basement (locations/chapter2/CH2_TolvarenWorkshop.h): the bill with its
// recipe, the card box with the ticket, the present with the nightingale, the rust and its smell, the
// way into the bowl's hidden-object scene, the door down to the basement with the paper laid on its
// lock, and the basement's video; its four close-ups, its texts, the sounds it plays by name, its
// ambient loop, the video's music and the smell's flight.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

// Fills only the full-screen background.
constexpr uint32_t kTolvarenWorkshopWorkshop = KImage::pixel(85, 70, 60, 255);
// Wood fill of the card box and the shelf in the room, and of the box, lock and present backdrops
// in their close-ups.
constexpr uint32_t kTolvarenWorkshopWood = KImage::pixel(125, 85, 50, 255);
// Paper fill of the clean-paper patch, the bill and the ticket patch in the room, and of the bill,
// the ticket and the clean-paper patch in the close-ups.
constexpr uint32_t kTolvarenWorkshopPaper = KImage::pixel(225, 215, 180, 255);
// Fills the sketch patch, which shares the clean-paper patch's spot and size in the room on layer
// 7 against the paper's 8. It also fills the seven sketch patches of the door close-up.
constexpr uint32_t kGraphite = KImage::pixel(70, 70, 80, 255);
// Fill of the closed card box, both in the room and in its close-up.
constexpr uint32_t kCard = KImage::pixel(170, 60, 60, 255);
// Fills the rust picture and the door close-up's closed lock.
constexpr uint32_t kTolvarenWorkshopIron = KImage::pixel(90, 90, 100, 255);
// Brass of the nightingale in the room and in the present close-up, and of the key patch on the
// lock.
constexpr uint32_t kTolvarenWorkshopBrass = KImage::pixel(200, 160, 40, 255);
// Used for the empty states: the card box without its opener and the lock without its key.
constexpr uint32_t kTolvarenWorkshopEmpty = KImage::pixel(30, 30, 35, 255);
// Ribbon of the wrapped present, both in the room and in its close-up.
constexpr uint32_t kRibbon = KImage::pixel(160, 60, 150, 255);
// Ink of the eight strips on the bill. They are Picture rows rather than TextObj rows, so they
// carry no text ids.
constexpr uint32_t kTolvarenWorkshopInk = KImage::pixel(40, 40, 90, 255);

// The workshop's vertex animations: the shared tool step or the pencil (with their markers) stands in.

const SampleScene kTolvarenWorkshopWorkshopScene{
    "CH2-TolvarenWorkshop",
    {
        {"Picture", "CH2-TolvarenWorkshop_background_f", 640, 384, 1280, 768, kTolvarenWorkshopWorkshop, "layer=\"31\""},
        // The door down to the basement, the paper on its lock, and a second way down the scene
        // describes for itself.
        {"CatcherClick", "CATHCER_TELEPORT_BASEMENT", 600, 300, 90, 190, 0,
         "sceneId=\"CH2-Basement\" transitToSceneActivator=\"\" layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop_clean-paper-patch_f", 632, 290, 30, 40, kTolvarenWorkshopPaper, "layer=\"8\""},
        {"Picture", "CH2-TolvarenWorkshop_scetch-patch_f", 632, 290, 30, 40, kGraphite, "layer=\"7\""},
        {"CatcherCloseUp", "CATCHER_CU_DOOR", 632, 290, 36, 50, 0,
         "closeUpId=\"CH2-TolvarenWorkshop-DoorCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherClick", "CATHER_FAKE_BASEMENT", 770, 420, 80, 60, 0, "layer=\"5\""},
        {"MovieObj", "BASE_MOVIE", 640, 384, 1280, 768, 0, "movieName=\"CH2-TolvarenWorkshop_Basement\" layer=\"1\""},
        // The bill with the recipes.
        {"Picture", "CH2-TolvarenWorkshop_bill_f", 250, 360, 120, 90, kTolvarenWorkshopPaper, "layer=\"25\""},
        {"CatcherCloseUp", "CATCHER_CU_CHECK", 250, 360, 130, 100, 0,
         "closeUpId=\"CH2-TolvarenWorkshop-CheckCU\" frameType=\"square\" layer=\"2\""},
        // The card box and the ticket beside it.
        {"Picture", "CH2-TolvarenWorkshop_card-box_f", 420, 490, 140, 80, kTolvarenWorkshopWood, "layer=\"25\""},
        {"Picture", "CH2-TolvarenWorkshop_card-box-close_f", 420, 490, 140, 80, kCard, "layer=\"20\""},
        {"Picture", "CH2-TolvarenWorkshop_ticket-patch_f", 520, 510, 40, 30, kTolvarenWorkshopPaper, "layer=\"18\""},
        {"CatcherCloseUp", "CATCHER_CU_CARDBOX", 445, 495, 200, 100, 0,
         "closeUpId=\"CH2-TolvarenWorkshop-CardBoxCU\" frameType=\"square\" layer=\"2\""},
        // The present with the nightingale inside.
        {"Picture", "CH2-TolvarenWorkshop_nightingale_f", 950, 470, 50, 40, kTolvarenWorkshopBrass, "layer=\"22\""},
        {"Picture", "CH2-TolvarenWorkshop_present-patch_f", 950, 470, 120, 100, kRibbon, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_CU_PRESENT", 950, 470, 130, 110, 0,
         "closeUpId=\"CH2-TolvarenWorkshop-PresentCU\" frameType=\"square\" layer=\"2\""},
        // The rust and its smell.
        {"Picture", "CH2-TolvarenWorkshop_rust_f", 1110, 300, 100, 80, kTolvarenWorkshopIron, "layer=\"25\""},
        {"CatcherClick", "CATCHER_SMELL_RUST", 1110, 300, 100, 80, 0, "layer=\"5\""},
        {"MagicParticleObj", "SMEELS_PALTICLE", 1110, 300, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""},
        // The bowl's hidden-object scene on the shelf.
        {"Picture", "CH2-TolvarenWorkshop_shelf_f", 380, 190, 160, 110, kTolvarenWorkshopWood, "layer=\"25\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_HO", 380, 190, 160, 110, 0,
         "sceneId=\"CH2-TolvarenWorkshop-BowlHO\" zoom=\"\" layer=\"5\""},
    },
    {
        {"BB_CH2_TOLVARENWORKSHOP_CHECK_CU_OPEN", "A bill... with recipes on it."},
        {"BB_CH2_TOLVARENWORKSHOP_CARDBOX_CU_OPEN", "A card box. It needs an opener card."},
        {"BB_CH2_TOLVARENWORKSHOP_CARDBOX_CU_CLICK", "It will not open by hand."},
        {"BB_CH2_TOLVARENWORKSHOP_DOOR_CU_OPEN", "The lock of the basement door."},
        {"BB_CH2_TOLVARENWORKSHOP_DOOR_CU_CLICK", "I need a key that fits any lock."},
        {"CH2_TOLVAREN_WORKSHOP_NO_CLEAN_PAPER_CLICK", "A sheet of paper would take the lock's shape."},
        {"CH2_TOLVAREN_WORKSHOP_NO_PENCIL_CLICK", "Something to hatch the paper with."},
        {"BB_CH2_TOLVARENWORKSHOP_PRESENT_CU_OPEN", "A wrapped present."},
        {"BB_CH2_TOLVARENWORKSHOP_PRESENT_CU_CLICK", "The ribbon is tied too tight."},
        {"BB_CH2_TOLVARENWORKSHOP_RUST_SMELL", "It smells of rust."},
    },
    {},
};

// The bill close-up sits at the path whose last part is the closeUpId of CATCHER_CU_CHECK. The
// five recipe strips step 30 from y 180 to 300, and the three reckoning strips step from 410 to
// 470. The recipe and reckoning catchers each add 5 on every side of the picture they cover: 180
// by 130 over 170 by 120, and 390 by 130 over 380 by 120.
const SampleScene kBillCloseUp{
    "CH2-TolvarenWorkshop/closeups/CH2-TolvarenWorkshop-CheckCU",
    {
        {"Picture", "CH2-TolvarenWorkshop-CheckCU_bill_f", 640, 340, 460, 420, kTolvarenWorkshopPaper, "layer=\"9\""},
        {"Picture", "CH2-TolvarenWorkshop-CheckCU_recept-02-corrosion-potion_f", 520, 230, 170, 120, kPanelPlum,
         "layer=\"6\""},
        {"Picture", "TEXT_RECIPE_1", 760, 180, 220, 26, kTolvarenWorkshopInk, "layer=\"5\""},
        {"Picture", "TEXT_RECIPE_2", 760, 210, 220, 26, kTolvarenWorkshopInk, "layer=\"5\""},
        {"Picture", "TEXT_RECIPE_3", 760, 240, 220, 26, kTolvarenWorkshopInk, "layer=\"5\""},
        {"Picture", "TEXT_RECIPE_4", 760, 270, 220, 26, kTolvarenWorkshopInk, "layer=\"5\""},
        {"Picture", "TEXT_RECIPE_5", 760, 300, 220, 26, kTolvarenWorkshopInk, "layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop-CheckCU_reckoning_f", 640, 440, 380, 120, kPanelBrown, "layer=\"7\""},
        {"Picture", "TEXT_1", 640, 410, 220, 26, kTolvarenWorkshopInk, "layer=\"5\""},
        {"Picture", "TEXT_2", 640, 440, 220, 26, kTolvarenWorkshopInk, "layer=\"5\""},
        {"Picture", "TEXT_3", 640, 470, 220, 26, kTolvarenWorkshopInk, "layer=\"5\""},
        {"CatcherClick", "CATHCER_CHECK_RECIPE_TAKE", 520, 230, 180, 130, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_CHECK_RECKONING_CLICK", 640, 440, 390, 130, 0, "layer=\"1\""},
        // The clean sheet lies on the bill beside the recipe, not under the catchers that come before it.
        {"CatcherClick", "CATHCER_CHECK_CLICK", 780, 240, 180, 150, 0, "layer=\"2\""},
    },
    {},
    {},
};

// In the card box close-up, the whole-box catcher matches the 460 by 360 box rectangle. The ticket
// catcher sits 20 right of the ticket picture, with the same height but 20 narrower. Taking x as
// the centre, the glue pickup, from 620 to 700, overlaps the ticket's left part, which reaches
// from 660 to 780.
const SampleScene kCardBoxCloseUp{
    "CH2-TolvarenWorkshop/closeups/CH2-TolvarenWorkshop-CardBoxCU",
    {
        {"Picture", "CH2-TolvarenWorkshop-CardBoxCU_box_f", 640, 340, 460, 360, kTolvarenWorkshopWood, "layer=\"9\""},
        {"Picture", "CH2-TolvarenWorkshop-CardBoxCU_ticket_f", 720, 360, 120, 70, kTolvarenWorkshopPaper, "layer=\"8\""},
        {"PickUpObj", "inv_CH2-GLUE_o", 660, 360, 80, 60, kPanelGreen, "layer=\"3\""},
        {"Picture", "CH2-TolvarenWorkshop-CardBoxCU_close-box_f", 640, 340, 460, 360, kCard, "layer=\"2\""},
        {"Picture", "CH2-TolvarenWorkshop-CardBoxCU_without-opener_f", 640, 180, 90, 30, kTolvarenWorkshopEmpty, "layer=\"2\""},
        {"CatcherClick", "CATHCER_CARDBOX_TICKET_TAKE", 740, 360, 100, 70, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_CARDBOX_CLICK", 640, 340, 460, 360, 0, "layer=\"1\""},
    },
    {},
    {},
};

// In the door close-up, six sketch patches on layer 7 ring the lock centre 640,340, each 80 off
// diagonally or 100 straight above or below. The seventh sits on the centre on layer 6. The key
// and no-key patches share the central 80 by 80 square on layers 10 and 9, and the click catcher
// covers 280 by 280 around the same centre.
const SampleScene kTolvarenWorkshopDoorCloseUp{
    "CH2-TolvarenWorkshop/closeups/CH2-TolvarenWorkshop-DoorCU",
    {
        {"Picture", "CH2-TolvarenWorkshop-DoorCU_lock_f", 640, 340, 460, 420, kTolvarenWorkshopWood, "layer=\"12\""},
        {"Picture", "CH2-TolvarenWorkshop-DoorCU_close_f", 640, 340, 240, 240, kTolvarenWorkshopIron, "layer=\"11\""},
        {"Picture", "CH2-TolvarenWorkshop-DoorCU_key-patch_f", 640, 340, 80, 80, kTolvarenWorkshopBrass, "layer=\"10\""},
        {"Picture", "CH2-TolvarenWorkshop-DoorCU_no-key-patch_f", 640, 340, 80, 80, kTolvarenWorkshopEmpty, "layer=\"9\""},
        {"Picture", "CH2-TolvarenWorkshop-DoorCU_clean-paper-patch_f", 640, 340, 260, 260, kTolvarenWorkshopPaper, "layer=\"8\""},
        {"Picture", "CH2-TolvarenWorkshop-DoorCU_scetch-patch-01_f", 560, 260, 60, 60, kGraphite, "layer=\"7\""},
        {"Picture", "CH2-TolvarenWorkshop-DoorCU_scetch-patch-02_f", 640, 240, 60, 60, kGraphite, "layer=\"7\""},
        {"Picture", "CH2-TolvarenWorkshop-DoorCU_scetch-patch-03_f", 720, 260, 60, 60, kGraphite, "layer=\"7\""},
        {"Picture", "CH2-TolvarenWorkshop-DoorCU_scetch-patch-04_f", 720, 420, 60, 60, kGraphite, "layer=\"7\""},
        {"Picture", "CH2-TolvarenWorkshop-DoorCU_scetch-patch-05_f", 640, 440, 60, 60, kGraphite, "layer=\"7\""},
        {"Picture", "CH2-TolvarenWorkshop-DoorCU_scetch-patch-06_f", 560, 420, 60, 60, kGraphite, "layer=\"7\""},
        {"Picture", "CH2-TolvarenWorkshop-DoorCU_scetch-patch-07_f", 640, 340, 60, 60, kGraphite, "layer=\"6\""},
        vao("Pencil", 560, 300, "animName=\"pencil\" changeDefaultPos=\"\" layer=\"5\""),
        {"CatcherClick", "CATHCER_DOOR_CLICK", 640, 340, 280, 280, 0, "layer=\"1\""},
    },
    {},
    {},
};

// In the present close-up, the cut animation starts on its first frame, 90 above the centre. The
// nightingale and present catchers each add 5 on every side of their pictures. The smaller
// nightingale catcher lies on layer 1 and the present catcher on layer 2.
const SampleScene kPresentCloseUp{
    "CH2-TolvarenWorkshop/closeups/CH2-TolvarenWorkshop-PresentCU",
    {
        {"Picture", "CH2-TolvarenWorkshop-PresentCU_present_f", 640, 340, 400, 360, kTolvarenWorkshopWood, "layer=\"9\""},
        {"Picture", "CH2-TolvarenWorkshop-PresentCU_nightingale_f", 640, 340, 140, 100, kTolvarenWorkshopBrass, "layer=\"8\""},
        {"Picture", "CH2-TolvarenWorkshop-PresentCU_clouse-box_f", 640, 340, 300, 260, kRibbon, "layer=\"6\""},
        vao("PRESENT_CUT_VAO", 640, 250,
            "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"5\""),
        {"CatcherClick", "CATHCER_PRESENT_NIGHTINGALE_TAKE", 640, 340, 150, 110, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_PRESENT_CLICK", 640, 340, 320, 280, 0, "layer=\"2\""},
    },
    {},
    {},
};

// Each entry is a path under the scene's own sound folder. writeTolvarenWorkshop hands the whole
// list to writeSceneSoundEffects in one call.
const std::vector<const char*> kTolvarenWorkshopSounds = {
    "CH2_TolvarenWorkshop/insert_card",  "CH2_TolvarenWorkshop/insert_paper_02",
    "CH2_TolvarenWorkshop/pencil_hatch", "CH2_TolvarenWorkshop/insert_key",
    "CH2_TolvarenWorkshop/key_turn_locker_open", "CH2_TolvarenWorkshop/scissors_open",
    "CH2_TolvarenWorkshop/click_box"};
// Length handed to writeLabelledMovie for the basement video.
constexpr int kTolvarenWorkshopVideoSeconds = 2;

// Writes the room and its four close-ups in list order, then the seven sounds, the two music
// loops, the basement video and the smell's flight, all into the same tree.
void writeTolvarenWorkshop(SampleTree& tree)
{
    // Walks a list of pointers, so the constant tables are not copied.
    for (const SampleScene* scene : {&kTolvarenWorkshopWorkshopScene, &kBillCloseUp, &kCardBoxCloseUp, &kTolvarenWorkshopDoorCloseUp, &kPresentCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kTolvarenWorkshopSounds, {420.0, 70.0, kSceneSoundSeconds});
    // Written straight to the music folder; no sound-effect registration is made for either loop.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/interior_ambience.ogg"),
                             {2, 44100, {110.0, 140.0}, 0.15}, 2.0);
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/Deadlock.ogg"), {2, 44100, {90.0, 120.0}, 0.15}, 2.0);
    // The file stem matches the movieName "CH2-TolvarenWorkshop_Basement" of the BASE_MOVIE row,
    // placed under the scene's video folder.
    writeLabelledMovie(tree, "Res/Scenes/CH2-TolvarenWorkshop/video/CH2-TolvarenWorkshop_Basement.ogv",
                       "Down to the basement", kTolvarenWorkshopVideoSeconds);
    // Keyed by the room's scene id, the same string the first table carries.
    writeSmellFlight(tree, "CH2-TolvarenWorkshop");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kTolvarenWorkshopTopic(kSceneRank + 1, "scene CH2-TolvarenWorkshop",
                                                     writeTolvarenWorkshop);

} // namespace
} // namespace sampledata
