// The medical tent (locations/bonus/CE_MedicalTent.h): the armour crate with its pistol, the table with
// the lemon, the mermaid piece, the medical reports and the elixir's recipe, the dummy with the way into
// its mini-game, the way into the hidden-object scene and the mint smell, with the close-ups of the
// crate, the table and the reports; its texts, its sound and the flight of its smell.

#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kMedicalTentCanvas = KImage::pixel(190, 175, 140, 255);
constexpr uint32_t kMedicalTentWood = KImage::pixel(115, 80, 45, 255);
constexpr uint32_t kMedicalTentIron = KImage::pixel(95, 95, 105, 255);
constexpr uint32_t kMedicalTentGold = KImage::pixel(210, 170, 50, 255);
constexpr uint32_t kMedicalTentPaper = KImage::pixel(230, 220, 190, 255);
constexpr uint32_t kLemon = KImage::pixel(240, 220, 60, 255);
constexpr uint32_t kMedicalTentSea = KImage::pixel(70, 150, 160, 255);
constexpr uint32_t kMedicalTentShadow = KImage::pixel(40, 35, 30, 255);
constexpr uint32_t kLinen = KImage::pixel(220, 210, 200, 255);

const SampleScene kTentScene{
    "CE-MedicalTent",
    {
        picture("CE-MedicalTent_background_f", 640, 384, 1280, 768, kMedicalTentCanvas, "layer=\"31\""),
        // The dummy, the way into its game, and the stills of how the game went.
        picture("CE-MedicalTent_dummy_f", 973, 392, 160, 300, kLinen, "layer=\"25\""),
        picture("CE-MedicalTent_open-chest-patch_f", 973, 360, 120, 90, kMedicalTentShadow, "layer=\"24\""),
        picture("CE-MedicalTent_snap-patch_f", 973, 440, 100, 40, kMedicalTentIron, "layer=\"23\""),
        {"CatcherTeleport", "CE_MEDICALTENT_MG", 973, 392, 160, 300, 0,
         "sceneId=\"CE-MedicalTent-MedicalDummyMG\" teleportDirection=\"8\" zoom=\"\" layer=\"3\""},
        // The shelves of the hidden-object scene.
        picture("CE-MedicalTent_shelves_f", 640, 250, 260, 220, kMedicalTentWood, "layer=\"28\""),
        {"CatcherTeleport", "CE_MEDICALTENT_HO", 640, 250, 260, 220, 0,
         "sceneId=\"CE-MedicalTent-TentHO\" teleportDirection=\"8\" zoom=\"\" layer=\"3\""},
        // The armour crate: the lid shut in front of the pistol until the medal opens it.
        picture("CE-MedicalTent_open-box-patch_f", 250, 520, 220, 140, kMedicalTentWood, "layer=\"22\""),
        picture("CE-MedicalTent_pistole-patch_f", 250, 510, 110, 40, kMedicalTentIron, "layer=\"21\""),
        picture("CE-MedicalTent_close-box-patch_f", 250, 520, 220, 140, kMedicalTentWood, "layer=\"20\""),
        {"CatcherCloseUp", "CATCHER_ARMORCRATECU", 250, 520, 230, 150, 0,
         "closeUpId=\"CE-MedicalTent-ArmorCrateCU\" frameType=\"square\" layer=\"2\""},
        // The table and what lies on it.
        picture("CE-MedicalTent_table_f", 420, 380, 240, 110, kMedicalTentWood, "layer=\"26\""),
        picture("CE-MedicalTent_healing-elixir_f", 380, 345, 60, 40, kMedicalTentPaper, "layer=\"22\""),
        picture("CE-MedicalTent_medical-reports_f", 390, 350, 80, 50, kMedicalTentPaper, "layer=\"21\""),
        picture("CE-MedicalTent_mermaid-01_f", 460, 350, 40, 40, kMedicalTentSea, "layer=\"21\""),
        picture("CE-MedicalTent_lemon_o", 510, 355, 36, 30, kLemon, "layer=\"21\""),
        {"CatcherCloseUp", "CATCHER_TABLECU", 420, 370, 250, 120, 0,
         "closeUpId=\"CE-MedicalTent-TableCU\" frameType=\"square\" layer=\"2\""},
        // The mint.
        {"MagicParticleObj", "CE_MEDICAL_TENT_SMELL_MINT", 1150, 250, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"4\""},
        click("CATHCER_SMELL", 1150, 250, 140, 100, "layer=\"5\""),
    },
    {
        {"BB_CE_MEDICAL_TENT_SMELL_MINT", "Mint. I need something to catch its scent in."},
        {"BB_CE_MEDICAL_TENT_OPEN_ARMOR_CRATE_CU", "An armour crate with a star-shaped lock."},
        {"BB_CE_MEDICAL_TENT_USE_MEDAL", "The lock is shaped like a star."},
        {"BB_CE_MEDICAL_TENT_OPEN_TABLE_CU", "The doctors' table."},
    },
    {},
};

// The pistol lies under the crate's cover, which keeps the hand off it until it opens.
const SampleScene kCrateCloseUp{
    "CE-MedicalTent/closeups/CE-MedicalTent-ArmorCrateCU",
    {
        picture("CE-MedicalTent-ArmorCrateCU_back_f", 640, 340, 600, 420, kMedicalTentWood, "layer=\"9\""),
        {"PickUpObj", "inv_CE-PISTOL_o", 640, 360, 220, 80, kMedicalTentIron, "layer=\"7\""},
        picture("CE-MedicalTent-ArmorCrateCU_cover-patch_f", 640, 400, 560, 260, kMedicalTentWood,
                "forcedBlockMouse=\"\" layer=\"6\""),
        picture("CE-MedicalTent-ArmorCrateCU_close-cover-patch_f", 640, 280, 560, 160, kMedicalTentWood,
                "forcedBlockMouse=\"\" layer=\"5\""),
        picture("CE-MedicalTent-ArmorCrateCU_medal_f", 640, 230, 60, 60, kMedicalTentGold, "layer=\"4\""),
        click("CATHCER_USE_STAR", 640, 230, 90, 90, "layer=\"2\""),
    },
    {},
    {},
};

// The reports lie over the recipe; each piece to take lies on its picture.
const SampleScene kMedicalTentTableCloseUp{
    "CE-MedicalTent/closeups/CE-MedicalTent-TableCU",
    {
        picture("CE-MedicalTent-TableCU_back_f", 640, 340, 600, 420, kMedicalTentWood, "layer=\"9\""),
        picture("CE-MedicalTent-TableCU_healing-elixir_s", 480, 290, 150, 100, kMedicalTentShadow, "layer=\"8\""),
        picture("CE-MedicalTent-TableCU_healing-elixir_f", 470, 280, 150, 100, kMedicalTentPaper, "layer=\"7\""),
        picture("CE-MedicalTent-TableCU_medical-reports_s", 510, 310, 180, 120, kMedicalTentShadow, "layer=\"6\""),
        picture("CE-MedicalTent-TableCU_medical-reports_f", 500, 300, 180, 120, kMedicalTentPaper, "layer=\"5\""),
        picture("CE-MedicalTent-TableCU_lemon_s", 770, 270, 90, 70, kMedicalTentShadow, "layer=\"8\""),
        picture("inv_lemon_o", 760, 260, 90, 70, kLemon, "layer=\"7\""),
        {"PickUpObj", "inv_CE-LEMON_o", 760, 260, 90, 70, kLemon, "layer=\"4\""},
        picture("CE-MedicalTent-TableCU_mermaid_s", 770, 430, 100, 100, kMedicalTentShadow, "layer=\"8\""),
        picture("inv_mermaid_o", 760, 420, 100, 100, kMedicalTentSea, "layer=\"7\""),
        {"PickUpObj", "inv_CE-MERMAID_o", 760, 420, 100, 100, kMedicalTentSea, "layer=\"4\""},
        click("CATHCER_TAKE_RECHEPT", 470, 250, 150, 50, "layer=\"2\""),
        {"CatcherCloseUp", "CATCHER_NOTE", 500, 330, 180, 80, 0,
         "closeUpId=\"CE-MedicalTent-TableNoteCU\" frameType=\"square\" layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kMedicalTentNoteCloseUp{
    "CE-MedicalTent/closeups/CE-MedicalTent-TableNoteCU",
    {
        picture("CE-MedicalTent-TableNoteCU_reports_f", 640, 340, 420, 320, kMedicalTentPaper, "layer=\"9\""),
        click("CATHCER_CLOSE_NOTE", 640, 340, 420, 320, "layer=\"1\""),
    },
    {},
    {},
};

const std::vector<const char*> kMedicalTentSounds = {"CE_MedicalTent/insert_medal"};

void writeMedicalTent(SampleTree& tree)
{
    for (const SampleScene* scene : {&kTentScene, &kCrateCloseUp, &kMedicalTentTableCloseUp, &kMedicalTentNoteCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kMedicalTentSounds, {350.0, 40.0, kSceneSoundSeconds});
    writeSmellFlightEffect(tree, "Smeels/CE-MedicalTent_Smell_Mint_Fly");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kMedicalTentTopic(kSceneRank + 1, "scene CE-MedicalTent", writeMedicalTent);

} // namespace
} // namespace sampledata
