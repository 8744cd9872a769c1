// The caves (locations/chapter3/CH3_Caves.h): Valery with her idle, talking, coin and hand
// animations and her two catchers, the notes' place with the torch, the bomb and the note, the door
// with the way into the labyrinth and on to the meadow behind it, the stranger's and the explosion's
// videos; its two close-ups, its texts, the sounds, voices and ambient loop its code plays.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kCavesRock = KImage::pixel(60, 55, 50, 255);
constexpr uint32_t kCavesWood = KImage::pixel(115, 80, 45, 255);
constexpr uint32_t kCavesPaper = KImage::pixel(215, 205, 175, 255);
constexpr uint32_t kCavesIron = KImage::pixel(80, 80, 90, 255);
constexpr uint32_t kCavesFire = KImage::pixel(200, 110, 40, 255);
constexpr uint32_t kHole = KImage::pixel(25, 20, 20, 255);
constexpr int kCavesVideoSeconds = 2;

// Valery's animations: the shared cloth stands in for them.

// The door's three ways: the torch's click at the labyrinth's mouth takes the pointer from the two
// passages beneath it while it is enabled.
constexpr float kMouthX = 289.0f;
constexpr float kMouthY = 393.0f;

const SampleScene kCavesScene{
    "CH3-Caves",
    {
        {"Picture", "CH3-Caves_background_f", 640, 384, 1280, 768, kCavesRock, "layer=\"31\""},
        // Valery: her idle carries the others on its marker once it plays.
        vao("VAO_VALERY", 920, 380, "animName=\"toolstep\" changeDefaultPos=\"\" looped=\"\" layer=\"12\""),
        vao("VAO_VALERY_TALK", 930, 260, "animName=\"cloth\" changeDefaultPos=\"\" layer=\"10\""),
        vao("VAO_VALERY_WITH_COIN", 840, 440,
            "animName=\"cloth\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"10\""),
        vao("VAO_VALERY_HAND", 840, 440, "animName=\"cloth\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"11\""),
        {"CatcherClick", "CATCHER_VALERY", 900, 380, 240, 380, 0, "talk=\"\" layer=\"5\""},
        {"CatcherClick", "CATCHER_VALERY_BB", 900, 380, 240, 380, 0, "talk=\"\" layer=\"4\""},
        {"Picture", "CH3-Caves_Valery-patch_f", 920, 380, 160, 300, kPanelPlum, "layer=\"14\""},
        {"Picture", "CH3-Caves_hand-open_o", 840, 440, 60, 50, kPanelPlum, "layer=\"9\""},
        {"Picture", "CH3-Caves_top-hand_f", 840, 420, 60, 30, kPanelPlum, "layer=\"9\""},
        {"Picture", "CH3-Caves_hand-close_f", 840, 440, 60, 50, kPanelPlum, "layer=\"9\""},
        // The notes' place with the torch and the bomb; the note shows once the letter is read.
        {"Picture", "CH3-Caves_notes_f", 600, 530, 220, 90, kCavesWood, "layer=\"22\""},
        {"Picture", "CH3-Caves_torch_f", 540, 520, 60, 40, kCavesFire, "layer=\"20\""},
        {"Picture", "CH3-Caves_bomb_f", 610, 520, 50, 50, kCavesIron, "layer=\"20\""},
        {"Picture", "CH3-Caves_note-patch_f", 670, 530, 50, 40, kCavesPaper, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_PerfumeNotesCU", 600, 530, 230, 100, 0,
         "closeUpId=\"CH3-Caves-PerfumeNotesCU\" frameType=\"square\" layer=\"2\""},
        // The door, the bomb's empty place at it, the blown door's pieces; the three ways behind it.
        {"Picture", "CH3-Caves_door-parts_f", 290, 390, 220, 300, kCavesWood, "layer=\"21\""},
        {"Picture", "CH3-Caves_door-patch_f", 290, 390, 200, 280, kPanelBrown, "layer=\"20\""},
        {"Picture", "CH3-Caves_bomb-patch_f", 290, 500, 60, 40, kHole, "layer=\"19\""},
        {"CatcherCloseUp", "CATCHER_DoorCU", 290, 390, 210, 290, 0,
         "closeUpId=\"CH3-Caves-DoorCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherClick", "CATCHER_PRE_LABYRINTH", kMouthX, kMouthY, 180, 260, 0, "forcedBlockMouse=\"\" layer=\"3\""},
        {"CatcherTeleport", "CATCHER_LabyrinthMG", kMouthX, kMouthY, 180, 260, 0,
         "sceneId=\"CH3-Caves-LabyrinthMG\" teleportDirection=\"8\" layer=\"4\""},
        {"CatcherTeleport", "CATCHER_TP_GRASS", kMouthX, kMouthY, 180, 260, 0,
         "sceneId=\"CH3-Grass\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"4\""},
        // The way back to the cliff at the left edge (the bottom one lies under the inventory
        // strip), named as the registered scenes name theirs.
        {"Picture", "CH3-Caves_way-back_f", 80, 450, 120, 200, kPanelBrown, "layer=\"10\""},
        {"CatcherTeleport", "GO_BACK", 80, 450, 120, 200, 0, "sceneId=\"CH3-Cliff\" teleportDirection=\"4\" layer=\"2\""},
        // The videos: the stranger full screen, the explosion at the door.
        {"MovieObj", "MOV_STRANGER_RUNS", 640, 384, 1280, 768, 0, "movieName=\"gaston_runs\" layer=\"1\""},
        {"MovieObj", "MOV_EXPLOSION", 290, 390, 400, 400, 0, "movieName=\"explosion\" layer=\"2\""},
    },
    {
        {"TT_CH3_CAVES_PERFUME_GASTONS_RUN", "Someone runs off into the dark!"},
        {"TT_CH3_CAVES_PERFUME_VALERY_PART1", "You came after me? These caves are no place to linger."},
        {"TT_CH3_CAVES_PERFUME_VALERY_PART2", "The door ahead is barred, and the way beyond is a maze."},
        {"TT_CH3_CAVES_PERFUME_VALERY_PART3", "Take these coins; you will need them in Grasse."},
        {"BB_CH3_CAVES_TALK_WOMEN", "Go on, and be careful."},
        {"BB_CH3_CAVES_DOOR_CU", "A heavy door, barred from the other side."},
        {"BB_CH3_CAVES_TOLVAREN_NOTES_CU", "Somebody left his things here."},
        {"BB_CH3_CAVES_USE_BOMB", "Nothing will move this door by hand."},
        {"BB_CH3_CAVES_USE_TORCH_FIRE", "The fuse needs a flame."},
        {"BB_CH3_CAVES_USE_TORCH_FIRE_MG", "It is too dark in there without a light."},
    },
    {},
};

const SampleScene kCavesNotesCloseUp{
    "CH3-Caves/closeups/CH3-Caves-PerfumeNotesCU",
    {
        {"Picture", "CH3-Caves-PerfumeNotesCU_table_f", 640, 340, 560, 420, kCavesWood, "layer=\"8\""},
        {"Picture", "CH3-Caves-PerfumeNotesCU_note_f", 760, 300, 160, 120, kCavesPaper, "layer=\"6\""},
        {"PickUpObj", "CH3-TORCH", 500, 300, 160, 60, kCavesFire, "layer=\"4\""},
        {"PickUpObj", "CH3-BOMB", 560, 440, 100, 100, kCavesIron, "layer=\"4\""},
        {"CatcherClick", "CU1_CATCHER_LETTER_TAKE", 760, 300, 170, 130, 0, "layer=\"1\""},
        {"CatcherClick", "CU1_CATCHER_NOTE", 760, 300, 170, 130, 0, "zoom=\"\" layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kCavesDoorCloseUp{
    "CH3-Caves/closeups/CH3-Caves-DoorCU",
    {
        {"Picture", "CH3-Caves-DoorCU_door_f", 640, 340, 560, 420, kCavesWood, "layer=\"8\""},
        {"Picture", "CH3-Caves-DoorCU_bomb_f", 380, 450, 110, 110, kCavesIron, "layer=\"6\""},
        // The fuse runs from the bomb up the door, inside the hole the caves clip it to; its marker
        // carries the sparks.
        {"VertexAnimObj", "VAO_FIRE_IN_DA_HOLE", 330, 360, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"5\""},
        {"MagicParticleObj", "PTC_BOMB", 330, 360, 0, 0, 0, "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"4\""},
        {"CatcherClick", "CU2_CATCHER_DOOR", 640, 340, 540, 400, 0, "layer=\"1\""},
    },
    {},
    {},
};

const std::vector<const char*> kCavesSounds = {"ch3_caves/ignite_fuse.ogg", "ch3_caves/insert_bomb.ogg",
                                          "ch3_caves/click_wood.ogg", "ch3_caves/vzriv_dveri.ogg",
                                          "ch3_caves/gaston_runs-01"};
constexpr double kCavesSoundSeconds = 0.3;
constexpr double kCavesVoiceSeconds = 0.5;

void writeCaves(SampleTree& tree)
{
    for (const SampleScene* scene : {&kCavesScene, &kCavesNotesCloseUp, &kCavesDoorCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kCavesSounds, {320.0, 50.0, kCavesSoundSeconds});
    double frequency = 330.0;
    for (const char* voice : {"Valeri_1", "Valeri_1-2", "Valeri_1-3a", "Valeri_1-3b"}) {
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/voices/") + voice + ".ogg"),
                                 {2, 44100, {frequency, frequency * 1.2}, 0.2}, kCavesVoiceSeconds);
        frequency += 25.0;
    }
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/cave_ambience.ogg"), {2, 44100, {90.0, 120.0}, 0.15},
                             2.0);
    writeLabelledMovie(tree, "Res/Scenes/CH3-Caves/video/gaston_runs.ogv", "A stranger runs away", kCavesVideoSeconds);
    writeLabelledMovie(tree, "Res/Scenes/CH3-Caves/video/explosion.ogv", "The door blows up", kCavesVideoSeconds);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kCavesTopic(kSceneRank + 1, "scene CH3-Caves", writeCaves);

} // namespace
} // namespace sampledata
