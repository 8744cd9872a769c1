// The caves' labyrinth (minigames/CH3_CavesLabyrinth_MG.h) and its maze-less twin
// (minigames/CH3_CavesLabyrinth_MG_fake.h): the maze drawn on the background from the game's own
// rows, the fourteen gates on the cells they block when closed, the six levers on theirs, the four
// arrows, the reset button with its label, the chip's light and the chip's picture, the texts and
// sounds, and the way back to the caves.

#include "minigames/CH3_CavesLabyrinth_MGKeys.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <cmath>
#include <deque>
#include <string>

namespace sampledata {
namespace {

namespace maze = Zuvo::labyrinth;

constexpr uint32_t kCavesLabyrinthRock = KImage::pixel(55, 50, 45, 255);
constexpr uint32_t kCavesLabyrinthFloor = KImage::pixel(150, 130, 100, 255);
constexpr uint32_t kExit = KImage::pixel(230, 220, 150, 255);
constexpr uint32_t kStart = KImage::pixel(120, 150, 110, 255);
constexpr uint32_t kCavesLabyrinthGate = KImage::pixel(90, 90, 105, 255);
constexpr uint32_t kLever = KImage::pixel(170, 60, 50, 255);
constexpr uint32_t kCavesLabyrinthArrow = KImage::pixel(200, 170, 80, 255);
constexpr uint32_t kCavesLabyrinthLight = KImage::pixel(250, 230, 160, 255);
constexpr uint32_t kChip = KImage::pixel(220, 200, 60, 255);

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 768;
constexpr char kBackground[] = "CH3-Caves-LabyrinthMG_background_f";
constexpr char kChipLightAttributes[] =
    "lmType=\"lm2\" baseAlpha=\"120\" flickedAlpha=\"180\" time=\"0.6\" tickTime=\"0.3\" layer=\"10\"";

float cellX(int column)
{
    return maze::kOriginX + maze::kCellWidth * static_cast<float>(column);
}

float cellY(int row)
{
    return maze::kOriginY + maze::kCellHeight * static_cast<float>(row);
}

std::vector<SceneObject> labyrinthObjects(std::deque<std::string>& texts)
{
    const auto keep = [&texts](std::string text) { return texts.emplace_back(std::move(text)).c_str(); };
    std::vector<SceneObject> objects = {
        {"Picture", kBackground, 640, 384, kScreenWidth, kScreenHeight, kCavesLabyrinthRock, "layer=\"31\""},
        {"Picture", maze::kUpButton, 1160, 250, 56, 56, kCavesLabyrinthArrow, "layer=\"6\""},
        {"Picture", maze::kDownButton, 1160, 390, 56, 56, kCavesLabyrinthArrow, "layer=\"6\""},
        {"Picture", maze::kLeftButton, 1090, 320, 56, 56, kCavesLabyrinthArrow, "layer=\"6\""},
        {"Picture", maze::kRightButton, 1230, 320, 56, 56, kCavesLabyrinthArrow, "layer=\"6\""},
        {"Picture", maze::kResetButton, 1160, 500, 150, 60, kPanelBrown, "layer=\"6\""},
        {"Picture", maze::kResetLabel, 1160, 500, 110, 26, kPanelPlum, "layer=\"5\""},
        {"LightMap", maze::kChipLight, cellX(7), cellY(14), 90, 90, kCavesLabyrinthLight, kChipLightAttributes},
    };
    // A gate stands closed on the cell it blocks then.
    for (const maze::GateSetup& gate : maze::kGateSetups) {
        const maze::GateCell* closedCell = &gate.cells[0];
        for (int i = 0; i < gate.cellCount; ++i)
            if (!gate.cells[static_cast<size_t>(i)].freeWhenClosed)
                closedCell = &gate.cells[static_cast<size_t>(i)];
        objects.push_back({"Picture", keep("CH3-Caves-LabyrinthMG_Gate_" + std::to_string(gate.gate)),
                           cellX(closedCell->column), cellY(closedCell->row), 40, 38, kCavesLabyrinthGate, "layer=\"8\""});
    }
    for (const maze::LeverCell& lever : maze::kLeverCells)
        objects.push_back({"Picture", keep("CH3-Caves-LabyrinthMG_Lever_" + std::to_string(lever.lever)),
                           cellX(lever.column), cellY(lever.row), 34, 34, kLever, "layer=\"8\""});
    // The way back that every registered scene has (the walks between scenes use it).
    objects.push_back(wayBackPicture("CH3-Caves-LabyrinthMG_BACK"));
    objects.push_back(wayBackTeleport("sceneId=\"CH3-Caves\" teleportDirection=\"2\" layer=\"2\""));
    return objects;
}

// The corridors, the start and the exit, cut out of the rock where the game's maze has them.
void drawMaze(SampleTree& tree)
{
    KImage picture = makeImage(kScreenWidth, kScreenHeight, kCavesLabyrinthRock);
    const int width = static_cast<int>(maze::kCellWidth);
    const int height = static_cast<int>(maze::kCellHeight);
    for (unsigned row = 0; row < maze::kRows; ++row) {
        for (unsigned column = 0; column < maze::kColumns; ++column) {
            const char cell = maze::kMazeRows[row][column];
            if (cell == '@')
                continue;
            const uint32_t colour = cell == 'W' ? kExit : cell == 'S' ? kStart : kCavesLabyrinthFloor;
            const int left = static_cast<int>(std::lround(cellX(static_cast<int>(column)) - maze::kCellWidth / 2.0f));
            const int top = static_cast<int>(std::lround(cellY(static_cast<int>(row)) - maze::kCellHeight / 2.0f));
            fillRect(picture, left, top, width + 1, height + 1, colour);
        }
    }
    writePng(picture, tree.at(std::string("Res/Scenes/") + maze::kSceneKey + "/pictures/" + kBackground + ".png"));
}

const SampleScene kCavesLabyrinthFakeScene{
    "CH3-Caves-LabyrinthMG_fake",
    {
        {"Picture", "CH3-Caves-LabyrinthMG_fake", 640, 384, 1280, 768, kCavesLabyrinthRock, "layer=\"31\""},
        wayBackPicture("CH3-Caves-LabyrinthMG_fake_BACK"),
        wayBackTeleport("sceneId=\"CH3-Caves\" teleportDirection=\"2\" layer=\"2\""),
    },
    {},
    {},
};

void writeLabyrinth(SampleTree& tree)
{
    std::deque<std::string> texts;
    const SampleScene scene{maze::kSceneKey, labyrinthObjects(texts),
                            {{"CH3_CAVES_LABYRINTH_MG_HINT",
                              "Lead the light to the way out at the top. Stepping on a lever moves its gates."}},
                            {}};
    writeSampleScene(tree, scene);
    drawMaze(tree);
    writeSampleScene(tree, kCavesLabyrinthFakeScene);
    tree.addPictures(SampleTree::kFirstManifest, "gamescene",
                     {{"IMAGE_CH3-Caves-LabyrinthMG_chip_f", "Res/images/CavesLabyrinth/chip.png",
                       static_cast<int>(maze::kChipWidth), static_cast<int>(maze::kChipHeight), kChip, "^"}});
    writeSceneSoundEffects(tree, {maze::kStepSound, maze::kLeverSound}, {420.0, 90.0, 0.15});
}

// After the registered scenes, whose minimal folders of the two keys this replaces.
const SampleTopicRegistration kLabyrinthTopic(kSceneRank + 1, "scene CH3-Caves-LabyrinthMG", writeLabyrinth);

} // namespace
} // namespace sampledata
