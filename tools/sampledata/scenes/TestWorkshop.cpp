// The second test scene of the scene engine (see TestGallery.cpp): hidden-object ids with their
// titles, a cross-fade over the alternative sprite ids, an animation that blocks the mouse, a
// particle effect that waits to be started, a breathing light, a turned additive picture, an image
// sequence over the scene's image animation, a looped movie, a waving cloth and a door light of the
// shipped vertex animations, and the way back to the gallery.

#include "tools/sampledata/SampleScene.h"

namespace sampledata {
namespace {

constexpr uint32_t kDawn = KImage::pixel(160, 110, 90, 255);
constexpr uint32_t kDusk = KImage::pixel(70, 50, 100, 255);
constexpr uint32_t kTestWorkshopLight = KImage::pixel(200, 180, 120, 255);

const SampleScene kTestWorkshopWorkshop{
    "TEST-Workshop",
    {
        {"Picture", "TEST_workshop_f", 640, 384, 1280, 768, kPanelGreen, "layer=\"31\""},
        {"TextObj", "TEST_title_f", 640, 60, 600, 50, 0,
         "textID=\"TT_TEST_WORKSHOP\" fontID=\"FONT_VANI24\" fontSize=\"28\" textAlign=\"left\" layer=\"2\""},
        {"Picture", "TEST_key_o", 400, 320, 140, 70, kPanelBrown, "layer=\"5\""},
        {"Picture", "TEST_vase_1", 760, 330, 90, 120, kPanelPlum, "layer=\"5\""},
        {"Picture", "TEST_vase_2", 880, 330, 90, 120, kPanelPlum, "layer=\"5\""},
        {"CrossFadeObj", "TEST_sky", 0, 0, 0, 0, 0, "minAlpha1=\"0\" maxAlpha1=\"255\" minTime=\"2\" maxTime=\"2\""},
        {"Picture", "TEST_sky-1_sma", 1050, 180, 240, 160, kDawn, "layer=\"6\""},
        {"Picture", "TEST_sky-2_sma", 1050, 180, 240, 160, kDusk, "layer=\"6\""},
        {"Animation", "TEST_wheel_a", 250, 600, 140, 140, kPanelBrown,
         "playAlways=\"\" looped=\"\" forcedBlockMouse=\"\" layer=\"4\""},
        {"MagicParticleObj", "TEST_smoke", 250, 480, 0, 0, 0,
         "ptcName=\"ChimneySmoke\" changeDefaultPos=\"\" scaling=\"0.5\" layer=\"3\""},
        {"LightMap", "TEST_candle_f", 560, 560, 90, 90, kTestWorkshopLight, "lmType=\"lm1\" additiveMode=\"\" layer=\"3\""},
        {"Picture", "TEST_sign_f", 980, 600, 200, 80, kPanelBlue, "rotateAngle=\"-8\" additiveMode=\"\" layer=\"4\""},
        {"ImageAnim", "TEST_smoke_i", 0, 0, 0, 0, 0,
         "imageParamXml=\"TEST_smoke\" animation=\"0-2\" playType=\"always\" looped=\"\" fps=\"3\" layer=\"3\""},
        {"MovieObj", "TEST_tv_m", 1100, 390, 160, 120, 0,
         "movieName=\"sample_loop\" playAlways=\"\" layer=\"3\""},
        {"VertexAnimObj", "TEST_cloth_v", 1130, 530, 0, 0, 0,
         "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" layer=\"3\""},
        {"VertexAnimObjLm", "TEST_door_v", 150, 170, 0, 0, 0,
         "animName=\"door\" playType=\"lastframe\" changeDefaultPos=\"\" additiveMode=\"\" baseAlpha=\"200\" "
         "flickedAlpha=\"120\" time=\"1\" tickTime=\"0.5\" layer=\"7\""},
        {"CatcherTeleport", "TEST_back_t", 60, 300, 80, 200, 0, "sceneId=\"TEST-Gallery\" zoom=\"\" layer=\"2\""},
    },
    {{"TT_TEST_WORKSHOP", "Workshop"}, {"TEST_key_o", "Key"}, {"TEST_OBJECT_GROUP_1", "Vase"},
     {"TEST_OBJECT_GROUP_2", "Vase"}},
    {{"TEST_smoke", 80, 80, kPanelPlum, {{600, 200}, {610, 180}, {620, 160}}}},
};

const SampleTopicRegistration kWorkshopTopic(kSceneRank, "scene TEST-Workshop",
                                             [](SampleTree& tree) { writeSampleScene(tree, kTestWorkshopWorkshop); });

} // namespace
} // namespace sampledata
