// Valerie's room (locations/chapter1/CH1_ValerieRoomNew.h): the pillow, the lamp with its rope, the
// flowers and their smell, the table, the noble patent behind glass with its three empty sockets, and
// the cylinder; its five close-ups (the table, the note on it, the letter in the casket, the recipe,
// the patent), its texts, the sounds it plays, its ambient loop, the elixir's movie and the flight of
// its smell.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kValerieRoomNewRoom = KImage::pixel(90, 70, 90, 255);
constexpr uint32_t kValerieRoomNewWood = KImage::pixel(120, 80, 45, 255);
constexpr uint32_t kValerieRoomNewGlass = KImage::pixel(150, 190, 210, 255);
constexpr uint32_t kValerieRoomNewPaper = KImage::pixel(220, 210, 170, 255);
constexpr uint32_t kFlowers = KImage::pixel(200, 90, 130, 255);
constexpr uint32_t kValerieRoomNewEmpty = KImage::pixel(30, 30, 40, 255);
constexpr uint32_t kJewel = KImage::pixel(60, 90, 200, 255);
constexpr uint32_t kValerieRoomNewGold = KImage::pixel(200, 160, 40, 255);

// The room's vertex animations: the shared door animation stands in, resting on a frame.

const SampleScene kRoomScene{
    "CH1-ValerieRoomNew",
    {
        {"Picture", "CH1-ValerieRoom_background_f", 640, 384, 1280, 768, kValerieRoomNewRoom, "layer=\"31\""},
        // The pillow on the bed.
        {"Picture", "CH1-ValerieRoom_bed_f", 1010, 470, 300, 160, kPanelBrown, "layer=\"25\""},
        vao("PILLOW_MOVE_VAO", 1010, 430, "animName=\"door\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"9\""),
        {"CatcherClick", "CATHCER_PILLOW_MOVE", 1010, 430, 160, 90, 0, "layer=\"5\""},
        // The lamp hanging by its rope, its shadow, and the rope once it is down.
        vao("LAMP_IDLE_VAO", 640, 130, "animName=\"cloth\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"9\""),
        vao("LAMP_KN_VAO", 640, 130, "animName=\"door\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"8\""),
        vao("LUSTRA_TEN_VAO", 640, 230, "animName=\"door\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"10\""),
        {"CatcherClick", "CATHCER_ROPE_CUT", 640, 110, 100, 150, 0, "layer=\"5\""},
        {"Picture", "inv_CH1-ROPE_o", 760, 300, 70, 110, kPanelPlum, "layer=\"7\""},
        {"CatcherClick", "CATHCER_TAKE_ROPE", 760, 300, 80, 120, 0, "layer=\"5\""},
        // The flowers and their smell.
        {"Picture", "CH1-ValerieRoom_flowers_f", 170, 440, 150, 170, kFlowers, "layer=\"20\""},
        {"CatcherClick", "CATHCER_FLOWER", 170, 440, 160, 180, 0, "layer=\"5\""},
        {"MagicParticleObj", "SMEELS_PALTICLE", 170, 400, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""},
        // The table with the note and the shut casket on it.
        {"Picture", "CH1-ValerieRoom_table_f", 381, 420, 260, 160, kValerieRoomNewWood, "layer=\"20\""},
        {"Picture", "CH1-ValerieRoom_note-in-table-patch_f", 330, 380, 70, 40, kValerieRoomNewPaper, "layer=\"12\""},
        {"Picture", "CH1-ValerieRoom_casket-close-patch_f", 430, 375, 80, 50, kValerieRoomNewGold, "layer=\"12\""},
        {"CatcherCloseUp", "CATCHER_CU_TABLE", 381, 394, 240, 150, 0,
         "closeUpId=\"CH1-ValerieRoom-TableCU\" frameType=\"square\" layer=\"2\""},
        // The noble patent in its frame: behind shut glass, behind open glass, and its empty sockets.
        {"Picture", "CH1-ValerieRoom_open-patent_f", 900, 250, 160, 180, kValerieRoomNewPaper, "layer=\"14\""},
        {"Picture", "CH1-ValerieRoom_close-patent_f", 900, 250, 160, 180, kValerieRoomNewGlass, "layer=\"13\""},
        {"Picture", "CH1-ValerieRoom_without-green-jewel_f", 860, 175, 30, 30, kValerieRoomNewEmpty, "layer=\"11\""},
        {"Picture", "CH1-ValerieRoom_without-red-jewel_f", 900, 175, 30, 30, kValerieRoomNewEmpty, "layer=\"11\""},
        {"Picture", "CH1-ValerieRoom_without-blue-jewel_f", 940, 175, 30, 30, kValerieRoomNewEmpty, "layer=\"11\""},
        {"CatcherCloseUp", "CATCHER_CU_PATENT", 900, 250, 180, 200, 0,
         "closeUpId=\"CH1-ValerieRoom-NoblesPatentCU\" frameType=\"square\" layer=\"2\""},
        // The cylinder on the floor.
        {"PickUpObj", "inv_CH1-CYLINDER_o", 1180, 560, 60, 60, kValerieRoomNewGold, "layer=\"4\""},
        // The way back into the hall: the band of the bottom back zone that the strip leaves free.
        {"Picture", "CH1-ValerieRoom_to-hall_f", 600, 676, 300, 60, kPanelBrown, "layer=\"30\""},
    },
    {
        {"BB_C1_VALERY_ROOM_KNIFE_CLICK", "The rope is too strong to tear by hand."},
        {"BB_C1_VALERY_ROOM_FLOWERS", "They smell sweet."},
        {"BB_C1_VALERY_ROOM_NOTE_CU_OPEN", "A note on Valerie's table."},
        {"BB_C1_VALERY_ROOM_NOTE_LITTLE_READ", "So she was in a hurry."},
        {"BB_C1_VALERY_ROOM_NOTE_CASKET", "The casket is sealed shut."},
        {"BB_C1_VALERY_ROOM_PATENT_CU_OPEN", "A noble patent behind glass."},
        {"BB_C1_VALERY_ROOM_PATENT_CLICK_JEWEL_ONE", "One jewel is still missing."},
        {"BB_C1_VALERY_ROOM_PATENT_CLICK_JEWEL_TWO", "Two jewels are still missing."},
        {"BB_C1_VALERY_ROOM_PATENT_CLICK_JEWEL_THREE", "Three jewels are missing from the frame."},
        {"BB_C1_VALERY_ROOM_PATENT_CLICK_AFTER_ADDED_JEWEL", "The glass is open, but the patent is stuck."},
    },
    {},
};

const SampleScene kValerieRoomNewTableCloseUp{
    "CH1-ValerieRoomNew/closeups/CH1-ValerieRoom-TableCU",
    {
        {"Picture", "CH1-ValerieRoom-TableCU_background_f", 640, 340, 640, 440, kValerieRoomNewWood, "layer=\"8\""},
        // The note lying on the table.
        {"Picture", "CH1-ValerieRoom-TableCU_note-in-table_f", 520, 470, 140, 80, kValerieRoomNewPaper, "layer=\"6\""},
        {"CatcherCloseUp", "CATCHER_CU_NOTE", 520, 470, 150, 90, 0,
         "closeUpId=\"CH1-ValerieRoom-TableCUnoteInTable\" frameType=\"square\" layer=\"1\""},
        // The casket: its lid, its glimmer, the pouring and its water, the letter inside.
        {"Picture", "CH1-ValerieRoom-TableCU_note-in-casket_f", 760, 380, 110, 60, kValerieRoomNewPaper, "layer=\"7\""},
        {"Picture", "CH1-ValerieRoom-TableCU_casket-close_f", 760, 380, 170, 110, kValerieRoomNewGold, "layer=\"5\""},
        {"Picture", "CH1-ValerieRoom-TableCU_particles-patch_f", 760, 310, 110, 30, kValerieRoomNewGlass, "layer=\"4\""},
        vao("PERFUME_VAO", 760, 330, "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"3\""),
        {"MagicParticleObj", "WATER_PALTICLE", 760, 360, 0, 0, 0, "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"3\""},
        {"CatcherClick", "CATHCER_CASKET", 760, 380, 180, 120, 0, "layer=\"2\""},
        {"CatcherCloseUp", "CATCHER_CU_LETTER", 760, 380, 180, 120, 0,
         "closeUpId=\"CH1-ValerieRoom-TableCUnoteInCasket\" frameType=\"square\" layer=\"1\""},
        // The recipe under the blue jewel and the seal.
        {"Picture", "CH1-ValerieRoom-TableCU_recipe_f", 430, 244, 150, 70, kValerieRoomNewPaper, "layer=\"6\""},
        {"CatcherCloseUp", "CATCHER_CU_RECIPE", 430, 244, 150, 70, 0,
         "closeUpId=\"CH1-ValerieRoom-TableCUrecipe\" frameType=\"square\" layer=\"1\""},
        {"PickUpObj", "inv_CH1-BLUE-JEWEL_o", 385, 244, 44, 44, kJewel, "layer=\"1\""},
        {"PickUpObj", "inv_CH1-SEAL_o", 475, 244, 44, 44, kPanelPlum, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kValerieRoomNewNoteCloseUp{
    "CH1-ValerieRoomNew/closeups/CH1-ValerieRoom-TableCUnoteInTable",
    {
        {"Picture", "CH1-ValerieRoom-TableCUnoteInTable_note_f", 640, 340, 440, 320, kValerieRoomNewPaper, "layer=\"3\""},
        {"CatcherClick", "CATHCER_READ_LITTLE_NOTE", 600, 300, 260, 120, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_CLOSE_NOTE", 760, 450, 140, 70, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kValerieRoomNewLetterCloseUp{
    "CH1-ValerieRoomNew/closeups/CH1-ValerieRoom-TableCUnoteInCasket",
    {
        {"Picture", "CH1-ValerieRoom-TableCUnoteInCasket_letter_f", 640, 340, 420, 320, kValerieRoomNewPaper, "layer=\"3\""},
        {"CatcherClick", "CATHCER_CLICK_CLOSE_LETTER", 640, 340, 420, 320, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kValerieRoomNewRecipeCloseUp{
    "CH1-ValerieRoomNew/closeups/CH1-ValerieRoom-TableCUrecipe",
    {
        {"Picture", "CH1-ValerieRoom-TableCUrecipe_recipe_f", 640, 340, 420, 320, kValerieRoomNewPaper, "layer=\"3\""},
        {"CatcherClick", "CATHCER_CLICK_RECIPE", 597, 336, 220, 160, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kValerieRoomNewPatentCloseUp{
    "CH1-ValerieRoomNew/closeups/CH1-ValerieRoom-NoblesPatentCU",
    {
        {"Picture", "CH1-ValerieRoom-NoblesPatentCU_frame_f", 640, 340, 460, 440, kValerieRoomNewGlass, "layer=\"8\""},
        {"Picture", "CH1-ValerieRoom-NoblesPatentCU_open-door-patch_f", 640, 360, 360, 300, kValerieRoomNewPaper, "layer=\"6\""},
        {"Picture", "CH1-ValerieRoom-NoblesPatentCU_without-green-jewel-patch_f", 560, 170, 50, 50, kValerieRoomNewEmpty, "layer=\"5\""},
        {"Picture", "CH1-ValerieRoom-NoblesPatentCU_without-red-jewel-patch_f", 640, 170, 50, 50, kValerieRoomNewEmpty, "layer=\"5\""},
        {"Picture", "CH1-ValerieRoom-NoblesPatentCU_without-blue-jewel-patch_f", 720, 170, 50, 50, kValerieRoomNewEmpty, "layer=\"5\""},
        {"MovieObj", "ELIXIR_MOVIE", 640, 360, 360, 300, 0, "movieName=\"elixir\" layer=\"4\""},
        {"CatcherClick", "CATHCER_PATENT", 640, 340, 420, 400, 0, "layer=\"1\""},
    },
    {},
    {},
};

const std::vector<const char*> kValerieRoomNewSounds = {
    "ch1_valery_room/pillow_move", "ch1_valery_room/rope_cut",    "ch1_valery_room/rope_click",
    "ch1_valery_room/pour_liquid", "ch1_valery_room/insert_jewel", "ch1_valery_room/open_glass",
    "ch1_valery_room/closed_glass", "ch1_valery_room/solvent_use"};

void writeRoom(SampleTree& tree)
{
    for (const SampleScene* scene : {&kRoomScene, &kValerieRoomNewTableCloseUp, &kValerieRoomNewNoteCloseUp, &kValerieRoomNewLetterCloseUp, &kValerieRoomNewRecipeCloseUp,
                                     &kValerieRoomNewPatentCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kValerieRoomNewSounds, {450.0, 70.0, kSceneSoundSeconds});
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients_ch1/room.ogg"), {2, 44100, {150.0, 190.0}, 0.15}, 2.0);
    writeLabelledMovie(tree, "Res/Scenes/CH1-ValerieRoomNew/video/elixir.ogv", "Elixir", 2);
    writeSmellFlight(tree, "CH1-ValerieRoom");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kRoomTopic(kSceneRank + 1, "scene CH1-ValerieRoomNew", writeRoom);

} // namespace
} // namespace sampledata
