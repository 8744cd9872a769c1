// The Versailles entrance (locations/chapter2/CH2_VersailleEntrance.h): the diary and the horseshoe,
// the window with the cloak and the sword's piece behind its glass, the musketeer statue and its hint,
// the palace door (the animation "VersailleDoor") with its lock of four wheels, the destruction video
// and the halberd it leaves; its five close-ups, its texts, the sounds it plays, its ambient loop and
// the destruction's music.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

// Flat colours for the sample pictures, one per material; each scene row takes one of these or a
// shared panel colour, packed by KImage::pixel from red, green, blue and alpha.
constexpr uint32_t kCourt = KImage::pixel(150, 140, 120, 255);
constexpr uint32_t kVersailleEntranceStone = KImage::pixel(170, 170, 165, 255);
constexpr uint32_t kVersailleEntranceGlass = KImage::pixel(150, 190, 220, 255);
constexpr uint32_t kVersailleEntranceIron = KImage::pixel(90, 90, 100, 255);
constexpr uint32_t kVersailleEntrancePaper = KImage::pixel(220, 210, 170, 255);
constexpr uint32_t kVersailleEntranceCloth = KImage::pixel(40, 60, 150, 255);
// The dark fill of the gaps where the statue's sword belongs, used by the without-sword patches
// here and in the musketeer close-up.
constexpr uint32_t kVersailleEntranceEmpty = KImage::pixel(30, 30, 35, 255);
constexpr uint32_t kVersailleEntranceGold = KImage::pixel(200, 160, 40, 255);

// The entrance itself: each row gives a kind, an id, a centre, a size, a colour and its
// attributes, so the background at 640,384 with 1280 by 768 fills the whole screen from 0,0 to
// 1280,768. A lower layer lies in front of a higher one, as the background at 31 shows. At the
// door, the teleport, the fake teleport and the door's close-up catcher share the centre 470,340;
// the first two cover the whole 140 by 260 door, the close-up only its middle 60 by 70.
const SampleScene kEntranceScene{
    "CH2-VersailleEntrance",
    {
        {"Picture", "CH2-VersailleEntrance_background_f", 640, 384, 1280, 768, kCourt, "layer=\"31\""},
        // The way back to the nobles' quarter at the left edge, beside the back zone at the bottom.
        {"Picture", "CH2-VersailleEntrance_way-back_f", 110, 450, 160, 200, kPanelBrown, "layer=\"10\""},
        {"CatcherTeleport", "GO_BACK", 110, 450, 160, 200, 0,
         "sceneId=\"CH1-NobleQuarter\" teleportDirection=\"2\" layer=\"2\""},
        // The diary on its stand, the horseshoe beside it.
        {"Picture", "CH2-VersailleEntrance_diary_f", 300, 520, 120, 90, kVersailleEntrancePaper, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_DIARY", 300, 520, 120, 90, 0,
         "closeUpId=\"CH2-VersailleEntrance-DiaryCU\" frameType=\"square\" layer=\"2\""},
        {"Picture", "CH2-VersailleEntrance_horseshoe-patch_f", 420, 600, 60, 50, kVersailleEntranceIron, "layer=\"15\""},
        {"PickUpObj", "inv_CH1-HORSESHOE_o", 420, 600, 60, 50, kVersailleEntranceIron, "layer=\"4\""},
        // The window, whole until the ring cuts its glass.
        {"Picture", "CH2-VersailleEntrance_window_f", 1040, 260, 160, 200, kVersailleEntranceGlass, "layer=\"25\""},
        {"Picture", "CH2-VersailleEntrance_window-hole-patch_f", 1040, 260, 80, 80, kPanelBlue, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_WINDOW", 1040, 260, 160, 200, 0,
         "closeUpId=\"CH2-VersailleEntrance-WindowCU\" frameType=\"square\" layer=\"2\""},
        // The musketeer statue without its sword, whole until the destruction.
        {"Picture", "CH2-VersailleEntrance_statue_f", 860, 420, 140, 300, kVersailleEntranceStone, "layer=\"24\""},
        {"Picture", "CH2-VersailleEntrance_broken-statue-patch_f", 860, 420, 140, 300, kPanelGreen,
         "layer=\"22\""},
        {"Picture", "CH2-VersailleEntrance_without-sword-01-patch_f", 900, 380, 30, 80, kVersailleEntranceEmpty, "layer=\"20\""},
        {"Picture", "CH2-VersailleEntrance_without-sword-02-patch_f", 900, 470, 30, 80, kVersailleEntranceEmpty, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_MUSKETEER", 860, 420, 140, 300, 0,
         "closeUpId=\"CH2-VersailleEntrance-MusketeerCU\" frameType=\"square\" layer=\"2\""},
        // The palace door, its lock in the middle of it (the door takes the clicks there once the lock
        // is open), the open doorway before and after the destruction.
        {"CatcherTeleport", "CATHCER_TELEPORT_PALACE_HALL", 470, 340, 140, 260, 0,
         "sceneId=\"CH2-PalaceHall\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"5\""},
        {"CatcherClick", "CATHCER_CLICK_FAKE_TELEPORT", 470, 340, 140, 260, 0, "layer=\"4\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_DOOR", 470, 340, 60, 70, 0,
         "closeUpId=\"CH2-VersailleEntrance-DoorCU\" frameType=\"square\" layer=\"2\""},
        {"PickUpObj", "CH2-HALBERD", 520, 560, 60, 160, kVersailleEntranceIron, "layer=\"4\""},
        {"MovieObj", "destroy", 640, 384, 1280, 768, 0, "movieName=\"destroy\" layer=\"1\""},
    },
    {
        {"CH2_VERSAILLE_ENTRANCE_DIARY_CU_OPEN", "Someone's diary, left open."},
        {"CH2_VERSAILLE_ENTRANCE_WINDOW_CU_OPEN", "Something lies behind the glass."},
        {"CH2_VERSAILLE_ENTRANCE_WINDOW_CU_APP_RING", "I need something to cut the glass with."},
        {"CH2_VERSAILLE_ENTRANCE_MUSHKETER_CU_OPEN", "The musketeer has lost his sword."},
        {"CH2_VERSAILLE_ENTRANCE_MUSHKETER_CU_APP_SWORD", "His hand waits for a sword."},
        {"CH2_VERSAILLE_ENTRANCE_MUSH_HINT_CU_OPEN", "Symbols, in the order of the door's wheels."},
        {"CH2_VERSAILLE_ENTRANCE_DOOR_CU_OPEN", "Four wheels of symbols lock the door."},
        {"CH2_VERSAILLE_ENTRANCE_IS_LOCK_DOOR_CU", "I do not know which symbols open it."},
        {"CH2_VERSAILLE_ENTRANCE_AFTER_DESTROY", "The whole entrance came down!"},
    },
    {},
};

// The diary close-up: its one catcher has the same centre and size as the page, so a click
// anywhere on the diary reaches CATHCER_CLICK_ADD_TO_JOURNAL.
const SampleScene kVersailleEntranceDiaryCloseUp{
    "CH2-VersailleEntrance/closeups/CH2-VersailleEntrance-DiaryCU",
    {
        {"Picture", "CH2-VersailleEntrance-DiaryCU_diary_f", 640, 340, 480, 360, kVersailleEntrancePaper, "layer=\"5\""},
        {"CatcherClick", "CATHCER_CLICK_ADD_TO_JOURNAL", 640, 340, 480, 360, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The window close-up. The ring's catcher spans 525 to 755 across and 225 to 455 down, which holds
// both the cloak's catcher (535 to 665, 305 to 415) and the sword's (675 to 725, 245 to 395); each
// of these sits on its own layer, 1, 2 and 3. The cloak's picture keeps its inventory name rather
// than a close-up prefix.
const SampleScene kWindowCloseUp{
    "CH2-VersailleEntrance/closeups/CH2-VersailleEntrance-WindowCU",
    {
        {"Picture", "CH2-VersailleEntrance-WindowCU_window_f", 640, 340, 560, 420, kVersailleEntranceGlass, "layer=\"9\""},
        {"Picture", "CH2-VersailleEntrance-WindowCU_close-hole_f", 640, 340, 220, 220, kPanelBlue, "layer=\"5\""},
        {"VertexAnimObj", "RingGlass", 640, 340, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"4\""},
        {"Picture", "CH1-CLOAK-MUSKETEERS", 600, 360, 120, 100, kVersailleEntranceCloth, "layer=\"7\""},
        {"Picture", "CH2-VersailleEntrance-WindowCU_sword_f", 700, 320, 40, 140, kVersailleEntranceIron, "layer=\"8\""},
        {"CatcherClick", "CATHCER_CLICK_APPLY_RING", 640, 340, 230, 230, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_CLICK_TAKE_MUSKETEERS", 600, 360, 130, 110, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_CLICK_TAKE_SWORD", 700, 320, 50, 150, 0, "layer=\"3\""},
    },
    {},
    {},
};

// The statue close-up. The sword's catcher runs from 210 to 470 down, covering both empty sword
// patches (220 to 340 and 350 to 470). The hint's close-up catcher, 580 to 700 across and 160 to
// 240 down, overlaps its top edge between 650 and 700 across.
const SampleScene kMusketeerCloseUp{
    "CH2-VersailleEntrance/closeups/CH2-VersailleEntrance-MusketeerCU",
    {
        {"Picture", "CH2-VersailleEntrance-MusketeerCU_statue_f", 640, 340, 400, 420, kVersailleEntranceStone, "layer=\"9\""},
        {"Picture", "CH2-VersailleEntrance-MusketeerCU_without-sword-01_f", 700, 280, 40, 120, kVersailleEntranceEmpty,
         "layer=\"6\""},
        {"Picture", "CH2-VersailleEntrance-MusketeerCU_without-sword-02_f", 700, 410, 40, 120, kVersailleEntranceEmpty,
         "layer=\"6\""},
        {"Picture", "CH2-VersailleEntrance-MusketeerCU_hand-up_f", 700, 220, 90, 60, kVersailleEntranceStone, "layer=\"5\""},
        {"CatcherClick", "CATHCER_CLICK_APPLY_SWORD", 700, 340, 100, 260, 0, "layer=\"1\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_HINT", 640, 200, 120, 80, 0,
         "closeUpId=\"CH2-VersailleEntrance-MusketeerCUhint\" frameType=\"square\" layer=\"1\""},
    },
    {},
    {},
};

// The hint page: one catcher as large as the page, so any click on it reaches the close catcher.
const SampleScene kHintCloseUp{
    "CH2-VersailleEntrance/closeups/CH2-VersailleEntrance-MusketeerCUhint",
    {
        {"Picture", "CH2-VersailleEntrance-MusketeerCUhint_symbols_f", 640, 340, 380, 300, kVersailleEntrancePaper, "layer=\"3\""},
        {"CatcherClick", "CATHCER_CLICK_CLOSE_HINT", 640, 340, 380, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The lock of four wheels. The wheels sit about a hundred pixels above, right of, below and left
// of the lock's centre 480,400; CATHCER_CLICK_CODE_1 to 4 lie over DoorCU_0 to 3 in that same
// order, each ten pixels wider than its wheel. The info catcher spans the whole 400 by 380 lock on
// layer 2, behind the wheels' catchers on layer 1.
const SampleScene kVersailleEntranceDoorCloseUp{
    "CH2-VersailleEntrance/closeups/CH2-VersailleEntrance-DoorCU",
    {
        {"Picture", "CH2-VersailleEntrance-DoorCU_lock_f", 480, 400, 400, 380, kVersailleEntranceGold, "layer=\"9\""},
        {"Picture", "CH2-VersailleEntrance-DoorCU_0", 485, 301, 80, 80, kPanelPlum, "layer=\"5\""},
        {"Picture", "CH2-VersailleEntrance-DoorCU_1", 585, 408, 80, 80, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH2-VersailleEntrance-DoorCU_2", 484, 504, 80, 80, kPanelBlue, "layer=\"5\""},
        {"Picture", "CH2-VersailleEntrance-DoorCU_3", 379, 404, 80, 80, kPanelBrown, "layer=\"5\""},
        {"CatcherClick", "CATHCER_CLICK_CODE_1", 485, 301, 90, 90, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_CLICK_CODE_2", 585, 408, 90, 90, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_CLICK_CODE_3", 484, 504, 90, 90, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_CLICK_CODE_4", 379, 404, 90, 90, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_CLICK_LOCK_INFO", 480, 400, 400, 380, 0, "layer=\"2\""},
    },
    {},
    {},
};

// Sound names under this scene's own folder; writeSceneSoundEffects writes one effect for each
// name in the list.
const std::vector<const char*> kVersailleEntranceSounds = {"CH2-VersailleEntrance/glass_cut", "CH2-VersailleEntrance/insert_sword",
                                          "CH2-VersailleEntrance/move_symbol"};
// The length in seconds of the destruction movie, handed to writeLabelledMovie.
constexpr int kVersailleEntranceVideoSeconds = 2;

// Writes the scene and its close-ups, then the sounds, the ambient loop, the destruction's music
// and its movie into the tree.
void writeVersailleEntrance(SampleTree& tree)
{
    // The loop walks pointers, so the six scenes are not copied; a close-up missing from this list
    // has no folder written for it.
    for (const SampleScene* scene : {&kEntranceScene, &kVersailleEntranceDiaryCloseUp, &kWindowCloseUp, &kMusketeerCloseUp,
                                     &kHintCloseUp, &kVersailleEntranceDoorCloseUp})
        writeSampleScene(tree, *scene);
    // Every effect in kVersailleEntranceSounds gets the same settings.
    writeSceneSoundEffects(tree, kVersailleEntranceSounds, {520.0, 60.0, kSceneSoundSeconds});
    // The ambient loop goes to a music path outside this scene's folder, which writeToneFile fills
    // with a two-second tone.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/sick_town_amb.ogg"), {2, 44100, {100.0, 150.0}, 0.15},
                             2.0);
    // The music of the destruction, a second two-second tone written beside the ambient loop.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/destroy.ogg"), {2, 44100, {70.0, 95.0}, 0.2}, 2.0);
    // The movie's file name matches movieName="destroy" on the scene's MovieObj row, in the same
    // way as the smoke and elixir movies of Valerie's house, and writeLabelledMovie marks it with
    // the given label.
    writeLabelledMovie(tree, "Res/Scenes/CH2-VersailleEntrance/video/destroy.ogv", "The entrance falls",
                       kVersailleEntranceVideoSeconds);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kVersailleEntranceTopic(kSceneRank + 1, "scene CH2-VersailleEntrance",
                                                      writeVersailleEntrance);

} // namespace
} // namespace sampledata
