// The cliff (locations/chapter3/CH3_Cliff.h): the smoking fire and its smell, the fireplace, the
// lute with the recipe and the cord seen from afar, the edge where the rope ladder hangs down to the
// caves, the altar of its mini-game, the stone face that opens onto the ruin's hidden-object scene
// and the town in the distance; the fireplace's, the lute's and the ladder's close-ups, the texts,
// the sounds and the smell's flight.

#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kCliffSky = KImage::pixel(120, 160, 200, 255);
constexpr uint32_t kCliffRock = KImage::pixel(110, 105, 95, 255);
constexpr uint32_t kCliffEmber = KImage::pixel(200, 90, 40, 255);
constexpr uint32_t kCliffWood = KImage::pixel(140, 95, 55, 255);
constexpr uint32_t kCliffPaper = KImage::pixel(220, 210, 170, 255);
constexpr uint32_t kCliffRope = KImage::pixel(170, 140, 90, 255);
constexpr uint32_t kCliffDark = KImage::pixel(30, 30, 35, 255);

const SampleScene kCliffScene{
    "CH3-Cliff",
    {
        picture("CH3-Cliff_background_f", 640, 384, 1280, 768, kCliffSky, "layer=\"31\""),
        // The town in the distance.
        picture("CH3-Cliff_city_f", 1080, 160, 240, 100, kPanelBlue, "layer=\"28\""),
        {"CatcherClick", "CATHCER_BB_CITY", 1080, 160, 240, 100, 0, "layer=\"5\""},
        // The fire with its smoke, and the fireplace behind the smell.
        picture("CH3-Cliff_fireplace_f", 420, 470, 160, 110, kCliffRock, "layer=\"25\""),
        sparkleBurst("CLIFF", 420, 380),
        {"CatcherClick", "CATHCER_SMELL", 420, 380, 110, 80, 0, "layer=\"4\""},
        {"CatcherCloseUp", "CATCHER_CU_FIRE_PLACE", 420, 470, 160, 110, 0,
         "closeUpId=\"CH3-Cliff-FirePlaceCU\" frameType=\"square\" layer=\"2\""},
        // The lute, with the recipe and the cord as seen from here.
        picture("CH3-Cliff_lute_f", 220, 560, 150, 90, kCliffWood, "layer=\"25\""),
        picture("CH3-Cliff_recept-05-elixir-of-fire_f", 180, 540, 50, 40, kCliffPaper, "layer=\"20\""),
        picture("CH3-Cliff_CH3-CORD_f", 250, 560, 70, 14, kCliffRope, "layer=\"20\""),
        {"CatcherCloseUp", "CATCHER_CU_LUTE", 220, 560, 150, 90, 0,
         "closeUpId=\"CH3-Cliff-LuteCU\" frameType=\"square\" layer=\"2\""},
        // The edge, the rope ladder over it and the way down to the caves.
        picture("CH3-Cliff_edge_f", 450, 280, 140, 100, kCliffRock, "layer=\"25\""),
        picture("CH3-Cliff_rope-stair-patch_f", 450, 280, 50, 100, kCliffRope, "layer=\"20\""),
        {"CatcherCloseUp", "CATCHER_CU_LADDER", 450, 280, 140, 100, 0,
         "closeUpId=\"CH3-Cliff-LadderCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_CAVE", 450, 280, 140, 100, 0,
         "sceneId=\"CH3-Caves\" transitToSceneActivator=\"\" teleportDirection=\"2\" layer=\"6\""},
        // The altar of the mini-game, dark until the game is begun.
        picture("CH3-Cliff_altar_f", 800, 250, 160, 120, kCliffRock, "layer=\"25\""),
        picture("CH3-Cliff_mg-notactive-patch_f", 800, 250, 150, 110, kCliffDark, "layer=\"20\""),
        {"CatcherTeleport", "CATHCER_TELEPORT_ALTARY_MG", 800, 250, 160, 120, 0,
         "sceneId=\"CH3-Cliff-AltarMG2\" zoom=\"\" layer=\"5\""},
        // The stone face, which the altar's win opens onto the ruin.
        picture("CH3-Cliff_stone-face_f", 1000, 420, 170, 220, kCliffRock, "layer=\"25\""),
        {"VertexAnimObj", "CAVEOPENS_VAO", 1000, 420, 0, 0, 0,
         "animName=\"door\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"22\""},
        {"CatcherClick", "CATHCER_STONE_FACE", 1000, 420, 170, 220, 0, "layer=\"5\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_CH3_CLIFF_HO", 1000, 420, 170, 220, 0,
         "sceneId=\"CH3-Cliff-RuinHO\" zoom=\"\" layer=\"6\""},
        // The way back to the forest at the left edge (the bottom one lies under the inventory
        // strip), named as the registered scenes name theirs.
        picture("CH3-Cliff_way-back_f", 80, 450, 120, 200, kPanelBrown, "layer=\"10\""),
        {"CatcherTeleport", "GO_BACK", 80, 450, 120, 200, 0,
         "sceneId=\"CH3-ArdenneForest\" teleportDirection=\"4\" layer=\"2\""},
    },
    {
        {"BB_CH3_CLIFF_SMELL_SMOKE", "Smoke. Someone was here not long ago."},
        {"BB_CH3_CLIFF_BB_CITY", "A town far below."},
        {"BB_CH3_CLIFF_STONE_FACE", "A face carved into the rock."},
        {"BB_CH3_CLIFF_OPEN_FAKEL", "The fire still burns."},
        {"BB_CH3_CLIFF_USE_FAKEL", "I could light something here."},
        {"BB_CH3_CLIFF_USE_FAKEL_UNICAL", "The torch needs resin to burn."},
        {"BB_CH3_CLIFF_OPEN_BANDURA", "An old lute."},
        {"BB_CH3_CLIFF_TAKE_GORD", "The pegs hold the cord fast."},
        {"BB_CH3_CLIFF_OPEN_LANDDER", "A sheer drop."},
        {"BB_CH3_CLIFF_USE_ROPE-LADDER", "I need something to climb down with."},
    },
    {},
};

const SampleScene kFirePlaceCloseUp{
    "CH3-Cliff/closeups/CH3-Cliff-FirePlaceCU",
    {
        picture("CH3-Cliff-FirePlaceCU_fireplace_f", 640, 340, 560, 420, kCliffRock, "layer=\"9\""),
        {"VertexAnimObj", "TORCH_VAO", 640, 320, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"5\""},
        sparkleBurst("FIRE", 640, 420),
        sparkleBurst("DUST_FIRE", 640, 450),
        picture("CH3-Cliff-FirePlaceCU_embers_f", 640, 450, 200, 60, kCliffEmber, "layer=\"8\""),
        {"CatcherClick", "CATHCER_FAKEL", 640, 420, 240, 140, 0, "layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kLuteCloseUp{
    "CH3-Cliff/closeups/CH3-Cliff-LuteCU",
    {
        picture("CH3-Cliff-LuteCU_lute_f", 640, 340, 560, 420, kCliffWood, "layer=\"9\""),
        picture("CH3-Cliff-LuteCU_kolky-top-1_f", 480, 220, 50, 30, kCliffRope, "layer=\"6\""),
        picture("CH3-Cliff-LuteCU_kolky-top-2_f", 480, 220, 30, 50, kCliffWood, "layer=\"6\""),
        picture("CH3-Cliff-LuteCU_kolky-bottom-1_f", 480, 290, 50, 30, kCliffRope, "layer=\"6\""),
        picture("CH3-Cliff-LuteCU_kolky-bottom-2_f", 480, 290, 30, 50, kCliffWood, "layer=\"6\""),
        picture("inv_CH3-CORD_o", 640, 320, 260, 16, kCliffRope, "layer=\"6\""),
        picture("CH3-Cliff-LuteCU_recept-05-elixir-of-fire_f", 820, 470, 110, 80, kCliffPaper, "layer=\"6\""),
        {"PickUpObj", "inv_CH3-ACORNS_o", 480, 470, 90, 60, kPanelGreen, "layer=\"4\""},
        {"CatcherClick", "CATHCER_KILKI_TOP", 480, 220, 60, 60, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_KILKI_BOOTOM", 480, 290, 60, 60, 0, "layer=\"1\""},
        {"CatcherClick", "CATHCER_CORD", 660, 320, 240, 40, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_TAKE_RECIPE_FIRE", 820, 470, 110, 80, 0, "layer=\"2\""},
    },
    {},
    {},
};

const SampleScene kCliffLadderCloseUp{
    "CH3-Cliff/closeups/CH3-Cliff-LadderCU",
    {
        picture("CH3-Cliff-LadderCU_edge_f", 640, 340, 560, 420, kCliffRock, "layer=\"9\""),
        picture("CH3-Cliff-LadderCU_rope-stair_f", 640, 380, 120, 300, kCliffRope, "layer=\"6\""),
        {"CatcherClick", "CATHCER_USE_ROPE_LANDDER", 640, 300, 200, 160, 0, "layer=\"2\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_CAVE", 640, 440, 160, 160, 0,
         "sceneId=\"CH3-Caves\" teleportDirection=\"2\" layer=\"1\""},
    },
    {},
    {},
};

const std::vector<const char*> kCliffSounds = {"CH3_Cliff/open_secret_rock", "CH3_Cliff/put_ladder",
                                          "CH3_Cliff/click_guitar",     "CH3_Cliff/ignite_torch",
                                          "CH3_Cliff/click_fireplace",  "CH3_Cliff/fireplace"};

void writeCliff(SampleTree& tree)
{
    for (const SampleScene* scene : {&kCliffScene, &kFirePlaceCloseUp, &kLuteCloseUp, &kCliffLadderCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kCliffSounds, {500.0, 40.0, kSceneSoundSeconds});
    writeSmellFlight(tree, "CH3-Cliff", "_SmellSmok");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kCliffTopic(kSceneRank + 1, "scene CH3-Cliff", writeCliff);

} // namespace
} // namespace sampledata
