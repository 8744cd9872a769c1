// A test scene of the scene engine, with a twin (TestWorkshop.cpp): between them they use every
// element kind the game scenes build. Its objects are sized and spread so that a walkthrough can
// click and drag them: the box onto the shelf, the box's shadow beside it, the bell's click zone,
// the coin to pick up and the door that leads to the workshop.

#include "tools/sampledata/SampleScene.h"

namespace sampledata {
namespace {

constexpr uint32_t kDay = KImage::pixel(150, 140, 90, 255);
constexpr uint32_t kNight = KImage::pixel(40, 40, 80, 255);
constexpr uint32_t kTestGalleryLight = KImage::pixel(200, 180, 120, 255);

const SampleScene kGallery{
    "TEST-Gallery",
    {
        {"Picture", "TEST_gallery_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"31\""},
        {"TextObj", "TEST_title_f", 640, 60, 600, 50, 0,
         "textID=\"TT_TEST_GALLERY\" fontID=\"FONT_VANI24\" fontSize=\"28\" color=\"255 255 255\" layer=\"2\""},
        {"Picture", "TEST_box_f", 300, 400, 160, 120, kPanelBrown, "layer=\"5\""},
        {"Picture", "TEST_box_s", 300, 490, 160, 30, kPanelPlum, "layer=\"7\""},
        {"Picture", "TEST_shelf_f", 900, 420, 260, 180, kPanelGreen, "layer=\"6\""},
        {"LightMap", "TEST_lamp_f", 1100, 150, 120, 120, kTestGalleryLight, "additiveMode=\"\" layer=\"3\""},
        {"LightMap", "TEST_glow_f", 180, 150, 100, 100, kTestGalleryLight,
         "lmType=\"lm1\" logic=\"\" baseAlpha=\"160\" additiveMode=\"\" layer=\"3\""},
        {"CrossFadeObj", "TEST_window", 0, 0, 0, 0, 0, "minTime=\"1\" maxTime=\"2\""},
        {"Picture", "TEST_window-1_sm", 640, 250, 200, 140, kDay, "layer=\"4\""},
        {"Picture", "TEST_window-2_sm", 640, 250, 200, 140, kNight, "layer=\"4\""},
        {"Animation", "TEST_fire_a", 640, 600, 120, 90, kPanelBrown, "looped=\"\" fps=\"4\" layer=\"4\""},
        {"MagicParticleObj", "TEST_sparks", 640, 560, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" looped=\"\" layer=\"3\""},
        {"LilyPath", "TEST_lily_p", 800, 630, 120, 80, kPanelGreen, "layer=\"8\""},
        {"LilyX", "TEST_lily_x", 850, 660, 60, 60, kPanelPlum, "layer=\"9\""},
        {"Lily", "TEST_lily_f", 850, 660, 60, 60, kPanelPlum, "layer=\"9\""},
        {"ImageAnim", "TEST_sequence_i", 0, 0, 0, 0, 0,
         "imageParamXml=\"sample_sequence\" animation=\"IMAGE_SEQUENCE_01-IMAGE_SEQUENCE_08\" playType=\"always\" "
         "looped=\"\" fps=\"4\" layer=\"3\""},
        {"CatcherClick", "CATCHER_bell", 470, 250, 80, 80, 0, "take=\"\" layer=\"2\""},
        {"CatcherCloseUp", "TEST_drawer_c", 560, 420, 80, 60, 0, "closeUpId=\"drawer\" frameType=\"circleSmall\""},
        {"CatcherTeleport", "TEST_door_t", 1180, 400, 100, 160, 0,
         "sceneId=\"TEST-Workshop\" teleportDirection=\"6\" layer=\"2\""},
        {"PickUpObj", "inv_TEST_coin_o", 470, 560, 70, 50, kPanelBrown, "layer=\"5\""},
    },
    {{"TT_TEST_GALLERY", "Gallery"}},
    {},
};

const SampleTopicRegistration kGalleryTopic(kSceneRank, "scene TEST-Gallery",
                                            [](SampleTree& tree) { writeSampleScene(tree, kGallery); });

} // namespace
} // namespace sampledata
