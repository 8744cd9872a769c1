// The ship deck (locations/bonus/CE_DeckShip.h): the cabin door with its bell, the wheel, the
// tarpaulin over the hidden-object scene, the bananas on their rope with the pier's harpoon, the
// crowbar and the sea-salt smell, with the close-ups of the wheel, the bell and the tarpaulin's ropes;
// its texts, sounds and the flight of its smell.

#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

// Builds the sample data for the ship deck as four SampleScene tables: the deck itself and the
// close-ups of the wheel, the bell and the tarpaulin. Each table lists its objects as kind, id,
// position, size, colour and an attribute string. The deck's table also pairs text ids with their
// strings. writeDeckShip writes the four tables into the tree, then the deck's sound files, then
// the flight effect of the sea-salt smell. The registration at the end hands writeDeckShip to the
// registry with the rank one past kSceneRank. The colour constants fill the placeholder pictures
// and the pick-up crowbar, while catcher, animation and particle rows pass 0 as their colour.
constexpr uint32_t kDeckShipDeck = KImage::pixel(120, 90, 60, 255);
constexpr uint32_t kDeckShipWood = KImage::pixel(110, 75, 40, 255);
constexpr uint32_t kDeckShipCanvas = KImage::pixel(170, 160, 120, 255);
constexpr uint32_t kDeckShipRope = KImage::pixel(200, 180, 120, 255);
constexpr uint32_t kDeckShipBrass = KImage::pixel(200, 160, 60, 255);
constexpr uint32_t kDeckShipSteel = KImage::pixel(150, 150, 160, 255);
constexpr uint32_t kBanana = KImage::pixel(240, 220, 60, 255);

// Builds one of the nine rope pictures of the tarpaulin close-up. All nine share the 160 by 24
// size, the rope colour and layer 6, so each call gives only an id and a position, and the grid
// keeps to one short row per rope.
constexpr SceneObject ropePiece(const char* id, float x, float y)
{
    return {"Picture", id, x, y, 160, 24, kDeckShipRope, "layer=\"6\""};
}
// Shown on a resting frame until played.
constexpr char kDeckShipResting[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"11\"";
// Has the same animation name and first-frame play type as kDeckShipResting but sits on layer 4
// instead of 11. The animations inside the three close-ups use it, while those on the deck use the
// resting string.
constexpr char kDeckShipCloseUpStep[] = "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"4\"";

// The bell animation and its close-up opener share the point 780, 200. The tarpaulin's teleport,
// picture and close-up opener all cover the same 220 by 220... rather, the same 220 by 140
// rectangle at 250, 500, with the opener on layer 2 and the teleport on layer 6. The text list
// covers the deck and its close-ups alike, and the third list is empty.
const SampleScene kDeckShipDeckScene{
    "CE-DeckShip",
    {
        {"Picture", "CE-DeckShip_background_f", 640, 384, 1280, 768, kDeckShipDeck, "layer=\"31\""},
        // The cabin door (its animation "DeckShipDoor" stands there) with the bell beside it.
        {"CatcherTeleport", "CATHCER_TELEPORT_CE-FEMALECAPTAINCABIN", 920, 300, 110, 200, 0,
         "sceneId=\"CE-CaptainRoom\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"6\""},
        {"VertexAnimObj", "KOLOKOL_VAO", 780, 200, 0, 0, 0, kDeckShipResting},
        closeUpOpener("CATCHER_KEYCU", 780, 200, 100, 100,
                      "closeUpId=\"CE-DeckShip-KeyCU\" frameType=\"square\" layer=\"2\""),
        // The wheel.
        {"Picture", "CE-DeckShip_wheel_f", 1120, 380, 160, 160, kDeckShipWood, "layer=\"20\""},
        closeUpOpener("CATCHER_CONTROL_WHEEL", 1120, 380, 170, 170,
                      "closeUpId=\"CE-DeckShip-ControlWheelCU\" frameType=\"square\" layer=\"2\""),
        // The tarpaulin over the way into the hidden-object scene.
        {"CatcherTeleport", "CATHCER_TELEPORT_DECKSHIP_HO", 250, 500, 220, 140, 0,
         "sceneId=\"CE-DeckShip-HO\" teleportDirection=\"8\" layer=\"6\""},
        {"Picture", "CE-DeckShip_brezent-patch_f", 250, 500, 220, 140, kDeckShipCanvas, "layer=\"20\""},
        closeUpOpener("CATCHER_OPEN_CU", 250, 500, 220, 140,
                      "closeUpId=\"CE-DeckShip-Ho-OpenCU\" frameType=\"square\" layer=\"2\""),
        // The bananas on their rope, with the harpoon the pier shoots into it.
        {"VertexAnimObj", "BANAN_VAO", 450, 180, 0, 0, 0, kDeckShipResting},
        {"VertexAnimObj", "CORD_VAO", 450, 120, 0, 0, 0, kDeckShipResting},
        {"Picture", "CE-DeckShip_harpoon_f", 480, 140, 120, 20, kDeckShipSteel, "layer=\"10\""},
        {"CatcherClick", "CATHCER_BB_BANAN", 450, 200, 90, 80, 0, "layer=\"5\""},
        {"CatcherClick", "CATHCER_CATHCER_USE_KNIFE", 450, 120, 60, 60, 0, "layer=\"5\""},
        // The crowbar lying on the planks.
        {"PickUpObj", "inv_CE-CROWBAR_o", 880, 470, 120, 30, kDeckShipSteel, "layer=\"5\""},
        // The sea salt over the rail.
        {"MagicParticleObj", "CE_DECK_SHIP_SMELL_SEA_SAIT", 150, 250, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"4\""},
        {"CatcherClick", "CATHCER_SMELL", 150, 250, 140, 100, 0, "layer=\"5\""},
    },
    {
        {"BB_CE_DECK_SHIP_HARPOON_SHOT_FOR_BANANAS", "The bananas hang too high to reach."},
        {"BB_CE_DECK_SHIP_USE_SECATOR", "The secateurs will not bite through this rope."},
        {"BB_CE_DECK_SHIP_USE_CE_SCALPEL_SCENE", "Something sharp could cut this rope."},
        {"BB_CE_DECKSHIP_SMELL_SEA_SALT", "Sea salt. I need something to catch its scent in."},
        {"BB_CE_DECKSHIP_CLIICK_BANAN", "A bunch of bananas."},
        {"BB_CE_DECK_SHIP_USE_CE_WRENCH", "The nut holds the wheel fast."},
        {"BB_CE_DECK_SHIP_USE_CE_BELL_CLAPPER", "The bell has no clapper."},
        {"BB_CE_DECK_SHIP_USE_CE_SCALPEL_CU", "The ropes are tied too tight to undo."},
        {"BB_CE_DECKSHIP_CONTROL_WHEELCU", "The ship's wheel."},
        {"BB_CE_DECKSHIP_OPEN_HO-OPENCU", "A tarpaulin tied down with ropes."},
        {"BB_CE_DECKSHIP_KEYCU", "The ship's bell."},
    },
    {},
};

// CATHCER_UNSCREW, 120 by 120 on layer 2, lies wholly inside the 500 by 380 TAKE_HELM catcher on
// layer 3, and both are placed at 640, 340, so the two clickable areas overlap over the nut.
const SampleScene kWheelCloseUp{
    "CE-DeckShip/closeups/CE-DeckShip-ControlWheelCU",
    {
        {"Picture", "CE-DeckShip-ControlWheelCU_wheel_f", 640, 340, 600, 420, kDeckShipWood, "layer=\"9\""},
        {"VertexAnimObj", "UNSCREWTHENUT_VAO", 640, 340, 0, 0, 0, kDeckShipCloseUpStep},
        {"CatcherClick", "CATHCER_UNSCREW", 640, 340, 120, 120, 0, "layer=\"2\""},
        {"CatcherClick", "TAKE_HELM", 640, 340, 500, 380, 0, "layer=\"3\""},
    },
    {},
    {},
};

// Two picture ids here carry a CH3-ParentsHouse prefix rather than this scene's own, and they are
// kept exactly as written. The 200 by 200 clapper catcher sits inside the 400 by 400 bell catcher,
// one layer below it.
const SampleScene kBellCloseUp{
    "CE-DeckShip/closeups/CE-DeckShip-KeyCU",
    {
        {"Picture", "CE-DeckShip-KeyCU_bell_f", 640, 320, 520, 520, kDeckShipBrass, "layer=\"9\""},
        {"Picture", "CH3-ParentsHouse-KeyCU_rope_f", 640, 420, 40, 200, kDeckShipRope, "layer=\"7\""},
        {"Picture", "CH3-ParentsHouse-KeyMG_open-door_f", 640, 120, 200, 60, kDeckShipWood, "layer=\"6\""},
        {"VertexAnimObj", "BELLKNOCKS_VAO", 640, 380, 0, 0, 0, kDeckShipCloseUpStep},
        {"CatcherClick", "CATHCER_CLAPPER", 640, 380, 200, 200, 0, "layer=\"2\""},
        {"CatcherClick", "CATHCER_CLICK_BELL_CLAPPPER", 640, 320, 400, 400, 0, "layer=\"3\""},
    },
    {},
    {},
};

// The nine ropes form a 3 by 3 grid. The columns sit at x 500, 640 and 780, which are 140 apart,
// and the rows at y 200, 320 and 440, which are 120 apart. The middle rope therefore lands on 640,
// 320, the same point as the cutting animation and the 440 by 320 knife catcher.
const SampleScene kTarpaulinCloseUp{
    "CE-DeckShip/closeups/CE-DeckShip-Ho-OpenCU",
    {
        {"Picture", "CE-DeckShip-Ho-openCU_tarpaulin_f", 640, 340, 600, 420, kDeckShipCanvas, "layer=\"9\""},
        {"Picture", "CE-DeckShip-Ho-openCU_sac_f", 640, 400, 240, 160, kDeckShipCanvas, "layer=\"7\""},
        ropePiece("CE-DeckShip-Ho-openCU_line1_f", 500, 200),
        ropePiece("CE-DeckShip-Ho-openCU_line2_f", 640, 200),
        ropePiece("CE-DeckShip-Ho-openCU_line3_f", 780, 200),
        ropePiece("CE-DeckShip-Ho-openCU_line4_f", 500, 320),
        ropePiece("CE-DeckShip-Ho-openCU_line5_f", 640, 320),
        ropePiece("CE-DeckShip-Ho-openCU_line6_f", 780, 320),
        ropePiece("CE-DeckShip-Ho-openCU_line7_f", 500, 440),
        ropePiece("CE-DeckShip-Ho-openCU_line8_f", 640, 440),
        ropePiece("CE-DeckShip-Ho-openCU_line9_f", 780, 440),
        {"VertexAnimObj", "SCALPELCUTSTHEROPES_VAO", 640, 320, 0, 0, 0, kDeckShipCloseUpStep},
        {"CatcherClick", "CATHCER_KNIFE", 640, 320, 440, 320, 0, "layer=\"2\""},
    },
    {},
    {},
};

// Holds the deck's five sound paths, under the CE_DeakShip folder as spelled. writeDeckShip writes
// one file for each entry, so adding a path here is enough to get another sound file.
const std::vector<const char*> kDeckShipSounds = {"CE_DeakShip/click_rope", "CE_DeakShip/rip_rope_banana",
                                          "CE_DeakShip/open_bolt_2", "CE_DeakShip/bell_ring",
                                          "CE_DeakShip/rip_bag"};

void writeDeckShip(SampleTree& tree)
{
    // The braced list is an initializer list of pointers, so the four scenes are written in the
    // order listed without copying the tables.
    for (const SampleScene* scene : {&kDeckShipDeckScene, &kWheelCloseUp, &kBellCloseUp, &kTarpaulinCloseUp})
        writeSampleScene(tree, *scene);
    // All five sounds are written with one shared setting, and kSceneSoundSeconds comes from the
    // shared headers.
    writeSceneSoundEffects(tree, kDeckShipSounds, {330.0, 40.0, kSceneSoundSeconds});
    // The path uses the same CE_DECK_SHIP_SMELL_SEA_SAIT id as the deck's MagicParticleObj,
    // spelled identically, so the two names must be changed together.
    writeSmellFlightEffect(tree, "Smeels/CE_DECK_SHIP_SMELL_SEA_SAIT_FLY");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kDeckShipTopic(kSceneRank + 1, "scene CE-DeckShip", writeDeckShip);

} // namespace
} // namespace sampledata
