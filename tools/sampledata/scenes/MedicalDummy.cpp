// The medical dummy's virus board and the island's registry-only copy of it
// (minigames/VirusBoardGame.h): the dummy's body, the pictures of the pieces built in code (hidden
// at load), the closed chest over the snake, the board's title, its two sounds, and the way back
// to the parent that every registered scene has.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kMedicalDummyBody = KImage::pixel(205, 180, 150, 255);
constexpr uint32_t kCell = KImage::pixel(230, 225, 210, 255);
constexpr uint32_t kVirus = KImage::pixel(90, 160, 60, 255);
constexpr uint32_t kPill = KImage::pixel(220, 60, 60, 255);
constexpr uint32_t kButtonOn = KImage::pixel(70, 110, 170, 255);
constexpr uint32_t kMedicalDummyButtonPressed = KImage::pixel(40, 70, 120, 255);
constexpr uint32_t kMedicalDummyChest = KImage::pixel(150, 110, 80, 255);
constexpr uint32_t kBlack = KImage::pixel(0, 0, 0, 255);
constexpr uint32_t kSnake = KImage::pixel(190, 170, 40, 255);

std::vector<SceneObject> DummyObjects(const char* parentTeleport)
{
    return {
        {"Picture", "CE-MedicalTent-MedicalDummyMG_body_f", 640, 384, 1280, 768, kMedicalDummyBody, "layer=\"31\""},
        // The pieces' pictures; the game builds the pieces from them and hides these.
        {"Picture", "CE-MedicalTent-MedicalDummyMG_microb_f", 1000, 150, 88, 76, kVirus, "layer=\"16\""},
        {"Picture", "CE-MedicalTent-MedicalDummyMG_pilula_f", 1000, 250, 88, 76, kPill, "layer=\"15\""},
        {"Picture", "CE-MedicalTent-MedicalDummyMG_clear_f", 1000, 350, 96, 84, kCell, "layer=\"16\""},
        {"Picture", "CE-MedicalTent-MedicalDummyMG_reset-off_f", 251, 119, 136, 52, kMedicalDummyButtonPressed, "layer=\"15\""},
        {"Picture", "CE-MedicalTent-MedicalDummyMG_reset-on_f", 251, 119, 136, 52, kButtonOn, "layer=\"15\""},
        {"Picture", "CE-MedicalTent-MedicalDummyMG_reset-select_f", 251, 119, 136, 52, kMedicalDummyButtonPressed,
         "layer=\"15\""},
        {"Picture", "CH1-CityOutscirts-MermaidMG_backBlack_f", 640, 384, 1280, 768, kBlack, "layer=\"30\""},
        // The reward beneath the board, under the closed chest.
        {"PickUpObj", "CE-SNAKE", 654, 330, 140, 90, kSnake, "layer=\"25\""},
        {"Picture", "CE-MedicalTent-MedicalDummy_start-patch_f", 654, 330, 180, 120, kMedicalDummyChest, "layer=\"23\""},
        {"Picture", "CE-MedicalTent-MedicalDummy_cover-up_f", 654, 290, 220, 90, kMedicalDummyChest, "layer=\"22\""},
        {"Picture", "CE-MedicalTent-MedicalDummy_cover-down_f", 654, 380, 220, 90, kMedicalDummyChest, "layer=\"22\""},
        wayBackPicture("CE-MedicalTent-MedicalDummyMG_BACK"),
        wayBackTeleport(parentTeleport),
    };
}

const SampleScene kDummy{"CE-MedicalTent-MedicalDummyMG",
                         DummyObjects("sceneId=\"CE-MedicalTent\" teleportDirection=\"2\" layer=\"2\""),
                         {{"BB_CE-MedicalTent-MedicalDummyMG",
                           "Lead the pill along every passage once, from the top cell to the bottom one."}},
                         {}};
const SampleScene kIslandCopy{"CH3-Island-MG",
                              DummyObjects("sceneId=\"CH3-Island\" teleportDirection=\"2\" layer=\"2\""), {}, {}};


void writeMedicalDummy(SampleTree& tree)
{
    writeSampleScene(tree, kDummy);
    writeSampleScene(tree, kIslandCopy);
    writeSceneSoundEffects(tree, {"CE_MedicalTent/mg_tablet", "CE_MedicalTent/button_reset"},
                           {600.0, 80.0, kSceneSoundSeconds});
}

// After the registered scenes, whose minimal folders of the two keys this replaces.
const SampleTopicRegistration kMedicalDummyTopic(kSceneRank + 1, "scene CE-MedicalTent-MedicalDummyMG",
                                                 writeMedicalDummy);

} // namespace
} // namespace sampledata
