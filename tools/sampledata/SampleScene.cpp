/*
 * Writes one sample scene's folder from its table. Each object with a colour gets a placeholder
 * picture, or a strip of frames for "Animation" rows, plus its manifest lines. Every object gets
 * one description element, and each image animation gets its frame pictures and XML.
 * scene_base.xml and resources.xml follow, then the scene's strings go into the tree's shared
 * list. Scenes under the test prefix are skipped when the tree writes no test scenes.
 * writeSceneSoundEffects writes a rising tone per name and registers each.
 */
#include "tools/sampledata/SampleScene.h"

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/ObjectAnimations.h"
#include "tools/sampledata/SampleImages.h"

#include <algorithm>
#include <cmath>

namespace sampledata {
namespace {

constexpr char kAnimationKind[] = "Animation";
// Pictures are never smaller than this, so that their labels stay readable in a screenshot.
constexpr int kSmallestSide = 24;

// Rounds to the nearest pixel, then raises to the floor: 10.4 gives 24, 99.6 gives 100.
int pictureSide(float side)
{
    return std::max(kSmallestSide, static_cast<int>(std::lround(side)));
}

std::string formatSceneNumber(float value)
{
    char text[32];
    // %g prints the shortest form, so 120.0 becomes "120" and 0.5 stays "0.5"; it keeps six
    // significant digits.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// A strip of labelled frames, one cell each, side by side.
void writeSceneStrip(SampleTree& tree, const std::string& path, const SceneObject& object)
{
    const int width = pictureSide(object.width);
    const int height = pictureSide(object.height);
    // The strip is kStripFrames cells wide; every cell below overwrites its whole area.
    KImage strip = makeImage(width * kStripFrames, height, 0);
    for (int frame = 0; frame < kStripFrames; ++frame) {
        const KImage cell = labelledPanel(tree.labels(), width, height, object.colour,
                                          std::string(object.id) + " " + std::to_string(frame + 1));
        // Row y of a cell goes to row y of the strip, shifted by frame × width, with a strip row
        // stride of width × kStripFrames: for width 50, row 2 of frame 1 starts at 2 × 200 + 50 =
        // 450.
        for (int y = 0; y < height; ++y)
            std::copy_n(cell.pixels + static_cast<size_t>(y) * static_cast<size_t>(width), width,
                        strip.pixels + static_cast<size_t>(y) * static_cast<size_t>(width) * kStripFrames +
                            static_cast<size_t>(frame) * static_cast<size_t>(width));
    }
    writePng(strip, tree.at(path));
}

// Writes the object's picture and returns its manifest lines and the attribute that names it.
std::string writeObjectPicture(SampleTree& tree, const SampleScene& scene, const SceneObject& object,
                               std::string& nameAttribute)
{
    const std::string folder = std::string("Res/Scenes/") + scene.key + "/";
    const std::string file = std::string("pictures/") + object.id + ".png";
    // Animation rows get two manifest entries, the strip image cut into kStripFrames columns and a
    // looped animation over its frames; the object then names the animation, not the image.
    if (std::string(object.kind) == kAnimationKind) {
        writeSceneStrip(tree, folder + file, object);
        nameAttribute = std::string(" image=\"ANIM_") + object.id + "\"";
        return std::string("    <Image id=\"IMAGE_") + object.id + "\" path=\"" + file + "\" cols=\"" +
               std::to_string(kStripFrames) + "\"/>\n    <Animation id=\"ANIM_" + object.id + "\" imgname=\"IMAGE_" +
               object.id + "\" frames=\"0-" + std::to_string(kStripFrames - 1) + "\" fps=\"" +
               std::to_string(kStripFps) + "\" looped=\"\"/>\n";
    }
    // The row's label, when set, stands on the picture in place of the id.
    writePng(labelledPanel(tree.labels(), pictureSide(object.width), pictureSide(object.height), object.colour,
                           object.label ? object.label : object.id),
             tree.at(folder + file));
    nameAttribute = std::string(" image=\"IMAGE_") + object.id + "\"";
    return std::string("    <Image id=\"IMAGE_") + object.id + "\" path=\"" + file + "\"/>\n";
}

std::string writeImageAnimation(SampleTree& tree, const SampleScene& scene, const SceneImageAnimation& animation)
{
    const std::string folder = std::string("Res/Scenes/") + scene.key + "/";
    std::string manifest;
    std::string frames;
    // One picture per centre, named "<name>_1", "<name>_2" and so on, each registered in the
    // manifest; the frame XML places each at its centre with the shared size.
    for (size_t i = 0; i < animation.centres.size(); ++i) {
        const std::string id = std::string(animation.name) + "_" + std::to_string(i + 1);
        const std::string file = "pictures/" + id + ".png";
        writePng(labelledPanel(tree.labels(), pictureSide(animation.width), pictureSide(animation.height),
                               animation.colour, id),
                 tree.at(folder + file));
        manifest += "    <Image id=\"IMAGE_" + id + "\" path=\"" + file + "\"/>\n";
        frames += "  <Frame image=\"IMAGE_" + id + "\" pos=\"" + formatSceneNumber(animation.centres[i].first) + " " +
                  formatSceneNumber(animation.centres[i].second) + "\" size=\"" + formatSceneNumber(animation.width) + " " +
                  formatSceneNumber(animation.height) + "\"/>\n";
    }
    // An animation without centres still writes an empty SceneContent file and adds no manifest
    // lines.
    tree.writeText(folder + "Animations/" + animation.name + ".xml", "<SceneContent>\n" + frames + "</SceneContent>\n");
    return manifest;
}

} // namespace

void writeSampleScene(SampleTree& tree, const SampleScene& scene)
{
    // The prefix test uses the full path, matching how SampleTree::at sorts paths; without this
    // return, at() would end the program on the scene's first file.
    if (std::string("Res/Scenes/").append(scene.key).rfind(SampleTree::kTestScenesPrefix, 0) == 0 &&
        !tree.writesTestScenes())
        return;
    // Ids are written whole: the id prefix that the manifests read before left is cleared.
    std::string manifest = "    <SetDefaults idprefix=\"\"/>\n";
    std::string description;
    for (const SceneObject& object : scene.objects) {
        std::string nameAttribute;
        // Colour 0 means no picture: nameAttribute stays empty and the element gets no image
        // attribute.
        if (object.colour != 0)
            manifest += writeObjectPicture(tree, scene, object, nameAttribute);
        // The separating space is added only when attributes are present, e.g. `  <Prop id="door"
        // pos="100 200" size="50 80" image="IMAGE_door"/>`.
        const std::string attributes = objectAnimationAttributes(scene.key, object);
        description += std::string("  <") + object.kind + " id=\"" + object.id + "\" pos=\"" + formatSceneNumber(object.x) + " " +
                       formatSceneNumber(object.y) + "\" size=\"" + formatSceneNumber(object.width) + " " + formatSceneNumber(object.height) + "\"" +
                       nameAttribute + (attributes.empty() ? "" : " ") + attributes + "/>\n";
    }
    // Image-animation pictures are listed after all object pictures in the same Resources group.
    for (const SceneImageAnimation& animation : scene.imageAnimations)
        manifest += writeImageAnimation(tree, scene, animation);
    const std::string folder = std::string("Res/Scenes/") + scene.key + "/";
    tree.writeText(folder + "scene_base.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SceneContent>\n" +
                                                  description + "</SceneContent>\n");
    tree.writeText(folder + "resources.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ResourceManifest>\n"
                                             "  <Resources id=\"" + std::string(scene.key) + "\">\n" + manifest +
                                                 "  </Resources>\n</ResourceManifest>\n");
    // addString ends the program if another scene or topic already gave the same id.
    for (const SceneString& text : scene.strings)
        tree.addString(text.id, text.text);
}

void writeSceneSoundEffects(SampleTree& tree, const std::vector<const char*>& names, const SceneSoundTones& tones)
{
    // The first name gets firstFrequency, and each later one is a step higher: first 400, step 50
    // gives 400, 450, 500.
    double frequency = tones.firstFrequency;
    for (const char* sound : names) {
        // A name may carry its file's ending already, as the game's loader allows.
        std::string file = std::string("Res/Sounds/Sfx/") + sound;
        // "hit.ogg" stays as it is and "hit" becomes "hit.ogg"; the registered name keeps the form
        // it was given in.
        if (!file.ends_with(".ogg"))
            file += ".ogg";
        // Each tone is mono at 22050 Hz, at amplitude 0.4, lasting tones.seconds.
        oggwriter::writeToneFile(tree.at(file), {1, 22050, {frequency}, 0.4}, tones.seconds);
        // A sound name given twice, here or in any other topic, ends the program.
        tree.addSoundEffect(sound, "V80");
        frequency += tones.step;
    }
}

} // namespace sampledata
