// The workshop's hidden-object scene: every object its code names, the juice machine with its two
// animations and juice particles, the nutcracker with its patches, the glass, orange and nut with their
// shadows, two pins of the pin group and the list's titles. The machines and the tools lie at the
// points the scene's hints fly to.
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

// The one colour of the nutcracker's closed and open mouth, its nut patch and the juice machine's
// patch without its glass, all of them at layer 3.
constexpr uint32_t kWorkshopBowlHOPatch = KImage::pixel(70, 50, 40, 255);

// Found items lie on two rows, y 130 and y 280, at x steps of 150 from 120. The eye and the glass
// of juice carry hoIsInContainer and sit inside the nutcracker's and the juice machine's catchers;
// the eye is at the nutcracker catcher's centre, 212,353. Each _s shadow keeps its _a object's x
// and width and centres 5 pixels below its bottom edge: the glass spans 174 to 254, so its shadow
// centres at 259. The texts name every _o item, while the two pins appear only under the group's
// one title, Pins.
const SampleScene kWorkshopBowlHO{
    "CH2-TolvarenWorkshop-BowlHO",
    {
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "inv_CH1-EMPTY-BOWL_o", 120, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_fly_o", 570, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_mousetrap_o", 720, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_mushrooms_o", 870, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_rabbit_o", 1020, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_ball_o", 120, 280, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_scroll_o", 270, 280, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_scissors_o", 420, 280, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_dust_o", 570, 280, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_eye_o", 212, 353, 70, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"4\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_glass-juice_o", 666, 512, 70, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"4\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_pin-01_1", 1000, 280, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_pin-02_1", 1150, 280, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"CatcherClick", "CATCHER_NUTCRACKER", 212, 353, 160, 120, 0, "layer=\"6\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_close-mouth_f", 212, 333, 140, 60, kWorkshopBowlHOPatch, "layer=\"3\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_open-mouth_f", 212, 393, 140, 40, kWorkshopBowlHOPatch, "layer=\"3\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_nut-patch_f", 212, 283, 60, 40, kWorkshopBowlHOPatch, "layer=\"3\""},
        {"CatcherClick", "CATCHER_JUICE_MACHINE", 666, 490, 160, 160, 0, "layer=\"6\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_without-glass-patch_f", 666, 542, 80, 40, kWorkshopBowlHOPatch, "layer=\"3\""},
        {"VertexAnimObj", "VAO_ORANGE_JUICE", 666, 430, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"7\""},
        {"VertexAnimObj", "VAO_ORANGE_JUICE2", 706, 430, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"7\""},
        {"MagicParticleObj", "PTC_ORANGE_JUICE", 666, 500, 0, 0, 0, "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"3\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_glass_a", 736, 214, 60, 80, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_glass_s", 736, 259, 60, 20, kPanelPlum, "layer=\"6\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_orange_a", 428, 556, 60, 60, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_orange_s", 428, 591, 60, 20, kPanelPlum, "layer=\"6\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_nut_a", 1084, 566, 50, 50, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH2-TolvarenWorkshop-BowlHO_nut_s", 1084, 596, 50, 20, kPanelPlum, "layer=\"6\""},
    },
    {
        {"inv_CH1-EMPTY-BOWL_o", "Empty bowl"},
        {"CH2-TolvarenWorkshop-BowlHO_eye_o", "Eye"},
        {"CH2-TolvarenWorkshop-BowlHO_glass-juice_o", "Glass-juice"},
        {"CH2-TolvarenWorkshop-BowlHO_fly_o", "Fly"},
        {"CH2-TolvarenWorkshop-BowlHO_mousetrap_o", "Mousetrap"},
        {"CH2-TolvarenWorkshop-BowlHO_mushrooms_o", "Mushrooms"},
        {"CH2-TolvarenWorkshop-BowlHO_rabbit_o", "Rabbit"},
        {"CH2-TolvarenWorkshop-BowlHO_ball_o", "Ball"},
        {"CH2-TolvarenWorkshop-BowlHO_scroll_o", "Scroll"},
        {"CH2-TolvarenWorkshop-BowlHO_scissors_o", "Scissors"},
        {"CH2-TolvarenWorkshop-BowlHO_dust_o", "Dust"},
        {"CH2-TolvarenWorkshop-BowlHO_OBJECT_GROUP_1", "Pins"},
        {"BB_CH2_TolvarenWorkshop_NUTCRACKER", "Something should go in first."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kWorkshopBowlHOTopic(kSceneRank + 1, "scene CH2-TolvarenWorkshop-BowlHO",
    [](SampleTree& tree) { writeSampleScene(tree, kWorkshopBowlHO); });

} // namespace
} // namespace sampledata
