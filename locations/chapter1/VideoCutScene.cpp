/*
 * Works like the story-video helpers but has its own layer constants and takes string ids. The
 * start builds a one-line cut-scene with the scene as both owner and listener. The play half hides
 * the scene's objects and moves the movie onto GUI layer 1. The end half brings the objects back,
 * and fades and releases the movie over the same time.
 */
#include "locations/chapter1/VideoCutScene.h"

#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/MonologLine.h"
#include "objects/MovieObj.h"
#include "scene/HoGameScene.h"

#include <vector>

namespace Zuvo {
namespace {

constexpr int kCutSceneGui = 2;
constexpr int kMovieGui = 1;
// The one line stands until the video's end finishes it.
constexpr float kLineSeconds = 1000.0f;

} // namespace

CutSceneMonolog* StartVideoCutScene(HoGameScene& scene, int monologId, bool showAtOnce)
{
    // Empty text with a very long duration, so the line never ends the cut-scene before the video
    // does.
    const std::vector<MonologLine> lines{MonologLine(u"", kLineSeconds, -1.0f, false, -1.0f)};
    auto* cutScene =
        new CutSceneMonolog(&scene, kCutSceneGui, monologId, lines, &scene, showAtOnce, true, true, true, false, true);
    cutScene->ShowSkipText();
    return cutScene;
}

void PlayCutSceneVideo(HoGameScene& scene, const std::string& movieId)
{
    scene.hideObjects = true;
    if (MovieObj* movie = scene.FindMovieObj(movieId)) {
        scene.RemoveFromRender(movie);
        scene.AddToRender(movie, kMovieGui);
    }
    scene.PlayMovie(movieId, 0.0f);
}

void EndCutSceneVideo(HoGameScene& scene, const std::string& movieId, float fadeOut)
{
    scene.hideObjects = false;
    if (MovieObj* movie = scene.FindMovieObj(movieId)) {
        movie->FadeTo(0, fadeOut, 0);
        movie->ReleaseMovie(fadeOut);
    }
}

} // namespace Zuvo
