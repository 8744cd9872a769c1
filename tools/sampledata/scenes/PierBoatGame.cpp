// The boat game of the pier (minigames/CE_Pier_BoatMG.h): the desk's 4 x 7 chips with their
// pictures painted beneath ("desk-anchor-<row><column>" and so on) and the covered look of each chip
// ("chip-big-<row><column>"), the cover over the desk in three parts, the boat without its mermaid,
// the final patch, the reset button with its text, the pictures the pieces borrow (off the screen),
// the texts and sounds, and the way back to the pier.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <array>
#include <deque>
#include <string>

namespace sampledata {
namespace {

constexpr uint32_t kPierBoatGameWood = KImage::pixel(95, 70, 45, 255);
constexpr uint32_t kMetal = KImage::pixel(120, 125, 130, 255);
constexpr uint32_t kCovered = KImage::pixel(70, 75, 80, 255);
constexpr uint32_t kAnchor = KImage::pixel(60, 90, 150, 255);
constexpr uint32_t kShell = KImage::pixel(220, 170, 150, 255);
constexpr uint32_t kShip = KImage::pixel(180, 150, 80, 255);
constexpr uint32_t kNone = KImage::pixel(40, 40, 40, 255);
constexpr uint32_t kPierBoatGameSea = KImage::pixel(40, 90, 120, 255);
constexpr uint32_t kPierBoatGameButton = KImage::pixel(150, 110, 60, 255);

constexpr const char* kPierBoatGameKey = "CE-Pier-BoatMG";
constexpr int kRows = 4;
constexpr int kPierBoatGameColumns = 7;
// The desk's pictures by row and column: a(nchor), s(hell), (shi)p.
constexpr std::array<const char*, kRows> kPierBoatGameDesk = {"aspppsa", "sssaapp", "saaassa", "psppspa"};
// The desk leans: a column steps right and a little down, a row down and a little left.
constexpr float kDeskX = 600.0f;
constexpr float kDeskY = 150.0f;
constexpr float kColumnStepX = 73.0f;
constexpr float kColumnStepY = 10.0f;
constexpr float kRowStepX = -19.0f;
constexpr float kRowStepY = 80.0f;
// The pictures the pieces borrow lie outside the screen.
constexpr float kPierBoatGameOffScreen = -600.0f;

std::vector<SceneObject> boatObjects(std::deque<std::string>& texts)
{
    const auto keep = [&texts](std::string text) { return texts.emplace_back(std::move(text)).c_str(); };
    std::vector<SceneObject> objects = {
        {"Picture", "CE-Pier-BoatMG_background_f", 640, 384, 1280, 768, kPierBoatGameWood, "layer=\"31\""},
        {"Picture", "CE-Pier-BoatMG_desk_f", 790, 300, 640, 420, kMetal, "layer=\"30\""},
        {"Picture", "CE-Pier-BoatMG_without-mermaid-01-patch_f", 1080, 610, 120, 90, kPierBoatGameSea, "layer=\"9\""},
        {"Picture", "CE-Pier-BoatMG_without-mermaid-02-patch_f", 1180, 560, 100, 80, kPierBoatGameSea, "layer=\"9\""},
        {"Picture", "CE-Pier-BoatMG_final-patch-big-chips-push_f", 790, 300, 620, 400, kCovered, "layer=\"4\""},
        {"Picture", "CE-Pier-BoatMG_reset-button-not-push_f", 1150, 690, 110, 70, kPierBoatGameButton, "layer=\"12\""},
        {"Picture", "CE-Pier-BoatMG_reset-button-not-push-text_f", 1150, 640, 150, 26, kMetal, "layer=\"11\""},
    };
    // The cover over the desk opens in three parts; each has a still picture the game never shows.
    const struct {
        const char* animation;
        const char* patch;
        float x, y;
    } covers[] = {
        {"VAO_LEFT_PART", "CE-Pier-BoatMG_cover-left-part-programmer-animation_f", 640, 330},
        {"VAO_RIGHT_PART", "CE-Pier-BoatMG_cover-right-part-programmer-animation_f", 940, 330},
        {"VAO_TOP_PART", "CE-Pier-BoatMG_cover-top-part-programmer-animation_f", 790, 150},
    };
    for (const auto& cover : covers) {
        objects.push_back({"VertexAnimObj", cover.animation, cover.x, cover.y, 0, 0, 0,
            "animName=\"door\" changeDefaultPos=\"\" playType=\"firstframe\" layer=\"8\""});
        objects.push_back({"Picture", cover.patch, cover.x, cover.y, 80, 184, kCovered, "layer=\"7\""});
    }
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kPierBoatGameColumns; ++column) {
            const float x = kDeskX + static_cast<float>(column - 1) * kColumnStepX +
                            static_cast<float>(row - 1) * kRowStepX;
            const float y = kDeskY + static_cast<float>(column - 1) * kColumnStepY +
                            static_cast<float>(row - 1) * kRowStepY;
            const char picture = kPierBoatGameDesk[row - 1][column - 1];
            const char* name = picture == 'a' ? "anchor" : picture == 's' ? "shell" : "ship";
            const uint32_t colour = picture == 'a' ? kAnchor : picture == 's' ? kShell : kShip;
            const std::string place = std::to_string(row) + std::to_string(column);
            objects.push_back({"Picture", keep(std::string(kPierBoatGameKey) + "_desk-" + name + "-" + place + "_f"), x, y, 70, 76,
                colour, "layer=\"25\""});
            objects.push_back(
                {"Picture", keep(std::string(kPierBoatGameKey) + "_chip-big-" + place + "_f"), x, y, 72, 78, kCovered, "layer=\"20\""});
        }
    const struct {
        const char* name;
        uint32_t colour;
    } pictures[] = {{"anchor", kAnchor}, {"shell", kShell}, {"ship", kShip}, {"none", kNone}};
    for (const auto& picture : pictures) {
        objects.push_back({"Picture", keep(std::string(kPierBoatGameKey) + "_chip-mini-texture-" + picture.name + "_f"), kPierBoatGameOffScreen,
            kPierBoatGameOffScreen, 37, 40, picture.colour, "layer=\"30\""});
        objects.push_back({"Picture", keep(std::string(kPierBoatGameKey) + "_chip-big-texture-" + picture.name + "_f"), kPierBoatGameOffScreen,
            kPierBoatGameOffScreen, 100, 96, picture.colour, "layer=\"30\""});
    }
    // The way back that every registered scene has (the walks between scenes use it).
    objects.push_back(wayBackPicture("CE-Pier-BoatMG_BACK"));
    objects.push_back(
        wayBackTeleport("sceneId=\"CE-Pier\" teleportDirection=\"2\" layer=\"2\""));
    return objects;
}

const std::vector<const char*> kPierBoatGameSounds = {
    "CE-Pier/open_metal", "CE-Pier/move_small_metal_detail", "CE-Pier/insert_metal_2", "CE-Pier/mg_metal_button_reset"};

void writeBoatGame(SampleTree& tree)
{
    std::deque<std::string> texts;
    const SampleScene scene{kPierBoatGameKey, boatObjects(texts),
        {
            {"BB_CE-Pier-BoatMG", "Cover the desk: every picture of a piece on its own picture."},
        },
        {}};
    writeSampleScene(tree, scene);
    writeSceneSoundEffects(tree, kPierBoatGameSounds, {300.0, 45.0, 0.2});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kBoatTopic(kSceneRank + 1, "scene CE-Pier-BoatMG", writeBoatGame);

} // namespace
} // namespace sampledata
