// Newton's tomb (locations/bonus/CE_NewtonTomb.h): the sarcophagus with its lid, the alchemic station
// with its crystals, lights and stone, the tube with the smell of inventions, the hidden place that
// leads to the flint hidden-object scene, the opener on the floor, the smoke and the first visit's
// video; the close-ups of the sarcophagus (with the book's own), the station and the tube; its texts,
// sounds, voice, the video and the flight of its smell.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kCrypt = KImage::pixel(60, 58, 66, 255);
constexpr uint32_t kNewtonTombStone = KImage::pixel(150, 145, 135, 255);
constexpr uint32_t kNewtonTombPaper = KImage::pixel(225, 210, 170, 255);
constexpr uint32_t kNewtonTombBrass = KImage::pixel(200, 160, 60, 255);
constexpr uint32_t kNewtonTombBlue = KImage::pixel(70, 110, 220, 255);
constexpr uint32_t kNewtonTombGreen = KImage::pixel(60, 180, 90, 255);
constexpr uint32_t kNewtonTombGlow = KImage::pixel(250, 240, 170, 255);
constexpr uint32_t kNewtonTombRed = KImage::pixel(190, 40, 40, 255);
constexpr uint32_t kNewtonTombCopper = KImage::pixel(170, 100, 60, 255);
constexpr uint32_t kNewtonTombSteel = KImage::pixel(150, 150, 160, 255);

// Effects that the tomb starts itself.
constexpr char kNewtonTombStopped[] = "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"4\"";
constexpr char kNewtonTombSmoke[] = "ptcName=\"ChimneySmoke\" changeDefaultPos=\"\" layer=\"4\"";
// Shown on a resting frame until played.
constexpr char kNewtonTombResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"11\"";
// The hidden place stands open as drawn; the tomb holds it shut until it is clicked.
constexpr char kDrawnOpen[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"lastframe\" layer=\"11\"";
// Shown only while played, over everything else of its close-up.
constexpr char kNewtonTombCloseUpStep[] = "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"0\"";

const SampleScene kTombScene{
    "CE-NewtonTomb",
    {
        {"Picture", "CE-NewtonTomb_background_f", 640, 384, 1280, 768, kCrypt, "layer=\"31\""},
        // The sarcophagus with its lid.
        {"Picture", "CE-NewtonTomb_sarcophagus_f", 640, 470, 360, 160, kNewtonTombStone, "layer=\"26\""},
        {"VertexAnimObj", "LidOfTheSarcophagus", 640, 400, 0, 0, 0, kNewtonTombResting},
        closeUpOpener("CATCHER_SARCOPHAGUS_CU", 640, 470, 360, 160,
                      "closeUpId=\"CE-NewtonTomb-SarcophagusCU\" frameType=\"square\" layer=\"2\""),
        // The alchemic station: its crystals light it, and the stone sits in the middle.
        {"Picture", "CE-NewtonTomb_after-crystall_f", 1050, 330, 200, 120, kNewtonTombBrass, "layer=\"25\""},
        {"Picture", "CE-NewtonTomb_blue-crystall_f", 990, 300, 40, 60, kNewtonTombBlue, "layer=\"24\""},
        {"Picture", "CE-NewtonTomb_green-crystall_f", 1110, 300, 40, 60, kNewtonTombGreen, "layer=\"24\""},
        {"Picture", "CE-NewtonTomb_philosoph-stone_f", 1050, 330, 50, 50, kNewtonTombRed, "layer=\"24\""},
        {"Picture", "CE-NewtonTomb_philosoph-stone-charge_f", 1050, 280, 80, 40, kNewtonTombGlow, "layer=\"23\""},
        {"LightMap", "CE-NewtonTomb_blue-crystall-light_lm2", 990, 260, 120, 100, kNewtonTombBlue,
         "additiveMode=\"\" layer=\"22\""},
        {"LightMap", "CE-NewtonTomb_green-crystall-light_lm2", 1110, 260, 120, 100, kNewtonTombGreen,
         "additiveMode=\"\" layer=\"22\""},
        closeUpOpener("CATCHER_STATION_CU", 1050, 320, 240, 160,
                      "closeUpId=\"CE-NewtonTomb-AlchemicStationCU\" frameType=\"square\" layer=\"2\""),
        // The tube, and the smell of inventions that rises from it once opened.
        {"Picture", "CE-NewtonTomb_open-tube_f", 160, 450, 80, 180, kNewtonTombCopper, "layer=\"25\""},
        closeUpOpener("CATCHER_TUBE_CU", 160, 500, 90, 110,
                      "closeUpId=\"CE-NewtonTomb-TubeCU\" frameType=\"square\" layer=\"2\""),
        particles("SMEELS_PALTICLE", 264, 400, kNewtonTombStopped),
        {"CatcherClick", "CATCHER_SMELL_INVENTIONS", 264, 430, 100, 80, 0, "layer=\"5\""},
        // The hidden place, and the way into the flint hidden-object scene behind it.
        {"VertexAnimObj", "HidenOpen", 900, 500, 0, 0, 0, kDrawnOpen},
        {"CatcherClick", "CATCHER_CLICK_HO", 900, 500, 140, 100, 0, "layer=\"5\""},
        {"CatcherTeleport", "CATCHER_HO", 900, 500, 140, 100, 0,
         "sceneId=\"CE-NewtonTomb-FlintHO\" teleportDirection=\"8\" layer=\"6\""},
        // The opener on the floor.
        {"PickUpObj", "inv_CE-OPENER-FOR-CHURCH-ACCESSORIES_o", 380, 580, 100, 30, kNewtonTombSteel, "layer=\"5\""},
        // The smoke of the braziers.
        particles("SMOKE", 360, 250, kNewtonTombSmoke),
        particles("SMOKE2", 920, 250, kNewtonTombSmoke),
        // The first visit's video.
        {"MovieObj", "MORGANAJUMP_MOVIE", 640, 384, 1280, 768, 0, "movieName=\"Camtomb\" layer=\"1\""},
    },
    {
        {"BB_CE_NEWTON_TOMB_CS", "Someone got here before me and took the stone."},
        {"BB_CE_NEWTON_TOMB_IS_CLOSE", "The sarcophagus has closed again."},
        {"BB_CE_NEWTON_TOMB_INVENTIONS_SMELL", "The smell of inventions. I need something to catch it in."},
        {"BB_CE_NEWTON_TOMB_SARCOPHAGUS_CU", "Newton's sarcophagus."},
        {"BB_CE_NEWTON_TOMB_ALCHEMIC_STATION_CU", "An alchemic station with two empty sockets."},
        {"BB_CE_NEWTON_TOMB_TUBE_CU", "A copper tube with a missing latch."},
        {"BB_CE_NEWTON_TOMB_NEWTON_NOTE_CU", "Newton's own book."},
        {"BB_CE_NEWTON_TOMB_SARCOPHAGUS_CU_USE_OPEND_ELIXIR", "The lid is sealed. Something must dissolve the seal."},
        {"BB_CE_NEWTONTOMB_SARCOFAG_I_SEE_PART_KEY_UNDER_BOOK", "I can see part of a key under the book."},
        {"BB_CE_NEWTON_TOMB_SARCOPHAGUS_CU_USE_CRISTALLS", "The sockets want a crystal."},
        {"BB_CE_NEWTONTOMB_STATION_I_NEED_GLOVES", "The stone is too hot to touch with bare hands."},
        {"BB_CE_NEWTONTOMB_TUBE_IS_SMELL_OF_INVENTORY", "It smells of inventions."},
        {"BB_CE_NEWTONTOMB_TUBE_I_NEED_LATCH_FOR_TUBE", "The tube needs a latch to open."},
        {"CE_NEWTONTOMB_CU_NOTE_TEXT", "Principia"},
    },
    {},
};

const SampleScene kSarcophagusCloseUp{
    "CE-NewtonTomb/closeups/CE-NewtonTomb-SarcophagusCU",
    {
        {"Picture", "CE-NewtonTomb-SarcophagusCU_inside_f", 640, 340, 600, 420, kNewtonTombStone, "layer=\"9\""},
        // The book, with the key's socket beside it.
        {"Picture", "CE-NewtonTomb-SarcophagusCU_newton-note_f", 500, 300, 200, 150, kNewtonTombPaper, "layer=\"7\""},
        {"TextObj", "TEXT_CU_NOTE", 500, 300, 160, 40, 0,
         "textID=\"CE_NEWTONTOMB_CU_NOTE_TEXT\" fontID=\"FONT_VANI24\" fontSize=\"20\" textAlign=\"center\" "
         "layer=\"6\""},
        closeUpOpener("CATCHER_NOTE_CU", 500, 300, 200, 150,
                      "closeUpId=\"CE-NewtonTomb-NewtonNoteCU\" frameType=\"square\" layer=\"1\""),
        {"Picture", "CE-NewtonTomb-SarcophagusCU_key-patch_f", 700, 300, 120, 60, kCrypt, "layer=\"8\""},
        {"Picture", "CE-NewtonTomb-SarcophagusCU_broken-key_f", 700, 300, 90, 30, kNewtonTombSteel, "layer=\"7\""},
        {"Picture", "CE-NewtonTomb-SarcophagusCU_CE-KEY_o", 700, 300, 110, 40, kNewtonTombBrass, "layer=\"6\""},
        // The socket's catcher lies over the key's until the piece is in.
        {"CatcherClick", "CATCHER_CLICK_TAKE_KEY_CU_SARCOPHAGUS", 700, 300, 120, 60, 0, "layer=\"4\""},
        {"CatcherClick", "CATCHER_CLICK_SEE_KEY_CU_SARCOPHAGUS", 700, 300, 120, 60, 0, "layer=\"3\""},
        // The apple and the crystal piece.
        {"PickUpObj", "inv_CE-APPLE_o", 560, 450, 70, 70, kNewtonTombRed, "layer=\"5\""},
        {"PickUpObj", "inv_CE-CRYSTAL_o", 760, 450, 50, 80, kNewtonTombBlue, "layer=\"5\""},
        // The sealed cover over all of it, and the elixir's pour (its particles, which shield what lies
        // beneath them, away from the catchers).
        {"Picture", "CE-NewtonTomb-SarcophagusCU_cover_f", 640, 360, 560, 320, kCrypt, "layer=\"2\""},
        {"CatcherClick", "CATCHER_CLICK_TAKE_COVER_CU_SARCOPHAGUS", 640, 360, 540, 300, 0, "layer=\"1\""},
        {"VertexAnimObj", "PouringTheElixirVAO", 600, 300, 0, 0, 0, kNewtonTombCloseUpStep},
        particles("PouringTheElixir", 600, 240, "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"0\""),
    },
    {},
    {},
};

const SampleScene kNewtonTombNoteCloseUp{
    "CE-NewtonTomb/closeups/CE-NewtonTomb-NewtonNoteCU",
    {
        {"Picture", "CE-NewtonTomb-NewtonNoteCU_book_f", 640, 340, 500, 380, kNewtonTombPaper, "layer=\"9\""},
        {"CatcherClick", "CATCHER_CLICK_CE_NEWTONTOMB_CU_BOOK", 640, 340, 400, 300, 0, "layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kStationCloseUp{
    "CE-NewtonTomb/closeups/CE-NewtonTomb-AlchemicStationCU",
    {
        {"Picture", "CE-NewtonTomb-AlchemicStationCU_station_f", 640, 340, 600, 420, kNewtonTombBrass, "layer=\"9\""},
        {"Picture", "CE-NewtonTomb-AlchemicStationCU_stone_f", 640, 360, 120, 120, kCrypt, "layer=\"8\""},
        {"Picture", "inv_CE-STONE_o", 640, 360, 90, 90, kNewtonTombRed, "layer=\"7\""},
        {"Picture", "CE-NewtonTomb-AlchemicStationCU_crystall1_f", 480, 260, 60, 100, kNewtonTombBlue, "layer=\"7\""},
        {"Picture", "CE-NewtonTomb-AlchemicStationCU_crystall2_f", 800, 260, 60, 100, kNewtonTombGreen, "layer=\"7\""},
        {"LightMap", "CE-NewtonTomb-AlchemicStationCU_light1_lm2", 480, 220, 160, 140, kNewtonTombBlue,
         "additiveMode=\"\" layer=\"6\""},
        {"LightMap", "CE-NewtonTomb-AlchemicStationCU_light2_lm2", 800, 220, 160, 140, kNewtonTombGreen,
         "additiveMode=\"\" layer=\"6\""},
        // The sockets' catcher keeps the gloves from the stone until the crystal is in.
        {"CatcherClick", "CATCHER_CLICK_TAKE_CRYSTALL", 640, 360, 130, 130, 0, "layer=\"4\""},
        {"CatcherClick", "CATCHER_CLICK_CRYSTALL", 640, 300, 440, 260, 0, "layer=\"3\""},
        {"VertexAnimObj", "TakeTheStoneGlove", 640, 360, 0, 0, 0, kNewtonTombCloseUpStep},
    },
    {},
    {},
};

const SampleScene kTubeCloseUp{
    "CE-NewtonTomb/closeups/CE-NewtonTomb-TubeCU",
    {
        {"Picture", "CE-NewtonTomb-TubeCU_tube_f", 640, 340, 600, 420, kNewtonTombCopper, "layer=\"9\""},
        {"Picture", "CE-NewtonTomb-TubeCU_tube-patch_f", 640, 300, 200, 200, kCrypt, "layer=\"7\""},
        {"Picture", "CE-NewtonTomb-TubeCU_latch-tube-patch_f", 640, 420, 140, 60, kNewtonTombSteel, "layer=\"6\""},
        {"CatcherClick", "CATCHER_CLICK_LATCH", 640, 400, 240, 200, 0, "layer=\"2\""},
    },
    {},
    {},
};

const std::vector<const char*> kNewtonTombSounds = {"CE_NewtonTomb/click_tomb",     "CE_NewtonTomb/open_tomb",
                                          "CE_NewtonTomb/move_mg_metal",  "CE_NewtonTomb/insert_crystal",
                                          "CE_NewtonTomb/take_crystal",   "CE_NewtonTomb/open_tube"};

void writeNewtonTomb(SampleTree& tree)
{
    for (const SampleScene* scene : {&kTombScene, &kSarcophagusCloseUp, &kNewtonTombNoteCloseUp, &kStationCloseUp, &kTubeCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kNewtonTombSounds, {350.0, 40.0, kSceneSoundSeconds});
    oggwriter::writeToneFile(tree.at("Res/Sounds/voices/CE_NewtonTomb/Gaston_CE_1.ogg"),
                             {2, 44100, {210.0, 265.0}, 0.2}, 1.0);
    writeLabelledMovie(tree, "Res/Scenes/CE-NewtonTomb/video/Camtomb.ogv", "Camtomb", 2);
    writeSmellFlightEffect(tree, "Smeels/CE_NEWTON_TOMB_SMELL_INSPIRE_FLY");
    // The tomb's ambient is the abbey's interior, which the abbey writes.
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kNewtonTombTopic(kSceneRank + 1, "scene CE-NewtonTomb", writeNewtonTomb);

} // namespace
} // namespace sampledata
