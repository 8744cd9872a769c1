// The basement (locations/chapter2/CH2_Basement.h): the body under its cloth and rope with its smell
// and the way into its hidden-object scene, the drain, the stand with its lever and the key, the old
// broom, the notes with the book and the piece of paper, the bottle with its recipe and the door up
// to the workshop; its six close-ups, the animations of the torn note's monologues, its texts, the
// sounds it plays, its voices, its ambient loop and the flight of its smell.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

// Fill colour for the main scene's background picture, a dark green-grey.
constexpr uint32_t kCellar = KImage::pixel(55, 60, 55, 255);
// Fill for the cloth over the body. It is drawn at 280 by 110, a little smaller than the 300 by
// 120 body picture, so the body's colour shows around its edge.
constexpr uint32_t kBasementCloth = KImage::pixel(200, 195, 180, 255);
// Fill for the rope strip over the body and for the broom-stick patch, so the two read as the same
// material.
constexpr uint32_t kBasementRope = KImage::pixel(150, 120, 70, 255);
// Fill for the drain, the bottle and the drain close-up's water.
constexpr uint32_t kBasementWater = KImage::pixel(60, 150, 60, 255);
// Fill for the funnel patch, the stand with its lever, the key close-up's stand and the door
// close-up's handle.
constexpr uint32_t kBasementIron = KImage::pixel(90, 90, 100, 255);
// Fill for the broom, the notes and the door close-up's lock.
constexpr uint32_t kBasementWood = KImage::pixel(120, 80, 45, 255);
// Fill for every paper picture in the basement: both recipe patches, the piece of paper and its
// pickup, the notes close-up and the bottle close-up's recipe.
constexpr uint32_t kBasementPaper = KImage::pixel(220, 210, 170, 255);
// Dark fill for the "without-" patches, the empty places where an item is still missing, in the
// main scene and in the drain, door and notes close-ups.
constexpr uint32_t kBasementEmpty = KImage::pixel(30, 30, 35, 255);
// Fill for the key and the turned key. It has the same components as kBeggarQuarterBrass in the
// beggar-quarter scene.
constexpr uint32_t kBasementBrass = KImage::pixel(200, 160, 40, 255);

// A vertex animation of the basement: the shared tool step (with its effect markers) or door
// animation stands in.
constexpr char kPlayed[] = "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"10\"";
// Like kPlayed but with playType firstframe and layer 3. It is used only by PushLever_VAO in the
// drain close-up, so the lever animation sits on its first frame instead of playing.
constexpr char kBasementResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"3\"";
// Particle attributes for the pipe-water rows and the drain and broom close-ups' effects. Unlike
// the smell's particle row, it carries no playAlways.
constexpr char kBasementSparkles[] = "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"2\"";

const SampleScene kBasementScene{
    "CH2-Basement",
    {
        {"Picture", "CH2-Basement_background_f", 640, 384, 1280, 768, kCellar, "layer=\"31\""},
        // The body under the cloth, the rope over it, the scissors' cut and the smell.
        {"Picture", "CH2-Basement_body_f", 380, 520, 300, 120, kPanelPlum, "layer=\"25\""},
        {"Picture", "CH2-Basement_cover-girl_f", 380, 520, 280, 110, kBasementCloth, "layer=\"18\""},
        {"Picture", "CH2-Basement_cover-patch_f", 380, 520, 300, 24, kBasementRope, "layer=\"17\""},
        vao("ScissorsRope_VAO", 380, 500, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"16\""),
        {"CatcherClick", "CATCHER_CUT_ROPE", 380, 520, 300, 40, 0, "layer=\"5\""},
        {"CatcherClick", "CATCHER_CORPSE", 380, 520, 280, 110, 0, "layer=\"6\""},
        {"CatcherTeleport", "CATHCER_HO", 380, 520, 280, 110, 0, "sceneId=\"CH2-BasementHO\" zoom=\"\" layer=\"7\""},
        {"CatcherClick", "CATHCER_CORPSE_SMEL", 250, 420, 110, 80, 0, "layer=\"5\""},
        particles("SMEELS_PALTICLE", 250, 420, "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""),
        // The old broom with the funnel and the broom stick.
        {"Picture", "CH2-Basement_broom_f", 110, 330, 120, 300, kBasementWood, "layer=\"25\""},
        {"Picture", "CH2-Basement_funnel-patch_f", 90, 420, 50, 50, kBasementIron, "layer=\"20\""},
        {"Picture", "CH2-Basement_stick-patch_f", 130, 280, 24, 160, kBasementRope, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_OLD_BROOM_CU", 110, 330, 130, 300, 0,
         "closeUpId=\"CH2-Basement-OldBroom\" frameType=\"square\" layer=\"2\""},
        // The door up to the workshop, its lock, and the passage once the key is turned.
        {"CatcherTeleport", "TELEPORT_TOLVAREN_WORKSHOP", 540, 300, 90, 190, 0,
         "sceneId=\"CH2-TolvarenWorkshop\" teleportDirection=\"8\" layer=\"5\""},
        {"Picture", "CH2-Basement_without-key-patch_f", 600, 310, 30, 30, kBasementEmpty, "layer=\"19\""},
        {"Picture", "CH2-Basement_turned-key-patch_f", 600, 310, 30, 30, kBasementBrass, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_DOOR_CU", 610, 310, 60, 70, 0,
         "closeUpId=\"CH2-Basement-DoorCU\" frameType=\"square\" layer=\"2\""},
        // The drain with its empty places, the stand with its lever and the key, the pipe's water.
        {"Picture", "CH2-Basement_drain_f", 760, 540, 200, 90, kBasementWater, "layer=\"25\""},
        {"Picture", "CH2-Basement_without-stick-patch_f", 720, 540, 40, 40, kBasementEmpty, "layer=\"20\""},
        {"Picture", "CH2-Basement_without-funnel-patch_f", 800, 540, 40, 40, kBasementEmpty, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_WATER_CU", 760, 540, 200, 90, 0,
         "closeUpId=\"CH2-Basement-WaterCU\" frameType=\"square\" layer=\"2\""},
        {"Picture", "CH2-Basement_stand-lever_f", 960, 420, 140, 160, kBasementIron, "layer=\"22\""},
        {"Picture", "CH2-Basement_turn-stand-lever_f", 960, 420, 140, 160, kPanelBlue, "layer=\"21\""},
        vao("EvilStand_VAO", 960, 420, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"23\""),
        {"Picture", "CH2-Basement_key-patch_f", 960, 380, 40, 40, kBasementBrass, "layer=\"15\""},
        {"CatcherCloseUp", "CATCHER_KEY_CU", 960, 380, 80, 80, 0,
         "closeUpId=\"CH2-Basement-KeyCU\" frameType=\"square\" layer=\"2\""},
        particles("PipeWaterTop_PARTICL", 860, 200, kBasementSparkles),
        particles("PipeWaterDown_PARTICL", 860, 500, kBasementSparkles),
        // The bottle and the recipe beside it.
        {"Picture", "CH2-Basement_bottle_f", 1130, 300, 70, 130, kBasementWater, "layer=\"25\""},
        {"Picture", "CH2-Basement_recept2-patch_f", 1130, 390, 70, 40, kBasementPaper, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_BOTTLE_CU", 1130, 330, 90, 170, 0,
         "closeUpId=\"CH2-Basement-BottleCU\" frameType=\"square\" layer=\"2\""},
        // The notes with the closed book and the recipe in it; the piece of paper on the floor.
        {"Picture", "CH2-Basement_notes_f", 1010, 520, 180, 100, kBasementWood, "layer=\"25\""},
        {"Picture", "CH2-Basement_open-book_f", 980, 510, 80, 60, kPanelBrown, "layer=\"20\""},
        {"Picture", "CH2-Basement_recept-patch_f", 1050, 510, 50, 40, kBasementPaper, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_NOTES_CU", 1010, 520, 180, 100, 0,
         "closeUpId=\"CH2-Basement-NotesCU\" frameType=\"square\" layer=\"2\""},
        {"Picture", "CH2-Basement_piece-paper-patch_f", 560, 420, 50, 40, kBasementPaper, "layer=\"20\""},
        {"PickUpObj", "inv_CH2-PIECE-PAPER_o", 560, 420, 60, 50, kBasementPaper, "layer=\"10\""},
        // One animation per line of the torn note's two monologues.
        vao("BeforeDecoder1_VAO", 640, 300, kPlayed),
        vao("BeforeDecoder2_VAO", 640, 300, kPlayed),
        vao("BeforeDecoder3_VAO", 640, 300, kPlayed),
        vao("BeforeDecoder4_VAO", 640, 300, kPlayed),
        vao("BeforeDecoder5_VAO", 640, 300, kPlayed),
        vao("BeforeDecoder6_VAO", 640, 300, kPlayed),
        vao("BeforeDecoder7_VAO", 640, 300, kPlayed),
        vao("AfterDecoder1_VAO", 640, 300, kPlayed),
        vao("AfterDecoder2_VAO", 640, 300, kPlayed),
        vao("AfterDecoder3_VAO", 640, 300, kPlayed),
        vao("AfterDecoder4_VAO", 640, 300, kPlayed),
    },
    {
        {"BB_C2_BASEMENT_FIRST_ENTER", "A cellar... and someone lies under that cloth."},
        {"BB_C2_BASEMENT_ADD_SCISORS", "The rope is knotted too tight to untie."},
        {"BB_C2_BASEMENT_CORPSE_OPEN", "Poor girl. Who could have done this?"},
        {"BB_C1_BASEMENT_CORPSE_SMEL", "A strange scent lingers around her."},
        {"BB_C2_BASEMENT_WATER_CU_OPEN", "The drain is full of green water."},
        {"BB_C2_BASEMENT_WATER_CU_NEED_FUNNEL", "Something should go into this hole."},
        {"BB_C2_BASEMENT_WATER_CU_ADD_ITEMS", "A lever would fit here."},
        {"BB_C2_BASEMENT_WATER_CU_ADD_PIPE_CLEANER_AT_FIRST", "I would spill it without a funnel."},
        {"BB_C2_BASEMENT_WATER_CU_FAKE_PUSH_LEVER", "The drain is clogged."},
        {"BB_C2_BASEMENT_KEY_CU_OPEN", "A key on the stand!"},
        {"BB_C2_BASEMENT_OLD_BROOM_CU_OPEN", "An old broom."},
        {"BB_C2_BASEMENT_WATER_CU_ADD_SAW", "The stick is fixed to the broom."},
        {"BB_C2_BASEMENT_DOOR_CU_OPEN", "The door is locked."},
        {"BB_C2_BASEMENT_DOOR_CU_COROSION_POTION", "The lock is too strong for the potion."},
        {"BB_C2_BASEMENT_DOOR_CU_ADD_KEY", "I need the key."},
        {"BB_C2_BASEMENT_NOTES_CU_OPEN", "Notes in a strange script."},
        {"BB_C2_BASEMENT_BOOK_CU_ADD_DECODER", "I cannot read this without a key to the script."},
        {"BB_C2_BASEMENT_BOTTLE_CU_OPEN", "A bottle and a recipe."},
        {"BB_C2_BASEMENT_BOTTLE_CU_SEE_KEY", "There is something behind the stand."},
        {"TT_C2_BASEMENT_CUT_BEFORE_DECODER1", "A piece of a torn note."},
        {"TT_C2_BASEMENT_CUT_BEFORE_DECODER2", "The writing is in cipher."},
        {"TT_C2_BASEMENT_CUT_BEFORE_DECODER3", "Someone hid a message here."},
        {"TT_C2_BASEMENT_CUT_BEFORE_DECODER4", "The letters repeat."},
        {"TT_C2_BASEMENT_CUT_BEFORE_DECODER5", "A decoder would read them."},
        {"TT_C2_BASEMENT_CUT_BEFORE_DECODER6", "The notes use the same script."},
        {"TT_C2_BASEMENT_CUT_BEFORE_DECODER7", "I must find the decoder."},
        {"TT_C2_BASEMENT_CUT_AFTER_DECODER1", "The decoder fits the notes."},
        {"TT_C2_BASEMENT_CUT_AFTER_DECODER2", "The words come clear."},
        {"TT_C2_BASEMENT_CUT_AFTER_DECODER3", "A recipe is in the book."},
        {"TT_C2_BASEMENT_CUT_AFTER_DECODER4", "Now I know where he went."},
    },
    {},
};

// The drain close-up. Its text list is empty; the BB_C2_BASEMENT_WATER_CU_ lines it shows sit in
// the main scene's table. CATCHER_LEVER_PLACE_CLICK and CATCHER_PUSH_LEVER share one 90 by 90
// square at 500,300, the same point as the lever's empty place and PushLever_VAO.
// CATCHER_FUNNEL_PLACE_CLICK sits over the funnel's empty place at 780,300. CATCHER_ADD_ITEMS at
// layer 2 covers nearly the whole drain behind the layer-1 catchers.
const SampleScene kDrainCloseUp{
    "CH2-Basement/closeups/CH2-Basement-WaterCU",
    {
        {"Picture", "CH2-Basement-WaterCU_drain_f", 640, 340, 600, 420, kBasementWater, "layer=\"9\""},
        {"Picture", "CH2-Basement-WaterCU_without-wood-stick_f", 500, 300, 80, 80, kBasementEmpty, "layer=\"6\""},
        {"Picture", "CH2-Basement-WaterCU_without-funnel_f", 780, 300, 80, 80, kBasementEmpty, "layer=\"6\""},
        {"Picture", "CH2-Basement-WaterCU_particles-top-patch_f", 780, 240, 90, 30, kPanelBlue, "layer=\"5\""},
        {"Picture", "CH2-Basement-WaterCU_particles-patch_f", 640, 430, 300, 40, kPanelGreen, "layer=\"5\""},
        vao("GreenWaterDrainOff_VAO", 640, 420, "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"7\""),
        vao("GreenWaterIdle_VAO", 640, 440, "animName=\"cloth\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"8\""),
        vao("PushLever_VAO", 500, 300, kBasementResting),
        vao("PipeCleaner_VAO", 780, 200, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"3\""),
        particles("BubbleIdle_PARTICL", 640, 420, kBasementSparkles),
        particles("Bubble_PARTICL", 640, 400, kBasementSparkles),
        particles("DirtyPieces_PARTICL", 640, 380, kBasementSparkles),
        particles("LiquidCleaner_PARTICL", 780, 260, kBasementSparkles),
        {"CatcherClick", "CATCHER_FUNNEL_PLACE_CLICK", 780, 300, 90, 90, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_LEVER_PLACE_CLICK", 500, 300, 90, 90, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_PUSH_LEVER", 500, 300, 90, 90, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_ADD_ITEMS", 640, 340, 560, 380, 0, "layer=\"2\""},
    },
    {},
    {},
};

// The key close-up, reached through CATCHER_KEY_CU. The take catcher is 140 by 80, 20 larger each
// way than the 120 by 60 key picture under it, so clicks just off the key's edge still count.
const SampleScene kKeyCloseUp{
    "CH2-Basement/closeups/CH2-Basement-KeyCU",
    {
        {"Picture", "CH2-Basement-KeyCU_stand_f", 640, 340, 440, 320, kBasementIron, "layer=\"5\""},
        {"Picture", "CH2-Basement-KeyCU_key_f", 640, 340, 120, 60, kBasementBrass, "layer=\"3\""},
        {"CatcherClick", "CATCHER_TAKE_KEY", 640, 340, 140, 80, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The broom close-up. CATCHER_TAKE_STICK and CATCHER_ADD_SAW share the 160 by 120 area over
// SawStick_VAO, at layers 1 and 2. The funnel is picked up here as inv_CH2-FUNNEL_o. The saw
// carries the name inv_CH2-SAW_o, the item the hidden-object scene keeps in its chest.
const SampleScene kBroomCloseUp{
    "CH2-Basement/closeups/CH2-Basement-OldBroom",
    {
        {"Picture", "CH2-Basement-OldBroom_broom_f", 640, 340, 440, 420, kBasementWood, "layer=\"8\""},
        vao("SawStick_VAO", 560, 300, "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"4\""),
        particles("SawDust_PARTICL", 560, 300, kBasementSparkles),
        {"CatcherClick", "CATCHER_TAKE_STICK", 560, 300, 160, 120, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_ADD_SAW", 560, 300, 160, 120, 0, "layer=\"2\""},
        {"PickUpObj", "inv_CH2-FUNNEL_o", 760, 440, 80, 80, kBasementIron, "layer=\"1\""},
    },
    {},
    {},
};

// The door close-up. The empty keyhole (layer 4) and the turned key (layer 5) lie on the same 80
// by 80 spot, and CATCHER_CLICK_KEY and CATCHER_ADD_KEY share the 100 by 100 area over it. This
// mirrors the without-key and turned-key patches on the main scene's door.
const SampleScene kBasementDoorCloseUp{
    "CH2-Basement/closeups/CH2-Basement-DoorCU",
    {
        {"Picture", "CH2-Basement-DoorCU_lock_f", 640, 340, 440, 420, kBasementWood, "layer=\"8\""},
        {"Picture", "CH2-Basement-DoorCU_handle-not-push_f", 640, 460, 200, 50, kBasementIron, "layer=\"6\""},
        {"Picture", "CH2-Basement-DoorCU_without-key_f", 640, 300, 80, 80, kBasementEmpty, "layer=\"4\""},
        {"Picture", "CH2-Basement-DoorCU_turned-key_f", 640, 300, 80, 80, kBasementBrass, "layer=\"5\""},
        {"CatcherClick", "CATCHER_CLICK_KEY", 640, 300, 100, 100, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_ADD_KEY", 640, 300, 100, 100, 0, "layer=\"2\""},
    },
    {},
    {},
};

// The notes close-up. The decoder catcher covers the decoder's empty place on the left, and the
// recipe catcher covers the open book on the right. Each catcher is 10 larger each way than the
// 160 by 200 picture under it.
const SampleScene kBasementNotesCloseUp{
    "CH2-Basement/closeups/CH2-Basement-NotesCU",
    {
        {"Picture", "CH2-Basement-NotesCU_notes_f", 640, 340, 560, 420, kBasementPaper, "layer=\"8\""},
        {"Picture", "CH2-Basement-NotesCU_without-decoder_f", 520, 340, 160, 200, kBasementEmpty, "layer=\"5\""},
        {"Picture", "CH2-Basement-NotesCU_open-book_f", 780, 340, 160, 200, kPanelBrown, "layer=\"5\""},
        {"CatcherClick", "CATCHER_ADD_DECODER", 520, 340, 170, 210, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_RECIPE_TAKE_AT_BOOK", 780, 340, 170, 210, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The bottle close-up. The recipe catcher covers the CH1-RECEPT picture. CATHCER_SEE_KEY at
// 760,250 has no picture of its own under it. Its line, BB_C2_BASEMENT_BOTTLE_CU_SEE_KEY, is in
// the main scene's table.
const SampleScene kBottleCloseUp{
    "CH2-Basement/closeups/CH2-Basement-BottleCU",
    {
        {"Picture", "CH2-Basement-BottleCU_bottle_f", 640, 340, 440, 420, kBasementWater, "layer=\"8\""},
        {"Picture", "CH2-Basement-BottleCU_CH1-RECEPT_o", 560, 420, 140, 90, kBasementPaper, "layer=\"5\""},
        {"CatcherClick", "CATHCER_CHECK_RECIPE_TAKE", 560, 420, 150, 100, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_SEE_KEY", 760, 250, 120, 120, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Eleven sound-effect paths. Unlike kBeggarQuarterSounds, they already carry their folder and the
// .ogg ending, and writeSceneSoundEffects receives the whole list at once.
const std::vector<const char*> kBasementSounds = {
    "CH2_Basement/cut_cloth.ogg",         "CH2_Basement/insert_cloth.ogg",
    "CH2_Basement/insert_wood_lever.ogg", "CH2_Basement/insert_metal_tiny.ogg",
    "CH2_Basement/pour_corrosion.ogg",    "CH2_Basement/lever_useless.ogg",
    "CH2_Basement/lever_turn_water_animation.ogg", "CH2_Basement/saw_wood.ogg",
    "CH2_Basement/insert_key.ogg",        "CH2_Basement/key_turn_locker_open.ogg",
    "CH2_Basement/insert_paper.ogg"};
// Length of each voice tone in seconds. It is a quarter of the 2.0 seconds used for the ambient
// loop.
constexpr double kBasementVoiceSeconds = 0.5;

// Writes the seven basement scenes, the sound effects, eleven voice files, the ambient loop and
// the smell flight into the tree.
void writeBasement(SampleTree& tree)
{
    // Main scene first, then the six close-ups. Each is written through writeSampleScene in the
    // order given.
    for (const SampleScene* scene : {&kBasementScene, &kDrainCloseUp, &kKeyCloseUp, &kBroomCloseUp, &kBasementDoorCloseUp,
                                     &kBasementNotesCloseUp, &kBottleCloseUp})
        writeSampleScene(tree, *scene);
    // The triple's meaning belongs to writeSceneSoundEffects. The beggar quarter writes its sounds
    // with its own loop instead.
    writeSceneSoundEffects(tree, kBasementSounds, {380.0, 60.0, kSceneSoundSeconds});
    // Seven MC_6 and four MC_7 names, the same counts as the BeforeDecoder and AfterDecoder
    // animations. Each becomes a path such as Res/Sounds/voices/MC_6-2.ogg, and all get identical
    // tone settings, so the files differ only by path.
    for (const char* voice : {"MC_6", "MC_6-2", "MC_6-3", "MC_6-4", "MC_6-5", "MC_6-6", "MC_6-7", "MC_7", "MC_7-2",
                              "MC_7-3", "MC_7-4"})
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/voices/") + voice + ".ogg"),
                                 {2, 44100, {300.0, 360.0}, 0.2}, kBasementVoiceSeconds);
    // The interior ambient loop, written once at 2.0 seconds, with a lower pair of tones than the
    // voices.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/interior_ambience.ogg"),
                             {2, 44100, {110.0, 140.0}, 0.15}, 2.0);
    // The body's smell flies into the catcher under the scene's own name.
    writeSmellFlight(tree, "CH2-Basement", "");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kBasementTopic(kSceneRank + 1, "scene CH2-Basement", writeBasement);

} // namespace
} // namespace sampledata
