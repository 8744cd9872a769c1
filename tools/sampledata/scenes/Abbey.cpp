// The abbey (locations/bonus/CE_Abbey.h): the telescope with its lens, beams and the convoy seen
// through it, the alchemist's hiding place with the letter and the catching device, the box of church
// accessories, the door up to the roof with its key and its opening, the wounded monk in the nave and
// in his close-up, the door to Newton's tomb with its rune stones, the book, and smell 8; its texts,
// sounds, voices and ambience.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

// Fill colours of the pictures, one per material; catcher entries pass 0 in the colour place.
constexpr uint32_t kAbbeyNave = KImage::pixel(60, 55, 65, 255);
constexpr uint32_t kAbbeyStone = KImage::pixel(150, 145, 135, 255);
// Fills the telescope, the catching device, the key, the opener and the rune symbols, among
// others.
constexpr uint32_t kAbbeyBrass = KImage::pixel(200, 160, 40, 255);
// Fills the lens, the bulb's first look and the flask in the hiding place close-up.
constexpr uint32_t kAbbeyGlass = KImage::pixel(170, 210, 230, 255);
// Fills the beams and the bulb's done look.
constexpr uint32_t kBeam = KImage::pixel(250, 240, 180, 255);
constexpr uint32_t kAbbeyPaper = KImage::pixel(220, 210, 170, 255);
constexpr uint32_t kAbbeyWood = KImage::pixel(110, 75, 40, 255);
// Fills the myrrh patch, the box's open look and the second tomb stone.
constexpr uint32_t kAbbeyResin = KImage::pixel(170, 100, 40, 255);
// Only the monk close-up's main picture uses it.
constexpr uint32_t kRobe = KImage::pixel(90, 70, 50, 255);
// Fills the book, the monk's blood and the third tomb stone.
constexpr uint32_t kAbbeyRed = KImage::pixel(150, 40, 40, 255);
// Fills the tourniquet and the fourth tomb stone.
constexpr uint32_t kAbbeyCloth = KImage::pixel(200, 195, 180, 255);

// The shared tool step stands in for the abbey's vertex animations; those the abbey plays rest on
// their first frame until then.
constexpr char kAbbeyResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"4\"";

// Entries give a kind, a name, a centre, a size, a fill colour and attribute text; then come text
// keys with their lines, then an empty list. Layers run from 31 for the background down to 2. Some
// catchers share a rectangle: the roof door's opener and teleport both on layer 2, the tomb door's
// on layers 2 and 3, the monk's click catcher and opener both on layer 2. Each closeUpId matches
// the end of one close-up's key below, and the four monk animations stand together at (640, 420).
const SampleScene kNaveScene{
    "CE-Abbey",
    {
        {"Picture", "CE-Abbey_background_f", 640, 384, 1280, 768, kAbbeyNave, "layer=\"31\""},
        // The telescope, its lens and beams, and the convoy it shows.
        {"Picture", "CE-Abbey_telescope_f", 200, 300, 120, 160, kAbbeyBrass, "layer=\"26\""},
        {"Picture", "CE-Abbey_lens_f", 200, 250, 40, 40, kAbbeyGlass, "layer=\"25\""},
        {"Picture", "CE-Abbey_beam-01_lm2", 300, 200, 160, 30, kBeam, "layer=\"24\""},
        {"Picture", "CE-Abbey_beam-02_lm2", 420, 160, 120, 30, kBeam, "layer=\"24\""},
        closeUpOpener("CATCHER_CU_TELESCOPE", 200, 300, 120, 160,
                      "closeUpId=\"CE-Abbey-TelescopeCU\" frameType=\"square\" layer=\"2\""),
        vao("CONVOYDRIVINGAROUND_VAO", 480, 120, kAbbeyResting),
        // The alchemist's hiding place: the letter, the device's bulb before and after, the device.
        {"Picture", "CE-Abbey_hiding-place_f", 500, 240, 120, 100, kAbbeyStone, "layer=\"26\""},
        {"Picture", "CE-Abbey_note_f", 470, 240, 40, 30, kAbbeyPaper, "layer=\"25\""},
        {"Picture", "CE-Abbey_bulb_f", 530, 240, 30, 30, kAbbeyGlass, "layer=\"25\""},
        {"Picture", "CE-Abbey_bulb-done_f", 530, 240, 30, 30, kBeam, "layer=\"24\""},
        {"Picture", "CE-Abbey_repaired-scentcatcher_f", 530, 230, 60, 60, kAbbeyBrass, "layer=\"23\""},
        closeUpOpener("CATCHER_CU_ALCHEMISTHIDINGPLACE", 500, 240, 120, 100,
                      "closeUpId=\"CE-Abbey-AlchemistHidingPlaceCU\" frameType=\"square\" layer=\"2\""),
        // The box of church accessories.
        {"Picture", "CE-Abbey_box_f", 760, 460, 130, 90, kAbbeyWood, "layer=\"27\""},
        {"Picture", "CE-Abbey_close-box-without-opener-patch_f", 760, 440, 130, 40, kAbbeyWood, "layer=\"26\""},
        {"Picture", "CE-Abbey_opener-patch_f", 760, 460, 30, 30, kAbbeyBrass, "layer=\"25\""},
        {"Picture", "CE-Abbey_myrrh-patch_f", 740, 450, 40, 30, kAbbeyResin, "layer=\"25\""},
        {"Picture", "CE-Abbey_without-myrrh-patch_f", 740, 450, 40, 30, kAbbeyWood, "layer=\"24\""},
        closeUpOpener("CATCHER_CU_CHURCHACCESSORIES", 760, 460, 130, 90,
                      "closeUpId=\"CE-Abbey-ChurchAccessoriesCU\" frameType=\"square\" layer=\"2\""),
        // The door up to the roof (its opening is the tool step), its key and the way up.
        vao("ABBEYRIGHTDOOR_VAO", 1050, 300, kAbbeyResting),
        {"Picture", "CE-Abbey_roof-door_f", 1050, 300, 100, 190, kAbbeyWood, "layer=\"27\""},
        {"Picture", "CE-Abbey_key-patch_f", 1010, 300, 20, 30, kAbbeyBrass, "layer=\"25\""},
        closeUpOpener("CATCHER_CU_DOORTOTHEROOF", 1050, 300, 100, 190,
                      "closeUpId=\"CE-Abbey-DoorToTheRoofCU\" frameType=\"square\" layer=\"2\""),
        {"CatcherTeleport", "CATHCER_TELEPORT_ROOF", 1050, 300, 100, 190, 0,
         "sceneId=\"CE-AbbeyRoof\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"2\""},
        // The door to Newton's tomb, its rune symbols (moved with the stones of its close-up), its open
        // look and the way through.
        {"Picture", "CE-Abbey_tomb-door_f", 425, 410, 120, 200, kAbbeyStone, "layer=\"28\""},
        {"Picture", "CE-AbbeyDoor_symbol1_a", 385, 360, 30, 30, kAbbeyBrass, "layer=\"27\""},
        {"Picture", "CE-AbbeyDoor_symbol2_a", 425, 360, 30, 30, kAbbeyBrass, "layer=\"27\""},
        {"Picture", "CE-AbbeyDoor_symbol3_a", 465, 360, 30, 30, kAbbeyBrass, "layer=\"27\""},
        {"Picture", "CE-AbbeyDoor_symbol4_a", 405, 400, 30, 30, kAbbeyBrass, "layer=\"27\""},
        {"Picture", "CE-AbbeyDoor_symbol5_a", 445, 400, 30, 30, kAbbeyBrass, "layer=\"27\""},
        {"Picture", "CE-Abbey_close-door-patch_f", 425, 410, 120, 200, kAbbeyNave, "layer=\"26\""},
        {"Picture", "CE-Abbey_final-door-patch-01_f", 395, 410, 60, 200, kAbbeyWood, "layer=\"25\""},
        {"Picture", "CE-Abbey_final-door-patch-02_f", 455, 410, 60, 200, kAbbeyWood, "layer=\"25\""},
        closeUpOpener("CATCHER_CU_DOORTONEWTONSTOMB", 425, 410, 120, 200,
                      "closeUpId=\"CE-Abbey-DoorToNewtonsTombCU\" frameType=\"square\" layer=\"2\""),
        {"CatcherTeleport", "CATHCER_TELEPORT_NEWTONSTOMB", 425, 410, 120, 200, 0,
         "sceneId=\"CE-NewtonTomb\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"3\""},
        // The monk: wounded, bandaged, cured, done.
        vao("ABBYMONKIDLEBOLN_VAO", 640, 420, kAbbeyResting),
        vao("ABBYMONKIDLECUREDNOTUSEELIXIR_VAO", 640, 420, kAbbeyResting),
        vao("ABBYMONKIDLECURED_VAO", 640, 420, kAbbeyResting),
        vao("ABBYMONKIDLECUREDEMPTYHAND_VAO", 640, 420, kAbbeyResting),
        {"CatcherClick", "CATCHER_MONK_CLICK", 640, 420, 140, 220, 0, "layer=\"2\""},
        closeUpOpener("CATCHER_CU_MONK", 640, 420, 140, 220,
                      "closeUpId=\"CE-Abbey-MonkCU\" frameType=\"square\" layer=\"2\""),
        // The book on the bench.
        {"PickUpObj", "inv_CE-BOOK_o", 360, 560, 60, 40, kAbbeyRed, "layer=\"20\""},
        // Smell 8.
        {"MagicParticleObj", "SMEELS_PALTICLE", 900, 150, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""},
        {"CatcherClick", "CATCHER_SMELL", 900, 150, 120, 100, 0, "layer=\"5\""},
    },
    {
        {"BB_CE_ABBEY_SMELL_CLICK", "A faint scent of old herbs."},
        {"BB_CE_ABBEY_CURED_MONK_CLICK", "The monk is praying."},
        {"BB_CE_ABBEY_TELESCOPE_CU_OPEN", "A telescope without its lens."},
        {"BB_CE_ABBEY_TELESCOPE_CU_CLICK", "The lens is missing."},
        {"BB_CE_ABBEY_ALCHEMISTHIDINGPLACE_CU_OPEN", "The alchemist's hiding place."},
        {"BB_CE_ABBEY_ALCHEMISTHIDINGPLACE_CU_CLICK_NEED_FLASK", "Something goes in here first."},
        {"BB_CE_ABBEY_ALCHEMISTHIDINGPLACE_CU_CLICK_NEED_FLASK_BEFORE_SCENTCATCHER", "The flask must go in first."},
        {"BB_CE_ABBEY_ALCHEMISTHIDINGPLACE_CU_CLICK_NEED_SCENTCATCHER", "Now the catcher itself."},
        {"BB_CE_ABBEY_CHURCHACCESSORIES_CU_OPEN", "A box of church accessories."},
        {"BB_CE_ABBEY_CHURCHACCESSORIES_CU_CLICK", "It needs an opener."},
        {"BB_CE_ABBEY_DOORTOROOF_CU_OPEN", "The door to the roof is locked."},
        {"BB_CE_ABBEY_DOORTOTHEROOF_CU_CLICK", "I need its key."},
        {"BB_CE_ABBEY_DOORTONEWTONSTOMB_CU_OPEN", "Runes carved in the door, out of order."},
        {"BB_CE_ABBEY_DOORTONEWTONSTOMB_CU_CLICK", "One stone is missing."},
        {"BB_CE_ABBEY_MONK_CU_OPEN", "The monk looks well again."},
        {"BB_CE_ABBEY_AFTER_FIRST_DIALOG_WITH_MONK", "He is losing blood. I must stop it."},
        {"CT_CE_ABBEY_MONK_TALK_ABOUT_HELP_AFTER_USE_TOURNIQUET", "Please... the wound... bind it."},
        {"CT_CE_ABBEY_MONK_TALK_ABOUT_HELP_AFTER_USE_ELIXIR", "Thank you. An elixir would heal me."},
        {"CT_CE_ABBEY_MONK_TALK_ABOUT_HELP_AFTER_USE_ELIXIR_PART2", "He needs a healing elixir."},
        {"CT_CE_ABBEY_MONK_DIALOG_ABOUT_HELP_1", "I feel my strength coming back."},
        {"CT_CE_ABBEY_MONK_DIALOG_ABOUT_HELP_2", "Take this figure, and this recipe."},
    },
    {},
};

// Every close-up has a 600 x 420 picture centred at (640, 340) on layer 9, its parts on lower
// layer numbers and its catchers on layers 1 to 3, with empty text and third lists.
const SampleScene kTelescopeCloseUp{
    "CE-Abbey/closeups/CE-Abbey-TelescopeCU",
    {
        {"Picture", "CE-Abbey-Telescope_telescope_f", 640, 340, 600, 420, kAbbeyBrass, "layer=\"9\""},
        {"Picture", "CE-Abbey-Telescope_lens_f", 640, 300, 120, 120, kAbbeyGlass, "layer=\"7\""},
        {"CatcherClick", "CATHCER_TELESCOPE_CLICK", 640, 300, 200, 200, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The smell-take catcher (layer 1, 140 x 160) lies wholly inside the larger click catcher of the
// same centre (layer 3, 180 x 200); the notes catcher sits at y 420, below the letter catcher's
// 250 to 350.
const SampleScene kHidingPlaceCloseUp{
    "CE-Abbey/closeups/CE-Abbey-AlchemistHidingPlaceCU",
    {
        {"Picture", "CE-Abbey-AlchemistHidingPlaceCU_bg_f", 640, 340, 600, 420, kAbbeyStone, "layer=\"9\""},
        {"Picture", "CE-Abbey-AlchemistHidingPlaceCU_note_f", 460, 300, 140, 100, kAbbeyPaper, "layer=\"7\""},
        {"Picture", "CE-Abbey-AlchemistHidingPlaceCU_smell-colba_f", 760, 360, 80, 120, kAbbeyGlass, "layer=\"7\""},
        {"Picture", "CE-Abbey-AlchemistHidingPlaceCU_smell_f", 760, 280, 120, 80, kAbbeyBrass, "layer=\"6\""},
        {"Picture", "CE-Abbey-AlchemistHidingPlaceCU_repaired-scentcatcher_f", 760, 320, 140, 160, kAbbeyBrass,
         "layer=\"6\""},
        {"CatcherClick", "CATHCER_ALCHEMISTHIDINGPLACECULETTER_CLICK", 460, 300, 140, 100, 0, "layer=\"2\""},
        {"CatcherClick", "CATCHER_ALCHEMISTHIDINGPLACE_NOTES", 460, 420, 60, 40, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_ALCHEMISTHIDINGPLACE_SMELL_TAKE", 760, 320, 140, 160, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_ALCHEMISTHIDINGPLACE_CLICK", 760, 320, 180, 200, 0, "layer=\"3\""},
    },
    {},
    {},
};

// The take catcher covers y 240 to 360 and the click catcher 360 to 480, so the two meet without
// overlapping.
const SampleScene kBoxCloseUp{
    "CE-Abbey/closeups/CE-Abbey-ChurchAccessoriesCU",
    {
        {"Picture", "CE-Abbey-ChurchAccessoriesCU_box_f", 640, 340, 600, 420, kAbbeyWood, "layer=\"9\""},
        {"Picture", "CE-Abbey-ChurchAccessoriesCU_open_f", 640, 300, 500, 260, kAbbeyResin, "layer=\"7\""},
        {"Picture", "CE-Abbey-ChurchAccessoriesCU_opener_f", 640, 460, 80, 50, kAbbeyBrass, "layer=\"6\""},
        {"CatcherClick", "CATHCER_CHURCHACCESSORIES_TAKE", 640, 300, 200, 120, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_CHURCHACCESSORIES_CLICK", 640, 420, 300, 120, 0, "layer=\"2\""},
    },
    {},
    {},
};

// The two key pictures share the door's centre and swap sizes, 60 x 120 and 120 x 60; the click
// catcher has that same centre.
const SampleScene kRoofDoorCloseUp{
    "CE-Abbey/closeups/CE-Abbey-DoorToTheRoofCU",
    {
        {"Picture", "CE-Abbey-DoorToTheRoofCU_door_f", 640, 340, 600, 420, kAbbeyWood, "layer=\"9\""},
        {"Picture", "CE-Abbey-DoorToTheRoofCU_key-in_f", 640, 340, 60, 120, kAbbeyBrass, "layer=\"7\""},
        {"Picture", "CE-Abbey-DoorToTheRoofCU_key-in2_f", 640, 340, 120, 60, kAbbeyBrass, "layer=\"7\""},
        {"CatcherClick", "CATHCER_DOORTOTHEROOF_CLICK", 640, 340, 200, 200, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Slot k is where stone k lies here; the fifth stone is the plate the player brings.
const SampleScene kTombDoorCloseUp{
    "CE-Abbey/closeups/CE-Abbey-DoorToNewtonsTombCU",
    {
        {"Picture", "CE-Abbey-DoorToNewtonsTombCU_door_f", 640, 340, 600, 420, kAbbeyStone, "layer=\"9\""},
        {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone1_f", 440, 240, 100, 100, kAbbeyBrass, "layer=\"5\""},
        {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone2_f", 640, 240, 100, 100, kAbbeyResin, "layer=\"5\""},
        {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone3_f", 840, 240, 100, 100, kAbbeyRed, "layer=\"5\""},
        {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone4_f", 540, 420, 100, 100, kAbbeyCloth, "layer=\"5\""},
        {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone5_f", 740, 420, 100, 100, kAbbeyWood, "layer=\"5\""},
        {"CatcherClick", "CATHCER_DOORTONEWTONSTOMB_CLICK", 740, 420, 120, 120, 0, "layer=\"2\""},
    },
    {},
    {},
};

// Differs from kAbbeyResting only in its layer, 6 instead of 4: it too names the shared tool step
// and rests on its first frame.
constexpr char kMonkPart[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"6\"";

// Three hand animations stand at (560, 420), where the figure-taking catcher on layer 1 is; the
// larger click catcher at (700, 330) on layer 2 covers the blood and tourniquet pictures and
// overlaps the figure catcher.
const SampleScene kMonkCloseUp{
    "CE-Abbey/closeups/CE-Abbey-MonkCU",
    {
        {"Picture", "CE-Abbey-MonkCU_monk_f", 640, 340, 600, 420, kRobe, "layer=\"9\""},
        {"Picture", "CE-Abbey-MonkCU_blood_f", 700, 400, 100, 60, kAbbeyRed, "layer=\"7\""},
        {"Picture", "CE-Abbey-MonkCU_Tourniquet_f", 700, 400, 110, 40, kAbbeyCloth, "layer=\"6\""},
        vao("ABBYMONKCUTALK_VAO", 790, 240, kMonkPart),
        vao("ABBYMONKCUHANDNOTE_VAO", 560, 420, kMonkPart),
        vao("ABBYMONKCUHAND_VAO", 560, 420, kMonkPart),
        vao("ABBYMONKCUHANDPAPER_VAO", 560, 420, kMonkPart),
        vao("ABBYMONKCUBLOOD_VAO", 700, 400, kMonkPart),
        vao("ABBYMONKCUBOATLE_VAO", 640, 300, kMonkPart),
        {"CatcherClick", "CATHCER_MONK_TAKE_FIGURE", 560, 420, 120, 100, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_MONK_CLICK", 700, 330, 300, 300, 0, "layer=\"2\""},
    },
    {},
    {},
};

// Twelve effect names under the CE_Abbey prefix, handed together to writeSceneSoundEffects.
const std::vector<const char*> kAbbeySounds = {
    "CE_Abbey/insert_lens",  "CE_Abbey/insert_part_down",  "CE_Abbey/insert_part_up", "CE_Abbey/insert_metal",
    "CE_Abbey/action_open_box", "CE_Abbey/key_metal_insert", "CE_Abbey/key_turn",     "CE_Abbey/bandage",
    "CE_Abbey/cure", "CE_Abbey/insert_wood_hard", "CE_Abbey/click_rune", "CE_Abbey/move_rune"};
// Four voice files; writeAbbey gives each a pair of tones, the second 1.25 times the first.
constexpr const char* kAbbeyVoices[] = {"Monk_1", "Monk_2", "Monk_3_1", "Monk_3_2"};

void writeAbbey(SampleTree& tree)
{
    // Each close-up goes through the same call as the nave, from its own key.
    for (const SampleScene* scene : {&kNaveScene, &kTelescopeCloseUp, &kHidingPlaceCloseUp, &kBoxCloseUp,
                                     &kRoofDoorCloseUp, &kMonkCloseUp, &kTombDoorCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kAbbeySounds, {360.0, 40.0, kSceneSoundSeconds});
    // The ambience goes under the shared Music/ambients folder rather than the abbey's own voice
    // folder, as the tones 110 and 140.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/interior_ambience.ogg"),
                             {2, 44100, {110.0, 140.0}, 0.15}, 2.0);
    // pitch grows by 20 a voice: Monk_1 gets 180 and 225, Monk_2 200 and 250, Monk_3_1 220 and
    // 275, Monk_3_2 240 and 300.
    double pitch = 180.0;
    for (const char* voice : kAbbeyVoices) {
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/voices/CE_Abbey/") + voice + ".ogg"),
                                 {2, 44100, {pitch, pitch * 1.25}, 0.2}, 1.0);
        pitch += 20.0;
    }
    writeSmellFlight(tree, "CE-Abbey", "_fly");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kAbbeyTopic(kSceneRank + 1, "scene CE-Abbey", writeAbbey);

} // namespace
} // namespace sampledata
