// The square in front of Notre-Dame (locations/chapter2/CH2_NotreDammeSquare.h): the cathedral's
// front and its door, the doctor's bag with the ear trumpet, the statue with the rosary's place and
// its smell, the book, the grimoire with the towers, and the way into the square's hidden-object
// scene; its three close-ups, its texts, the sounds it plays by name, its ambient loop and the flight
// of its smell.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kPavement = KImage::pixel(120, 115, 105, 255);
constexpr uint32_t kNotreDammeSquareStone = KImage::pixel(170, 165, 150, 255);
constexpr uint32_t kNotreDammeSquareLeather = KImage::pixel(90, 50, 30, 255);
constexpr uint32_t kNotreDammeSquareBrass = KImage::pixel(200, 160, 40, 255);
constexpr uint32_t kNotreDammeSquarePaper = KImage::pixel(225, 215, 180, 255);
constexpr uint32_t kNotreDammeSquareEmpty = KImage::pixel(30, 30, 35, 255);
constexpr uint32_t kBinding = KImage::pixel(110, 30, 40, 255);
constexpr uint32_t kFeathers = KImage::pixel(230, 200, 120, 255);

constexpr char kNotreDammeSquareSmoke[] = "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"3\"";

const SampleScene kSquareScene{
    "CH2-NotreDammeSquare",
    {
        {"Picture", "CH2-NotreDammeSquare_background_f", 640, 384, 1280, 768, kPavement, "layer=\"31\""},
        // The cathedral's front, and its door into the nave under the hover door's animation.
        {"Picture", "CH2-NotreDammeSquare_cathedral_f", 640, 150, 900, 200, kNotreDammeSquareStone, "layer=\"30\""},
        {"CatcherClick", "CATCHER_CATHEDRAL", 640, 150, 900, 200, 0, "layer=\"6\""},
        {"CatcherTeleport", "CATHCER_TP_NOTREDAMECATHEDRAL", 776, 430, 90, 200, 0,
         "sceneId=\"CH2-NotreDameCathedral\" teleportDirection=\"8\" layer=\"5\""},
        // The hidden-object scene among the market's crates.
        {"Picture", "CH2-NotreDammeSquare_crates_f", 180, 330, 200, 150, kNotreDammeSquareLeather, "layer=\"25\""},
        {"CatcherTeleport", "CATHCER_NOTREDAMMESQUARE_HO", 180, 330, 200, 150, 0,
         "sceneId=\"CH2-NotreDammeSquare-SolventHO\" zoom=\"\" layer=\"5\""},
        // The doctor's bag, closed over the ear trumpet.
        {"Picture", "CH2-NotreDammeSquare_bag_f", 1000, 480, 150, 90, kNotreDammeSquareLeather, "layer=\"25\""},
        {"Picture", "CH2-NotreDammeSquare_trumpet-patch_f", 1000, 470, 60, 34, kNotreDammeSquareBrass, "layer=\"21\""},
        {"Picture", "CH2-NotreDammeSquare_close-bag-patch_f", 1000, 480, 150, 90, kPanelBrown, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_DOCTOR_BAG_CU", 1000, 480, 160, 100, 0,
         "closeUpId=\"CH2-NotreDammeSquare-DoctorBagCU\" frameType=\"square\" layer=\"2\""},
        // The statue with the paper and the rosary's place; the smell rises over its head.
        {"Picture", "CH2-NotreDammeSquare_statue_f", 420, 440, 120, 240, kNotreDammeSquareStone, "layer=\"25\""},
        {"Picture", "CH2-NotreDammeSquare_without-stone-paper-patch_f", 420, 400, 50, 40, kNotreDammeSquarePaper, "layer=\"20\""},
        {"Picture", "CH2-NotreDammeSquare_rosary-patch_f", 420, 460, 40, 40, kNotreDammeSquareEmpty, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_STATUE_CU", 420, 460, 130, 200, 0,
         "closeUpId=\"CH2-NotreDammeSquare-StatueCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherClick", "CATHCER_SMELL", 420, 290, 110, 70, 0, "layer=\"4\""},
        {"MagicParticleObj", "SMEELS_PALTICLE", 420, 290, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""},
        // The book on the pavement.
        {"Picture", "CH2-NotreDammeSquare_book-patch_f", 590, 560, 70, 40, kBinding, "layer=\"20\""},
        // The grimoire, shut over the towers until the chicken is given.
        {"Picture", "CH2-NotreDammeSquare_grimoire_f", 1150, 380, 120, 90, kBinding, "layer=\"25\""},
        {"Picture", "CH2-NotreDammeSquare_towers-patch_f", 1150, 370, 60, 50, kNotreDammeSquareStone, "layer=\"22\""},
        {"Picture", "CH2-NotreDammeSquare_grimoire-patch_f", 1150, 380, 120, 90, kPanelPlum, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_GRIMORIE_CU", 1150, 380, 130, 100, 0,
         "closeUpId=\"CH2-NotreDammeSquare-GrimoireCU\" frameType=\"square\" layer=\"2\""},
    },
    {
        {"BB_CH2-NOTREDAMMESQUARE_INFO_SMELL", "A strange scent hangs over the statue."},
        {"BB_CH2-NOTREDAMMESQUARE_CATHEDRAL", "Notre-Dame. Its bells are silent today."},
        {"BB_CH2-NOTREDAMMESQUARE_BAG_OPEN_CU", "A doctor's bag, locked with a little emblem."},
        {"BB_CH2-NOTREDAMMESQUARE_BAG_EMPTY_CLICK", "The clasp wants the doctor's emblem."},
        {"BB_CH2-NOTREDAMMESQUARE_STATUE_OPEN_CU", "The saint holds out an empty hand."},
        {"BB_CH2-NOTREDAMMESQUARE_STATUE_EMPTY_CLICK", "Something should hang from her hand."},
        {"BB_CH2-NOTREDAMMESQUARE_GRIMOIRE_OPEN_CU", "The grimoire has a hungry mouth."},
        {"BB_CH2-NOTREDAMMESQUARE_GRIMOIRE_EMPTY_CLICK", "It will not open for nothing."},
    },
    {},
};

const SampleScene kNotreDammeSquareBagCloseUp{
    "CH2-NotreDammeSquare/closeups/CH2-NotreDammeSquare-DoctorBagCU",
    {
        {"Picture", "CH2-NotreDammeSquare-DoctorBagCU_bag_f", 640, 340, 500, 380, kNotreDammeSquareLeather, "layer=\"9\""},
        {"Picture", "CH2-NotreDammeSquare-DoctorBagCU_trumpet_f", 640, 320, 180, 90, kNotreDammeSquareBrass, "layer=\"7\""},
        {"Picture", "CH2-NotreDammeSquare-DoctorBagCU_close-bag_f", 640, 340, 500, 380, kPanelBrown, "layer=\"5\""},
        {"CatcherClick", "CATCHER_CLICK_TRUMPET", 640, 320, 190, 100, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_CLICK_CADUCEUS", 640, 340, 300, 220, 0, "layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kNotreDammeSquareStatueCloseUp{
    "CH2-NotreDammeSquare/closeups/CH2-NotreDammeSquare-StatueCU",
    {
        {"Picture", "CH2-NotreDammeSquare-StatueCU_statue_f", 640, 340, 420, 440, kNotreDammeSquareStone, "layer=\"9\""},
        {"Picture", "CH2-NotreDammeSquare-StatueCU_without-stone-paper_f", 640, 220, 160, 110, kNotreDammeSquarePaper, "layer=\"6\""},
        {"Picture", "CH2-NotreDammeSquare-StatueCU_rosary-patch_f", 640, 400, 120, 120, kNotreDammeSquareEmpty, "layer=\"6\""},
        {"MagicParticleObj", "PaperSmoke_PART", 640, 220, 0, 0, 0, kNotreDammeSquareSmoke},
        {"CatcherClick", "CATCHER_CLICK_BOOK_ROSARY", 640, 340, 300, 320, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kGrimoireCloseUp{
    "CH2-NotreDammeSquare/closeups/CH2-NotreDammeSquare-GrimoireCU",
    {
        {"Picture", "CH2-NotreDammeSquare-GrimoireCU_grimoire_f", 640, 340, 520, 400, kBinding, "layer=\"9\""},
        {"Picture", "CH2-NotreDammeSquare-GrimoireCU_towers_f", 700, 330, 140, 160, kNotreDammeSquareStone, "layer=\"8\""},
        {"Picture", "CH2-NotreDammeSquare-GrimoireCU_close-door_f", 700, 330, 180, 200, kPanelPlum, "layer=\"6\""},
        {"Picture", "CH2-NotreDammeSquare-GrimoireCU_chicken-patch_f", 520, 420, 110, 90, kFeathers, "layer=\"5\""},
        {"CatcherClick", "CATHCER_CLICK_TOWER", 700, 330, 180, 200, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_CLICK_CHICKEN", 560, 380, 320, 260, 0, "layer=\"2\""},
    },
    {},
    {},
};

// The bag closes with the abbey roof's sound, which the roof's samples write.
const std::vector<const char*> kNotreDammeSquareSounds = {"ch2-notredammesquare/open_bag", "ch2-notredammesquare/insert_statue_jewel",
                                          "ch2-notredammesquare/insert_coco"};

void writeNotreDammeSquare(SampleTree& tree)
{
    for (const SampleScene* scene : {&kSquareScene, &kNotreDammeSquareBagCloseUp, &kNotreDammeSquareStatueCloseUp, &kGrimoireCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kNotreDammeSquareSounds, {420.0, 55.0, kSceneSoundSeconds});
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/sick_town_amb.ogg"), {2, 44100, {100.0, 150.0}, 0.15},
                             2.0);
    // The statue's smell flies into the catcher under the scene's own name.
    writeSmellFlight(tree, "CH2-NotreDammeSquare", "_fly");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kNotreDammeSquareTopic(kSceneRank + 1, "scene CH2-NotreDammeSquare",
                                                     writeNotreDammeSquare);

} // namespace
} // namespace sampledata
