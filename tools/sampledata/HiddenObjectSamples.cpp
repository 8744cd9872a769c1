// What every hidden-object scene shows besides its own objects (the list panel is the mini-game
// frame's): the strike bar of a found row, the list's fonts (the trophy room shares the first), the
// flare of a find and the penalty cursor's two animations.

#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleTree.h"

namespace sampledata {
namespace {

const std::vector<Picture> kHiddenObjectPictures = {
    {"IMAGE_HOLINE", "Res/images/Interface/hidden_strike.png", 89, 5, kBlack, ""},
    {"IMAGE_HIDDEN_CURSOR_LOCK", "Res/images/Cursors/cursor_lock.png", 256, 256, kPanelPlum, "Wait"},
};

// The flare over a found object: a short burst of sparkles rising from it.
constexpr char kHOFire[] = R"(name = HOFire
texture = sparkle.png 32 32
position = 0 0 0
area = 40 40
duration = 0.6
loop = no
additive = yes
orientation = random 0 360
curve particlelife_base = 0:0.8
curve quantity_base = 0:60
curve sizex_base = 0:16
curve sizex_life = 0:0.3 0.3:1 1:0
curve speed_base = 0:6
curve emissionforce_base = 0:6
curve visibility_life = 0:0 0.2:1 1:0
)";

void writeHiddenObjectFiles(SampleTree& tree)
{
    tree.addPictures(SampleTree::kFirstManifest, "gamescene", kHiddenObjectPictures);
    tree.addResources(SampleTree::kFirstManifest, "gamescene",
                      "    <Animation id=\"ANIM_CURSOR_DISABLE_HIDEN_ON\" imgname=\"IMAGE_HIDDEN_CURSOR_LOCK\" "
                      "frames=\"0\" fps=\"4\"/>\n"
                      "    <Animation id=\"ANIM_CURSOR_DISABLE_HIDEN_OFF\" imgname=\"IMAGE_HIDDEN_CURSOR_LOCK\" "
                      "frames=\"0\" fps=\"4\"/>\n");
    // The list's underlay font is a face of its own (a variant): fonts of one file and variant share
    // one face, and with it the colour last set, so the rows' letters would take the underlay's pale.
    tree.addResources(SampleTree::kFirstManifest, "fonts",
                      "    <Font id=\"FONT_GEORGIA18\" path=\"Res/fonts/DejaVuSans.ttf\" size=\"18\"/>\n"
                      "    <Font id=\"FONT_GEORGIA18_OUTLINE\" path=\"Res/fonts/DejaVuSans.ttf\" variant=\"outline\" "
                      "size=\"18\"/>\n");
    writeParticleEffect(tree, "Res/particles/HOFire.ptc", kHOFire);
}

const SampleTopicRegistration kHiddenObjects(42, "hidden-object scenes", writeHiddenObjectFiles);

} // namespace
} // namespace sampledata
