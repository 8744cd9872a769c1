// The wardrobe (locations/chapter2/CH2_Wardrobe.h): the screen before the dead steward with his coins,
// note and nightingale, the set dresser and its casket with the towers, the scissors, the costumes
// and the way into their mini-game; the steward's, his note's and the dresser's close-ups, the four
// pages of the steward's comic, its texts, voices and sounds. The ambient loop is the basement's.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kWardrobeRoom = KImage::pixel(95, 70, 85, 255);
constexpr uint32_t kScreen = KImage::pixel(170, 150, 110, 255);
constexpr uint32_t kWardrobeBody = KImage::pixel(80, 60, 60, 255);
constexpr uint32_t kWardrobeBrass = KImage::pixel(200, 160, 40, 255);
constexpr uint32_t kWardrobePaper = KImage::pixel(220, 210, 170, 255);
constexpr uint32_t kBird = KImage::pixel(150, 170, 120, 255);
constexpr uint32_t kWardrobeWood = KImage::pixel(120, 80, 45, 255);
constexpr uint32_t kWardrobeEmpty = KImage::pixel(30, 30, 35, 255);
constexpr uint32_t kWardrobeCloth = KImage::pixel(150, 60, 90, 255);
constexpr uint32_t kWardrobeSteel = KImage::pixel(170, 170, 180, 255);

// A page of the comic: the shared tool step rests on its first frame until the comic shows it.
constexpr SceneObject wardrobeComicPage(const char* id)
{
    return {"VertexAnimObj", id, 640, 300, 0, 0, 0,
            "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"1\""};
}

const SampleScene kWardrobeScene{
    "CH2-Wardrobe",
    {
        picture("CH2-Wardrobe_background_f", 640, 384, 1280, 768, kWardrobeRoom, "layer=\"31\""),
        // The dead steward behind his screen, with his coins, his note and the nightingale; the
        // opener lies where the comic's end presses it.
        picture("CH2-Wardrobe_steward_f", 602, 447, 220, 240, kWardrobeBody, "layer=\"25\""),
        picture("CH2-Wardrobe_coins-patch_f", 560, 500, 50, 30, kWardrobeBrass, "layer=\"20\""),
        picture("CH2-Wardrobe_paper-patch_f", 640, 460, 50, 40, kWardrobePaper, "layer=\"20\""),
        picture("CH2-Wardrobe_nightingale-patch_f", 600, 380, 40, 40, kBird, "layer=\"20\""),
        picture("CH2-Wardrobe_cover-patch_f", 602, 440, 240, 300, kScreen, "layer=\"15\""),
        {"CatcherClick", "CATCHER_COVER", 602, 440, 240, 300, 0, "layer=\"4\""},
        {"CatcherCloseUp", "CATCHER_DEAD_STEWIE", 602, 447, 220, 240, 0,
         "closeUpId=\"CH2-Wardrobe-DeadStewardCU\" frameType=\"square\" layer=\"2\""},
        // The set dresser; its casket open with the towers in it once the sun is in place.
        picture("CH2-Wardrobe_set-dresser_f", 250, 420, 220, 260, kWardrobeWood, "layer=\"25\""),
        picture("CH2-Wardrobe_open-casket-patch_f", 250, 340, 100, 60, kWardrobeBrass, "layer=\"20\""),
        picture("CH2-Wardrobe_tower-patch_f", 250, 330, 40, 50, kWardrobeSteel, "layer=\"19\""),
        {"CatcherCloseUp", "CATCHER_SET_DRESSER", 250, 420, 220, 260, 0,
         "closeUpId=\"CH2-Wardrobe-SetDresserCU\" frameType=\"square\" layer=\"2\""},
        // The costumes and the way into their mini-game.
        picture("CH2-Wardrobe_costumes_f", 950, 394, 200, 300, kWardrobeCloth, "layer=\"25\""),
        {"CatcherTeleport", "CATCHER_CostumesMG", 950, 394, 200, 300, 0,
         "sceneId=\"CH2-Wardrobe-CostumesMG\" teleportDirection=\"8\" layer=\"5\""},
        // The scissors on the floor.
        {"PickUpObj", "inv_CH2-SCISSORS_o", 1130, 560, 70, 40, kWardrobeSteel, "layer=\"10\""},
        // The four pages of the steward's comic.
        wardrobeComicPage("VAO_COMIX_1"),
        wardrobeComicPage("VAO_COMIX_2"),
        wardrobeComicPage("VAO_COMIX_3"),
        wardrobeComicPage("VAO_COMIX_4"),
    },
    {
        {"BB_CH2_WARDROBE_USE_SUN", "Something round once sat in this lid."},
        {"TT_CH2_WARDROBE_DEAD_STEWARD_MONOLOG_PART1", "The steward kept the wardrobe of the court."},
        {"TT_CH2_WARDROBE_DEAD_STEWARD_MONOLOG_PART2", "One night he saw who took the costumes."},
        {"TT_CH2_WARDROBE_DEAD_STEWARD_MONOLOG_PART3", "He wrote it down and hid the note on himself."},
        {"TT_CH2_WARDROBE_DEAD_STEWARD_MONOLOG_PART4", "He never had the time to tell anyone."},
    },
    {},
};

// The steward: the coins lie over the corner of his note, the nightingale under it.
const SampleScene kStewardCloseUp{
    "CH2-Wardrobe/closeups/CH2-Wardrobe-DeadStewardCU",
    {
        picture("CH2-Wardrobe-DeadStewardCU_steward_f", 640, 362, 560, 420, kWardrobeBody, "layer=\"9\""),
        picture("CH2-Wardrobe-DeadStewardCU_nightingale_f", 670, 384, 90, 70, kBird, "layer=\"7\""),
        picture("CH2-Wardrobe-DeadStewardCU_paper_f", 670, 384, 140, 100, kWardrobePaper, "layer=\"6\""),
        {"PickUpObj", "inv_CH2-COINS_o", 610, 440, 80, 50, kWardrobeBrass, "layer=\"3\""},
        {"CatcherCloseUp", "CU1_CATCHER_NOTE", 670, 384, 140, 100, 0,
         "closeUpId=\"CH2-Wardrobe-DeadStewardCUnote\" noframe=\"\" layer=\"1\""},
        {"CatcherClick", "CU1_CATCHER_TAKE_NIGHTINGALE", 670, 384, 100, 80, 0, "layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kWardrobeNoteCloseUp{
    "CH2-Wardrobe/closeups/CH2-Wardrobe-DeadStewardCUnote",
    {
        picture("CH2-Wardrobe-DeadStewardCUnote_letter_f", 640, 362, 480, 380, kWardrobePaper, "layer=\"5\""),
        {"CatcherClick", "CU1_CATCHER_LETTER_TAKE", 640, 362, 480, 380, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The set dresser: the casket's lid over the towers, and the empty place of the sun on its front.
const SampleScene kDresserCloseUp{
    "CH2-Wardrobe/closeups/CH2-Wardrobe-SetDresserCU",
    {
        picture("CH2-Wardrobe-SetDresserCU_dresser_f", 640, 362, 560, 420, kWardrobeWood, "layer=\"9\""),
        picture("CH2-Wardrobe-SetDresserCU_towers_f", 640, 320, 120, 80, kWardrobeSteel, "layer=\"7\""),
        picture("CH2-Wardrobe-SetDresserCU_close-casket_f", 640, 320, 220, 140, kWardrobeBrass, "layer=\"6\""),
        picture("CH2-Wardrobe-SetDresserCU_without-sun_f", 640, 440, 70, 70, kWardrobeEmpty, "layer=\"5\""),
        {"CatcherClick", "CU2_CATCHER_USE_SUN", 640, 440, 90, 90, 0, "layer=\"1\""},
        {"CatcherClick", "CU2_CATCHER_TAKE_TOWER", 640, 320, 120, 80, 0, "layer=\"2\""},
    },
    {},
    {},
};

const std::vector<const char*> kWardrobeSounds = {"ch2_wardrobe/open_screen_frame.ogg", "ch2_wardrobe/open_container.ogg",
                                          "ch2_wardrobe/closed_box.ogg"};
constexpr double kWardrobeVoiceSeconds = 0.5;

void writeWardrobe(SampleTree& tree)
{
    for (const SampleScene* scene : {&kWardrobeScene, &kStewardCloseUp, &kWardrobeNoteCloseUp, &kDresserCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kWardrobeSounds, {500.0, 50.0, kSceneSoundSeconds});
    for (const char* voice : {"MC_5_a", "MC_5_b", "MC_5_c", "MC_5_d"})
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/voices/") + voice + ".ogg"),
                                 {2, 44100, {320.0, 380.0}, 0.2}, kWardrobeVoiceSeconds);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kWardrobeTopic(kSceneRank + 1, "scene CH2-Wardrobe", writeWardrobe);

} // namespace
} // namespace sampledata
