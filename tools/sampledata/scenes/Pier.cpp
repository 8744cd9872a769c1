// The pier (locations/bonus/CE_Pier.h): the fruit machine, the chest with its roses and waybill, the
// shoal, the boat with its box and the entry to its game, the ladder to the ship deck, the whaling
// gun, the bridge that collapses and the iodine smell over the flower, with their close-ups; its
// texts, sounds, the bridge's video and voice, the gun's video and the flight of its smell.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

// Colours of the pier and its close-ups. Each one fills every row that names it, across all eight
// tables.
constexpr uint32_t kPierSea = KImage::pixel(50, 80, 110, 255);
constexpr uint32_t kPierWood = KImage::pixel(120, 85, 50, 255);
constexpr uint32_t kPierIron = KImage::pixel(95, 95, 105, 255);
constexpr uint32_t kPierBrass = KImage::pixel(200, 160, 60, 255);
constexpr uint32_t kPierCanvas = KImage::pixel(180, 170, 130, 255);
constexpr uint32_t kPierRose = KImage::pixel(200, 40, 60, 255);
constexpr uint32_t kPierWhite = KImage::pixel(235, 235, 230, 255);
constexpr uint32_t kPierPaper = KImage::pixel(225, 215, 180, 255);
constexpr uint32_t kPierFruit = KImage::pixel(240, 170, 40, 255);
constexpr uint32_t kPierRope = KImage::pixel(200, 180, 120, 255);

// A close-up's picture, the whole of its frame.
constexpr SceneObject closeUpPicture(const char* id, uint32_t colour)
{
    // Every close-up built with this helper gets a 600 by 420 background at 640,340, spanning x
    // 340 to 940 and y 130 to 550, on layer 9. The rows placed on it stay within that box. For
    // example, the ladder's lower picture (500,430, 240 high) ends exactly at y 550, and the
    // whaling gun's banana pickup ends at 540. The note close-up does not use the helper; its
    // waybill also sits at 640,340 on layer 9, but it is 460 by 340.
    return {"Picture", id, 640, 340, 600, 420, colour, "layer=\"9\""};
}
// Shown on a resting frame until played.
constexpr char kPierResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"11\"";
// Same as kPierResting but on layer 4, for the vao() rows inside close-ups. kPierResting's layer
// 11 serves only the boat VAO in the pier scene.
constexpr char kPierCloseUpStep[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"4\"";
// Used only by ShotOfTheMechanism. The smell particle writes its own string, which adds
// playAlways.
constexpr char kParticles[] = "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"4\"";

// CATHCER_CLICK_TELEPORT_FORWARD and CATHCER_CLICK_DESTROY_INFO share one rectangle and layer 4.
// The abbey-street teleport (984,209, 140 by 120, layer 3) lies within it. The ladder's close-up
// opener (layer 2) and deck teleport (layer 3) have the same size, one pixel apart in x. Each
// closeUpId names a close-up table below, except CE-Pier-ChestCU-note, which is opened only from
// inside the chest close-up. The full-frame Backmost movie matches Backmost.ogv in writePier. In
// the texts, CATHCER_CLICK_ABATSTVO_INFO reuses its catcher's row name as its key, while the
// others use CE_PIER_ keys.
const SampleScene kPierScene{
    "CE-Pier",
    {
        picture("CE-Pier_background_f", 640, 384, 1280, 768, kPierSea, "layer=\"31\""),
        {"MovieObj", "Backmost", 640, 384, 1280, 768, 0, "movieName=\"Backmost\" layer=\"1\""},
        // The bridge ahead, the way to the abbey street once the boat has gone, and the abbey beyond.
        picture("CE-Pier_bridge-broken_f", 980, 230, 220, 120, kPierWood, "layer=\"20\""),
        picture("CE-Pier_bridge-chain-patch_f", 980, 160, 220, 24, kPierIron, "layer=\"19\""),
        click("CATHCER_CLICK_TELEPORT_FORWARD", 980, 220, 180, 140, "layer=\"4\""),
        click("CATHCER_CLICK_DESTROY_INFO", 980, 220, 180, 140, "layer=\"4\""),
        {"CatcherTeleport", "CATHCER_TELEPORT_TO_ABBEY_STREET", 984, 209, 140, 120, 0,
         "sceneId=\"CE-AbbeyStreet\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"3\""},
        click("CATHCER_CLICK_ABATSTVO_INFO", 1150, 90, 200, 120, "layer=\"5\""),
        // The ladder up to the ship deck.
        picture("CE-Pier_ladder-up_f", 460, 250, 60, 140, kPierWood, "layer=\"20\""),
        picture("CE-Pier_ladder-down_f", 460, 320, 60, 240, kPierWood, "layer=\"20\""),
        {"MagicParticleObj", "ShotOfTheMechanism", 460, 200, 0, 0, 0, kParticles},
        closeUpOpener("CATCHER_CLOSEUP_LADDER", 460, 250, 100, 160,
                      "closeUpId=\"CE-Pier-LadderCU\" frameType=\"square\" layer=\"2\""),
        {"CatcherTeleport", "CATHCER_TELEPORT_TO_DECK_SHIP", 461, 250, 100, 160, 0,
         "sceneId=\"CE-DeckShip\" transitToSceneActivator=\"\" teleportDirection=\"9\" layer=\"3\""},
        // The boat with its tarpaulin; it sails off after its game.
        vao("LodkaUplivaet", 560, 420, kPierResting),
        picture("CE-Pier_tarpaulin-patch-01_f", 560, 380, 160, 60, kPierCanvas, "layer=\"10\""),
        closeUpOpener("CATCHER_CLOSEUP_BOAT", 560, 400, 200, 130,
                      "closeUpId=\"CE-Pier-boatCU\" frameType=\"square\" layer=\"2\""),
        // The fruit machine.
        picture("CE-Pier_fruit-machine_f", 150, 380, 120, 200, kPierBrass, "layer=\"25\""),
        picture("CE-Pier_orange-patch_f", 150, 450, 40, 40, kPierFruit, "layer=\"24\""),
        picture("CE-Pier_without-orange-patch_f", 150, 450, 40, 40, kPierBrass, "layer=\"24\""),
        closeUpOpener("CATCHER_CLOSEUP_FRUTI_MACHINE", 150, 380, 130, 210,
                      "closeUpId=\"CE-Pier-FrutiMachine\" frameType=\"square\" layer=\"2\""),
        // The chest, its lock and what lies in it.
        picture("CE-Pier_chest_f", 330, 560, 170, 110, kPierWood, "layer=\"25\""),
        picture("CE-Pier_chest-lock-close-patch_f", 330, 540, 60, 40, kPierIron, "layer=\"24\""),
        picture("CE-Pier_chest-open-patch_f", 330, 560, 160, 100, kPierWood, "layer=\"23\""),
        picture("CE-Pier_red-rose_f", 310, 540, 24, 24, kPierRose, "layer=\"22\""),
        picture("CE-Pier_white-rose_f", 350, 540, 24, 24, kPierWhite, "layer=\"22\""),
        picture("CE-Pier_waybill_f", 300, 580, 50, 30, kPierPaper, "layer=\"22\""),
        picture("CE-Pier_paw-lion_f", 360, 580, 40, 30, kPierBrass, "layer=\"22\""),
        closeUpOpener("CATCHER_CLOSEUP_CHEST", 330, 560, 180, 120,
                      "closeUpId=\"CE-Pier-ChestCU\" frameType=\"square\" layer=\"2\""),
        // The shoal by the pier's edge.
        closeUpOpener("CATCHER_CLOSEUP_SHOAL", 780, 600, 200, 100,
                      "closeUpId=\"CE-Pier-ShoalCU\" frameType=\"square\" layer=\"2\""),
        // The whaling gun, and the bananas on the ship that its harpoon brings down beside it.
        picture("CE-Pier_whaling-gun_f", 1100, 460, 200, 150, kPierIron, "layer=\"25\""),
        picture("CE-Pier_harpoon-patch_f", 1100, 420, 140, 20, kPierIron, "layer=\"24\""),
        picture("CE-Pier_tarpaulin-patch_f", 1100, 480, 100, 50, kPierCanvas, "layer=\"24\""),
        picture("CE-Pier_tarpaulin-patch-02_f", 1080, 480, 120, 50, kPierCanvas, "layer=\"23\""),
        picture("CE-Pier_CE-BANANA_1", 700, 140, 60, 40, kPierFruit, "layer=\"24\""),
        picture("CE-Pier_CE-BANANA_2", 1170, 530, 60, 30, kPierFruit, "layer=\"22\""),
        closeUpOpener("CATCHER_CLOSEUP_WHALING_GUN", 1100, 460, 210, 160,
                      "closeUpId=\"CE-Pier-WhalingGunCU\" frameType=\"square\" layer=\"2\""),
        // The lamplighter's hook lying on the planks.
        {"PickUpObj", "inv_CE-HOOK-LAMPLIGHTER_o", 880, 500, 110, 30, kPierIron, "layer=\"5\""},
        // The flower with its iodine smell.
        {"MagicParticleObj", "SMEELS_PALTICLE", 70, 620, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"4\""},
        click("CATHCER_FLOWER", 70, 620, 110, 100, "layer=\"5\""),
    },
    {
        {"CATHCER_CLICK_ABATSTVO_INFO", "The abbey stands across the water."},
        {"CE_PIER_DESTROY_BRIDGE_INFO", "The bridge is gone. I must find another way."},
        {"CE_PIER_DESTROY_BRIDGE_AFTER", "The bridge has collapsed behind Gaston!"},
        {"CE_PIER_IODINE_SMELL", "Iodine. I need something to catch its scent in."},
        {"CE_PIER_AFTER_MG_COMPLATE", "The boat is ready to sail."},
        {"CE_PIER_FRUTI_MACHINE_CU_OPEN", "A fruit machine. It takes tokens."},
        {"CE_PIER_FRUTI_MACHINE_CU_INS_COIN", "It wants a token."},
        {"CE_PIER_CHEST_CU_OPEN", "A chest with two holes shaped like roses."},
        {"CE_PIER_CHEST_CU_INS_RED_WHITE_ROSE", "Two roses would fit here, a red and a white one."},
        {"CE_PIER_CHEST_CU_INS_RED_ROSE", "A red rose is missing."},
        {"CE_PIER_CHEST_CU_INS_WHITE_ROSE", "A white rose is missing."},
        {"CE_PIER_CHEST_NOTE_CU_OPEN", "A waybill for the ship's cargo."},
        {"CE_PIER_SHOAL_CU_OPEN", "Something glints down in the shallows."},
        {"CE_PIER_SHOAL_CU_LIFT_NET", "It is too deep to reach by hand."},
        {"CE_PIER_SHOAL_CU_INS_HOOK_LAMP", "The hook will not catch it. A net might."},
        {"CE_PIER_BOAT_CU_OPEN", "A boat under a tarpaulin."},
        {"CE_PIER_BOAT_CU_CROWBAR_INSERT", "The box is nailed shut."},
        {"CE_PIER_LADDER_CU_OPEN", "The ladder is held up by a mechanism."},
        {"CE_PIER_LADDER_CU_INS_PISTOLE", "The mechanism is out of reach. A shot might release it."},
        {"CE_PIER_WHALING_GUN_CU_OPEN", "A whaling gun, empty and uncovered."},
        {"CE_PIER_WHALING_GUN_CU_INS_GARPUN", "It needs a harpoon."},
        {"CE_PIER_WHALING_GUN_CU_INS_CANVAS", "The harpoon needs a sail to carry the rope."},
        {"CE_PIER_WHALING_GUN_CU_AFTER_GUN_ACTION", "The harpoon has pinned the bananas' rope on the ship."},
        {"CE_PIER_WHALING_GUN_CU_I_DONT_TAKE_THIS_BANANA", "Those bananas are out of reach."},
    },
    {},
};

// ThrowBadge and CATHCER_CLICK_INS_COIN share the centre 720,240. The take-orange click (120 by
// 100) fully covers the 80 by 80 orange patch beneath it.
const SampleScene kFruitMachineCloseUp{
    "CE-Pier/closeups/CE-Pier-FrutiMachine",
    {
        closeUpPicture("CE-Pier-FrutiMachine_machine_f", kPierBrass),
        picture("CE-Pier-FrutiMachine_orange-patch_f", 640, 470, 80, 80, kPierFruit, "layer=\"7\""),
        vao("ThrowBadge", 720, 240, kPierCloseUpStep),
        click("CATHCER_CLICK_INS_COIN", 720, 240, 140, 100, "layer=\"2\""),
        click("CATHCER_CLICK_TAKE_ORANGE", 640, 470, 120, 100, "layer=\"1\""),
    },
    {},
    {},
};

// CATHCER_CLICK_INS_FIGURES (640,200, 300 wide) spans x 490 to 790, which covers both rose
// pictures (x 530 to 590 and 690 to 750). On layer 1, the note opener repeats the waybill's
// rectangle and TAKE_LION repeats the paw's.
const SampleScene kPierChestCloseUp{
    "CE-Pier/closeups/CE-Pier-ChestCU",
    {
        closeUpPicture("CE-Pier-ChestCU_chest_f", kPierWood),
        picture("CE-Pier-ChestCU_chest-open-patch_f", 640, 380, 560, 320, kPierWood, "layer=\"8\""),
        picture("CE-Pier-ChestCU_red-rose_f", 560, 200, 60, 60, kPierRose, "layer=\"6\""),
        picture("CE-Pier-ChestCU_white-rose_f", 720, 200, 60, 60, kPierWhite, "layer=\"6\""),
        picture("CE-Pier-ChestCU_waybill-01_f", 520, 420, 140, 100, kPierPaper, "layer=\"6\""),
        picture("CE-Pier-ChestCU_paw--lion_o", 780, 420, 120, 100, kPierBrass, "layer=\"6\""),
        click("CATHCER_CLICK_INS_FIGURES", 640, 200, 300, 100, "layer=\"2\""),
        closeUpOpener("CATCHER_CLOSEUP_NOTE", 520, 420, 140, 100,
                      "closeUpId=\"CE-Pier-ChestCU-note\" frameType=\"square\" layer=\"1\""),
        click("CATHCER_CLICK_TAKE_LION", 780, 420, 120, 100, "layer=\"1\""),
    },
    {},
    {},
};

// The single click repeats the waybill's rectangle, so a click anywhere on the paper reaches
// CATHCER_CLICK_CLOSE_WND.
const SampleScene kPierNoteCloseUp{
    "CE-Pier/closeups/CE-Pier-ChestCU-note",
    {
        picture("CE-Pier-ChestCU-note_waybill_f", 640, 340, 460, 340, kPierPaper, "layer=\"9\""),
        click("CATHCER_CLICK_CLOSE_WND", 640, 340, 460, 340, "layer=\"1\""),
    },
    {},
    {},
};

// The mermaids stand 30 px either side of the cover at 330. The crowbar VAO, the pineapple pickup
// and the box click share 780,420, and the click carries forcedBlockMouse. The tarp pickup spans x
// 280 to 840 and y 210 to 510. It overlaps the cover teleport (x 250 to 410) and the box click (x
// 705 to 855) without fully containing either.
const SampleScene kBoatCloseUp{
    "CE-Pier/closeups/CE-Pier-boatCU",
    {
        closeUpPicture("CE-Pier-boatCU_background_f", kPierWood),
        picture("CE-Pier-boatCU_mg-cover_f", 330, 290, 140, 110, kPierCanvas, "layer=\"7\""),
        picture("CE-Pier-boatCU_mermaid-01_f", 300, 290, 50, 80, kPierBrass, "layer=\"6\""),
        picture("CE-Pier-boatCU_mermaid-02_f", 360, 290, 50, 80, kPierBrass, "layer=\"6\""),
        {"CatcherTeleport", "CATHCER_TELEPORT_BOAT_MG", 330, 290, 160, 120, 0,
         "sceneId=\"CE-Pier-BoatMG\" zoom=\"\" layer=\"3\""},
        vao("CrowBarOpenTheLid", 780, 420, kPierCloseUpStep),
        {"PickUpObj", "inv_CE-PINEAPPLE_o", 780, 420, 60, 80, kPierFruit, "layer=\"5\""},
        click("CATHCER_CLICK_OPEN_BOX", 780, 420, 150, 120, "forcedBlockMouse=\"\" layer=\"2\""),
        {"PickUpObj", "inv_CE-SECATEURS_o", 560, 470, 120, 40, kPierIron, "layer=\"4\""},
        // The tarpaulin lies over all of it.
        {"PickUpObj", "inv_CE-TARP_o", 560, 360, 560, 300, kPierCanvas, "layer=\"1\""},
    },
    {},
    {},
};

// The sight's on and off pictures share one box. The insert click (760,300, 200 by 260) spans y
// 170 to 430. That covers the sight (y 190 to 250) and the VAO's centre, but only the upper part
// of the cogs (y 340 to 460).
const SampleScene kPierLadderCloseUp{
    "CE-Pier/closeups/CE-Pier-LadderCU",
    {
        closeUpPicture("CE-Pier-LadderCU_background_f", kPierSea),
        picture("CE-Pier-LadderCU_ladder-up_f", 500, 250, 80, 240, kPierWood, "layer=\"7\""),
        picture("CE-Pier-LadderCU_ladder-down_f", 500, 430, 80, 240, kPierWood, "layer=\"7\""),
        picture("CE-Pier-LadderCU_sight-patch-on_f", 760, 220, 60, 60, kPierBrass, "layer=\"6\""),
        picture("CE-Pier-LadderCU_sight-patch-off_f", 760, 220, 60, 60, kPierIron, "layer=\"6\""),
        picture("CE-Pier-LadderCU_cogs_f", 760, 400, 120, 120, kPierIron, "layer=\"6\""),
        vao("PistolShotOfTheMechanism", 760, 300, kPierCloseUpStep),
        click("CATHCER_CLICK_INSERT_PISTOLE", 760, 300, 200, 260, "layer=\"2\""),
    },
    {},
    {},
};

// The VAO (640,380) lies inside the lift-net click, which spans x 440 to 840 and y 210 to 510.
const SampleScene kPierShoalCloseUp{
    "CE-Pier/closeups/CE-Pier-ShoalCU",
    {
        closeUpPicture("CE-Pier-ShoalCU_background_f", kPierSea),
        vao("WeGetABell", 640, 380, kPierCloseUpStep),
        click("CATHCER_CLICK_APP_LIFT_NET", 640, 360, 400, 300, "layer=\"2\""),
    },
    {},
    {},
};

// The Gun movie (560 by 315, layer 3) lies inside the close-up frame and matches Gun.ogv in
// writePier. CATHCER_GUN (830,410, 120 by 140) covers both levers. The banana click covers the
// banana picture. The CE-BANANA pickup shares its stem with the pier scene's CE-Pier_CE-BANANA
// pictures.
const SampleScene kWhalingGunCloseUp{
    "CE-Pier/closeups/CE-Pier-WhalingGunCU",
    {
        closeUpPicture("CE-Pier-WhalingGunCU_gun_f", kPierIron),
        picture("CE-Pier-WhalingGunCU_rope_f", 560, 260, 220, 20, kPierRope, "layer=\"7\""),
        picture("CE-Pier-WhalingGunCU_lever1_f", 820, 420, 30, 100, kPierBrass, "layer=\"7\""),
        picture("CE-Pier-WhalingGunCU_lever2_f", 850, 400, 100, 30, kPierBrass, "layer=\"7\""),
        picture("CE-Pier-WhalingGunCU_tarpaulin-patch_f", 600, 440, 200, 80, kPierCanvas, "layer=\"7\""),
        picture("Brezent", 600, 450, 240, 90, kPierCanvas, "layer=\"6\""),
        picture("CE-Pier-WhalingGunCU_banana_f", 520, 210, 80, 40, kPierFruit, "layer=\"7\""),
        {"MovieObj", "Gun", 640, 340, 560, 315, 0, "movieName=\"Gun\" layer=\"3\""},
        click("CATHCER_USE_CANVAS_HARPOON", 600, 360, 340, 240, "layer=\"2\""),
        click("CATHCER_GUN", 830, 410, 120, 140, "layer=\"1\""),
        click("CATHCER_I_DONT_TAKE_BANANA", 520, 210, 120, 80, "layer=\"1\""),
        {"PickUpObj", "CE-BANANA", 760, 520, 80, 40, kPierFruit, "layer=\"1\""},
    },
    {},
    {},
};

// Thirteen sound names for writeSceneSoundEffects. All lie under CE-Pier except the last, which
// lies under ch3-island.
const std::vector<const char*> kPierSounds = {
    "CE-Pier/insert_coin", "CE-Pier/water_action", "CE-Pier/insert_metal", "CE-Pier/open_old_chest",
    "CE-Pier/nail_remove", "CE-Pier/musket_fire",  "CE-Pier/click_wood",   "CE-Pier/harpoon_load",
    "CE-Pier/cloth_01",    "CE-Pier/harpoon_shot", "CE-Pier/put_cloth",    "CE-Pier/holy_effect",
    "ch3-island/click_wood"};

// Writes the pier's sample data into tree.
void writePier(SampleTree& tree)
{
    // The pier first, then its seven close-ups, whose ids nest under CE-Pier in the closeups path
    // that the closeUpIds refer to.
    for (const SampleScene* scene : {&kPierScene, &kFruitMachineCloseUp, &kPierChestCloseUp, &kPierNoteCloseUp, &kBoatCloseUp,
                                     &kPierLadderCloseUp, &kPierShoalCloseUp, &kWhalingGunCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kPierSounds, {300.0, 35.0, kSceneSoundSeconds});
    // A generated tone stands as the voice file under Res/Sounds/voices; no table row names it.
    oggwriter::writeToneFile(tree.at("Res/Sounds/voices/Gaston_CE_2.ogg"), {2, 44100, {210.0, 315.0}, 0.2}, 1.5);
    // The file name must match the movieName "Backmost" of the pier's full-frame MovieObj.
    writeLabelledMovie(tree, "Res/Scenes/CE-Pier/video/Backmost.ogv", "The bridge collapses", 2);
    // The file name must match the movieName "Gun" in the whaling gun close-up.
    writeLabelledMovie(tree, "Res/Scenes/CE-Pier/video/Gun.ogv", "The harpoon flies", 1);
    // The id passed here must match kPierScene's id, "CE-Pier".
    writeSmellFlight(tree, "CE-Pier", "_fly");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kPierTopic(kSceneRank + 1, "scene CE-Pier", writePier);

} // namespace
} // namespace sampledata
