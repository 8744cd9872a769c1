// Tolvaren's lair (locations/chapter3/CH3_LairTolvaren.h): the window, the flask and the curtains;
// Antoinette seated and speaking, both sisters standing with their talking overlays and Valerie's
// three hands; the pot and its patch; the ways into the hidden-object scene and the release
// mini-game; the two movies; the tackle box close-up with the note close-up under it; the texts, the
// sounds and voices its code plays.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kLairTolvarenStone = KImage::pixel(80, 70, 65, 255);
constexpr uint32_t kLairTolvarenGlass = KImage::pixel(120, 170, 190, 255);
constexpr uint32_t kLairTolvarenClay = KImage::pixel(170, 100, 60, 255);
constexpr uint32_t kLairTolvarenWood = KImage::pixel(120, 85, 50, 255);
constexpr uint32_t kLairTolvarenCopper = KImage::pixel(190, 120, 60, 255);
constexpr uint32_t kLairTolvarenPaper = KImage::pixel(225, 215, 190, 255);
constexpr int kMovieSeconds = 3;

// Played by the code, reporting its end; resting on its first frame until then.
constexpr char kLairTolvarenStepResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"4\"";
// A pose or overlay shown once the code plays it.
constexpr char kPose[] = "animName=\"cloth\" changeDefaultPos=\"\" layer=\"12\"";
constexpr char kOverlay[] = "animName=\"cloth\" changeDefaultPos=\"\" layer=\"11\"";

const SampleScene kLairScene{
    "CH3-LairTolvaren",
    {
        {"Picture", "CH3-LairTolvaren_background_f", 640, 384, 1280, 768, kLairTolvarenStone, "layer=\"31\""},
        {"MovieObj", "TOLVAREN_MOVIE", 640, 384, 1280, 768, 0, "movieName=\"Tolvaren\" layer=\"30\""},
        {"MovieObj", "VOSS_MOVIE", 640, 384, 1280, 768, 0, "movieName=\"Ch3-Voss2\" layer=\"30\""},
        // The window and the flask answer an empty hand.
        {"Picture", "CH3-LairTolvaren_window_f", 1080, 160, 160, 140, kLairTolvarenGlass, "layer=\"28\""},
        {"CatcherClick", "CATCHER_CLICK_WINDOW", 1080, 160, 160, 140, 0, "layer=\"5\""},
        {"Picture", "CH3-LairTolvaren_colba_f", 200, 420, 60, 90, kLairTolvarenGlass, "layer=\"20\""},
        {"CatcherClick", "CATCHER_CLICK_COLBA", 200, 420, 70, 100, 0, "layer=\"5\""},
        // The curtains, opened once.
        vao("ShtorkiMG", 300, 200, "animName=\"door\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"16\""),
        {"CatcherClick", "CATCHER_CLICK_SHTORA", 300, 200, 180, 200, 0, "layer=\"5\""},
        // The pot that the lair keeps out of sight.
        {"Picture", "CH3-LairTolvaren_pot_f", 420, 560, 70, 70, kLairTolvarenClay, "layer=\"18\""},
        {"Picture", "CH3-LairTolvaren_broken-pot-patch_f", 420, 560, 70, 70, kLairTolvarenClay, "layer=\"17\""},
        // Antoinette bound before the release.
        vao("AntunaettaSidit", 640, 420, kPose),
        vao("AntunaettaGovorit", 640, 360, kOverlay),
        {"CatcherClick", "CATCHER_CLICK_ANTOINETTE", 640, 420, 140, 240, 0, "layer=\"5\""},
        // The sisters standing after it, their talking overlays and Valerie's hands.
        vao("StoiachaAntunaettaIdle", 580, 400, kPose),
        vao("ValeryIdle", 760, 400, kPose),
        vao("Govorit", 580, 330, kOverlay),
        vao("Razgovor", 760, 330, kOverlay),
        vao("PrijatayaRukaWithPistol", 820, 450, kOverlay),
        vao("RukaDaiotPistolIdle", 830, 450, kOverlay),
        vao("RukaBezPistola", 830, 450, kOverlay),
        {"CatcherClick", "CATCHER_CLICK_VALERIE", 760, 400, 120, 240, 0, "layer=\"5\""},
        {"CatcherClick", "CATCHER_CLICK_GUN", 850, 450, 70, 60, 0, "layer=\"4\""},
        // The ways into the hidden-object scene and the release mini-game.
        {"CatcherTeleport", "CATCHER_HO", 400, 420, 160, 110, 0,
         "sceneId=\"CH3-LairTolvaren-HO\" zoom=\"\" layer=\"6\""},
        {"CatcherTeleport", "CATCHER_RELEASE_MG", 1065, 295, 120, 120, 0,
         "sceneId=\"CH3-LairTolvaren-MG\" zoom=\"\" layer=\"6\""},
        // The tackle box.
        {"Picture", "CH3-LairTolvaren_tackle_f", 980, 560, 150, 90, kLairTolvarenWood, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_TACKLE_CU", 980, 560, 160, 100, 0,
         "closeUpId=\"CH3-LairTolvaren-TackleCU\" frameType=\"square\" layer=\"2\""},
    },
    {
        {"BB_CH3_LAIR_TOLVAREN_WINDOW", "Bars. No way out through there."},
        {"TT_CH3_LAIR_TOLVAREN_COLBA", "Some foul brew of Tolvaren's."},
        {"BB_CH3_LAIR_TOLVAREN_TACKLE_CU", "A fisherman's box, packed full."},
        {"TT_CH3_LAIR_GASTON", "Gaston: So this is where he hid them."},
        {"TT_CH3_LAIR_TOLVAREN_ANTOINETTE_BEFORE_RELEASE", "Antoinette: Please, get us out of here!"},
        {"TT_CH3_LAIR_TOLVAREN_ANTOINETTE_SPEECH1", "Antoinette: We are free at last."},
        {"TT_CH3_LAIR_TOLVAREN_ANTOINETTE_SPEECH2", "Antoinette: But he will come back."},
        {"TT_CH3_LAIR_TOLVAREN_VALERY", "Valerie: Take this pistol. You will need it."},
    },
    {},
};

const SampleScene kTackleCloseUp{
    "CH3-LairTolvaren/closeups/CH3-LairTolvaren-TackleCU",
    {
        {"Picture", "CH3-LairTolvaren-TackleCU_back_f", 640, 340, 560, 420, kLairTolvarenWood, "layer=\"9\""},
        {"Picture", "CH3-LairTolvaren-TackleCU_note_f", 470, 400, 140, 90, kLairTolvarenPaper, "layer=\"8\""},
        {"TextObj", "TEXT_CU_NOTE_SMALL", 470, 400, 120, 30, 0,
         "textID=\"CH3_LAIR_TOLVAREN_NOTE\" fontID=\"FONT_VANI24\" fontSize=\"12\" textAlign=\"center\" layer=\"7\""},
        {"Picture", "inv_CH3-COIL_o", 560, 330, 90, 70, kLairTolvarenCopper, "layer=\"6\""},
        vao("ListOfPaper", 470, 340, "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"5\""),
        vao("Bottle", 420, 300, "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"4\""),
        vao("Shipci", 520, 300, "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"3\""),
        {"CatcherClick", "CATCHER_CLICK_TACKLE", 470, 340, 400, 300, 0, "layer=\"1\""},
        {"CatcherCloseUp", "CATCHER_TACKLE_CU_NOTE", 470, 400, 150, 100, 0,
         "closeUpId=\"CH3-LairTolvaren-NoteCU\" frameType=\"square\" layer=\"1\""},
    },
    {{"CH3_LAIR_TOLVAREN_NOTE", "The island, at dawn."}},
    {},
};

const SampleScene kLairTolvarenNoteCloseUp{
    "CH3-LairTolvaren/closeups/CH3-LairTolvaren-NoteCU",
    {
        {"Picture", "CH3-LairTolvaren-NoteCU_note_f", 640, 340, 420, 320, kLairTolvarenPaper, "layer=\"9\""},
        {"TextObj", "TEXT_CU_NOTE", 640, 340, 360, 60, 0,
         "textID=\"CH3_LAIR_TOLVAREN_NOTE\" fontID=\"FONT_VANI24\" fontSize=\"20\" textAlign=\"center\" layer=\"8\""},
        {"CatcherClick", "CATCHER_CLICK_TACKLE_CU_NOTE", 640, 340, 420, 320, 0, "layer=\"1\""},
    },
    {},
    {},
};

const std::vector<const char*> kLairTolvarenSounds = {"CH3_LairTolvaren/put_cloth_02", "CH3_LairTolvaren/remove_pliers",
                                          "CH3_LairTolvaren/remove_paper", "CH3_LairTolvaren/remove_pottery"};
constexpr const char* kLairTolvarenVoices[] = {"Gaston_2", "Antoinette_1", "Antoinette_2", "Antoinette_2-2", "Valeri_2",
                                   "Ch3_Voss2"};
constexpr double kLairTolvarenVoiceSeconds = 0.5;

void writeLairTolvaren(SampleTree& tree)
{
    for (const SampleScene* scene : {&kLairScene, &kTackleCloseUp, &kLairTolvarenNoteCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kLairTolvarenSounds, {380.0, 60.0, kSceneSoundSeconds});
    double frequency = 220.0;
    for (const char* voice : kLairTolvarenVoices) {
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/voices/CH3_LairTolvaren/") + voice + ".ogg"),
                                 {1, 22050, {frequency}, 0.3}, kLairTolvarenVoiceSeconds);
        frequency += 30.0;
    }
    writeLabelledMovie(tree, "Res/Scenes/CH3-LairTolvaren/video/Tolvaren.ogv", "Tolvaren's lair", kMovieSeconds);
    writeLabelledMovie(tree, "Res/Scenes/CH3-LairTolvaren/video/Ch3-Voss2.ogv", "The sisters reunited",
                       kMovieSeconds);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kLairTolvarenTopic(kSceneRank + 1, "scene CH3-LairTolvaren", writeLairTolvaren);

} // namespace
} // namespace sampledata
