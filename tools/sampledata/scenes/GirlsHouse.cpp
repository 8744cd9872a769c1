// The girls' house (locations/chapter3/CH3_GirlsHouse.h): Gaston in the doorway with his mouth, the two
// girls, the swinging hammock over the hatch down to the hidden-object scene, the stretcher with its
// bamboo, the door to the island with its lock, the diary, the fire and the smoke at the windows, and
// the two cut-scene videos; its four close-ups and the diary's book, its texts, the sounds and voices
// it plays.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kGirlsHouseWall = KImage::pixel(120, 95, 70, 255);
constexpr uint32_t kGirlsHouseCloth = KImage::pixel(200, 180, 140, 255);
constexpr uint32_t kGirlsHouseBamboo = KImage::pixel(150, 170, 70, 255);
constexpr uint32_t kGirlsHouseSkin = KImage::pixel(210, 170, 140, 255);
constexpr uint32_t kCoat = KImage::pixel(60, 50, 80, 255);
constexpr uint32_t kGirlsHouseIron = KImage::pixel(90, 90, 100, 255);
constexpr uint32_t kAcid = KImage::pixel(120, 200, 60, 255);
constexpr uint32_t kGirlsHouseBoard = KImage::pixel(100, 70, 45, 255);
constexpr uint32_t kGirlsHouseLight = KImage::pixel(250, 230, 160, 255);
constexpr uint32_t kGirlsHousePaper = KImage::pixel(230, 220, 190, 255);

// Played by the code, reporting its end and its markers; resting on its first frame until then.
constexpr char kGirlsHouseStepResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"5\"";
// Moving on its own from the start, over and over.
constexpr char kStepLooping[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"always\" layer=\"11\"";

const SampleScene kGirlsHouseScene{
    "CH3-GirlsHouse",
    {
        {"Picture", "CH3-GirlsHouse_background_f", 640, 384, 1280, 768, kGirlsHouseWall, "layer=\"31\""},
        {"Picture", "CH3-GirlsHouse_window-left-light_lm2", 700, 130, 200, 120, kGirlsHouseLight, "layer=\"20\""},
        // A shelf on the wall, beside every close-up's frame.
        {"Picture", "CH3-GirlsHouse_shelf_f", 1080, 120, 160, 50, kGirlsHouseBoard, "layer=\"20\""},
        sparkleBurst("GIRLHOUSEFIRELEFT", 120, 160),
        sparkleBurst("GIRLHOUSEFIRERIGHT", 1000, 160),
        sparkleBurst("SMOKEFORWINDOW", 700, 110),
        // Gaston, who speaks the start cut-scene, and his separate mouth.
        {"Picture", "CH3-GirlsHouse_foreground_gaston_f", 150, 450, 160, 360, kCoat, "layer=\"10\""},
        vao("GASTONIDLE_VAO", 150, 330, kStepLooping),
        vao("OTDELNIYROTFORGASTONIDLE_VAO", 150, 250, kStepLooping),
        // The girls: Françoise on the right, the other on the left; the talk, then the stretcher.
        {"Picture", "CH3-GirlsHouse_fruas_f", 1000, 430, 160, 110, kGirlsHouseSkin, "layer=\"13\""},
        {"Picture", "CH3-GirlsHouse_fruas-patch_f", 1000, 470, 160, 40, kGirlsHouseCloth, "layer=\"12\""},
        vao("LEFTGIRLBREATHE_VAO", 860, 430, kStepLooping),
        vao("RIGTHGIRLBREATHE_VAO", 1000, 420, kGirlsHouseStepResting),
        // Every catcher under the pointer hears a click: the talk lies over the other girl, the later
        // steps over Françoise.
        {"CatcherClick", "CATCHER_CUT_WOMEN", 860, 430, 130, 150, 0, "layer=\"2\""},
        {"CatcherClick", "CATCHER_WOMEN", 1000, 430, 140, 150, 0, "layer=\"3\""},
        {"CatcherClick", "GO_WITH_WOMEN", 1000, 430, 140, 150, 0, "layer=\"4\""},
        // The hammock over the hatch that leads down to the hidden-object scene.
        vao("HAMMACK_VAO", 420, 220, kStepLooping),
        {"Picture", "CH3-GirlsHouse_fall-hammock-patch_f", 420, 220, 200, 60, kGirlsHouseCloth, "layer=\"14\""},
        {"Picture", "CH3-GirlsHouse_fall-hammock_f", 420, 330, 200, 40, kGirlsHouseCloth, "layer=\"14\""},
        {"Picture", "CH3-GirlsHouse_hiden-patch_f", 420, 420, 200, 60, kGirlsHouseBoard, "layer=\"14\""},
        {"CatcherCloseUp", "CATCHER_HAMMOCK_CU", 420, 270, 240, 150, 0,
         "closeUpId=\"CH3-GirlsHouse-HammockCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_CH3_GIRLSHOUSE_HO", 420, 420, 200, 60, 0,
         "sceneId=\"CH3-GirlsHouse-HO\" zoom=\"\" layer=\"5\""},
        // The stretcher on the floor, its bamboo poles and what they carry.
        {"Picture", "CH3-GirlsHouse_stretcher_f", 660, 580, 240, 50, kGirlsHouseCloth, "layer=\"13\""},
        {"Picture", "CH3-GirlsHouse_bamboo_f", 660, 550, 260, 16, kGirlsHouseBamboo, "layer=\"12\""},
        {"Picture", "CH3-GirlsHouse_bamboo-patch_f", 660, 610, 260, 16, kGirlsHouseBamboo, "layer=\"12\""},
        {"CatcherClick", "BB_STRETCHER", 660, 580, 260, 90, 0, "layer=\"3\""},
        {"CatcherCloseUp", "CATCHER_STRETCHER_CU", 660, 580, 260, 90, 0,
         "closeUpId=\"CH3-GirlsHouse-StretcherCU\" frameType=\"square\" layer=\"2\""},
        // The door down to the island, its lock and what the acid leaves on it.
        {"CatcherTeleport", "CATHCER_TELEPORT_CH3_ISLAND", 650, 300, 90, 200, 0,
         "sceneId=\"CH3-Island\" teleportDirection=\"2\" layer=\"5\""},
        {"Picture", "CH3-GirlsHouse_door-acid_f", 650, 440, 50, 40, kAcid, "layer=\"10\""},
        {"Picture", "CH3-GirlsHouse_door-key_f", 650, 440, 30, 30, kGirlsHouseIron, "layer=\"9\""},
        {"CatcherCloseUp", "CATCHER_LOCK_CU", 650, 440, 70, 60, 0,
         "closeUpId=\"CH3-GirlsHouse-LockCU\" frameType=\"square\" layer=\"2\""},
        sparkleBurst("LOCKGUNSHOT", 650, 440),
        sparkleBurst("GIRLHOUSECARROSION", 650, 440),
        sparkleBurst("GIRLHOUSECARROSIONSMOKE", 650, 410),
        // The diary on the table.
        {"Picture", "CH3-GirlsHouse_diary_f", 560, 420, 80, 50, kGirlsHousePaper, "layer=\"14\""},
        {"CatcherCloseUp", "CATCHER_DIARY_CU", 560, 420, 90, 60, 0,
         "closeUpId=\"CH3-GirlsHouse-DiaryCU\" frameType=\"square\" layer=\"2\""},
        // The cut-scenes' videos.
        {"MovieObj", "START_VIDOS", 640, 384, 1280, 768, 0, "movieName=\"GirlsHouse_Start\" layer=\"1\""},
        {"MovieObj", "TALK", 640, 384, 1280, 768, 0, "movieName=\"GirlsHouse_Talk\" layer=\"1\""},
    },
    {
        {"CH3_GIRLSHOUSE_START_CUT_1", "So you found your way here. You are too late."},
        {"CH3_GIRLSHOUSE_START_CUT_2", "Let the fire finish what I started."},
        {"CH3_GIRLSHOUSE_TALK_WITH_WOMEN_PART1", "Please help us. I cannot walk, my leg is hurt."},
        {"CH3_GIRLSHOUSE_TALK_WITH_WOMEN_PART2", "Take me out of here before the roof falls."},
        {"BB_CH3_GIRLSHOUSE_CLICK_STRETCHER", "The stretcher is ready."},
        {"BB_CH3_GIRLSHOUSE_CLICK_WOMEN", "She cannot walk. I need something to carry her on."},
        {"BB_CH3_GIRLSHOUSE_CLICK_IN_INV", "Hold on, I will get you out of here."},
        {"BB_CH3_GIRLSHOUSE_H2-CORROSION-POTION", "The lock is rusted solid. Something could eat it away."},
        {"BB_CH3_GIRLSHOUSE_NEED_STICK_FIRST", "The stretcher needs its poles first."},
        {"BB_CH3_GIRLSHOUSE_USE_CH3-BAMBOO-STICK", "A pole is missing here."},
        {"BB_CH3_GIRLSHOUSE_USE_CH3-HAMMOCK", "Something to stretch between the poles."},
        {"BB_CH3_GIRLSHOUSE_OPEN_DIARYCU", "A diary, left open."},
        {"BB_CH3_GIRLSHOUSE_OPEN_HAMMOCKCU", "The hammock swings over the floor boards."},
        {"BB_CH3_GIRLSHOUSE_OPEN_LOCKCU", "The door lock is old and rusted."},
        {"BB_CH3_GIRLSHOUSE_OPEN_STRETCHERCU", "This could become a stretcher."},
    },
    {},
};

const SampleScene kHammockCloseUp{
    "CH3-GirlsHouse/closeups/CH3-GirlsHouse-HammockCU",
    {
        {"Picture", "CH3-GirlsHouse-HammockCU_back_f", 640, 340, 560, 420, kGirlsHouseBoard, "layer=\"9\""},
        vao("SWINGHAMMOCK_VAO", 560, 250, "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"always\" layer=\"5\""),
        vao("HAMMOCKFALLDOWN_VAO", 560, 420, kGirlsHouseStepResting),
        {"Picture", "CH3-GirlsHouse-HammockCU_hatch-patch_f", 780, 440, 120, 70, kGirlsHouseBoard, "layer=\"4\""},
        // The swinging hammock's ropes reach down to where it falls: a reach for it there pulls it down.
        {"CatcherClick", "CATHCER_HAMMACK_CLICK", 560, 320, 200, 270, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_TAKE_HAMMACK", 560, 420, 200, 130, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_OPEN_HATCH", 790, 440, 120, 70, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kStretcherCloseUp{
    "CH3-GirlsHouse/closeups/CH3-GirlsHouse-StretcherCU",
    {
        {"Picture", "CH3-GirlsHouse-StretcherCU_back_f", 640, 340, 560, 420, kGirlsHouseBoard, "layer=\"9\""},
        {"Picture", "CH3-GirlsHouse-StretcherCU_bamboo_f", 640, 250, 400, 30, kGirlsHouseBamboo, "layer=\"4\""},
        {"Picture", "CH3-GirlsHouse-StretcherCU_hammock_f", 640, 350, 400, 90, kGirlsHouseCloth, "layer=\"4\""},
        {"CatcherClick", "CATHCER_BAMBOO", 640, 250, 420, 60, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_HAMMOCK", 640, 350, 420, 90, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_BB", 640, 450, 420, 60, 0, "layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kLockCloseUp{
    "CH3-GirlsHouse/closeups/CH3-GirlsHouse-LockCU",
    {
        {"Picture", "CH3-GirlsHouse-LockCU_back_f", 640, 340, 560, 420, kGirlsHouseBoard, "layer=\"9\""},
        {"Picture", "CH3-GirlsHouse-LockCU_aid-patch_f", 540, 320, 90, 90, kAcid, "layer=\"4\""},
        {"Picture", "CH3-GirlsHouse-LockCU_shot-patch_f", 540, 420, 90, 40, kGirlsHouseIron, "layer=\"4\""},
        vao("GIRLHOUSECARROSION_VAO", 540, 320, kGirlsHouseStepResting),
        vao("GUNSHOT_VAO", 780, 420, kGirlsHouseStepResting),
        {"CatcherClick", "CATHCER_CASTLE", 540, 330, 130, 130, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_GUN", 780, 420, 130, 100, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kGirlsHouseDiaryCloseUp{
    "CH3-GirlsHouse/closeups/CH3-GirlsHouse-DiaryCU",
    {
        {"Picture", "CH3-GirlsHouse-DiaryCU_back_f", 640, 340, 560, 420, kGirlsHousePaper, "layer=\"9\""},
        {"CatcherCloseUp", "CATCHER_DIARY_BOOK_CU", 640, 340, 200, 150, 0,
         "closeUpId=\"CH3-GirlsHouse-DiaryCUbook\" frameType=\"square\" layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kGirlsHouseBookCloseUp{
    "CH3-GirlsHouse/closeups/CH3-GirlsHouse-DiaryCUbook",
    {
        {"Picture", "CH3-GirlsHouse-DiaryCUbook_page_f", 640, 340, 520, 380, kGirlsHousePaper, "layer=\"9\""},
    },
    {},
    {},
};

const std::vector<const char*> kGirlsHouseSounds = {"CH3_GirlHouse/fire_loop",     "CH3_GirlHouse/put_franc",
                                          "CH3_GirlHouse/take_hamak",    "CH3_GirlHouse/open_basement",
                                          "CH3_GirlHouse/insert_bamboo", "CH3_GirlHouse/put_cloth",
                                          "CH3_GirlHouse/insert_paper"};
// Voices and the video's sound, played as voice-overs from the scene's sound folder.
constexpr const char* kGirlsHouseVoices[] = {"Gaston_3_a", "Gaston_3_b", "START", "Francoise_1_a", "Francoise_1_b",
                                   "pour_acid"};
constexpr int kGirlsHouseVideoSeconds = 3;

void writeGirlsHouse(SampleTree& tree)
{
    for (const SampleScene* scene : {&kGirlsHouseScene, &kHammockCloseUp, &kStretcherCloseUp, &kLockCloseUp,
                                     &kGirlsHouseDiaryCloseUp, &kGirlsHouseBookCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kGirlsHouseSounds, {380.0, 45.0, kSceneSoundSeconds});
    double frequency = 250.0;
    for (const char* voice : kGirlsHouseVoices) {
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/Sfx/CH3_GirlHouse/") + voice + ".ogg"),
                                 {2, 44100, {frequency, frequency * 1.25}, 0.2}, 1.0);
        frequency += 20.0;
    }
    writeLabelledMovie(tree, "Res/Scenes/CH3-GirlsHouse/video/GirlsHouse_Start.ogv", "Gaston sets the fire",
                       kGirlsHouseVideoSeconds);
    writeLabelledMovie(tree, "Res/Scenes/CH3-GirlsHouse/video/GirlsHouse_Talk.ogv", "Francoise", kGirlsHouseVideoSeconds);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kGirlsHouseTopic(kSceneRank + 1, "scene CH3-GirlsHouse", writeGirlsHouse);

} // namespace
} // namespace sampledata
