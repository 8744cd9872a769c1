// The tannery (locations/chapter3/CH3_Tannery.h): the saddle with the way into its mini-game, the
// bridle the cane pulls off, the boiler with its steam and cover, the chain mechanism with its two
// turning parts, the skins it moves and the wheel it frees, the dusty horse figure and the skin the
// seat is cut from; its three close-ups, its texts and the sounds it plays.

#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kTanneryWalls = KImage::pixel(95, 75, 55, 255);
constexpr uint32_t kTanneryLeather = KImage::pixel(150, 100, 60, 255);
constexpr uint32_t kTanneryCopper = KImage::pixel(170, 100, 60, 255);
constexpr uint32_t kTanneryIron = KImage::pixel(90, 90, 100, 255);
constexpr uint32_t kTanneryDust = KImage::pixel(160, 150, 130, 255);
constexpr uint32_t kTanneryChalk = KImage::pixel(230, 230, 220, 255);

// Played by the code, reporting its end (and its markers -210, -220 and -230 on the way); resting on
// its first frame until then.
constexpr char kTanneryStepResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"6\"";
constexpr char kSteam[] = "ptcName=\"ChimneySmoke\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\"";
constexpr char kSplash[] = "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"2\"";

const SampleScene kTanneryScene{
    "CH3-Tannery",
    {
        {"Picture", "CH3-Tannery_background_f", 640, 384, 1280, 768, kTanneryWalls, "layer=\"31\""},
        // The saddle, won in its mini-game and then taken.
        {"Picture", "CH3-Tannery_saddle_f", 700, 350, 160, 100, kTanneryLeather, "layer=\"20\""},
        {"CatcherTeleport", "CATCHER_MG_SADDLE", 700, 350, 170, 110, 0,
         "sceneId=\"CH3-Tannery-SaddleMG_Temp\" zoom=\"\" layer=\"5\""},
        {"CatcherClick", "CATHCER_TAKE_SADDLE", 700, 350, 170, 110, 0, "layer=\"4\""},
        // The bridle the cane pulls off.
        vao("SnimaemSedlo_VAO", 180, 440, kTanneryStepResting),
        {"CatcherClick", "CATHCER_ADD_CANE", 180, 440, 180, 120, 0, "layer=\"5\""},
        // The boiler, steaming until covered.
        {"Picture", "CH3-Tannery_boiler_f", 450, 280, 160, 160, kTanneryCopper, "layer=\"25\""},
        {"Picture", "CH3-Tannery_Boiler-cover-patch_f", 450, 205, 150, 30, kTanneryIron, "layer=\"18\""},
        particles("PTC_BOILER_PAR", 450, 180, kSteam),
        {"CatcherCloseUp", "CATCHER_BOILER_CU", 450, 280, 170, 170, 0,
         "closeUpId=\"CH3-Tannery-BoilerCU\" frameType=\"square\" layer=\"2\""},
        // The mechanism: its first run, the chain pulled, its second run, and its turning parts.
        vao("VAO1", 700, 120, kTanneryStepResting),
        vao("VAO2", 700, 235, kTanneryStepResting),
        vao("VAO3", 880, 420, kTanneryStepResting),
        {"ImageAnim", "Mex1_ImPl", 0, 0, 0, 0, 0,
         "imageParamXml=\"CH3-Tannery_mex1\" animation=\"0-5,0-5,0-5,0-5\" fps=\"24\" layer=\"17\""},
        {"ImageAnim", "Mex2_ImPl", 0, 0, 0, 0, 0,
         "imageParamXml=\"CH3-Tannery_mex2\" animation=\"0-3,0-3,0-3\" fps=\"18\" layer=\"17\""},
        {"CatcherClick", "CATHCER_PULL_CHAIN", 880, 250, 60, 200, 0, "layer=\"3\""},
        {"CatcherClick", "CATHCER_CHAIN_CLICK", 880, 250, 60, 200, 0, "layer=\"4\""},
        // The skins the mechanism moves, and the wheel it frees.
        vao("VAO_SHKURA_2", 1080, 200, kTanneryStepResting),
        vao("VAO_ZAPLATKA_2", 1080, 330, kTanneryStepResting),
        {"CatcherClick", "CATHCER_SKINS_CLICK", 1080, 260, 200, 240, 0, "layer=\"5\""},
        {"PickUpObj", "inv_CH3-WHEEL_o", 1010, 470, 70, 70, kTanneryIron, "layer=\"8\""},
        // The dusty horse figure with the measuring tape.
        {"Picture", "CH3-Tannery_horse-patch_f", 380, 510, 90, 80, kPanelBrown, "layer=\"20\""},
        {"Picture", "CH3-Tannery_horse-dust-patch_f", 380, 510, 90, 80, kTanneryDust, "layer=\"19\""},
        {"Picture", "CH3-Tannery_measure-patch_f", 450, 530, 60, 30, kPanelGreen, "layer=\"19\""},
        {"CatcherCloseUp", "CATCHER_FIGURE_CU", 410, 515, 160, 100, 0,
         "closeUpId=\"CH3-Tannery-FigureCU\" frameType=\"square\" layer=\"2\""},
        // The skin the seat is cut from, with the size laid on it.
        {"Picture", "CH3-Tannery_leather-patch_f", 700, 520, 180, 90, kTanneryLeather, "layer=\"20\""},
        {"Picture", "CH3-Tannery_merka-patch_f", 700, 520, 120, 20, kPanelGreen, "layer=\"19\""},
        {"CatcherCloseUp", "CATCHER_SKIN_CU", 700, 520, 190, 100, 0,
         "closeUpId=\"CH3-Tannery-SkinCU\" frameType=\"square\" layer=\"2\""},
    },
    {
        {"BB_C3_TANNERY_AFTER_MG_WIN", "The saddle is finished. I can take it."},
        {"BB_C3_TANNERY_ADD_CANE", "The bridle hangs too high to reach."},
        {"BB_C3_TANNERY_SKINS_CLICK", "Skins, hung up to dry."},
        {"BB_C3_TANNERY_CHAIN_CLICK", "The chain will not move while the boiler lets its steam out."},
        {"BB_C3_TANNERY_CHAIN_CAN_PULL", "The mechanism is under steam. Now the chain can be pulled."},
        {"BB_C3_TANNERY_BOILER_CU_OPEN", "The boiler is steaming away. It needs a cover."},
        {"BB_C3_TANNERY_BOILER_CU_ADD_COVER", "Too hot to touch."},
        {"BB_C3_TANNERY_FIGURE_CU_OPEN", "A horse figure, caked in old dust."},
        {"BB_C3_TANNERY_BOILER_CU_ADD_SOLVENT_ELIXIR", "The dust is stuck fast. Something must dissolve it."},
        {"BB_C3_TANNERY_SKIN_CU_OPEN", "A fine skin. A seat could be cut from it."},
        {"BB_C3_TANNERY_SKIN_ADD_ITEMS", "I need the size of the seat first."},
        {"BB_C3_TANNERY_SKIN_CU_ADD_SIZE_AT_FIRST", "What should I draw round? The size goes on first."},
        {"BB_C3_TANNERY_SKIN_CU_WRONG_MEASURE", "A tape measures, but I need the seat's pattern."},
    },
    {
        {"CH3-Tannery_mex1", 60, 60, kTanneryIron, {{640, 90}, {650, 90}, {660, 90}, {670, 90}, {680, 90}, {690, 90}}},
        {"CH3-Tannery_mex2", 50, 50, kTanneryCopper, {{780, 90}, {790, 90}, {800, 90}, {810, 90}}},
    },
};

const SampleScene kBoilerCloseUp{
    "CH3-Tannery/closeups/CH3-Tannery-BoilerCU",
    {
        {"Picture", "CH3-Tannery-BoilerCU_back_f", 640, 340, 560, 420, kTanneryCopper, "layer=\"9\""},
        {"Picture", "CH3-Tannery-BoilerCU_CH3-BOILER-COVER_f", 640, 250, 300, 60, kTanneryIron, "layer=\"3\""},
        // Moved by the tannery over the boiler's mouth when the close-up opens.
        particles("PTC_BOILER_PAR_CU", 870, 270, kSteam),
        {"CatcherClick", "CATHCER_ADD_COVER", 640, 300, 340, 200, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kFigureCloseUp{
    "CH3-Tannery/closeups/CH3-Tannery-FigureCU",
    {
        {"Picture", "CH3-Tannery-FigureCU_back_f", 640, 340, 560, 420, kTanneryWalls, "layer=\"9\""},
        // The tape and the figure lie under the dust; the solvent's catcher covers them until used.
        {"PickUpObj", "inv_CH3-MEASURE_o", 540, 380, 100, 50, kPanelGreen, "layer=\"5\""},
        {"PickUpObj", "inv_CH3-HORSE-FIGURE_o", 730, 340, 120, 120, kPanelBrown, "layer=\"5\""},
        {"Picture", "CH3-Tannery-FigureCU_dust_f", 640, 350, 380, 200, kTanneryDust, "layer=\"3\""},
        vao("BottleForSmola_VAO", 640, 220, kTanneryStepResting),
        particles("PTC_Rastvoritel", 640, 330, kSplash),
        {"CatcherClick", "CATHCER_ADD_SOLVENT_ELIXIR", 640, 350, 400, 220, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kTannerySkinCloseUp{
    "CH3-Tannery/closeups/CH3-Tannery-SkinCU",
    {
        {"Picture", "CH3-Tannery-SkinCU_back_f", 640, 340, 560, 420, kTanneryLeather, "layer=\"9\""},
        {"Picture", "CH3-Tannery-SkinCU_merka_f", 640, 340, 300, 160, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH3-Tannery-SkinCU_skin-patch1_f", 540, 340, 90, 160, kTanneryChalk, "layer=\"4\""},
        {"Picture", "CH3-Tannery-SkinCU_skin-patch2_f", 640, 340, 90, 160, kTanneryChalk, "layer=\"4\""},
        {"Picture", "CH3-Tannery-SkinCU_skin-patch3_f", 740, 340, 90, 160, kTanneryChalk, "layer=\"4\""},
        vao("DrawAChalk_VAO", 640, 240, kTanneryStepResting),
        {"CatcherClick", "CATHCER_ADD_ITEMS", 640, 340, 400, 260, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_TAKE_SKIN", 640, 340, 400, 260, 0, "layer=\"1\""},
    },
    {},
    {},
};

const std::vector<const char*> kTannerySounds = {
    "CH3_Tannery/mechanizm_1",  "CH3_Tannery/mechanizm_2", "CH3_Tannery/steam_loop",
    "CH3_Tannery/set_locker",   "CH3_Tannery/pick_stremina", "CH3_Tannery/click_leather",
    "CH3_Tannery/pour_solvent", "CH3_Tannery/click_mud",   "CH3_Tannery/put_tape",
    "CH3_Tannery/chalk_leather"};

void writeTannery(SampleTree& tree)
{
    for (const SampleScene* scene : {&kTanneryScene, &kBoilerCloseUp, &kFigureCloseUp, &kTannerySkinCloseUp})
        writeSampleScene(tree, *scene);
    // The interior ambience is the basement's, written with its scene.
    writeSceneSoundEffects(tree, kTannerySounds, {380.0, 40.0, kSceneSoundSeconds});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kTanneryTopic(kSceneRank + 1, "scene CH3-Tannery", writeTannery);

} // namespace
} // namespace sampledata
