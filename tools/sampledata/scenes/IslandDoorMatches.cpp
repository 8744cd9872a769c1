// The island door's match-stick locks (minigames/CH3_IslandDoor_MG.h): the grid of 24 matches,
// the three locks and the open door behind them, the gate with the gun and its rope before the
// grid, the shot's sparks, the reset button with its label, the level titles and the lock remark,
// the sounds, and the way back to the island.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <deque>
#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kIslandDoorMatchesWall = KImage::pixel(95, 85, 70, 255);
constexpr uint32_t kMatch = KImage::pixel(225, 190, 120, 255);
constexpr uint32_t kIslandDoorMatchesIron = KImage::pixel(80, 80, 90, 255);
constexpr uint32_t kDoorway = KImage::pixel(40, 30, 25, 255);
constexpr uint32_t kIslandDoorMatchesGate = KImage::pixel(120, 90, 60, 255);

// The grid points: columns from the left, rows from the top, one unit square apart.
constexpr float kFirstPointX = 445.0f;
constexpr float kFirstPointY = 125.0f;
constexpr float kUnit = 130.0f;
constexpr float kMatchLength = 110.0f;
constexpr float kMatchThickness = 18.0f;

std::string TwoDigits(int row, int column)
{
    return std::to_string(row) + std::to_string(column);
}

void addMatches(std::vector<SceneObject>& objects, std::deque<std::string>& texts)
{
    const auto keep = [&texts](std::string text) { return texts.emplace_back(std::move(text)).c_str(); };
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 3; ++column)
            objects.push_back({"Picture", keep("CH3-Island-DoorMG_Match_h" + TwoDigits(row, column)),
                               kFirstPointX + kUnit * (static_cast<float>(column) - 0.5f),
                               kFirstPointY + kUnit * static_cast<float>(row - 1), kMatchLength, kMatchThickness,
                               kMatch, "layer=\"10\""});
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column)
            objects.push_back({"Picture", keep("CH3-Island-DoorMG_Match_v" + TwoDigits(row, column)),
                               kFirstPointX + kUnit * static_cast<float>(column - 1),
                               kFirstPointY + kUnit * (static_cast<float>(row) - 0.5f), kMatchThickness, kMatchLength,
                               kMatch, "layer=\"10\""});
}

std::vector<SceneObject> doorObjects(std::deque<std::string>& texts)
{
    std::vector<SceneObject> objects = {
        {"Picture", "CH3-Island-DoorMG_background_f", 640, 384, 1280, 768, kIslandDoorMatchesWall, "layer=\"31\""},
        {"Picture", "CH3-Island-DoorMG_open-door_f", 640, 320, 520, 520, kDoorway, "layer=\"30\""},
        {"Picture", "CH3-Island-DoorMG_close-lock-01_f", 1050, 180, 90, 90, kIslandDoorMatchesIron, "layer=\"20\""},
        {"Picture", "CH3-Island-DoorMG_close-lock-02_f", 1050, 320, 90, 90, kIslandDoorMatchesIron, "layer=\"20\""},
        {"Picture", "CH3-Island-DoorMG_close-lock-03_f", 1050, 460, 90, 90, kIslandDoorMatchesIron, "layer=\"20\""},
        {"Picture", "CH3-Island-DoorMG_reset-button-not-push_f", 1120, 560, 140, 70, kPanelBrown, "layer=\"10\""},
        {"Picture", "CH3-Island-DoorMG_reset-button-not-push-text_f", 1120, 560, 110, 30, kPanelPlum, "layer=\"9\""},
        // Before the shot: the gate over the grid, the gun and the rope that fires it.
        {"Picture", "CH3-Island-DoorMG_gate_a", 640, 320, 480, 480, kIslandDoorMatchesGate, "layer=\"6\""},
        {"VertexAnimObj", "GunShot", 250, 320, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"5\""},
        {"VertexAnimObj", "ShotRope", 250, 420, 0, 0, 0,
         "animName=\"toolstep\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"5\""},
        {"MagicParticleObj", "LockGunShot", 640, 320, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"4\""},
    };
    addMatches(objects, texts);
    // The way back that every registered scene has (the walks between scenes use it).
    objects.push_back(wayBackPicture("CH3-Island-DoorMG_BACK"));
    objects.push_back(wayBackTeleport("sceneId=\"CH3-Island\" teleportDirection=\"2\" layer=\"2\""));
    return objects;
}

const std::vector<const char*> kIslandDoorMatchesSounds = {"ch3-island/pistol_fire", "ch3-island/click_rope",
                                          "ch3-island/click_wood_04"};

void writeDoorMatches(SampleTree& tree)
{
    std::deque<std::string> texts;
    const SampleScene scene{"CH3-Island-DoorMG",
                            doorObjects(texts),
                            {
                                {"CH3_ISLAND_DOOR_MG_HINT_1", "Take away six matches so that three squares remain."},
                                {"CH3_ISLAND_DOOR_MG_HINT_2", "Take away five matches so that six squares remain."},
                                {"CH3_ISLAND_DOOR_MG_HINT_3",
                                 "Take away eight matches so that four squares of one size remain."},
                                {"CH3_ISLAND_DOOR_MG_LOCK", "No more. Put a match back first."},
                                {"BB_C3_ISLAND_GUN_SHOOT", "The gate is stuck fast. Something could knock it away."},
                            },
                            {}};
    writeSampleScene(tree, scene);
    writeSceneSoundEffects(tree, kIslandDoorMatchesSounds, {500.0, 80.0, 0.2});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kDoorMatchesTopic(kSceneRank + 1, "scene CH3-Island-DoorMG", writeDoorMatches);

} // namespace
} // namespace sampledata
