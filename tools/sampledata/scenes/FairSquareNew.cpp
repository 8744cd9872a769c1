// The fair square (locations/chapter1/CH1_FairSquareNew.h): the plague doctor before the way to
// the beggars' quarter, the musketeer and the barrier before the nobles' quarter, the sign, the
// advertisement board with the cane and the leaflet board with the glasses, the way on to the craft
// quarter, the swaying plants in front; its two close-ups, its texts, the sounds, voices, ambient
// loop and the three videos its code plays.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kFairSquareNewSquare = KImage::pixel(120, 100, 80, 255);
constexpr uint32_t kFairSquareNewGreen = KImage::pixel(60, 120, 60, 255);
constexpr uint32_t kFairSquareNewShadow = KImage::pixel(30, 30, 40, 255);
constexpr uint32_t kFairSquareNewPaper = KImage::pixel(210, 200, 170, 255);
constexpr uint32_t kFairSquareNewWood = KImage::pixel(140, 100, 60, 255);

// A person's pose: the shared door animation stands in for the vertex animations. The idle poses
// and the talking head loop; the click poses show once played.
constexpr char kLooping[] = "animName=\"door\" changeDefaultPos=\"\" playType=\"always\" layer=\"8\"";
constexpr char kOnce[] = "animName=\"door\" changeDefaultPos=\"\" layer=\"8\"";

const SampleScene kFairSquare{
    "CH1-FairSquareNew",
    {
        {"Picture", "CH1-FairSquare_background_f", 640, 384, 1280, 768, kFairSquareNewSquare, "layer=\"31\""},
        // The plague doctor before the way to the beggars' quarter.
        {"CatcherTeleport", "CATHCER_TELEPORT_BEGGARS", 240, 360, 170, 260, 0,
         "sceneId=\"CH1-BeggarQuarter\" transitToSceneActivator=\"\" teleportDirection=\"4\" layer=\"6\""},
        vao("DOCTOR_IDLE_VAO", 300, 380, kLooping),
        vao("DOCTOR_CLICK_VAO", 300, 380, kOnce),
        {"Picture", "CH1-FairSquare_doctor-vao-shadow_f", 300, 480, 160, 24, kFairSquareNewShadow, "layer=\"9\""},
        {"CatcherClick", "CATHCER_CLICK_DOCTOR", 300, 380, 120, 200, 0, "layer=\"5\""},
        // The musketeer at the barrier before the nobles' quarter, and the sign.
        {"CatcherTeleport", "CATHCER_TELEPORT_NOBLEQUARTER", 1097, 385, 120, 200, 0,
         "sceneId=\"CH1-NobleQuarter\" transitToSceneActivator=\"\" teleportDirection=\"6\" layer=\"6\""},
        {"CatcherClick", "CATHCER_CLICK_NOBLES", 1097, 385, 120, 200, 0, "layer=\"6\""},
        {"Picture", "CH1-FairSquare_barrier-temporary-patch_f", 1060, 524, 200, 30, kFairSquareNewWood, "layer=\"7\""},
        vao("MUSKETEER_IDLE_VAO", 1290, 400, kLooping),
        vao("MUSKETEER_CLICK_VAO", 1290, 400, kOnce),
        vao("FairSquareMusketeerTalk_VAO", 1200, 320,
            "animName=\"door\" changeDefaultPos=\"\" playType=\"always\" layer=\"7\""),
        {"Picture", "CH1-FairSquare_musketeer-vao-patch_f", 1205, 420, 90, 60, KImage::pixel(90, 40, 40, 255),
         "layer=\"7\""},
        {"Picture", "CH1-FairSquare_musketeer-side-shadow_f", 1290, 500, 160, 24, kFairSquareNewShadow, "layer=\"9\""},
        {"Picture", "CH1-FairSquare_musketeer-front-shadow_f", 1290, 500, 120, 30, kFairSquareNewShadow, "layer=\"9\""},
        {"Picture", "CH1-FairSquare_character-musketeer-temporary-patch_f", 1205, 400, 90, 200, kPanelPlum,
         "layer=\"8\""},
        {"CatcherClick", "CATHCER_CLICK_MUSHKETEER", 1205, 400, 110, 200, 0, "layer=\"5\""},
        {"Picture", "CH1-FairSquare_noble-sign_f", 980, 190, 140, 60, kFairSquareNewWood, "layer=\"12\""},
        {"CatcherClick", "CATHCER_CLICK_TEXT_NOBLE", 980, 190, 140, 60, 0, "layer=\"5\""},
        // The way on to the craft quarter.
        {"CatcherTeleport", "CATHCER_TELEPORT_CRAFTQUARTER", 722, 300, 120, 200, 0,
         "sceneId=\"CH1-CraftQuarterNew\" teleportDirection=\"8\" layer=\"6\""},
        // The advertisement board: the paper on it and the cane leaning there.
        {"Picture", "CH1-FairSquare_ads-board_f", 480, 320, 160, 200, kFairSquareNewWood, "layer=\"14\""},
        vao("BYMAGANADOSKE_VAO", 480, 300, "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" layer=\"13\""),
        {"Picture", "CH1-FairSquare_cane-patch_f", 560, 380, 20, 140, kFairSquareNewShadow, "layer=\"12\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_ADS", 500, 320, 200, 220, 0,
         "closeUpId=\"CH1-FairSquare-AdsCU\" frameType=\"square\" layer=\"2\""},
        // The leaflet board with the glasses.
        {"Picture", "CH1-FairSquare_leaflet-board_f", 880, 420, 120, 140, kFairSquareNewWood, "layer=\"14\""},
        {"Picture", "CH1-FairSquare_GLASSES_f", 880, 460, 50, 20, kFairSquareNewGreen, "layer=\"12\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_LEAFLET", 880, 420, 130, 150, 0,
         "closeUpId=\"CH1-FairSquare-LeafletCU\" frameType=\"square\" layer=\"2\""},
        {"Picture", "InTheMask", 300, 260, 80, 60, kPanelPlum, "layer=\"6\""},
        // The videos; the abduction and the stranger's run are moved onto the heads-up layer.
        {"MovieObj", "MASKAANIM_MOVIE", 640, 384, 640, 360, 0, "movieName=\"maska\" layer=\"1\""},
        {"MovieObj", "ABDUCTION_MOVIE", 640, 384, 640, 360, 0, "movieName=\"abduction\" layer=\"1\""},
        {"MovieObj", "GASTON_PLASH_MOVIE", 640, 384, 640, 360, 0, "movieName=\"gaston_plash\" layer=\"1\""},
        // The plants that sway in front.
        {"Picture", "CH1-FairSquare_top-tree-programmer-animation_f", 140, 70, 280, 140, kFairSquareNewGreen, "layer=\"2\""},
        {"Picture", "CH1-FairSquare_tree-programmer-animation_f", 1180, 90, 200, 160, kFairSquareNewGreen, "layer=\"2\""},
        {"Picture", "CH1-FairSquare_right-bush-programmer-animation_f", 1220, 640, 160, 120, kFairSquareNewGreen, "layer=\"2\""},
    },
    {
        {"BB_C1_FAIR_SQUARE_ADS_CU_OPEN", "Posters of the fair."},
        {"BB_C1_FAIR_SQUARE_ADS_READ_TB_1", "A wanted notice was under this one."},
        {"BB_C1_FAIR_SQUARE_ADS_READ_TB_2", "The notice speaks of a masked stranger."},
        {"BB_C1_FAIR_SQUARE_LEAFLET_CU_OPEN", "Leaflets, and a letter among them."},
        {"BB_C1_FAIR_SQUARE_LEAFLET_CU_LETTER_CLICK", "The letter tells of a mask that keeps the plague away."},
        {"BB_C1_FAIR_SQUARE_TEXT_NUBLE_CLICK", "The way to the nobles' quarter."},
        {"BB_C1_FAIR_SQUARE_CATHCER_TELEPORT_TO_NOBLES_QUARTAL", "The barrier is closed."},
        {"BB_C1_FAIR_SQUARE_AFTER_CARNIVAL_MASK", "A carnival mask will not fool the doctor."},
        {"BB_C1_FAIR_SQUARE_AFTER_GAVE_MASK", "The doctor lets me pass."},
        {"BB_C1_FAIR_SQUARE_MUSHKETEER_INSERT_FAKE_PATENT", "He will not take a forged patent."},
        {"BB_C1_FAIR_SQUARE_MUSHKETEER_NEAD_LICENSE", "Nobody passes without a nobles' patent."},
        {"BB_C1_FAIR_SQUARE_MUSHKETEER_AFTER_GIVE_LICENSE", "Everything is in order. You may pass."},
        {"BB_C1_FAIR_SQUARE_CATHCER_TELEPORT_TO_BEGGARSQUARTER_CLICK", "Nobody passes here without a mask."},
    },
    {},
};

const SampleScene kAdsCloseUp{
    "CH1-FairSquareNew/closeups/CH1-FairSquare-AdsCU",
    {
        {"Picture", "CH1-FairSquare-AdsCU_board_f", 640, 340, 560, 440, kFairSquareNewWood, "layer=\"6\""},
        {"Picture", "CH1-FairSquare-AdsCU_ad-bottom_f", 560, 330, 220, 300, kFairSquareNewPaper, "layer=\"5\""},
        {"Picture", "CH1-FairSquare-AdsCU_ad-top_f", 560, 330, 220, 300, kPanelBlue, "layer=\"4\""},
        {"Picture", "TEXT_BOX_1", 560, 250, 180, 40, kPanelPlum, "layer=\"3\""},
        {"PickUpObj", "inv_CH1-CANE_o", 790, 360, 40, 260, kFairSquareNewShadow, "layer=\"2\""},
        {"CatcherClick", "CATHCER_CLICK_FIRST_READ", 560, 330, 220, 300, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_CLICK_SECOND_READ", 560, 330, 220, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kLeafletCloseUp{
    "CH1-FairSquareNew/closeups/CH1-FairSquare-LeafletCU",
    {
        {"Picture", "CH1-FairSquare-LeafletCU_board_f", 640, 340, 560, 440, kFairSquareNewWood, "layer=\"6\""},
        {"Picture", "CH1-FairSquare-LeafletCU_letter_f", 560, 320, 240, 300, kFairSquareNewPaper, "layer=\"5\""},
        {"PickUpObj", "inv_CH1-GLASSES_o", 790, 460, 110, 50, kFairSquareNewGreen, "layer=\"2\""},
        {"CatcherClick", "CATHCER_CLICK_READ_LETTER", 560, 320, 240, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The sounds the square plays by name, and the lines of the musketeer and the doctor.
const std::vector<const char*> kFairSquareNewSounds = {"ch1_fair_square/paper_tear", "ch1_fair_square/mask_wear",
                                   "ch1_fair_square/abduction", "ch1_fair_square/stranger_run",
                                   "ch1_fair_square/open_road"};
constexpr const char* kFairSquareNewVoices[] = {"mussket_1", "mussket_2", "doc1", "doc2"};
constexpr double kFairSquareNewVoiceSeconds = 1.0;
constexpr int kFairSquareNewVideoSeconds = 2;

void writeFairSquare(SampleTree& tree)
{
    for (const SampleScene* scene : {&kFairSquare, &kAdsCloseUp, &kLeafletCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kFairSquareNewSounds, {520.0, 70.0, kSceneSoundSeconds});
    double pitch = 200.0;
    for (const char* voice : kFairSquareNewVoices) {
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/voices/FairSquare/") + voice + ".ogg"),
                                 {2, 44100, {pitch, 260.0}, 0.2}, kFairSquareNewVoiceSeconds);
        pitch += 25.0;
    }
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients_ch1/town.ogg"), {2, 44100, {150.0, 190.0}, 0.15}, 2.0);
    writeLabelledMovie(tree, "Res/Scenes/CH1-FairSquareNew/video/maska.ogv", "The mask", kFairSquareNewVideoSeconds);
    writeLabelledMovie(tree, "Res/Scenes/CH1-FairSquareNew/video/abduction.ogv", "Abduction", kFairSquareNewVideoSeconds);
    writeLabelledMovie(tree, "Res/Scenes/CH1-FairSquareNew/video/gaston_plash.ogv", "The stranger", kFairSquareNewVideoSeconds);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kFairSquareTopic(kSceneRank + 1, "scene CH1-FairSquareNew", writeFairSquare);

} // namespace
} // namespace sampledata
