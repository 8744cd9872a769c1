#pragma once
// The vertex animations of the scenes' own folders: a location registers "Res/Scenes/<location>/VAO/"
// while it is on, for itself and its close-ups. Topics add animations while they run; once every
// scene is written, each folder is written afresh with its animations and their textures, compiled,
// and keeps the compiled animations only (a cloth's source is three times its compiled size, and the
// scenes hold hundreds of animations).

#include "tools/sampledata/VertexAnimationSources.h"

#include <string>

namespace sampledata {

// Adds the animation with its texture to the folder of the scene's location (the scene key up to
// its first slash: a close-up's objects are built in its location). An animation added again under
// the same name takes the place of the earlier one (a scene written again); two different textures
// of one file name in a folder end the program.
void addSceneAnimation(const std::string& sceneKey, const Source& source, const Texture& texture);

} // namespace sampledata
