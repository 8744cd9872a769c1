// The port (locations/chapter1/CH1_Port.h): the rocking ship and the boarding hook, the seagulls, the
// box of the box mini-game with the chest inside, the dead man with his note and his flies, the barrel
// of gunpowder, the door of Jacomo's workshop with its lock of five symbol rings, the video of
// Jacomo's death and the swaying tree; its four close-ups, its texts, the sounds it plays by name,
// its ambient loop and the smell's flight.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneDoors.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kHarbour = KImage::pixel(60, 80, 100, 255);
constexpr uint32_t kPortWood = KImage::pixel(120, 85, 50, 255);
constexpr uint32_t kPortStone = KImage::pixel(130, 125, 115, 255);
constexpr uint32_t kPortPaper = KImage::pixel(215, 205, 170, 255);
constexpr uint32_t kPortCloth = KImage::pixel(70, 60, 60, 255);
constexpr uint32_t kPortGlass = KImage::pixel(110, 160, 150, 255);
constexpr uint32_t kPortIron = KImage::pixel(60, 60, 70, 255);
constexpr uint32_t kAsh = KImage::pixel(45, 40, 40, 255);

// The port's vertex animations: the shared cloth or tool-step animation stands in for them.

// One ring of the door lock: its picture is the symbol of its own number, which the lock's other
// rings show as well when they are turned to that symbol.
constexpr SceneObject ring(const char* id, float x, uint32_t colour)
{
    return {"Picture", id, x, 360, 80, 80, colour, "layer=\"5\""};
}
constexpr SceneObject ringZone(const char* id, float x)
{
    return {"CatcherClick", id, x, 360, 90, 90, 0, "layer=\"2\""};
}

const SampleScene kPortScene{
    "CH1-Port",
    {
        {"Picture", "CH1-Port_background_f", 640, 384, 1280, 768, kHarbour, "layer=\"31\""},
        // The way back to the beggars' quarter at the left edge (the back zone at the bottom lies under
        // the inventory strip), named as the registered scenes name theirs.
        {"Picture", "CH1-Port_way-back_f", 80, 450, 120, 200, kPanelBrown, "layer=\"10\""},
        {"CatcherTeleport", "GO_BACK", 80, 450, 120, 200, 0,
         "sceneId=\"CH1-BeggarQuarter\" teleportDirection=\"4\" layer=\"2\""},
        {"Picture", "CH1-Port_crates_f", 160, 130, 140, 100, kPortWood, "layer=\"24\""},
        // The ship, the hook thrown at it and the hook that holds it.
        vao("KORABL_KACHAETSA_VAO", 318, 267,
            "animName=\"cloth\" changeDefaultPos=\"\" playType=\"always\" looped=\"\" layer=\"20\""),
        vao("KRUK_VAO", 330, 330, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"15\""),
        vao("KRUK_KACHAETSA_VAO", 360, 300, "animName=\"toolstep\" changeDefaultPos=\"\" looped=\"\" layer=\"18\""),
        {"CatcherClick", "CATHCER_SHIP", 318, 267, 240, 200, 0, "layer=\"5\""},
        {"CatcherTeleport", "CATCHER_PORT_SHIP", 318, 267, 240, 200, 0,
         "sceneId=\"CH1-Ship\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"4\""},
        // The seagulls.
        vao("CHAIKA1_VAO", 200, 80, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"9\""),
        vao("CHAIKA2_VAO", 640, 70, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"9\""),
        vao("CHAIKA3_VAO", 1050, 90, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"9\""),
        // The box of the mini-game, with the chest inside once it is open.
        {"Picture", "CH1-Port_box_f", 1029, 529, 160, 110, kPortWood, "layer=\"20\""},
        {"Picture", "CH1-Port_close-box-patch_f", 1029, 500, 170, 60, kPortIron, "layer=\"16\""},
        {"Picture", "CH1-Port_raw-glass-patch_f", 995, 530, 50, 40, kPortGlass, "layer=\"18\""},
        {"Picture", "CH1-Port_hint-paper_f", 1065, 530, 50, 40, kPortPaper, "layer=\"18\""},
        {"CatcherTeleport", "CATCHER_MG_BOX", 1029, 529, 170, 120, 0,
         "sceneId=\"CH1-Port-BoxMG\" zoom=\"\" layer=\"4\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_CHEST", 1029, 529, 170, 120, 0,
         "closeUpId=\"CH1-Port-ChestCU\" frameType=\"square\" layer=\"2\""},
        // The barrel of gunpowder.
        {"PickUpObj", "inv_CH1-BARREL-GUNPOWDER_o", 1180, 400, 90, 110, kAsh, "layer=\"6\""},
        // The dead man, his note and his flies.
        {"Picture", "CH1-Port_corpse_f", 700, 560, 220, 90, kPortCloth, "layer=\"21\""},
        {"Picture", "CH1-Port_paper-near-corpse-patch_f", 790, 545, 50, 40, kPortPaper, "layer=\"19\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_CORPSE", 700, 560, 230, 100, 0,
         "closeUpId=\"CH1-Port-CorpseCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherClick", "CATHCER_CORPSE_SMEL", 700, 465, 160, 80, 0, "layer=\"5\""},
        {"MagicParticleObj", "SMEELS_PALTICLE", 700, 465, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"4\""},
        // The door of Jacomo's workshop (its door is the animation "Dver01"): locked, open, destroyed.
        {"Picture", "CH1-Port_workshop-wall_f", 998, 170, 200, 280, kPortStone, "layer=\"25\""},
        doorway("CH1-Port_doorway_f", kJacomoWorkshopDoor, "layer=\"24\""),
        {"Picture", "CH1-Port_destroy-patch_f", 998, 160, 110, 200, kAsh, "layer=\"22\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_PORT_DOOR", 998, 160, 100, 190, 0,
         "closeUpId=\"CH1-Port-DoorCU\" frameType=\"square\" layer=\"2\""},
        {"CatcherTeleport", "CATCHER_CLOSEUP_PORT_OPEN_DOOR", 998, 160, 100, 190, 0,
         "sceneId=\"CH1-JacomoWorkshop\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"5\""},
        {"CatcherClick", "CATCHER_DOOR_AFTER_BOOM", 998, 160, 100, 190, 0, "layer=\"5\""},
        // The swaying tree in front.
        {"Picture", "CH1-Port_tree-programmer-animation_f", 1200, 180, 120, 260, kPanelGreen, "layer=\"10\""},
        {"MovieObj", "SMERT_JAKOMO", 640, 384, 1280, 768, 0, "movieName=\"CH1-Port_Smert_Jakomo\" layer=\"1\""},
    },
    {
        {"BB_CH1_PORT_SHIP_CLIC", "I cannot climb aboard from here."},
        {"BB_C1_PORT_CORPSE_SMEL", "Flies buzz over the dead man."},
        {"BB_CH1_PORT_CORPSE_CU_OPEN", "This poor man did not die by chance."},
        {"BB_CH1_PORT_CORPSE_NOTE_CU_OPEN", "A note in his hand."},
        {"BB_CH1_PORT_CORPSE_NOTE_INFO", "I must remember what the note says."},
        {"BB_CH1_PORT_CHEST_CU_OPEN", "The chest is open at last."},
        {"BB_CH1_PORT_DOOR_LOCK_CU_OPEN", "A lock of five symbol rings."},
        {"BB_CH1_PORT_DOOR_WITHOUT_CLUE", "I do not know the combination."},
        {"BB_C1_PORT_DOOR_AFTER_BOOM", "Nothing is left of the workshop."},
        {"BB_CH1_PORT_WHY_KILL_JACOMO", "Why would anyone kill Jacomo?"},
    },
    {},
};

const SampleScene kPortChestCloseUp{
    "CH1-Port/closeups/CH1-Port-ChestCU",
    {
        {"Picture", "CH1-Port-ChestCU_chest_f", 640, 340, 560, 420, kPortWood, "layer=\"8\""},
        {"PickUpObj", "inv_CH1-RAW-GLASS_o", 530, 370, 120, 90, kPortGlass, "layer=\"5\""},
        {"Picture", "CH1-Port-ChestCU_hint-to-journal_f", 760, 370, 120, 90, kPortPaper, "layer=\"5\""},
        {"CatcherClick", "CATCHER_NOTE", 760, 370, 130, 100, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kPortCorpseCloseUp{
    "CH1-Port/closeups/CH1-Port-CorpseCU",
    {
        {"Picture", "CH1-Port-CorpseCU_corpse_f", 640, 340, 560, 420, kPortCloth, "layer=\"8\""},
        {"Picture", "CH1-Port-CorpseCU_note_f", 760, 400, 100, 70, kPortPaper, "layer=\"5\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_NOTE", 760, 400, 110, 80, 0,
         "closeUpId=\"CH1-Port-CorpseCUnote\" frameType=\"square\" layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kPortNoteCloseUp{
    "CH1-Port/closeups/CH1-Port-CorpseCUnote",
    {
        {"Picture", "CH1-Port-CorpseCUnote_note_f", 640, 340, 380, 300, kPortPaper, "layer=\"3\""},
        {"CatcherClick", "CATHCER_CORPSE_NOTE", 640, 340, 380, 300, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kPortDoorCloseUp{
    "CH1-Port/closeups/CH1-Port-DoorCU",
    {
        {"Picture", "CH1-Port-DoorCU_door_f", 640, 340, 560, 420, kPortWood, "layer=\"8\""},
        {"Picture", "CH1-Port-DoorCU_bolt-close_f", 640, 220, 240, 40, kPortIron, "layer=\"6\""},
        ring("CH1-Port-DoorCU_symbol-1_f", 440, kPanelBlue),
        ring("CH1-Port-DoorCU_symbol-2_f", 540, kPanelGreen),
        ring("CH1-Port-DoorCU_symbol-3_f", 640, kPanelPlum),
        ring("CH1-Port-DoorCU_symbol-4_f", 740, kPanelBrown),
        ring("CH1-Port-DoorCU_symbol-5_f", 840, kPortStone),
        ringZone("CATCHER_POSITION1", 440),
        ringZone("CATCHER_POSITION2", 540),
        ringZone("CATCHER_POSITION3", 640),
        ringZone("CATCHER_POSITION4", 740),
        ringZone("CATCHER_POSITION5", 840),
        {"CatcherClick", "CATCHER_PORT_DOOR_WITHOUT_CLUE", 640, 360, 520, 110, 0, "layer=\"1\""},
    },
    {},
    {},
};

constexpr int kPortVideoSeconds = 2;

void writePort(SampleTree& tree)
{
    for (const SampleScene* scene : {&kPortScene, &kPortChestCloseUp, &kPortCorpseCloseUp, &kPortNoteCloseUp, &kPortDoorCloseUp})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, {"ch1_port/hook", "ch1_port/move_pad_lock"}, {500.0, 90.0, 0.2});
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients_ch1/dock.ogg"), {2, 44100, {110.0, 140.0}, 0.15}, 2.0);
    oggwriter::writeToneFile(tree.at("Res/Sounds/Sfx/ch1_workshop/explosion_house.ogg"), {2, 44100, {70.0, 90.0}, 0.2},
                             2.0);
    writeLabelledMovie(tree, "Res/Scenes/CH1-Port/video/CH1-Port_Smert_Jakomo.ogv", "Jacomo's death",
                       kPortVideoSeconds);
    writeSmellFlight(tree, "CH1-Port");
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kPortTopic(kSceneRank + 1, "scene CH1-Port", writePort);

} // namespace
} // namespace sampledata
