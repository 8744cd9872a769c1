// The test scenes of the scene services: a study with a close-up (a cabinet with a coin inside), a
// key lying on the floor with its shadow, a lock that the key opens, a lever pulled by a gesture and
// two ways out, and a garden with the way back. The study's catchers and items are played by the test location of
// tests/support/TestStudy.h.

#include "tools/sampledata/SampleScene.h"

namespace sampledata {
namespace {

const SampleScene kStudy{
    "TEST-Study",
    {
        {"Picture", "TEST_study_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"31\""},
        {"Picture", "TEST_cabinet_f", 250, 330, 220, 260, kPanelBrown, "layer=\"6\""},
        {"CatcherCloseUp", "TEST_cabinet_cu", 250, 330, 220, 260, 0,
         "closeUpId=\"TEST_cabinet\" frameType=\"square\" layer=\"2\""},
        {"PickUpObj", "inv_TEST-KEY_o", 620, 560, 120, 60, kPanelPlum, "layer=\"4\""},
        {"Picture", "inv_TEST-KEY_s", 620, 600, 120, 24, kPanelGreen, "layer=\"5\""},
        {"CatcherClick", "TEST_lock_c", 430, 600, 90, 90, 0, "layer=\"5\""},
        {"Picture", "TEST_lock_f", 430, 600, 60, 80, kPanelBrown, "layer=\"6\""},
        {"CatcherClick", "TEST_lever_c", 900, 300, 120, 200, 0, "layer=\"5\""},
        {"Picture", "TEST_lever_f", 900, 300, 60, 200, kPanelGreen, "layer=\"6\""},
        {"CatcherTeleport", "TEST_door_t", 1120, 330, 160, 300, 0,
         "sceneId=\"TEST-Garden\" teleportDirection=\"8\" layer=\"5\""},
        {"CatcherTeleport", "TEST_puzzle_t", 640, 200, 160, 120, 0, "sceneId=\"TEST-Puzzle\" zoom=\"\" layer=\"5\""},
        {"Picture", "TEST_puzzle_f", 640, 200, 160, 120, kPanelPlum, "layer=\"6\""},
    },
    {},
    {},
};

// The cabinet's close-up: its picture lies in the upper half, so the veil shows below it.
const SampleScene kCabinet{
    "TEST-Study/closeups/TEST_cabinet",
    {
        {"Picture", "TEST_cabinetview_f", 640, 220, 600, 300, kPanelBrown, "layer=\"2\""},
        {"PickUpObj", "inv_TEST-COIN_o", 540, 220, 80, 80, kPanelGreen, "layer=\"1\""},
        {"CatcherClick", "TEST_drawer_c", 760, 220, 120, 80, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kGarden{
    "TEST-Garden",
    {
        {"Picture", "TEST_garden_f", 640, 384, 1280, 768, kPanelGreen, "layer=\"31\""},
        {"CatcherTeleport", "TEST_gate_t", 160, 400, 200, 300, 0,
         "sceneId=\"TEST-Study\" teleportDirection=\"4\" layer=\"5\""},
        {"Picture", "TEST_gate_f", 160, 400, 200, 300, kPanelBrown, "layer=\"6\""},
    },
    {},
    {},
};

const SampleTopicRegistration kStudyTopic(kSceneRank, "scene TEST-Study", [](SampleTree& tree) {
    writeSampleScene(tree, kStudy);
    writeSampleScene(tree, kCabinet);
    writeSampleScene(tree, kGarden);
});

} // namespace
} // namespace sampledata
