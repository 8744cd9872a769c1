// The kings game of the ceremony hall (minigames/Chapter2_CeremonyHall_KingsMG.h): the hall's wall
// behind the two rows, the overlay that covers the game until the bust is given, the reset button
// on its base, the description's stand-ins for the statues and pedestals, the pictures the game
// makes its pieces from, its texts and sounds, and the way back to the hall.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <array>
#include <deque>
#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kCeremonyHallKingsWall = KImage::pixel(90, 75, 60, 255);
constexpr uint32_t kCeremonyHallKingsShade = KImage::pixel(30, 25, 20, 255);
constexpr uint32_t kCeremonyHallKingsStone = KImage::pixel(140, 135, 125, 255);
constexpr uint32_t kCeremonyHallKingsButton = KImage::pixel(170, 120, 70, 255);
constexpr uint32_t kKing = KImage::pixel(200, 170, 80, 255);
constexpr uint32_t kPedestal = KImage::pixel(120, 110, 100, 255);

constexpr const char* kCeremonyHallKingsKey = "CH2-CeremonyHall-KingsMG";
constexpr int kSlots = 7;

struct SlotCentres {
    float kingX, kingY, pedestalX, pedestalY;
};
constexpr std::array<SlotCentres, kSlots> kCentres = {{
    {266, 342, 268, 487},
    {391, 173, 393, 318},
    {516, 342, 518, 487},
    {641, 173, 643, 318},
    {766, 342, 768, 487},
    {891, 173, 893, 318},
    {1016, 341, 1018, 487},
}};
// The pieces' pictures lie outside the screen: the game only borrows their images.
constexpr float kCeremonyHallKingsOffScreen = -600.0f;

std::vector<SceneObject> kingsObjects(std::deque<std::string>& texts)
{
    const auto keep = [&texts](std::string text) { return texts.emplace_back(std::move(text)).c_str(); };
    std::vector<SceneObject> objects = {
        {"Picture", "CH2-CeremonyHall-KingsMG_background_f", 640, 384, 1280, 768, kCeremonyHallKingsWall, "layer=\"31\""},
        {"Picture", "CH2-CeremonyHall-KingsMG_mg-not-active_f", 640, 330, 900, 420, kCeremonyHallKingsShade, "layer=\"10\""},
        {"Picture", "CH2-CeremonyHall-KingsMG_reset-button-base_f", 1180, 600, 110, 110, kCeremonyHallKingsStone, "layer=\"9\""},
        {"Picture", "CH2-CeremonyHall-KingsMG_reset-button-not-push_f", 1180, 600, 90, 90, kCeremonyHallKingsButton, "layer=\"8\""},
    };
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string number = std::to_string(slot + 1);
        const SlotCentres& centres = kCentres[slot];
        objects.push_back({"Picture", keep(std::string(kCeremonyHallKingsKey) + "_part-king_" + number), centres.kingX, centres.kingY,
            202, 212, kKing, "layer=\"26\""});
        objects.push_back({"Picture", keep(std::string(kCeremonyHallKingsKey) + "_part-" + number + "_z"), centres.pedestalX,
            centres.pedestalY, 148, 80, kPedestal, "layer=\"28\""});
        objects.push_back({"Picture", keep(std::string(kCeremonyHallKingsKey) + "_part-" + number + "1_z"), kCeremonyHallKingsOffScreen, kCeremonyHallKingsOffScreen, 202,
            212, kKing, "layer=\"30\""});
        objects.push_back({"Picture", keep(std::string(kCeremonyHallKingsKey) + "_part-" + number + "2_z"), kCeremonyHallKingsOffScreen, kCeremonyHallKingsOffScreen, 148,
            80, kPedestal, "layer=\"30\""});
    }
    // The way back that every registered scene has (the walks between scenes use it).
    objects.push_back(wayBackPicture("CH2-CeremonyHall-KingsMG_BACK"));
    objects.push_back(wayBackTeleport("sceneId=\"CH2-CeremonyHall\" teleportDirection=\"2\" layer=\"2\""));
    return objects;
}

const std::vector<const char*> kCeremonyHallKingsSounds = {
    "CH2_CeremonyHall/take_statue", "CH2_CeremonyHall/move_stone", "CH2_PalaceHall/mg_button_stone_reset"};

void writeKings(SampleTree& tree)
{
    std::deque<std::string> texts;
    const SampleScene scene{kCeremonyHallKingsKey, kingsObjects(texts),
        {
            {"CHAPTER2_CEREMONYHALL_KINGSMG", "Set every king on his own pedestal."},
            {"CEREMONYHALL_KINGSMG_USE_KING", "One of the kings is missing."},
            {"CEREMONYHALL_KINGSMG_INCORRECT_BUST", "This head belongs to no king."},
        },
        {}};
    writeSampleScene(tree, scene);
    writeSceneSoundEffects(tree, kCeremonyHallKingsSounds, {330.0, 55.0, 0.2});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kKingsTopic(kSceneRank + 1, "scene CH2-CeremonyHall-KingsMG", writeKings);

} // namespace
} // namespace sampledata
