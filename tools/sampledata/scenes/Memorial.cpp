// The memorial (locations/bonus/CE_Memorial.h): the statues of Van Dyck, Galileo, Newton and
// Shakespeare and the net, each with its close-up; the plates before the way to the pairs game, the
// ways into the two hidden-object scenes, the raven's fall, the rose and smell 0; its texts, sounds,
// ambient loop and the flight of its smell.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

// Flat fill colours for the memorial's pictures, each fully opaque with alpha 255. The square's
// colour serves both the main background and the ground of the net close-up, so changing it
// changes both.
constexpr uint32_t kMemorialSquare = KImage::pixel(95, 100, 90, 255);
constexpr uint32_t kMemorialStone = KImage::pixel(150, 145, 135, 255);
constexpr uint32_t kMemorialBronze = KImage::pixel(140, 95, 50, 255);
constexpr uint32_t kMemorialWood = KImage::pixel(110, 75, 40, 255);
constexpr uint32_t kMemorialRope = KImage::pixel(200, 180, 120, 255);
// The glass colour fills the flask patch in the main scene and again in the net close-up, so the
// two views of the flask stay alike.
constexpr uint32_t kMemorialGlass = KImage::pixel(170, 210, 230, 255);
constexpr uint32_t kApple = KImage::pixel(200, 40, 40, 255);
constexpr uint32_t kMemorialRose = KImage::pixel(180, 20, 50, 255);
// Used only for the slot in Shakespeare's pedestal.
constexpr uint32_t kMemorialLeather = KImage::pixel(90, 50, 30, 255);

// Shown on a resting frame until played.
constexpr char kMemorialResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"11\"";
// The same attributes as kMemorialResting except the layer, 4 instead of 11. This fits the
// animation into a close-up, whose background sits at 9 and whose catchers sit at 2 and 3.
constexpr char kMemorialCloseUpStep[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"4\"";
// The layer shared by the patches in the main scene. The latch over the tube is set one higher, at
// 21, on the same point as its tube patch.
constexpr char kStill[] = "layer=\"20\"";
// The layer for the patches in the close-ups: below the close-up backgrounds at 9 and above the
// catchers at 2 and 3.
constexpr char kCloseUpStill[] = "layer=\"7\"";

// Each statue catcher's closeUpId matches the last part of a close-up key below. For example,
// "CE-Memorial-VanDyckCU" opens "CE-Memorial/closeups/CE-Memorial-VanDyckCU", so renaming one
// means renaming the other. The texts give each statue an _OPEN and a _CLICK line. The two plate
// animations stand at x 600 and 680, one on each side of the pairs-game teleport at 640.
const SampleScene kMemorialScene{
    "CE-Memorial",
    {
        {"Picture", "CE-Memorial_background_f", 640, 384, 1280, 768, kMemorialSquare, "layer=\"31\""},
        // Van Dyck, his brush and the tube where the latch sits.
        {"Picture", "CE-Memorial_brush_f", 140, 250, 60, 20, kMemorialWood, kStill},
        {"Picture", "CE-Memorial_tube-patch_f", 140, 330, 40, 40, kMemorialStone, kStill},
        {"Picture", "CE-Memorial_latch-tube_f", 140, 330, 30, 30, kMemorialBronze, "layer=\"21\""},
        {"CatcherCloseUp", "CATCHER_CU_VANDYCK", 140, 300, 130, 200, 0,
         "closeUpId=\"CE-Memorial-VanDyckCU\" frameType=\"square\" layer=\"2\""},
        // Galileo without his globe.
        {"Picture", "CE-Memorial_globe-patch_f", 340, 250, 50, 50, kMemorialStone, kStill},
        {"CatcherCloseUp", "CATCHER_CU_GALILEO", 340, 300, 130, 200, 0,
         "closeUpId=\"CE-Memorial-GalileoCU\" frameType=\"square\" layer=\"2\""},
        // The net over the flask.
        {"Picture", "CE-Memorial_bulb-patch_f", 1150, 560, 40, 60, kMemorialGlass, kStill},
        {"CatcherCloseUp", "CATCHER_CU_NET", 1150, 560, 130, 110, 0,
         "closeUpId=\"CE-Memorial-NetCU\" frameType=\"square\" layer=\"2\""},
        // Newton without his apple, and the plates that clear the way to the pairs game.
        {"Picture", "CE-Memorial_apple-patch_f", 640, 180, 40, 40, kMemorialStone, kStill},
        {"CatcherCloseUp", "CATCHER_CU_NEWTON", 640, 200, 140, 120, 0,
         "closeUpId=\"CE-Memorial-NewtonCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_MG", 640, 360, 160, 90, 0,
         "sceneId=\"CE-Memorial-NewtonMG\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"6\""},
        {"VertexAnimObj", "PLATESARELEAVINGOUT01_VAO", 600, 360, 0, 0, 0, kMemorialResting},
        {"VertexAnimObj", "PLATESARELEAVINGOUT02_VAO", 680, 360, 0, 0, 0, kMemorialResting},
        {"CatcherTeleport", "CATHCER_TELEPORT_HO_NEWTON", 640, 470, 200, 80, 0,
         "sceneId=\"CE-Memorial-NewtonHO\" teleportDirection=\"8\" layer=\"6\""},
        // Shakespeare without his book, with the raven above him that falls to the ground.
        {"Picture", "CE-Memorial_book-patch_f", 900, 260, 50, 40, kMemorialStone, kStill},
        {"CatcherCloseUp", "CATCHER_CU_SHAKESPEARE", 900, 280, 130, 200, 0,
         "closeUpId=\"CE-Memorial-ShakespeareCU\" frameType=\"square\" layer=\"2\""},
        {"VertexAnimObj", "RAVENFALLS_VAO", 900, 150, 0, 0, 0, kMemorialResting},
        {"CatcherClick", "CATHCER_RAVEN", 960, 460, 90, 70, 0, "layer=\"5\""},
        // The memorial's own hidden-object scene.
        {"CatcherTeleport", "CATHCER_TELEPORT_HO_MEMORIAL", 380, 520, 200, 100, 0,
         "sceneId=\"CE-Memorial-MemorialHO\" teleportDirection=\"8\" layer=\"6\""},
        // The rose at the foot of the memorial.
        {"PickUpObj", "inv_CE-RED-ROSE_o", 800, 600, 70, 40, kMemorialRose, "layer=\"5\""},
        // The smell over the flower beds.
        {"MagicParticleObj", "SMEELS_PALTICLE", 1100, 200, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"4\""},
        {"CatcherClick", "CATCHER_SMELL", 1100, 200, 140, 100, 0, "layer=\"5\""},
    },
    {
        {"BB_CE_MEMORIAL_VANDYCK_CU_OPEN", "Van Dyck, with an empty hand."},
        {"BB_CE_MEMORIAL_VANDYCK_CU_CLICK", "A painter without his brush."},
        {"BB_CE_MEMORIAL_GALILEO_CU_OPEN", "Galileo, holding nothing."},
        {"BB_CE_MEMORIAL_GALILEO_CU_CLICK", "Something round belongs in his hands."},
        {"BB_CE_MEMORIAL_NET_CU_OPEN", "A flask caught behind a net."},
        {"BB_CE_MEMORIAL_NET_CU_CLICK", "The net is too tough to tear by hand."},
        {"BB_CE_MEMORIAL_NEWTON_CU_OPEN", "Newton, his hand held up."},
        {"BB_CE_MEMORIAL_NEWTON_CU_CLICK", "He seems to wait for something to fall."},
        {"BB_CE_MEMORIAL_SHAKESPEARE_CU_OPEN", "Shakespeare, with a slot in his pedestal."},
        {"BB_CE_MEMORIAL_SHAKESPEARE_CU_CLICK", "A book would fit in the slot."},
        {"BB_CE_MEMORIAL_SMELL_CLICK", "Flowers. I need something to catch their scent in."},
    },
    {},
};

// The hand without the brush and the hand with it share one rectangle and one layer, as two states
// of the same hand. The take catcher sits apart from them at 760,440, so the two clicks never
// share a point.
const SampleScene kVanDyckCloseUp{
    "CE-Memorial/closeups/CE-Memorial-VanDyckCU",
    {
        {"Picture", "CE-Memorial-VanDyckCU_statue_f", 640, 340, 600, 420, kMemorialStone, "layer=\"9\""},
        {"Picture", "CE-Memorial-VanDyckCU_hand-without-brush_f", 560, 300, 120, 80, kMemorialStone, kCloseUpStill},
        {"Picture", "CE-Memorial-VanDyckCU_hand-brush_f", 560, 300, 120, 80, kMemorialBronze, kCloseUpStill},
        {"Picture", "CE-Memorial-VanDyckCU_brush_f", 560, 260, 140, 30, kMemorialWood, "layer=\"6\""},
        {"Picture", "CE-Memorial-VanDyckCU_brush-patch_f", 600, 300, 60, 40, kMemorialWood, "layer=\"6\""},
        {"CatcherClick", "CATHCER_VANDYCK_CLICK", 560, 300, 160, 120, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_VANDYCK_TAKEITEM", 760, 440, 120, 100, 0, "layer=\"3\""},
    },
    {},
    {},
};

// The hop patch, the plate animation and the take catcher are all centred on 740,420. The click
// catcher stays over the globe patch at 560,280.
const SampleScene kGalileoCloseUp{
    "CE-Memorial/closeups/CE-Memorial-GalileoCU",
    {
        {"Picture", "CE-Memorial-GalileoCU_statue_f", 640, 340, 600, 420, kMemorialStone, "layer=\"9\""},
        {"Picture", "CE-Memorial-GalileoCU_globus-patch_f", 560, 280, 100, 100, kMemorialStone, kCloseUpStill},
        {"Picture", "CE-Memorial-GalileoCU_hop-patch_f", 740, 420, 120, 60, kMemorialStone, kCloseUpStill},
        {"VertexAnimObj", "PLATELEAVES_VAO", 740, 420, 0, 0, 0, kMemorialCloseUpStep},
        {"CatcherClick", "CATHCER_GALILEO_CLICK", 560, 280, 140, 140, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_GALILEO_TAKE", 740, 420, 160, 100, 0, "layer=\"3\""},
    },
    {},
    {},
};

// The whole net, the broken net and the click catcher all cover one 360 by 260 rectangle centred
// on 640,340. The take catcher is narrower and sits over the flask patch at 640,360.
const SampleScene kNetCloseUp{
    "CE-Memorial/closeups/CE-Memorial-NetCU",
    {
        {"Picture", "CE-Memorial-NetCU_ground_f", 640, 340, 600, 420, kMemorialSquare, "layer=\"9\""},
        {"Picture", "CE-Memorial-NetCU_bulb-patch_f", 640, 360, 80, 120, kMemorialGlass, "layer=\"8\""},
        {"Picture", "CE-Memorial-NetCU_net-01_f", 640, 340, 360, 260, kMemorialRope, kCloseUpStill},
        {"Picture", "CE-Memorial-NetCU_net-02_f", 640, 340, 300, 200, kMemorialRope, "layer=\"6\""},
        {"Picture", "CE-Memorial-NetCU_broken-net_f", 640, 340, 360, 260, kMemorialRope, kCloseUpStill},
        {"VertexAnimObj", "SHEARSCUTGRID_VAO", 640, 340, 0, 0, 0, kMemorialCloseUpStep},
        {"CatcherClick", "CATHCER_NET_CLICK", 640, 340, 360, 260, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_NET_TAKE", 640, 360, 120, 140, 0, "layer=\"3\""},
    },
    {},
    {},
};

// The apple lies at 765,360, 40 pixels above the centre of the raised hand at 765,400. Only the
// click catcher covers them both.
const SampleScene kNewtonCloseUp{
    "CE-Memorial/closeups/CE-Memorial-NewtonCU",
    {
        {"Picture", "CE-Memorial-NewtonCU_statue_f", 640, 340, 600, 420, kMemorialStone, "layer=\"9\""},
        {"Picture", "CE-Memorial-NewtonCU_hand-up_f", 765, 400, 120, 120, kMemorialStone, kCloseUpStill},
        {"Picture", "CE-Memorial-NewtonCU_apple_f", 765, 360, 50, 50, kApple, "layer=\"6\""},
        // The arm's animation stays inside the statue's frame.
        {"VertexAnimObj", "HANDGOES_VAO", 765, 438, 0, 0, 0, kMemorialCloseUpStep},
        {"CatcherClick", "CATHCER_NEWTON_CLICK", 765, 400, 160, 160, 0, "layer=\"2\""},
    },
    {},
    {},
};

// Only one catcher sits here, over the slot, so this close-up has a click but no take.
const SampleScene kShakespeareCloseUp{
    "CE-Memorial/closeups/CE-Memorial-ShakespeareCU",
    {
        {"Picture", "CE-Memorial-ShakespeareCU_statue_f", 640, 340, 600, 420, kMemorialStone, "layer=\"9\""},
        {"Picture", "CE-Memorial-ShakespeareCU_slot_f", 640, 420, 160, 60, kMemorialLeather, kCloseUpStill},
        {"CatcherClick", "CATHCER_SHAKESPEARE_CLICK", 640, 420, 200, 100, 0, "layer=\"2\""},
    },
    {},
    {},
};

// Seven sound names, written as they stand. All of them pass through the same helper call in
// writeMemorial, so they share one tone setting.
const std::vector<const char*> kMemorialSounds = {"CE_Memorial/insert_brush",  "CE_Memorial/cut_ropes",
                                          "CE_Memorial/clcik_rope",    "CE_Memorial/globe_insert",
                                          "CE_Memorial/click_statue",  "CE_Memorial/insert_apple",
                                          "CE_Memorial/insert_stone_in_statue"};

// Run by the registration below at kSceneRank + 1, so it writes after the registered scenes and
// replaces their minimal folder for this key.
void writeMemorial(SampleTree& tree)
{
    // The loop goes over pointers, so the six scene tables are not copied. The main scene is
    // written before its close-ups, whose keys lie in folders under its own key.
    for (const SampleScene* scene :
         {&kMemorialScene, &kVanDyckCloseUp, &kGalileoCloseUp, &kNetCloseUp, &kNewtonCloseUp, &kShakespeareCloseUp})
        writeSampleScene(tree, *scene);
    // The same tone setting that the medical tent uses for its sounds: 350.0, 40.0 and
    // kSceneSoundSeconds.
    writeSceneSoundEffects(tree, kMemorialSounds, {350.0, 40.0, kSceneSoundSeconds});
    // The ambient loop does not go through the scene-sound helper. It is an Ogg tone written
    // straight to its path in the tree, with its own settings and a length argument of 2.0.
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients/small_city.ogg"), {2, 44100, {130.0, 165.0}, 0.15},
                             2.0);
    // The smell's flight effect, under the Smeels folder and spelled as the path stands.
    writeSmellFlightEffect(tree, "Smeels/CE-Memorial_fly");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kMemorialTopic(kSceneRank + 1, "scene CE-Memorial", writeMemorial);

} // namespace
} // namespace sampledata
