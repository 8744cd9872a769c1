// The abbey roof (locations/bonus/CE_AbbeyRoof.h): Gaston speaking, his bag with the note and the
// crystal and their two close-ups, the philosopher's stone and the way into its mini-game, the opening
// video and the stone's video; the texts, sounds, music and Gaston's voice.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

// Fill colour of the full-screen background picture, the only row that uses it. The leather, paper
// and crystal colours below are reused by the close-up pictures of the same bag, note and crystal,
// so each object keeps one colour across scenes. The stone colour is used only on the roof.
constexpr uint32_t kSlate = KImage::pixel(85, 90, 100, 255);
constexpr uint32_t kAbbeyRoofLeather = KImage::pixel(110, 70, 40, 255);
constexpr uint32_t kAbbeyRoofPaper = KImage::pixel(220, 210, 170, 255);
constexpr uint32_t kAbbeyRoofCrystal = KImage::pixel(150, 210, 230, 255);
constexpr uint32_t kAbbeyRoofStone = KImage::pixel(160, 40, 40, 255);

// The roof scene. Each row gives a type, an id, a centre, a size, a fill colour (0 on the movie,
// animation and catcher rows) and an attribute string. Catchers are slightly larger than the
// pictures they sit on: the bag catcher is 150x110 over the 140x100 patch. The stone's click
// catcher and its teleport share one 140x140 rectangle at layers 3 and 2. The teleport's sceneId
// is the beam game's scene name.
const SampleScene kRoofScene{
    "CE-AbbeyRoof",
    {
        {"Picture", "CE-AbbeyRoof_background_f", 640, 384, 1280, 768, kSlate, "layer=\"31\""},
        {"MovieObj", "START_MOV", 640, 384, 1280, 768, 0, "movieName=\"Abbey_Roof_Start\" layer=\"1\""},
        {"MovieObj", "SEC_MOV", 640, 384, 1280, 768, 0, "movieName=\"Abbey_Roof_Stone\" layer=\"1\""},
        {"VertexAnimObj", "AbbeyRoofGastonSpeakIDLE_VAO", 300, 340, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"12\""},
        // The philosopher's stone and the way into its mini-game.
        {"Picture", "CE-AbbeyRoof_stone_f", 900, 360, 120, 120, kAbbeyRoofStone, "layer=\"25\""},
        {"CatcherClick", "CATCHER_CLICK_SONE", 900, 360, 140, 140, 0, "layer=\"3\""},
        {"CatcherTeleport", "CATCHER_ROOF_MG", 900, 360, 140, 140, 0,
         "sceneId=\"CE-AbbeyRoof-DestroyingOfStoneMG\" teleportDirection=\"8\" layer=\"2\""},
        // Gaston's bag, the note on it and the crystal in it.
        {"Picture", "CE-AbbeyRoof_bag-patch_f", 520, 500, 140, 100, kAbbeyRoofLeather, "layer=\"25\""},
        {"Picture", "CE-AbbeyRoof_note_f", 500, 470, 60, 40, kAbbeyRoofPaper, "layer=\"24\""},
        {"Picture", "CE-AbbeyRoof_cristal_f", 550, 480, 40, 40, kAbbeyRoofCrystal, "layer=\"24\""},
        {"CatcherCloseUp", "CATCHER_BAG_CU", 520, 500, 150, 110, 0,
         "closeUpId=\"CE-AbbeyRoof-GastonsBagCU\" frameType=\"square\" layer=\"2\""},
    },
    {
        {"TT_CE_ABBEYROOF_GASTON_SAY_FIRST", "You came after all. The stone must be destroyed before it is too late."},
        {"BB_CE_ABBEYROOF_STONE_EMPTY_CLICK", "The stone burns with a dark power."},
        {"BB_CE_ABBEYROOF_BAG_OPEN_CU", "Gaston's bag."},
        {"BB_CE_ABBEYROOF_BAG_EMPTY_CLICK", "The lock has a clover-shaped hollow."},
        {"BB_CE_ABBEYROOF_BAG_NOTE_OPEN_CU", "A note in Gaston's hand."},
    },
    {},
};

// Bag close-up, stored under the roof's closeups folder. The last path segment is the closeUpId
// that CATCHER_BAG_CU opens. Its three catchers use layers 1 and 2, below the pictures' 6 to 9.
// CATCHER_CLICK_USE_CLEVER covers the whole 560x380 close-bag picture.
const SampleScene kAbbeyRoofBagCloseUp{
    "CE-AbbeyRoof/closeups/CE-AbbeyRoof-GastonsBagCU",
    {
        {"Picture", "CE-AbbeyRoof-GastonsBagCU_bag_f", 640, 340, 600, 420, kAbbeyRoofLeather, "layer=\"9\""},
        {"Picture", "CE-AbbeyRoof-GastonsBagCU_crystal_f", 760, 340, 80, 80, kAbbeyRoofCrystal, "layer=\"8\""},
        // The note lies on the stone: a hand that reaches for the stone picks the note up first.
        {"Picture", "CE-AbbeyRoof-GastonsBagCU_note_f", 760, 340, 140, 100, kAbbeyRoofPaper, "layer=\"7\""},
        {"Picture", "CE-AbbeyRoof-GastonsBagCU_close-bag_f", 640, 340, 560, 380, kAbbeyRoofLeather, "layer=\"6\""},
        {"CatcherCloseUp", "CATCHER_NOTE_CU", 760, 340, 140, 100, 0,
         "closeUpId=\"CE-AbbeyRoof-GastonsBagnote\" frameType=\"square\" layer=\"1\""},
        {"CatcherClick", "CATCHER_CLICK_TAKE_STONE", 760, 340, 100, 100, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_CLICK_USE_CLEVER", 640, 340, 560, 380, 0, "layer=\"2\""},
    },
    {},
    {},
};

// Note close-up, reached through CATCHER_NOTE_CU's matching closeUpId. Its one click catcher has
// the note picture's exact 400x440 rectangle.
const SampleScene kAbbeyRoofNoteCloseUp{
    "CE-AbbeyRoof/closeups/CE-AbbeyRoof-GastonsBagnote",
    {
        {"Picture", "CE-AbbeyRoof-GastonsBagnote_note_f", 640, 340, 400, 440, kAbbeyRoofPaper, "layer=\"9\""},
        {"Picture", "CE-AbbeyRoof-GastonsBagnote_textbox_f", 640, 340, 360, 380, kAbbeyRoofPaper, "layer=\"8\""},
        {"CatcherClick", "CATCHER_CLICK_NOTE", 640, 340, 400, 440, 0, "layer=\"1\""},
    },
    {},
    {},
};


// Writes every file the roof needs into tree. kAbbeyRoofTopic below registers it at kSceneRank +
// 1.
void writeAbbeyRoof(SampleTree& tree)
{
    // The roof comes first, then the bag close-up, then the note close-up.
    for (const SampleScene* scene : {&kRoofScene, &kAbbeyRoofBagCloseUp, &kAbbeyRoofNoteCloseUp})
        writeSampleScene(tree, *scene);
    // Both bag sounds are written under CE_AbbeyRoof with one shared set of settings and
    // kSceneSoundSeconds.
    writeSceneSoundEffects(tree, {"CE_AbbeyRoof/open_bag", "CE_AbbeyRoof/closed_bag"}, {520.0, 60.0, kSceneSoundSeconds});
    // Two-second tone on two channels at 44100 samples per second. Part 2 differs from Part 1 only
    // in its value pair: 160 and 240 against 140 and 210, each pair in the ratio 1.5.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/Abby_Roof_Part_1.ogg"), {2, 44100, {140.0, 210.0}, 0.15}, 2.0);
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/Abby_Roof_Part_2.ogg"), {2, 44100, {160.0, 240.0}, 0.15}, 2.0);
    // Gaston's voice is half a second shorter than the music, 1.5 against 2.0, and its fourth
    // setting is 0.2 rather than 0.15.
    oggwriter::writeToneFile(tree.at("Res/Sounds/voices/CE_Roof/Gaston_CE_2.ogg"), {2, 44100, {200.0, 300.0}, 0.2},
                             1.5);
    // The file name matches START_MOV's movieName, Abbey_Roof_Start. The next line matches
    // SEC_MOV's Abbey_Roof_Stone.
    writeLabelledMovie(tree, "Res/Scenes/CE-AbbeyRoof/video/Abbey_Roof_Start.ogv", "On the abbey roof", 2);
    writeLabelledMovie(tree, "Res/Scenes/CE-AbbeyRoof/video/Abbey_Roof_Stone.ogv", "The stone goes dark", 2);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kAbbeyRoofTopic(kSceneRank + 1, "scene CE-AbbeyRoof", writeAbbeyRoof);

} // namespace
} // namespace sampledata
