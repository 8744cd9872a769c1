// The hint button and its parts in the lower right corner of the game scenes, the sixteen-cell
// sphere of its meter, the diagonal walking arrows a hint shows at an exit, and the particle effects of the
// button and of the flight to the hinted point.

#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleTree.h"

#include <string>
#include <utility>

namespace sampledata {
namespace {

constexpr uint32_t kSkull = KImage::pixel(200, 190, 170, 255);
constexpr uint32_t kHintDark = KImage::pixel(40, 30, 25, 255);
constexpr uint32_t kHintRed = KImage::pixel(220, 40, 30, 255);
constexpr uint32_t kHintGreen = KImage::pixel(60, 200, 90, 255);
constexpr uint32_t kHintLight = KImage::pixel(255, 240, 180, 255);
constexpr uint32_t kSphere = KImage::pixel(90, 140, 230, 255);
constexpr int kSphereCell = 82;
constexpr int kSphereColumns = 4;

const std::vector<Picture> kHintPictures = {
    // The button's word is its label's: the label back and the label lie over the skull's middle.
    {"IMAGE_HINT_SKULL", "Res/images/Interface/hint-skull.png", 130, 38, kSkull, ""},
    {"IMAGE_GameSceneGui_hint-backbutton_f", "Res/images/Interface/hint-backbutton.png", 120, 38, kHintDark, ""},
    {"IMAGE_GameSceneGui_hint-red_lm", "Res/images/Interface/hint-red.png", 50, 16, kHintRed, ""},
    {"IMAGE_GameSceneGui_hint-progress_f", "Res/images/Interface/hint-progress.png", 90, 28, kHintGreen, ""},
    {"IMAGE_GameSceneGui_hint-zaplatka_f", "Res/images/Interface/hint-patch.png", 24, 38, kHintDark, ""},
    {"IMAGE_HINT_EYES", "Res/images/Interface/hint-eyes.png", 78, 106, kHintRed, "eyes"},
    {"IMAGE_HINT_LIGHTMAP", "Res/images/Interface/hint-light.png", 116, 140, kHintLight, ""},
    {"IMAGE_GameSceneGui_hint-darkhint_f", "Res/images/Interface/hint-label-back.png", 48, 16, kHintDark, ""},
    {"IMAGE_GameSceneGui_hint-skipblack", "Res/images/Interface/skip-label-back.png", 48, 16, kHintDark, ""},
};

// The words the button shows when it is charged: pale letters on the dark of the label back.
const Picture kHintLabels[] = {
    {"IMAGE_GameSceneGui_hint-hint_f", "Res/images/Interface/hint-label.png", 50, 16, kHintDark, "HINT"},
    {"IMAGE_GameSceneGui_hint-skip", "Res/images/Interface/skip-label.png", 50, 16, kHintDark, "SKIP"},
};

// A ring of sparks at the button, a slow glow while it is ready, the stream of the flight and the
// circle where it lands.
constexpr char kMenuHintOn[] = R"(name = MenuHintOn
texture = sparkle.png 32 32
position = 1065 676 0
duration = 0.4
loop = no
additive = yes
curve particlelife_base = 0:0.6
curve quantity_base = 0:120
curve sizex_base = 0:10
curve speed_base = 0:6
curve visibility_life = 0:1 1:0
)";
constexpr char kMenuHintIdle[] = R"(name = MenuHintIdle
texture = sparkle.png 32 32
position = 1065 676 0
area = 60 20
duration = 2
loop = yes
additive = yes
curve particlelife_base = 0:1
curve quantity_base = 0:12
curve sizex_base = 0:8
curve speed_base = 0:1
curve visibility_life = 0:0 0.5:1 1:0
)";
constexpr char kHintFly[] = R"(name = hint_fly
texture = sparkle.png 32 32
position = 0 0 0
duration = 1
loop = yes
additive = yes
curve particlelife_base = 0:0.5
curve quantity_base = 0:60
curve sizex_base = 0:12
curve speed_base = 0:1
curve visibility_life = 0:1 1:0
)";
constexpr char kHintCircle[] = R"(name = hint_circle
texture = sparkle.png 32 32
position = 0 0 0
duration = 0.3
loop = no
additive = yes
curve particlelife_base = 0:0.8
curve quantity_base = 0:150
curve sizex_base = 0:10
curve speed_base = 0:5
curve visibility_life = 0:1 1:0
)";

// What the button says when it has nowhere to point: in an open close-up, in a location with a
// smell still to catch, and in a location with nothing left to do.
const std::pair<const char*, const char*> kHintTexts[] = {
    {"TT_HINT_CLOSE_UP_NONE", "There is nothing more to do here."},
    {"SMELL_HINT", "Something here has a scent worth catching."},
    {"TT_HINT_KEY_SCENE_NONE", "There is nothing to do here for now."},
};

void writeHintFiles(SampleTree& tree)
{
    tree.addPictures(SampleTree::kFirstManifest, "gamescene", kHintPictures);
    std::string labels;
    for (const Picture& label : kHintLabels)
        labels += tree.writeLabelPlate(label, kHintLight);
    tree.addResources(SampleTree::kFirstManifest, "gamescene", labels);
    for (const auto& [key, text] : kHintTexts)
        tree.addString(key, text);

    // The meter's sphere: cell n is n sixteenths full, numbered in its corner.
    const std::string sphere = "Res/images/Interface/hint-sphere.png";
    KImage cells = makeImage(kSphereCell * kSphereColumns, kSphereCell * kSphereColumns, 0);
    for (int cell = 0; cell < kSphereColumns * kSphereColumns; ++cell) {
        const int left = (cell % kSphereColumns) * kSphereCell;
        const int top = (cell / kSphereColumns) * kSphereCell;
        const int filled = kSphereCell * (cell + 1) / (kSphereColumns * kSphereColumns);
        fillRect(cells, left + 4, top + kSphereCell - filled, kSphereCell - 8, filled, kSphere);
    }
    writePng(cells, tree.at(sphere));
    std::string lines = "    <Image id=\"IMAGE_sphere_f\" path=\"" + sphere + "\" rows=\"4\" cols=\"4\"/>\n";
    tree.addResources(SampleTree::kFirstManifest, "gamescene", lines);

    writeParticleEffect(tree, "Res/particles/gui/MenuHintOn.ptc", kMenuHintOn);
    writeParticleEffect(tree, "Res/particles/gui/MenuHintIdle.ptc", kMenuHintIdle);
    writeParticleEffect(tree, "Res/particles/hint_fly.ptc", kHintFly);
    writeParticleEffect(tree, "Res/particles/hint_circle.ptc", kHintCircle);
}

const SampleTopicRegistration kHints(42, "hint button", writeHintFiles);

} // namespace
} // namespace sampledata
