// The shipped vertex animations: a waving cloth, an opening door with a glint marker on its
// handle, the tool steps' sliding panel with its effect markers (and a pencil's, with seven), a
// stamping seal with its touch marker and the tutorial's pointing arrow, written as sources with
// labelled textures into the group folder "Res/VertexAnimation/Common/" and compiled there by the
// game's own compiler. Animations that belong to one scene go into that scene's own folder
// ("Res/Scenes/<key>/VAO/"), which the scene registers while it is on: the door that its code builds
// over a catcher of its own, standing over that catcher, and the street's Gaston.

#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SceneDoors.h"
#include "tools/sampledata/SampleTree.h"
#include "tools/vaocompile/CompileFolder.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace sampledata {
namespace {

constexpr char kGroupFolder[] = "Res/VertexAnimation/Common/";
constexpr uint32_t kVertexAnimationCalling = KImage::pixel(200, 150, 40, 255);

struct Point {
    float x;
    float y;
    float z = 0.0f;
};

// One triangle corner: its place in each frame and its texture coordinates.
struct Corner {
    std::function<Point(int frame)> place;
    float u;
    float v;
};

struct Source {
    const char* name;
    int frames;
    int fps;
    float centreX, centreY, sizeX, sizeY;
    const char* texture;
    std::vector<Corner> corners; // three per face
    std::function<float(int frame)> alpha;
};

std::string formatVaoNumber(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string sourceText(const Source& source)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<animation version=\"1.1\" frames_count=\"" +
                       std::to_string(source.frames) + "\" fps=\"" + std::to_string(source.fps) + "\" numFaces=\"" +
                       std::to_string(source.corners.size() / 3) + "\" texture_name=\"" + source.texture + "\">\n";
    text += "\t<world_center_object xCenter=\"" + formatVaoNumber(source.centreX) + "\" yCenter=\"" + formatVaoNumber(source.centreY) +
            "\" sizeX=\"" + formatVaoNumber(source.sizeX) + "\" sizeY=\"" + formatVaoNumber(source.sizeY) + "\"/>\n\t<texture_coords>\n";
    for (const Corner& corner : source.corners)
        text += "\t\t<coord u=\"" + formatVaoNumber(corner.u) + "\" v=\"" + formatVaoNumber(corner.v) + "\"/>\n";
    text += "\t</texture_coords>\n";
    for (int frame = 0; frame < source.frames; ++frame) {
        text += "\t<frame alpha=\"" + formatVaoNumber(source.alpha(frame)) + "\">\n";
        for (const Corner& corner : source.corners) {
            const Point p = corner.place(frame);
            text += "\t\t<vertex x=\"" + formatVaoNumber(p.x) + "\" y=\"" + formatVaoNumber(p.y) + "\" z=\"" + formatVaoNumber(p.z) + "\"/>\n";
        }
        text += "\t</frame>\n";
    }
    return text + "</animation>\n";
}

// Each cell of a columns x rows grid as two counter-clockwise triangles (y upwards); place gives a
// grid point (column, row from the bottom) in a frame.
void addGrid(std::vector<Corner>& corners, int columns, int rows, const std::function<Point(int, int, int)>& place)
{
    const int cell[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            for (const auto& offset : cell) {
                const int c = column + offset[0];
                const int r = row + offset[1];
                corners.push_back({[=](int frame) { return place(c, r, frame); }, static_cast<float>(c) / columns,
                                   1.0f - static_cast<float>(r) / rows});
            }
}

// A cloth 192 x 144 hanging from its left edge, a wave running along it once a loop, centred at
// (x, y) with the texture.
Source wavingCloth(const char* name, float x, float y, const char* texture)
{
    constexpr int kColumns = 8;
    constexpr int kRows = 6;
    constexpr int kFrames = 24;
    constexpr float kCell = 24.0f;
    Source cloth{name, kFrames, 20, x, y, 192, 156, texture, {}, [](int) { return 1.0f; }};
    addGrid(cloth.corners, kColumns, kRows, [](int column, int row, int frame) {
        const float phase = 2.0f * std::numbers::pi_v<float> * static_cast<float>(frame) / kFrames;
        const float reach = static_cast<float>(column) / kColumns;
        const float lift = 6.0f * reach * std::sin(0.7f * static_cast<float>(column) - phase);
        return Point{-96.0f + kCell * static_cast<float>(column), -72.0f + kCell * static_cast<float>(row) + lift};
    });
    return cloth;
}

// The frames and the rate of a door's opening and of a figure's gesture: a second long.
constexpr int kDoorFrames = 16;
constexpr int kDoorFps = 15;

// A door of the size (80 x 160 unless given) opening on its left hinge by 75 degrees; its free edge
// grows a little as it turns towards the viewer. A marker triangle on the handle holds marker -101 (a
// glint) while the door is nearly shut, and no marker afterwards. Centred where the door stands in
// its scene.
Source openingDoor(const char* name, float centreX, float centreY, float width = 80, float height = 160)
{
    constexpr int kGlintFrames = 5;
    constexpr int kGlintMarker = -101;
    constexpr int kNoMarker = -1500;
    constexpr float kGrowth = 0.15f;
    const float halfWidth = width / 2;
    const float halfHeight = height / 2;
    const auto angle = [](int frame) {
        return 75.0f * std::numbers::pi_v<float> / 180.0f * static_cast<float>(frame) / (kDoorFrames - 1);
    };
    const auto freeEdge = [=](int frame) { return -halfWidth + width * std::cos(angle(frame)); };
    const auto growth = [=](int frame) { return 1.0f + kGrowth * std::sin(angle(frame)); };
    Source door{name, kDoorFrames, kDoorFps, centreX, centreY, width, height * (1 + kGrowth),
                "door.png", {}, [](int) { return 1.0f; }};
    addGrid(door.corners, 1, 1, [=](int column, int row, int frame) {
        const float edge = halfHeight * (column == 0 ? 1.0f : growth(frame));
        return Point{column == 0 ? -halfWidth : freeEdge(frame), row == 0 ? -edge : edge};
    });
    const auto handle = [=](float dx, float dy) {
        return [=](int frame) {
            const auto id = static_cast<float>(frame < kGlintFrames ? kGlintMarker : kNoMarker);
            return Point{freeEdge(frame) - 12.0f * growth(frame) + dx, dy, id};
        };
    };
    door.corners.push_back({handle(0, 0), 0, 0});
    door.corners.push_back({handle(-2, -2), 0, 0});
    door.corners.push_back({handle(2, -2), 0, 0});
    return door;
}

// A person standing, of the size and centred where the person stands in the scene, who leans to one
// side and back once in a gesture as long as a door's opening (scenes time their poses by it).
Source standingFigure(const char* name, float centreX, float centreY, float width, float height, const char* texture)
{
    constexpr float kLean = 0.06f;
    const auto lean = [=](int frame) {
        return kLean * width * std::sin(std::numbers::pi_v<float> * static_cast<float>(frame) / (kDoorFrames - 1));
    };
    Source figure{name, kDoorFrames, kDoorFps, centreX, centreY, width * (1 + kLean), height, texture, {},
                  [](int) { return 1.0f; }};
    addGrid(figure.corners, 1, 1, [=](int column, int row, int frame) {
        // The feet stay where they stand; the head moves.
        const float top = row == 1 ? lean(frame) : 0.0f;
        return Point{(column == 0 ? -width : width) / 2 + top, (row == 0 ? -height : height) / 2};
    });
    return figure;
}

// A marker and the first of the two frames that carry it.
struct StepMarker {
    int firstFrame;
    int id;
};

// A tool's animation at 20 frames a second: a panel 120 x 120 that slides 60 to the right. A marker
// triangle at its centre carries the markers one after another, two frames each, with frames without
// a marker between them, so that all of them fire while it plays.
Source slidingTool(const char* name, int frames, std::vector<StepMarker> markers)
{
    constexpr int kNoMarker = -1500;
    const auto slide = [=](int frame) { return 60.0f * static_cast<float>(frame) / static_cast<float>(frames - 1); };
    Source step{name, frames, 20, 0, 0, 180, 120, "toolstep.png", {}, [](int) { return 1.0f; }};
    addGrid(step.corners, 1, 1, [=](int column, int row, int frame) {
        return Point{(column == 0 ? -60.0f : 60.0f) + slide(frame), row == 0 ? -60.0f : 60.0f};
    });
    const auto markerOf = [=](int frame) {
        for (const StepMarker& marker : markers)
            if (frame >= marker.firstFrame && frame < marker.firstFrame + 2)
                return marker.id;
        return kNoMarker;
    };
    const auto centre = [=](float dx, float dy) {
        return [=](int frame) { return Point{slide(frame) + dx, dy, static_cast<float>(markerOf(frame))}; };
    };
    step.corners.push_back({centre(0, 0), 0, 0});
    step.corners.push_back({centre(-2, -2), 0, 0});
    step.corners.push_back({centre(2, -2), 0, 0});
    return step;
}

// The tool steps' animation: one second with the effect markers -210, -220 and -230.
Source toolStep()
{
    return slidingTool("toolstep", 20, {{4, -210}, {9, -220}, {14, -230}});
}

// A pencil hatching a lock's outline in seven strokes: a second and a half with the markers -210 to
// -270.
Source pencilHatching()
{
    return slidingTool("pencil", 30,
                       {{2, -210}, {6, -220}, {10, -230}, {14, -240}, {18, -250}, {22, -260}, {26, -270}});
}

// A seal's stamping: a panel 80 x 80 that comes down by 30 and goes back up. A marker triangle at
// its centre carries marker -200 while the panel is near the bottom of its way, where the stamp
// touches what it marks.
Source stamp()
{
    constexpr int kFrames = 16;
    constexpr int kNoMarker = -1500;
    constexpr int kTouchMarker = -200;
    const auto drop = [](int frame) {
        return -30.0f * std::sin(std::numbers::pi_v<float> * static_cast<float>(frame) / (kFrames - 1));
    };
    Source press{"stamp", kFrames, 20, 0, 0, 80, 120, "toolstep.png", {}, [](int) { return 1.0f; }};
    addGrid(press.corners, 1, 1, [=](int column, int row, int frame) {
        return Point{column == 0 ? -40.0f : 40.0f, (row == 0 ? -40.0f : 40.0f) + drop(frame)};
    });
    const auto centre = [=](float dx, float dy) {
        return [=](int frame) {
            const bool touching = frame >= 6 && frame <= 9;
            return Point{dx, drop(frame) + dy, static_cast<float>(touching ? kTouchMarker : kNoMarker)};
        };
    };
    press.corners.push_back({centre(0, 0), 0, 0});
    press.corners.push_back({centre(-2, -2), 0, 0});
    press.corners.push_back({centre(2, -2), 0, 0});
    return press;
}

// A page 500 x 360 that unfolds from its middle in half a second, from nothing in the first frame
// (the closed page shows that one), centred where the bone-chain figures' game shows its clue and
// the organ game its comic.
Source unfoldingPage(const char* name)
{
    constexpr int kFrames = 12;
    const auto open = [](int frame) { return static_cast<float>(frame) / (kFrames - 1); };
    Source page{name, kFrames, 24, 640, 330, 500, 360, "clue.png", {}, [](int) { return 1.0f; }};
    addGrid(page.corners, 1, 1, [=](int column, int row, int frame) {
        return Point{column == 0 ? -250.0f : 250.0f, (row == 0 ? -180.0f : 180.0f) * open(frame)};
    });
    return page;
}

// The tutorial's arrow, 140 x 66 and pointing right: a shaft and a head that run a little way
// towards the target and back once a loop.
Source pointingArrow()
{
    constexpr int kFrames = 20;
    const auto nudge = [](int frame) {
        return 10.0f * std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(frame) / kFrames);
    };
    Source arrow{"arrow", kFrames, 20, 0, 0, 140, 66, "arrow.png", {}, [](int) { return 1.0f; }};
    const auto at = [=](float x, float y) {
        return [=](int frame) { return Point{x + nudge(frame), y}; };
    };
    // Shaft: two triangles; head: one, its tip at the right edge.
    const float corners[][4] = {{-70, -12, 0, 0.6f}, {20, -12, 0.64f, 0.6f}, {20, 12, 0.64f, 0.4f},
                                {-70, -12, 0, 0.6f}, {20, 12, 0.64f, 0.4f},   {-70, 12, 0, 0.4f},
                                {20, -33, 0.64f, 1}, {70, 0, 1, 0.5f},        {20, 33, 0.64f, 0}};
    for (const auto& corner : corners)
        arrow.corners.push_back({at(corner[0], corner[1]), corner[2], corner[3]});
    return arrow;
}

// A curtain of two halves, 1000 x 480 together, drawn apart in a second until each is a strip at
// its side; centred over the lair's colour mixing game.
Source openingCurtain(const char* name, float centreX, float centreY)
{
    constexpr int kFrames = 20;
    constexpr float kHalf = 500.0f;
    constexpr float kStrip = 60.0f;
    const auto open = [](int frame) { return static_cast<float>(frame) / (kFrames - 1); };
    Source curtain{name, kFrames, 20, centreX, centreY, 2 * kHalf, 480, "curtains.png", {}, [](int) { return 1.0f; }};
    // Each half keeps its outer edge; its inner edge runs from the middle to the strip's width.
    for (const float side : {-1.0f, 1.0f})
        addGrid(curtain.corners, 1, 1, [=](int column, int row, int frame) {
            const bool outer = (column == 0) == (side < 0);
            const float inner = side * (kHalf - kStrip) * open(frame);
            return Point{outer ? side * kHalf : inner, row == 0 ? -240.0f : 240.0f};
        });
    return curtain;
}

// A vial 100 x 120 whose liquid rises in a second from a thin layer to the brim, centred at (x, y).
Source fillingVial(const char* name, float centreX, float centreY, const char* texture)
{
    constexpr int kFrames = 20;
    constexpr float kFirstFill = 0.15f;
    const auto fill = [](int frame) {
        return kFirstFill + (1.0f - kFirstFill) * static_cast<float>(frame) / (kFrames - 1);
    };
    Source vial{name, kFrames, 20, centreX, centreY, 100, 120, texture, {}, [](int) { return 1.0f; }};
    addGrid(vial.corners, 1, 1, [=](int column, int row, int frame) {
        return Point{column == 0 ? -50.0f : 50.0f, row == 0 ? -60.0f : -60.0f + 120.0f * fill(frame)};
    });
    return vial;
}

// A texture of a group's "textures/" folder: a labelled panel, its label in the middle or with its
// middle at the height given, from the top.
struct Texture {
    const char* file;
    int width, height;
    uint32_t colour;
    const char* label;
    int labelCentreY = -1;
};

// Writes the group folder afresh (an animation dropped from the data leaves no compiled file behind)
// with the sources and their textures, and compiles it.
void writeGroup(SampleTree& tree, const std::string& folder, const std::vector<Source>& sources,
                const std::vector<Texture>& textures)
{
    std::filesystem::remove_all(tree.at(folder));
    for (const Source& source : sources)
        tree.writeText(folder + source.name + ".xml", sourceText(source));
    for (const Texture& texture : textures)
        writePng(labelledPanel(tree.labels(), texture.width, texture.height, texture.colour, texture.label,
                               texture.labelCentreY),
                 tree.at(folder + "textures/" + texture.file));
    std::string problems;
    if (!vaocompile::CompileFolder(tree.at(folder), problems))
        fail("vertex animations of " + folder + ": " + problems);
}

const Texture kDoorTexture{"door.png", 128, 256, kPanelBrown, "Door"};

// A scene's own animations: every scene that builds a door over a catcher of its own names the
// door "Dver01", so each has its door in its own folder, standing where it stands (a name in the
// shared group would stand in one place for all of them, and a scene's own animation of a shared
// name would take the name from the shared group for good once the scene has gone).
struct SceneAnimations {
    const char* scene;
    std::vector<Source> sources;
    std::vector<Texture> textures;
};

Source sceneDoor(const DoorPlace& place)
{
    return openingDoor("Dver01", place.x, place.y, place.width, place.height);
}

std::vector<SceneAnimations> sceneAnimations()
{
    return {
        // Gaston where the character's catcher is, whose middle the tutorial's first step points at
        // from the upper left: his name stands at his head, clear of the arrow.
        {"CH1-StreetNew",
         {sceneDoor(kStreetHouseDoor), standingFigure("gaston", 860, 383, 150, 290, "gaston.png")},
         {kDoorTexture, {"gaston.png", 128, 256, kPanelGreen, "Gaston", 48}}},
        {"CH1-ValerieHouseNew", {sceneDoor(kValerieRoomDoor)}, {kDoorTexture}},
        {"CH1-CraftQuarterNew", {sceneDoor(kTolvarenWorkshopDoor)}, {kDoorTexture}},
        {"CH1-Port", {sceneDoor(kJacomoWorkshopDoor)}, {kDoorTexture}},
        {"CH1-Ship", {sceneDoor(kCaptainRoomDoor)}, {kDoorTexture}},
    };
}

void writeVertexAnimations(SampleTree& tree)
{
    // The credits' plants, the trophy room's curtains and the help window's carriage wave like the
    // cloth; the second craft street's tannery and the beggars' quarter's gate and workshop have doors
    // of their own; the nobles' quarter has its gate and the house door in its two locked looks (its
    // untouched look is the shared door, whose name it shares but for the case); the cargo hold's seal
    // stamps; the basement's door leads up and the workshop's door down, whose lock a pencil hatches;
    // the palace's door at Versailles leads in; the island's door opens on the path up to the girls'
    // house, whose own door opens on the way down to the island; the cathedral's door opens on the
    // square; the abbey street's column door opens into the abbey; the ship weights game has its waves
    // and its rope; the abbey roof's crystals burst like the cloth waves; the bone-chain figures' clue
    // page unfolds, and so do the organ game's comic pages, whose secret cover opens like a door; the
    // lair's colour mixing game opens its curtain and fills its three vials.
    const std::vector<Source> sources = {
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
    writeGroup(tree, kGroupFolder, sources,
               {{"cloth.png", 128, 128, kPanelBlue, "Cloth"},
                kDoorTexture,
                {"plants.png", 128, 128, kPanelGreen, "Plants"},
                {"curtains.png", 128, 128, kPanelPlum, "Curtains"},
                {"carriage.png", 128, 128, kPanelBrown, "Carriage"},
                {"arrow.png", 128, 64, kVertexAnimationCalling, ""},
                {"toolstep.png", 128, 128, kPanelGreen, "Step"},
                {"clue.png", 128, 128, kPanelPlum, "Clue"},
                {"vial-purple.png", 128, 128, KImage::pixel(192, 0, 192, 255), ""},
                {"vial-pink.png", 128, 128, KImage::pixel(255, 128, 128, 255), ""},
                {"vial-yellow.png", 128, 128, KImage::pixel(255, 255, 0, 255), ""}});
    for (const SceneAnimations& scene : sceneAnimations())
        writeGroup(tree, std::string("Res/Scenes/") + scene.scene + "/VAO/", scene.sources, scene.textures);
}

const SampleTopicRegistration kVertexAnimations(10, "vertex animations", writeVertexAnimations);

} // namespace
} // namespace sampledata
