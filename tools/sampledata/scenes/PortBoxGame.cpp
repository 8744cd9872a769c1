// The box game of the port (minigames/Chapter1_Port_Box_MiniGame.h): the box with its board of nine
// by six cells, the five bottles whose look the pieces borrow, the covers and the anchor that open
// it, its locks and their lights, the reset button; its texts and sounds, and the way back to the
// port.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kPortBoxGameBox = KImage::pixel(120, 85, 45, 255);
constexpr uint32_t kPortBoxGameBoard = KImage::pixel(150, 115, 70, 255);
constexpr uint32_t kPortBoxGameGold = KImage::pixel(220, 180, 40, 255);
constexpr uint32_t kPortBoxGameGlass = KImage::pixel(60, 120, 90, 255);
constexpr uint32_t kDarkGlass = KImage::pixel(40, 80, 110, 255);
constexpr uint32_t kPortBoxGameCover = KImage::pixel(95, 65, 35, 255);
constexpr uint32_t kPortBoxGameIron = KImage::pixel(90, 90, 100, 255);
constexpr uint32_t kPortBoxGameLight = KImage::pixel(240, 220, 120, 255);

const std::vector<SceneObject> kObjects = {
    {"Picture", "CH1-Port-BoxMG_background_f", 640, 384, 1280, 768, kPanelBrown, "layer=\"31\""},
    {"Picture", "CH1-Port-BoxMG_box_f", 632, 310, 900, 600, kPortBoxGameBox, "layer=\"30\""},
    {"Picture", "CH1-Port-BoxMG_board_f", 632, 310, 830, 556, kPortBoxGameBoard, "layer=\"29\""},
    // The bottles' looks, shown by the pieces the game makes (gold, short and long upright, short
    // and long lying).
    {"Picture", "CH1-Port-BoxMG_gold_f", 308, 356, 188, 98, kPortBoxGameGold, "layer=\"16\""},
    {"Picture", "CH1-Port-BoxMG_shot_f", 264, 127, 104, 200, kPortBoxGameGlass, "layer=\"18\""},
    {"Picture", "CH1-Port-BoxMG_long_f", 264, 172, 118, 308, kDarkGlass, "layer=\"20\""},
    {"Picture", "CH1-Port-BoxMG_shot-01_f", 308, 80, 200, 104, kPortBoxGameGlass, "layer=\"18\""},
    {"Picture", "CH1-Port-BoxMG_long-01_f", 356, 540, 308, 118, kDarkGlass, "layer=\"20\""},
    // The covers over the board until the anchor has opened them.
    {"Picture", "CH1-Port-BoxMG_cover-without-anchor_f", 632, 310, 840, 566, kPortBoxGameCover, "layer=\"8\""},
    {"Picture", "CH1-Port-BoxMG_anchor-programmer-animation_f", 1170, 200, 120, 160, kPortBoxGameIron, "layer=\"6\""},
    {"Picture", "CH1-Port-BoxMG_anchor-holder-programmer-animation_f", 1170, 120, 80, 40, kPortBoxGameIron, "layer=\"7\""},
    {"Picture", "CH1-Port-BoxMG_anchor-patch_f", 760, 456, 140, 180, kPortBoxGameCover, "layer=\"9\""},
    {"Picture", "CH1-Port-BoxMG_cover-close_f", 632, 310, 840, 566, kPortBoxGameCover, "layer=\"10\""},
    {"Picture", "CH1-Port-BoxMG_cover-open_f", 632, 310, 840, 566, kPortBoxGameBox, "layer=\"11\""},
    // The locks at the box's corners, shut and open, and the lights that count the levels.
    {"Picture", "CH1-Port-BoxMG_lock-left-up_f", 200, 30, 60, 50, kPortBoxGameIron, "layer=\"12\""},
    {"Picture", "CH1-Port-BoxMG_lock-left-down_f", 200, 590, 60, 50, kPortBoxGameIron, "layer=\"12\""},
    {"Picture", "CH1-Port-BoxMG_lock-right-up_f", 1064, 30, 60, 50, kPortBoxGameIron, "layer=\"12\""},
    {"Picture", "CH1-Port-BoxMG_lock-right-down_f", 1064, 590, 60, 50, kPortBoxGameIron, "layer=\"12\""},
    {"Picture", "CH1-Port-BoxMG_lock-left-up-01_f", 150, 30, 30, 30, kPortBoxGameLight, "layer=\"11\""},
    {"Picture", "CH1-Port-BoxMG_lock-left-down-01_f", 150, 590, 30, 30, kPortBoxGameLight, "layer=\"11\""},
    {"Picture", "CH1-Port-BoxMG_lock-right-up-01_f", 1114, 30, 30, 30, kPortBoxGameLight, "layer=\"11\""},
    {"Picture", "CH1-Port-BoxMG_lock-right-down-01_f", 1114, 590, 30, 30, kPortBoxGameLight, "layer=\"11\""},
    // The reset button, its pressed look, and the patch over it until the game starts.
    {"Picture", "CH1-Port-BoxMG_reset-push_f", 1180, 520, 100, 60, kPanelGreen, "layer=\"15\""},
    {"Picture", "CH1-Port-BoxMG_reset-not-push_f", 1180, 520, 100, 60, kPanelBlue, "layer=\"14\""},
    {"Picture", "CH1-Port-BoxMG_reset-patch_f", 1180, 520, 110, 70, kPortBoxGameCover, "layer=\"13\""},
    // The way back that every registered scene has (the walks between scenes use it), at the left
    // corner below the start item's area.
    wayBackPicture("CH1-Port-BoxMG_BACK"),
    wayBackTeleport("sceneId=\"CH1-Port\" teleportDirection=\"2\" layer=\"2\""),
};

const std::vector<const char*> kPortBoxGameSounds = {"ch1_port/insert_anchor", "ch1_port/mg_move_wood", "ch1_port/mg_wood_insert",
    "ch1_port/wood_button", "ch1_port/open_wood_chest"};

void writeBoxGame(SampleTree& tree)
{
    const SampleScene scene{"CH1-Port-BoxMG", kObjects,
        {
            {"CH1-port_box-minigame", "Bring the gold bottle to the exit on the right."},
            {"CH1-port_box-minigame_click", "The lid has a hollow shaped like an anchor."},
        },
        {}};
    writeSampleScene(tree, scene);
    writeSceneSoundEffects(tree, kPortBoxGameSounds, {520.0, 70.0, kSceneSoundSeconds});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kBoxGameTopic(kSceneRank + 1, "scene CH1-Port-BoxMG", writeBoxGame);

} // namespace
} // namespace sampledata
