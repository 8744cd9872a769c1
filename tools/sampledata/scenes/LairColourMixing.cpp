// The lair's colour mixing game (minigames/CH3_LairTolvaren_MG2.h): the three bottles with their
// red, green and blue liquid behind the shelf that hides an empty bottle's, the picture of the
// mixture (white, so that its tint shows the colour), the empty hook that waits for the weight, the
// mix and reset buttons with the reset button's label, its texts and sounds, and the way back to
// the lair. The curtain and the three target vials are vertex animations of the shared group.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kLairColourMixingStone = KImage::pixel(70, 62, 58, 255);
constexpr uint32_t kLairColourMixingGlass = KImage::pixel(170, 200, 210, 255);
constexpr uint32_t kLairColourMixingWood = KImage::pixel(110, 75, 45, 255);
constexpr uint32_t kLairColourMixingRed = KImage::pixel(220, 30, 30, 255);
constexpr uint32_t kLairColourMixingGreen = KImage::pixel(30, 200, 40, 255);
constexpr uint32_t kLairColourMixingBlue = KImage::pixel(40, 60, 230, 255);
constexpr uint32_t kLairColourMixingWhite = KImage::pixel(255, 255, 255, 255);
constexpr uint32_t kHook = KImage::pixel(60, 60, 70, 255);
constexpr uint32_t kLairColourMixingButton = KImage::pixel(150, 110, 60, 255);
constexpr uint32_t kLairColourMixingLabel = KImage::pixel(230, 215, 170, 255);

// Bottles at x 468, 668 and 868; a liquid 120 high sinks behind the shelf (y 466 to 595) when empty
// (y 525) and stands in the bottle when full (y 407). The mixture and the buttons stand clear of
// the curtain's strips once it is open (x 168 to 228 and 1108 to 1168).
const SampleScene kMixingScene{
    "CH3-LairTolvaren-MG",
    {
        {"Picture", "CH3-LairTolvaren-MG_background_f", 640, 384, 1280, 768, kLairColourMixingStone, "layer=\"31\""},
        {"Picture", "CH3-LairTolvaren-MG_bottle-red_f", 468, 375, 113, 203, kLairColourMixingGlass, "layer=\"16\""},
        {"Picture", "CH3-LairTolvaren-MG_bottle-green_f", 668, 375, 113, 203, kLairColourMixingGlass, "layer=\"16\""},
        {"Picture", "CH3-LairTolvaren-MG_bottle-blue_f", 868, 375, 113, 203, kLairColourMixingGlass, "layer=\"16\""},
        {"Picture", "CH3-LairTolvaren-MG_255-0-0_f", 468, 525, 90, 120, kLairColourMixingRed, "layer=\"14\""},
        {"Picture", "CH3-LairTolvaren-MG_0-255-0_f", 668, 525, 90, 120, kLairColourMixingGreen, "layer=\"14\""},
        {"Picture", "CH3-LairTolvaren-MG_0-0-255_f", 868, 525, 90, 120, kLairColourMixingBlue, "layer=\"14\""},
        {"Picture", "CH3-LairTolvaren-MG_shelf_f", 668, 530, 600, 130, kLairColourMixingWood, "layer=\"12\""},
        {"Picture", "CH3-LairTolvaren-MG_color-from-three-bottle_f", 1040, 375, 120, 150, kLairColourMixingWhite, "layer=\"14\""},
        // The hook stays empty until the weight hangs on it.
        {"Picture", "CH3-LairTolvaren-MG_mg-not-active-patch_f", 1200, 110, 110, 90, kHook, "layer=\"8\""},
        {"Picture", "CH3-LairTolvaren-MG_mix-button-not-push_f", 1040, 500, 160, 60, kLairColourMixingButton, "layer=\"6\""},
        // Both buttons clear of the heads-up buttons in the corners below them.
        {"Picture", "CH3-LairTolvaren-MG_reset-button-not-push_f", 320, 500, 160, 60, kLairColourMixingButton, "layer=\"6\""},
        {"Picture", "CH3-LairTolvaren-MG_reset-button-not-push-text_f", 320, 500, 110, 30, kLairColourMixingLabel, "layer=\"5\""},
        // The way back that every registered scene has (the walks between scenes use it).
        wayBackPicture("CH3-LairTolvaren-MG_BACK"),
        wayBackTeleport("sceneId=\"CH3-LairTolvaren\" teleportDirection=\"2\" layer=\"2\""),
    },
    {
        {"CH3_LairTolvaren_MG2", "Mix the three colours of the vials."},
        {"CH3_LairTolvaren_MG2_wrong_mix", "That colour is not one of them."},
        {"BB_CH3_LAIR_TOLVAREN_NEED_ITEM", "Something should hang on this hook."},
    },
    {},
};

const std::vector<const char*> kLairColourMixingSounds = {"CH3_LairTolvaren/insert_weight", "CH3_LairTolvaren/insert_liquid",
                                          "CH3_LairTolvaren/mg_reset", "CH3_LairTolvaren/error",
                                          "CH3_LairTolvaren/accept"};

void writeColourMixing(SampleTree& tree)
{
    writeSampleScene(tree, kMixingScene);
    writeSceneSoundEffects(tree, kLairColourMixingSounds, {520.0, 60.0, kSceneSoundSeconds});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kColourMixingTopic(kSceneRank + 1, "scene CH3-LairTolvaren-MG", writeColourMixing);

} // namespace
} // namespace sampledata
