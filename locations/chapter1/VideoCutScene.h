#pragma once
// A story video played full screen inside a cut-scene of one silent line that stands until the
// video's end finishes it: meanwhile the scene draws only its GUI layers, the video on the lowest of
// them. A skip, the video's end or the line's end close the cut-scene alike; the scene is its
// listener and calls the two halves below from its begin and closing callbacks.

#include <string>

namespace Zuvo {

class CutSceneMonolog;
class HoGameScene;

// The cut-scene on GUI layer 2, timed, over a hidden heads-up display, ducked music and a disabled
// strip, with its skip caption forced on. Owned by the scene; it removes itself at its end.
CutSceneMonolog* StartVideoCutScene(HoGameScene& scene, int monologId, bool showAtOnce);
// At the cut-scene's begin: the scene steps back and the video plays above it.
void PlayCutSceneVideo(HoGameScene& scene, const std::string& movieId);
// At its closing: the scene comes back, and the video fades out and then lets go of its file.
void EndCutSceneVideo(HoGameScene& scene, const std::string& movieId, float fadeOut);

} // namespace Zuvo
