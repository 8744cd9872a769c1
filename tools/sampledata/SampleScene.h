#pragma once
// A sample scene as a compact table: one row per object of its description (element kind, id,
// centre, size, the colour of its labelled placeholder picture, further attributes as they stand in
// the file), its texts and its image animations. The generator writes the scene's folder from it:
// "Res/Scenes/<key>/scene_base.xml", a placeholder picture per object that shows one, labelled
// with the object's id so that a screenshot shows what is where, and the folder's "resources.xml". A
// vertex-animation row that names a shared animation shows one of its own instead, on a card that
// names the object (ObjectAnimations.h).
//
// A new scene is a new file under scenes/ with its table, registered as a topic of its own:
//     const SampleScene kScene{"KEY", {...rows...}, {...strings...}};
//     const SampleTopicRegistration kTopic(kSceneRank, "scene KEY", [](SampleTree& t) { writeSampleScene(t, kScene); });

#include "tools/sampledata/SampleTree.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

// Scenes come after the shared files.
inline constexpr int kSceneRank = 100;

struct SceneObject {
    const char* kind;
    const char* id;
    float x, y, width, height;
    // The picture the object shows: a panel of this colour labelled with the id ("IMAGE_<id>"); an
    // "Animation" shows a strip of labelled frames instead ("ANIM_<id>"). 0: no picture of its own.
    uint32_t colour;
    // More attributes, written as in the file ("layer=\"3\" additiveMode=\"\"").
    const char* attributes;
    // What the picture says in place of the id, where the id is too long to read at the picture's
    // size and the picture stands for something the player must find by its word (the way back).
    const char* label = nullptr;
};

struct SceneString {
    const char* id;
    const char* text;
};

// One image animation of the scene's "Animations/" folder: its frames are labelled pictures of the
// scene, all of the frame size, at the given centres.
struct SceneImageAnimation {
    const char* name;
    float width, height;
    uint32_t colour;
    std::vector<std::pair<float, float>> centres;
};

struct SampleScene {
    const char* key;
    std::vector<SceneObject> objects;
    std::vector<SceneString> strings;
    std::vector<SceneImageAnimation> imageAnimations;
};

// The frames of an "Animation" row's strip.
inline constexpr int kStripFrames = 4;
inline constexpr int kStripFps = 4;

void writeSampleScene(SampleTree& tree, const SampleScene& scene);

// The sound effects a scene plays by name: a short tone each ("Res/Sounds/Sfx/<name>.ogg"), listed
// in the sound-effect list, each one a step higher than the one before.
struct SceneSoundTones {
    double firstFrequency;
    double step;
    double seconds;
};
void writeSceneSoundEffects(SampleTree& tree, const std::vector<const char*>& names, const SceneSoundTones& tones);

} // namespace sampledata
