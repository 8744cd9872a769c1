// The palace hall (locations/chapter2/CH2_PalaceHall.h): the blue picture over the safe, the old
// cannon, the royal edict and the barred library door; the safe's close-up with its dial and what
// lies inside, the cannon's and the edict's close-ups, the shot's video, its texts and its sounds.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

// Colours of the hall and its close-ups. Each one fills the sample images of the rows that name
// it, so changing one recolours every such row in all four tables; the hall colour fills only the
// background.
constexpr uint32_t kPalaceHallHall = KImage::pixel(120, 100, 80, 255);
constexpr uint32_t kBluePicture = KImage::pixel(50, 80, 170, 255);
constexpr uint32_t kPalaceHallIron = KImage::pixel(90, 90, 100, 255);
constexpr uint32_t kPalaceHallRust = KImage::pixel(150, 80, 40, 255);
constexpr uint32_t kPalaceHallBrass = KImage::pixel(200, 160, 40, 255);
constexpr uint32_t kPalaceHallPaper = KImage::pixel(220, 210, 170, 255);
// Dark fill for the holes left when a part is missing: the cannon's without-fuse and without-head
// patches and the safe's lock patches.
constexpr uint32_t kPalaceHallEmpty = KImage::pixel(30, 30, 35, 255);
constexpr uint32_t kPalaceHallWood = KImage::pixel(120, 80, 45, 255);
// Used only by the dial's two index marks and the active pin in the safe close-up.
constexpr uint32_t kPalaceHallGlow = KImage::pixel(250, 230, 120, 255);

// Attribute string given to every vao() row of these close-ups: OpenSafe_VAO and the four cannon
// VAOs. It fixes each of them on layer 5 and on its first frame, whatever the layers of the rows
// around them. In the safe close-up, for example, that puts the VAO between the lock-safe picture
// on 8 and the lock pieces on 6.
constexpr char kPalaceHallResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"5\"";

// Layers run from the background's 31 down to the movie's 1. Each CatcherCloseUp's closeUpId
// matches the id of a close-up table below, after its "CH2-PalaceHall/closeups/" prefix, so
// renaming either side breaks the link. CATCHER_SAFE_CU (260,320, 160 by 140, layer 2) lies wholly
// inside CATCHER_BLUE_PICTURE (260,300, 220 by 180, layer 5). The library door's info click (layer
// 6) and teleport (layer 7) share one rectangle. The full-frame MovieObj names CannonFire, the
// movie that writePalaceHall writes. Text rows are keyed by BB_ ids, not by row names.
const SampleScene kPalaceHallHallScene{
    "CH2-PalaceHall",
    {
        picture("CH2-PalaceHall_background_f", 640, 384, 1280, 768, kPalaceHallHall, "layer=\"31\""),
        // The blue picture in its three places, over the safe and what lies in it.
        picture("CH2-PalaceHall_picture-01_f", 260, 300, 220, 180, kBluePicture, "layer=\"18\""),
        picture("CH2-PalaceHall_picture-02_f", 300, 300, 220, 180, kBluePicture, "layer=\"19\""),
        picture("CH2-PalaceHall_picture-03_f", 340, 300, 160, 140, kPalaceHallIron, "layer=\"22\""),
        picture("CH2-PalaceHall_coins-patch_f", 230, 320, 40, 30, kPalaceHallBrass, "layer=\"23\""),
        picture("CH2-PalaceHall_letter-m-patch_f", 270, 320, 40, 30, kPalaceHallPaper, "layer=\"23\""),
        picture("CH2-PalaceHall_fuse-patch_f", 230, 350, 40, 20, kPalaceHallRust, "layer=\"24\""),
        {"CatcherClick", "CATCHER_BLUE_PICTURE", 260, 300, 220, 180, 0, "layer=\"5\""},
        {"CatcherCloseUp", "CATCHER_SAFE_CU", 260, 320, 160, 140, 0,
         "closeUpId=\"CH2-PalaceHall-SafeCU\" frameType=\"square\" layer=\"2\""},
        // The cannon, its looks as it is oiled, loaded and turned.
        picture("CH2-PalaceHall_cannon-patch_f", 640, 560, 300, 140, kPalaceHallIron, "layer=\"20\""),
        picture("CH2-PalaceHall_rust-patch_f", 620, 560, 120, 60, kPalaceHallRust, "layer=\"19\""),
        picture("CH2-PalaceHall_without-fuse-patch_f", 560, 520, 30, 30, kPalaceHallEmpty, "layer=\"18\""),
        picture("CH2-PalaceHall_turn-without-fuse-patch_f", 700, 520, 30, 30, kPalaceHallEmpty, "layer=\"21\""),
        picture("CH2-PalaceHall_without-head-patch_f", 760, 560, 40, 40, kPalaceHallEmpty, "layer=\"18\""),
        picture("CH2-PalaceHall_turn-without-head-patch_f", 800, 540, 40, 40, kPalaceHallEmpty, "layer=\"21\""),
        {"CatcherCloseUp", "CATCHER_CANNON_CU", 640, 560, 300, 140, 0,
         "closeUpId=\"CH2-PalaceHall-CannonCU\" frameType=\"square\" layer=\"2\""},
        // The royal edict on the wall and the note beside it.
        picture("CH2-PalaceHall_edict_f", 880, 300, 140, 180, kPalaceHallPaper, "layer=\"25\""),
        picture("CH2-PalaceHall_note-patch_f", 880, 420, 60, 40, kPalaceHallPaper, "layer=\"20\""),
        {"CatcherCloseUp", "CATCHER_ROYAL_EDICT_CU", 880, 340, 150, 260, 0,
         "closeUpId=\"CH2-PalaceHall-RoyalEdictCU\" frameType=\"square\" layer=\"2\""},
        // The barred library door and the way through once the shot has broken it.
        picture("CH2-PalaceHall_libruari-door_f", 1060, 330, 130, 240, kPalaceHallWood, "layer=\"20\""),
        {"CatcherClick", "TELEPORT_CH2_LIBRARY_INFO", 1060, 330, 130, 240, 0, "layer=\"6\""},
        {"CatcherTeleport", "TELEPORT_CH2_LIBRARY", 1060, 330, 130, 240, 0,
         "sceneId=\"CH2-Library\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"7\""},
        // The way back to the Versailles entrance at the left edge (the bottom one lies under the
        // inventory strip), named as the registered scenes name theirs.
        picture("CH2-PalaceHall_way-back_f", 80, 450, 120, 200, kPanelBrown, "layer=\"10\""),
        {"CatcherTeleport", "GO_BACK", 80, 450, 120, 200, 0,
         "sceneId=\"CH2-VersailleEntrance\" teleportDirection=\"4\" layer=\"2\""},
        // The way on to the ceremony hall at the back of the hall, named as the registered scenes name
        // theirs.
        picture("TO_CH2-CeremonyHall", 560, 190, 120, 200, kPanelBrown, "layer=\"10\""),
        {"CatcherTeleport", "GO_CH2-CeremonyHall", 560, 190, 120, 200, 0,
         "sceneId=\"CH2-CeremonyHall\" teleportDirection=\"7\" layer=\"2\""},
        {"MovieObj", "CANNON_FIRE_MOVIE", 640, 384, 1280, 768, 0, "movieName=\"CannonFire\" layer=\"1\""},
    },
    {
        {"BB_C2_PALACE_HALL_SAFE_CU_OPEN", "A safe behind the picture!"},
        {"BB_C2_PALACE_HALL_SAFE_CU_ADD_TRUMPED", "I could hear the latches with something to listen through."},
        {"BB_C2_PALACE_HALL_CANNON_CU_OPEN", "An old cannon, rusty all over."},
        {"BB_C2_PALACE_HALL_CANNON_CU_HEADSTATUE_WITHOUT_GUNPOWDER", "Without powder it will never fly."},
        {"BB_C2_PALACE_HALL_CANNON_CU_ADD_SMOLDERINGPIPE_WITHOUT_ALL_ITEMS", "The cannon is not ready to fire."},
        {"BB_C2_PALACE_HALL_CANNON_CU_ADD_ITEMS_OILER", "The cannon is rusted fast."},
        {"BB_C2_PALACE_HALL_CANNON_CU_ADD_ITEMS", "The cannon needs loading."},
        {"BB_C2_PALACE_HALL_TURN_CANNON_AT_FIRST", "I need both hands to turn it."},
        {"BB_C2_PALACE_HALL_LIBRARY_INFO", "The library door is barred."},
        {"BB_C2_PALACE_HALL_CRASH_DOOR", "The door is broken through!"},
        {"BB_C2_ROYAL_EDICT_CU_OPEN", "A royal edict."},
    },
    {},
};

// The fuse pickup (520,450, 60 by 24) spans y 438 to 462, wholly inside the coins' box (y 415 to
// 465, x 485 to 555), on layer 11 against the coins' 10. The three lock pieces and their patches
// stand at y 295, 359 and 423, 64 px apart. The dial (790,362, 240 by 240) has its rim at y 242
// and 482; the marks at 262 and 462 sit 20 px inside it, and the pin at 230 sits above it.
// CATCHER_OPEN_SAFE repeats the lock-safe picture's rectangle exactly, at the VAO's centre.
const SampleScene kSafeCloseUp{
    "CH2-PalaceHall/closeups/CH2-PalaceHall-SafeCU",
    {
        picture("CH2-PalaceHall-SafeCU_safe_f", 653, 362, 504, 402, kPalaceHallIron, "layer=\"12\""),
        {"PickUpObj", "inv_CH2-COINS_o", 520, 440, 70, 50, kPalaceHallBrass, "layer=\"10\""},
        {"PickUpObj", "inv_CH2-LETTER-M_o", 620, 440, 70, 50, kPalaceHallPaper, "layer=\"10\""},
        {"PickUpObj", "inv_CH2-FUSE_o", 520, 450, 60, 24, kPalaceHallRust, "layer=\"11\""},
        picture("CH2-PalaceHall-SafeCU_lock-safe_f", 560, 362, 260, 380, kPalaceHallIron, "layer=\"8\""),
        vao("OpenSafe_VAO", 560, 362, kPalaceHallResting),
        picture("CH2-PalaceHall-SafeCU_lock-01-programmer-animation_f", 481, 295, 60, 24, kPalaceHallBrass, "layer=\"6\""),
        picture("CH2-PalaceHall-SafeCU_lock-02-programmer-animation_f", 479, 359, 60, 24, kPalaceHallBrass, "layer=\"6\""),
        picture("CH2-PalaceHall-SafeCU_lock-03-programmer-animation_f", 479, 423, 60, 24, kPalaceHallBrass, "layer=\"6\""),
        picture("CH2-PalaceHall-SafeCU_lock-patch-01_f", 470, 295, 30, 30, kPalaceHallEmpty, "layer=\"7\""),
        picture("CH2-PalaceHall-SafeCU_lock-patch-02_f", 470, 359, 30, 30, kPalaceHallEmpty, "layer=\"7\""),
        picture("CH2-PalaceHall-SafeCU_lock-patch-03_f", 470, 423, 30, 30, kPalaceHallEmpty, "layer=\"7\""),
        // The dial, with the fixed index marks drawn over the top and the foot of its rim, where a hand
        // grips it: they let the grip through to the dial.
        picture("CH2-PalaceHall-SafeCU_turned-programmer_f", 790, 362, 240, 240, kPalaceHallBrass, "layer=\"4\""),
        picture("CH2-PalaceHall-SafeCU_dial-mark-top_f", 790, 262, 12, 12, kPalaceHallGlow, "closeupNoBlockMouse=\"\" layer=\"3\""),
        picture("CH2-PalaceHall-SafeCU_dial-mark-foot_f", 790, 462, 12, 12, kPalaceHallGlow, "closeupNoBlockMouse=\"\" layer=\"3\""),
        picture("CH2-PalaceHall-SafeCU_pin-active_f", 790, 230, 40, 40, kPalaceHallGlow, "layer=\"3\""),
        {"CatcherClick", "CATCHER_OPEN_SAFE", 560, 362, 260, 380, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Each plain "without" or particles patch has a "turn-" twin shifted right: 500 to 760 for the
// fuse, 560 to 820 for the head and the particles. Both powder VAOs and both GunPowder bursts
// share 560,330 with the particles patch, while FireFuse and SparksFuse share the fuse hole at
// 500,300. The two catchers do not overlap. CATCHER_ADD_ITEMS spans y 260 to 420 and
// CATCHER_TURN_CANNON spans y 430 to 510, even though their x ranges share 680 to 710.
const SampleScene kCannonCloseUp{
    "CH2-PalaceHall/closeups/CH2-PalaceHall-CannonCU",
    {
        picture("CH2-PalaceHall-CannonCU_cannon_f", 640, 362, 520, 380, kPalaceHallIron, "layer=\"12\""),
        picture("CH2-PalaceHall-CannonCU_without-turn_f", 640, 362, 480, 340, kPalaceHallIron, "layer=\"11\""),
        picture("CH2-PalaceHall-CannonCU_rust_f", 600, 400, 200, 90, kPalaceHallRust, "layer=\"9\""),
        picture("CH2-PalaceHall-CannonCU_without-fuse_f", 500, 300, 40, 40, kPalaceHallEmpty, "layer=\"8\""),
        picture("CH2-PalaceHall-CannonCU_turn-without-fuse_f", 760, 300, 40, 40, kPalaceHallEmpty, "layer=\"8\""),
        picture("CH2-PalaceHall-CannonCU_without-head_f", 560, 360, 60, 60, kPalaceHallEmpty, "layer=\"8\""),
        picture("CH2-PalaceHall-CannonCU_turn-without-head_f", 820, 360, 60, 60, kPalaceHallEmpty, "layer=\"8\""),
        picture("CH2-PalaceHall-CannonCU_particles-patch_f", 560, 330, 80, 30, kPalaceHallEmpty, "layer=\"7\""),
        picture("CH2-PalaceHall-CannonCU_turn-particles-patch_f", 820, 330, 80, 30, kPalaceHallEmpty, "layer=\"7\""),
        vao("PowderCannon_VAO", 560, 330, kPalaceHallResting),
        vao("PowderCannon2_VAO", 560, 330, kPalaceHallResting),
        vao("DropOil_VAO", 600, 380, kPalaceHallResting),
        vao("FireFuse_VAO", 500, 300, kPalaceHallResting),
        sparkleBurst("GunPowder01_PARTICL", 560, 330),
        sparkleBurst("GunPowder02_PARTICL", 560, 330),
        sparkleBurst("SparksFuse_PARTICL", 500, 300),
        {"CatcherClick", "CATCHER_TURN_CANNON", 760, 470, 160, 80, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_ADD_ITEMS", 580, 340, 260, 160, 0, "layer=\"2\""},
    },
    {},
    {},
};

// The note pickup (800,500, 90 by 60) spans x 755 to 845. CATCHER_ADD_NOTE (600,340, 300 by 300)
// ends at x 750, so the two rectangles do not meet.
const SampleScene kEdictCloseUp{
    "CH2-PalaceHall/closeups/CH2-PalaceHall-RoyalEdictCU",
    {
        picture("CH2-PalaceHall-RoyalEdictCU_edict_f", 640, 362, 420, 400, kPalaceHallPaper, "layer=\"8\""),
        {"PickUpObj", "inv_CH2-NOTE_o", 800, 500, 90, 60, kPalaceHallPaper, "layer=\"3\""},
        {"CatcherClick", "CATCHER_ADD_NOTE", 600, 340, 300, 300, 0, "layer=\"4\""},
    },
    {},
    {},
};

// Twelve sound names, all under the CH2_PalaceHall folder, handed to writeSceneSoundEffects in
// this order.
const std::vector<const char*> kPalaceHallSounds = {
    "CH2_PalaceHall/open_picture",  "CH2_PalaceHall/set_statoskope",       "CH2_PalaceHall/click_safe",
    "CH2_PalaceHall/safe_move_loop", "CH2_PalaceHall/open_latch",          "CH2_PalaceHall/open_safe",
    "CH2_PalaceHall/fuse_insert",   "CH2_PalaceHall/pour_powder",          "CH2_PalaceHall/insert_metal_in_rock",
    "CH2_PalaceHall/dispencer_oil", "CH2_PalaceHall/ignite_fuse",          "CH2_PalaceHall/move_cannon"};

// Writes the hall's sample data into tree. No row of these tables names the music tone file it
// also writes.
void writePalaceHall(SampleTree& tree)
{
    // The hall first, then its three close-ups, whose ids nest under the hall's id in the closeups
    // path that the hall's closeUpIds refer to.
    for (const SampleScene* scene : {&kPalaceHallHallScene, &kSafeCloseUp, &kCannonCloseUp, &kEdictCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kPalaceHallSounds, {420.0, 40.0, kSceneSoundSeconds});
    // The file name CannonFire.ogv must match the movieName of CANNON_FIRE_MOVIE in the hall
    // table.
    writeLabelledMovie(tree, "Res/Scenes/CH2-PalaceHall/video/CannonFire.ogv", "The cannon breaks the door", 2);
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/CH2-CANNON-FIRE.ogg"), {2, 44100, {90.0, 120.0}, 0.2}, 2.0);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kPalaceHallTopic(kSceneRank + 1, "scene CH2-PalaceHall", writePalaceHall);

} // namespace
} // namespace sampledata
