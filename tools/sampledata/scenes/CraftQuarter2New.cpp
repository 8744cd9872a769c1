// The second craft street (locations/chapter1/CH1_CraftQuarter2_New.h): the mailbox, the tannery
// door with the ways to the tannery and the racetrack, the glassblower's oven and the rats; its four
// close-ups, its texts, the sounds it plays by name, its ambient loop and the rats' two movies.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kCraftQuarter2NewStreet = KImage::pixel(95, 80, 70, 255);
constexpr uint32_t kCraftQuarter2NewGlow = KImage::pixel(230, 120, 40, 255);
constexpr uint32_t kCraftQuarter2NewGlass = KImage::pixel(150, 200, 210, 255);
constexpr uint32_t kCraftQuarter2NewIron = KImage::pixel(60, 60, 70, 255);
constexpr uint32_t kCraftQuarter2NewGold = KImage::pixel(200, 160, 40, 255);

// Each object row gives the type, the name, the centre x and y, the width, the height, the colour
// (0 for catchers) and the attribute string. Each closeUpId matches, letter for letter, the last
// segment of one close-up key below, so keep the two in step when renaming. The tannery door and
// the racetrack each carry a teleport catcher and a close-up catcher over the same rectangle, on
// different layers.
const SampleScene kCraftQuarter2NewStreetScene{
    "CH1-CraftQuarter2-New",
    {
        {"Picture", "CH1-CraftQuarter2_background_f", 640, 384, 1280, 768, kCraftQuarter2NewStreet, "layer=\"31\""},
        // The mailbox and the letter that shows in it once the note is posted.
        {"Picture", "CH1-CraftQuarter2_mailbox_f", 170, 460, 120, 160, kPanelBlue, "layer=\"20\""},
        {"Picture", "CH1-CraftQuarter2_love-letter-patch_f", 170, 430, 80, 40, kPanelPlum, "layer=\"9\""},
        {"CatcherCloseUp", "CATCHER_CU_MAILBOX", 170, 460, 140, 180, 0,
         "closeUpId=\"CH1-CraftQuarter2-MailboxCU\" frameType=\"square\" layer=\"2\""},
        // The tannery door with its ring, and the way through it.
        {"Picture", "CH1-CraftQuarter2_door_f", 1000, 410, 130, 240, kPanelBrown, "layer=\"20\""},
        {"Picture", "CH1-CraftQuarter2_kolco_f", 1040, 410, 30, 30, kCraftQuarter2NewGold, "layer=\"19\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_TANNERY", 1000, 410, 130, 240, 0,
         "sceneId=\"CH3-Tannery\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"5\""},
        {"CatcherCloseUp", "CATCHER_CU_TANNERY_DOOR", 1000, 410, 130, 240, 0,
         "closeUpId=\"CH1-CraftQuarter2-TanneryDoorCU\" frameType=\"square\" layer=\"2\""},
        // The glassblower's oven, the moulds glowing in it and the glasses' frame beside it.
        {"Picture", "CH1-CraftQuarter2_oven_f", 660, 470, 220, 200, kCraftQuarter2NewIron, "layer=\"20\""},
        {"Picture", "CH1-CraftQuarter2_incandescent-GLASS-MOULDS_f", 660, 450, 120, 60, kCraftQuarter2NewGlow, "layer=\"9\""},
        {"Picture", "CH1-CraftQuarter2_glasses-frame-patch_f", 760, 540, 60, 30, kCraftQuarter2NewGold, "layer=\"9\""},
        {"CatcherCloseUp", "CATCHER_CU_GLASS_BLOWER", 680, 480, 260, 220, 0,
         "closeUpId=\"CH1-CraftQurter2-GlassblowerCU\" frameType=\"square\" layer=\"2\""},
        // The racetrack's entrance, kept by rats.
        {"Picture", "CH1-CraftQuarter2_racetrack_f", 375, 240, 160, 200, kPanelGreen, "layer=\"20\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_HIPPODROME", 375, 240, 160, 200, 0,
         "sceneId=\"CH3-Hippodrome\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"5\""},
        {"CatcherCloseUp", "CATCHER_CU_RACETRACK_ENTRANCE", 375, 240, 160, 200, 0,
         "closeUpId=\"CH1-CraftQurter2-RacetrackEntranceCU\" frameType=\"square\" layer=\"2\""},
    },
    {
        {"BB_C1_CRAFTS2_MAILBOX_CU_OPEN", "A mailbox. Someone still writes letters here."},
        {"BB_C1_CRAFTS2_MAILBOX_CU_CLICK", "I have nothing to post."},
        {"BB_C1_CRAFTS2_TANNERY_DOOR_CU_OPEN", "The door has no handle."},
        {"BB_C1_CRAFTS2_TANNERY_DOOR_CU_CLICK", "I cannot open it without a handle."},
        {"BB_C1_CRAFTS2_GLASSBLOWER_CU_OPEN", "The oven is still hot."},
        {"BB_C1_CRAFTS2_GLASSBLOWER_CU_CLICK", "Something has to go into the oven."},
        {"BB_C1_CRAFTS2_AT_FIRST_FORM_GLASSBLOWER_CU", "First I need moulds for the glass."},
        {"BB_C1_CRAFTS2_TRY_PUT_SEALING_WAX_GLASSBLOWER_CU", "The wax would only melt away."},
        {"BB_C1_CRAFTS2_NEED_GLASS_GLASSBLOWER_CU", "The moulds are ready. Now the glass."},
        {"BB_C1_CRAFTS2_TOO_HOT_GLASSBLOWER_CU", "Too hot to take out by hand."},
        {"BB_C1_CRAFTS2_RATS_OPEN", "Rats block the way to the racetrack."},
        {"BB_C1_CRAFTS2_RATS_CLICK", "They will bite me."},
        {"BB_C1_CRAFTS2_RATS_EXORCISM", "They are gone."},
    },
    {},
};

// The key nests this close-up under the street's folder in "closeups". Its two click catchers
// overlap on layer 1: the put catcher is 80 high at y 300 and the take catcher is 140 high at y
// 330.
const SampleScene kMailboxCloseUp{
    "CH1-CraftQuarter2-New/closeups/CH1-CraftQuarter2-MailboxCU",
    {
        {"Picture", "CH1-CraftQuarter2-MailboxCU_mailbox_f", 640, 340, 560, 420, kPanelBlue, "layer=\"6\""},
        {"VertexAnimObj", "LETTERS_VAO", 640, 320, 0, 0, 0, "animName=\"cloth\" changeDefaultPos=\"\" layer=\"4\""},
        {"CatcherClick", "CATHCER_PUT_LETTER", 640, 300, 240, 80, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_TAKE_LETTER", 640, 330, 240, 140, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The ring and the bare hole share a centre. The ring is on layer 5 and the slightly larger
// ring-less picture is on layer 4, so both states are present at once in the description.
const SampleScene kTanneryDoorCloseUp{
    "CH1-CraftQuarter2-New/closeups/CH1-CraftQuarter2-TanneryDoorCU",
    {
        {"Picture", "CH1-CraftQuarter2-TanneryDoorCU_door_f", 640, 340, 560, 420, kPanelBrown, "layer=\"6\""},
        {"Picture", "CH1-CraftQuarter2-TanneryDoorCU_ring_f", 700, 360, 90, 90, kCraftQuarter2NewGold, "layer=\"5\""},
        {"Picture", "CH1-CraftQuarter2-TanneryDoorCU_without-ring_f", 700, 360, 100, 100, kCraftQuarter2NewIron, "layer=\"4\""},
        {"CatcherClick", "CATHCER_TANNERY_DOOR_CLICK", 700, 360, 120, 120, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The three mould states stack on one spot on layers 8, 7 and 6, and the two glass-mass states
// follow on layers 5 and 4. The two click catchers share the same rectangle and layer, and the
// frame pickup sits apart at the lower right.
const SampleScene kOvenCloseUp{
    "CH1-CraftQuarter2-New/closeups/CH1-CraftQurter2-GlassblowerCU",
    {
        {"Picture", "CH1-CraftQurter2-GlassblowerCU_oven_f", 640, 340, 600, 440, kCraftQuarter2NewIron, "layer=\"9\""},
        {"Picture", "CH1-CraftQurter2-GlassblowerCU_glass-moulds-not-tense_f", 600, 380, 260, 120, kPanelBrown,
         "layer=\"8\""},
        {"Picture", "CH1-CraftQurter2-GlassblowerCU_glass-moulds-not-all-tense_f", 600, 380, 260, 120, kPanelPlum,
         "layer=\"7\""},
        {"Picture", "CH1-CraftQurter2-GlassblowerCU_glass-moulds-all-tense_f", 600, 380, 260, 120, kCraftQuarter2NewGlow,
         "layer=\"6\""},
        {"Picture", "CH1-CraftQurter2-GlassblowerCU_half-tense-glassy-mass_f", 600, 380, 220, 80, kPanelGreen,
         "layer=\"5\""},
        {"Picture", "CH1-CraftQurter2-GlassblowerCU_tense-glassy-mass_f", 600, 380, 220, 80, kCraftQuarter2NewGlass, "layer=\"4\""},
        {"VertexAnimObj", "GLASSBLOWEER1_VAO", 600, 330, 0, 0, 0, "animName=\"cloth\" changeDefaultPos=\"\" layer=\"3\""},
        {"VertexAnimObj", "GLASSBLOWEER_VAO", 600, 380, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"3\""},
        {"CatcherClick", "CATHCER_INSERT_GLASS", 600, 380, 280, 140, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_INSERT_TAKE_FLASK", 600, 380, 280, 140, 0, "layer=\"1\""},
        {"PickUpObj", "inv_CH1-FRAME_o", 800, 470, 90, 50, kCraftQuarter2NewGold, "layer=\"2\""},
    },
    {},
    {},
};

// The movieName values "rats" and "rats_runs" match the rats.ogv and rats_runs.ogv files that
// writeCraftStreet writes into this scene's video folder.
const SampleScene kRacetrackCloseUp{
    "CH1-CraftQuarter2-New/closeups/CH1-CraftQurter2-RacetrackEntranceCU",
    {
        {"Picture", "CH1-CraftQurter2-RacetrackEntranceCU_gate_f", 640, 340, 600, 420, kPanelGreen, "layer=\"6\""},
        {"MovieObj", "RATS_MOVIE", 640, 380, 400, 225, 0, "movieName=\"rats\" layer=\"4\""},
        {"MovieObj", "rats_runs", 640, 380, 400, 225, 0, "movieName=\"rats_runs\" layer=\"4\""},
        {"CatcherClick", "CATHCER_RAT_CLICK", 640, 380, 400, 225, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The sounds the street plays by name: the loops run for a second, the others are short.
constexpr const char* kLoops[] = {"ch1_craft_quarter_2/oven_loop", "ch1_craft_quarter_2/oven_close_up",
                                  "ch1_craft_quarter_2/rats_loop"};
// These are played once, so writeCraftStreet gives each of them 0.2 seconds.
constexpr const char* kCraftQuarter2NewSounds[] = {"ch1_craft_quarter_2/mailbox", "ch1_craft_quarter_2/insert_handle_open_old_door",
                                   "ch1_craft_quarter_2/put_form", "ch1_craft_quarter_2/put_glass_pour",
                                   "ch1_craft_quarter_2/catch_form", "ch1_craft_quarter_2/rat_poison"};

// Writes a single-tone Ogg file named after the sound and registers an effect of the same bare
// name. The scene code only knows the name, so the file path and the registered name must stay
// derived from the same string.
void writeSound(SampleTree& tree, const char* name, double frequency, double seconds)
{
    // The path is Res/Sounds/Sfx/ plus the name plus .ogg. For example,
    // "ch1_craft_quarter_2/mailbox" becomes Res/Sounds/Sfx/ch1_craft_quarter_2/mailbox.ogg, so the
    // name's folder part becomes a subfolder.
    oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/Sfx/") + name + ".ogg"), {1, 22050, {frequency}, 0.4},
                             seconds);
    tree.addSoundEffect(name, "V80");
}

// Writes the street and its four close-ups, then the nine named sounds, the ambient loop and the
// two rat movies.
void writeCraftStreet(SampleTree& tree)
{
    // All five scenes go through writeSampleScene. The close-ups land under the street's folder
    // because their keys already contain that path.
    for (const SampleScene* scene :
         {&kCraftQuarter2NewStreetScene, &kMailboxCloseUp, &kTanneryDoorCloseUp, &kOvenCloseUp, &kRacetrackCloseUp})
        writeSampleScene(tree, *scene);
    // One pitch counter runs across both arrays, so no two of the nine sounds share a tone. The
    // loops get 300, 370 and 440, and the short sounds continue from 510 up to 860.
    double frequency = 300.0;
    for (const char* loop : kLoops) {
        writeSound(tree, loop, frequency, 1.0);
        // The increment comes after the write, so the first loop sounds at exactly 300.
        frequency += 70.0;
    }
    // The counter is not reset here; starting again at 300 would give the mailbox the same tone as
    // the oven loop.
    for (const char* sound : kCraftQuarter2NewSounds) {
        writeSound(tree, sound, frequency, 0.2);
        frequency += 70.0;
    }
    // The ambient loop is written as a file only and is not registered with addSoundEffect. It
    // uses a two-tone setting (120 and 150) and lasts two seconds.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients_ch1/town_stove.ogg"), {2, 44100, {120.0, 150.0}, 0.15},
                             2.0);
    // These movie paths sit under the street's own key and match the racetrack close-up's
    // movieName attributes.
    writeLabelledMovie(tree, "Res/Scenes/CH1-CraftQuarter2-New/video/rats.ogv", "Rats", 1);
    writeLabelledMovie(tree, "Res/Scenes/CH1-CraftQuarter2-New/video/rats_runs.ogv", "Rats run", 1);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kCraftStreetTopic(kSceneRank + 1, "scene CH1-CraftQuarter2-New", writeCraftStreet);

} // namespace
} // namespace sampledata
