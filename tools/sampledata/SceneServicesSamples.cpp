// What the interactive parts of the game scenes show and play: the gesture arrows, the frames and
// exit buttons of the close-ups, the mini-game panel with its rules button and dialog, and the sounds
// of close-ups and won mini-games.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleTree.h"

namespace sampledata {
namespace {

const std::vector<Picture> kSceneServicesPictures = {
    {"IMAGE_ARROW_LINEAR", "Res/images/Interface/arrow_linear.png", 84, 84, kPanelGreen, "Pull"},
    {"IMAGE_ARROW_ROTATE", "Res/images/Interface/arrow_rotate.png", 84, 84, kPanelGreen, "Turn"},
    {"IMAGE_XBT", "Res/images/Interface/closeup_exit.png", 69, 65, kPanelPlum, "X"},
    {"IMAGE_XBTC", "Res/images/Interface/closeup_exit_round.png", 90, 88, kPanelPlum, "X"},
    {"IMAGE_CIRCLECU_BIG", "Res/images/Interface/circle_big.png", 540, 540, kPanelBrown, "Circle"},
    {"IMAGE_CIRCLECU_MIDDLE", "Res/images/Interface/circle_middle.png", 388, 382, kPanelBrown, "Circle"},
    {"IMAGE_CIRCLECU_SMALL", "Res/images/Interface/circle_small.png", 280, 276, kPanelBrown, "Circle"},
    {"IMAGE_MG_INFO", "Res/images/Interface/minigame_info.png", 46, 38, kPanelPlum, "i"},
    {"IMAGE_MG_FRAME", "Res/images/Interface/minigame_frame.png", 984, 244, kPanelBrown, ""},
};

// The rules button and its lit look. The scene sets the "i" icon over the button's middle, so the
// label stands to the right of it.
const Picture kRulesButtons[] = {
    {"IMAGE_MG_BUTTON", "Res/images/Interface/minigame_button.png", 160, 74, kPanelBlue, "Rules"},
    {"IMAGE_MG_BUTTON_INDUCED", "Res/images/Interface/minigame_button_lit.png", 160, 74, kPanelGreen, "Rules"},
};
// Where the icon ends on the button (its 46 pixels about the button's middle, one to the right), and
// the margin the label keeps from it and from the border.
constexpr int kRulesIconRight = 81 + 23;
constexpr int kRulesLabelMargin = 5;
constexpr uint32_t kRulesLabelColour = kWhite;

std::string writeRulesButton(SampleTree& tree, const Picture& button)
{
    KImage picture = labelledPanel(tree.labels(), button.width, button.height, button.colour, "");
    const int left = kRulesIconRight + kRulesLabelMargin;
    const int room = button.width - kRulesLabelMargin - left;
    int size = button.height / 3;
    while (size > 6 && tree.labels().textWidth(button.label, size) > room)
        --size;
    tree.labels().drawCentred(picture, button.label, left + room / 2, button.height / 2, size, kRulesLabelColour);
    writePng(picture, tree.at(button.path));
    return std::string("    <Image id=\"") + button.id + "\" path=\"" + button.path + "\"/>\n";
}

struct Edge {
    const char* id;
    const char* path;
    int width, height, cells;
};

// The frame's edges and corners, one cell per side or corner.
constexpr Edge kEdges[] = {
    {"IMAGE_LINEW", "Res/images/Interface/closeup_edge_w.png", 1280, 41, 2},
    {"IMAGE_LINEH", "Res/images/Interface/closeup_edge_h.png", 42, 779, 2},
    {"IMAGE_CONERS", "Res/images/Interface/closeup_corners.png", 135, 120, 4},
};

constexpr const char* kSceneServicesEffects[] = {"misc/open_note_closeup", "misc/open_not_note_closeup", "misc/minigame_win",
                                    "misc/item_recieve"};
constexpr double kSceneServicesEffectSeconds = 0.25;

void writeSceneServices(SampleTree& tree)
{
    const std::string first = SampleTree::kFirstManifest;
    std::string lines = "    <Animation id=\"ANIM_ARROW_LINEAR\" imgname=\"IMAGE_ARROW_LINEAR\" frames=\"0\"/>\n"
             "    <Animation id=\"ANIM_ARROW_ROTATE\" imgname=\"IMAGE_ARROW_ROTATE\" frames=\"0\"/>\n";
    for (const Picture& button : kRulesButtons)
        lines += writeRulesButton(tree, button);
    for (const Edge& edge : kEdges) {
        const std::vector<Cell> cells(edge.cells, Cell{kPanelBrown, ""});
        lines += tree.writeCells(edge.id, edge.path, edge.width, edge.height, cells);
    }
    tree.addPictures(first, "gamescene", kSceneServicesPictures);
    tree.addResources(first, "gamescene", lines);
    double frequency = 600.0;
    for (const char* effect : kSceneServicesEffects) {
        oggwriter::writeToneFile(tree.at(std::string("Res/Sounds/Sfx/") + effect + ".ogg"),
                                 {1, 22050, {frequency}, 0.4}, kSceneServicesEffectSeconds);
        tree.addSoundEffect(effect, "V80");
        frequency += 100.0;
    }
}

const SampleTopicRegistration kSceneServices(20, "scene services", writeSceneServices);

} // namespace
} // namespace sampledata
