// The beggars' quarter (locations/chapter1/CH1_BeggarQuarter.h): the town gate to Notre-Dame with
// the clock above it, the workshop door with its corroded lock, the bowl of clay, the stall of the
// hidden-object scene, the fly smell, the way to the port with the stranger's video, and the swaying
// tree; its three close-ups, its texts, the sounds it plays by name, its ambient loop and the
// smell's flight.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

// Fill for the quarter's full-size background picture.
constexpr uint32_t kBeggarQuarterQuarter = KImage::pixel(90, 80, 70, 255);
// Stone fill for the gate wall and for the door close-up's middle lock patch.
constexpr uint32_t kBeggarQuarterStone = KImage::pixel(120, 110, 100, 255);
// Clay fill for the bowl and for the bowl close-up's background.
constexpr uint32_t kBeggarQuarterClay = KImage::pixel(150, 90, 50, 255);
// Brass fill for the clock close-up's rotation centre and for the smallest lock patch.
constexpr uint32_t kBeggarQuarterBrass = KImage::pixel(200, 160, 40, 255);
// Rust fill for the corroded lock patch, both on the workshop door and in the door close-up.
constexpr uint32_t kBeggarQuarterRust = KImage::pixel(130, 70, 30, 255);
// Near-black fill for the clock hands and the centre they turn about, both in the scene and in the
// clock close-up.
constexpr uint32_t kHand = KImage::pixel(30, 30, 40, 255);

// The quarter itself. The gate's teleport and its locked-door click share one 140 by 220 area at
// layer 5, and so do the bridge's click and its port teleport. The workshop's teleport overlaps
// its close-up catcher at layer 2. The small clock's hands follow the close-up's rule: the big
// hand at y 142 with height 56 reaches down to 170, the centre's y. The text table also holds the
// toy ship's name, inv_CH1-SHIP_o.
const SampleScene kQuarterScene{
    "CH1-BeggarQuarter",
    {
        {"Picture", "CH1-BeggarQuarter_background_f", 640, 384, 1280, 768, kBeggarQuarterQuarter, "layer=\"31\""},
        // The town gate to Notre-Dame and the clock above it.
        {"Picture", "CH1-BeggarQuarter_gate-wall_f", 830, 330, 260, 420, kBeggarQuarterStone, "layer=\"25\""},
        {"CatcherTeleport", "CATHCER_T_NOTRE_DAMME", 830, 390, 140, 220, 0,
         "sceneId=\"CH2-NotreDammeSquare\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"5\""},
        {"CatcherClick", "CATHCER_CLICK_LOCK_DOOR", 830, 390, 140, 220, 0, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter_clock_f", 830, 170, 130, 130, kPanelBlue, "layer=\"12\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_CLOCK", 830, 170, 140, 140, 0,
         "closeUpId=\"CH1-BeggarQuarter-ClockCU\" frameType=\"circleMiddle\" layer=\"2\""},
        {"Picture", "CH1-BeggarQuarter_center_f", 830, 170, 8, 8, kHand, "layer=\"9\""},
        {"Picture", "CH1-BeggarQuarter_arrow-small_f", 830, 150, 8, 40, kHand, "layer=\"11\""},
        {"Picture", "CH1-BeggarQuarter_arrow-big_a", 830, 142, 6, 56, kHand, "layer=\"10\""},
        // The workshop door and its lock.
        {"Picture", "CH1-BeggarQuarter_workshop_f", 600, 260, 180, 260, kPanelBrown, "layer=\"25\""},
        {"CatcherTeleport", "CATHCER_JAQUEFROISWORKSHOP", 600, 260, 100, 190, 0,
         "sceneId=\"CH2-JaqueFroisWorkshop\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"5\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_DOOR", 600, 260, 100, 190, 0,
         "closeUpId=\"CH1-BeggarQuarter-DoorCU\" frameType=\"square\" layer=\"2\""},
        {"Picture", "CH1-BeggarQuarter_lock-patch-01_f", 630, 270, 36, 44, kBeggarQuarterRust, "layer=\"8\""},
        // The bowl of clay, the stall and the smell.
        {"Picture", "CH1-BeggarQuarter_bowl_f", 420, 520, 150, 90, kBeggarQuarterClay, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_BOWL_CLAY", 420, 520, 160, 110, 0,
         "closeUpId=\"CH1-BeggarQuarter-BowlClayCU\" frameType=\"square\" layer=\"2\""},
        {"Picture", "CH1-BeggarQuarter_stall_f", 1060, 470, 220, 170, kPanelPlum, "layer=\"20\""},
        {"CatcherTeleport", "CATHCER_HO", 1060, 470, 220, 170, 0,
         "sceneId=\"CH1-BeggarQuarter-HOdouble\" zoom=\"\" layer=\"5\""},
        {"CatcherClick", "CATHCER_SMELL", 1150, 280, 130, 100, 0, "layer=\"5\""},
        {"MagicParticleObj", "SMEELS_PALTICLE", 1150, 280, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""},
        // The way to the port, first through the stranger's video.
        {"Picture", "CH1-BeggarQuarter_bridge_f", 231, 388, 170, 300, kPanelGreen, "layer=\"25\""},
        {"CatcherClick", "CATHCER_CLICK_FOR_TELEPORTATION_TO_PORT", 231, 388, 160, 280, 0, "layer=\"5\""},
        {"CatcherTeleport", "CATHCER_T_PORT", 231, 388, 160, 280, 0,
         "sceneId=\"CH1-Port\" teleportDirection=\"4\" layer=\"5\""},
        {"MovieObj", "POKUSH_MOVIE", 640, 384, 1280, 720, 0, "movieName=\"Pokush02\" layer=\"1\""},
        // The tree that sways in front.
        {"Picture", "CH1-BeggarQuarter_tree-programmer-animation_f", 1170, 80, 220, 140, kPanelGreen, "layer=\"2\""},
    },
    {
        {"BB_C1_BEGGARQUARTER_BOWLCLAY_CU_OPEN", "Clay, and a toy ship in it."},
        {"BB_C1_BEGGARQUARTER_BOWLCLAY_CU_CLICK", "I need something to carry the clay in."},
        {"BB_C1_BEGGARQUARTER_CLOCK_CU_OPEN", "The town clock has lost a hand."},
        {"BB_C1_BEGGARQUARTER_CLOCK_CU_PASTE", "Something fits into this slot."},
        {"BB_C1_BEGGARQUARTER_CLOSE_DOOR_CU_OPEN", "The lock has rusted solid."},
        {"BB_C1_BEGGARQUARTER_CLOSE_DOOR", "It will not open like this."},
        {"BB_C1_BEGGARQUARTER_LOCK_DOOR_TO_ND_SQR", "The gate is shut."},
        {"BB_C1_BEGGARQUARTER_SMELL", "Flies buzz over the stalls."},
        {"inv_CH1-SHIP_o", "A toy ship"},
    },
    {},
};

// The bowl close-up. The click catcher sits at BOWLCLAY_VAO's point, and the toy ship is picked up
// beside it.
const SampleScene kBowlCloseUp{
    "CH1-BeggarQuarter/closeups/CH1-BeggarQuarter-BowlClayCU",
    {
        {"Picture", "CH1-BeggarQuarter-BowlClayCU_background_f", 640, 340, 560, 420, kBeggarQuarterClay, "layer=\"6\""},
        {"VertexAnimObj", "BOWLCLAY_VAO", 540, 360, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"4\""},
        {"CatcherClick", "CATHCER_CLICK_BOWLCLAY", 540, 360, 180, 180, 0, "layer=\"2\""},
        {"PickUpObj", "inv_CH1-SHIP_o", 780, 330, 100, 80, kPanelBlue, "layer=\"3\""},
    },
    {},
    {},
};

// The hands stand up from the clock's centre, turning about their lower ends.
const SampleScene kClockCloseUp{
    "CH1-BeggarQuarter/closeups/CH1-BeggarQuarter-ClockCU",
    {
        {"Picture", "CH1-BeggarQuarter-ClockCU_face_f", 640, 340, 400, 400, kPanelBlue, "layer=\"6\""},
        {"Picture", "CH1-BeggarQuarter-ClockCU_center-of-rotation_f", 640, 340, 16, 16, kBeggarQuarterBrass, "layer=\"2\""},
        {"Picture", "CH1-BeggarQuarter-ClockCU_arrow-small_f", 640, 280, 20, 120, kHand, "layer=\"4\""},
        {"Picture", "CH1-BeggarQuarter-ClockCU_arrow-big_a", 640, 260, 14, 160, kHand, "layer=\"3\""},
        {"CatcherClick", "CATHCER_CLICK_CLOCK_PASTE_KEY", 760, 460, 80, 80, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The door close-up. Three lock patches are stacked at layers 5, 4 and 3, with the corrosion and
// lock animations and their two particle effects at layer 2. The single click catcher at layer 1
// covers the lock.
const SampleScene kBeggarQuarterDoorCloseUp{
    "CH1-BeggarQuarter/closeups/CH1-BeggarQuarter-DoorCU",
    {
        {"Picture", "CH1-BeggarQuarter-DoorCU_background_f", 640, 340, 560, 420, kPanelBrown, "layer=\"6\""},
        {"Picture", "CH1-BeggarQuarter-DoorCU_lock-patch-01_f", 640, 340, 140, 160, kBeggarQuarterRust, "layer=\"5\""},
        {"Picture", "CH1-BeggarQuarter-DoorCU_lock-patch-02_f", 640, 320, 100, 90, kBeggarQuarterStone, "layer=\"4\""},
        {"Picture", "CH1-BeggarQuarter-DoorCU_lock-patch-03_f", 640, 380, 60, 40, kBeggarQuarterBrass, "layer=\"3\""},
        {"VertexAnimObj", "CarrosionLock", 600, 300, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"2\""},
        {"VertexAnimObj", "LockDown", 640, 360, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"2\""},
        {"MagicParticleObj", "CorrosianLiquid", 640, 300, 0, 0, 0, "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"2\""},
        {"MagicParticleObj", "LockSmoke", 640, 340, 0, 0, 0, "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"2\""},
        {"CatcherClick", "CATHCER_CLICK_ON_CLOSE_DOOR", 640, 340, 160, 180, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The sounds the quarter plays by name.
constexpr const char* kBeggarQuarterSounds[] = {"ch1_beggar_quarter/pick_clay",
                                   "ch1_beggar_quarter/click_clay",
                                   "ch1_beggar_quarter/insert_clock_arrow",
                                   "ch1_beggar_quarter/pour_corrosion_potion",
                                   "ch1_beggar_quarter/lock_closed",
                                   "ch1_beggar_quarter/open_wood_gate_heavy",
                                   "ch1_beggar_quarter/move_clock_loop",
                                   "ch1_beggar_quarter/move_clock_arrow"};

// Writes the four quarter scenes, eight named sound effects, the ambient loop, the bridge sound,
// the stranger's video and the smell flight.
void writeBeggarQuarter(SampleTree& tree)
{
    // Main scene first, then its three close-ups.
    for (const SampleScene* scene : {&kQuarterScene, &kBowlCloseUp, &kClockCloseUp, &kBeggarQuarterDoorCloseUp})
        writeSampleScene(tree, *scene);
    // Start tone for the named sounds. It rises by 70 after each one, so the eight files run 420,
    // 490, up to 910.
    double frequency = 420.0;
    for (const char* sound : kBeggarQuarterSounds) {
        // A name such as ch1_beggar_quarter/pick_clay becomes
        // Res/Sounds/Sfx/ch1_beggar_quarter/pick_clay.ogg, with one tone at the current frequency.
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/Sfx/") + sound + ".ogg"), {1, 22050, {frequency}, 0.4},
                                 kSceneSoundSeconds);
        // The effect is registered under the bare name, without folder or ending, and every one
        // gets the same "V80".
        tree.addSoundEffect(sound, "V80");
        // Stepping after the write gives each sound its own pitch.
        frequency += 70.0;
    }
    // The quarter's ambient loop, 2.0 seconds long.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients_ch1/town_left.ogg"), {2, 44100, {150.0, 190.0}, 0.15},
                             2.0);
    // The bridge sound is written like the ambient loop but is not in kBeggarQuarterSounds, so no
    // addSoundEffect entry is made for it.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Sfx/ch1_beggar_quarter/stranger_bridge.ogg"),
                             {2, 44100, {110.0, 165.0}, 0.15}, 2.0);
    // The file name matches POKUSH_MOVIE's movieName, Pokush02, so the movie row finds this video
    // under the quarter's own scene folder.
    writeLabelledMovie(tree, "Res/Scenes/CH1-BeggarQuarter/video/Pokush02.ogv", "The stranger on the bridge", 2);
    writeSmellFlight(tree, "CH1-BeggarQuarter");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kBeggarQuarterTopic(kSceneRank + 1, "scene CH1-BeggarQuarter", writeBeggarQuarter);

} // namespace
} // namespace sampledata
