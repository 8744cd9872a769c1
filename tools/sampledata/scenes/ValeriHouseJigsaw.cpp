// The coat-of-arms jigsaw of Valerie's house
// (minigames/Chapter1_ValeriHouse_MiniGame.h): the arms with their four
// quarters, each quarter's four small pieces beside the arms, their large
// pieces and the pictures of them set in the quarter; the finished arms and the
// opened latch; its texts and sounds, and the way back to the hall.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <array>
#include <deque>
#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kArms = KImage::pixel(170, 140, 60, 255);
constexpr uint32_t kFinishedArms = KImage::pixel(210, 180, 70, 255);
constexpr uint32_t kLatch = KImage::pixel(150, 160, 170, 255);

constexpr const char* kValeriHouseJigsawKey = "Ch1-Valeri-house-mg";
constexpr float kPieceSize = 100.0f;
constexpr float kQuarterWidth = 200.0f;
constexpr float kQuarterHeight = 220.0f;

struct Quarter {
    const char* name;
    float x, y;
    // The first of its small pieces; the others follow in a square of two by two.
    float piecesX, piecesY;
    uint32_t colour;
};

// Left-top, right-top, right-bottom, left-bottom: the game's quarter order.
constexpr std::array<Quarter, 4> kQuarters = {{
    {"left-top", 540, 190, 250, 90, kPanelBlue},
    {"right-top", 740, 190, 910, 90, kPanelGreen},
    {"right-bottom", 740, 410, 910, 310, kPanelPlum},
    {"left-bottom", 540, 410, 250, 310, kPanelBrown},
}};
constexpr float kPieceStep = 120.0f;
constexpr float kPieceRowStep = 110.0f;

std::vector<SceneObject> jigsawObjects(std::deque<std::string>& texts)
{
    const auto keep = [&texts](std::string text) { return texts.emplace_back(std::move(text)).c_str(); };
    const auto id = [&](const char* kind, const Quarter& quarter, int number) {
        return keep(std::string(kValeriHouseJigsawKey) + "_" + kind + "-" + quarter.name + std::to_string(number) + "_f");
    };
    std::vector<SceneObject> objects = {
        {"Picture", "Ch1-Valeri-house-mg_background_f", 640, 384, 1280, 768, kPanelPlum, "layer=\"31\""},
        {"Picture", "Ch1-Valeri-house-mg_lily_f", 640, 300, 400, 440, kArms, "layer=\"25\""},
        {"Picture", "Ch1-Valeri-house-mg_gerb-final_f", 640, 300, 400, 440, kFinishedArms, "layer=\"8\""},
        {"Picture", "Ch1-Valeri-house-mg_minigame-finish_f", 640, 560, 140, 60, kLatch, "layer=\"7\""},
    };
    for (const Quarter& quarter : kQuarters)
        for (int number = 0; number < 4; ++number) {
            const float x = quarter.piecesX + static_cast<float>(number % 2) * kPieceStep;
            const float y = quarter.piecesY + static_cast<float>(number / 2) * kPieceRowStep;
            objects.push_back({"Picture", id("little", quarter, number), x, y, kPieceSize, kPieceSize, quarter.colour,
                "layer=\"10\""});
            objects.push_back({"Picture", id("big", quarter, number), x, y, kQuarterWidth, kQuarterHeight,
                quarter.colour, "layer=\"5\""});
            objects.push_back({"Picture", id("is-set", quarter, number), quarter.x, quarter.y, kQuarterWidth,
                kQuarterHeight, quarter.colour, "layer=\"20\""});
        }
    // The way back that every registered scene has (the walks between scenes use
    // it).
    objects.push_back(wayBackPicture("Ch1-Valeri-house-mg_BACK"));
    objects.push_back(wayBackTeleport("sceneId=\"CH1-ValerieHouseNew\" teleportDirection=\"2\" layer=\"2\""));
    return objects;
}

const std::vector<const char*> kValeriHouseJigsawSounds = {
    "ch1_valery_hause/insert_metal", "ch1_valery_hause/detail_insert", "ch1_valery_hause/win_open_latch"};

void writeJigsaw(SampleTree& tree)
{
    std::deque<std::string> texts;
    const SampleScene scene{kValeriHouseJigsawKey, jigsawObjects(texts),
        {
            {"BB_C1_VALERIE_HAUSE_MG_TUTORIAL", "Complete the coat of arms."},
            {"bb_I_can't_starting_without_a_clue", "I can't start without a clue."},
        },
        {}};
    writeSampleScene(tree, scene);
    writeSceneSoundEffects(tree, kValeriHouseJigsawSounds, {520.0, 70.0, kSceneSoundSeconds});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kJigsawTopic(kSceneRank + 1, "scene Ch1-Valeri-house-mg", writeJigsaw);

} // namespace
} // namespace sampledata
