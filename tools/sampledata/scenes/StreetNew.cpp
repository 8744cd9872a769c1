// The street, the first location of the game (locations/chapter1/CH1_Street_New.h): Gaston with
// his poses and his hand, the house door with its lock, the vine over the blazon, the pin, the
// street's smell, the note at the window, the mini-game's corner and the two ways on; its five
// close-ups, its texts, the sounds and voices its code plays, the escape movie and the effect of
// its smell's flight.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneDoors.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kStreetNewStreet = KImage::pixel(70, 80, 110, 255);
constexpr uint32_t kVine = KImage::pixel(60, 120, 60, 255);
constexpr uint32_t kStreetNewGold = KImage::pixel(200, 160, 40, 255);
constexpr uint32_t kStreetNewShadow = KImage::pixel(30, 30, 40, 255);

// A Gaston pose: the street's figure of him stands in for his vertex animations. The standing pose
// rests on its first frame; the others show once played.
constexpr SceneObject gastonVao(const char* id, const char* attributes = "animName=\"gaston\" changeDefaultPos=\"\" layer=\"8\"")
{
    return {"VertexAnimObj", id, 860, 383, 0, 0, 0, attributes};
}

const SampleScene kStreetNewStreetScene{
    "CH1-StreetNew",
    {
        {"Picture", "CH1-Street_background_f", 640, 384, 1280, 768, kStreetNewStreet, "layer=\"31\""},
        // The house, its door and the ways through it. The door's middle, where it is clicked, lies
        // below the tutorial box's skip button in the first two steps (x 310 to 590, y 347 to 400),
        // which a click there would press; its top holds the point the hints lead to and the last
        // step's arrow points at.
        doorway("CH1-Street_doorway_f", kStreetHouseDoor, "layer=\"22\""),
        {"Picture", "CH1-Street_house_f", 555, 380, 300, 400, kPanelBrown, "layer=\"25\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_VALERY_HAUSE", 555, 450, 110, 220, 0,
         "sceneId=\"CH1-ValerieHouseNew\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"5\""},
        {"CatcherClick", "CATHCER_CLICK_VAL_HAU_BLOCK", 555, 450, 110, 220, 0, "layer=\"5\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_DOOR", 555, 450, 110, 220, 0,
         "closeUpId=\"CH1-Street-DoorCU\" frameType=\"square\" layer=\"2\""},
        {"Picture", "InTheMask", 555, 330, 80, 60, kPanelPlum, "layer=\"6\""},
        // Gaston, his shadows and his hand.
        gastonVao("STREETGASTON_1_VAO", "animName=\"gaston\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"8\""),
        gastonVao("STREETGASTON_2_VAO"),
        gastonVao("STREETGASTON_3_VAO"),
        gastonVao("STREETGASTON_4_VAO"),
        gastonVao("STREETGASTON_1_TALK_VAO"),
        gastonVao("STREETGASTON_3_TALK_VAO"),
        gastonVao("STREETGASTON_4_TALK_VAO"),
        gastonVao("STREETGASTON_1_TO_2_VAO"),
        gastonVao("STREETGASTON_1_TO_3_VAO"),
        gastonVao("STREETGASTON_1_TO_4_VAO"),
        gastonVao("STREETGASTON_3_IDLE_VAO"),
        gastonVao("STREETGASTON_4_IDLE_VAO"),
        {"Picture", "q_shadow1_f", 860, 540, 160, 24, kStreetNewShadow, "layer=\"9\""},
        {"Picture", "q_shadow2_f", 860, 540, 180, 24, kStreetNewShadow, "layer=\"9\""},
        {"Picture", "q_shadow3_f", 860, 540, 170, 24, kStreetNewShadow, "layer=\"9\""},
        {"Picture", "q_shadow4_f", 860, 540, 150, 24, kStreetNewShadow, "layer=\"9\""},
        {"CatcherClick", "CATHCER_CHARACTER", 860, 383, 160, 300, 0, "layer=\"5\""},
        {"CatcherCloseUp", "CATCHER_GASON_HAND", 820, 365, 90, 90, 0,
         "closeUpId=\"CH1-Street-HandCU\" frameType=\"circleMiddle\" layer=\"2\""},
        {"CatcherClick", "FAKE_LOADER_CU", 820, 365, 90, 90, 0, "layer=\"4\""},
        // The vine over the blazon, its smell, and the pin on the ground.
        {"Picture", "CH1-Street_fleur-de-liss_f", 280, 340, 80, 80, kStreetNewGold, "layer=\"7\""},
        {"Picture", "CH1-Street_fleur-de-liss-patch_f", 280, 340, 140, 180, kVine, "layer=\"6\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_GRAPES", 280, 340, 160, 200, 0,
         "closeUpId=\"CH1-Street-GrapesCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherClick", "CATHCER_CHARACTER_ODOR", 280, 500, 140, 90, 0, "layer=\"5\""},
        {"MagicParticleObj", "SMEELS_PALTICLE", 280, 500, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""},
        {"Picture", "CH1-Street_pin_f", 420, 640, 70, 20, kStreetNewShadow, "layer=\"9\""},
        {"PickUpObj", "inv_CH1-PIN_o", 420, 630, 70, 40, kPanelPlum, "layer=\"4\""},
        // What changes once Valerie's room is done: the note, the mini-game and the way on.
        {"VertexAnimObj", "WINDOWPAPER_VAO", 1000, 200, 0, 0, 0, "animName=\"cloth\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"9\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_NOTE", 1000, 200, 120, 120, 0,
         "closeUpId=\"CH1-Street-NoteCU\" frameType=\"square\" layer=\"2\""},
        {"Picture", "CH1-Street_mg-patch_f", 1100, 470, 150, 180, kPanelPlum, "layer=\"9\""},
        {"CatcherTeleport", "CATHCER_MINIGAME", 1100, 470, 150, 180, 0,
         "sceneId=\"CH1-Street-HurdyGyrdyMG\" zoom=\"\" layer=\"5\""},
        {"CatcherClick", "CATHCER_CLICK_MINIGAME_BLOCK", 1100, 470, 150, 180, 0, "layer=\"5\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_FAIR_SQUARE", 852, 330, 130, 260, 0,
         "sceneId=\"CH1-FairSquareNew\" transitToSceneActivator=\"\" teleportDirection=\"6\" layer=\"5\""},
        {"MagicParticleObj", "NEWSTREETSMOKE_MP", 700, 120, 0, 0, 0,
         "ptcName=\"ChimneySmoke\" changeDefaultPos=\"\" playAlways=\"\" layer=\"20\""},
        {"MagicParticleObj", "NEWSTREETSMOKE1_MP", 760, 120, 0, 0, 0,
         "ptcName=\"ChimneySmoke\" changeDefaultPos=\"\" playAlways=\"\" layer=\"20\""},
        {"MovieObj", "POBEG_MOVIE", 640, 384, 640, 360, 0, "movieName=\"pobeg\" layer=\"1\""},
        // The branches that sway in front.
        {"Picture", "CH1-Street_tree-programmer-animation-1_f", 120, 80, 240, 120, kVine, "layer=\"2\""},
        {"Picture", "CH1-Street_tree-programmer-animation-2_f", 1180, 60, 200, 100, kVine, "layer=\"2\""},
        {"Picture", "CH1-Street_tree-programmer-animation-3_f", 980, 40, 160, 80, kVine, "layer=\"2\""},
    },
    {
        {"CT_C1_STREET_FALSEDIRECTOR_MONOLOG_1", "Good day! You look for Valerie? She is not at home."},
        {"CT_C1_STREET_FALSEDIRECTOR_MONOLOG_2", "She left me her key. Here, take it."},
        {"CT_C1_STREET_FALSEDIRECTOR_MONOLOG_3", "I have nothing more for you."},
        {"CT_C1_STREET_FALSEDIRECTOR_MONOLOG_4", "Leave the old music box alone."},
        {"BB_C1_STREET_NEW_DOOR_CU_OPEN", "The door is locked."},
        {"BB_C1_STREET_NEW_DOOR_CU_KEY_CLICK", "I need a key."},
        {"BB_C1_STREET_NEW_BRASH_CU_OPEN", "Something shines under the vine."},
        {"BB_C1_STREET_NEW_BRASH_CU_CLICK", "The vine is too tough to tear."},
        {"BB_C1_STREET_NEW_BRASH_ODOR", "A faint scent."},
        {"BB_C1_STREET_NEW_BRASH_BLOCK_V_HAUSE", "I should not go back in there now."},
        {"BB_C1_STREET_NEW_LOCK_MG", "It is locked."},
        {"BB_CH1_STREET_YOU_CAN_ENTER_HOUSE", "Now I can enter the house."},
        {"BB_C1_STREET_NEW_I_NEED_PASS_THE_TUTORIAL", "Let me finish the tutorial first."},
        {"TT_TUTORIAL_QUERY_DLG_TEXT", "Do you want to play the tutorial?"},
        {"TT_TUTORIAL_KEY_CU", "Click here to look closer."},
        {"TT_TUTORIAL_BEDSHEET_GET", "Click on an item to take it."},
        {"TT_TUTORIAL_INV_OBJ_USE", "Take the key from the inventory and use it on the lock."},
        {"TT_TUTORIAL_CLICK", "Click to turn the key."},
        {"TT_TUTORIAL_GO_TO_ANOTHER_LOCATION", "Click on the doorway to go on."},
        {"TT_TUTORIAL_INVENTORY_BTN", "Click the pin to keep the inventory open."},
    },
    {},
};

const SampleScene kHandCloseUp{
    "CH1-StreetNew/closeups/CH1-Street-HandCU",
    {
        {"Picture", "CH1-Street-HandCU_hand_f", 700, 400, 420, 300, kPanelBrown, "layer=\"3\""},
        {"Picture", "CH1-Street-HandCU_key_f", 766, 419, 110, 50, kStreetNewGold, "layer=\"2\""},
        {"CatcherClick", "CATHCER_TAKE_KEY", 766, 419, 130, 70, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kStreetNewDoorCloseUp{
    "CH1-StreetNew/closeups/CH1-Street-DoorCU",
    {
        {"Picture", "CH1-Street-DoorCU_door_f", 640, 340, 560, 420, kPanelBrown, "layer=\"5\""},
        {"Picture", "CH1-Street-DoorCU_key-patch_f", 734, 311, 110, 60, kStreetNewGold, "layer=\"4\""},
        {"Picture", "CH1-Street-DoorCU_door-without-key_f", 734, 311, 120, 70, kStreetNewShadow, "layer=\"3\""},
        {"Picture", "CH1-Street-DoorCU_handle-top_f", 600, 380, 140, 40, kPanelPlum, "layer=\"3\""},
        {"CatcherClick", "CATHCER_PUT_KEY", 734, 311, 130, 90, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_OPEN", 734, 311, 130, 90, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kGrapesCloseUp{
    "CH1-StreetNew/closeups/CH1-Street-GrapesCU",
    {
        {"Picture", "CH1-Street-GrapesCU_background_f", 584, 339, 570, 448, kVine, "layer=\"6\""},
        {"Picture", "CH1-Street-GrapesCU_blazon_f", 434, 401, 100, 100, kStreetNewGold, "layer=\"5\""},
        {"VertexAnimObj", "NOGVETKI_VAO", 470, 380, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"4\""},
        {"CatcherClick", "CATHCER_CLICK_KNIFE", 470, 380, 200, 240, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_TAKE_HEART", 434, 401, 110, 110, 0, "layer=\"1\""},
        {"Picture", "CH1-Street-GrapesCU_wanted_f", 760, 250, 120, 150, kPanelBlue, "layer=\"5\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_NONE", 760, 250, 120, 150, 0,
         "closeUpId=\"CH1-Street-GrapesCUad\" frameType=\"square\" layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kWantedCloseUp{
    "CH1-StreetNew/closeups/CH1-Street-GrapesCUad",
    {
        {"Picture", "CH1-Street-GrapesCUad_poster_f", 640, 340, 360, 440, kPanelBlue, "layer=\"3\""},
        {"CatcherClick", "CLOSE_CU", 640, 340, 360, 440, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kStreetNewNoteCloseUp{
    "CH1-StreetNew/closeups/CH1-Street-NoteCU",
    {
        {"Picture", "CH1-Street-NoteCU_note_f", 640, 340, 420, 300, kPanelGreen, "layer=\"3\""},
        {"CatcherClick", "CATHCER_CLICK_CLOSE_LET", 640, 340, 420, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The sounds the street plays by name, and Gaston's voice lines.
const std::vector<const char*> kStreetNewSounds = {"interface/key_insert", "interface/key_turn", "ch1_street/closed_door",
                                         "ch1_street/cut_brush", "ch1_street/click_brush"};
constexpr double kStreetNewVoiceSeconds = 1.0;

void writeStreet(SampleTree& tree)
{
    for (const SampleScene* scene : {&kStreetNewStreetScene, &kHandCloseUp, &kStreetNewDoorCloseUp, &kGrapesCloseUp, &kWantedCloseUp,
                                     &kStreetNewNoteCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kStreetNewSounds, {500.0, 90.0, kSceneSoundSeconds});
    for (int line = 1; line <= 4; ++line)
        oggwriter::writeToneFile(tree.at("Res/Sounds/voices/gaston" + std::to_string(line) + ".ogg"),
                                 {2, 44100, {220.0 + 20.0 * line, 275.0}, 0.2}, kStreetNewVoiceSeconds);
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients_ch1/home.ogg"), {2, 44100, {140.0, 175.0}, 0.15}, 2.0);
    writeLabelledMovie(tree, "Res/Scenes/CH1-StreetNew/video/pobeg.ogv", "Escape", 2);
    writeSmellFlight(tree, "CH1-StreetNew");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kStreetTopic(kSceneRank + 1, "scene CH1-StreetNew", writeStreet);

} // namespace
} // namespace sampledata
