// The ship deck (locations/chapter1/CH1_Ship.h): the captain's door with the flag slot for the
// Neptune figurines, the hanging weight of the mini-game over the shut cargo hatch, the grate, and
// the ladder into the hold once the cane has lowered it; its two close-ups, its texts, the sounds its
// code plays, its ambient loop and the cargo video.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneDoors.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kShipDeck = KImage::pixel(110, 85, 60, 255);
constexpr uint32_t kHatch = KImage::pixel(80, 55, 35, 255);
constexpr uint32_t kShipDark = KImage::pixel(25, 20, 20, 255);
constexpr uint32_t kShipIron = KImage::pixel(60, 60, 70, 255);
constexpr uint32_t kShipGlass = KImage::pixel(150, 190, 210, 255);
constexpr uint32_t kShipRope = KImage::pixel(150, 130, 90, 255);

const SampleScene kShipDeckScene{
    "CH1-Ship",
    {
        // Taller than the screen by twice the swell, so that the rocking deck never shows an edge.
        {"Picture", "CH1-Ship_background_f", 640, 384, 1280, 778, kShipDeck, "layer=\"31\""},
        // The way back to the port at the left edge (the back zone at the bottom lies under the
        // inventory strip), named as the registered scenes name theirs.
        {"Picture", "CH1-Ship_way-back_f", 80, 450, 120, 200, kPanelBrown, "layer=\"10\""},
        {"CatcherTeleport", "GO_BACK", 80, 450, 120, 200, 0, "sceneId=\"CH1-Port\" teleportDirection=\"4\" layer=\"2\""},
        // The captain's door (its own door animation "Dver01" stands at its place) with the flag
        // slot on it; the door's catcher leads into the cabin once the figurines are in.
        {"Picture", "CH1-Ship_cabin-wall_f", 929, 320, 220, 380, kPanelBrown, "layer=\"25\""},
        doorway("CH1-Ship_doorway_f", kCaptainRoomDoor, "layer=\"14\""),
        {"Picture", "CH1-Ship_neptune-figurines-patch_f", 929, 250, 50, 50, kShipGlass, "layer=\"12\""},
        {"CatcherTeleport", "CATCHER_CLOSEUP_SHIP_OPEN_DOOR", 929, 360, 120, 220, 0,
         "sceneId=\"CH1-CaptainRoom\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"5\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_FLAG", 929, 360, 120, 220, 0,
         "closeUpId=\"CH1-Ship-doorCU\" frameType=\"square\" layer=\"2\""},
        // The weight hanging over the hatch, the way into its mini-game.
        {"Picture", "CH1-Ship_weight-frame_f", 654, 330, 140, 220, kShipRope, "layer=\"20\""},
        {"VertexAnimObj", "CARGO_VAO", 654, 330, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"9\""},
        {"CatcherTeleport", "CATCHER_MG_WEIGHT", 654, 330, 140, 220, 0,
         "sceneId=\"CH1-Ship-SuspendedWeightMG\" zoom=\"\" layer=\"5\""},
        // The cargo hatch: shut, then open with the ladder let down into the hold.
        {"Picture", "CH1-Ship_open-cargo-hold_f", 460, 520, 240, 110, kShipDark, "layer=\"22\""},
        {"Picture", "CH1-Ship_close-cargo-hold-patch_f", 460, 520, 240, 110, kHatch, "layer=\"21\""},
        {"Picture", "CH1-Ship_ladder-patch_f", 460, 520, 70, 110, kShipRope, "layer=\"20\""},
        {"CatcherClick", "CATCHER_SHIP_HOLD", 460, 520, 240, 110, 0, "layer=\"5\""},
        {"CatcherCloseUp", "CATCHER_CARGO_HOLD", 460, 520, 240, 110, 0,
         "closeUpId=\"CH1-Ship-HatchCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherTeleport", "CATCHER_TELEPORT_TO_CARGO_HOLD", 460, 520, 240, 110, 0,
         "sceneId=\"CH1-CargoHold\" transitToSceneActivator=\"\" teleportDirection=\"2\" layer=\"5\""},
        // The grate over the hold at the stern.
        {"Picture", "CH1-Ship_grate_f", 1150, 560, 180, 110, kShipIron, "layer=\"20\""},
        {"CatcherClick", "CATCHER_GRATE", 1150, 560, 180, 110, 0, "layer=\"5\""},
        {"MovieObj", "CARGO_MOVIE", 640, 384, 1280, 768, 0, "movieName=\"cargo\" layer=\"1\""},
    },
    {
        {"BB_CH1_SHIP_CAPTAIN_DOOR_CU_OPEN", "The captain's door has a slot for a flag."},
        {"BB_CH1_SHIP_CAPTAIN_DOOR_CLIC", "The door is locked."},
        {"BB_CH1_SHIP_CAPTAIN_DOOR_OPEN", "The captain's door is open."},
        {"BB_CH1_SHIP_HEAD_OPEN_CU", "The ladder lies down in the hold."},
        {"BB_CH1_SHIP_HEAD_CANE", "I cannot reach the ladder by hand."},
        {"BB_CH1_SHIP_HOLD_CLICK", "The hatch is shut tight."},
        {"BB_CH1_SHIP_GRATE_CLICK", "The grate does not move."},
    },
    {},
};

const SampleScene kShipDoorCloseUp{
    "CH1-Ship/closeups/CH1-Ship-doorCU",
    {
        {"Picture", "CH1-Ship-doorCU_background_f", 640, 340, 560, 420, kPanelBrown, "layer=\"8\""},
        {"Picture", "CH1-Ship-doorCU_slot_f", 640, 300, 170, 170, kShipDark, "layer=\"6\""},
        {"Picture", "CH1-Ship-doorCU_neptun_f", 640, 300, 140, 140, kShipGlass, "layer=\"5\""},
        {"CatcherClick", "CATHCER_FLAG_CU", 640, 300, 180, 180, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kHatchCloseUp{
    "CH1-Ship/closeups/CH1-Ship-HatchCU",
    {
        {"Picture", "CH1-Ship-HatchCU_background_f", 640, 340, 560, 420, kShipDark, "layer=\"8\""},
        {"VertexAnimObj", "CANE_TAKE_LADDER_VAO", 600, 340, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"6\""},
        {"CatcherClick", "CATHCER_CLICK_CANE_APP", 640, 340, 320, 260, 0, "layer=\"1\""},
    },
    {},
    {},
};

const std::vector<const char*> kShipSounds = {"ch1_ship/block_fall", "ch1_ship/glass_insert_wood",
                                         "ch1_ship/door_open_latch", "ch1_ship/wood_movement"};
constexpr int kShipVideoSeconds = 2;

void writeShip(SampleTree& tree)
{
    for (const SampleScene* scene : {&kShipDeckScene, &kShipDoorCloseUp, &kHatchCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kShipSounds, {380.0, 80.0, kSceneSoundSeconds});
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients_ch1/ship.ogg"), {2, 44100, {110.0, 165.0}, 0.15}, 2.0);
    writeLabelledMovie(tree, "Res/Scenes/CH1-Ship/video/cargo.ogv", "The block falls through the hatch", kShipVideoSeconds);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kShipTopic(kSceneRank + 1, "scene CH1-Ship", writeShip);

} // namespace
} // namespace sampledata
