// The embankment (locations/bonus/CE_Embankment.h): the nun in her two poses, the mint press, the tent
// entrance, the fruit basket, the niche, the street lamp, the barrel that blocks the pier and the dirty
// water with its two smells, each with its close-up; the first visit's video, the nun's voices, the
// texts, sounds and the flights of the smells.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

// Builds the sample data for the embankment as eight SampleScene tables: the main scene and seven
// close-ups, namely the mint press, the tent, the basket, the niche, the lamp, the barrel and the
// water. Only the main scene carries texts. The helpers below shorten the repeated particle and
// catcher rows. writeEmbankment writes every table, then the sound files, four voice files at
// rising pitches, the music file, two labelled movies and the flights of the two water smells, all
// into the given tree. The registration at the end passes writeEmbankment to the registry with the
// rank one past kSceneRank.
constexpr uint32_t kEmbankmentRiver = KImage::pixel(60, 70, 80, 255);
constexpr uint32_t kDirt = KImage::pixel(90, 80, 50, 255);
constexpr uint32_t kEmbankmentStone = KImage::pixel(120, 115, 110, 255);
constexpr uint32_t kEmbankmentWood = KImage::pixel(120, 80, 45, 255);
constexpr uint32_t kEmbankmentCanvas = KImage::pixel(200, 190, 160, 255);
constexpr uint32_t kEmbankmentGold = KImage::pixel(210, 170, 50, 255);
constexpr uint32_t kEmbankmentIron = KImage::pixel(90, 90, 100, 255);
constexpr uint32_t kEmbankmentFruit = KImage::pixel(230, 180, 60, 255);
constexpr uint32_t kEmbankmentShadow = KImage::pixel(30, 30, 35, 255);

// The three particle rows of the main scene share the SparkleBurst effect, playAlways and layer 4,
// so only their id and position vary. The water close-up's dirt_PARTICLE is written out in full
// because it sits on layer 3.
constexpr SceneObject particles(const char* id, float x, float y)
{
    return {"MagicParticleObj", id, x, y, 0, 0, 0,
            "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""};
}
// Makes a catcher row with colour 0 on layer 2. Catchers that need another layer, such as
// CATHCER_TAKE_MEDSYMBOL on 3 or the close-up catchers on 1, are written out in full instead.
constexpr SceneObject click(const char* id, float x, float y, float w, float h)
{
    return {"CatcherClick", id, x, y, w, h, 0, "layer=\"2\""};
}
// Played in a loop (the idles, whose -210 marker carries the talking faces), resting on a frame,
// and played once by the code.
constexpr char kEmbankmentIdle[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"always\" layer=\"12\"";
// Differs from kEmbankmentIdle in its first-frame play type and layer 11. It is used only by the
// two talking poses and by the barrel afloat.
constexpr char kEmbankmentResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"11\"";
// Differs from kEmbankmentResting only in using layer 4. Every animation in the seven close-ups
// uses this string.
constexpr char kEmbankmentCloseUpStep[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"4\"";

// The nun's two poses are 80 apart in x, the first at 250 and the second at 330. Each pose has its
// own shadow at y 560 and its own 140 by 320 catcher. The medical-symbol catcher on layer 3 lies
// over HandWithItemIdle_VAO at 310, 400. CATHCER_BLOCK_PIER and the pier teleport cover the same
// 140 by 200 rectangle at 770, 300, on layers 2 and 3. The tent's opener and teleport both cover
// 140 by 200 at 990, 370, and both are on layer 2. The full-screen Monash_MOVIE row names the
// movie that writeEmbankment writes as Monash.ogv.
const SampleScene kEmbankmentScene{
    "CE-Embankment",
    {
        {"Picture", "CE-Embankment_background_f", 640, 384, 1280, 768, kEmbankmentStone, "layer=\"31\""},
        {"MovieObj", "Monash_MOVIE", 640, 384, 1280, 768, 0, "movieName=\"Monash\" layer=\"1\""},
        // The nun: first pose with the symbol in her hand, second pose once the water is clean.
        vao("NunIdle_VAO", 250, 380, kEmbankmentIdle),
        vao("NunTalk_VAO", 250, 300, kEmbankmentResting),
        vao("HandWithItemIdle_VAO", 310, 400, kEmbankmentIdle),
        vao("RightEmptyHandIdle_VAO", 200, 400, kEmbankmentIdle),
        {"Picture", "CE-Embankment_nun-shadow-01_f", 250, 560, 160, 30, kEmbankmentShadow, "layer=\"20\""},
        vao("NunIdle02_VAO", 330, 380, kEmbankmentIdle),
        vao("NunTalk02_VAO", 330, 300, kEmbankmentResting),
        {"Picture", "CE-Embankment_nun-shadow-02_f", 330, 560, 160, 30, kEmbankmentShadow, "layer=\"20\""},
        click("CATHCER_NUN_CLICK", 250, 400, 140, 320),
        click("CATHCER_NUN_CLICK2", 330, 400, 140, 320),
        {"CatcherClick", "CATHCER_TAKE_MEDSYMBOL", 310, 400, 60, 60, 0, "layer=\"3\""},
        // The water, its dirt and fog, the statue in it and the two smells over it.
        {"Picture", "CE-Embankment_water_f", 900, 560, 700, 180, kEmbankmentRiver, "layer=\"28\""},
        vao("EmbankmentDirtIdle_VAO", 900, 560, kEmbankmentIdle),
        particles("DangerousFog_PARTICLE", 900, 520),
        vao("EmbankmentStatueIdle_VAO", 960, 560, kEmbankmentIdle),
        particles("DirtyFog_PARTICLE", 760, 520),
        click("CATHCER_DIRTY_WATER_SMELL", 760, 520, 120, 80),
        particles("Clean_water_PARTICLE", 1080, 520),
        click("CATHCER_CLEAN_WATER_SMELL", 1080, 520, 120, 80),
        closeUpOpener("CATCHER_WATER_CU", 930, 560, 160, 70,
                      "closeUpId=\"CE-Embankment-WaterCU\" frameType=\"square\" layer=\"2\""),
        // The mint press.
        {"Picture", "CE-Embankment_press_f", 520, 430, 140, 160, kEmbankmentIron, "layer=\"25\""},
        {"Picture", "CE-Embankment_gold-nugget-patch_f", 500, 400, 40, 30, kEmbankmentGold, "layer=\"24\""},
        {"Picture", "CE-Embankment_token-patch_f", 540, 470, 40, 30, kEmbankmentGold, "layer=\"24\""},
        {"Picture", "CE-Embankment_control-wheel-patch_f", 560, 380, 50, 50, kEmbankmentWood, "layer=\"24\""},
        closeUpOpener("CATCHER_PRESS_CU", 520, 430, 140, 160,
                      "closeUpId=\"CE-Embankment-MintPressCU\" frameType=\"square\" layer=\"2\""),
        // The medical tent, closed until cut.
        {"Picture", "CE-Embankment_tent-patch_f", 990, 370, 140, 200, kEmbankmentCanvas, "layer=\"25\""},
        closeUpOpener("CATCHER_TENT_CU", 990, 370, 140, 200,
                      "closeUpId=\"CE-Embankment-EntranceTentCU\" frameType=\"square\" layer=\"2\""),
        {"CatcherTeleport", "CATHCER_TELEPORT_TENT", 990, 370, 140, 200, 0,
         "sceneId=\"CE-MedicalTent\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"2\""},
        // The fruit basket.
        {"Picture", "CE-Embankment_basket-patch_f", 420, 540, 120, 70, kEmbankmentWood, "layer=\"25\""},
        {"Picture", "CE-Embankment_pineapple-patch_f", 380, 520, 24, 30, kEmbankmentFruit, "layer=\"24\""},
        {"Picture", "CE-Embankment_lemon-patch_f", 400, 520, 24, 30, kEmbankmentFruit, "layer=\"24\""},
        {"Picture", "CE-Embankment_orange-patch_f", 420, 520, 24, 30, kEmbankmentFruit, "layer=\"24\""},
        {"Picture", "CE-Embankment_banana-patch_f", 440, 520, 24, 30, kEmbankmentFruit, "layer=\"24\""},
        {"Picture", "CE-Embankment_grapes-patch_f", 460, 520, 24, 30, kEmbankmentFruit, "layer=\"24\""},
        closeUpOpener("CATCHER_BASKET_CU", 420, 540, 130, 80,
                      "closeUpId=\"CE-Embankment-BasketCU\" frameType=\"square\" layer=\"2\""),
        // The niche with its doors and the wrench.
        {"Picture", "CE-Embankment_wrench-patch_f", 600, 230, 50, 30, kEmbankmentIron, "layer=\"25\""},
        {"Picture", "CE-Embankment_box-patch_f", 600, 230, 90, 90, kEmbankmentStone, "layer=\"24\""},
        closeUpOpener("CATCHER_NICHE_CU", 600, 230, 100, 100,
                      "closeUpId=\"CE-Embankment-NicheCU\" frameType=\"square\" layer=\"2\""),
        // The street lamp and its medal.
        {"Picture", "CE-Embankment_lamp_f", 1150, 260, 50, 300, kEmbankmentIron, "layer=\"26\""},
        vao("EmbankmentMedalIdle_VAO", 1150, 160, kEmbankmentIdle),
        closeUpOpener("CATCHER_LAMP_CU", 1150, 200, 80, 120,
                      "closeUpId=\"CE-Embankment-StreetLampCU\" frameType=\"square\" layer=\"2\""),
        // The barrel, the stick in it and the barrel afloat; the way on to the pier, blocked until the
        // barrel is knocked into the water.
        {"Picture", "CE-Embankment_barrel_f", 1160, 480, 100, 120, kEmbankmentWood, "layer=\"25\""},
        {"Picture", "CE-Embankment_cane_f", 1160, 420, 20, 100, kEmbankmentWood, "layer=\"24\""},
        vao("BarrelinWater_VAO", 1160, 580, kEmbankmentResting),
        closeUpOpener("CATCHER_BARREL_CU", 1160, 480, 100, 120,
                      "closeUpId=\"CE-Embankment-BarrelCU\" frameType=\"square\" layer=\"2\""),
        click("CATHCER_BLOCK_PIER", 770, 300, 140, 200),
        {"CatcherTeleport", "CATHCER_TELEPORT_PIER", 770, 300, 140, 200, 0,
         "sceneId=\"CE-Pier\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"3\""},
        // The view over the town.
        click("CATHCER_BEAUTIFUL_LONDON", 640, 100, 300, 120),
    },
    {
        {"TT_C1_EMBANKMENT_NUN_TALK1_1", "Bless you, traveller. The river has made the whole town sick."},
        {"TT_C1_EMBANKMENT_NUN_TALK1_2", "Take this symbol; the doctors' chest will open to it."},
        {"TT_C1_EMBANKMENT_NUN_TALK2", "If only the water could be made clean again."},
        {"TT_C1_EMBANKMENT_NUN_CLEAN", "The water is clean! Heaven has sent you to us."},
        {"BB_C3_EMBANKMENT_DIRTY_WATER_SMELL", "The water stinks of sickness."},
        {"BB_C3_EMBANKMENT_CLEAN_WATER_SMELL", "The water smells fresh now."},
        {"BB_C3_EMBANKMENT_PIER_IS_BLOCKED", "The barrel blocks the way to the pier."},
        {"BB_C3_EMBANKMENT_LONDON_IS_BEAUTIFUL", "London is beautiful, even now."},
        {"BB_C3_EMBANKMENT_PRESS_CU_OPEN", "A mint press. Parts of it are missing."},
        {"BB_C3_EMBANKMENT_PRESS_CU_ADD_WHEEL", "It still needs its wheel."},
        {"BB_C3_EMBANKMENT_PRESS_CU_ADD_ITEMS", "There is nothing to press."},
        {"BB_C3_EMBANKMENT_TENT_CU_OPEN", "The tent is sewn shut."},
        {"BB_C3_EMBANKMENT_TENT_CU_ADD_SCALPEL", "The cloth is too tough to tear by hand."},
        {"BB_C3_EMBANKMENT_BASKET_CU_OPEN", "An empty fruit basket."},
        {"BB_C3_EMBANKMENT_TENT_CU_ADD_FRUITS", "The basket waits for fruit."},
        {"BB_C3_EMBANKMENT_NICHE_CU_OPEN", "The niche's doors are stuck."},
        {"BB_C3_EMBANKMENT_TENT_CU_ADD_DILATOR", "The doors will not slide apart."},
        {"BB_C3_EMBANKMENT_LAMP_CU_OPEN", "A medal hangs high on the lamp."},
        {"BB_C3_EMBANKMENT_LAMP_CU_ADD_HOOK", "I cannot reach it."},
        {"BB_C3_EMBANKMENT_BARREL_CU_OPEN", "A heavy barrel."},
        {"BB_C3_EMBANKMENT_BARREL_CU_ADD_STICK", "It will not move. Something to lever it with?"},
        {"BB_C3_EMBANKMENT_BARREL_CU_ADD_SLEDGEHAMMER", "A good blow on the stick would do it."},
        {"BB_C3_EMBANKMENT_BARREL_CU_ADD_STICK_AT_FIRST", "The hammer alone would only dent it."},
        {"BB_C3_EMBANKMENT_WATER_CU_OPEN", "Something lies under the filthy water."},
        {"BB_C3_EMBANKMENT_WATER_CU_OPEN_CLEAN", "The statue shines through the clean water."},
        {"BB_C3_EMBANKMENT_BARREL_CU_ADD_ELIXIR", "The water must be cleaned first."},
        {"BB_C3_EMBANKMENT_BARREL_CU_ADD_LIFT_NET", "I need something to lift it out."},
        {"BB_C3_EMBANKMENT_WATER_CU_ADD_ELIXIR_AT_FIRST", "I cannot see the statue through the dirt."},
    },
    {},
};

// The three patches mark the places of the gold, the wheel and the finished piece. The add-items
// catcher spans x 440 to 840 and y 200 to 400, so the push-wheel catcher at 760, 260 lies inside
// it, while the token catcher at y 460 lies below it.
const SampleScene kMintPressCloseUp{
    "CE-Embankment/closeups/CE-Embankment-MintPressCU",
    {
        {"Picture", "CE-Embankment-MintPressCU_press_f", 640, 340, 600, 420, kEmbankmentIron, "layer=\"9\""},
        {"Picture", "CE-Embankment-MintPressCU_gold-patch_f", 560, 300, 80, 60, kEmbankmentStone, "layer=\"7\""},
        {"Picture", "CE-Embankment-MintPressCU_wheel-patch_f", 760, 260, 100, 100, kEmbankmentStone, "layer=\"7\""},
        {"Picture", "CE-Embankment-MintPressCU_final-patch_f", 640, 460, 80, 60, kEmbankmentStone, "layer=\"6\""},
        vao("WheelDown_VAO", 760, 260, kEmbankmentCloseUpStep),
        {"CatcherClick", "CATHCER_ADD_ITEMS", 640, 300, 400, 200, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_PUSH_WHEEL", 760, 260, 120, 120, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_TAKE_TOKEN", 640, 460, 100, 80, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The cut animation and the 300 by 300 catcher both share the tent picture's position, 640, 340.
const SampleScene kTentCloseUp{
    "CE-Embankment/closeups/CE-Embankment-EntranceTentCU",
    {
        {"Picture", "CE-Embankment-EntranceTentCU_tent_f", 640, 340, 600, 420, kEmbankmentCanvas, "layer=\"9\""},
        vao("ScalpelCut_VAO", 640, 340, kEmbankmentCloseUpStep),
        {"CatcherClick", "CATHCER_ADD_SCALPEL", 640, 340, 300, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The five fruit pictures stand in a row at x 480, 560, 640, 720 and 800, 80 apart. The 500 by 300
// add-fruits catcher on layer 2 largely overlaps the take-basket catcher on layer 1.
const SampleScene kBasketCloseUp{
    "CE-Embankment/closeups/CE-Embankment-BasketCU",
    {
        {"Picture", "CE-Embankment-BasketCU_basket_f", 640, 380, 500, 260, kEmbankmentWood, "layer=\"9\""},
        {"Picture", "CE-Embankment-BasketCU_pineapple_f", 480, 300, 70, 100, kEmbankmentFruit, "layer=\"7\""},
        {"Picture", "CE-Embankment-BasketCU_lemon_f", 560, 320, 60, 50, kEmbankmentFruit, "layer=\"7\""},
        {"Picture", "CE-Embankment-BasketCU_orange_f", 640, 320, 60, 60, kEmbankmentFruit, "layer=\"7\""},
        {"Picture", "CE-Embankment-BasketCU_grapes_f", 720, 320, 60, 80, kEmbankmentFruit, "layer=\"7\""},
        {"Picture", "CE-Embankment-BasketCU_banana_f", 800, 310, 90, 40, kEmbankmentFruit, "layer=\"7\""},
        {"CatcherClick", "CATHCER_ADD_FRUITS", 640, 340, 500, 300, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_TAKE_BASKET", 640, 380, 500, 260, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The three door animations share x 640 and sit at y 340, 300 and 380. The 160 by 100 wrench
// catcher on layer 1 lies inside the 300 by 300 dilator catcher on layer 2.
const SampleScene kNicheCloseUp{
    "CE-Embankment/closeups/CE-Embankment-NicheCU",
    {
        {"Picture", "CE-Embankment-NicheCU_niche_f", 640, 340, 600, 420, kEmbankmentStone, "layer=\"9\""},
        {"Picture", "CE-Embankment-NicheCU_wrench_f", 640, 340, 120, 50, kEmbankmentIron, "layer=\"8\""},
        vao("SlidingDoors_VAO", 640, 340, kEmbankmentCloseUpStep),
        vao("DoorsOpen_VAO", 640, 300, kEmbankmentCloseUpStep),
        vao("SlidingDoorsClick_VAO", 640, 380, kEmbankmentCloseUpStep),
        {"CatcherClick", "CATHCER_ADD_DILATOR", 640, 340, 300, 300, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_TAKE_WRENCH", 640, 340, 160, 100, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The three medal animations are stacked 40 apart, at y 220, 260 and 300, over the lamp. The hook
// catcher at 640, 240 covers the upper two of them.
const SampleScene kLampCloseUp{
    "CE-Embankment/closeups/CE-Embankment-StreetLampCU",
    {
        {"Picture", "CE-Embankment-StreetLampCU_lamp_f", 640, 340, 600, 420, kEmbankmentIron, "layer=\"9\""},
        vao("MedalIdle01_VAO", 640, 220, kEmbankmentCloseUpStep),
        vao("MedalIdle02_VAO", 640, 260, kEmbankmentCloseUpStep),
        vao("TakeoffMedal_VAO", 640, 300, kEmbankmentCloseUpStep),
        {"CatcherClick", "CATHCER_ADD_HOOK", 640, 240, 200, 200, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The slip and hit animations are placed on their own points, 663, 354 and 640, 220, rather than
// on the barrel picture's 640, 340.
const SampleScene kEmbankmentBarrelCloseUp{
    "CE-Embankment/closeups/CE-Embankment-BarrelCU",
    {
        {"Picture", "CE-Embankment-BarrelCU_barrel_f", 640, 340, 600, 420, kEmbankmentWood, "layer=\"9\""},
        {"Picture", "CE-Embankment-BarrelCU_cane-patch_f", 640, 260, 40, 160, kEmbankmentStone, "layer=\"7\""},
        vao("BarrelSlipping_VAO", 663, 354, kEmbankmentCloseUpStep),
        vao("HittheCane_VAO", 640, 220, kEmbankmentCloseUpStep),
        {"CatcherClick", "CATHCER_ADD_STICK", 640, 340, 300, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The background and dirty-water animations and the particle share the point 368, 380, and the
// statue animations share x 420. The CleanWater_VIDEO row, 560 by 315 inside the 600 by 420
// picture, names the movie that writeEmbankment writes as CleanWater.ogv.
const SampleScene kWaterCloseUp{
    "CE-Embankment/closeups/CE-Embankment-WaterCU",
    {
        {"Picture", "CE-Embankment-WaterCU_water_f", 640, 340, 600, 420, kEmbankmentRiver, "layer=\"9\""},
        vao("WaterBackgroundIdle_VAO", 368, 380, kEmbankmentCloseUpStep),
        vao("DirtyWaterIdle_VAO", 368, 380, kEmbankmentCloseUpStep),
        vao("NeptuneDurtyStatueIdle_VAO", 420, 400, kEmbankmentCloseUpStep),
        vao("RemoveStatue_VAO", 420, 380, kEmbankmentCloseUpStep),
        vao("PartRemoveStatue_VAO", 420, 300, kEmbankmentCloseUpStep),
        {"MagicParticleObj", "dirt_PARTICLE", 368, 380, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"3\""},
        {"MovieObj", "CleanWater_VIDEO", 640, 340, 560, 315, 0, "movieName=\"CleanWater\" layer=\"2\""},
        {"CatcherClick", "CATHCER_ADD_WATER_ITEMS", 640, 340, 500, 360, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Holds the embankment's fourteen sound paths. writeEmbankment writes one file for each, so the
// list can grow without any other change.
const std::vector<const char*> kEmbankmentSounds = {
    "CE_Embankment/move_small_gold", "CE_Embankment/set_med_on_wood",   "CE_Embankment/make_coin",
    "CE_Embankment/tear_cloth",      "CE_Embankment/insert_cloth",      "CE_Embankment/put_fruit",
    "CE_Embankment/open_metal_box",  "CE_Embankment/click_stucked_metal", "CE_Embankment/take_medal",
    "CE_Embankment/insert_wood_hard", "CE_Embankment/barrel_water",     "CE_Embankment/click_wood",
    "CE_Embankment/heal_water",      "CE_Embankment/water_action_2"};

void writeEmbankment(SampleTree& tree)
{
    // Writes the main scene first and then the seven close-ups in the listed order, with each
    // table reached through a pointer rather than copied.
    for (const SampleScene* scene : {&kEmbankmentScene, &kMintPressCloseUp, &kTentCloseUp, &kBasketCloseUp,
                                     &kNicheCloseUp, &kLampCloseUp, &kEmbankmentBarrelCloseUp, &kWaterCloseUp})
        writeSampleScene(tree, *scene);
    // All fourteen sounds are written with one shared setting, and kSceneSoundSeconds comes from
    // the shared headers.
    writeSceneSoundEffects(tree, kEmbankmentSounds, {380.0, 40.0, kSceneSoundSeconds});
    // The voices rise by 20 from 220, so Mary_1, Mary_1-2, Mary_1-3 and Mary_2 get 220, 240, 260
    // and 280. Their second tones, at 1.5 times that pitch, come out as 330, 360, 390 and 420.
    double pitch = 220.0;
    for (const char* voice : {"Mary_1", "Mary_1-2", "Mary_1-3", "Mary_2"}) {
        // The std::string prefix makes the + chain build a string, since two char pointers cannot
        // be added directly. Mary_1-2, for example, becomes Res/Sounds/voices/Mary_1-2.ogg.
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/voices/") + voice + ".ogg"),
                                 {2, 44100, {pitch, pitch * 1.5}, 0.2}, 1.5);
        // Raising the pitch after each write keeps the four voices audibly distinct from one
        // another.
        pitch += 20.0;
    }
    // The music takes the Monash name of the main scene's MovieObj, and its two tones, 150 and
    // 225, are again in a 2:3 ratio.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/Monash.ogg"), {2, 44100, {150.0, 225.0}, 0.15}, 2.0);
    writeLabelledMovie(tree, "Res/Scenes/CE-Embankment/video/Monash.ogv", "The embankment", 2);
    writeLabelledMovie(tree, "Res/Scenes/CE-Embankment/video/CleanWater.ogv", "The water clears", 2);
    // Unlike the deck, which passes a full path to writeSmellFlightEffect, the two water smells go
    // through writeSmellFlight with a name and the shared _fly suffix.
    writeSmellFlight(tree, "CE_DirtyWater", "_fly");
    writeSmellFlight(tree, "CE_CleanWater", "_fly");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kEmbankmentTopic(kSceneRank + 1, "scene CE-Embankment", writeEmbankment);

} // namespace
} // namespace sampledata
