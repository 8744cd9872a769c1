// The hippodrome (locations/chapter3/CH3_Hippodrome.h): the cane and the prong lying about, the door
// ring on its wood, the midden, and the stable with its door, the way into its mini-game and the way
// in; its two close-ups, its texts, the sounds its code plays and its ambient loop.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kHippodromeSand = KImage::pixel(170, 140, 95, 255);
constexpr uint32_t kHippodromeWood = KImage::pixel(120, 85, 50, 255);
constexpr uint32_t kHippodromeIron = KImage::pixel(80, 80, 90, 255);
constexpr uint32_t kMuck = KImage::pixel(85, 70, 45, 255);
constexpr uint32_t kHippodromeGreen = KImage::pixel(60, 150, 70, 255);

const SampleScene kHippodromeScene{
    "CH3-Hippodrome",
    {
        {"Picture", "CH3-Hippodrome_background_f", 640, 384, 1280, 768, kHippodromeSand, "layer=\"31\""},
        // The way back to the craft street at the left edge (the back zone at the bottom lies under
        // the inventory strip), named as the registered scenes name theirs.
        {"Picture", "CH3-Hippodrome_way-back_f", 80, 450, 120, 200, kPanelBrown, "layer=\"10\""},
        {"CatcherTeleport", "GO_BACK", 80, 450, 120, 200, 0,
         "sceneId=\"CH1-CraftQuarter2-New\" teleportDirection=\"4\" layer=\"2\""},
        // The stable with its door, which leads into the stable's game until that is solved, and
        // into the stable once the door has opened.
        {"Picture", "CH3-Hippodrome_stable_f", 530, 200, 280, 300, kHippodromeWood, "layer=\"26\""},
        {"VertexAnimObj", "StableDoor", 530, 220, 0, 0, 0,
         "animName=\"door\" playType=\"firstframe\" changeDefaultPos=\"\" layer=\"20\""},
        {"CatcherTeleport", "CATCHER_Stable_MG", 530, 220, 160, 200, 0,
         "sceneId=\"CH3-Hippodrome-StableMG\" zoom=\"\" layer=\"5\""},
        {"CatcherTeleport", "CATCHER_Stable", 530, 220, 160, 200, 0,
         "sceneId=\"CH3-Stable\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"4\""},
        // The door ring on its wood, as the close-up leaves it.
        {"Picture", "CH3-Hippodrome_ring-patch_f", 330, 380, 70, 70, kHippodromeIron, "layer=\"18\""},
        {"Picture", "CH3-Hippodrome_without-ring-piece-patch_f", 345, 395, 30, 30, kHippodromeWood, "layer=\"17\""},
        {"Picture", "CH3-Hippodrome_ring-half-patch_f", 320, 400, 60, 30, kPanelGreen, "layer=\"16\""},
        {"CatcherCloseUp", "CATCHER_Ring_CU", 330, 390, 150, 130, 0,
         "closeUpId=\"CH3-Hippodrome-RingCU\" frameType=\"square\" layer=\"2\""},
        // The racecourse's fence at the right edge, beside where the close-ups open.
        {"Picture", "CH3-Hippodrome_fence_f", 1180, 520, 160, 120, kHippodromeWood, "layer=\"24\""},
        // The midden.
        {"Picture", "CH3-Hippodrome_midden_f", 600, 500, 240, 140, kMuck, "layer=\"22\""},
        {"CatcherCloseUp", "CATCHER_Midden_CU", 600, 500, 250, 150, 0,
         "closeUpId=\"CH3-Hippodrome-MiddenCU\" frameType=\"square\" layer=\"2\""},
        // The cane and the prong lying about.
        {"Picture", "inv_CH3-CANE_o", 320, 565, 150, 30, kHippodromeWood, "layer=\"15\""},
        {"CatcherClick", "CATCHER_CLICK_CANE", 320, 565, 170, 50, 0, "layer=\"5\""},
        {"Picture", "inv_CH3-PRONG_o", 820, 560, 120, 40, kHippodromeIron, "layer=\"15\""},
        {"CatcherClick", "CATCHER_CLICK_PRONG", 820, 560, 140, 60, 0, "layer=\"5\""},
    },
    {
        {"BB_CH3_HIPPODROME_RING_CU", "A broken door ring, half of it gone."},
        {"BB_CH3_HIPPODROME_MIDDEN_CU", "Old rubbish heaped up against the wall."},
        {"BB_CH3_HIPPODROME_USE_CANE", "The glue is on. Now the other half of the ring."},
        {"BB_CH3_HIPPODROME_USE_GLUE", "The half ring will not hold without glue."},
        {"BB_CH3_HIPPODROME_USE_GLUE_OR_GLUE", "The ring wants its other half, and something to hold it."},
        {"BB_CH3_HIPPODROME_RING_ASSEMBLING", "The loose piece belongs here. I should carry it over."},
    },
    {},
};

// The broken ring lies on the wood; its loose piece lies beside it, and the whole ring covers them
// once mended. The glue's animation runs over the wood.
const SampleScene kRingCloseUp{
    "CH3-Hippodrome/closeups/CH3-Hippodrome-RingCU",
    {
        {"Picture", "CH3-Hippodrome-RingCU_background_f", 640, 340, 560, 420, kHippodromeWood, "layer=\"9\""},
        {"Picture", "CH3-Hippodrome-RingCU_background1_f", 640, 340, 560, 420, kHippodromeIron, "layer=\"8\""},
        {"Picture", "CH3-Hippodrome-RingCU_without-ring-piece_f", 560, 320, 150, 70, kPanelBrown, "layer=\"7\""},
        {"Picture", "CH3-Hippodrome-RingCU_ring-piece_a", 820, 470, 90, 50, kPanelGreen, "layer=\"6\""},
        {"VertexAnimObj", "GetARing", 580, 320, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"5\""},
        {"CatcherClick", "CATCHER_CLICK_RING", 580, 320, 300, 170, 0, "layer=\"3\""},
        {"CatcherClick", "CATCHER_CLICK_DIO", 700, 320, 90, 80, 0, "layer=\"2\""},
        {"CatcherClick", "CATCHER_CLICK_GET", 640, 320, 420, 220, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The stick lies over the wheel, the wheel over the horse figure.
const SampleScene kMiddenCloseUp{
    "CH3-Hippodrome/closeups/CH3-Hippodrome-MiddenCU",
    {
        {"Picture", "CH3-Hippodrome-MiddenCU_background_f", 640, 340, 560, 420, kMuck, "layer=\"9\""},
        {"Picture", "CH3-Hippodrome-MiddenCU_horse_f", 640, 380, 100, 100, kHippodromeGreen, "layer=\"7\""},
        {"Picture", "CH3-Hippodrome-MiddenCU_whill1-1_f", 640, 360, 220, 220, kHippodromeIron, "layer=\"6\""},
        {"Picture", "CH3-Hippodrome-MiddenCU_stick_f", 640, 330, 380, 40, kHippodromeWood, "layer=\"5\""},
        {"CatcherClick", "CATCHER_CLICK_STICK", 640, 350, 420, 260, 0, "layer=\"1\""},
    },
    {},
    {},
};

const std::vector<const char*> kHippodromeSounds = {
    "CH3_Hippodrome/open_wood_gate_heavy", "CH3_Hippodrome/pour_glue", "CH3_Hippodrome/insert_metal_in_metal",
    "CH3_Hippodrome/put_metal_on_wood", "CH3_Hippodrome/move_wood"};

void writeHippodrome(SampleTree& tree)
{
    for (const SampleScene* scene : {&kHippodromeScene, &kRingCloseUp, &kMiddenCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kHippodromeSounds, {390.0, 45.0, kSceneSoundSeconds});
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/small_city.ogg"), {2, 44100, {130.0, 165.0}, 0.15},
                             2.0);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kHippodromeTopic(kSceneRank + 1, "scene CH3-Hippodrome", writeHippodrome);

} // namespace
} // namespace sampledata
