// The ceremony hall (locations/chapter2/CH2_CeremonyHall.h): the curtain before the dark alcove with
// the candelabrum's stand and the oiler, the throne place behind its shadow, the knight with his
// pipe and the smell of its tobacco, the portrait, the chicken on the floor and the stone door of the
// kings mini-game with the way to the wardrobe; the alcove's, the knight's and the portrait's
// close-ups, the texts, the sounds and the smell's flight.

#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kCeremonyHallHall = KImage::pixel(105, 90, 110, 255);
constexpr uint32_t kVelvet = KImage::pixel(150, 30, 45, 255);
constexpr uint32_t kCeremonyHallShadow = KImage::pixel(25, 20, 30, 255);
constexpr uint32_t kCeremonyHallFlame = KImage::pixel(240, 180, 60, 255);
constexpr uint32_t kCeremonyHallSilver = KImage::pixel(170, 170, 180, 255);
constexpr uint32_t kCeremonyHallIron = KImage::pixel(90, 90, 100, 255);
constexpr uint32_t kCeremonyHallStone = KImage::pixel(130, 125, 115, 255);
constexpr uint32_t kCeremonyHallEmber = KImage::pixel(200, 90, 40, 255);
constexpr uint32_t kCeremonyHallGold = KImage::pixel(200, 160, 40, 255);

constexpr SceneObject light(const char* id, float x, float y, float w, float h, const char* attributes)
{
    return {"LightMap", id, x, y, w, h, kCeremonyHallFlame, attributes};
}
// The candles' light flickers; the glows of the helm and the pipe stand still.
constexpr char kCandleLight[] =
    "lmType=\"lm2\" baseAlpha=\"120\" flickedAlpha=\"160\" time=\"0.5\" tickTime=\"0.1\" layer=\"14\"";

const SampleScene kCeremonyHallHallScene{
    "CH2-CeremonyHall",
    {
        picture("CH2-CeremonyHall_background_f", 640, 384, 1280, 768, kCeremonyHallHall, "layer=\"31\""),
        // The alcove behind the curtain, and the stand below it where the candelabrum goes.
        picture("CH2-CeremonyHall_alcove_f", 1160, 300, 220, 260, kCeremonyHallShadow, "layer=\"25\""),
        picture("CH2-CeremonyHall_close-curtain-patch_f", 1160, 300, 220, 260, kVelvet, "layer=\"15\""),
        light("CH2-CeremonyHall_light-for-close-curtain_lm2", 1160, 300, 240, 280, kCandleLight),
        light("CH2-CeremonyHall_candle-light-right_lm2", 1280, 320, 240, 300, kCandleLight),
        {"CatcherClick", "CATHCER_CURTAIN", 1160, 300, 220, 260, 0, "layer=\"4\""},
        {"CatcherClick", "CATHCER_DARK_PLACE_CLICK", 1160, 300, 200, 240, 0, "layer=\"6\""},
        picture("CH2-CeremonyHall_stand_f", 1160, 500, 160, 90, kCeremonyHallStone, "layer=\"24\""),
        picture("CH2-CeremonyHall_oiler-patch_f", 1110, 505, 50, 40, kCeremonyHallIron, "layer=\"20\""),
        picture("CH2-CeremonyHall_candelabrum-patch_f", 1180, 480, 70, 80, kCeremonyHallSilver, "layer=\"20\""),
        {"Animation", "CANDLE04_ANIM", 1155, 430, 20, 34, kCeremonyHallFlame, "looped=\"\" fps=\"4\" layer=\"19\""},
        {"Animation", "CANDLE05_ANIM", 1180, 422, 20, 34, kCeremonyHallFlame, "looped=\"\" fps=\"4\" layer=\"19\""},
        {"Animation", "CANDLE06_ANIM", 1205, 430, 20, 34, kCeremonyHallFlame, "looped=\"\" fps=\"4\" layer=\"19\""},
        {"CatcherCloseUp", "CATCHER_CU_CANDELABRUM", 1160, 500, 160, 90, 0,
         "closeUpId=\"CH2-CeremonyHall-CandelabrumCU\" frameType=\"square\" layer=\"2\""},
        // The throne place, dark until the candelabrum burns.
        picture("CH2-CeremonyHall_throne-place_f", 620, 330, 240, 220, kCeremonyHallGold, "layer=\"25\""),
        picture("CH2-CeremonyHall_ho-not-active-shadow_f", 620, 330, 240, 220, kCeremonyHallShadow, "layer=\"18\""),
        light("CH2-CeremonyHall_ho-active-light_lm2", 620, 330, 260, 240, kCandleLight),
        {"CatcherTeleport", "CATHCER_TELEPORT_HO", 620, 330, 240, 220, 0,
         "sceneId=\"CH2-CeremonyHall-ThronePlaceHO\" zoom=\"\" layer=\"5\""},
        // The knight: his closed helm with its glow and the pipe in his hand; the smell beside him.
        picture("CH2-CeremonyHall_knight_f", 880, 400, 130, 320, kCeremonyHallIron, "layer=\"25\""),
        picture("CH2-CeremonyHall_close-helm-patch_f", 880, 270, 60, 60, kCeremonyHallIron, "layer=\"20\""),
        light("CH2-CeremonyHall_helm-light_lm2", 880, 270, 80, 80, "lmType=\"lm2\" layer=\"19\""),
        picture("CH2-CeremonyHall_pipe-patch_f", 920, 400, 40, 24, kCeremonyHallEmber, "layer=\"20\""),
        {"CatcherCloseUp", "CATCHER_CU_KNIGHT", 880, 400, 130, 320, 0,
         "closeUpId=\"CH2-CeremonyHall-KnightCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherClick", "CATCHER_SMELL", 1010, 300, 90, 90, 0, "layer=\"4\""},
        {"MagicParticleObj", "SMEELS_PALTICLE", 1010, 300, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""},
        // The portrait on the wall and the chicken on the floor.
        picture("CH2-CeremonyHall_portrait_f", 960, 130, 140, 180, kCeremonyHallGold, "layer=\"25\""),
        {"CatcherCloseUp", "CATCHER_CU_PORTRAIT", 960, 130, 140, 180, 0,
         "closeUpId=\"CH2-CeremonyHall-PortraitCU\" frameType=\"square\" layer=\"2\""},
        {"PickUpObj", "inv_CH2-CHICKEN_o", 560, 580, 80, 60, kCeremonyHallEmber, "layer=\"10\""},
        // The stone door of the kings mini-game, whose left half leads into the game; once the game is
        // won the whole door leads on to the wardrobe.
        picture("CH2-CeremonyHall_stone-door_f", 360, 420, 280, 220, kCeremonyHallStone, "layer=\"25\""),
        {"VertexAnimObj", "CEREMONYHALLDOOR_VAO", 440, 400, 0, 0, 0,
         "animName=\"door\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"22\""},
        picture("CH2-CeremonyHall_mg-not-active-patch-01_f", 260, 440, 60, 200, kCeremonyHallShadow, "layer=\"20\""),
        picture("CH2-CeremonyHall_mg-not-active-patch-02_f", 340, 440, 60, 200, kCeremonyHallShadow, "layer=\"20\""),
        {"CatcherTeleport", "CATHCER_TELEPORT_MG", 300, 440, 160, 200, 0,
         "sceneId=\"CH2-CeremonyHall-KingsMG\" zoom=\"\" layer=\"5\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_WARDROBE", 360, 420, 280, 220, 0,
         "sceneId=\"CH2-Wardrobe\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"6\""},
        // The way back to the palace hall at the left edge (the bottom one lies under the inventory
        // strip), named as the registered scenes name theirs.
        picture("CH2-CeremonyHall_way-back_f", 80, 450, 120, 200, kPanelBrown, "layer=\"10\""),
        {"CatcherTeleport", "GO_BACK", 80, 450, 120, 200, 0,
         "sceneId=\"CH2-PalaceHall\" teleportDirection=\"4\" layer=\"2\""},
    },
    {
        {"BB_CH2_CEREMONYHALL_NEED_LIGHT", "It is too dark in there to see anything."},
        {"BB_CH2_CEREMONYHALL_SMELL_TOBACCO_CLICK", "Tobacco! Someone has been smoking here."},
        {"BB_CH2_CEREMONYHALL_CANDELABRUM_CU_OPEN", "An empty stand for a candelabrum."},
        {"BB_CH2_CEREMONYHALL_CANDELABRUM_CU_CLICK", "Something should stand here."},
        {"BB_CH2_CEREMONYHALL_KNIGHT_CU_OPEN", "The knight's helm is smoking."},
        {"BB_CH2_CEREMONYHALL_KNIGHT_CU_CLICK", "The helm will not move. The knight is missing his weapon."},
        {"BB_CH2_CEREMONYHALL_PORTRAIT_CU_OPEN", "A portrait of the king."},
    },
    {},
};

const SampleScene kCandelabrumCloseUp{
    "CH2-CeremonyHall/closeups/CH2-CeremonyHall-CandelabrumCU",
    {
        picture("CH2-CeremonyHall-CandelabrumCU_stand_f", 640, 340, 560, 420, kCeremonyHallStone, "layer=\"9\""),
        picture("CH2-CeremonyHall-CandelabrumCU_candelabrum_f", 660, 320, 120, 200, kCeremonyHallSilver, "layer=\"6\""),
        picture("CH2-CeremonyHall-CandelabrumCU_candelabrum-shadow_f", 720, 430, 160, 50, kCeremonyHallShadow, "layer=\"7\""),
        picture("CH2-CeremonyHall-CandelabrumCU_oiler-shadow_f", 480, 450, 110, 50, kCeremonyHallShadow, "layer=\"7\""),
        picture("CH2-CeremonyHall-CandelabrumCU_close-curtain_f", 640, 200, 540, 130, kVelvet, "layer=\"5\""),
        {"PickUpObj", "inv_CH2-OILER_o", 480, 440, 90, 60, kCeremonyHallIron, "layer=\"3\""},
        {"CatcherClick", "CATHCER_CANDELABRUM_CLICK", 660, 340, 200, 200, 0, "layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kKnightCloseUp{
    "CH2-CeremonyHall/closeups/CH2-CeremonyHall-KnightCU",
    {
        picture("CH2-CeremonyHall-KnightCU_knight_f", 640, 340, 560, 420, kCeremonyHallIron, "layer=\"9\""),
        picture("CH2-CeremonyHall-KnightCU_without-halberd-patch_f", 780, 340, 60, 360, kCeremonyHallShadow, "layer=\"7\""),
        picture("CH2-CeremonyHall-KnightCU_close-helm-patch_f", 560, 240, 160, 140, kCeremonyHallSilver, "layer=\"6\""),
        light("CH2-CeremonyHall-KnightCU_close-helm-light_lm2", 560, 240, 180, 160, "lmType=\"lm2\" layer=\"5\""),
        light("CH2-CeremonyHall-KnightCU_smolderingpipe-light_lm2", 780, 450, 120, 80, "lmType=\"lm2\" layer=\"5\""),
        sparkleBurst("HELMSMOKEIDLE_PTC", 560, 200),
        sparkleBurst("SMOKEOPENHELM_PTC", 560, 220),
        sparkleBurst("SMOKEPIPEIDLE_PTC", 780, 430),
        {"CatcherClick", "CATHCER_KNIGHT_CLICK", 560, 280, 200, 240, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_SMOLDERINGPIPE_TAKE", 780, 450, 120, 80, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kPortraitCloseUp{
    "CH2-CeremonyHall/closeups/CH2-CeremonyHall-PortraitCU",
    {
        picture("CH2-CeremonyHall-PortraitCU_portrait_f", 640, 340, 420, 420, kCeremonyHallGold, "layer=\"9\""),
        {"CatcherClick", "CATCHER_PORTRAIT_CLICK", 640, 340, 300, 300, 0, "layer=\"2\""},
    },
    {},
    {},
};

const std::vector<const char*> kCeremonyHallSounds = {
    "CH2_CeremonyHall/cloth_away",   "CH2_CeremonyHall/set_candle", "CH2_CeremonyHall/insert_axe",
    "CH2_CeremonyHall/click_helmet", "CH2_CeremonyHall/burn_loop",  "CH2_CeremonyHall/open_secret_stone_door"};

void writeCeremonyHall(SampleTree& tree)
{
    for (const SampleScene* scene : {&kCeremonyHallHallScene, &kCandelabrumCloseUp, &kKnightCloseUp, &kPortraitCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kCeremonyHallSounds, {460.0, 40.0, kSceneSoundSeconds});
    writeSmellFlight(tree, "CH2-CeremonyHall", "_fly");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kCeremonyHallTopic(kSceneRank + 1, "scene CH2-CeremonyHall", writeCeremonyHall);

} // namespace
} // namespace sampledata
