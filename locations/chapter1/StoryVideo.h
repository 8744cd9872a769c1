#pragma once
// A full-screen story video of a location: it runs inside a cut-scene of one silent line that stands
// until the video's end finishes it (any press skips it), while the scene draws only its GUI layers
// and the movie plays on the lowest of them.

namespace Zuvo {

class CutSceneMonolog;
class HoGameScene;

// The scene is the monologue's listener; with showAtOnce the line starts without the bars' slide.
CutSceneMonolog* StartStoryVideoCutScene(HoGameScene& scene, int monologId, bool showAtOnce);
// Hides the scene's own layers and plays the movie of the description on GUI layer 1.
void PlayStoryVideo(HoGameScene& scene, const char* movieId);

} // namespace Zuvo
