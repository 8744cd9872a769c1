// The stable (locations/chapter3/CH3_Stable.h): the cart before the door with its missing wheel and
// linchpin, the door, the hay over the way into the hidden-object scene, the horse, the lady's picture
// and the grass; its six close-ups, its texts, the sounds its code plays, its ambient loops, the
// voice and the video of the ride.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kStraw = KImage::pixel(190, 160, 80, 255);
constexpr uint32_t kStableWood = KImage::pixel(110, 75, 45, 255);
constexpr uint32_t kStableIron = KImage::pixel(80, 80, 90, 255);
constexpr uint32_t kStableHorse = KImage::pixel(140, 95, 60, 255);
constexpr uint32_t kStableLeather = KImage::pixel(90, 50, 30, 255);
constexpr uint32_t kStableChalk = KImage::pixel(235, 235, 225, 255);

constexpr SceneObject closeUpBackground(const char* id, uint32_t colour)
{
    return {"Picture", id, 640, 340, 560, 420, colour, "layer=\"9\""};
}
constexpr SceneObject resting(const char* id, const char* animation, float x, float y)
{
    return {"VertexAnimObj", id, x, y, 0, 0, 0, animation};
}
constexpr char kRestingStep[] = "animName=\"toolstep\" playType=\"firstframe\" changeDefaultPos=\"\" layer=\"18\"";
constexpr char kRestingDoor[] = "animName=\"door\" playType=\"firstframe\" changeDefaultPos=\"\" layer=\"21\"";
constexpr char kStablePlayedStep[] = "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"4\"";
constexpr char kBreathing[] = "animName=\"cloth\" looped=\"\" changeDefaultPos=\"\" layer=\"5\"";
constexpr char kStraws[] = "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"3\"";

const SampleScene kStableScene{
    "CH3-Stable",
    {
        {"Picture", "CH3-Stable_background_f", 640, 384, 1280, 768, kStableWood, "layer=\"31\""},
        // The way back to the hippodrome at the left edge (the back zone at the bottom lies under the
        // inventory strip), named as the registered scenes name theirs.
        {"Picture", "CH3-Stable_way-back_f", 80, 450, 120, 200, kPanelBrown, "layer=\"10\""},
        {"CatcherTeleport", "GO_BACK", 80, 450, 120, 200, 0,
         "sceneId=\"CH3-Hippodrome\" teleportDirection=\"4\" layer=\"2\""},
        // The wall at the right edge, beside where the close-ups open.
        {"Picture", "CH3-Stable_wall_f", 1230, 200, 80, 200, kPanelBrown, "layer=\"24\""},
        // The cart before the door, its wheel and linchpin missing; it rolls away once mended.
        {"Picture", "CH3-Stable_telega_f", 420, 430, 260, 160, kStableWood, "layer=\"23\""},
        {"Picture", "CH3-Stable_telega-nonweel_f", 340, 470, 90, 90, kPanelBrown, "layer=\"20\""},
        {"Picture", "CH3-Stable_chop_f", 340, 470, 24, 24, kStableIron, "layer=\"19\""},
        resting("RollingCart_VAO", kRestingStep, 420, 430),
        {"CatcherCloseUp", "CATCHER_CART_CU", 420, 430, 260, 160, 0,
         "closeUpId=\"CH3-Stable-CartCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherClick", "CATCHER_CLICK_TELEGA", 420, 430, 260, 160, 0, "layer=\"6\""},
        {"CatcherClick", "CATCHER_CLICK_TELEGA_BBT", 590, 480, 80, 60, 0, "layer=\"5\""},
        // The door behind the cart.
        resting("StableDoor_VAO", kRestingDoor, 660, 280),
        {"CatcherClick", "CATCHER_CLICK_DOOR", 660, 280, 110, 190, 0, "layer=\"7\""},
        // The horse, out of reach while the cart stands before the door.
        {"Picture", "CH3-Stable_horse_f", 880, 300, 160, 180, kStableHorse, "layer=\"22\""},
        {"CatcherCloseUp", "CATCHER_HORSE_CU", 880, 300, 160, 180, 0,
         "closeUpId=\"CH3-Stable-HorseCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherClick", "CATCHER_CLICK_HORSE_BBT", 880, 300, 160, 180, 0, "layer=\"4\""},
        // The lady's picture on the wall, with the chalk's mark below once it is taken.
        {"Picture", "CH3-Stable_lady_f", 160, 220, 130, 150, kPanelPlum, "layer=\"22\""},
        {"Picture", "CH3-Stable_patch_f", 160, 320, 60, 20, kStableChalk, "layer=\"21\""},
        {"CatcherCloseUp", "CATCHER_LADY_CU", 160, 220, 130, 150, 0,
         "closeUpId=\"CH3-Stable-LadyCU\" frameType=\"square\" layer=\"2\""},
        // The grass.
        {"Picture", "CH3-Stable_grass_f", 760, 560, 140, 70, kPanelGreen, "layer=\"22\""},
        {"CatcherCloseUp", "CATCHER_GRASS_CU", 760, 560, 140, 70, 0,
         "closeUpId=\"CH3-Stable-GrassCU\" frameType=\"square\" layer=\"2\""},
        // The hay over the way into the hidden-object scene.
        {"Picture", "CH3-Stable_hay_f", 1100, 480, 180, 120, kStraw, "layer=\"20\""},
        {"CatcherCloseUp", "CATCHER_HAY_CU", 1100, 480, 180, 120, 0,
         "closeUpId=\"CH3-Stable-HayCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherTeleport", "CATHCER_STABLE_HO", 1100, 380, 140, 60, 0,
         "sceneId=\"CH3-Stable-CapHO\" zoom=\"\" layer=\"5\""},
        {"CatcherClick", "CATCHER_CLICK_HO_BBT", 1100, 380, 140, 60, 0, "layer=\"4\""},
        // The ride.
        {"MovieObj", "GRASS_ROAD_MOV", 640, 384, 1280, 768, 0, "movieName=\"grass_road\" layer=\"1\""},
    },
    {
        {"BB_CH3_STABLE_TELEGA_BBT", "The cart stands right before the door."},
        {"BB_CH3_STABLE_HORSE_BBT", "I cannot get to the horse past the cart."},
        {"BB_CH3_STABLE_HO_BBT", "Something lies under the hay."},
        {"BB_CH3_STABLE_CART_OPEN_CU", "The cart has lost a wheel."},
        {"BB_CH3_STABLE_CART_EMPTY_CLICK", "A wheel is missing here."},
        {"BB_CH3_STABLE_CART_WHELL_EMPTY_CLICK", "The wheel needs its linchpin."},
        {"BB_CH3_STABLE_HAY_OPEN_CU", "A heap of old hay."},
        {"BB_CH3_STABLE_HAY_EMPTY_CLICK", "I need something to move the hay with."},
        {"BB_CH3_STABLE_HOSE_OPEN_CU", "A fine horse, but not ready to ride."},
        {"BB_CH3_STABLE_HOSE_MEASURE_EMPTY_CLICK", "I should know its size first."},
        {"BB_CH3_STABLE_HOSE_SADDLE_EMPTY_CLICK", "It needs a saddle."},
        {"BB_CH3_STABLE_HOSE_BRIDLE_EMPTY_CLICK", "It needs a bridle."},
        {"BB_CH3_STABLE_LADY_OPEN_CU", "A lady's portrait, and chalk beneath it."},
        {"BB_CH3_STABLE_LADY_LATTER_OPEN_CU", "A letter was hidden behind the chalk."},
        {"BB_CH3_STABLE_GRASS_OPEN_CU", "Fresh grass for the horse."},
        {"BB_CH3_STABLE_GRASS_CLICK", "The horse will eat on the way."},
        {"BB_CH3_STABLE_CUT_SCENE", "To the forest, as fast as the horse will go!"},
    },
    {},
};

// The wheel goes on the cart; the linchpin beside it is carried into the wheel.
const SampleScene kCartCloseUp{
    "CH3-Stable/closeups/CH3-Stable-CartCU",
    {
        closeUpBackground("CH3-Stable-CartCU_background_f", kStableWood),
        {"Picture", "CH3-Stable-CartCU_wheel_f", 540, 340, 200, 200, kStableIron, "layer=\"7\""},
        {"Picture", "CH3-Stable-CartCU_chop_f", 820, 470, 60, 40, kPanelGreen, "layer=\"5\""},
        {"VertexAnimObj", "ZatichkaVKoleso_VAO", 560, 340, 0, 0, 0, kStablePlayedStep},
        {"CatcherClick", "CATCHER_CLICK_WHEEL", 540, 340, 220, 220, 0, "layer=\"2\""},
        {"CatcherClick", "CATCHER_CLICK_CHOP", 560, 340, 80, 80, 0, "layer=\"1\""},
    },
    {},
    {},
};

// Two layers of hay, cleared one after the other while the prong works and the straw flies.
const SampleScene kHayCloseUp{
    "CH3-Stable/closeups/CH3-Stable-HayCU",
    {
        closeUpBackground("CH3-Stable-HayCU_background_f", kPanelBrown),
        {"Picture", "CH3-Stable-HayCU_hay-1_f", 600, 300, 300, 120, kStraw, "layer=\"7\""},
        {"Picture", "CH3-Stable-HayCU_hay-2_f", 600, 420, 300, 120, kStraw, "layer=\"6\""},
        {"VertexAnimObj", "ViliIGavnoseno_VAO", 600, 360, 0, 0, 0, kStablePlayedStep},
        {"MagicParticleObj", "Soloma1_PART", 600, 300, 0, 0, 0, kStraws},
        {"MagicParticleObj", "Soloma2_PART", 600, 420, 0, 0, 0, kStraws},
        {"CatcherClick", "CATCHER_CLICK_VILA", 600, 360, 360, 280, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The horse to measure, saddle and bridle; bridled, it breathes.
const SampleScene kHorseCloseUp{
    "CH3-Stable/closeups/CH3-Stable-HorseCU",
    {
        closeUpBackground("CH3-Stable-HorseCU_background_f", kPanelBrown),
        {"Picture", "CH3-Stable-HorseCU_horse_f", 660, 340, 320, 300, kStableHorse, "layer=\"8\""},
        {"Picture", "CH3-Stable-HorseCU_CH3-SADDLE_f", 680, 300, 160, 60, kStableLeather, "layer=\"6\""},
        {"Picture", "CH3-Stable-HorseCU_CH3-BRIDLE_f", 520, 240, 80, 60, kStableLeather, "layer=\"6\""},
        {"VertexAnimObj", "SizingHorse_VAO", 680, 400, 0, 0, 0, kStablePlayedStep},
        {"VertexAnimObj", "HorseCUBreath_VAO", 520, 250, 0, 0, 0, kBreathing},
        {"CatcherClick", "CATCHER_CLICK_MEASURE", 680, 420, 200, 70, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_CLICK_SADDLE", 680, 300, 200, 70, 0, "layer=\"1\""},
        {"CatcherClick", "CATCHER_CLICK_BRIDLE", 520, 220, 120, 90, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The lady's portrait: her chalk, and the letter behind it that opens close.
const SampleScene kLadyCloseUp{
    "CH3-Stable/closeups/CH3-Stable-LadyCU",
    {
        closeUpBackground("CH3-Stable-LadyCU_background_f", kPanelPlum),
        {"Picture", "CH3-Stable-LadyCU_letter_f", 560, 320, 160, 200, kStableChalk, "layer=\"6\""},
        {"Picture", "CH3-Stable-LadyCU_CH3-CHALK_o", 800, 460, 90, 30, kStableChalk, "layer=\"5\""},
        {"CatcherClick", "CATCHER_CLICK_CHALK", 800, 460, 110, 50, 0, "layer=\"1\""},
        {"CatcherCloseUp", "CATCHER_LEETER_CU", 560, 320, 160, 200, 0,
         "closeUpId=\"CH3-Stable-LadyCUnote\" frameType=\"square\" layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kStableLetterCloseUp{
    "CH3-Stable/closeups/CH3-Stable-LadyCUnote",
    {
        closeUpBackground("CH3-Stable-LadyCUnote_letter_f", kStableChalk),
        {"CatcherClick", "CATCHER_CLICK_LETTER", 640, 340, 400, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kGrassCloseUp{
    "CH3-Stable/closeups/CH3-Stable-GrassCU",
    {
        closeUpBackground("CH3-Stable-GrassCU_grass_f", kPanelGreen),
        {"CatcherClick", "CATCHER_CLICK_GRASS", 640, 340, 400, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

const std::vector<const char*> kStableSounds = {
    "ch3-stable/horse_loop",    "ch3-stable/move_cart",     "ch3-stable/click_cart",
    "ch3-stable/click_horse",   "ch3-stable/set_med_on_wood", "ch3-stable/measure_tape",
    "ch3-stable/insert_saddle", "ch3-stable/insert_stremina", "ch3-stable/hay_away",
    "ch3-stable/click_hay",     "ch3-stable/insert_handle"};

void writeStable(SampleTree& tree)
{
    for (const SampleScene* scene :
         {&kStableScene, &kCartCloseUp, &kHayCloseUp, &kHorseCloseUp, &kLadyCloseUp, &kStableLetterCloseUp, &kGrassCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kStableSounds, {360.0, 40.0, kSceneSoundSeconds});
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/interior_ambience.ogg"),
                             {2, 44100, {110.0, 140.0}, 0.15}, 2.0);
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/Doroga_v_Grass-01.ogg"), {2, 44100, {150.0, 190.0}, 0.2}, 2.0);
    oggwriter::writeToneFile(tree.at("Res/Sounds/voices/MC_8.ogg"), {2, 44100, {260.0, 330.0}, 0.2}, 1.0);
    writeLabelledMovie(tree, "Res/Scenes/CH3-Stable/video/grass_road.ogv", "The ride to the forest", 2);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kStableTopic(kSceneRank + 1, "scene CH3-Stable", writeStable);

} // namespace
} // namespace sampledata
