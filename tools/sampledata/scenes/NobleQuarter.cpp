// The nobles' quarter (locations/chapter1/CH1_NobleQuarter.h): the horse statue and the musketeer's
// statue with their close-ups and the note in the lid, the figurine the stranger leaves, Antoinette's
// house with its lock and the gate towards Versailles with its own, and the stranger's video; the
// quarter's texts, the sounds its code plays and its ambient loop.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kNobleQuarterSquare = KImage::pixel(90, 85, 120, 255);
constexpr uint32_t kNobleQuarterBronze = KImage::pixel(140, 100, 50, 255);
constexpr uint32_t kNobleQuarterStone = KImage::pixel(150, 150, 140, 255);
constexpr uint32_t kNobleQuarterCloth = KImage::pixel(40, 70, 150, 255);
constexpr uint32_t kNobleQuarterIron = KImage::pixel(60, 60, 70, 255);
constexpr uint32_t kNobleQuarterPaper = KImage::pixel(220, 210, 170, 255);

const SampleScene kNobleQuarterScene{
    "CH1-NobleQuarter",
    {
        {"Picture", "CH1-NobleQuarter_background_f", 640, 384, 1280, 768, kNobleQuarterSquare, "layer=\"31\""},
        // The way back to the fair square at the left edge (the back zone at the bottom lies under the
        // inventory strip), named as the registered scenes name theirs.
        {"Picture", "CH1-NobleQuarter_way-back_f", 80, 450, 120, 200, kPanelBrown, "layer=\"10\""},
        {"CatcherTeleport", "GO_BACK", 80, 450, 120, 200, 0,
         "sceneId=\"CH1-FairSquareNew\" teleportDirection=\"4\" layer=\"2\""},
        // The gate towards Versailles (its door is the animation "Gate") and its lock.
        {"CatcherTeleport", "CATCHER_VERSAIL", 300, 380, 100, 200, 0,
         "sceneId=\"CH2-VersailleEntrance\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"5\""},
        {"Picture", "CH1-NobleQuarter_gate-lock_f", 300, 380, 60, 60, kNobleQuarterIron, "layer=\"22\""},
        {"CatcherTeleport", "CATCHER_MG_VERSAILLEENTRANCE", 300, 380, 100, 200, 0,
         "sceneId=\"CH1-NobleQuarter-VersailleEntranceMG\" zoom=\"\" layer=\"4\""},
        // Antoinette's house: its door (the animations "Door", "Door-1", "Door-2") and its lock.
        {"Picture", "CH1-NobleQuarter_house_f", 960, 340, 240, 400, kPanelBrown, "layer=\"29\""},
        {"CatcherTeleport", "CATCHER_HOUSE", 960, 370, 100, 190, 0,
         "sceneId=\"CH1-AntoinetteHouse\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"5\""},
        {"CatcherTeleport", "CATCHER_MG_ANTOINETTEHOUSE", 960, 370, 100, 190, 0,
         "sceneId=\"CH1-NobleQuarter-AntoinetteHouseMG\" zoom=\"\" layer=\"4\""},
        // The horse statue.
        {"Picture", "CH1-NobleQuarter_horse-statue_f", 520, 470, 200, 220, kNobleQuarterBronze, "layer=\"20\""},
        {"CatcherCloseUp", "CATHCER_STATUE_CU", 520, 470, 200, 220, 0,
         "closeUpId=\"CH1-NobleQuarter-StatueCU\" frameType=\"square\" layer=\"2\""},
        // The musketeer: cloaked beneath, bare on top until the cloak lies on him, his sword in front.
        {"Picture", "CH1-NobleQuarter_musketeer_f", 1170, 340, 160, 300, kNobleQuarterCloth, "layer=\"12\""},
        {"Picture", "CH1-NobleQuarter_without-cloak-musketeers_f", 1170, 340, 160, 300, kNobleQuarterStone, "layer=\"11\""},
        {"Picture", "CH1-NobleQuarter_sword-patch_f", 1210, 230, 120, 30, kNobleQuarterIron, "layer=\"10\""},
        {"CatcherCloseUp", "CATHCER_SWORD_CU", 1170, 340, 160, 320, 0,
         "closeUpId=\"CH1-NobleQuarter-SwordCU\" frameType=\"square\" layer=\"2\""},
        // What the stranger leaves behind.
        {"PickUpObj", "inv_CH1-FIGURE_o", 640, 600, 70, 60, kPanelPlum, "layer=\"4\""},
        {"MovieObj", "GASTON_MOVIE", 640, 384, 1280, 768, 0, "movieName=\"Gaston_Run\" layer=\"1\""},
    },
    {
        {"BB_CH1_NOBLEQUARTER_STATUE_CU", "These statues seem unfinished."},
        {"BB_CH1_NOBLEQUARTER_SWORD_CU", "Somebody left these statues wanting."},
        {"BB_CH1_NOBLEQUARTER_STATUE_CLICK", "The horse has lost a shoe."},
        {"BB_CH1_NOBLEQUARTER_STATUE_CLICK_AFTER_USE_SHOE", "The shoe needs nailing."},
        {"BB_CH1_NOBLEQUARTER_SWORD_CLICK", "A musketeer without his cloak."},
        {"BB_CH1_NOBLEQUARTER_STATUE_NOTE_OPEN_CU", "A note hidden in the statue."},
    },
    {},
};

const SampleScene kNobleQuarterStatueCloseUp{
    "CH1-NobleQuarter/closeups/CH1-NobleQuarter-StatueCU",
    {
        {"Picture", "CH1-NobleQuarter-StatueCU_background_f", 640, 340, 560, 420, kNobleQuarterBronze, "layer=\"8\""},
        {"Picture", "CH1-NobleQuarter-StatueCU_horse-shoe_f", 520, 440, 120, 60, kNobleQuarterIron, "layer=\"6\""},
        {"Picture", "CH1-NobleQuarter-StatueCU_without-horse-shoe_f", 520, 440, 130, 70, kNobleQuarterStone, "layer=\"5\""},
        {"Picture", "CH1-NobleQuarter-StatueCU_rivets-patch-1_f", 470, 400, 24, 24, kPanelPlum, "layer=\"4\""},
        {"Picture", "CH1-NobleQuarter-StatueCU_rivets-patch-2_f", 505, 400, 24, 24, kPanelPlum, "layer=\"4\""},
        {"Picture", "CH1-NobleQuarter-StatueCU_rivets-patch-3_f", 540, 400, 24, 24, kPanelPlum, "layer=\"4\""},
        {"Picture", "CH1-NobleQuarter-StatueCU_rivets-patch-4_f", 575, 400, 24, 24, kPanelPlum, "layer=\"4\""},
        // The lid slides open (the shared tool-step animation, whose marker -210 shows the open lid).
        {"VertexAnimObj", "KRISHKA_VAO", 760, 250, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"6\""},
        {"Picture", "CH1-NobleQuarter-StatueCU_vao-patch-for-marker_f", 790, 250, 150, 110, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH1-NobleQuarter-StatueCU_note_f", 790, 250, 80, 60, kNobleQuarterPaper, "layer=\"3\""},
        {"CatcherClick", "CATHCER_STATUE", 520, 430, 170, 110, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_STATUE_WINDER_TAKE", 790, 250, 150, 110, 0, "layer=\"2\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_NOTE", 790, 250, 90, 70, 0,
         "closeUpId=\"CH1-NobleQuarter-StatueCUnote\" frameType=\"square\" layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kNobleQuarterNoteCloseUp{
    "CH1-NobleQuarter/closeups/CH1-NobleQuarter-StatueCUnote",
    {
        {"Picture", "CH1-NobleQuarter-StatueCUnote_note_f", 640, 340, 380, 300, kNobleQuarterPaper, "layer=\"3\""},
        {"CatcherClick", "CATHCER_CLICK_CLOSE_HINT_WND", 640, 340, 380, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kSwordCloseUp{
    "CH1-NobleQuarter/closeups/CH1-NobleQuarter-SwordCU",
    {
        {"Picture", "CH1-NobleQuarter-SwordCU_background_f", 640, 340, 560, 420, kNobleQuarterStone, "layer=\"8\""},
        {"Picture", "CH1-NobleQuarter-SwordCU_musketeer_f", 560, 380, 200, 300, kNobleQuarterCloth, "layer=\"7\""},
        {"Picture", "CH1-NobleQuarter-SwordCU_without-cloak-musketeers_f", 560, 380, 200, 300, kNobleQuarterBronze,
         "layer=\"6\""},
        {"Picture", "CH1-NobleQuarter-SwordCU_hand-with-sword-programmer-animation_f", 620, 220, 220, 50, kNobleQuarterIron,
         "layer=\"5\""},
        {"CatcherClick", "CATHCER_SWORD", 560, 420, 200, 220, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_SWORD_TAKE", 640, 290, 200, 110, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The sounds the quarter plays by name.
constexpr const char* kNobleQuarterSounds[] = {"ch1_noble_quarter/open_metal_gate_latch", "ch1_noble_quarter/gate_stranger",
                                   "ch1_noble_quarter/insert_metal_detail", "ch1_noble_quarter/insert_nails_podkova",
                                   "ch1_noble_quarter/cloth_statue"};
constexpr int kNobleQuarterVideoSeconds = 2;

void writeNobleQuarter(SampleTree& tree)
{
    for (const SampleScene* scene : {&kNobleQuarterScene, &kNobleQuarterStatueCloseUp, &kNobleQuarterNoteCloseUp, &kSwordCloseUp})
        writeSampleScene(tree, *scene);
    double frequency = 430.0;
    for (const char* sound : kNobleQuarterSounds) {
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/Sfx/") + sound + ".ogg"), {1, 22050, {frequency}, 0.4},
                                 kSceneSoundSeconds);
        tree.addSoundEffect(sound, "V80");
        frequency += 70.0;
    }
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients_ch1/square.ogg"), {2, 44100, {130.0, 195.0}, 0.15},
                             2.0);
    writeLabelledMovie(tree, "Res/Scenes/CH1-NobleQuarter/video/Gaston_Run.ogv", "Stranger at the gate",
                       kNobleQuarterVideoSeconds);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kNobleQuarterTopic(kSceneRank + 1, "scene CH1-NobleQuarter", writeNobleQuarter);

} // namespace
} // namespace sampledata
