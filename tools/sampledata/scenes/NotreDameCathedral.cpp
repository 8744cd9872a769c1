// The Notre-Dame cathedral (locations/chapter2/CH2_NotreDameCathedral.h): the incense and its smell,
// the corpse with its letter, the frescoes, the organ with the looks its game leaves and the way into
// it; the fresco's close-up with its plaster, the spatula's strokes, the ring and the silver paint;
// the corpse's and the letter's close-ups; its texts, its sound and the flight of its smell. The
// ambient loop is the basement's.

#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kNotreDameCathedralNave = KImage::pixel(70, 70, 95, 255);
constexpr uint32_t kNotreDameCathedralStone = KImage::pixel(150, 145, 135, 255);
constexpr uint32_t kNotreDameCathedralPlaster = KImage::pixel(210, 205, 190, 255);
constexpr uint32_t kNotreDameCathedralDust = KImage::pixel(180, 170, 150, 255);
constexpr uint32_t kFresco = KImage::pixel(90, 120, 170, 255);
constexpr uint32_t kNotreDameCathedralBody = KImage::pixel(80, 60, 60, 255);
constexpr uint32_t kNotreDameCathedralPaper = KImage::pixel(220, 210, 170, 255);
constexpr uint32_t kNotreDameCathedralGold = KImage::pixel(210, 170, 50, 255);
constexpr uint32_t kPipes = KImage::pixel(160, 130, 80, 255);
constexpr uint32_t kNotreDameCathedralEmpty = KImage::pixel(30, 30, 35, 255);
constexpr uint32_t kNotreDameCathedralSilver = KImage::pixel(190, 190, 200, 255);
constexpr uint32_t kIncense = KImage::pixel(120, 90, 60, 255);

constexpr char kNotreDameCathedralSparkles[] = "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"2\"";

const SampleScene kCathedralScene{
    "CH2-NotreDameCathedral",
    {
        picture("CH2-NotreDameCathedral_background_f", 640, 384, 1280, 768, kNotreDameCathedralNave, "layer=\"31\""),
        // The incense and its smell.
        picture("CH2-NotreDameCathedral_incense_f", 1110, 320, 90, 160, kIncense, "layer=\"25\""),
        {"CatcherClick", "CATCHER_SMELL_LADAN", 1110, 320, 110, 180, 0, "layer=\"5\""},
        {"MagicParticleObj", "SMEELS_PALTICLE", 1110, 250, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""},
        // The corpse: his body answers with a remark, his hand with the letter opens his close-up.
        picture("CH2-NotreDameCathedral_corpse_f", 400, 570, 320, 120, kNotreDameCathedralBody, "layer=\"25\""),
        picture("CH2-NotreDameCathedral_letter-l-patch_f", 500, 570, 50, 34, kNotreDameCathedralPaper, "layer=\"20\""),
        {"CatcherClick", "CATCHER_CLICK_CORPS", 320, 570, 160, 110, 0, "layer=\"5\""},
        {"CatcherCloseUp", "CATCHER_Corpse_CU", 490, 570, 130, 110, 0,
         "closeUpId=\"CH2-NotreDameCathedral-CorpseCU\" frameType=\"square\" layer=\"2\""},
        // The frescoes: the left one answers with a remark, the right one opens its close-up.
        picture("CH2-NotreDameCathedral_frescoes_f", 250, 250, 320, 200, kFresco, "layer=\"25\""),
        {"CatcherClick", "CATCHER_FRESKS", 170, 250, 160, 200, 0, "layer=\"5\""},
        {"CatcherCloseUp", "CATCHER_Fresco_CU", 330, 250, 160, 200, 0,
         "closeUpId=\"CH2-NotreDameCathedral-FrescoCU\" frameType=\"square\" layer=\"2\""},
        // The organ, its looks before its game's steps, and the way into the game.
        picture("CH2-NotreDameCathedral_organ_f", 800, 330, 300, 360, kPipes, "layer=\"25\""),
        picture("CH2-NotreDameCathedral_without-paper-patch_f", 730, 300, 50, 40, kNotreDameCathedralEmpty, "layer=\"20\""),
        picture("CH2-NotreDameCathedral_withfout-organ-button-patch_f", 800, 430, 40, 40, kNotreDameCathedralEmpty, "layer=\"20\""),
        picture("CH2-NotreDameCathedral_without-note-patch_f", 870, 300, 50, 40, kNotreDameCathedralEmpty, "layer=\"20\""),
        picture("CH2-NotreDameCathedral_close-niche-patch_f", 800, 220, 80, 60, kNotreDameCathedralStone, "layer=\"20\""),
        {"CatcherTeleport", "CATCHER_Organ_MG", 800, 330, 300, 360, 0,
         "sceneId=\"CH2-NotreDameCathedral-OrganMG\" teleportDirection=\"8\" layer=\"5\""},
    },
    {
        {"BB_CH2_NOTREDAME_CATHEDRAL_INCENCE_SMELL", "Incense... a scent worth keeping."},
        {"BB_CH2_NOTREDAME_CATHEDRAL_CORPSE", "He has been dead for days."},
        {"BB_CH2_NOTREDAME_CATHEDRAL_FRASKS", "Old frescoes of the saints."},
        {"BB_CH2_NOTREDAME_CATHEDRAL_FRESCO_CU", "Someone plastered over part of this fresco."},
        {"BB_CH2_NOTREDAME_CATHEDRAL_USE_SPATULA", "I need something to scrape the plaster off."},
        {"BB_CH2_NOTREDAME_CATHEDRAL_CORPSE_CU", "He holds a letter in his hand."},
        {"BB_CH2_NOTREDAME_CATHEDRAL_CORPSE_CU_LETTER_CU", "A letter, never sent."},
    },
    {},
};

// The fresco: three strips of plaster over their dust, over the ring hidden in the wall; the
// spatula's strokes and their dust; the silver paint low on the wall, clear of the frame's corner.
const SampleScene kFrescoCloseUp{
    "CH2-NotreDameCathedral/closeups/CH2-NotreDameCathedral-FrescoCU",
    {
        picture("CH2-NotreDameCathedral-FrescoCU_wall_f", 640, 362, 560, 420, kFresco, "layer=\"12\""),
        picture("inv_CH2-RING_o", 640, 360, 60, 60, kNotreDameCathedralGold, "layer=\"10\""),
        picture("CH2-NotreDameCathedral-FrescoCU_dust-patch-1_f", 520, 340, 120, 280, kNotreDameCathedralDust, "layer=\"9\""),
        picture("CH2-NotreDameCathedral-FrescoCU_dust-patch-2_f", 640, 340, 120, 280, kNotreDameCathedralDust, "layer=\"9\""),
        picture("CH2-NotreDameCathedral-FrescoCU_dust-patch-3_f", 760, 340, 120, 280, kNotreDameCathedralDust, "layer=\"9\""),
        picture("CH2-NotreDameCathedral-FrescoCU_fresco-patch-1_f", 520, 340, 120, 280, kNotreDameCathedralPlaster, "layer=\"8\""),
        picture("CH2-NotreDameCathedral-FrescoCU_fresco-patch-2_f", 640, 340, 120, 280, kNotreDameCathedralPlaster, "layer=\"8\""),
        picture("CH2-NotreDameCathedral-FrescoCU_fresco-patch-3_f", 760, 340, 120, 280, kNotreDameCathedralPlaster, "layer=\"8\""),
        {"VertexAnimObj", "WallSpatula", 640, 340, 0, 0, 0, "animName=\"pencil\" changeDefaultPos=\"\" layer=\"3\""},
        {"MagicParticleObj", "SpatulaDust", 640, 340, 0, 0, 0, kNotreDameCathedralSparkles},
        {"PickUpObj", "inv_CH1-SILVER-PAINT_o", 850, 450, 70, 50, kNotreDameCathedralSilver, "layer=\"4\""},
        {"CatcherClick", "CATCHER_CLICK_RING", 640, 360, 80, 80, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_CLICK_FRESCO", 640, 340, 380, 300, 0, "layer=\"2\""},
    },
    {},
    {},
};

// The corpse: the letter in his hand opens the letter's close-up.
const SampleScene kNotreDameCathedralCorpseCloseUp{
    "CH2-NotreDameCathedral/closeups/CH2-NotreDameCathedral-CorpseCU",
    {
        picture("CH2-NotreDameCathedral-CorpseCU_corpse_f", 640, 362, 560, 420, kNotreDameCathedralBody, "layer=\"9\""),
        picture("CH2-NotreDameCathedral-CorpseCU_letter_f", 720, 420, 120, 80, kNotreDameCathedralPaper, "layer=\"5\""),
        {"CatcherCloseUp", "CATCHER_Letter_CU", 720, 420, 130, 90, 0,
         "closeUpId=\"CH2-NotreDameCathedral-CorpseCUletter\" noframe=\"\" layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kNotreDameCathedralLetterCloseUp{
    "CH2-NotreDameCathedral/closeups/CH2-NotreDameCathedral-CorpseCUletter",
    {
        picture("CH2-NotreDameCathedral-CorpseCUletter_letter_f", 640, 362, 480, 380, kNotreDameCathedralPaper, "layer=\"5\""),
        {"CatcherClick", "CATCHER_CLICK_LETTER", 640, 362, 480, 380, 0, "layer=\"1\""},
    },
    {},
    {},
};


void writeNotreDameCathedral(SampleTree& tree)
{
    for (const SampleScene* scene : {&kCathedralScene, &kFrescoCloseUp, &kNotreDameCathedralCorpseCloseUp, &kNotreDameCathedralLetterCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, {"CH2_NotreDameCathedral/spatula_work"}, {450.0, 40.0, kSceneSoundSeconds});
    // The incense flies into the catcher under the scene's own name.
    writeSmellFlight(tree, "CH2-NotreDameCathedral");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kNotreDameCathedralTopic(kSceneRank + 1, "scene CH2-NotreDameCathedral",
                                                       writeNotreDameCathedral);

} // namespace
} // namespace sampledata
