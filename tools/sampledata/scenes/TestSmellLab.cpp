// The test location of the tutorial and the smell catcher: a person that the first tutorial step
// points at, and a flower that gives off a smell. Played by the test location of
// tests/support/TestSmellLab.h.

#include "tools/sampledata/SampleScene.h"

namespace sampledata {
namespace {

constexpr uint32_t kFlower = KImage::pixel(150, 60, 110, 255);

const SampleScene kSmellLab{
    "TEST-SmellLab",
    {
        {"Picture", "TEST_lab_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"31\""},
        {"Picture", "TEST_person_f", 860, 383, 160, 300, kPanelBrown, "layer=\"6\""},
        {"CatcherClick", "TEST_person_c", 860, 383, 160, 300, 0, "layer=\"5\""},
        {"Picture", "TEST_flower_f", 300, 420, 140, 180, kFlower, "layer=\"6\""},
        {"CatcherClick", "TEST_flower_c", 300, 420, 140, 180, 0, "layer=\"5\""},
    },
    {},
    {},
};

const SampleTopicRegistration kSmellLabTopic(kSceneRank, "scene TEST-SmellLab",
                                             [](SampleTree& tree) { writeSampleScene(tree, kSmellLab); });

} // namespace
} // namespace sampledata
