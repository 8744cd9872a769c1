// The shipped vertex animations: a waving cloth, an opening door with a glint marker on its
// handle, the tool steps' sliding panel with its effect markers (and a pencil's, with seven), a
// stamping seal with its touch marker and the tutorial's pointing arrow, written as sources with
// labelled textures into the group folder "Res/VertexAnimation/Common/" and compiled there by the
// game's own compiler. Animations that belong to one scene go into that scene's own folder
// ("Res/Scenes/<key>/VAO/", SceneAnimations.h): the door that its code builds over a catcher of its
// own, standing over that catcher, and the street's Gaston; and an object of a scene's description
// that names a shared animation gets one of its own there (ObjectAnimations.h).

#include "tools/sampledata/VertexAnimationSamples.h"

#include "tools/sampledata/SceneAnimations.h"
#include "tools/sampledata/SceneDoors.h"

#include "app/TextTools.h"

#include <string>
#include <vector>

namespace sampledata {
namespace {

constexpr char kGroupFolder[] = "Res/VertexAnimation/Common/";
constexpr uint32_t kVertexAnimationCalling = KImage::pixel(200, 150, 40, 255);

const Texture kDoorTexture{"door.png", 128, 256, kPanelBrown, "Door"};

// A scene's own animations: every scene that builds a door over a catcher of its own names the
// door "Dver01", so each has its door in its own folder, standing where it stands (a name in the
// shared group would stand in one place for all of them, and a scene's own animation of a shared
// name would take the name from the shared group for good once the scene has gone).
struct SceneAnimation {
    const char* scene;
    Source source;
    Texture texture;
};

Source sceneDoor(const DoorPlace& place)
{
    return openingDoor("Dver01", place.x, place.y, place.width, place.height);
}

std::vector<SceneAnimation> sceneAnimations()
{
    return {
        {"CH1-StreetNew", sceneDoor(kStreetHouseDoor), kDoorTexture},
        // Gaston where the character's catcher is, whose middle the tutorial's first step points at
        // from the upper left: his name stands at his head, clear of the arrow.
        {"CH1-StreetNew", standingFigure("gaston", 860, 383, 150, 290, "gaston.png"),
         {"gaston.png", 128, 256, kPanelGreen, "Gaston", 48}},
        {"CH1-ValerieHouseNew", sceneDoor(kValerieRoomDoor), kDoorTexture},
        {"CH1-CraftQuarterNew", sceneDoor(kTolvarenWorkshopDoor), kDoorTexture},
        {"CH1-Port", sceneDoor(kJacomoWorkshopDoor), kDoorTexture},
        {"CH1-Ship", sceneDoor(kCaptainRoomDoor), kDoorTexture},
    };
}

// The shared group: the credits' plants, the trophy room's curtains and the help window's carriage
// wave like the cloth; the second craft street's tannery and the beggars' quarter's gate and workshop
// have doors of their own; the nobles' quarter has its gate and the house door in its two locked
// looks (its untouched look is the shared door, whose name it shares but for the case); the cargo
// hold's seal stamps; the basement's door leads up and the workshop's door down, whose lock a pencil
// hatches; the palace's door at Versailles leads in; the island's door opens on the path up to the
// girls' house, whose own door opens on the way down to the island; the cathedral's door opens on the
// square; the abbey street's column door opens into the abbey; the ship weights game has its waves
// and its rope; the abbey roof's crystals burst like the cloth waves; the bone-chain figures' clue
// page unfolds, and so do the organ game's comic pages, whose secret cover opens like a door; the
// lair's colour mixing game opens its curtain and fills its three vials.
const std::vector<Source>& sharedSources()
{
    static const std::vector<Source> sources = {
        wavingCloth("cloth", 512, 300, "cloth.png"), openingDoor("door", 800, 420),
        openingDoor("CraftQuarter2Door", 1000, 410), openingDoor("BeggarQuarterGate", 830, 390),
        openingDoor("BeggarQuarterDoor", 600, 260), openingDoor("Door-1", 800, 420), openingDoor("Door-2", 800, 420),
        openingDoor("Gate", 300, 380), openingDoor("DoorBasement", 540, 300), openingDoor("TolvarenDoorIdle", 600, 300),
        openingDoor("VersailleDoor", 470, 340), wavingCloth("MenuSreditsPlants", 160, 660, "plants.png"),
        wavingCloth("GuiAchCurtains", 1160, 110, "curtains.png"), wavingCloth("help_Kalesa01", 930, 560, "carriage.png"),
        pointingArrow(), toolStep(), pencilHatching(), stamp(), openingDoor("IslandDoorOpen", 940, 240),
        openingDoor("DooroutGirlsHouse", 650, 330), openingDoor("NotreDammeSquareDoor", 776, 420),
        openingDoor("AbbeyStreetColumnDoor", 480, 420), openingDoor("DeckShipDoor", 920, 300),
        wavingCloth("Volni01", 649, 583, "cloth.png"), wavingCloth("Verovka01", 640, 110, "cloth.png"),
        wavingCloth("CristalExplosion", 640, 360, "cloth.png"), unfoldingPage("MgHint"),
        openingDoor("OpenCover", 1120, 300), unfoldingPage("OrganMGnote01"), unfoldingPage("OrganMGnote02"),
        unfoldingPage("OrganMGnote03"), unfoldingPage("OrganMGnote04"), openingCurtain("OpenCurtain", 668, 300),
        fillingVial("JitkostLeft", 468, 130, "vial-purple.png"), fillingVial("JitkostMiddle", 668, 130, "vial-pink.png"),
        fillingVial("JitkostRight", 868, 130, "vial-yellow.png")};
    return sources;
}

const std::vector<Texture>& sharedTextures()
{
    static const std::vector<Texture> textures = {{"cloth.png", 128, 128, kPanelBlue, "Cloth"},
                                                  kDoorTexture,
                                                  {"plants.png", 128, 128, kPanelGreen, "Plants"},
                                                  {"curtains.png", 128, 128, kPanelPlum, "Curtains"},
                                                  {"carriage.png", 128, 128, kPanelBrown, "Carriage"},
                                                  {"arrow.png", 128, 64, kVertexAnimationCalling, ""},
                                                  {"toolstep.png", 128, 128, kPanelGreen, "Step"},
                                                  {"clue.png", 128, 128, kPanelPlum, "Clue"},
                                                  {"vial-purple.png", 128, 128, KImage::pixel(192, 0, 192, 255), ""},
                                                  {"vial-pink.png", 128, 128, KImage::pixel(255, 128, 128, 255), ""},
                                                  {"vial-yellow.png", 128, 128, KImage::pixel(255, 255, 0, 255), ""}};
    return textures;
}

void writeVertexAnimations(SampleTree& tree)
{
    writeGroup(tree, kGroupFolder, sharedSources(), sharedTextures(), GroupSources::Kept);
    for (const SceneAnimation& animation : sceneAnimations())
        addSceneAnimation(animation.scene, animation.source, animation.texture);
}

const SampleTopicRegistration kVertexAnimations(10, "vertex animations", writeVertexAnimations);

} // namespace

std::optional<SharedAnimation> sharedAnimation(const std::string& name)
{
    const std::string wanted = Zuvo::StringToUpper(name);
    for (const Source& source : sharedSources())
        if (Zuvo::StringToUpper(source.name) == wanted)
            for (const Texture& texture : sharedTextures())
                if (texture.file == source.texture)
                    return SharedAnimation{source, texture};
    return std::nullopt;
}

} // namespace sampledata
