#pragma once
// A full-screen story video played inside a cut-scene of one untimed line, without text unless the
// scene gives its own, whose skip caption shows from the start: while it runs the scene draws only its GUI layers, and the movie lies
// on the lowest of them. The movie's end finishes the cut-scene; its closing gives the scene back.

namespace Zuvo {

class CutSceneMonolog;
class HoGameScene;
struct MonologLine;

// How long the cut-scene's one line stands: until the video's end finishes it.
inline constexpr float kStoryVideoLineSeconds = 1000.0f;

// The cut-scene with the scene as its listener; it opens at once or after the usual pause.
CutSceneMonolog* StartStoryVideoCutScene(HoGameScene& scene, int monologId, bool instantOpen);
// The same with a line of its own over the video, such as a spoken one whose text follows later.
CutSceneMonolog* StartStoryVideoCutScene(HoGameScene& scene, int monologId, bool instantOpen,
                                         const MonologLine& line);
// From the cut-scene's beginning: the scene's objects go out of sight and the movie plays above them.
void PlayStoryVideo(HoGameScene& scene, const char* movieId);
// At the cut-scene's closing: the objects come back, the movie fades out and lets its file go.
void EndStoryVideo(HoGameScene& scene, const char* movieId, float fadeOut);

} // namespace Zuvo
